/*
 * Registers s_Prodaja_Lager, which runs one SQL statement put together from the queries of the
 * stock card's sources. pokreti() joins the sources into one set of movements, each tagged with a
 * column number, and zbir() turns those numbers into summed columns per article. The numbers 0 to
 * 5 are the only link between the two steps.
 */
#include "stock/lager/ProdajaLager.h"

#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/kartica/IzvoriKartice.h"

namespace zorel::ProdajaLager {
namespace {

using Vrsta = IzvoriKartice::Vrsta;

// The column of the list a kind's movements of the period go to (0 is Donos).
int kolonaVrste(Vrsta v) {
    // These numbers must agree with the zbir() calls in registrujProcedure; a changed number would
    // move the quantities under another heading.
    switch (v) {
        case Vrsta::Prijem:
            return 1;
        case Vrsta::Proizvodnja:
            return 2;
        case Vrsta::Popis:
            return 3;
        case Vrsta::Prenos:
            return 4;
        case Vrsta::Izdavanje:
            return 5;
    }
    return 1;
}

// One movement per row of every source: article, location, its column and its net quantity,
// each source filtered on its own dates (the card's union read once per source, its column a
// constant of the source).
QString pokreti() {
    QStringList delovi;
    int i = 0;
    for (const QString& kod : IzvoriKartice::kodovi()) {
        const IzvoriKartice::Izvor* izvor = IzvoriKartice::nadji(kod);
        if (!izvor) continue;
        const bool ps = kod == QLatin1String("PS");
        const QString a = s("i%1").arg(++i);
        // The opening stock goes to column 0 whatever its date. Others are split at the start:
        // with @Od 1 March, a receipt of 10 February goes to 0 and one of 5 March to 1.
        const QString kolona = ps ? s("0")
                                  : s("CASE WHEN %1.Datum < :od THEN 0 ELSE %2 END")
                                        .arg(a)
                                        .arg(kolonaVrste(izvor->vrsta));
        // The source's query is joined with + and not passed through arg(), so a % inside it is
        // not taken for a place marker. The opening stock is read up to the end of the year of
        // @Od, the other sources up to the end of @Do.
        delovi << s("SELECT %1.Rob_Id AS Rob_Id, %1.Zlg_Id AS Zlg_Id, ").arg(a) + kolona +
                      s(" AS Kolona, COALESCE(%1.Kol_Ul, 0) - COALESCE(%1.Kol_Izl, 0) AS Neto "
                        "FROM (")
                          .arg(a) +
                      izvor->upit +
                      s(") %1 WHERE %1.Datum >= :pocetak AND %1.Datum < %2")
                          .arg(a, ps ? s(":sledeca") : s(":kraj"));
    }
    // Keeps the outer statement valid when there are no sources: the right columns and no rows.
    if (delovi.isEmpty())
        return s(
            "SELECT CAST(NULL AS INTEGER) AS Rob_Id, CAST(NULL AS INTEGER) AS Zlg_Id, 0 AS "
            "Kolona, 0 AS Neto WHERE 1 = 0");
    return delovi.join(s(" UNION ALL "));
}

QString zbir(int kolona, const char* ime) {
    return s("SUM(CASE WHEN m.Kolona = %1 THEN m.Neto ELSE 0 END) AS %2")
        .arg(kolona)
        .arg(QLatin1String(ime));
}

}  // namespace

void registrujProcedure() {
    KatalogProcedura::registruj(s("s_Prodaja_Lager"), [](PozivProcedure& p) {
        const QDate od = p.pDatum(s("@Od")).date();
        const QDate doDana = p.pDatum(s("@Do")).date();
        // For 10 to 31 March 2024, pocetak is 1 January 2024, sledeca 1 January 2025 and kraj 1
        // April 2024. The upper bounds are compared with <, so movements at any hour of 31 March
        // count.
        const Sql::Vezivanja v{{s("kom"), sesija().lngKomId},
                               {s("pocetak"), QDateTime(QDate(od.year(), 1, 1), QTime(0, 0))},
                               {s("sledeca"), QDateTime(QDate(od.year() + 1, 1, 1), QTime(0, 0))},
                               {s("od"), QDateTime(od, QTime(0, 0))},
                               {s("kraj"), QDateTime(doDana.addDays(1), QTime(0, 0))}};
        // Neto is in less out, so issues sum to a negative number. It is shown with the sign
        // turned but added as it stands: 10 brought forward, 5 received and 4 issued give Izlaz 4
        // and Stanje 11. The left joins keep articles that have no group or unit.
        const QString sql =
            s("SELECT r.Rob_Id, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Sifra_Dob, r.Rob_Naziv, "
              "g.Grp_Naziv, j.Jm_Oznaka, a.Donos, a.Ulaz, a.Proizvodnja, a.Popis, a.Prenosi, "
              "-a.Izlaz AS Izlaz, a.Donos + a.Ulaz + a.Proizvodnja + a.Popis + a.Prenosi + "
              "a.Izlaz AS Stanje, r.Rob_Cena AS Cena FROM (SELECT m.Rob_Id, ") +
            zbir(0, "Donos") + s(", ") + zbir(1, "Ulaz") + s(", ") + zbir(2, "Proizvodnja") +
            s(", ") + zbir(3, "Popis") + s(", ") + zbir(4, "Prenosi") + s(", ") + zbir(5, "Izlaz") +
            s(" FROM (") + pokreti() +
            s(") m JOIN Zag_Lag z ON z.Zlg_Id = m.Zlg_Id WHERE z.Kom_Id = :kom GROUP BY "
              "m.Rob_Id) a JOIN Roba r ON r.Rob_Id = a.Rob_Id LEFT JOIN Grupe_Roba g ON g.Grp_Id "
              "= r.Grp_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id ORDER BY r.Rob_Sifra, "
              "r.Rob_Id");
        p.vratiSkup(p.upit(sql, v));
    });
}

}  // namespace zorel::ProdajaLager
