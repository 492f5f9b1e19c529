// The instalments of one salary's loans written together with the salary's loan deduction
// ("KREDITI"): one transaction, whole or nothing. A row with an instalment row in the run is
// changed (deleted when its amount is 0), one without gets a row (none for 0); each amount is
// capped at the loan's remaining debt and rounded to the cent.
#pragma once
#include <vector>

namespace zorel::RateKredita {

struct Rata {
    int urkId = 0;  // the loan's instalment row in the run; 0 without one
    int krId = 0;
    double iznos = 0;
    double preostaliDug = 0;
};

// Raises the failure after the rollback; the caller reports it.
void Snimi(int lngOpId, int lngPltId, const std::vector<Rata>& rate, double dblUkupno);

}  // namespace zorel::RateKredita
