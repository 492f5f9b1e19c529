// The procedures of the stocktaking (Zag_Popis, Stv_Popis): header and line writes and reads,
// the header's delete with its lines, and the two reads of the take-overs (the balances of a
// location or warehouse, the articles with serial numbers on the opening stock).
#include "core/DokumentPosalji.h"
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/popis/Popis.h"

namespace zorel::stock::popis {
namespace {
using namespace ParametriProcedure;

void regPopProcedure(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

const char* const kZaglavljaPopisa =
    "SELECT z.*, l.Zlg_Naziv, m.Mag_Naziv, l.Zlg_Prod_Cen FROM Zag_Popis z LEFT JOIN Zag_Lag l "
    "ON l.Zlg_Id = z.Zlg_Id LEFT JOIN Magacini m ON m.Mag_Id = z.Mag_Id ";

// The lines with their article, unit, supplier, publisher and serial number; the values at
// the average.
const char* const kStavkePopisa =
    "SELECT s.*, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Bar_Kod, r.Rob_NAZIV AS Rob_Naziv, "
    "jm.Jm_Oznaka, r.Tr_Id, r.Grp_Id, r.Pl_Id_Proizvodjac, d.Pl_Naziv AS Dobavljac, iz.Pl_Naziv "
    "AS Pl_Izdavac, CASE WHEN f.Fl_Id IS NULL THEN '' ELSE COALESCE(f.FL_PREZIME, '') || ' ' || "
    "COALESCE(f.FL_IME, '') END AS Fl_Izdavac, s.Spop_Stanje_Lager * s.Spop_Pros_Cen AS "
    "Vrednost_Lager, s.Spop_Stanje_Popis * s.Spop_Pros_Cen AS Vrednost_Popis, sb.Sb_Broj FROM "
    "Stv_Popis s JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = "
    "r.Jm_Id LEFT JOIN Pravna_Lica d ON d.Pl_Id = r.Pl_Id_Proizvodjac LEFT JOIN Knjige k ON "
    "k.Knj_Id = r.Rob_Id LEFT JOIN Pravna_Lica iz ON iz.Pl_Id = k.Pl_Id_Izdavac LEFT JOIN "
    "Fizicka_Lica f ON f.Fl_Id = k.Fl_Id_Izdavac LEFT JOIN Serijski_Brojevi sb ON sb.Sb_Id = "
    "s.Sb_Id ";

}  // namespace

void registrujProcedure() {
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kZaglavljePopisa);
    dokument::registrujDodaj(s("s_Zag_Popis_Dodaj"), kTabelaPopisa, zaglavlje,
                             {dokument::firmaDokumenta()});
    dokument::registrujIzmeni(s("s_Zag_Popis_Izmeni"), kTabelaPopisa, zaglavlje);
    // The header goes with its lines and their serial-number movements.
    regPopProcedure("s_Zag_Popis_Brisi", [](PozivProcedure& p) {
        const Sql::Vez id = ceo(p, "ZpopId");
        p.izvrsi(s("DELETE FROM Serijski_Brojevi_Promene WHERE Dok_Id = (SELECT Dok_Id FROM "
                   "Dokument WHERE Dok_Oznaka = 'POP') AND Sbp_Ident IN (SELECT Spop_Id FROM "
                   "Stv_Popis WHERE Zpop_Id = :ZpopId)"),
                 {id});
        p.izvrsi(s("DELETE FROM Stv_Popis WHERE Zpop_Id = :ZpopId"), {id});
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM Zag_Popis WHERE Zpop_Id = :ZpopId"), {id}));
    });
    // The firm's stocktakings by the year of their date, then the ordinal.
    regPopProcedure("s_Zag_Popis_Lista", [](PozivProcedure& p) {
        const QString godina = Dijalekt::godina(Dijalekt::motor(p.db()), s("z.Zpop_Datum"));
        p.vratiSkup(p.upit(QLatin1String(kZaglavljaPopisa) +
                               s("WHERE z.Kom_Id = :KomId ORDER BY ") + godina +
                               s(", z.Zpop_Red_Br, z.Zpop_Id"),
                           {ceo(p, "KomId")}));
    });
    regPopProcedure("s_Zag_Popis_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kZaglavljaPopisa) + s("WHERE z.Zpop_Id = :ZpopId"),
                           {ceo(p, "ZpopId")}));
    });

    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(kStavkaPopisa);
    dokument::registrujDodaj(s("s_Stv_Popis_Dodaj"), kTabelaStavkiPopisa, stavke);
    // Lines whose keys nobody reads (a take-over's): written without waiting for each.
    dokument::registrujPosalji(s("s_Stv_Popis_Posalji"), kTabelaStavkiPopisa, stavke);
    dokument::registrujIzmeni(s("s_Stv_Popis_Izmeni"), kTabelaStavkiPopisa, stavke);
    regPopProcedure("s_Stv_Popis_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Stv_Popis WHERE Spop_Id = :SpopId"), {ceo(p, "SpopId")}));
    });
    regPopProcedure("s_Stv_Popis_Brisi_Sve", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Stv_Popis WHERE Zpop_Id = :ZpopId"), {ceo(p, "ZpopId")}));
    });
    regPopProcedure("s_Stv_Popis_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kStavkePopisa) +
                               s("WHERE s.Zpop_Id = :ZpopId ORDER BY r.Rob_Sifra, s.Spop_Id"),
                           {ceo(p, "ZpopId")}));
    });
    regPopProcedure("s_Stv_Popis_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kStavkePopisa) + s("WHERE s.Spop_Id = :SpopId"),
                           {ceo(p, "SpopId")}));
    });
    // The balance of every article with a position in the location, or with a row in the
    // warehouse when @MagId is above 0.
    regPopProcedure("s_Stv_Popis_Stanja_Lagera", [](PozivProcedure& p) {
        const int mag = p.pInt(s("MagId"));
        if (mag > 0) {
            p.vratiSkup(
                p.upit(s("SELECT l.Rob_Id, SUM(m.Smag_Kol_Ul - m.Smag_Kol_Izl) AS Stanje FROM "
                         "Stavke_Magacina m JOIN Stv_Lag l ON l.Slg_Id = m.Slg_Id WHERE l.Zlg_Id = "
                         ":ZlgId AND m.Mag_Id = :MagId GROUP BY l.Rob_Id"),
                       {ceo(p, "ZlgId"), ceo(p, "MagId")}));
            return;
        }
        p.vratiSkup(p.upit(s("SELECT Rob_Id, SUM(Slg_Kol_Ul - Slg_Kol_Izl) AS Stanje FROM Stv_Lag "
                             "WHERE Zlg_Id = :ZlgId GROUP BY Rob_Id"),
                           {ceo(p, "ZlgId")}));
    });
    // The articles whose serial numbers moved on the document type 1 (the opening stock).
    regPopProcedure("s_Stv_Popis_Robe_Sa_Serijama_PS", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s("SELECT DISTINCT b.Rob_Id FROM Serijski_Brojevi b JOIN "
                     "Serijski_Brojevi_Promene sp ON sp.Sb_Id = b.Sb_Id WHERE sp.Dok_Id = 1"),
                   {}));
    });
}

}  // namespace zorel::stock::popis
