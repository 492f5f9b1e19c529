// The caller's part after a ledger posting: the offer to open the voucher and the closing of an
// open voucher list (FinansijskoKnjizenje.h).
#include "stock/dokumenti/FinansijskoKnjizenje.h"

#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"

#include <QMetaObject>

namespace zorel::FinansijskoKnjizenje {
namespace {
// The voucher list, where a voucher is opened.
const QString kNalozi = QStringLiteral("F_ZKN_Lista");

void zatvoriNaloge() {
    if (modStandardneFunkcije::FormaOtvorena(kNalozi)) delete modMetod::DajObjekat(kNalozi);
}
}  // namespace

void Odluci(const Odluka& o) {
    if (o.zatvoriNaloge) zatvoriNaloge();
    if (o.zknId <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, o.naslov,
                                QStringLiteral("@elite li otvoriti novi knji`ni nalog ?")) !=
        modOpsti::IzlazDa)
        return;
    if (o.zatvoriOtvoreni) zatvoriNaloge();
    QObject* f = modMetod::DajObjekat(kNalozi);
    if (!f) {
        modMetod::MeniNijeDefinisan();
        return;
    }
    f->setProperty("lngZknId", o.zknId);
    if (!QMetaObject::invokeMethod(f, "Show")) QMetaObject::invokeMethod(f, "show");
}

}  // namespace zorel::FinansijskoKnjizenje
