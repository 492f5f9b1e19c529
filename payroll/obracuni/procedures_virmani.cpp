// The procedures of a run's payments and statutory sums: the firm's chamber contributions
// (s_Doprinosi_*), the payable contribution and tax lines, the salaries to pay by bank and by
// employee, the loan instalments by creditor, group loan and employee, the local
// self-contributions, the sums, percentages and breakdowns of the run's salary elements.
//
// A salary's amount to pay is its "OSTATAK" row; its account is the salary's own (Plate.Tr_Id),
// none meaning cash. A payee's order codes come from its template in Virmani: a bank's and a
// creditor's by Pl_Id (Gkr_Id empty), a group loan's by Gkr_Id, a municipality's by Ops_Id.
// The municipal self-contribution is scheme cell 13.3 (by the employee's municipality), the local
// one 13.4 (by local community). Sums and counts give 0 when no row matches.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"

#include <optional>

namespace zorel::payroll {
namespace {

using namespace ParametriProcedure;

// The salaries' rows of a run with their scheme element (alias e) and its parent (r).
const char* const kStavkeObracuna =
    "FROM Plate p JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id "
    "JOIN Shema_Obracuna_Plata e ON e.Sop_Id = sp.Sop_Id "
    "LEFT JOIN Shema_Obracuna_Plata r ON r.Sop_Id = e.Sop_Id_Roditelj ";

// The scheme's order: a top-level element at its order, one below at its parent's, by sub-order.
const char* const kRedSheme = "COALESCE(r.Sop_Red_Br, e.Sop_Red_Br), e.Sop_Pod_Red_Br, e.Sop_Id";

// A template's column for the payee, the first template by id.
QString sablonVirmana(const char* uslov) {
    // The MIN subquery yields at most one template id, so the join never multiplies the payee's
    // row, and a payee without a template stays in the list with NULL codes. The condition
    // replaces %1 as plain SQL text, so it has to be fixed text: x is the candidate template, and
    // any other alias must already be joined to the left of this fragment.
    return s("LEFT JOIN Virmani v ON v.V_Id = (SELECT MIN(x.V_Id) FROM Virmani x WHERE %1) ")
        .arg(QLatin1String(uslov));
}

// These columns read alias v, so a query that selects them must also join sablonVirmana. They are
// three columns, a number the positional ORDER BY of s_Virmani_Mesni_Samodoprinosi counts on.
const char* const kKodovi = "v.V_Sifra_Placanja, v.V_Broj_Modela, v.V_Poziv_Na_Broj";

void procedureDoprinosa() {
    // Inactive contributions are returned too, with Dop_Aktivan telling them apart. Dop_Id settles
    // the order of rows that share a Dop_Red_Br.
    KatalogProcedura::registruj(s("s_Doprinosi_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT Dop_Id, Kom_Id, Dop_Red_Br, Dop_Naziv, Dop_Tekuci_Racun, Dop_Procenat, "
              "Dop_Aktivan, Dop_Element, Dop_Racunaj_Procenat FROM Doprinosi WHERE Kom_Id = "
              ":KomId ORDER BY Dop_Red_Br, Dop_Id"),
            {ceo(p, "KomId")}));
    });
    KatalogProcedura::registruj(s("s_Doprinosi_Dodaj"), [](PozivProcedure& p) {
        // RETURNING turns the insert into a one-value query, which is how the new key reaches the
        // output. Dop_Aktivan, Dop_Element and Dop_Racunaj_Procenat are not listed, so a new row
        // takes the table's defaults for them.
        p.postaviIzlaz(
            p.skalar(s("INSERT INTO Doprinosi (Kom_Id, Dop_Red_Br, Dop_Naziv, Dop_Tekuci_Racun, "
                       "Dop_Procenat) VALUES (:KomId, :RedBr, :Naziv, :TekuciRacun, :Procenat) "
                       "RETURNING Dop_Id"),
                     {ceo(p, "KomId"), ceo(p, "RedBr"), tekst(p, "Naziv", 100),
                      tekst(p, "TekuciRacun", 30), broj(p, "Procenat")}));
    });
    KatalogProcedura::registruj(s("s_Doprinosi_Izmeni"), [](PozivProcedure& p) {
        // All five editable columns are overwritten together, so the caller has to send the
        // current value of a field it does not mean to change. The owner Kom_Id, Dop_Element and
        // Dop_Racunaj_Procenat keep what they had.
        p.izvrsi(s("UPDATE Doprinosi SET Dop_Red_Br = :RedBr, Dop_Naziv = :Naziv, "
                   "Dop_Tekuci_Racun = :TekuciRacun, Dop_Procenat = :Procenat, Dop_Aktivan = "
                   ":Aktivan WHERE Dop_Id = :DopId"),
                 {ceo(p, "DopId"), ceo(p, "RedBr"), tekst(p, "Naziv", 100),
                  tekst(p, "TekuciRacun", 30), broj(p, "Procenat"), logicki(p, "Aktivan")});
    });
    KatalogProcedura::registruj(s("s_Doprinosi_Brisi"), [](PozivProcedure& p) {
        // Deletes by key alone; an id with no row deletes nothing and is no SQL error.
        p.izvrsi(s("DELETE FROM Doprinosi WHERE Dop_Id = :DopId"), {ceo(p, "DopId")});
    });
    // One row per element of the run with a payee account for the firm's legal sub-kind: the
    // account marked for workers, else the first; the run's total and the firm's municipality.
    KatalogProcedura::registruj(s("s_Uplatni_Doprinosi_Lista"), [](PozivProcedure& p) {
        // The sub-kind and municipality are fetched ahead because they are the same for the whole
        // list. The inner join needs the firm's Pravna_Lica row, while the left join keeps a firm
        // that has no municipality, with an empty code.
        RecordSet f = p.upit(s("SELECT pl.Vpr_Id, o.Ops_Sifra FROM Komitenti k JOIN Pravna_Lica pl "
                               "ON pl.Pl_Id = k.Pl_Id LEFT JOIN Opstine o ON o.Ops_Id = pl.Ops_Id "
                               "WHERE k.Kom_Id = :KomId"),
                             {ceo(p, "KomId")});
        // A firm that was not found leaves both values as empty variants, bound as NULL. Since
        // Vpr_Id = NULL is never true, the list then comes out empty.
        const QVariant vpr = f.Eof() ? QVariant() : f.value(0);
        const QVariant ops = f.Eof() ? QVariant() : f.value(1);
        // Amounts are summed per element in z before any account is looked up. With salary rows of
        // 100 and 250 and two payee accounts, the element shows 350 once; joining the accounts
        // directly would double it to 700. The account is a LIMIT 1 subquery for the same reason.
        // The CAST gives the bare :Ops parameter a definite type.
        p.vratiSkup(p.upit(
            s("SELECT e.Sop_Id, e.Sop_Naziv, e.Sop_Procenat, (SELECT t.Tr_Broj FROM "
              "Uplatni_Tekuci_Racuni u JOIN Tekuci_Racuni t ON t.Tr_Id = u.Tr_Id WHERE u.Sop_Id "
              "= e.Sop_Id AND u.Vpr_Id = :Vpr ORDER BY CASE WHEN COALESCE(u.Utr_Radnik, 0) <> 0 "
              "THEN 0 ELSE 1 END, u.Utr_Id LIMIT 1) AS Tr_Broj, z.Vrednost, "
              "CAST(:Ops AS VARCHAR(10)) AS Ops_Sifra "
              "FROM (SELECT sp.Sop_Id, SUM(COALESCE(sp.Splt_Dinara, 0)) AS Vrednost FROM Plate p "
              "JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id WHERE p.Op_Id = :OpId AND sp.Sop_Id "
              "IN (SELECT u.Sop_Id FROM Uplatni_Tekuci_Racuni u JOIN Tekuci_Racuni t ON t.Tr_Id "
              "= u.Tr_Id WHERE u.Vpr_Id = :Vpr2) GROUP BY sp.Sop_Id) z JOIN Shema_Obracuna_Plata "
              "e ON e.Sop_Id = z.Sop_Id LEFT JOIN Shema_Obracuna_Plata r ON r.Sop_Id = "
              "e.Sop_Id_Roditelj ORDER BY ") +
                QLatin1String(kRedSheme),
            {ceo(p, "OpId"), {s("Vpr"), vpr}, {s("Vpr2"), vpr}, {s("Ops"), ops}}));
    });
}

