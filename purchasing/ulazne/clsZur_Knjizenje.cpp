// Posting an incoming invoice to stock and unposting it, in the common stock frame: the
// automatic levelling, the value corrections of returns, the receipt of every item, the posted
// flag and the calculation number stand or fall together; the cost split is rebuilt and totalled
// into the header after the commit, in a transaction of its own. The header is read once, before
// the posting's transaction: nothing in it writes the header but the posting itself.
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "purchasing/kalkulacije/clsUlaznaKalkulacija.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/ulazne/clsZur.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/ispravke/clsIspravka.h"
#include "stock/modLager.h"
#include "stock/nivelacije/PromeneZaDokument.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"
#include "stock/pozicije/clsSLG.h"

#include <vector>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kKod = QStringLiteral("UR");
const QString kDnevnik = QStringLiteral("Dnevnik knji`enja");

struct StavkaZurKnjizenje {
    int surId = 0, robId = 0;
    double kolicina = 0, neto = 0, prodCen = 0, vrednost = 0, stopa = 0;
};

// The items in their order, with whether the firm is a VAT payer (its own legal person's flag,
// which only prices items); a failed read raises, so that no posting runs on a partial list.
std::vector<StavkaZurKnjizenje> stavkeZurKnjizenje(int zurId, bool& firmaPdv) {
    using modStandardneFunkcije::DajBrojPolja;
    std::vector<StavkaZurKnjizenje> v;
    firmaPdv = false;
    for (RecordSet rs = Sql::upit(
             modBaza::cnBaza(),
             s("SELECT s.Sur_Id, s.Rob_Id, s.Sur_Kolicina, s.Sur_Neto_Cen, s.Sur_Prod_Cen, "
               "s.Sur_Vrednost, p.Por_Stopa, (SELECT f.Pl_PDV FROM Komitenti k JOIN Pravna_Lica f "
               "ON f.Pl_Id = k.Pl_Id WHERE k.Kom_Id = :K) AS Firma_PDV FROM Su_Rac s LEFT JOIN "
               "Porezi p ON p.Por_Id = s.Por_Id WHERE s.Zur_Id = :Id ORDER BY s.Sur_Red_Br, "
               "s.Sur_Id"),
             {{s("K"), sesija().lngKomId}, {s("Id"), zurId}});
         !rs.Eof(); rs.MoveNext()) {
        v.push_back({rs.value(0).toInt(), rs.value(1).toInt(), DajBrojPolja(rs.value(2)),
                     DajBrojPolja(rs.value(3)), DajBrojPolja(rs.value(4)),
                     DajBrojPolja(rs.value(5)), DajBrojPolja(rs.value(6))});
        firmaPdv = modStandardneFunkcije::DajLogickoPolja(rs.value(7));
    }
    return v;
}

// What the posting and the unposting read first, read ahead (Knjizenje::Dokument::unapred).
void citajUnapred(int zlgId, int zurId) {
    bool firmaPdv = false;
    stavkeZurKnjizenje(zurId, firmaPdv);
    const PozicijeZaKnjizenje citanje(zlgId, s("Su_Rac"), s("Zur_Id"), zurId);
}

// The unit price at which an item enters and leaves stock: outside the VAT system an invoice
// with VAT brings its input VAT into the stock value.
double cenaZaLager(const StavkaZurKnjizenje& st, bool pdvRacuna, bool firmaPdv) {
    return pdvRacuna && !firmaPdv ? st.neto * (100 + st.stopa) / 100 : st.neto;
}

// The price the posting moves stock by: at the net price, the item's stored value (to the cent)
// over its quantity, so that the stock takes the item's value.
double cenaKnjizenja(const StavkaZurKnjizenje& st, bool pdvRacuna, bool firmaPdv) {
    if (st.kolicina != 0 && !(pdvRacuna && !firmaPdv)) return st.vrednost / st.kolicina;
    return cenaZaLager(st, pdvRacuna, firmaPdv);
}

// The automatic levelling of a selling-price location (the header's location flag) and the
// correction of returns at a stock price other than the position's average (the price the
// return leaves stock at, with input VAT outside the VAT system). False when either failed.
bool promeneZur(const clsZur& z, const std::vector<StavkaZurKnjizenje>& linije, bool firmaPdv) {
    const PromeneZaDokument::Dokument d{kKod, z.lngZurId, z.lngRedBr, z.lngZlgId,
                                        z.datDatumKnjizenja};
    std::vector<PromeneZaDokument::Linija> l;
    for (const StavkaZurKnjizenje& st : linije)
        l.push_back({st.robId, st.kolicina, st.prodCen, cenaZaLager(st, z.blnPDV, firmaPdv)});
    if (z.blnProdCen && !PromeneZaDokument::nivelisi(d, l, false)) return false;
    return PromeneZaDokument::ispravi(d, l, false);
}

void proveriKarticu(int zurId, const char* poruka) {
    if (!modLager::ProveriLagerIKarticu(kKod, zurId))
        modOpsti::PrikaziPoruku(4, 4, kKod, QLatin1String(poruka));
}

}  // namespace

