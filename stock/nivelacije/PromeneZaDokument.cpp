/*
 * Makes the levelling and the value correction that a stock document brings with it, books the
 * correction's value and takes both back on unposting. nivelisi and ispravi work alike: they look
 * up the position of each line, pass over lines that change nothing, write the header and items
 * and post them just below the document's journal row. A false return can leave rows already
 * written, so the caller must run them in its transaction and roll back on failure. Finding the
 * results again rests on the document's code and id, stored in each header as its basis.
 */
#include "stock/nivelacije/PromeneZaDokument.h"

#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/ispravke/clsIspravka.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "stock/pozicije/clsSLG.h"

#include <algorithm>
#include <cmath>
#include "data/Tekst.h"

namespace zorel::PromeneZaDokument {
namespace {

// Row 5 gives 4, while 1 stays 1 because there is no number below it, and 0 is passed on
// unchanged.
int brojIspodDokumenta(const Dokument& d) {
    int broj = clsDnevnik().DajRedniBrojKnjizenja(d.kod, d.id);
    if (broj > 1) --broj;
    return broj;
}

// The levelling's header at the document's location, numbered as the next of the firm and year.
int novaNivelacija(clsNivelacija& niv, const Dokument& d) {
    // Both numbers are taken right before the header is written, so a document with nothing to
    // level uses up none.
    const int redBr = modStandardneFunkcije::DajSledeciBroj(s("Zag_Niv"), s("Zniv_Red_Br"));
    const QString brDok = modStandardneFunkcije::DajSledecuSifru(
        s("Zag_Niv"), s("Zniv_Br_Dok"), {}, 7, QString(), modStandardneFunkcije::SufiksGodine());
    return niv.Dodaj(d.zlgId, redBr, brDok, d.datum, d.datum, d.kod, d.id);
}

}  // namespace

// The items are taken as given: no position is looked up and no price compared, and the value is
// not checked for 0 as nivelisi does.
bool nivelisiLinije(const Dokument& d, const std::vector<clsNivelacija::NovaStavka>& stavke,
                    bool promeniCenu) {
    if (stavke.empty()) return true;
    clsNivelacija niv;
    const int znivId = novaNivelacija(niv, d);
    return znivId > 0 && niv.DodajNoveStavke(znivId, stavke) &&
           niv.Proknjizi(znivId, promeniCenu, brojIspodDokumenta(d), stavke);
}

bool nivelisi(const Dokument& d, const std::vector<Linija>& linije, Obuhvat obuhvat) {
    // The lines to level first, then written at once and posted as made.
    std::vector<clsNivelacija::NovaStavka> stavke;
    const bool izdavanje = obuhvat == Obuhvat::Izdavanje;
    for (const Linija& st : linije) {
        clsSLG slg;
        const int slgId = slg.DajSlgID(d.zlgId, st.robId);
        // A negative id ends the whole levelling as a failure; 0 means the location has no
        // position for the article, so there is nothing to level.
        if (slgId < 0) return false;
        if (slgId == 0) continue;
        if (!slg.PostaviSvojstva(slgId)) return false;
        // A position at 100.00 is left alone by a line at 100.004 and levelled by one at 100.01.
        if (std::fabs(slg.dblProdCen - st.prodCena) < 0.005) continue;
        if (obuhvat == Obuhvat::StanjeSCenom) {
            // A balance of 0.004 rounds to 0 and is passed over; 2 in and 5 out gives -3 and is
            // levelled.
            if (ZaokruziNaParno(slg.dblKolUl - slg.dblKolIzl, 2) == 0 ||
                std::fabs(slg.dblProdCen) < 0.005)
                continue;
        } else if (!izdavanje && obuhvat != Obuhvat::Sve && !(slg.dblKolUl > slg.dblKolIzl)) {
            // Reached only for Zalihe and ZaliheSKolicinom, when the position has no more in than
            // out.
            continue;
        }
        if (obuhvat == Obuhvat::ZaliheSKolicinom && st.kolicina == 0) continue;
        // The order is article, quantity, old price, new price, average. With 10 in, 4 out, a
        // price of 100 and a line at 120, the item is 6 pieces from 100 to 120; for Izdavanje the
        // line's own quantity replaces the 6.
        stavke.push_back({st.robId, izdavanje ? st.kolicina : slg.dblKolUl - slg.dblKolIzl,
                          slg.dblProdCen, st.prodCena, slg.dblProsCen});
    }
    if (stavke.empty()) return true;
    clsNivelacija niv;
    const int znivId = novaNivelacija(niv, d);
    if (znivId <= 0 || !niv.DodajNoveStavke(znivId, stavke)) return false;
    // The value is read back from the saved levelling, so the items must be written first. No row
    // read counts as 0.
    niv.Vidi(znivId);
    const double vrednost =
        klasifikacija::imaRedova(niv.rsZJedno)
            ? modStandardneFunkcije::DajBrojPolja(niv.rsZJedno.value(s("Vrednost")))
            : 0;
    if (std::fabs(vrednost) < 0.005) return obuhvat == Obuhvat::StanjeSCenom || niv.Brisi(znivId);
    return niv.Proknjizi(znivId, !izdavanje, brojIspodDokumenta(d), stavke);
}

bool ispravi(const Dokument& d, const std::vector<Linija>& linije, bool prijaviBezPozicije,
             const QString& naslov) {
    clsIspravka ispr;
    // Made with its first line: a correction without lines is never written.
    int zisprId = 0;
    for (const Linija& st : linije) {
        if (st.kolicina >= 0) continue;
        clsSLG slg;
        const int slgId = slg.DajSlgID(d.zlgId, st.robId);
        // Unlike in nivelisi, a missing position stops the work: goods cannot go back out of a
        // position that is not there.
        if (slgId < 1) {
            if (prijaviBezPozicije)
                modOpsti::PrikaziPoruku(
                    4, 4, naslov,
                    (d.bezPozicije.isEmpty() ? s("Robe %1 uop{te nema na lageru!") : d.bezPozicije)
                        .arg(modFont::WinUYu(modFont::UnicodeUWin(st.naziv))));
            return false;
        }
        if (!slg.PostaviSvojstva(slgId)) return false;
        // Three pieces returned at 12.00 against an average of 10.00 give 6.00; at 9.00 they give
        // -3.00. Rounding comes before the test for 0, so a difference below the cent makes no
        // item.
        const double vrednost =
            ZaokruziNaParno(std::fabs(st.kolicina) * (st.cena - slg.dblProsCen), 2);
        if (vrednost == 0) continue;
        if (zisprId == 0) {
            using modStandardneFunkcije::Uslov;
            const int redBr =
                modStandardneFunkcije::DajSledeciBroj(s("Zag_Ispravka"), s("Zispr_Red_Br"));
            const QString brDok = modStandardneFunkcije::DajSledecuSifru(
                s("Zag_Ispravka"), s("Zispr_Br_Dok"), {Uslov{s("Kom_Id"), sesija().lngKomId}}, 6,
                QString(), modStandardneFunkcije::SufiksGodine());
            zisprId = ispr.Dodaj(
                d.zlgId, 0, redBr, brDok, d.datumIspravke.isValid() ? d.datumIspravke : d.datum,
                d.napomenaIspravke.isEmpty() ? d.kod + s(" br. ") + QString::number(d.redBr)
                                             : d.napomenaIspravke,
                d.kod, d.id);
            if (zisprId <= 0) return false;
        }
        // Asked again for each item, after the one before it was written, so that the numbers run
        // on within this correction.
        const int redBr = modStandardneFunkcije::DajSledeciBroj(
            s("Stv_Ispravka"), s("Sispr_Red_Br"), {{s("Zispr_Id"), zisprId}}, true);
        if (ispr.DodajStavku(zisprId, st.robId, redBr, 0, 0, 0, vrednost, 0, 0, 0) <= 0)
            return false;
    }
    if (zisprId == 0) return true;
    return ispr.Proknjizi(zisprId, false, brojIspodDokumenta(d));
}

void dodajIspravke(dokumenti::VrednostiDokumenta& v, const QSqlDatabase& db, const QString& kod,
                   int id) {
    // Only posted corrections count, summed to one row for each location, value in less value out.
    RecordSet rs = Sql::upit(
        db,
        s("SELECT z.Zlg_Id, SUM(COALESCE(s.Sispr_Vred_Ul, 0) - COALESCE(s.Sispr_Vred_Izl, 0)) AS "
          "Vrednost FROM Zag_Ispravka z JOIN Dokument d ON d.Dok_Id = z.Dok_Id JOIN Stv_Ispravka s "
          "ON s.Zispr_Id = z.Zispr_Id WHERE d.Dok_Oznaka = :Kod AND z.Zispr_Ident = :Id AND "
          "z.Zispr_Proknjizeno <> 0 GROUP BY z.Zlg_Id ORDER BY z.Zlg_Id"),
        {{s("Kod"), kod}, {s("Id"), id}});
    for (; !rs.Eof(); rs.MoveNext()) {
        const int zlgId = rs.value(s("Zlg_Id")).toInt();
        const double ispravka = ZaokruziNaParno(rs.value(s("Vrednost")).toDouble(), 2);
        if (std::fabs(ispravka) < 0.005) continue;
        // Searched afresh for each use, so no iterator is kept across a push_back. When a location
        // has several rows of one element, the first is taken.
        const auto red = [&](const char* element) {
            return std::find_if(v.begin(), v.end(), [&](const dokumenti::KnjiznaVrednost& k) {
                return k.zlgId == zlgId && k.element == QLatin1String(element);
            });
        };
        // With a correction of 50.00, goods of 1000.00 become 1050.00, a margin of 200.00 becomes
        // 150.00, and a row of 50.00 is added as the correction.
        if (auto roba = red("ROBA - NABAVNA VREDNOST"); roba != v.end())
            roba->vrednost = ZaokruziNaParno(roba->vrednost + ispravka, 2);
        else
            v.push_back(
                {.element = s("ROBA - NABAVNA VREDNOST"), .vrednost = ispravka, .zlgId = zlgId});
        if (auto razlika = red("RAZLIKA U CENI"); razlika != v.end())
            razlika->vrednost = ZaokruziNaParno(razlika->vrednost - ispravka, 2);
        v.push_back({.element = s("ISPRAVKA VREDNOSTI"), .vrednost = ispravka, .zlgId = zlgId});
    }
}

bool ponisti(const QString& kod, int id, bool saIspravkom) {
    if (saIspravkom) {
        clsIspravka ispr;
        // The correction is unposted before it is deleted, and none found is no failure. The
        // levelling below is unposted whether or not a correction was looked for.
        const int zisprId = ispr.NadjiIdPoPolaznomDokumentu(kod, id);
        if (zisprId > 0 && (!ispr.Rasknjizi(zisprId) || !ispr.Brisi(zisprId))) return false;
    }
    return clsNivelacija().RasknjiziVezanuNivelaciju(kod, id);
}

}  // namespace zorel::PromeneZaDokument
