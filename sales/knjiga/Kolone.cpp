/*
 * Supplies two pieces of SQL text for one invoice statement: the FROM clause with its joins, and
 * the derived select columns. The columns refer to rows by the aliases the joins introduce, so an
 * alias changed in one function must be changed in the other. Neither function runs the statement;
 * only the column text looks at the database, to learn whether pledges can be read.
 */
#include "sales/knjiga/Kolone.h"

namespace zorel::knjiga {

// LEFT JOINs keep an invoice whose buyer, currency or location is empty, with NULLs in those
// columns. Pravna_Lica is joined twice, as buyer and as bank, and the bank is reached through tr,
// which therefore has to come first.
QString SpojeviKnjige() {
    return QStringLiteral(
        " FROM Zi_Rac r LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = r.Pl_Id "
        "LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = r.Fl_Id "
        "LEFT JOIN Mesta me ON me.Mes_Id = pl.Mes_Id "
        "LEFT JOIN Status_Racuna sr ON sr.Sr_Id = r.Sr_Id "
        "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = r.Oj_Id "
        "LEFT JOIN Nacin_Placanja np ON np.Npl_Id = r.Npl_Id "
        "LEFT JOIN Tekuci_Racuni tr ON tr.Tr_Id = r.Tr_Id "
        "LEFT JOIN Pravna_Lica bk ON bk.Pl_Id = tr.Bank_Id "
        "LEFT JOIN Porezi p ON p.Por_Id = r.Por_Id "
        "LEFT JOIN Valute v ON v.Val_Id = r.Val_Id "
        "LEFT JOIN Poslovne_Jedinice pj ON pj.Pj_Id = r.Pj_Id_Komitenta "
        "LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = r.Zlg_Id "
        "LEFT JOIN Tipovi_Izlaznih_Racuna ti ON ti.Tir_Id = r.Tir_Id");
}

// Totals and counts are subqueries, not further joins: an invoice with three payments and two
// revenue lines would otherwise come out six times.
QString IzvedeneKolone(const QSqlDatabase& db) {
    // The subquery names both tables, so both columns must exist; otherwise NULL takes its place
    // and the Deponent column remains. MIN picks one name when several pledges match.
    const QString deponent =
        ImaKolonu(db, "Stv_Zalog", "Zir_Id") && ImaKolonu(db, "Zag_Zalog", "Pl_Id_Deponent")
            ? QStringLiteral(
                  "(SELECT MIN(dp.Pl_Naziv) FROM Stv_Zalog sz JOIN Zag_Zalog zz ON zz.Zl_Id = "
                  "sz.Zl_Id JOIN Pravna_Lica dp ON dp.Pl_Id = zz.Pl_Id_Deponent WHERE sz.Zir_Id "
                  "= r.Zir_Id)")
            : QStringLiteral("NULL");
    // A Pl_Id of 0 or NULL makes the buyer a natural person. In Zir_Placeno_Dev a payment of 1000
    // at rate 100 counts as 10, at rate 0 as 1000. Odobreno turns letters of -500 and 200 into
    // 500.
    return QStringLiteral(
               "CASE WHEN COALESCE(r.Pl_Id, 0) = 0 THEN fl.FL_PREZIME || ' ' || fl.FL_IME "
               "ELSE pl.Pl_Naziv END AS Naziv, CASE WHEN COALESCE(r.Pl_Id, 0) = 0 THEN "
               "fl.Fl_JMBG ELSE pl.Pl_PIB END AS PIB, pl.Pl_Sifra, fl.FL_PREZIME, fl.FL_IME, "
               "me.Pod_Id, sr.Sr_Naziv, sr.Sr_Oznaka, oj.Oj_Naziv, oj.Oj_Oznaka, np.Npl_Naziv, "
               "tr.Tr_Broj, bk.Pl_Naziv AS Banka, p.Por_Stopa, p.Por_Opis, p.Por_Pozicija, "
               "v.Val_Naziv, v.Val_Oznaka, pj.Pj_Red_Br, pj.Pj_Naziv, zl.Zlg_Naziv, "
               "ti.Tir_Naziv, ti.Tir_Oznaka, "
               "(SELECT COALESCE(SUM(u.Upl_Potrazuje), 0) FROM Uplate u WHERE u.Zir_Id = "
               "r.Zir_Id) AS Zir_Placeno, CASE WHEN r.Zir_Ino <> 0 THEN (SELECT "
               "COALESCE(SUM(u.Upl_Potrazuje / CASE WHEN COALESCE(zi.Ziz_Kurs, 0) = 0 THEN 1 "
               "ELSE zi.Ziz_Kurs END), 0) FROM Uplate u JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id "
               "JOIN Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id WHERE u.Zir_Id = r.Zir_Id) ELSE 0 END "
               "AS Zir_Placeno_Dev, (SELECT COUNT(*) FROM Ir_Prihodi ip WHERE ip.Zir_Id = "
               "r.Zir_Id) AS Broj_Prihoda, (SELECT COALESCE(SUM(za.Zira_Iznos), 0) FROM "
               "Zir_Avansi za WHERE za.Zir_Id = r.Zir_Id) AS Zatvoreno, (SELECT "
               "COALESCE(SUM(-pi.Pir_Iznos), 0) FROM Pisma_Ir pi JOIN Pisma ps ON ps.Pis_Id = "
               "pi.Pis_Id WHERE pi.Zir_Id = r.Zir_Id AND pi.Pir_Iznos < 0) AS Odobreno, ") +
           deponent +
           QStringLiteral(
               " AS Deponent, CASE WHEN zl.Zlg_Id IS NULL THEN NULL WHEN zl.Zlg_Komision <> 0 "
               "THEN 0 ELSE 1 END AS Komision, r.Zir_Ino AS Inostrani");
}

}  // namespace zorel::knjiga
