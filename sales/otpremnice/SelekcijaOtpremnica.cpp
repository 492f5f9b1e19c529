/*
 * Decides whether one note belongs in the register: a note id or an order id settles it alone,
 * otherwise each filter that is set must be met.
 */
#include "sales/otpremnice/SelekcijaOtpremnica.h"

#include "data/DatumPolja.h"

namespace zorel::sales::otpremnice {

bool ProveriSlog(const SelekcijaOtpremnica& sel, const RedOtpremnice& red) {
    if (sel.zoId > 0) return red.zoId == sel.zoId;
    if (sel.ziporId > 0) return red.ziporId == sel.ziporId;
    if (sel.zlgId != 0 && red.zlgId != sel.zlgId) return false;
    if (sel.magId != 0 && red.magId != sel.magId) return false;
    if (!sel.komisione || red.datum.isValid()) {
        // With od in this century a dateless note drops out; with doDana alone it stays.
        const QDate d = red.datum.isValid() ? red.datum : DatumPolja::NultiDan();
        if (sel.od.isValid() && sel.od > d) return false;
        if (sel.doDana.isValid() && sel.doDana < d) return false;
    }
    return !sel.komisione || !red.komision.trimmed().isEmpty();
}

}  // namespace zorel::sales::otpremnice
