// The goods receipt register's copies: the receipt copied, its lines into a transfer, internal
// dispatch, internal receipt and requisition, the incoming invoice made from it and opened,
// the exchange file both ways and the receipt sent to its business unit.
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Pitanja.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/racunari/PrenosNaPoslovnuJedinicu.h"
#include "data/Sesija.h"
#include "data/TehnickaGreska.h"
#include "data/Tekst.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "sales/prijemnice/KopijePrijemnice.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <memory>

namespace zorel {
namespace {

namespace kp = kopijePrijemnice;
const QString kNaslovKopijeZak = QStringLiteral("Prijemnica!");

// A form by name shown modally with EditMod 1 and the invoice's id.
void otvoriUlazniRacunZak(int zurId) {
    // The unique_ptr owns the form, so it is destroyed when this function returns, after the modal
    // run. Both properties must be set before the form is shown.
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Ur_Knjiga_Det")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("EditMod", 1);
    f->setProperty("Zur_Id", zurId);
    Modalno::PrikaziModalno(f.get());
}

// True only for an explicit Yes; whatever else the message box returns counts as a refusal.
bool pitajZak(const QString& naslov, const char* pitanje) {
    return modOpsti::PrikaziPoruku(3, 3, naslov, s(pitanje)) == modOpsti::IzlazDa;
}

}  // namespace

// Counts the rows of the grid's model, not the receipt's stored lines, so a grid without a model
// or without rows gives false even when a receipt is current.
bool F_Zak_Lista::imaStavki() const {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    return tekuciId() > 0 && m && m->rowCount() > 0;
}

// The id is read back from the dialog's own property after the modal run, while the form still
// exists. A property that is absent or not numeric converts to 0, which callers treat like a
// cancel.
int F_Zak_Lista::noviUDijalogu(const char* forma, const char* kljuc,
                               const std::function<void(QObject*)>& pripremi) {
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(forma)));
    if (!f) {
        modMetod::MeniNijeDefinisan();
        return 0;
    }
    f->setProperty("EditMod", 2);
    // Presets are applied after EditMod and before the dialog appears. The test is needed because
    // calling an empty std::function throws.
    if (pripremi) pripremi(f.get());
    Modalno::PrikaziModalno(f.get());
    return f->property(kljuc).toInt();
}

void F_Zak_Lista::Kopiranje() {
    if (brojRedova() == 0) return;
    // A result of 0 or less adds no row, and the change dialog below then opens on the row that
    // was already current.
    const int novi = kp::Kopiraj(tekuciId());
    // The copy becomes the current row (the filter giving way), then its header is corrected.
    if (novi > 0) DodajNov(novi);
    Izmeni();
}

void F_Zak_Lista::KopirajUPrenosnicu() {
    if (brojRedova() == 0 || !imaStavki()) return;
    // Taken before the dialog runs, so the lines come from the receipt that was current when the
    // command started.
    const int zupId = tekuciId();
    const int zprenId = noviUDijalogu("F_Prenosnica_Det", "Zpren_Id");
    // A cancelled dialog gives 0 and the short circuit skips the copying. With a saved header, say
    // 57, a copy result of -1 ends the command, while 0 still leads to the question.
    if (zprenId <= 0 || kp::UPrenosnicu(zupId, zprenId) < 0) return;
    if (pitajZak(kNaslovKopijeZak, "@elite li otvoriti novu prenosnicu ?"))
        modMetod::OtvoriFormu(s("F_Prenosnica_Lista"), false);
}

void F_Zak_Lista::KopirajUInternuOtpremnicu() {
    if (brojRedova() == 0 || !imaStavki()) return;
    const int zupId = tekuciId();
    const int zioId = noviUDijalogu("F_Interna_Otpremnica_Det", "Zio_Id");
    if (zioId > 0) kp::UInternuOtpremnicu(zupId, zioId);
}

void F_Zak_Lista::KopirajUInternuPrijemnicu() {
    if (brojRedova() == 0 || !imaStavki()) return;
    // No dialog comes between, so the current id is passed straight on.
    kp::UInternuPrijemnicu(tekuciId());
}

