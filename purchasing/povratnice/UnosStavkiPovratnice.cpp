/*
 * Walks the user through changing a return's items: the steps check that the return may still
 * change or that stock covers the quantity, open the dialog they need and hand the write to
 * clsPovratnicaDobavljacu. Adding reads the header first, because the location in it decides which
 * chooser opens and which prices come back. Refusals are shown here as message boxes, and the
 * caller gets just an id or a flag. Nothing is kept between calls.
 */
#include "purchasing/povratnice/UnosStavkiPovratnice.h"

#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "purchasing/povratnice/PovratnicaInterno.h"
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/izbor/F_Slg_Izbor_Za_Knjizaru.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/pozicije/clsSLG.h"

#include <optional>

namespace zorel::UnosStavkiPovratnice {
namespace {

const QString kNaslovUnosa = QStringLiteral("Povratnica dobavljacu");

// Reads the header afresh. Empty stands for a missing return and for a failed read alike, as Vidi
// reports no error.
std::optional<PovratnicaDobavljacu> povratnica(int zupId) {
    clsPovratnicaDobavljacu p;
    p.Vidi(zupId);
    if (!klasifikacija::imaRedova(p.rsZJedno)) return std::nullopt;
    return p.Zaglavlje();
}

// The trade "FARM" takes the serial-number path even with the setting off; izmeniSerijskiBroj in
// the class tests the same pair.
bool serijskiPut() {
    return sesija().blnSerijskiBrojevi || sesija().strVrstaDelatnosti == QLatin1String("FARM");
}

// One shape for the answers of all three choosers; a robId of 0 or less means nothing was picked,
// and Dodaj stops there.
struct Izabrana {
    int robId = 0, supIdPri = 0;
    double cena = 0, prodCena = 0;
};

// The stock chooser of the location's kind: a wholesale location's positions (against the
// return's invoice), a retail one's, or a bookshop's (on consignment, the supplier's articles).
Izabrana izaberi(const PovratnicaDobavljacu& z, bool serijski) {
    clsZLG zlg;
    zlg.PostaviSvojstva(z.lngZlgId);
    if (!zlg.blnMaloprodaja) {
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = z.lngZlgId;
        u.lngMagId = z.lngMagId;
        u.lngZurId = z.lngZurId;
        const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
        // Without a positive Prod_Cen the item takes Rob_Cena: 0 and 120 give 120.
        return {r.Rob_Id, 0, r.Pros_cen, r.Prod_Cen > 0 ? r.Prod_Cen : r.Rob_Cena};
    }
    // The serial-number path uses this chooser in a bookshop too, and drops the Sup_Id it gives
    // back.
    if (serijski || sesija().strVrstaDelatnosti != QLatin1String("KNJIZARA")) {
        F_Slg_Izbor_Za_MLP::Ulaz u;
        u.lngZlgIdFilter = z.lngZlgId;
        const F_Slg_Izbor_Za_MLP::Rezultat r = F_Slg_Izbor_Za_MLP::Izaberi(u);
        return {r.Rob_Id, serijski ? 0 : r.Sup_Id, r.Pros_cen, r.Prod_Cen};
    }
    F_Slg_Izbor_Za_Knjizaru::Ulaz u;
    u.lngZlgId = z.lngZlgId;
    if (zlg.blnKomision) {
        if (z.lngPlId > 0) u.strWhere.i(s("Roba.Pl_Id_Proizvodjac"), z.lngPlId);
        if (z.lngFlId > 0) u.strWhere.i(s("Roba.Fl_Id_Proizvodjac"), z.lngFlId);
    }
    const F_Slg_Izbor_Za_Knjizaru::Rezultat r = F_Slg_Izbor_Za_Knjizaru::Izaberi(u);
    return {r.Rob_Id, r.Sup_Id, r.Pros_cen, r.Prod_Cen};
}

void serijskiBrojevi(int supId, int robId, std::optional<double> kolicina) {
    modMetod::PrikaziIzbor(s("F_Serijski_Brojevi_Izbor"), [&](QObject* f) {
        f->setProperty("strDok", povratnice::kKod);
        f->setProperty("lngIdent", supId);
        f->setProperty("lngRobId", robId);
        // For a new item the quantity is not known yet, so the property is left unset instead of
        // being sent as 0.
        if (kolicina) f->setProperty("dblKolicina", *kolicina);
    });
}

}  // namespace

int Dodaj(int zupId) {
    const std::optional<PovratnicaDobavljacu> z = povratnica(zupId);
    if (!z) return 0;
    const bool serijski = serijskiPut();
    if (z->blnProknjizeno) {
        modOpsti::PrikaziGresku(kNaslovUnosa, serijski ? s("Povratnica je proknji`ena!")
                                                       : s("Povratnica je proknji`eno!"));
        return 0;
    }
    const Izabrana r = izaberi(*z, serijski);
    if (r.robId <= 0) return 0;
    // The item is stored with quantity 0; the real one is typed in the grid and reaches the stock
    // check through Izmeni.
    const int supId = clsPovratnicaDobavljacu().DodajStavku(
        zupId, r.robId, r.supIdPri, clsPovratnicaDobavljacu::SledeciRedniBrojStavke(zupId), 0,
        r.cena, r.prodCena);
    if (supId > 0 && serijski) serijskiBrojevi(supId, r.robId, std::nullopt);
    return std::max(supId, 0);
}

bool Izmeni(int zupId, const StavkaPovratniceDobavljacu& red) {
    const std::optional<PovratnicaDobavljacu> z = povratnica(zupId);
    if (!z) return false;
    const double stanje = clsSLG().DajStanje(z->lngZlgId, z->lngMagId, red.lngRobId);
    // A quantity equal to the balance passes: with 3 in stock, 3 is saved and 5 is refused.
    if (stanje < red.dblKolicina) {
        modOpsti::PrikaziGresku(
            s("Povratnica dobavlja~u"),
            s("Na lageru imate ") + QString::number(stanje) + s(" ") + red.strJm);
        return false;
    }
    // IzmeniStavku tests for posting and shows its own error box, so a false from here needs no
    // second message.
    return clsPovratnicaDobavljacu().IzmeniStavku(red.lngSupId, red.lngRobId, red.lngSupIdPri,
                                                  red.lngRedBr, red.dblKolicina, red.dblCena,
                                                  red.dblProdCena) == -1;
}

bool SerijskiBrojevi(int zupId, const StavkaPovratniceDobavljacu& red) {
    if (clsPovratnicaDobavljacu::JeProknjizena(zupId)) {
        modOpsti::PrikaziGresku(kNaslovUnosa, s("Dokument je proknji`en"));
        return false;
    }
    serijskiBrojevi(red.lngSupId, red.lngRobId, red.dblKolicina);
    return true;
}

bool Brisi(int zupId, int supId) {
    // Tested before the question, so that nobody confirms a deletion that is then refused.
    // BrisiStavku tests again, which covers a posting made while the question was open.
    if (clsPovratnicaDobavljacu::JeProknjizena(zupId)) {
        modOpsti::PrikaziGresku(s("Povratnica"), s("Povratnica je proknji`ena"));
        return false;
    }
    if (modOpsti::PrikaziPoruku(3, 3, s("Povratnica dobavlja~u"), s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return false;
    // BrisiStavku fails silently, so its 0 has to be told to the user here.
    if (clsPovratnicaDobavljacu().BrisiStavku(supId) == -1) return true;
    modOpsti::PrikaziGresku(s("Povratnica dobavlja~u"), s("Neuspe{no brisanje"));
    return false;
}

void GreskaGrida() { modOpsti::PrikaziGresku(kNaslovUnosa, s("Greska")); }

}  // namespace zorel::UnosStavkiPovratnice
