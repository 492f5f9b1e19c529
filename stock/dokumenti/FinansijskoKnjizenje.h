// The ledger posting members of clsDokument forward to the posting engine of the ledger folder,
// a later folder that installs it here at start-up. Until it is installed a posting gives 0 or
// false and nothing is written.
#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

namespace zorel::FinansijskoKnjizenje {

// What the engine is asked to post: the document's code and id, its number, the header's id
// and posted-to-ledger flag columns, the dates (invalid or the zero date: today; posting date:
// the document date), the voucher to post into (0: a new one), the offer to open it, the account
// suffix of article-type lines and the description of a new voucher.
struct Zahtev {
    QString strDokOznaka;
    int lngId = 0;
    QString strBrDok;
    QString strId;
    QString strProknjizenoPolje;
    QDateTime dtDatum;
    int lngZknId = 0;
    bool blnOtvoriti = false;
    QString strSufiks;
    QDateTime dtDatumKnjizenja;
    QString strOpis;
};

struct Motor {
    // The voucher id posted into, or 0 (nothing written).
    std::function<int(const Zahtev&)> Proknjizi;
    // Clears the flag and deletes the document's vouchers; false when nothing was changed.
    std::function<bool(const Zahtev&)> Rasknjizi;
    // The simpler posting: a new voucher dated dtDatum; true on success.
    std::function<bool(const Zahtev&)> ProknjiziStari;
};

// Installs (or, with an empty Motor, removes) the engine.
void postavi(Motor motor);
const Motor& motor();

}  // namespace zorel::FinansijskoKnjizenje