// The lists here work as two levels: a row of s_Virmani_Plate_Zbirno_Lista gives Pl_Id and
// Tr_Knjizica, which s_Virmani_Plate_Lista takes as BankaId and Knjizica to show the salaries
// behind that sum. Both must therefore split the run by the same bank and flag rules.
void procedureVirmanaPlata() {
    // The firm's runs whose month lies in the period, in the order of the run list, without
    // the list's totals.
    KatalogProcedura::registruj(s("s_Obracuni_Plata_Lista_Perioda"), [](PozivProcedure& p) {
        // Both ends of the period are inclusive, so a run whose Op_Mesec equals Do is still
        // listed. Several runs of one month follow Op_Red_Br, then Op_Id.
        p.vratiSkup(p.upit(s("SELECT Op_Id, Op_Mesec FROM Obracuni_Plata WHERE Kom_Id = :KomId "
                             "AND Op_Mesec >= :Od AND Op_Mesec <= :Do ORDER BY Op_Mesec, "
                             "Op_Red_Br, Op_Id"),
                           {ceo(p, "KomId"), datum(p, "Od"), datum(p, "Do")}));
    });
    // By the bank of the salary's account and its passbook flag.
    KatalogProcedura::registruj(s("s_Virmani_Plate_Zbirno_Lista"), [](PozivProcedure& p) {
        // The flag is reduced to -1 or 0 before grouping: accounts of one bank with flags 1, -1, 0
        // and NULL give two rows, not four. The inner join to the account leaves out cash
        // salaries, whose Tr_Id is NULL. The outer Tr_Broj is the account of the bank's order
        // template, not an employee's. DESC puts 0 ahead of -1, so a bank's ordinary accounts
        // precede its passbooks.
        p.vratiSkup(p.upit(
            s("SELECT z.Pl_Id, b.Pl_Naziv, b.Pl_Naziv AS Banka, vt.Tr_Broj, z.Tr_Knjizica, "
              "z.Iznos, ") +
                QLatin1String(kKodovi) +
                s(" FROM (SELECT q.Pl_Id, q.Tr_Knjizica, SUM(q.Iznos) AS Iznos FROM (SELECT "
                  "t.Bank_Id AS Pl_Id, CASE WHEN COALESCE(t.Tr_Knjizica, 0) <> 0 THEN -1 ELSE 0 "
                  "END AS Tr_Knjizica, COALESCE(sp.Splt_Dinara, 0) AS Iznos ") +
                QLatin1String(kStavkeObracuna) +
                s("JOIN Tekuci_Racuni t ON t.Tr_Id = p.Tr_Id WHERE p.Op_Id = :OpId AND "
                  "e.Sop_Element = 'OSTATAK') q GROUP BY q.Pl_Id, q.Tr_Knjizica) z LEFT JOIN "
                  "Pravna_Lica b ON b.Pl_Id = z.Pl_Id ") +
                sablonVirmana("x.Pl_Id = z.Pl_Id AND x.Gkr_Id IS NULL") +
                s("LEFT JOIN Tekuci_Racuni vt ON vt.Tr_Id = v.Tr_Id ORDER BY b.Pl_Naziv, z.Pl_Id, "
                  "z.Tr_Knjizica DESC"),
            {ceo(p, "OpId")}));
    });
    // The employees of one bank row; bank 0 is no bank, an empty list.
    KatalogProcedura::registruj(s("s_Virmani_Plate_Lista"), [](PozivProcedure& p) {
        // The filter compares the flag as 1 or 0 although the KNJIZICA column shows -1 or 0. The
        // parameter goes through toBool, so the -1 of a summary row can be passed back unchanged
        // and becomes 1. There is one row per OSTATAK row, so an employee with two salaries in the
        // run appears twice.
        p.vratiSkup(p.upit(
            s("SELECT f.Fl_Id, f.FL_PREZIME || ' ' || f.FL_IME AS radnik, f.Fl_JMBG AS JMBG, "
              "m.MES_NAZIV, t.Tr_Broj AS Racun, t.Tr_Id, t.Tr_PodRacun, CASE WHEN "
              "COALESCE(t.Tr_Knjizica, 0) <> 0 THEN -1 ELSE 0 END AS KNJIZICA, "
              "t.Tr_Posebna_Isplata, COALESCE(sp.Splt_Dinara, 0) AS Iznos ") +
                QLatin1String(kStavkeObracuna) +
                s("JOIN Tekuci_Racuni t ON t.Tr_Id = p.Tr_Id JOIN Radi ra ON ra.Rad_Id = "
                  "p.Rad_Id LEFT JOIN Fizicka_Lica f ON f.Fl_Id = ra.Fl_Id LEFT JOIN Mesta m ON "
                  "m.Mes_Id = f.Mes_Id WHERE p.Op_Id = :OpId AND e.Sop_Element = 'OSTATAK' AND "
                  "t.Bank_Id = :BankaId AND (CASE WHEN COALESCE(t.Tr_Knjizica, 0) <> 0 THEN 1 "
                  "ELSE 0 END) = :Knjizica ORDER BY f.FL_PREZIME, f.FL_IME, p.Plt_Id"),
            {ceo(p, "OpId"),
             ceo(p, "BankaId"),
             {s("Knjizica"), p.p(s("@Knjizica")).toBool() ? 1 : 0}}));
    });
    // The accounts the run's salaries are paid to, read once for the whole run.
    KatalogProcedura::registruj(s("s_Virmani_Plate_Racuni"), [](PozivProcedure& p) {
        // IN returns an account once however many salaries share it, and the NULL Tr_Id of cash
        // salaries matches no account.
        p.vratiSkup(p.upit(s("SELECT t.Tr_Id, t.Tr_Broj, t.Tr_PodRacun, t.Bank_Id FROM "
                             "Tekuci_Racuni t WHERE t.Tr_Id IN (SELECT p.Tr_Id FROM Plate p "
                             "WHERE p.Op_Id = :OpId) ORDER BY t.Tr_Id"),
                           {ceo(p, "OpId")}));
    });
    KatalogProcedura::registruj(s("s_Obracuni_Plata_Za_Isplatu_Radnicima"), [](PozivProcedure& p) {
        // Gotovina splits the run's OSTATAK rows in two: true sums those without an account, false
        // those with one. The two results add up to what s_Obracuni_Plata_Suma_Stavke gives for
        // OSTATAK. The outer COALESCE is needed because SUM over no rows is NULL.
        p.postaviIzlaz(p.skalar(
            s("SELECT COALESCE(SUM(COALESCE(sp.Splt_Dinara, 0)), 0) ") +
                QLatin1String(kStavkeObracuna) +
                s("WHERE p.Op_Id = :OpId AND e.Sop_Element = 'OSTATAK' AND (CASE WHEN p.Tr_Id IS "
                  "NULL THEN 1 ELSE 0 END) = :Gotovina"),
            {ceo(p, "OpId"), {s("Gotovina"), p.p(s("@Gotovina")).toBool() ? 1 : 0}}));
    });
}

