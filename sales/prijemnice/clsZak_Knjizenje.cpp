// Posting a goods receipt to stock and unposting it, in the common stock frame: the automatic
// levelling, the value correction of negative lines, the receipt of every line, the posted flag
// and the calculation number stand or fall together, and so do their reversals.
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sql.h"
#include "sales/prijemnice/clsZak.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/modLager.h"
#include "stock/nivelacije/PromeneZaDokument.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"
#include "stock/pozicije/clsSLG.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"

#include <optional>
#include <vector>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kKodPri = QStringLiteral("PRI");
const QString kDnevnikPri = QStringLiteral("Dnevnik knji`enja");
const QString kNaslovPri = QStringLiteral("Prijemnica");

struct StavkaPriKnjizenje {
    int supId = 0, robId = 0;
    double kolicina = 0, neto = 0, prodCen = 0, stopa = 0;
    bool odbijaPdv = false;
    QString naziv;
    double vrednost = 0;  // stored, to the cent
};

// The lines in their order; a failed read raises, so that nothing posts on a partial list.
std::vector<StavkaPriKnjizenje> stavkePriKnjizenje(int zupId) {
    using modStandardneFunkcije::DajBrojPolja;
    std::vector<StavkaPriKnjizenje> v;
    for (RecordSet rs = Sql::upit(
             modBaza::cnBaza(),
             s("SELECT s.Sup_Id, s.Rob_Id, s.Sup_Kolicina, s.Sup_Neto_Cen, s.Sup_Prod_Cen, "
               "p.Por_Stopa, s.Sup_Odbija_PDV, r.Rob_NAZIV, s.Sup_Vrednost FROM Su_Pri s JOIN Roba "
               "r ON r.Rob_Id "
               "= s.Rob_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE s.Zup_Id = :Id ORDER "
               "BY s.Sup_Red_Br, s.Sup_Id"),
             {{s("Id"), zupId}});
         !rs.Eof(); rs.MoveNext())
        v.push_back({rs.value(0).toInt(), rs.value(1).toInt(), DajBrojPolja(rs.value(2)),
                     DajBrojPolja(rs.value(3)), DajBrojPolja(rs.value(4)),
                     DajBrojPolja(rs.value(5)), modStandardneFunkcije::DajLogickoPolja(rs.value(6)),
                     modStandardneFunkcije::DajTekstPolja(rs.value(7)), DajBrojPolja(rs.value(8))});
    return v;
}

void citajUnapredPri(int zlgId, int zupId) {
    stavkePriKnjizenje(zupId);
    const PozicijeZaKnjizenje citanje(zlgId, s("Su_Pri"), s("Zup_Id"), zupId);
}

// The price a line enters stock at: VAT that the firm does not deduct goes into the cost.
double cenaPri(const StavkaPriKnjizenje& st, bool pdv) {
    return !st.odbijaPdv && pdv ? (100 + st.stopa) * st.neto / 100 : st.neto;
}

// The price the posting moves stock by: at the net price, the line's stored value (to the cent)
// over its quantity, so that the stock takes the line's value.
double cenaKnjizenjaPri(const StavkaPriKnjizenje& st, bool pdv) {
    if (st.kolicina != 0 && (st.odbijaPdv || !pdv)) return st.vrednost / st.kolicina;
    return cenaPri(st, pdv);
}

// The levelling of a selling-price location's stock held at another price, and the correction
// of negative lines against the positions' average. False when either failed.
bool promenePri(const clsZak& z, const std::vector<StavkaPriKnjizenje>& linije) {
    PromeneZaDokument::Dokument d{kKodPri, z.lngZupId, z.lngRedBr, z.lngZlgId, z.datDatumPrijema};
    d.napomenaIspravke = s("Pri br. ") + QString::number(z.lngRedBr);
    d.datumIspravke = z.datDatum;
    d.bezPozicije = s("Roba %1 ne postoji na lageru!");
    std::vector<PromeneZaDokument::Linija> l;
    for (const StavkaPriKnjizenje& st : linije)
        l.push_back({st.robId, st.kolicina, st.prodCen, st.neto, st.naziv});
    if (z.blnProdajnaCena && !PromeneZaDokument::nivelisi(d, l, PromeneZaDokument::Obuhvat::Zalihe))
        return false;
    return PromeneZaDokument::ispravi(d, l, true, kNaslovPri);
}

void proveriKarticuPri(int zupId) {
    if (!modLager::ProveriLagerIKarticu(kKodPri, zupId))
        modOpsti::PrikaziPoruku(4, 4, kKodPri, s("Lager i kartica se ne sla`u!!!"));
}

}  // namespace

std::vector<Pitanje> clsZak::PitanjaPreKnjizenja(int zupId) {
    clsZak z;
    if (!z.PostaviSvojstva(zupId) || z.blnKnj) return {};
    return PitanjaPreStorna(zupId);
}

