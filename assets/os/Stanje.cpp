#include "assets/os/Stanje.h"

#include "data/Dijalekt.h"

namespace zorel::assets::stanje {

#define S QStringLiteral

namespace {

// The accounting book's headers: the flag as a plain column test, so that PostgreSQL estimates
// them from its statistics (a COALESCE it takes for a few rows and reads the lines header by
// header).
const char* const kKnjigovodstveni = "(z.Zoos_Poreski = 0 OR z.Zoos_Poreski IS NULL)";

// The posted lines of the book summed per asset of `os` and unit (Null as stored), in one pass
// over an index: the accounting book by asset and unit, the tax book's few lines by header.
QString zbirLinija(bool poreski) {
    const QString sume =
        S("SELECT s.Os_Id, s.Oj_Id, SUM(COALESCE(s.Soos_Amortizacija, 0)) AS Otp ");
    const QString kraj =
        S("AND s.Os_Id IN (SELECT Os_Id FROM os) AND s.Soos_Do <= :Do "
          "GROUP BY s.Os_Id, s.Oj_Id");
    if (poreski)
        return sume +
               S("FROM Zaglavlja_Obracuna_OS z CROSS JOIN Stavke_Obracuna_OS s "
                 "WHERE s.Zoos_Id = z.Zoos_Id AND z.Zoos_Proknjizeno <> 0 "
                 "AND z.Zoos_Poreski <> 0 ") +
               kraj;
    return sume +
           S("FROM Stavke_Obracuna_OS s WHERE s.Zoos_Id IN (SELECT z.Zoos_Id FROM "
             "Zaglavlja_Obracuna_OS z WHERE z.Zoos_Proknjizeno <> 0 AND ") +
           QLatin1String(kKnjigovodstveni) + S(") ") + kraj;
}

// The movements of the assets of `os`: with `detalj` each one (date, kind, order, description,
// depreciation and rate too), else only (Os_Id, Oj, Kol, Nab, Otp) with the calculations' lines
// summed per asset and unit; `sveJedinice`: without the location changes. SQLite is kept from
// putting a look-up table before `os`.
QString kretanja(bool detalj, bool poreski, bool bezObracuna, bool sveJedinice = false) {
    const auto d = [detalj](const char* kolone) {
        return detalj ? QLatin1String(kolone) : QLatin1String("");
    };
    const QString promena =
        S(" FROM os CROSS JOIN Promene_Lokacija_OS pl WHERE pl.Os_Id = os.Os_Id "
          "AND pl.Plos_Proknjizeno <> 0 AND pl.Plos_Datum <= :Do");
    QString r =
        S("SELECT Os_Id, COALESCE(Oj_Id, 0) AS Oj, COALESCE(Os_Kolicina, 0) AS Kol, "
          "COALESCE(Os_Nabavna_Vrednost, 0) AS Nab, COALESCE(Os_Otpisana_Vrednost, 0) AS Otp") +
        d(", Os_Datum_Nabavke AS Datum, 1 AS Tip, 0 AS Red, 'Po~etno stanje' AS Opis, "
          "0 AS Amort, 0 AS Stopa") +
        S(" FROM os "
          "UNION ALL SELECT a.Os_Id, COALESCE(a.Oj_Id, os.Oj_Id, 0), "
          "CASE WHEN t.Taos_Smanjuje_Kolicinu <> 0 THEN -COALESCE(a.Aos_Kolicina, 0) "
          "WHEN t.Taos_Povecava_Kolicinu <> 0 THEN COALESCE(a.Aos_Kolicina, 0) ELSE 0 END, "
          "CASE WHEN t.Taos_Smanjuje_Kolicinu <> 0 THEN -COALESCE(a.Aos_Nabavna_Vrednost, 0) "
          "WHEN t.Taos_Nabavna_Vrednost <> 0 THEN COALESCE(a.Aos_Vrednost, 0) ELSE 0 END, "
          "CASE WHEN t.Taos_Otpisana_Vrednost <> 0 THEN COALESCE(a.Aos_Vrednost, 0) ELSE 0 END"
          " - CASE WHEN t.Taos_Smanjuje_Kolicinu <> 0 THEN COALESCE(a.Aos_Otpisana_Vrednost, 0)"
          " ELSE 0 END") +
        d(", a.Aos_Datum, 3, a.Aos_Id, t.Taos_Naziv, 0, 0") +
        S(" FROM os CROSS JOIN Aktivnosti_OS a "
          "CROSS JOIN Tipovi_Aktivnosti_OS t WHERE a.Os_Id = os.Os_Id AND t.Taos_Id = a.Taos_Id "
          "AND a.Aos_Proknjizeno <> 0 AND a.Aos_Datum <= :Do ");
    if (!bezObracuna && detalj) {
        r += S("UNION ALL SELECT s.Os_Id, COALESCE(s.Oj_Id, os.Oj_Id, 0), 0, 0, "
               "COALESCE(s.Soos_Amortizacija, 0), s.Soos_Do, 2, s.Soos_Id, 'Amortizacija', "
               "COALESCE(s.Soos_Amortizacija, 0), COALESCE(s.Soos_Stopa, 0) "
               "FROM os CROSS JOIN Stavke_Obracuna_OS s CROSS JOIN Zaglavlja_Obracuna_OS z "
               "WHERE s.Os_Id = os.Os_Id AND z.Zoos_Id = s.Zoos_Id AND z.Zoos_Proknjizeno <> 0 "
               "AND ") +
             (poreski ? S("z.Zoos_Poreski <> 0") : QString(QLatin1String(kKnjigovodstveni))) +
             S(" AND s.Soos_Do <= :Do ");
    } else if (!bezObracuna) {
        r += S("UNION ALL SELECT x.Os_Id, COALESCE(x.Oj_Id, os.Oj_Id, 0), 0, 0, x.Otp FROM (") +
             zbirLinija(poreski) + S(") x CROSS JOIN os WHERE os.Os_Id = x.Os_Id ");
    }
    // Over all units a change brings into one unit what it takes out of another.
    if (sveJedinice) return r;
    return r +
           S("UNION ALL SELECT pl.Os_Id, COALESCE(pl.Oj_Id_Izvor, 0), "
             "-COALESCE(pl.Plos_Kolicina, 0), -COALESCE(pl.Plos_Nabavna_Vrednost, 0), "
             "-COALESCE(pl.Plos_Otpisana_Vrednost, 0)") +
           d(", pl.Plos_Datum, 4, pl.Plos_Id, 'Preme{tanje iz jedinice', 0, 0") + promena +
           S(" UNION ALL SELECT pl.Os_Id, COALESCE(pl.Oj_Id_Ponor, 0), "
             "COALESCE(pl.Plos_Kolicina, 0), COALESCE(pl.Plos_Nabavna_Vrednost, 0), "
             "COALESCE(pl.Plos_Otpisana_Vrednost, 0)") +
           d(", pl.Plos_Datum, 4, pl.Plos_Id, 'Preme{tanje u jedinicu', 0, 0") + promena;
}

// "WITH RECURSIVE os AS ..." of the assets of `os`. `os` is not materialized: each reading
// keeps the asset selection's own conditions, so that a single asset is looked up, never the
// whole firm.
QString saSredstvima(const QString& os) {
    return S("WITH RECURSIVE "
             "os AS NOT MATERIALIZED (SELECT o.Os_Id, o.Oj_Id, o.Los_Id, o.Stos_Id, "
             "o.Os_Kolicina, o.Os_Nabavna_Vrednost, o.Os_Otpisana_Vrednost, o.Os_Datum_Nabavke "
             "FROM Osnovna_Sredstva o WHERE ") +
           os + S(")");
}

// The status walk, tables akt, lanac, koraci and statusi.
const char* const kStatusi =
    "akt AS (SELECT a.Os_Id, a.Taos_Id, ROW_NUMBER() OVER "
    "(PARTITION BY a.Os_Id ORDER BY a.Aos_Datum, a.Aos_Id) AS n "
    "FROM os CROSS JOIN Aktivnosti_OS a "
    "WHERE a.Os_Id = os.Os_Id AND a.Aos_Proknjizeno <> 0 AND a.Aos_Datum <= :Do "
    "AND a.Taos_Id IN (SELECT Taos_Id FROM Moguce_Promene_Statusa)), "
    "lanac (Os_Id, n, Stos_Id) AS (SELECT Os_Id, CAST(0 AS BIGINT), Stos_Id FROM os "
    "UNION ALL SELECT l.Os_Id, l.n + 1, COALESCE(m.Stos_Id_Ponor, l.Stos_Id) "
    "FROM lanac l JOIN akt ON akt.Os_Id = l.Os_Id AND akt.n = l.n + 1 "
    "LEFT JOIN Moguce_Promene_Statusa m ON m.Taos_Id = akt.Taos_Id "
    "AND m.Stos_Id_Izvor = l.Stos_Id), "
    "koraci AS (SELECT Os_Id, MAX(n) AS n FROM akt GROUP BY Os_Id), "
    "statusi AS (SELECT l.Os_Id, MIN(l.Stos_Id) AS Stos_Id FROM lanac l "
    "LEFT JOIN koraci k ON k.Os_Id = l.Os_Id WHERE l.n = COALESCE(k.n, 0) "
    "GROUP BY l.Os_Id)";

}  // namespace

// Each asset's latest change is looked up by its index, so no plan recomputes it per row.
QString sa(const QString& os, bool kolicine) {
    return saSredstvima(os) +
           S(", stanje AS (SELECT Os_Id, Oj AS Oj_Id, SUM(Kol) AS Kolicina, SUM(Nab) AS Nab, "
             "SUM(Otp) AS Otp FROM (") +
           kretanja(false, false, kolicine) +
           S(") k GROUP BY Os_Id, Oj), "
             "ukupno AS (SELECT Os_Id, SUM(Kolicina) AS Kolicina, SUM(Nab) AS Nab, "
             "SUM(Otp) AS Otp FROM stanje WHERE :OjId = 0 OR Oj_Id = :OjId GROUP BY Os_Id), ") +
           QLatin1String(kStatusi) +
           S(", poslednje AS (SELECT os.Os_Id, os.Oj_Id, os.Los_Id, (SELECT pl.Plos_Id FROM "
             "Promene_Lokacija_OS pl WHERE pl.Os_Id = os.Os_Id AND pl.Plos_Proknjizeno <> 0 "
             "AND pl.Plos_Datum <= :Do ORDER BY pl.Plos_Datum DESC, pl.Plos_Id DESC LIMIT 1) "
             "AS Plos_Id FROM os), "
             "mesta AS (SELECT p.Os_Id, CASE WHEN p.Plos_Id IS NULL THEN p.Oj_Id "
             "ELSE pl.Oj_Id_Ponor END AS Oj_Id, CASE WHEN p.Plos_Id IS NULL THEN p.Los_Id "
             "ELSE pl.Los_Id_Ponor END AS Los_Id FROM poslednje p "
             "LEFT JOIN Promene_Lokacija_OS pl ON pl.Plos_Id = p.Plos_Id) ");
}

QString pokreti() { return S(", pokreti AS (") + kretanja(true, false, false) + S(") "); }

QString kolone(const QSqlDatabase& db, const QString& u) {
    const Dijalekt::Motor m = Dijalekt::motor(db);
    const auto n = [&](const QString& e) -> QString { return S("COALESCE(") + e + S(", 0)"); };
    return S("CAST(") + n(u + S(".Kolicina")) + S(" AS INTEGER) AS Kolicina, ") +
           Dijalekt::zaokruzi(m, n(u + S(".Nab")), 2) + S(" AS Nabavna_Vrednost, ") +
           Dijalekt::zaokruzi(m, n(u + S(".Otp")), 2) + S(" AS Otpisana_Vrednost, ") +
           Dijalekt::zaokruzi(m, n(u + S(".Nab")) + S(" - ") + n(u + S(".Otp")), 2) +
           S(" AS Trenutna_Vrednost");
}

// Over all units the location changes add to nothing: the totals are summed per asset at once.
QString poreskiPogled(const QSqlDatabase& db, const QString& os, bool status) {
    QString r = saSredstvima(os) +
                S(", ukupno AS (SELECT Os_Id, SUM(Kol) AS Kolicina, SUM(Nab) AS Nab, "
                  "SUM(Otp) AS Otp FROM (") +
                kretanja(false, true, false, true) + S(") k GROUP BY Os_Id)");
    if (status) r += S(", ") + QLatin1String(kStatusi);
    return r + S(" SELECT o.Os_Id, o.Os_Datum_Nabavke, o.Os_Kolicina, ") +
           (status ? S("st.Stos_Id, ") : QString()) + S("pg.Ampgr_Stopa, ") + kolone(db) +
           S(" FROM os JOIN Osnovna_Sredstva o ON o.Os_Id = os.Os_Id "
             "LEFT JOIN ukupno u ON u.Os_Id = o.Os_Id ") +
           (status ? S("LEFT JOIN statusi st ON st.Os_Id = o.Os_Id ") : QString()) +
           S("LEFT JOIN Amortizacione_Poreske_Grupe pg ON pg.Ampgr_Id = o.Ampgr_Id");
}

#undef S

}  // namespace zorel::assets::stanje
