// The procedures of the firm's loans and their instalments.
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "payroll/kreditiplan/Registracija.h"

namespace zorel::payroll {
namespace {

using namespace ParametriProcedure;

// Named as the source in each refusal that s_Krediti_Brisi throws.
const QString kIzvorProcedureKredita = QStringLiteral("s_Krediti");

// The links to a loan and to its instalments (a link naming both counted once), in dinars and,
// through each link's statement rate, in the currency; each part read through its own index.
const char* const kPlaceno =
    "(SELECT SUM(x.Iznos) FROM (SELECT u.Upl_Potrazuje AS Iznos FROM Uplate u WHERE u.Kre_Id = "
    "k.Kre_Id UNION ALL SELECT u.Upl_Potrazuje FROM Rate ur JOIN Uplate u ON u.Rata_Id = "
    "ur.Rata_Id WHERE ur.Kre_Id = k.Kre_Id AND (u.Kre_Id IS NULL OR u.Kre_Id <> k.Kre_Id)) x) AS "
    "Placeno, (SELECT SUM(x.Iznos) FROM (SELECT u.Upl_Potrazuje / zi.Ziz_Kurs AS Iznos FROM "
    "Uplate u JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id JOIN Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id "
    "WHERE u.Kre_Id = k.Kre_Id AND zi.Ziz_Kurs <> 0 UNION ALL SELECT u.Upl_Potrazuje / "
    "zi.Ziz_Kurs FROM Rate ur JOIN Uplate u ON u.Rata_Id = ur.Rata_Id JOIN Stv_Izv si ON "
    "si.Siz_Id = u.Siz_Id JOIN Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id WHERE ur.Kre_Id = k.Kre_Id "
    "AND (u.Kre_Id IS NULL OR u.Kre_Id <> k.Kre_Id) AND zi.Ziz_Kurs <> 0) x) AS Placeno_Dev";

// The same for the firm's loans at once: every link of the firm's loans grouped by its loan.
const char* const kPlacenoFirme =
    " LEFT JOIN (SELECT x.Kre_Id, SUM(x.Din) AS Placeno, SUM(x.Dev) AS Placeno_Dev FROM (SELECT "
    "ku.Kre_Id, u.Upl_Potrazuje AS Din, CASE WHEN zi.Ziz_Kurs <> 0 THEN u.Upl_Potrazuje / "
    "zi.Ziz_Kurs END AS Dev FROM Krediti ku JOIN Uplate u ON u.Kre_Id = ku.Kre_Id LEFT JOIN "
    "Stv_Izv si ON si.Siz_Id = u.Siz_Id LEFT JOIN Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id WHERE "
    "ku.Kom_Id = :KomId UNION ALL SELECT ku.Kre_Id, u.Upl_Potrazuje, CASE WHEN zi.Ziz_Kurs <> 0 "
    "THEN u.Upl_Potrazuje / zi.Ziz_Kurs END FROM Krediti ku JOIN Rate ur ON ur.Kre_Id = "
    "ku.Kre_Id JOIN Uplate u ON u.Rata_Id = ur.Rata_Id LEFT JOIN Stv_Izv si ON si.Siz_Id = "
    "u.Siz_Id LEFT JOIN Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id WHERE ku.Kom_Id = :KomId AND "
    "(u.Kre_Id IS NULL OR u.Kre_Id <> ku.Kre_Id)) x GROUP BY x.Kre_Id) pl ON pl.Kre_Id = "
    "k.Kre_Id";

// One loan reads its own links (kPlaceno), the list the firm's grouped (kPlacenoFirme).
QString listaKreditaPlana(const char* dodatak, const char* uslov, bool cela = false) {
    // Both arguments are pasted into the statement as they stand, so they must be constant SQL:
    // dodatak starts with a comma and lands after the list's columns, which keeps their ordinals
    // the same for both callers; uslov follows WHERE and may end in ORDER BY. With cela the joined
    // sums need :KomId bound as well. The lookups are left joins, so a loan without a user,
    // currency or type still gives its row. A loan without links has Null, not 0, in Placeno and
    // Placeno_Dev.
    return s("SELECT k.Kre_Id, k.Vkr_Id, k.Pl_Id_Kreditor, k.Pl_Id_Korisnik, k.Fl_Id_Korisnik, "
             "k.Kre_Red_Br, k.Kre_Datum, k.Kre_Partija, kr.Pl_Naziv AS Kreditor, pk.Pl_Naziv AS "
             "Pl_Korisnik, f.FL_PREZIME || ' ' || f.FL_IME AS FL_Korisnik, k.Kre_Vrednost, ") +
           (cela ? s("pl.Placeno, pl.Placeno_Dev") : QLatin1String(kPlaceno)) +
           s(", v.Val_Oznaka, k.Kre_Kurs, k.Kre_Proknjizeno_Fin") + QLatin1String(dodatak) +
           s(" FROM Krediti k LEFT JOIN Valute v ON v.Val_Id = k.Val_Id LEFT JOIN Pravna_Lica kr "
             "ON kr.Pl_Id = k.Pl_Id_Kreditor LEFT JOIN Pravna_Lica pk ON pk.Pl_Id = "
             "k.Pl_Id_Korisnik LEFT JOIN Fizicka_Lica f ON f.Fl_Id = k.Fl_Id_Korisnik LEFT JOIN "
             "Vrste_Kredita vk ON vk.Vkr_Id = k.Vkr_Id") +
           (cela ? QLatin1String(kPlacenoFirme) : QLatin1String()) + s(" WHERE ") +
           QLatin1String(uslov);
}

// The bindings that the insert and the update share, named as their placeholders. The first seven
// go through id, which is how an id of 0 or less gets stored as Null; the lists depend on that
// when they fall back from a company to a person. The ordinal number goes through ceo, since it is
// no reference to another table.
Sql::Vezivanja podaciKredita(const PozivProcedure& p) {
    return {id(p, "VkrId"),
            id(p, "PlIdKreditor"),
            id(p, "PlIdKorisnik"),
            id(p, "FlIdKorisnik"),
            id(p, "ValId"),
            id(p, "KrprId"),
            id(p, "TrId"),
            ceo(p, "RedBr"),
            datum(p, "Datum"),
            tekst(p, "Partija", 50),
            broj(p, "Vrednost"),
            broj(p, "Kurs"),
            broj(p, "VrednostUDevizi"),
            broj(p, "GrejsPeriod"),
            broj(p, "PeriodRate"),
            broj(p, "KamatnaStopa"),
            broj(p, "InterkalarnaKamatnaStopa")};
}

void registrujProcedureKredita() {
    KatalogProcedura::registruj(s("s_Krediti_Lista"), [](PozivProcedure& p) {
        // The one KomId binding serves three places: the list's own condition and both halves of
        // the joined sums. Take a loan with a link of 100 to itself, one of 40 to its instalment
        // and one of 60 naming both: the first half gives 160, the second only the 40, because it
        // leaves out links that name the loan too, and Placeno is 200.
        p.vratiSkup(
            p.upit(listaKreditaPlana("", "k.Kom_Id = :KomId ORDER BY k.Kre_Red_Br, k.Kre_Id", true),
                   {ceo(p, "KomId")}));
    });
    KatalogProcedura::registruj(s("s_Krediti_Vidi"), [](PozivProcedure& p) {
        // Here the sums are read for the one loan, so KreId is the only binding. A link of 11700
        // on a statement with the rate 117 adds 11700 to Placeno and 100 to Placeno_Dev; one on a
        // statement with the rate 0 adds to Placeno alone. Krpr_Red_Br is a constant Null that
        // keeps the column present for readers of rsJedan. An unknown id gives an empty set, on
        // which GenerisiRate stops.
        p.vratiSkup(p.upit(
            listaKreditaPlana(", k.Krpr_Id, k.Tr_Id, NULL AS Krpr_Red_Br, vk.Vkr_Naziv, k.Val_Id, "
                              "v.Val_Naziv "
                              "AS Val_NAZIV, k.Kre_Vrednost_U_Devizi, k.Kre_Grejs_Period, "
                              "k.Kre_Period_Rate, k.Kre_Kamatna_Stopa, "
                              "k.Kre_Interkalarna_Kamatna_Stopa",
                              "k.Kre_Id = :KreId"),
            {ceo(p, "KreId")}));
    });
    KatalogProcedura::registruj(s("s_Krediti_Dodaj"), [](PozivProcedure& p) {
        Sql::Vezivanja v{ceo(p, "KomId")};
        v += podaciKredita(p);
        // The id from RETURNING becomes the procedure's output, which clsKrediti::Dodaj hands on
        // as the new Kre_Id. The posted flag is not among the columns, so a new loan gets the
        // table's default for it.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Krediti (Kom_Id, Vkr_Id, Pl_Id_Kreditor, Pl_Id_Korisnik, "
              "Fl_Id_Korisnik, Val_Id, Krpr_Id, Tr_Id, Kre_Red_Br, Kre_Datum, Kre_Partija, "
              "Kre_Vrednost, Kre_Kurs, Kre_Vrednost_U_Devizi, Kre_Grejs_Period, Kre_Period_Rate, "
              "Kre_Kamatna_Stopa, Kre_Interkalarna_Kamatna_Stopa) VALUES (:KomId, :VkrId, "
              ":PlIdKreditor, :PlIdKorisnik, :FlIdKorisnik, :ValId, :KrprId, :TrId, :RedBr, "
              ":Datum, :Partija, :Vrednost, :Kurs, :VrednostUDevizi, :GrejsPeriod, :PeriodRate, "
              ":KamatnaStopa, :InterkalarnaKamatnaStopa) RETURNING Kre_Id"),
            v));
    });
    // The posted flag is the register's.
    KatalogProcedura::registruj(s("s_Krediti_Izmeni"), [](PozivProcedure& p) {
        // KreId only picks the row. Kom_Id is absent from the SET list, so an edit cannot move a
        // loan to another firm.
        Sql::Vezivanja v{ceo(p, "KreId")};
        v += podaciKredita(p);
        p.izvrsi(s("UPDATE Krediti SET Vkr_Id = :VkrId, Pl_Id_Kreditor = :PlIdKreditor, "
                   "Pl_Id_Korisnik = :PlIdKorisnik, Fl_Id_Korisnik = :FlIdKorisnik, Val_Id = "
                   ":ValId, Krpr_Id = :KrprId, Tr_Id = :TrId, Kre_Red_Br = :RedBr, Kre_Datum = "
                   ":Datum, Kre_Partija = :Partija, Kre_Vrednost = :Vrednost, Kre_Kurs = :Kurs, "
                   "Kre_Vrednost_U_Devizi = :VrednostUDevizi, Kre_Grejs_Period = :GrejsPeriod, "
                   "Kre_Period_Rate = :PeriodRate, Kre_Kamatna_Stopa = :KamatnaStopa, "
                   "Kre_Interkalarna_Kamatna_Stopa = :InterkalarnaKamatnaStopa WHERE Kre_Id = "
                   ":KreId"),
                 v);
    });
    // A posted loan stays (its voucher would be left), and so does one that it or one of its
    // instalments has payment links or interest calculations for; else its instalments go with it.
    KatalogProcedura::registruj(s("s_Krediti_Brisi"), [](PozivProcedure& p) {
        // The same single binding serves the three checks and both deletes. The checks come first
        // and each throws, so a refused loan has lost none of its instalments.
        const Sql::Vezivanja v{ceo(p, "KreId")};
        if (p.skalar(s("SELECT COUNT(*) FROM Krediti WHERE Kre_Id = :KreId AND "
                       "Kre_Proknjizeno_Fin <> 0"),
                     v)
                .toInt() > 0)
            throw Greska(kIzvorProcedureKredita, s("Dokument je ve} proknji`en"));
        // The left join keeps links that name only the loan and have no instalment; an inner join
        // would miss them and let a paid loan be deleted. A link found through either side is
        // enough to refuse.
        if (p.skalar(s("SELECT COUNT(*) FROM Uplate u LEFT JOIN Rate r ON r.Rata_Id = u.Rata_Id "
                       "WHERE u.Kre_Id = :KreId OR r.Kre_Id = :KreId"),
                     v)
                .toInt() > 0)
            throw Greska(kIzvorProcedureKredita, s("Kredit ima uplate."));
        // A calculation refers to an instalment and not to the loan, so the loan is reached
        // through Rate.
        if (p.skalar(s("SELECT COUNT(*) FROM Zaglavlja_Obracuna_Kamata z JOIN Rate r ON "
                       "r.Rata_Id = z.Rata_Id WHERE r.Kre_Id = :KreId"),
                     v)
                .toInt() > 0)
            throw Greska(kIzvorProcedureKredita, s("Za kredit postoji obra~un kamata."));
        // Instalments go before the loan they refer to; the other way round they would for a
        // moment point to a loan that is gone.
        p.izvrsi(s("DELETE FROM Rate WHERE Kre_Id = :KreId"), v);
        p.izvrsi(s("DELETE FROM Krediti WHERE Kre_Id = :KreId"), v);
    });
}

}  // namespace

