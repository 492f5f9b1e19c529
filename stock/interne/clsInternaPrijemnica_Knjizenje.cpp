// Posting an internal receipt to stock and unposting it, in the common stock frame. The journal
// row is written first, so that the levelling of the receiving location's stock takes the
// number just below it; then each line is issued from the issuing location (when there is one
// and the business kind is not "BREM") and received. The posted flag and the calculation number
// are written in the same guard, and the unposting removes the posted levellings made for the
// receipt in its guard too: nothing is left half done.
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/interne/InternaPrijemnica.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/nivelacije/PromeneZaDokument.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"
#include "stock/pozicije/clsSLG.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"

#include <cmath>
#include <optional>

namespace zorel {
namespace {

const QString kKodInternePrijemnice = QStringLiteral("INPRI");

Knjizenje::Dokument dokumentInterne(const InternaPrijemnica& z) {
    return {kKodInternePrijemnice, z.id, z.redBr, z.datum, z.proknjizenoRob};
}

// The issuing location as posting takes it: none under "BREM".
int izlazniLager(const InternaPrijemnica& z) {
    return sesija().strVrstaDelatnosti.compare(s("BREM"), Qt::CaseInsensitive) == 0 ? 0
                                                                                    : z.zlgIdIzlaz;
}

bool upisiCeneStavke(int sipId, double cena, double cenaIzlaza, double prodCenaIzlaza) {
    return Sql::izmeniJedanRed(
        modBaza::cnBaza(),
        s("UPDATE Sint_Pri SET Sip_Cena = :C, Sip_Cena_Izlaz = :CI, "
          "Sip_Prod_Cena_Izlaz = :PI WHERE Sip_Id = :Id"),
        {{s("C"), cena}, {s("CI"), cenaIzlaza}, {s("PI"), prodCenaIzlaza}, {s("Id"), sipId}},
        s("BUS.InternaPrijemnica"));
}

bool upisiKalkulacijuInterne(int zipId, int broj) {
    return Sql::izvrsi(modBaza::cnBaza(),
                       s("UPDATE Zint_Pri SET Zip_Rbr_Kalk = :B WHERE Zip_Id = :Id"),
                       {{s("B"), broj}, {s("Id"), zipId}}) == 1;
}

// The levelling of stock the receiving location holds at another selling price (on a
// location at selling prices, outside hospitality).
bool nivelisiInternu(const InternaPrijemnica& z,
                     const std::vector<StavkaInternePrijemnice>& linije) {
    if (sesija().blnUgostitelj) return true;
    clsZLG zlg;
    if (!zlg.PostaviSvojstva(z.zlgId)) return false;
    if (!zlg.blnProdCen) return true;
    const PromeneZaDokument::Dokument d{kKodInternePrijemnice, z.id, z.redBr, z.zlgId, z.datum};
    std::vector<PromeneZaDokument::Linija> l;
    for (const StavkaInternePrijemnice& st : linije)
        l.push_back({st.robId, st.kolicina, st.prodCena, st.cena, QString()});
    return PromeneZaDokument::nivelisi(d, l, PromeneZaDokument::Obuhvat::StanjeSCenom);
}

}  // namespace

bool clsInternaPrijemnica::knjiziStavke(const InternaPrijemnica& z) {
    IzlistajStavke(z.id);
    if (!rsSlista.IsOpen()) return false;
    const std::vector<StavkaInternePrijemnice> linije = Stavke();
    const int izlaz = izlazniLager(z);
    // The lines' positions in both locations read at once for the levelling, the issues and the
    // receipts; their postings keep the read current.
    const PozicijeZaKnjizenje citanjePonora(z.zlgId, s("Sint_Pri"), s("Zip_Id"), z.id);
    std::optional<PozicijeZaKnjizenje> citanjeIzvora;
    if (izlaz > 0 && izlaz != z.zlgId)
        citanjeIzvora.emplace(izlaz, s("Sint_Pri"), s("Zip_Id"), z.id);
    if (!nivelisiInternu(z, linije)) return false;
    for (StavkaInternePrijemnice st : linije) {
        if (izlaz > 0) {
            // Issued at the issuing position's own selling price, which the line keeps.
            clsSLG izvor;
            const int slgId = izvor.DajSlgID(izlaz, st.robId);
            if (slgId < 0 || (slgId > 0 && !izvor.PostaviSvojstva(slgId))) return false;
            const double prodIzlaza = slgId > 0 ? izvor.dblProdCen : 0;
            clsSLG slg;
            if (slg.ProknjiziIzlaz(izlaz, 0, st.robId, st.kolicina, prodIzlaza, 0, 0) == -1)
                return false;
            st.cena = slg.dblProsCen;
            st.cenaIzlaza = slg.dblProsCen;
            st.prodCenaIzlaza = prodIzlaza;
        }
        if (st.kolicina < 0) {
            // Goods going back out leave at the receiving average when there is one.
            clsSLG ponor;
            const int slgId = ponor.DajSlgID(z.zlgId, st.robId);
            if (slgId < 0 || (slgId > 0 && !ponor.PostaviSvojstva(slgId))) return false;
            if (slgId > 0 && ZaokruziNaParno(ponor.dblProsCen, 5) > 0)
                st.cena = ZaokruziNaParno(ponor.dblProsCen, 5);
        }
        if (!upisiCeneStavke(st.id, st.cena, st.cenaIzlaza, st.prodCenaIzlaza)) return false;
        clsSLG slg;
        if (slg.ProknjiziUlaz(z.zlgId, z.magId, st.robId, st.kolicina, st.cena, st.prodCena, 0,
                              true, true, 0) < 1)
            return false;
    }
    if (!BrojKalkulacije::postavljen()) return true;
    // Drawn under the frame's journal lock: two workstations never take one number.
    const int broj = BrojKalkulacije::sledeci(z.zlgId, z.datum.date().year());
    return broj > 0 && upisiKalkulacijuInterne(z.id, broj);
}

bool clsInternaPrijemnica::Proknjizi(int& zipId) {
    const int id = zipId;
    VidiElementarno(id);
    if (!klasifikacija::imaRedova(rsZJedno)) return false;
    rsZJedno.MoveFirst();
    const InternaPrijemnica z = Zaglavlje();
    return Knjizenje::ProknjiziUOkviru(
        dokumentInterne(z), [&] { return knjiziStavke(z); }, Knjizenje::RedDnevnika::PreStavki,
        [id] {
            if (!modLager::ProveriLagerIKarticu(s("ZINT"), id))
                modOpsti::PrikaziPoruku(4, 4, s("ZINT"), s("Lager i kartica se ne sla~u!!!"));
        });
}

bool clsInternaPrijemnica::rasknjiziStavke(const InternaPrijemnica& z) {
    IzlistajStavke(z.id);
    if (!rsSlista.IsOpen()) return false;
    const int izlaz = izlazniLager(z);
    const PozicijeZaKnjizenje citanjePonora(z.zlgId, s("Sint_Pri"), s("Zip_Id"), z.id);
    std::optional<PozicijeZaKnjizenje> citanjeIzvora;
    if (izlaz > 0 && izlaz != z.zlgId)
        citanjeIzvora.emplace(izlaz, s("Sint_Pri"), s("Zip_Id"), z.id);
    for (const StavkaInternePrijemnice& st : Stavke()) {
        clsSLG slg;
        if (slg.RasknjiziUlaz(z.zlgId, z.magId, st.robId, st.kolicina, st.cena, st.prodCena,
                              kKodInternePrijemnice, st.id, 0, 0) == -1)
            return false;
        if (izlaz > 0 && clsSLG().RasknjiziIzlaz(izlaz, 0, st.robId, st.kolicina, st.cenaIzlaza,
                                                 st.prodCenaIzlaza, 0, 0) == -1)
            return false;
    }
    return PromeneZaDokument::ponisti(kKodInternePrijemnice, z.id, false) &&
           upisiKalkulacijuInterne(z.id, 0);
}

bool clsInternaPrijemnica::Rasknjizi(int& zipId) {
    const int id = zipId;
    Vidi(id);
    if (!klasifikacija::imaRedova(rsZJedno)) return false;
    rsZJedno.MoveFirst();
    const InternaPrijemnica z = Zaglavlje();
    if (!z.proknjizenoRob) {
        // Not posted: the journal's check still speaks for itself, then false.
        if (!clsDnevnik().ProveraZaRasknjizavanje(kKodInternePrijemnice, id, z.datum))
            modOpsti::PrikaziGresku(s("Dnevnik knji`enja"),
                                    s("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
        return false;
    }
    return Knjizenje::RasknjiziUOkviru(dokumentInterne(z), [&] { return rasknjiziStavke(z); });
}

}  // namespace zorel
