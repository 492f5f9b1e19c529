// modStandardneFunkcije: the record-set state helpers.
#include "core/modStandardneFunkcije.h"
#include "data/RecordSet.h"

namespace zorel::modStandardneFunkcije {

void ZatvoriRs(RecordSet& rs) {
    if (rs.IsOpen()) {
        // Any pending change, also one JeRsUIzmeni does not see (its row deleted through a
        // clone): Close refuses a set with one.
        if (rs.EditMode() != AdoEdit::adEditNone) rs.CancelUpdate();
        rs.Close();
    }
    rs = RecordSet();
}

bool JeRsUIzmeni(const RecordSet& rs) {
    if (!rs.IsOpen() || rs.RecordCount() == 0) return false;
    if (rs.BOF() || rs.Eof()) return false;
    return rs.EditMode() != AdoEdit::adEditNone;
}

bool ImaTekuciSlog(const RecordSet& rs) {
    if (!rs.IsOpen() || rs.RecordCount() == 0) return false;
    if (rs.BOF() || rs.Eof()) return false;
    return rs.EditMode() == AdoEdit::adEditNone;
}

}  // namespace zorel::modStandardneFunkcije
