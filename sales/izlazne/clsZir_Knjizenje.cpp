// Posting an outgoing invoice to stock and unposting it, in the common stock frame: the
// automatic levelling at selling-price locations, the shortage check, the issues at the average
// price, the header's totals and the posted flag stand or fall together.
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/modLager.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"
#include "stock/pozicije/clsSLG.h"

#include <exception>
#include <map>
#include <optional>
#include <vector>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kKod = QStringLiteral("IR");

// One line as the posting reads it.
struct StavkaZirKnjizenje {
    int sirId = 0;
    int robId = 0;
    double kolicina = 0;
    double cena = 0;  // net: price less discount, unrounded
    double prosCen = 0;
    bool usluga = false;
};

// The invoice's lines in their order, with only what the posting reads (the line list's wide
// join is not needed here).
std::vector<StavkaZirKnjizenje> stavkeZirKnjizenje(int zirId) {
    const RecordSet rs = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT s.Sir_Id, s.Rob_Id, s.Sir_Kolicina, s.Sir_Cena, s.Sir_Rabat, s.Sir_Pros_Cen, "
          "t.Tr_Oznaka, t.Tr_Naziv FROM Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
          "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id WHERE s.Zir_Id = :Zir "
          "ORDER BY s.Sir_Red_Br, s.Sir_Id"),
        {{s("Zir"), zirId}});
    std::vector<StavkaZirKnjizenje> v;
    using modStandardneFunkcije::DajBrojPolja;
    for (RecordSet r = rs; !r.Eof(); r.MoveNext()) {
        StavkaZirKnjizenje st;
        st.sirId = r.value(0).toInt();
        st.robId = r.value(1).toInt();
        st.kolicina = DajBrojPolja(r.value(2));
        st.cena = DajBrojPolja(r.value(3)) * (100 - DajBrojPolja(r.value(4))) / 100;
        st.prosCen = DajBrojPolja(r.value(5));
        st.usluga = clsTipRobe::JeUsluga(modStandardneFunkcije::DajTekstPolja(r.value(7)),
                                         modStandardneFunkcije::DajTekstPolja(r.value(6)));
        v.push_back(st);
    }
    return v;
}

// What the posting and the unposting read first, read ahead (Knjizenje::Dokument::unapred).
void citajUnapred(int zlgId, int zirId) {
    stavkeZirKnjizenje(zirId);
    const PozicijeZaKnjizenje citanje(zlgId, s("Si_Rac"), s("Zir_Id"), zirId);
}

// The article's one position in the location, as the posting reads it before it issues.
struct Pozicija {
    double kolUl = 0, kolIzl = 0, prosCen = 0, prodCen = 0;
};

// The positions of the invoice's articles in its location, as the posting's read of them holds
// them before anything is written, for the levelling and the shortage check (a levelling
// moves selling values only). An article with several positions counts as having none, as
// clsSLG::DajSlgID answers.
std::map<int, std::optional<Pozicija>> pozicije(int zlgId,
                                                const std::vector<StavkaZirKnjizenje>& linije) {
    std::map<int, std::optional<Pozicija>> m;
    using modStandardneFunkcije::DajBrojPolja;
    int iKolUl = -1, iKolIzl = -1, iPros = -1, iProd = -1;
    for (const StavkaZirKnjizenje& st : linije) {
        if (m.count(st.robId)) continue;
        int broj = 0;
        const RecordSet* r = PozicijeZaKnjizenje::red(zlgId, st.robId, &broj);
        if (!r || broj != 1) {
            if (r && broj > 1) m.emplace(st.robId, std::nullopt);
            continue;
        }
        if (iKolUl < 0) {
            iKolUl = r->indeksPolja(s("Slg_Kol_Ul"));
            iKolIzl = r->indeksPolja(s("Slg_Kol_Izl"));
            iPros = r->indeksPolja(s("Slg_Pros_Cen"));
            iProd = r->indeksPolja(s("Slg_Prod_Cen"));
        }
        m.emplace(st.robId,
                  Pozicija{DajBrojPolja(r->value(iKolUl)), DajBrojPolja(r->value(iKolIzl)),
                           DajBrojPolja(r->value(iPros)), DajBrojPolja(r->value(iProd))});
    }
    return m;
}