void F_Zak_Lista::KopirajUTrebovanje() {
    if (brojRedova() == 0 || !imaStavki()) return;
    const int zupId = tekuciId();
    const QVariant zlgId = vrednost(s("Zlg_ID"));
    const QString lager = modStandardneFunkcije::DajTekstPolja(vrednost(s("Zlg_Naziv")));
    // The lambda captures the two location values by reference; that holds because noviUDijalogu
    // calls it before returning. Both are read from the current row before the dialog opens.
    const int ztrId = noviUDijalogu("F_Trebovanje_Det", "Ztr_Id", [&](QObject* f) {
        f->setProperty("lblLag.Tag", zlgId);
        f->setProperty("lblLag.Caption", lager);
    });
    if (ztrId <= 0 || kp::UTrebovanje(zupId, ztrId) < 0) return;
    if (pitajZak(kNaslovKopijeZak, "@elite li otvoriti novo trebovanje ?"))
        modMetod::OtvoriFormu(s("F_Trebovanje_Lista"), false);
}

void F_Zak_Lista::NapraviUlazniRacun() {
    if (brojRedova() == 0) return;
    const int zupId = tekuciId();
    clsZak z;
    // Two sources are checked, the receipt loaded by id and the row in the list; an invoice found
    // in either one stops the command, so no second invoice is made.
    if (!z.PostaviSvojstva(zupId) || z.lngZurId > 0 || vrednost(s("Zur_Red_Br")).toInt() > 0)
        return;
    if (!kp::usluge().ulazniRacun) return modMetod::MeniNijeDefinisan();
    const int zurId = kp::usluge().ulazniRacun(zupId);
    if (zurId <= 0) return;
    // Refreshed before the question, so the row is up to date even when the user declines to open
    // the invoice.
    OsveziZaglavlje();
    if (pitajZak(s("Ulazni ra~un."), "@elite li otvoriti novi ulazni ra~un?"))
        otvoriUlazniRacunZak(zurId);
}

void F_Zak_Lista::OtvoriUlazniRacun() {
    if (brojRedova() == 0) return;
    clsZak z;
    if (z.PostaviSvojstva(tekuciId()) && z.lngZurId >= 1) otvoriUlazniRacunZak(z.lngZurId);
}

void F_Zak_Lista::IzvozUAccess() {
    if (brojRedova() == 0) return;
    if (!kp::usluge().izvezi) return modMetod::MeniNijeDefinisan();
    try {
        kp::usluge().izvezi(tekuciId());
    } catch (const std::exception& e) {
        // A failed export is reported and control continues, so the header is refreshed after
        // success and failure alike.
        modOpsti::PrikaziOpisGreske(e);
    }
    OsveziZaglavlje();
}

void F_Zak_Lista::UvozIzAccessa() {
    if (brojRedova() == 0) return;
    if (!kp::usluge().uvezi) return modMetod::MeniNijeDefinisan();
    const QString put = izbori::IzaberiPostojeciFajl(sesija().strAccessPath, s("*.mdb"));
    // An empty path means no file was chosen. The last three characters are compared in upper
    // case: "a.mdb" passes, "a.accdb" yields "CDB" and is refused.
    if (put.isEmpty() || put.right(3).toUpper() != QLatin1String("MDB")) return;
    try {
        kp::usluge().uvezi(put, 0);
    } catch (const std::exception& e) {
        // The import wrote nothing; its reason is shown.
        modOpsti::PrikaziOpisGreske(e);
        return;
    }
    // Reached only when the import did not throw.
    ucitajSve();
}

void F_Zak_Lista::PrenosNaPoslovnuJedinicu() {
    if (brojRedova() == 0) return;
    const int zupId = tekuciId();
    clsZak z;
    clsZLG zlg;
    // The order matters: the location is looked up by the id that loading the receipt has just
    // filled in.
    if (!z.PostaviSvojstva(zupId) || !zlg.PostaviSvojstva(z.lngZlgId)) return;
    const kp::Usluge& u = kp::usluge();
    // Both directions are required up front, so nothing is exported when there is no import to
    // receive it.
    if (!u.izvezi || !u.uvezi) return modMetod::MeniNijeDefinisan();
    // The export lambda refers to locals of this method, so it must be called before the transfer
    // function returns. The designated initializers have to stay in the order in which the struct
    // declares its members.
    racunari::PrenesiNaPoslovnuJedinicu(
        {.rbrLagera = zlg.lngRbr,
         .izvezi = [&] { return u.izvezi(zupId); },
         .uvezi = u.uvezi,
         .proknjizi = PotvrdiIProknjizi<clsZak>,
         .opis = s("prijemnice"),
         .pitanje = s("Gotovo. @elite li odmah i proknji`iti prijemnicu?"),
         .proknjizen = s("Prijemnica je proknji`ena!"),
         .nijePrenet = s("Prijemnica nije preneta.")});
}

}  // namespace zorel
