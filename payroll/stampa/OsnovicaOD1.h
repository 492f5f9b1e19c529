// The contribution base of a run split between the two columns of form OD-1, salary by salary:
// maternity P and sick leave over 30 days S (the seniority pay added to S, or to P when the
// salary has no S); a base B above P + S splits as P x B / (P + S) and S x B / (P + S),
// otherwise P and S themselves count. The elements are read once for the run.
#pragma once

namespace zorel::stampaPlata {

struct OsnoviceOD1 {
    double porodiljsko = 0;
    double bolovanje = 0;
    bool procitano = false;  // false: the read failed (reported by the data access)
};

OsnoviceOD1 RaspodeliOsnovicuOD1(int lngOpId);

}  // namespace zorel::stampaPlata