const Pozicija* nadji(const std::map<int, std::optional<Pozicija>>& m, int robId) {
    const auto it = m.find(robId);
    return it != m.end() && it->second ? &*it->second : nullptr;
}

// The levelling of the invoice's selling-price location: a line sold at another price than the
// position's brings the position to that price first. False when the levelling failed.
bool nivelisi(const clsZir& z, const std::vector<StavkaZirKnjizenje>& linije,
              const std::map<int, std::optional<Pozicija>>& poz) {
    // The location's flag as the header's read gave it.
    if (!z.blnZlgProdCen) return true;
    std::vector<clsNivelacija::NovaStavka> nove;
    for (const StavkaZirKnjizenje& st : linije) {
        const Pozicija* p = nadji(poz, st.robId);
        if (p && p->prodCen != st.cena)
            nove.push_back({st.robId, st.kolicina, p->prodCen, st.cena, p->prosCen});
    }
    if (nove.empty()) return true;
    clsNivelacija niv;
    const int redBr = modStandardneFunkcije::DajSledeciBroj(s("Zag_Niv"), s("Zniv_Red_Br"));
    const QString brDok = modStandardneFunkcije::DajSledecuSifru(
        s("Zag_Niv"), s("Zniv_Br_Dok"), {}, 7, QString(), modStandardneFunkcije::SufiksGodine());
    const int znivId =
        niv.Dodaj(z.lngZlgId, redBr, brDok, z.datDatum, z.datDatum, kKod, z.lngZirId);
    // The levelling is new and seen by nobody before the commit: its lines go in at once,
    // without a posted check, and its posting takes them as written.
    if (znivId <= 0 || !niv.DodajNoveStavke(znivId, nove)) return false;
    // The levelling takes the journal number just below the invoice's own row (none yet: the
    // next free one, the invoice then the one after).
    int broj = clsDnevnik().DajRedniBrojKnjizenja(kKod, z.lngZirId);
    if (broj > 1) --broj;
    return niv.Proknjizi(znivId, false, broj, nove);
}

// Each line alone against the whole balance of its position, to 3 decimals; the shortages
// refuse the posting and are left in `rezultat` for the caller to show.
bool dovoljnoNaLageru(const std::vector<StavkaZirKnjizenje>& linije,
                      const std::map<int, std::optional<Pozicija>>& poz, RecordSet& rezultat) {
    RecordSet manjak = RecordSet::napravi(
        {{s("Naziv"), AdoTip::adVarWChar, 350}, {s("Vrednost"), AdoTip::adDouble, 8}});
    for (const StavkaZirKnjizenje& st : linije) {
        if (st.usluga) continue;
        const Pozicija* p = nadji(poz, st.robId);
        if (!p) continue;
        const double stanje = ZaokruziNaParno(p->kolUl - p->kolIzl, 3);
        const double kolicina = ZaokruziNaParno(st.kolicina, 3);
        if (kolicina > stanje) {
            clsRoba roba;
            roba.PostaviSvojstva(st.robId, false);
            manjak.dodajRed({roba.strNaziv, stanje - kolicina});
        }
    }
    manjak.zavrsiUcitavanje();
    if (manjak.RecordCount() == 0) return true;
    rezultat = manjak;
    return false;
}

void proveriKarticu(int zirId, const char* poruka) {
    if (!modLager::ProveriLagerIKarticu(kKod, zirId))
        modOpsti::PrikaziPoruku(4, 4, kKod, QLatin1String(poruka));
}

}  // namespace

