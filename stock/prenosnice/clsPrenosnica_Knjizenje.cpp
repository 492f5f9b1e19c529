// Posting a transfer note to stock and unposting it, in the common stock frame: the levelling
// at the destination, the correction of returned goods, the issues from the source at its
// average, the receipts into the destination, the posted flag, the journal row and the
// calculation number stand or fall together, and so do the reversals with the removal of the
// levelling and the correction. A transfer made for a retail invoice has no journal row and no
// calculation number of its own.
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/ispravke/clsIspravka.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/nivelacije/PromeneZaDokument.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"
#include "stock/pozicije/clsSLG.h"
#include "stock/prenosnice/Prenosnica.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"
#include "stock/prenosnice/clsPrenosnica.h"

#include <optional>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kKodPrenosnice = QStringLiteral("PREN");
const QString kNaslovPrenosnice = QStringLiteral("Prenosnica");

Knjizenje::Dokument dokumentPrenosnice(const Prenosnica& z) {
    Knjizenje::Dokument d{kKodPrenosnice, z.id, z.redBr, z.datum, z.proknjizenoRob};
    d.bezDnevnika = z.zimId > 0;
    return d;
}

// The levelling of the stock held at the destination (on a location at selling prices) and the
// correction of goods coming back, in the posting's transaction. False when either failed.
bool promenePrenosnice(const Prenosnica& z, const std::vector<StavkaPrenosnice>& linije,
                       bool nivelacija) {
    const PromeneZaDokument::Dokument d{kKodPrenosnice, z.id, z.redBr, z.zlgIdPonor, z.datum};
    std::vector<PromeneZaDokument::Linija> l;
    for (const StavkaPrenosnice& st : linije)
        l.push_back({st.robId, st.kolicina, st.prodCena, st.prosCena, st.robNaziv});
    if (nivelacija) {
        clsZLG zlg;
        if (!zlg.PostaviSvojstva(z.zlgIdPonor)) return false;
        if (zlg.blnProdCen && !PromeneZaDokument::nivelisi(d, l, true)) return false;
    }
    return PromeneZaDokument::ispravi(d, l, true, kNaslovPrenosnice);
}

bool upisiBrojKalkulacije(int zprenId, int broj) {
    return Sql::izvrsi(modBaza::cnBaza(),
                       s("UPDATE Zag_Pren SET Zpren_Rbr_Kalk = :B WHERE Zpren_Id = :Id"),
                       {{s("B"), broj}, {s("Id"), zprenId}}) == 1;
}

}  // namespace

bool clsPrenosnica::knjiziStavke(int id, bool nivelacija) {
    VidiElementarno(id);
    if (!klasifikacija::imaRedova(rsZJedno)) return false;
    rsZJedno.MoveFirst();
    const Prenosnica z = Zaglavlje();
    IzlistajStavke(id);
    if (!rsSlista.IsOpen()) return false;
    const std::vector<StavkaPrenosnice> linije = Stavke();
    // The lines' positions in both locations read at once for the levelling, the correction,
    // the issues and the receipts; their postings keep the read current.
    const PozicijeZaKnjizenje izvor(z.zlgIdIzvor, s("Stv_Pren"), s("Zpren_Id"), id);
    std::optional<PozicijeZaKnjizenje> ponor;
    if (z.zlgIdPonor != z.zlgIdIzvor) ponor.emplace(z.zlgIdPonor, s("Stv_Pren"), s("Zpren_Id"), id);
    if (!promenePrenosnice(z, linije, nivelacija)) return false;
    // Issues at the source's average; the line keeps that price and the source's selling price.
    for (const StavkaPrenosnice& st : linije) {
        clsSLG izvor;
        const int slgId = izvor.DajSlgID(z.zlgIdIzvor, st.robId);
        if (slgId < 0) return false;
        if (slgId > 0 && !izvor.PostaviSvojstva(slgId)) return false;
        const double prodIzvora = slgId > 0 ? izvor.dblProdCen : 0;
        clsSLG slg;
        if (slg.ProknjiziIzlaz(z.zlgIdIzvor, z.magIdIzvor, st.robId, st.kolicina, prodIzvora, 0,
                               0) == -1)
            return false;
        StavkaPrenosnice nova = st;
        nova.prosCena = slg.dblProsCen;
        nova.prodCenaVP = slg.dblProdCen;
        // A line not rewritten would leave the receipt and its reversal at another price.
        if (!izmeniStavku(nova)) return false;
    }
    IzlistajStavke(id);
    if (!rsSlista.IsOpen()) return false;
    for (const StavkaPrenosnice& st : Stavke()) {
        clsSLG slg;
        if (slg.ProknjiziUlaz(z.zlgIdPonor, z.magIdPonor, st.robId, st.kolicina, st.prosCena,
                              st.prodCena, 0, nivelacija, true, 0) < 1)
            return false;
    }
    if (z.zimId > 0 || !BrojKalkulacije::postavljen()) return true;
    // Drawn under the frame's journal lock: two workstations never take one number.
    const int broj = BrojKalkulacije::sledeci(z.zlgIdPonor, z.datum.date().year());
    return broj > 0 && upisiBrojKalkulacije(id, broj);
}