void procedureVirmanaKredita() {
    // Shared source of the summed lists. It ends inside its WHERE clause, so a query can continue
    // it with AND or GROUP BY but not with another join. The lambdas capture it by value because
    // they run after this function has returned and its local is gone.
    const QString kUplate =
        s("FROM Uplate_Rata_Kredita u JOIN Krediti_Radnika k ON k.Kr_Id = "
          "u.Kr_Id WHERE u.Op_Id = :OpId AND COALESCE(u.Urk_Iznos, 0) <> 0 ");
    KatalogProcedura::registruj(
        s("s_Virmani_Rate_Kredita_Lista_Kreditora"), [kUplate](PozivProcedure& p) {
            // Grouping is by creditor and account, so a creditor paid on two accounts has two
            // rows. A missing creditor or account becomes 0, a value that can be handed on as PlId
            // and TrId, since the more detailed lists apply the same COALESCE. A NULL there would
            // match nothing.
            p.vratiSkup(p.upit(
                s("SELECT z.Kreditor_Id, c.Pl_Naziv AS Kreditor, m.MES_NAZIV AS Mesto_Kreditora, "
                  "b.Pl_Naziv AS Banka, z.Tr_Id, t.Tr_Broj, z.Uplata, ") +
                    QLatin1String(kKodovi) +
                    s(" FROM (SELECT COALESCE(k.Pl_Id, 0) AS Kreditor_Id, COALESCE(k.Tr_Id, 0) AS "
                      "Tr_Id, SUM(u.Urk_Iznos) AS Uplata ") +
                    kUplate +
                    s("GROUP BY COALESCE(k.Pl_Id, 0), COALESCE(k.Tr_Id, 0)) z LEFT JOIN "
                      "Pravna_Lica c ON c.Pl_Id = z.Kreditor_Id LEFT JOIN Mesta m ON m.Mes_Id = "
                      "c.Mes_Id LEFT JOIN Tekuci_Racuni t ON t.Tr_Id = z.Tr_Id LEFT JOIN "
                      "Pravna_Lica b ON b.Pl_Id = t.Bank_Id ") +
                    sablonVirmana("x.Pl_Id = z.Kreditor_Id AND x.Gkr_Id IS NULL") +
                    s("ORDER BY c.Pl_Naziv, z.Kreditor_Id, z.Tr_Id"),
                {ceo(p, "OpId")}));
        });
    KatalogProcedura::registruj(
        s("s_Virmani_Rate_Kredita_Lista_Grupnih_Kredita"), [kUplate](PozivProcedure& p) {
            // Breaks one creditor and account row down by group loan. Loans outside a group are
            // left out, so the rows can sum to less than the creditor's Uplata: of 500, with 300
            // from group loans and 200 from individual ones, only 300 appears here.
            p.vratiSkup(p.upit(
                s("SELECT z.Gkr_Id, g.Gkr_Naziv, z.Uplata, ") + QLatin1String(kKodovi) +
                    s(" FROM (SELECT k.Gkr_Id, SUM(u.Urk_Iznos) AS Uplata ") + kUplate +
                    s("AND k.Gkr_Id IS NOT NULL AND COALESCE(k.Pl_Id, 0) = :PlId AND "
                      "COALESCE(k.Tr_Id, 0) = :TrId GROUP BY k.Gkr_Id) z LEFT JOIN Grupni_Krediti "
                      "g ON g.Gkr_Id = z.Gkr_Id ") +
                    sablonVirmana("x.Gkr_Id = z.Gkr_Id") + s("ORDER BY g.Gkr_Red_Br, z.Gkr_Id"),
                {ceo(p, "OpId"), ceo(p, "PlId"), ceo(p, "TrId")}));
        });
    KatalogProcedura::registruj(s("s_Virmani_Rate_Kredita_Lista"), [kUplate](PozivProcedure& p) {
        // GkrId 0 means no narrowing: every loan paid to the account is listed, in a group or not.
        const int gkr = p.pInt(s("@GkrId"));
        // Placeholder and binding are added on the same condition, so that GkrId is bound only
        // when the SQL text contains it. Two accounts meet in each row: t is the one the
        // instalment is paid to, tr the employee's own. TrId 0 finds the loans that have no payee
        // account.
        p.vratiSkup(p.upit(
            s("SELECT f.FL_PREZIME || ' ' || f.FL_IME AS radnik, f.Fl_JMBG AS JMBG, c.Pl_Naziv "
              "AS Kreditor, t.Tr_Broj AS Racun, k.Tr_Id, tr.Tr_Broj AS Tr_Broj_Radnika, "
              "k.Gkr_Id, k.Kr_Partija, k.Kr_Preostali_Dug, u.Urk_Iznos FROM Uplate_Rata_Kredita "
              "u JOIN Krediti_Radnika k ON k.Kr_Id = u.Kr_Id LEFT JOIN Fizicka_Lica f ON f.Fl_Id "
              "= k.Fl_Id LEFT JOIN Pravna_Lica c ON c.Pl_Id = k.Pl_Id LEFT JOIN Tekuci_Racuni t "
              "ON t.Tr_Id = k.Tr_Id LEFT JOIN Tekuci_Racuni tr ON tr.Tr_Id = k.Tr_Id_Radnika "
              "WHERE u.Op_Id = :OpId AND COALESCE(u.Urk_Iznos, 0) <> 0 AND COALESCE(k.Tr_Id, 0) "
              "= :TrId") +
                (gkr != 0 ? s(" AND k.Gkr_Id = :GkrId") : QString()) +
                s(" ORDER BY f.FL_PREZIME, f.FL_IME, k.Kr_Id"),
            gkr != 0 ? Sql::Vezivanja{ceo(p, "OpId"), ceo(p, "TrId"), ceo(p, "GkrId")}
                     : Sql::Vezivanja{ceo(p, "OpId"), ceo(p, "TrId")}));
    });
}

