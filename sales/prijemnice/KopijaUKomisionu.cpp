#include "sales/prijemnice/KopijaUKomisionu.h"

#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "sales/prijemnice/clsZak.h"

#include <QVariant>
#include <memory>
#include <optional>

namespace zorel::prijemnice {
namespace {

// The consignment note's header form by name, in add mode with the location preset (0: none)
// and the warehouse hidden; the saved note's id, 0 when cancelled, -1 when the form is not
// built.
int zaglavljeKomisione(int zlgId, const QString& lager) {
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Otpremnica_Komision_Det")));
    if (!f) {
        modMetod::MeniNijeDefinisan();
        return -1;
    }
    f->setProperty("EditMod", 2);
    f->setProperty("Zo_Id", 0);
    if (zlgId > 0) {
        f->setProperty("lblLag.Tag", QString::number(zlgId));
        f->setProperty("lblLag.Caption", lager);
    }
    f->setProperty("cmdMagacin.Visible", false);
    Modalno::PrikaziModalno(f.get());
    return f->property("Zo_Id").toInt();
}

// The active firm switched for the copy, its shared record loaded; on every path the firm
// comes back, then its record.
struct FirmaKopije {
    struct Vrati {
        ~Vrati() { clsKomitent::deljeni().Vidi(sesija().lngKomId); }
    } vrati;
    ZadrziVrednost<int> firma;
    explicit FirmaKopije(int komId) : firma(sesija().lngKomId, komId) {
        clsKomitent::deljeni().Vidi(komId);
    }
};

}  // namespace

int KopirajUKomisionu(int zupId) {
    if (zupId == 0) return 0;
    clsZak zak;
    if (!zak.ProcitajZaKopiju(zupId)) return -1;
    const int zoId = zaglavljeKomisione(zak.lngZlgId, zak.strLager);
    if (zoId <= 0) return zoId;
    return zak.IskopirajPrijemnicuUKomisionuOtpremnicu(zupId, zoId);
}

int KopirajUKomisionuDrugogKomitenta(int zupId) {
    if (zupId == 0) return 0;
    clsZak zak;
    // The receipt read in its own firm, before the switch.
    if (!zak.ProcitajZaKopiju(zupId)) return -1;
    int komId = 0;
    if (std::unique_ptr<QObject> f = modMetod::PrikaziIzbor(s("F_Komitenti_Izbor")))
        komId = f->property("Kom_Id").toInt();
    std::optional<FirmaKopije> firma;
    if (komId > 0) firma.emplace(komId);
    const int zoId = zaglavljeKomisione(0, QString());
    if (zoId <= 0) return zoId;
    return zak.IskopirajPrijemnicuUKomisionuOtpremnicuDrugogKomitenta(zupId, zoId);
}

}  // namespace zorel::prijemnice
