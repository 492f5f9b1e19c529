// The ledger posting members of clsDokument forward to the posting engine of the ledger folder,
// a later folder that installs it here at start-up. Until it is installed a posting gives 0 or
// false and nothing is written. The engine opens no window: what the user decides after a
// posting comes back to the caller, which asks (Odluci).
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

// What a posting leaves to the user: the offer to open the voucher it made, and, after an
// unposting, that an open voucher list is closed.
struct Odluka {
    QString naslov;                // the offer's title: the document type's name
    int zknId = 0;                 // the voucher offered; 0: no offer
    bool zatvoriOtvoreni = false;  // an open voucher list is closed before it opens
    bool zatvoriNaloge = false;    // unposted: an open voucher list is closed
};

// The caller's part, after the posting: asks "@elite li otvoriti novi knji`ni nalog ?" and on
// Yes opens the voucher list on the voucher; closes the list when the decision says so.
void Odluci(const Odluka& o);

// Each member fills `odluka` (it comes in empty).
struct Motor {
    // The voucher id posted into, or 0 (nothing written).
    std::function<int(const Zahtev&, Odluka& odluka)> Proknjizi;
    // Clears the flag and deletes the document's vouchers; false when nothing was changed.
    std::function<bool(const Zahtev&, Odluka& odluka)> Rasknjizi;
    // The simpler posting: a new voucher dated dtDatum; true on success.
    std::function<bool(const Zahtev&, Odluka& odluka)> ProknjiziStari;
};

// Installs (or, with an empty Motor, removes) the engine; gives back the one it replaced.
Motor postavi(Motor motor);
const Motor& motor();

}  // namespace zorel::FinansijskoKnjizenje