// The self-contribution rows of scheme cell 13.n of the run's salaries.
QString redoviSamodoprinosa(int podRedBr) {
    // The cell is found by the parent's order number 13 and the element's sub-order, not by ids,
    // so renumbering the scheme changes what is found here. The text ends in its WHERE clause and
    // callers append the GROUP BY. Zero and NULL amounts are dropped, which keeps places with
    // nothing to pay out of the list.
    return s("FROM Plate p JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id JOIN "
             "Shema_Obracuna_Plata e ON e.Sop_Id = sp.Sop_Id JOIN Shema_Obracuna_Plata r ON "
             "r.Sop_Id = e.Sop_Id_Roditelj AND r.Sop_Red_Br = 13 JOIN Radi ra ON ra.Rad_Id = "
             "p.Rad_Id JOIN Fizicka_Lica f ON f.Fl_Id = ra.Fl_Id WHERE p.Op_Id = :OpId AND "
             "e.Sop_Pod_Red_Br = %1 AND COALESCE(sp.Splt_Dinara, 0) <> 0")
        .arg(podRedBr);
}

void procedureSamodoprinosa() {
    KatalogProcedura::registruj(s("s_Virmani_Mesni_Samodoprinosi"), [](PozivProcedure& p) {
        // The two halves must keep equal column counts and matching types, hence the typed NULL
        // for Mesna_Zajednica. ORDER BY goes by position: 11 is Vrsta (six columns, three codes,
        // the suffix, then Vrsta), so municipal rows come first, then code and community. A column
        // added before Vrsta shifts that number. The second half takes the municipality, and with
        // it the template, from the local community rather than from the employee.
        p.vratiSkup(p.upit(
            s("SELECT o.Ops_Sifra, o.Ops_NAZIV, CAST(NULL AS VARCHAR(70)) AS Mesna_Zajednica, "
              "o.Ops_Samodoprinos AS Procenat, o.Ops_Tekuci_Racun AS Racun, z.Iznos, ") +
                QLatin1String(kKodovi) +
                s(", o.Ops_Poziv_Na_Broj_Sufiks AS Poziv_Na_Broj_Sufiks, 1 AS Vrsta FROM (SELECT "
                  "f.Ops_Id, SUM(sp.Splt_Dinara) AS Iznos ") +
                redoviSamodoprinosa(3) +
                s(" GROUP BY f.Ops_Id) z LEFT JOIN Opstine o ON o.Ops_Id = z.Ops_Id ") +
                sablonVirmana("x.Ops_Id = z.Ops_Id AND x.Gkr_Id IS NULL") +
                s("UNION ALL SELECT o.Ops_Sifra, o.Ops_NAZIV, mz.Mz_Naziv, mz.Mz_Samodoprinos, "
                  "mz.Mz_Tekuci_Racun, z.Iznos, ") +
                QLatin1String(kKodovi) +
                s(", mz.Mz_Poziv_Na_Broj, 2 FROM (SELECT f.Mz_Id, SUM(sp.Splt_Dinara) AS Iznos ") +
                redoviSamodoprinosa(4) +
                s(" GROUP BY f.Mz_Id) z LEFT JOIN Mesne_Zajednice mz ON mz.Mz_Id = z.Mz_Id LEFT "
                  "JOIN Opstine o ON o.Ops_Id = mz.Ops_Id ") +
                sablonVirmana("x.Ops_Id = mz.Ops_Id AND x.Gkr_Id IS NULL") + s("ORDER BY 11, 1, 3"),
            {ceo(p, "OpId")}));
    });
}

