// The procedures of the customer returns: header and line add, change, delete, view and list,
// and the return's value split for its book letter.
#include "core/Dokument.h"
#include "core/DokumentPosalji.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "sales/povratnice/PovratnicaKupca.h"

namespace zorel::sales::povratnice {

using namespace ParametriProcedure;

namespace {

// Takes the name as a plain literal, so the registrations below stay one call each; the callable
// is moved on, not copied.
void regPov(const char* ime, Procedura p) { KatalogProcedura::registruj(s(ime), std::move(p)); }

// A person's surname and first name as one SQL expression, where %1 is the table alias that arg()
// puts in at all four places. Without the CASE, a document with no person joined would show a lone
// space instead of NULL; the COALESCEs keep one missing half of the name from turning the whole
// into NULL.
const char* const kImeFlPov =
    "CASE WHEN %1.Fl_Id IS NULL THEN NULL ELSE COALESCE(%1.FL_PREZIME, '') || ' ' || "
    "COALESCE(%1.FL_IME, '') END";

// The header with its names and the purchase and selling values of its lines, over z.
QString zaglavljaPov(const char* uslov) {
    // The condition goes in as raw SQL right after WHERE, so it may carry an ORDER BY too; values
    // belong in named parameters. The two totals are subqueries because joining Si_Pov would
    // repeat the header once per line; a return without lines shows 0. The LEFT JOINs keep a
    // header whose partner, person, location or invoice is empty.
    return s("SELECT z.Zip_Id, z.Kom_Id, z.Pl_Id, pl.Pl_Naziv, pl.Pl_Stara_Sifra, z.Pj_Id_Kupca, "
             "pj.Pj_Naziv, z.Fl_Id, ") +
           QLatin1String(kImeFlPov).arg(s("fl")) + s(" AS Fl_Naziv, z.Fl_Id_Prodavac, ") +
           QLatin1String(kImeFlPov).arg(s("pr")) +
           s(" AS Prodavac, z.Zlg_Id, l.Zlg_Naziv, l.Zlg_Prod_Cen, z.Mag_Id, mg.Mag_Naziv AS "
             "Mag_NAZIV, z.Zir_Id, r.Zir_Br_Dok, z.Zip_Red_Br, z.Zip_Br_Dok, z.Zip_Datum, "
             "z.Zip_Napomena, COALESCE((SELECT SUM(COALESCE(x.Sip_Kolicina, 0) * "
             "COALESCE(x.Sip_Cena, 0)) FROM Si_Pov x WHERE x.Zip_Id = z.Zip_Id), 0) AS "
             "Nabavna_Vrednost, COALESCE((SELECT SUM(COALESCE(x.Sip_Kolicina, 0) * "
             "COALESCE(x.Sip_Prod_Cena, 0)) FROM Si_Pov x WHERE x.Zip_Id = z.Zip_Id), 0) AS "
             "Prodajna_Vrednost, z.Zip_Proknjizeno_Rob, z.Zip_Proknjizeno_Fin, z.Zip_Storno FROM "
             "Zi_Pov z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Poslovne_Jedinice "
             "pj ON pj.Pj_Id = z.Pj_Id_Kupca LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id LEFT "
             "JOIN Fizicka_Lica pr ON pr.Fl_Id = z.Fl_Id_Prodavac LEFT JOIN Zag_Lag l ON "
             "l.Zlg_Id = z.Zlg_Id LEFT JOIN Magacini mg ON mg.Mag_Id = z.Mag_Id LEFT JOIN Zi_Rac "
             "r ON r.Zir_Id = z.Zir_Id WHERE ") +
           QLatin1String(uslov);
}

// The lines with their article, unit, values and the serial number of their movement.
QString stavkePov(const char* uslov) {
    // A line may have several serial numbers, so MIN(b.Sb_Id) picks one and the line stays a
    // single row: with serials of ids 12 and 15 it shows the number of 12. The 'IPOV' filter is
    // needed because Sbp_Ident holds a line id that another kind of document could also use. Roba
    // is an inner join, so a line whose article is gone is not returned.
    return s("SELECT s.Sip_Id, s.Zip_Id, s.Rob_Id, s.Sip_Red_Br, r.Rob_Sifra, r.Rob_Stara_Sifra, "
             "r.Rob_NAZIV, j.Jm_Oznaka, s.Sip_Kolicina, s.Sip_Cena, COALESCE(s.Sip_Kolicina, 0) "
             "* COALESCE(s.Sip_Cena, 0) AS Sip_Nabavna_Vrednost, s.Sip_Prod_Cena, "
             "COALESCE(s.Sip_Kolicina, 0) * COALESCE(s.Sip_Prod_Cena, 0) AS "
             "Sip_Prodajna_Vrednost, sb.Sb_Broj FROM Si_Pov s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
             "LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id LEFT JOIN Serijski_Brojevi sb ON "
             "sb.Sb_Id = (SELECT MIN(b.Sb_Id) FROM Serijski_Brojevi_Promene m JOIN "
             "Serijski_Brojevi b ON b.Sb_Id = m.Sb_Id JOIN Dokument d ON d.Dok_Id = m.Dok_Id "
             "WHERE d.Dok_Oznaka = 'IPOV' AND m.Sbp_Ident = s.Sip_Id AND b.Rob_Id = s.Rob_Id) "
             "WHERE ") +
           QLatin1String(uslov);
}

}  // namespace

void registrujProcedure() {
    regPov("s_Zi_Pov_Lista", [](PozivProcedure& p) {
        // Zip_Id breaks the tie between headers that share a serial number, which keeps the order
        // stable from one call to the next.
        p.vratiSkup(p.upit(zaglavljaPov("z.Kom_Id = :KomId ORDER BY z.Zip_Red_Br, z.Zip_Id"),
                           {ceo(p, "KomId")}));
    });
    KatalogProcedura::registrujCitanje(s("s_Zi_Pov_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(zaglavljaPov("z.Zip_Id = :ZipId"), {ceo(p, "ZipId")}));
    });
    // One list of field descriptions serves both adding and changing, so the two cannot drift
    // apart in the columns they take.
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kPovratnicaKupca);
    dokument::registrujDodaj(s("s_Zi_Pov_Dodaj"), kTabelaPovratniceKupca, zaglavlje,
                             {dokument::firmaDokumenta()});
    dokument::registrujIzmeni(s("s_Zi_Pov_Izmeni"), kTabelaPovratniceKupca, zaglavlje);
    regPov("s_Zi_Pov_Brisi", [](PozivProcedure& p) {
        // The lines go before their header: they refer to it by Zip_Id, and the other order would
        // leave them without a parent if the second statement failed.
        p.izvrsi(s("DELETE FROM Si_Pov WHERE Zip_Id = :ZipId"), {ceo(p, "ZipId")});
        p.izvrsi(s("DELETE FROM Zi_Pov WHERE Zip_Id = :ZipId"), {ceo(p, "ZipId")});
    });
    regPov("s_Si_Pov_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(stavkePov("s.Zip_Id = :ZipId ORDER BY s.Sip_Red_Br, s.Sip_Id"),
                           {ceo(p, "ZipId")}));
    });
    regPov("s_Si_Pov_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(stavkePov("s.Sip_Id = :SipId"), {ceo(p, "SipId")}));
    });
    // Per article type and rate: the selling value without tax and the tax on it. A location
    // kept at selling prices holds them with tax, the others without.
    regPov("s_Si_Pov_Lista_Za_Odobrenje", [](PozivProcedure& p) {
        // The inner query brings each line to its value without tax, the outer one groups by type
        // and rate and adds the tax. Quantity 2 at 120 with a rate of 20 gives 240 * 100 / 120 =
        // 200 and tax 40 where Zlg_Prod_Cen is set, but 240 and tax 48 where it is not. A missing
        // rate counts as 0, so the value stays whole. The sums are not rounded here.
        p.vratiSkup(p.upit(
            s("SELECT r.Tr_Id, r.Por_Id, SUM(x.Vrednost) AS Vrednost, SUM(x.Vrednost * "
              "COALESCE(pr.Por_Stopa, 0) / 100) AS Porez FROM (SELECT s.Rob_Id, "
              "COALESCE(s.Sip_Kolicina, 0) * COALESCE(s.Sip_Prod_Cena, 0) * CASE WHEN "
              "COALESCE(l.Zlg_Prod_Cen, 0) <> 0 THEN 100.0 / (100.0 + COALESCE(po.Por_Stopa, 0)) "
              "ELSE 1 END AS Vrednost FROM Si_Pov s JOIN Zi_Pov z ON z.Zip_Id = s.Zip_Id JOIN "
              "Roba ro ON ro.Rob_Id = s.Rob_Id LEFT JOIN Porezi po ON po.Por_Id = ro.Por_Id LEFT "
              "JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id WHERE s.Zip_Id = :ZipId) x JOIN Roba r ON "
              "r.Rob_Id = x.Rob_Id LEFT JOIN Porezi pr ON pr.Por_Id = r.Por_Id GROUP BY r.Tr_Id, "
              "r.Por_Id ORDER BY r.Tr_Id, r.Por_Id"),
            {ceo(p, "ZipId")}));
    });
    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(kStavkaPovratniceKupca);
    dokument::registrujDodaj(s("s_Si_Pov_Dodaj"), kTabelaStavkiPovratniceKupca, stavke);
    dokument::registrujIzmeni(s("s_Si_Pov_Izmeni"), kTabelaStavkiPovratniceKupca, stavke);
    dokument::registrujIzmeniPosalji(s("s_Si_Pov_Izmeni_Posalji"), kTabelaStavkiPovratniceKupca,
                                     stavke);
    regPov("s_Si_Pov_Brisi", [](PozivProcedure& p) {
        // Removes the one line only; the header stays even when this was its last line.
        p.izvrsi(s("DELETE FROM Si_Pov WHERE Sip_Id = :SipId"), {ceo(p, "SipId")});
    });
}

}  // namespace zorel::sales::povratnice