std::vector<Pitanje> clsZak::PitanjaPreStorna(int zupId) {
    const auto pitanje = [](const char* sta) {
        return Pitanje{kNaslovPri, QLatin1String(sta) +
                                       s(" Jeste lis sigurni da `elite proknji`iti prijemnicu?")};
    };
    std::vector<Pitanje> v;
    try {
        for (const StavkaPriKnjizenje& st : stavkePriKnjizenje(zupId)) {
            if (st.kolicina == 0) v.push_back(pitanje("Imate NULA koli~inu."));
            if (st.neto == 0) v.push_back(pitanje("Imate NULA cenu."));
        }
    } catch (const std::exception&) {
        return {};  // the posting's own read fails and reports
    }
    return v;
}

bool clsZak::Proknjizi(int& zupId) {
    if (!PostaviSvojstva(zupId)) return false;
    const int id = zupId;
    if (!clsDnevnik().ProveraZaKnjizenje(kKodPri, id, datDatumPrijema)) {
        modOpsti::PrikaziGresku(kDnevnikPri, s("Knji`enje nije dozvoljeno. Otvorite dnevnik."));
        return false;
    }
    if (blnKnj) return false;
    Knjizenje::Dokument dok{kKodPri, id, lngRedBr, datDatumPrijema, blnKnj};
    dok.zastavicaUStavkama = true;
    dok.unapred = [&] { citajUnapredPri(lngZlgId, id); };
    const int rbrKalk = lngRbrKalk;
    const bool ok = Knjizenje::ProknjiziUOkviru(
        dok,
        [&] {
            const std::vector<StavkaPriKnjizenje> linije = stavkePriKnjizenje(id);
            const PozicijeZaKnjizenje citanje(lngZlgId, s("Su_Pri"), s("Zup_Id"), id);
            if (!promenePri(*this, linije)) return false;
            for (const StavkaPriKnjizenje& st : linije) {
                clsSLG slg;
                if (slg.ProknjiziUlaz(lngZlgId, lngMagId, st.robId, st.kolicina,
                                      cenaKnjizenjaPri(st, blnPDV), st.prodCen, 0, true, false,
                                      0) < 1)
                    return false;
            }
            blnKnj = true;
            // Drawn under the frame's journal lock: two workstations never take one number.
            lngRbrKalk = BrojKalkulacije::sledeci(lngZlgId, datDatumPrijema.date().year());
            if (lngRbrKalk < 1) return false;
            return Izmeni(id) == id;
        },
        Knjizenje::RedDnevnika::PosleStavki, [&] { proveriKarticuPri(id); });
    if (!ok) {
        blnKnj = false;
        lngRbrKalk = rbrKalk;
    }
    return ok;
}

bool clsZak::Rasknjizi(int& zupId) {
    if (!PostaviSvojstva(zupId)) return false;
    const int id = zupId;
    if (!clsDnevnik().ProveraZaRasknjizavanje(kKodPri, id, datDatumPrijema)) {
        modOpsti::PrikaziGresku(kDnevnikPri,
                                s("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
        return false;
    }
    if (!blnKnj) return false;
    const int rbrKalk = lngRbrKalk;
    Knjizenje::Dokument dok{kKodPri, id, lngRedBr, datDatumPrijema, blnKnj};
    dok.zastavicaUStavkama = true;
    dok.unapred = [&] { citajUnapredPri(lngZlgId, id); };
    const bool ok = Knjizenje::RasknjiziUOkviru(dok, [&] {
        bool povrat = false;
        const std::vector<StavkaPriKnjizenje> linije = stavkePriKnjizenje(id);
        std::optional<PozicijeZaKnjizenje> citanje;
        citanje.emplace(lngZlgId, s("Su_Pri"), s("Zup_Id"), id);
        // A refused reversal undoes the whole unposting.
        for (const StavkaPriKnjizenje& st : linije) {
            povrat = povrat || st.kolicina < 0;
            clsSLG slg;
            if (slg.RasknjiziUlaz(lngZlgId, lngMagId, st.robId, st.kolicina,
                                  cenaKnjizenjaPri(st, blnPDV), st.prodCen, kKodPri, st.supId, 0,
                                  0) < 1)
                return false;
        }
        // The read serves the levelling's reversal too, whose positions clsSLG alone writes; a
        // correction's reversal writes its own.
        if (povrat) citanje.reset();
        blnKnj = false;
        lngRbrKalk = 0;
        if (Izmeni(id) != id) return false;
        // The correction and the levelling made for the receipt go with it, in the same
        // transaction.
        return PromeneZaDokument::ponisti(kKodPri, id, povrat);
    });
    if (ok) {
        proveriKarticuPri(id);
    } else {
        blnKnj = true;
        lngRbrKalk = rbrKalk;
    }
    return ok;
}

}  // namespace zorel
