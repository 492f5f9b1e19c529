// Posting to stock and unposting of the five kinds, in the common frame (journal row first):
// every write, the prices written back into the lines included, joins the frame's guard, so a
// posting that fails leaves nothing.
#include "stock/trebovanja/DokumentTrebovanja.h"

#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/modLager.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"
#include "stock/pozicije/clsSLG.h"

namespace zorel {
namespace {

using K = KretanjeTrebovanja;

double kolicinaZaKnjizenje(const VrstaTrebovanja& v, double q) {
    return v.decimale > 0 ? ZaokruziNaParno(q, v.decimale) : q;
}

// The selling price an issue of a kind without its own selling price column took the goods out
// at, kept on the line for the reversal and the card.
bool upisiProdajnuCenuIzlaza(const VrstaTrebovanja& v, int id, double prodCena) {
    return Sql::izmeniJedanRed(modBaza::cnBaza(),
                               s("UPDATE ") + QLatin1String(v.stavke) + s(" SET ") +
                                   kolonaStavke(v, "_Prod_Cena") + s(" = :C WHERE ") +
                                   kolonaStavke(v, "_Id") + s(" = :Id"),
                               {{s("C"), prodCena}, {s("Id"), id}}, s("BUS.Trebovanje"));
}

// A line's article keeps no stock position: the issue answers 0 and posts nothing.
bool jeUslugaTrebovanja(const RecordSet& rs) {
    return modStandardneFunkcije::DajBrojPolja(rs.value(s("Usluga"))) != 0;
}

}  // namespace

bool DokumentTrebovanja::ucitaj(int id, Trebovanje& z) {
    Vidi(id);
    if (!klasifikacija::imaRedova(rsZJedno)) return false;
    rsZJedno.MoveFirst();
    z = Zaglavlje();
    IzlistajStavke(id);
    return rsSlista.IsOpen();
}

bool DokumentTrebovanja::preStavki(int) { return true; }
void DokumentTrebovanja::posleKnjizenja(int) {}

bool DokumentTrebovanja::knjiziStavke(int id) {
    Trebovanje z;
    if (!ucitaj(id, z)) return false;
    const bool saLagerom = z.zlgId > 0;
    if ((vrsta_.kretanje == K::Pozajmica || vrsta_.kretanje == K::Povracaj) && !saLagerom)
        return true;  // a loan or discharge without a location: the journal row and the flag
    const std::vector<StavkaTrebovanja> stavke = Stavke();
    // The lines' positions read at once; the prices are written back after the last movement,
    // so that on PostgreSQL the positions go to the server together.
    const PozicijeZaKnjizenje pozicije(z.zlgId, QLatin1String(vrsta_.stavke),
                                       kolonaZaglavlja(vrsta_, "_Id"), id);
    std::vector<StavkaTrebovanja> izmenjene;
    for (StavkaTrebovanja st : stavke) {
        clsSLG slg;
        const double q = kolicinaZaKnjizenje(vrsta_, st.kolicina);
        switch (vrsta_.kretanje) {
            case K::Izlaz: {
                // At selling prices the goods take their selling value out with them.
                double prodCena = 0;
                if (slg.PostaviSvojstvaPozicije(z.zlgId, st.robId) > 0) prodCena = slg.dblProdCen;
                const int slgId = slg.ProknjiziIzlaz(z.zlgId, z.magId, st.robId, q, prodCena, 0, 0);
                if (slgId == -1) return false;
                if (slgId == 0) continue;  // a service keeps its own price
                st.cena = slg.dblProsCen;
                if (!upisiProdajnuCenuIzlaza(vrsta_, st.id, prodCena)) return false;
                break;
            }
            case K::Pozajmica:
            case K::Povracaj: {
                const int slgId = slg.DajSlgID(z.zlgId, st.robId);
                if (slgId == -1) {
                    modOpsti::PrikaziGresku(
                        QLatin1String(vrsta_.naziv),
                        s("Roba: ") + st.robNaziv + s(" ima vi{e stavki na lageru!"));
                    return false;
                }
                double prodCena = 0;
                if (slgId > 0) {
                    if (!slg.PostaviSvojstva(slgId)) return false;
                    prodCena = slg.dblProdCen;
                }
                const double kolicina = vrsta_.kretanje == K::Povracaj ? -q : q;
                const int r =
                    slg.ProknjiziIzlaz(z.zlgId, z.magId, st.robId, kolicina, prodCena, 0, 0);
                if (r == -1) return false;
                if (r == 0) continue;
                st.cena = slg.dblProsCen;
                st.prodCena = slg.dblProdCen;
                break;
            }
            case K::Ulaz: {
                const int r =
                    slg.ProknjiziUlaz(z.zlgId, z.magId, st.robId, q, st.cena, 0, 0, true, true, 0);
                if (r == -1) return false;
                if (st.kolicina >= 0 || r == 0) continue;  // received at its own price
                st.cena = slg.dblProsCen;
                break;
            }
        }
        izmenjene.push_back(st);
    }
    for (const StavkaTrebovanja& st : izmenjene)
        if (!izmeniStavkuUKnjizenju(st)) return false;
    return true;
}

bool DokumentTrebovanja::proknjizi(int id, int dnevRedBr) {
    Vidi(id);
    Knjizenje::Dokument dok;
    if (!zaglavlje(id, dok)) return false;
    dok.dnevRedBr = dnevRedBr > 0 ? dnevRedBr : 0;
    bool proknjizeno = false;
    const bool ok = Knjizenje::ProknjiziUOkviru(
        dok, [&] { return preStavki(id) && knjiziStavke(id); }, Knjizenje::RedDnevnika::PreStavki,
        [&] {
            proknjizeno = true;
            if (vrsta_.kodProvere &&
                !modLager::ProveriLagerIKarticu(QLatin1String(vrsta_.kodProvere), id))
                modOpsti::PrikaziPoruku(4, 4, QLatin1String(vrsta_.naslovProvere),
                                        s("Lager i kartica se ne sla~u!!!"));
        });
    if (ok && proknjizeno) posleKnjizenja(id);
    return ok;
}

bool DokumentTrebovanja::Proknjizi(int& id) { return proknjizi(id, 0); }

// Each line goes back at the prices it carries; a discharge takes back its negative issue, so
// the position's totals return to what they were.
bool DokumentTrebovanja::rasknjiziStavke(int id) {
    Trebovanje z;
    if (!ucitaj(id, z)) return false;
    if ((vrsta_.kretanje == K::Pozajmica || vrsta_.kretanje == K::Povracaj) && z.zlgId <= 0)
        return true;
    const PozicijeZaKnjizenje pozicije(z.zlgId, QLatin1String(vrsta_.stavke),
                                       kolonaZaglavlja(vrsta_, "_Id"), id);
    for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext()) {
        if (vrsta_.kretanje != K::Ulaz && jeUslugaTrebovanja(rsSlista)) continue;
        const StavkaTrebovanja st = zapis::izReda(rsSlista, poljaStavkeTrebovanja(kod_));
        const double q = kolicinaZaKnjizenje(vrsta_, st.kolicina);
        clsSLG slg;
        int r = -1;
        switch (vrsta_.kretanje) {
            case K::Izlaz:
                r = slg.RasknjiziIzlaz(z.zlgId, z.magId, st.robId, q, st.cena,
                                       modStandardneFunkcije::DajBrojPolja(
                                           rsSlista.value(kolonaStavke(vrsta_, "_Prod_Cena"))),
                                       0, 0);
                break;
            case K::Pozajmica:
                r = slg.RasknjiziIzlaz(z.zlgId, z.magId, st.robId, q, st.cena, st.prodCena, 0, 0);
                break;
            case K::Povracaj:
                r = slg.RasknjiziIzlaz(z.zlgId, z.magId, st.robId, -q, st.cena, st.prodCena, 0, 0);
                break;
            case K::Ulaz:
                r = slg.RasknjiziUlaz(z.zlgId, z.magId, st.robId, q, st.cena, 0,
                                      QLatin1String(vrsta_.kod), st.id, 0, 0);
                break;
        }
        if (r == -1) return false;
    }
    return true;
}

bool DokumentTrebovanja::Rasknjizi(int& id) {
    Vidi(id);
    Knjizenje::Dokument dok;
    if (!zaglavlje(id, dok)) return false;
    if (!dok.proknjizeno) return false;
    return Knjizenje::RasknjiziUOkviru(dok, [&] { return rasknjiziStavke(id); });
}

}  // namespace zorel