std::vector<Pitanje> clsZur::PitanjaPreKnjizenja(int zurId) {
    if (modLager::ProveraStavki(kKod, zurId)) return {};
    return {{s("Ulazni ra~un"), s("Ho}ete li SVEJEDNO da proknji`ite ra~un?")}};
}

bool clsZur::Proknjizi(int& zurId) {
    if (!PostaviSvojstva(zurId)) return false;
    const int id = zurId;
    // The frame makes the journal check (on an invoice posted already, only the check) with the
    // invoice's own refusal.
    Knjizenje::Dokument dok{kKod, id, lngRedBr, datDatumKnjizenja, blnKnj};
    dok.odbijanje =
        s("Knji`enje nije dozvoljeno. Otvorite dnevnik "
          "knji`enja(Robno->Izve{taji->Dnevnik knji`enja).");
    dok.zastavicaUStavkama = true;
    // The journal row takes the invoice date; the check took the posting date.
    dok.datumDnevnika = datDatum;
    dok.unapred = [&] { citajUnapred(lngZlgId, id); };
    const int rbrKalk = lngRbrKalk;
    bool imaStavki = false;
    const bool ok = Knjizenje::ProknjiziUOkviru(
        dok,
        [&] {
            // Levelling and correction run in the posting's transaction: a failed posting
            // leaves neither behind.
            bool firmaPdv = false;
            const std::vector<StavkaZurKnjizenje> linije = stavkeZurKnjizenje(id, firmaPdv);
            imaStavki = !linije.empty();
            // The items' positions read at once for the levelling, the correction and the
            // receipts.
            const PozicijeZaKnjizenje citanje(lngZlgId, s("Su_Rac"), s("Zur_Id"), id);
            if (!promeneZur(*this, linije, firmaPdv)) return false;
            for (const StavkaZurKnjizenje& st : linije) {
                clsSLG slg;
                if (slg.ProknjiziUlaz(lngZlgId, lngMagId, st.robId, st.kolicina,
                                      cenaKnjizenja(st, blnPDV, firmaPdv), st.prodCen, st.vrednost,
                                      true, false, 0) < 1)
                    return false;
            }
            blnKnj = true;
            // Drawn under the frame's journal lock: two workstations never take one number.
            lngRbrKalk = clsUlaznaKalkulacija().NadjiSledeciRedniBroj(
                lngZlgId, datDatumKnjizenja.date().year());
            if (lngRbrKalk < 1) return false;
            return Izmeni(id) == id;
        },
        Knjizenje::RedDnevnika::PosleStavki,
        [&] {
            obnoviRaspodelu(id, imaStavki, lngPri > 0, true);
            proveriKarticu(id, "Lager i kartica se ne sla`u!!!");
        });
    // A failed posting leaves the object as loaded.
    if (!ok) {
        blnKnj = false;
        lngRbrKalk = rbrKalk;
    }
    return ok;
}

bool clsZur::Rasknjizi(int& zurId) {
    if (!PostaviSvojstva(zurId)) return false;
    // A posted invoice is checked by the frame, with the same refusal.
    if (!blnKnj) {
        if (!clsDnevnik().ProveraZaRasknjizavanje(kKod, zurId, datDatumKnjizenja))
            modOpsti::PrikaziGresku(kDnevnik,
                                    s("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
        return false;
    }
    const int id = zurId;
    const int rbrKalk = lngRbrKalk;
    Knjizenje::Dokument dok{kKod, id, lngRedBr, datDatumKnjizenja, blnKnj};
    dok.datumDnevnika = datDatum;
    dok.zastavicaUStavkama = true;
    dok.unapred = [&] { citajUnapred(lngZlgId, id); };
    const bool ok = Knjizenje::RasknjiziUOkviru(dok, [&] {
        bool povrat = false, firmaPdv = false;
        const std::vector<StavkaZurKnjizenje> linije = stavkeZurKnjizenje(id, firmaPdv);
        {
            const PozicijeZaKnjizenje citanje(lngZlgId, s("Su_Rac"), s("Zur_Id"), id);
            for (const StavkaZurKnjizenje& st : linije) {
                povrat = povrat || st.kolicina < 0;
                clsSLG slg;
                if (slg.RasknjiziUlaz(lngZlgId, lngMagId, st.robId, st.kolicina,
                                      cenaKnjizenja(st, blnPDV, firmaPdv), st.prodCen, kKod,
                                      st.surId, st.vrednost, 0) < 1)
                    return false;
            }
        }
        blnKnj = false;
        lngRbrKalk = 0;
        if (Izmeni(id) != id) return false;
        // The correction and the levellings made for the invoice go with its unposting.
        return PromeneZaDokument::ponisti(kKod, id, povrat);
    });
    if (ok) {
        proveriKarticu(id, "Lager i kartica se ne sla~u!!!");
    } else {
        blnKnj = true;
        lngRbrKalk = rbrKalk;
    }
    return ok;
}

}  // namespace zorel