// Called by registrujKreditnePlanove. Besides the loan's own procedures it adds two that read
// instalments: one by its id, and the unpaid ones of the firm in a range of dates.
void registrujProcedureKreditnihPlanova() {
    registrujProcedureKredita();
    // One instalment with its paid sums, as the owner's list gives it.
    KatalogProcedura::registruj(s("s_Rate_Vidi"), [](PozivProcedure& p) {
        // Each sum is a subquery of its own, so several links do not multiply the instalment's
        // row. Only links that name this instalment count; a payment linked to the loan alone does
        // not show here. Without links both sums are Null, and links on a statement with the rate
        // 0 are left out of Placeno_Dev, which also avoids a division by zero.
        p.vratiSkup(p.upit(
            s("SELECT r.Rata_Id, r.Zipor_Id, r.Zklj_Id, r.Zim_Id, r.Kre_Id, r.Rata_Red_Br, "
              "r.Rata_Datum, r.Rata_Iznos, r.Rata_Iznos_U_Devizi, r.Rata_Kamata, "
              "r.Rata_Kamata_U_Devizi, r.Rata_Napomena, (SELECT SUM(u.Upl_Potrazuje) FROM Uplate "
              "u WHERE u.Rata_Id = r.Rata_Id) AS Placeno, (SELECT SUM(u.Upl_Potrazuje / "
              "zi.Ziz_Kurs) FROM Uplate u JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id JOIN Zag_Izv zi "
              "ON zi.Ziz_Id = si.Ziz_Id WHERE u.Rata_Id = r.Rata_Id AND zi.Ziz_Kurs <> 0) AS "
              "Placeno_Dev FROM Rate r WHERE r.Rata_Id = :RataId"),
            {ceo(p, "RataId")}));
    });
    // A loan's instalments due in the range and paid below their total. A dinar loan's amounts
    // (its dinar columns, its links' dinars) stand in the currency columns; another loan's links
    // are counted in its currency through each link's statement rate; its mark is "RSD". The
    // range's last day is taken whole.
    KatalogProcedura::registruj(s("s_Rate_Lista_Neplacenih"), [](PozivProcedure& p) {
        // Only the date part of either bound is used. For 01.03. to 31.03. the query takes dates
        // from 01.03. at midnight up to, but not including, 01.04. at midnight, so an instalment
        // stamped 31.03. at 15:00 is still in.
        const QDateTime od = p.pDatum(s("Od"));
        const QDateTime doDana = p.pDatum(s("Do"));
        // The inner query works out amount and payments in one currency, and the outer one can
        // then compare them by their column names. No payments count as 0. Half a cent of
        // tolerance absorbs what the division by the rate leaves: for an instalment of 100, links
        // of 11699.50 at 117 make 99.9957, which is above 99.995 and counts as paid, while 99.99
        // is still listed. A loan without a currency fails the test for DINAR and is treated as a
        // foreign one. Korisnik is the company's name, or the person's when there is no company.
        p.vratiSkup(p.upit(
            s("SELECT n.* FROM (SELECT r.Rata_Id, r.Rata_Red_Br, r.Rata_Datum, CASE WHEN "
              "UPPER(v.Val_Naziv) = 'DINAR' THEN r.Rata_Iznos ELSE r.Rata_Iznos_U_Devizi END AS "
              "Rata_Iznos_U_Devizi, CASE WHEN UPPER(v.Val_Naziv) = 'DINAR' THEN (SELECT "
              "SUM(u.Upl_Potrazuje) FROM Uplate u WHERE u.Rata_Id = r.Rata_Id) ELSE (SELECT "
              "SUM(u.Upl_Potrazuje / zi.Ziz_Kurs) FROM Uplate u JOIN Stv_Izv si ON si.Siz_Id = "
              "u.Siz_Id JOIN Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id WHERE u.Rata_Id = r.Rata_Id AND "
              "zi.Ziz_Kurs <> 0) END AS Placeno_Dev, k.Kre_Red_Br, k.Kre_Datum, k.Kre_Partija, "
              "CASE WHEN UPPER(v.Val_Naziv) = 'DINAR' THEN 'RSD' ELSE v.Val_Oznaka END AS "
              "Val_Oznaka, "
              "k.Pl_Id_Korisnik, k.Fl_Id_Korisnik, COALESCE(pk.Pl_Naziv, "
              "f.FL_PREZIME || ' ' || f.FL_IME) AS Korisnik, kr.Pl_Naziv FROM Rate r JOIN Krediti "
              "k ON k.Kre_Id = r.Kre_Id LEFT JOIN Valute v ON v.Val_Id = k.Val_Id LEFT JOIN "
              "Pravna_Lica kr ON kr.Pl_Id = k.Pl_Id_Kreditor LEFT JOIN Pravna_Lica pk ON pk.Pl_Id "
              "= k.Pl_Id_Korisnik LEFT JOIN Fizicka_Lica f ON f.Fl_Id = k.Fl_Id_Korisnik WHERE "
              "k.Kom_Id = :KomId AND r.Rata_Datum >= :Od AND r.Rata_Datum < :Posle) n WHERE "
              "COALESCE(n.Placeno_Dev, 0) < n.Rata_Iznos_U_Devizi - 0.005 ORDER BY n.Kre_Red_Br, "
              "n.Rata_Datum, n.Rata_Red_Br, n.Rata_Id"),
            {ceo(p, "KomId"),
             {s("Od"), od.date().startOfDay()},
             {s("Posle"), doDana.date().addDays(1).startOfDay()}}));
    });
}

}  // namespace zorel::payroll