bool clsZir::Proknjizi(int zirId) {
    rsManjak = RecordSet();
    if (!PostaviSvojstva(zirId)) return false;
    Knjizenje::Dokument dok{kKod, zirId, lngRedBr, datDatum, blnKnj};
    dok.unapred = [&] { citajUnapred(lngZlgId, zirId); };
    // The levelling runs in the posting's transaction: a failed posting leaves none behind, and
    // no clean-up afterwards can reach the levellings of an invoice posted before.
    return Knjizenje::ProknjiziUOkviru(
        dok,
        [&] {
            const std::vector<StavkaZirKnjizenje> linije = stavkeZirKnjizenje(zirId);
            // The lines' positions read at once for the levelling, the check and the issues.
            const PozicijeZaKnjizenje citanje(lngZlgId, s("Si_Rac"), s("Zir_Id"), zirId);
            const auto poz = pozicije(lngZlgId, linije);
            if (!nivelisi(*this, linije, poz)) return false;
            if (!dovoljnoNaLageru(linije, poz, rsManjak)) return false;
            // Each line keeps the average it left at, for the reversal (the one column
            // written), all written after the issues: the positions held back go out once.
            std::vector<std::pair<int, double>> ceneStavki;
            for (const StavkaZirKnjizenje& st : linije) {
                if (st.usluga) continue;
                clsSLG slg;
                const int slgId =
                    slg.ProknjiziIzlaz(lngZlgId, lngMagId, st.robId, st.kolicina, st.cena, 0, 0);
                if (slgId < 0) return false;
                if (slgId == 0) continue;
                ceneStavki.emplace_back(st.sirId, slg.dblProsCen);
            }
            if (!clsSir::IzmeniProsecneCene(ceneStavki)) return false;
            // The header's totals from its lines, with the purchase value the issues left; a
            // refused save fails the posting. Nothing of the posting writes the header, which
            // stays as it was loaded.
            const RecordSet zbir = Sql::upit(
                modBaza::cnBaza(),
                s("SELECT SUM(Sir_Vrednost), SUM(Sir_Porez), SUM(Sir_Kolicina * Sir_Pros_Cen) "
                  "FROM Si_Rac WHERE Zir_Id = :Zir"),
                {{s("Zir"), zirId}});
            using modStandardneFunkcije::DajBrojPolja;
            if (izmeniIznose(zirId) <= 0) return false;
            // The properties as the saved header reads.
            dblVrednost = ZaokruziNaParno(DajBrojPolja(zbir.value(0)), 2);
            dblPorez = DajBrojPolja(zbir.value(1));
            dblNabavnaVrednost = DajBrojPolja(zbir.value(2));
            // The revenue lines are rebuilt with the posting, so that a posted invoice always
            // has them.
            return linije.empty() || obnoviPrihode(zirId);
        },
        Knjizenje::RedDnevnika::PosleStavki,
        [&] {
            clsKorisnik_BUS().DodajKorisnickuAktivnost(s("Zi_Rac"), 5, sesija().lngKorId, zirId,
                                                       s("Rbr. ") + QString::number(lngRedBr));
            proveriKarticu(zirId, "Lager i kartica se ne sla~u!!!");
        });
}

bool clsZir::Rasknjizi(int zirId) {
    if (!PostaviSvojstva(zirId)) return false;
    Knjizenje::Dokument dok{kKod, zirId, lngRedBr, datDatum, blnKnj};
    dok.unapred = [&] { citajUnapred(lngZlgId, zirId); };
    const bool ok = Knjizenje::RasknjiziUOkviru(dok, [&] {
        const std::vector<StavkaZirKnjizenje> linije = stavkeZirKnjizenje(zirId);
        // The lines' positions read at once, for the issues and the levellings of the same
        // articles in the same location.
        const PozicijeZaKnjizenje citanje(lngZlgId, s("Si_Rac"), s("Zir_Id"), zirId);
        for (const StavkaZirKnjizenje& st : linije) {
            // A service has no position and was never issued.
            if (st.usluga) continue;
            clsSLG slg;
            if (slg.RasknjiziIzlaz(lngZlgId, lngMagId, st.robId, st.kolicina, st.prosCen, st.cena,
                                   0, 0) < 0)
                return false;
        }
        // The levellings made for the invoice go with it, in the same transaction.
        return clsNivelacija().RasknjiziVezanuNivelaciju(kKod, zirId);
    });
    if (ok) proveriKarticu(zirId, "Lager i kartica se ne sla`u!!!");
    return ok;
}

}  // namespace zorel