void procedureSumaObracuna() {
    KatalogProcedura::registruj(s("s_Obracuni_Plata_Suma_Stavke"), [](PozivProcedure& p) {
        // The sum covers every scheme line carrying the element's name, should several share it.
        p.postaviIzlaz(p.skalar(s("SELECT COALESCE(SUM(COALESCE(sp.Splt_Dinara, 0)), 0) ") +
                                    QLatin1String(kStavkeObracuna) +
                                    s("WHERE p.Op_Id = :OpId AND e.Sop_Element = :NazivStavke"),
                                {ceo(p, "OpId"), tekst(p, "NazivStavke", 70)}));
    });
    // The percent the run's salaries carry for the element, else the scheme's.
    KatalogProcedura::registruj(s("s_Obracuni_Plata_Procenat_Elementa"), [](PozivProcedure& p) {
        // MAX over no rows, or over only NULL percents, is NULL, and that is what lets COALESCE
        // move on to the scheme. A stored 0 is a value and stops the fallback. When salaries
        // differ, say 10 and 12, the result is 12. With nothing in either place the result is
        // NULL. The second binding is cut to the same 70 characters given for the first.
        p.postaviIzlaz(p.skalar(
            s("SELECT COALESCE((SELECT MAX(sp.Splt_Procenat) ") + QLatin1String(kStavkeObracuna) +
                s("WHERE p.Op_Id = :OpId AND e.Sop_Element = :NazivStavke), (SELECT "
                  "MAX(x.Sop_Procenat) FROM Shema_Obracuna_Plata x WHERE x.Sop_Element = "
                  ":NazivStavke2))"),
            {ceo(p, "OpId"),
             tekst(p, "NazivStavke", 70),
             {s("NazivStavke2"), p.pText(s("@NazivStavke")).left(70)}}));
    });
    // s_Obracuni_Plata_Procenat_Elementa of each element of @Elementi the scheme has.
    KatalogProcedura::registruj(s("s_Obracuni_Plata_Procenti_Elemenata"), [](PozivProcedure& p) {
        Sql::Vezivanja v{ceo(p, "OpId")};
        // listaTekstova receives v and returns the text placed after IN, so it has to run before
        // the query is given v.
        const QString elementi = listaTekstova(p, "Elementi", v);
        // The run's condition stands in the join, not in WHERE, so an element no salary carries
        // keeps its row and falls back to the scheme's percent. Grouping by name gives one row
        // even when several scheme lines share the element; a name the scheme lacks gives no row.
        p.vratiSkup(p.upit(
            s("SELECT e.Sop_Element, COALESCE(MAX(sp.Splt_Procenat), MAX(e.Sop_Procenat)) AS "
              "Procenat FROM Shema_Obracuna_Plata e LEFT JOIN Stavke_Plata sp ON sp.Sop_Id = "
              "e.Sop_Id AND sp.Plt_Id IN (SELECT Plt_Id FROM Plate WHERE Op_Id = :OpId) WHERE "
              "e.Sop_Element IN ") +
                elementi + s(" GROUP BY e.Sop_Element"),
            v));
    });
    // The payee account of each element of @Elementi for the subkind and the four flags, as
    // s_Uplatni_Tekuci_Racuni_Daj_Id finds it (the element's first scheme line with one, its
    // first payee account), with the account's number.
    KatalogProcedura::registruj(s("s_Uplatni_Tekuci_Racuni_Elemenata"), [](PozivProcedure& p) {
        // All four flags have to match, the ones that are off included: an account marked for
        // Radnik is not found when only the others are asked for. A NULL flag in the table counts
        // as off.
        Sql::Vezivanja v{ceo(p, "VprId"), logicki(p, "Osnivac"), logicki(p, "Radnik"),
                         logicki(p, "Trudnica"), logicki(p, "Bolovanje")};
        const QString elementi = listaTekstova(p, "Elementi", v);
        // The inner query keeps the lowest Utr_Id of each scheme line, so an element with several
        // lines still has several rows. The order by element and then Sop_Id is essential: the
        // loop below keeps the first row of each run of equal names. An account row without a
        // number source stays, with Tr_Broj NULL.
        RecordSet svi = p.upit(
            s("SELECT q.Sop_Element, q.Utr_Id, t.Tr_Broj FROM (SELECT e.Sop_Element, e.Sop_Id, "
              "MIN(u.Utr_Id) AS Utr_Id FROM Shema_Obracuna_Plata e JOIN Uplatni_Tekuci_Racuni u "
              "ON u.Sop_Id = e.Sop_Id WHERE u.Vpr_Id = :VprId AND COALESCE(u.Utr_Osnivac, 0) = "
              ":Osnivac AND COALESCE(u.Utr_Radnik, 0) = :Radnik AND COALESCE(u.Utr_Trudnica, 0) "
              "= :Trudnica AND COALESCE(u.Utr_Bolovanje, 0) = :Bolovanje AND e.Sop_Element IN ") +
                elementi +
                s(" GROUP BY e.Sop_Element, e.Sop_Id) q JOIN Uplatni_Tekuci_Racuni u ON u.Utr_Id "
                  "= q.Utr_Id LEFT JOIN Tekuci_Racuni t ON t.Tr_Id = u.Tr_Id ORDER BY "
                  "q.Sop_Element, q.Sop_Id"),
            v);
        // The result borrows the column definitions of svi, so each added row must give the same
        // three columns in the same order.
        RecordSet rs = RecordSet::napravi(svi.definicije());
        // Starting without a value makes the first row differ from it in every case, even if its
        // element name is an empty string.
        std::optional<QString> element;
        for (svi.MoveFirst(); !svi.Eof(); svi.MoveNext())
            if (element != svi.value(0).toString()) {
                element = svi.value(0).toString();
                rs.dodajRed({svi.value(0), svi.value(1), svi.value(2)});
            }
        rs.zavrsiUcitavanje();
        p.vratiSkup(rs);
    });
    KatalogProcedura::registruj(s("s_Obracuni_Plata_Postoji_Penzioner"), [](PozivProcedure& p) {
        // The result is a count of salaries, not a yes or no, so callers should test it against
        // zero. A pensioner with two salaries in the run counts twice.
        p.postaviIzlaz(p.skalar(s("SELECT COUNT(*) FROM Plate p JOIN Radi ra ON ra.Rad_Id = "
                                  "p.Rad_Id WHERE p.Op_Id = :OpId AND ra.Rad_Penzioner <> 0"),
                                {ceo(p, "OpId")}));
    });
    KatalogProcedura::registruj(s("s_Obracuni_Plata_Zbirni_Obracun"), [](PozivProcedure& p) {
        // The column radnika counts distinct salaries that have the element. Percents are not
        // additive, so the highest one is shown beside the sums. The parent's Sop_Red_Br is in
        // GROUP BY only because the scheme order sorts by it: children 3 and 4 of the parent at 13
        // both sort under 13.
        p.vratiSkup(p.upit(
            s("SELECT COUNT(DISTINCT p.Plt_Id) AS radnika, e.Sop_Red_Br, e.Sop_Pod_Red_Br, "
              "e.Sop_Naziv, e.Sop_Element, MAX(sp.Splt_Procenat) AS Procenat, "
              "SUM(COALESCE(sp.Splt_Casova, 0)) AS Casova, SUM(COALESCE(sp.Splt_Bodova, 0)) AS "
              "Bodova, SUM(COALESCE(sp.Splt_Dinara, 0)) AS Dinara ") +
                QLatin1String(kStavkeObracuna) +
                s("WHERE p.Op_Id = :OpId GROUP BY e.Sop_Id, e.Sop_Red_Br, e.Sop_Pod_Red_Br, "
                  "e.Sop_Naziv, e.Sop_Element, r.Sop_Red_Br ORDER BY ") +
                QLatin1String(kRedSheme),
            {ceo(p, "OpId")}));
    });
}