bool clsPrenosnica::proknjizi(int id, bool nivelacija) {
    VidiElementarno(id);
    if (!klasifikacija::imaRedova(rsZJedno)) return false;
    rsZJedno.MoveFirst();
    const Knjizenje::Dokument dok = dokumentPrenosnice(Zaglavlje());
    return Knjizenje::ProknjiziUOkviru(
        dok, [&] { return knjiziStavke(id, nivelacija); }, Knjizenje::RedDnevnika::PosleStavki,
        [&] {
            // Inside another document's posting (a retail invoice's) that posting checks the
            // card once it is committed.
            if (Knjizenje::tekuciDokument()) return;
            if (!modLager::ProveriLagerIKarticu(kKodPrenosnice, id))
                modOpsti::PrikaziPoruku(4, 4, kKodPrenosnice, s("Lager i kartica se ne sla`u!!!"));
        });
}

bool clsPrenosnica::Proknjizi(int& zprenId, bool, bool nivelacija) {
    const int id = zprenId;
    VidiElementarno(id);
    if (!klasifikacija::imaRedova(rsZJedno)) return false;
    rsZJedno.MoveFirst();
    const Prenosnica z = Zaglavlje();
    if (z.zimId <= 0 || !z.proknjizenoRob) return proknjizi(id, nivelacija);
    // A retail invoice's transfer posted already is posted again: its unposting and its
    // posting in one guard.
    try {
        Transakcija t(Transakcija::SaPrvomNaredbom{});
        int i = id;
        if (!Rasknjizi(i, false) || !proknjizi(id, nivelacija)) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("BUS.Prenosnica"), QStringLiteral("Proknjizi"));
        return false;
    }
}

bool clsPrenosnica::rasknjiziStavke(const Prenosnica& z) {
    IzlistajStavke(z.id);
    if (!rsSlista.IsOpen()) return false;
    bool povrat = false;
    // The lines' positions in both locations read at once for the reversals and for the
    // unposting of the correction and the levellings; their postings keep the read current.
    const PozicijeZaKnjizenje izvor(z.zlgIdIzvor, s("Stv_Pren"), s("Zpren_Id"), z.id);
    std::optional<PozicijeZaKnjizenje> ponor;
    if (z.zlgIdPonor != z.zlgIdIzvor)
        ponor.emplace(z.zlgIdPonor, s("Stv_Pren"), s("Zpren_Id"), z.id);
    for (const StavkaPrenosnice& st : Stavke()) {
        povrat = povrat || st.kolicina < 0;
        clsSLG slg;
        if (slg.RasknjiziIzlaz(z.zlgIdIzvor, z.magIdIzvor, st.robId, st.kolicina, st.prosCena,
                               st.prodCenaVP, 0, 0) == -1)
            return false;
    }
    IzlistajStavke(z.id);
    if (!rsSlista.IsOpen()) return false;
    for (const StavkaPrenosnice& st : Stavke()) {
        clsSLG slg;
        if (slg.RasknjiziUlaz(z.zlgIdPonor, z.magIdPonor, st.robId, st.kolicina, st.prosCena,
                              st.prodCena, kKodPrenosnice, st.id, 0, 0) == -1)
            return false;
    }
    // The correction and the levellings made for the transfer go with its unposting.
    if (povrat) {
        clsIspravka ispr;
        const int zisprId = ispr.NadjiIdPoPolaznomDokumentu(kKodPrenosnice, z.id);
        if (zisprId > 0 && (!ispr.Rasknjizi(zisprId) || !ispr.Brisi(zisprId))) return false;
    }
    if (!clsNivelacija().RasknjiziVezanuNivelaciju(kKodPrenosnice, z.id)) return false;
    return upisiBrojKalkulacije(z.id, 0);
}

bool clsPrenosnica::Rasknjizi(int& zprenId, bool) {
    const int id = zprenId;
    Vidi(id);
    if (!klasifikacija::imaRedova(rsZJedno)) {
        modOpsti::PrikaziPoruku(2, 2, s("Dnevnik"), s("Nema dokumenta"));
        return false;
    }
    rsZJedno.MoveFirst();
    const Prenosnica z = Zaglavlje();
    if (!z.proknjizenoRob) {
        // Not posted: the check still speaks for itself, then false without a word of ours.
        if (z.zimId <= 0 && !clsDnevnik().ProveraZaRasknjizavanje(kKodPrenosnice, id, z.datum))
            modOpsti::PrikaziGresku(s("Dnevnik knji`enja"),
                                    s("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
        return false;
    }
    return Knjizenje::RasknjiziUOkviru(dokumentPrenosnice(z), [&] { return rasknjiziStavke(z); });
}

}  // namespace zorel