void procedureSpecifikacija() {
    // The tax of the run by the employee's municipality.
    KatalogProcedura::registruj(s("s_Obracuni_Plata_OPJ_Spec"), [](PozivProcedure& p) {
        // The window and the final ORDER BY use the same keys, so Red_Br runs 1, 2, 3 down the
        // list; change them together. The left join keeps the tax of employees without a
        // municipality as a row with no code or name, so the rows still add up to the tax of all
        // the employees joined.
        p.vratiSkup(p.upit(
            s("SELECT ROW_NUMBER() OVER (ORDER BY o.Ops_Sifra, z.Ops_Id) AS Red_Br, o.Ops_Sifra "
              "AS Sifra, o.Ops_NAZIV AS Naziv, z.Iznos FROM (SELECT f.Ops_Id, "
              "SUM(COALESCE(sp.Splt_Dinara, 0)) AS Iznos ") +
                QLatin1String(kStavkeObracuna) +
                s("JOIN Radi ra ON ra.Rad_Id = p.Rad_Id JOIN Fizicka_Lica f ON f.Fl_Id = ra.Fl_Id "
                  "WHERE p.Op_Id = :OpId AND e.Sop_Element = 'RADNIK_POREZ' GROUP BY f.Ops_Id) z "
                  "LEFT JOIN Opstine o ON o.Ops_Id = z.Ops_Id ORDER BY o.Ops_Sifra, z.Ops_Id"),
            {ceo(p, "OpId")}));
    });
    // The health contributions by the employee's municipality under its health-fund branch
    // (the municipality itself without one), of employees and / or founders, by branch code.
    KatalogProcedura::registruj(s("s_Obracuni_Plata_OD_Spec"), [](PozivProcedure& p) {
        // Two elements are turned into two columns by the CASE sums. Grouping stays on the
        // employee's municipality, so two municipalities under one branch give two rows with the
        // same code and name, next to each other. Radnici and Osnivaci are switches where any
        // nonzero value counts as on; both on takes in both groups, both 0 gives an empty list.
        p.vratiSkup(p.upit(
            s("SELECT ROW_NUMBER() OVER (ORDER BY b.Ops_Sifra, z.Ops_Id) AS Red_Br, b.Ops_Sifra "
              "AS Sifra, b.Ops_NAZIV AS Naziv, z.Doprinosi_Zaposleni, z.Doprinosi_Poslodavac "
              "FROM (SELECT f.Ops_Id, SUM(CASE WHEN e.Sop_Element = 'RADNIK_ZDRAVSTVO' THEN "
              "COALESCE(sp.Splt_Dinara, 0) ELSE 0 END) AS Doprinosi_Zaposleni, SUM(CASE WHEN "
              "e.Sop_Element = 'POSLODAVAC_ZDRAVSTVO' THEN COALESCE(sp.Splt_Dinara, 0) ELSE 0 "
              "END) AS Doprinosi_Poslodavac ") +
                QLatin1String(kStavkeObracuna) +
                s("JOIN Radi ra ON ra.Rad_Id = p.Rad_Id JOIN Fizicka_Lica f ON f.Fl_Id = ra.Fl_Id "
                  "WHERE p.Op_Id = :OpId AND e.Sop_Element IN ('RADNIK_ZDRAVSTVO', "
                  "'POSLODAVAC_ZDRAVSTVO') AND ((:Radnici <> 0 AND ra.Rad_Osnivac = 0) OR "
                  "(:Osnivaci <> 0 AND ra.Rad_Osnivac <> 0)) GROUP BY f.Ops_Id) z LEFT JOIN "
                  "Opstine o ON o.Ops_Id = z.Ops_Id LEFT JOIN Opstine b ON b.Ops_Id = "
                  "COALESCE(o.Ops_Id_Filijala, o.Ops_Id) ORDER BY b.Ops_Sifra, z.Ops_Id"),
            {ceo(p, "OpId"), ceo(p, "Radnici"), ceo(p, "Osnivaci")}));
    });
}

}  // namespace

// The only function here visible outside the file; the others sit in the unnamed namespace, so a
// new group of procedures has to be called from this list to be registered. The groups do not
// depend on each other's order.
void registrujProcedureVirmanaObracuna() {
    procedureDoprinosa();
    procedureVirmanaPlata();
    procedureVirmanaKredita();
    procedureSamodoprinosa();
    procedureSumaObracuna();
    procedureSpecifikacija();
}

}  // namespace zorel::payroll
