// The procedures of the warehouse rows (Stavke_Magacina) and the warehouse level lists.
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "stock/lokacije/procedures.h"

#include <QDateTime>

namespace zorel::stock::lokacije {
namespace {

// Callers find a procedure by this text, as modLager.cpp does with KatalogProcedura::pozovi, so
// renaming an entry breaks them even though everything still compiles.
void regProceduresMagacini(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// One name serves twice: "MagId" reads the parameter @MagId and binds the placeholder :MagId. The
// SQL text and the caller's parameter must therefore share the same spelling.
Sql::Vez ceoProceduresMagacini(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pInt(QLatin1Char('@') + QLatin1String(ime))};
}
// The same pairing for quantities, read as double so that fractions survive: @KolUl 2.5 binds
// :KolUl as 2.5.
Sql::Vez brojProceduresMagacini(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pDouble(QLatin1Char('@') + QLatin1String(ime))};
}

// The first row of a warehouse and position; Null when there is none.
QVariant prviRed(const PozivProcedure& p) {
    // MIN without GROUP BY gives one row even when nothing matches, so a missing pair shows up as
    // Null. When a pair has several rows, the lowest Smag_Id wins, which keeps postings and their
    // reversals on the same row while that row exists.
    return p.skalar(
        QStringLiteral(
            "SELECT MIN(Smag_Id) FROM Stavke_Magacina WHERE Mag_Id = :MagId AND Slg_Id = :SlgId"),
        {ceoProceduresMagacini(p, "MagId"), ceoProceduresMagacini(p, "SlgId")});
}

// Adds @Kolicina (with `znak`) to one quantity column of the first row. "@Output" 1 when a
// row was changed, 0 when there is none.
void promeni(PozivProcedure& p, const char* kolona, double znak) {
    // The row is picked first and updated by its key. An UPDATE by Mag_Id and Slg_Id would add the
    // quantity to each row of a pair that has several.
    const QVariant id = prviRed(p);
    // Without a row nothing is written, so a reversal or an issue never creates a row of its own.
    if (!id.isValid() || id.isNull()) return p.postaviIzlaz(0);
    // A column name cannot be bound as a value, so it is joined into the text. It comes only from
    // the literals in posting() and must never come from a parameter.
    const QString k = QLatin1String(kolona);
    // COALESCE counts a Null column as 0; otherwise Null plus a quantity would stay Null and the
    // posting would be lost. With 10 in the column, `znak` -1 and @Kolicina 4 the result is 10 +
    // (-4) = 6.
    p.izvrsi(QStringLiteral("UPDATE Stavke_Magacina SET ") + k + QStringLiteral(" = COALESCE(") +
                 k + QStringLiteral(", 0) + :kol WHERE Smag_Id = :id"),
             {{QStringLiteral("kol"), znak * p.pDouble(QStringLiteral("@Kolicina"))},
              {QStringLiteral("id"), id}});
    p.postaviIzlaz(1);
}

// The period of the card lists: movements dated from the first day through the last.
Sql::Vezivanja period(const QDate& od, const QDate& doDatuma) {
    // The upper bound is the start of the next day and is excluded. For 1 to 31 March the bounds
    // are 1 March and 1 April, so a movement on 31 March at 15:30 still counts.
    return {{QStringLiteral("od"), od.startOfDay()},
            {QStringLiteral("do"), doDatuma.addDays(1).startOfDay()}};
}
// Needs Q_Kartica under the alias k and the bindings from period(). The spaces at both ends let it
// be joined directly to the words around it.
const QString kUPeriodu = QStringLiteral(" k.Datum >= :od AND k.Datum < :do ");

// Receipts move Smag_Kol_Ul and issues move Smag_Kol_Izl. A reversal subtracts from the column its
// posting added to, so the two totals are never mixed. Only the receipt posting can create a row.
void posting() {
    regProceduresMagacini("s_Stavke_Magacina_Proknjizi_Ulaz", [](PozivProcedure& p) {
        const QVariant id = prviRed(p);
        if (!id.isValid() || id.isNull()) {
            // The first receipt of a pair creates the row with the whole quantity received and 0
            // issued.
            p.izvrsi(QStringLiteral(
                         "INSERT INTO Stavke_Magacina (Mag_Id, Slg_Id, Smag_Kol_Ul, Smag_Kol_Izl) "
                         "VALUES (:MagId, :SlgId, :kol, 0)"),
                     {ceoProceduresMagacini(p, "MagId"),
                      ceoProceduresMagacini(p, "SlgId"),
                      {QStringLiteral("kol"), p.pDouble(QStringLiteral("@Kolicina"))}});
            // The return matters: falling through to promeni would add the same quantity again,
            // and a first receipt of 5 would be stored as 10.
            return p.postaviIzlaz(1);
        }
        promeni(p, "Smag_Kol_Ul", 1);
    });
    // A reversed receipt keeps its row, even when the quantity falls to 0.
    regProceduresMagacini("s_Stavke_Magacina_Rasknjizi_Ulaz",
                          [](PozivProcedure& p) { promeni(p, "Smag_Kol_Ul", -1); });
    regProceduresMagacini("s_Stavke_Magacina_Proknjizi_Izlaz",
                          [](PozivProcedure& p) { promeni(p, "Smag_Kol_Izl", 1); });
    regProceduresMagacini("s_Stavke_Magacina_Rasknjizi_Izlaz",
                          [](PozivProcedure& p) { promeni(p, "Smag_Kol_Izl", -1); });
}

// Direct work on the rows, apart from posting: quantities are stored as sent, and nothing is added
// to what is already there.
void redovi() {
    regProceduresMagacini("s_Stavke_Magacina_Lista", [](PozivProcedure& p) {
        // Sorting by Smag_Id puts the row that prviRed picks for posting at the top.
        p.vratiSkup(
            p.upit(QStringLiteral(
                       "SELECT * FROM Stavke_Magacina WHERE Mag_Id = :MagId AND Slg_Id = :SlgId "
                       "ORDER BY Smag_Id"),
                   {ceoProceduresMagacini(p, "MagId"), ceoProceduresMagacini(p, "SlgId")}));
    });
    regProceduresMagacini("s_Stavke_Magacina_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QStringLiteral("SELECT * FROM Stavke_Magacina WHERE Smag_Id = :SmagId"),
                           {ceoProceduresMagacini(p, "SmagId")}));
    });
    regProceduresMagacini("s_Stavke_Magacina_Dodaj", [](PozivProcedure& p) {
        // RETURNING hands back the new key from the INSERT itself, so "@Output" is an id here. No
        // existing row is looked for, so a pair can get a second row; posting then keeps using the
        // lowest id.
        p.postaviIzlaz(
            p.skalar(QStringLiteral(
                         "INSERT INTO Stavke_Magacina (Mag_Id, Slg_Id, Smag_Kol_Ul, Smag_Kol_Izl) "
                         "VALUES (:MagId, :SlgId, :KolUl, :KolIzl) RETURNING Smag_Id"),
                     {ceoProceduresMagacini(p, "MagId"), ceoProceduresMagacini(p, "SlgId"),
                      brojProceduresMagacini(p, "KolUl"), brojProceduresMagacini(p, "KolIzl")}));
    });
    regProceduresMagacini("s_Stavke_Magacina_Izmeni", [](PozivProcedure& p) {
        // The sent totals replace the stored ones: a received quantity of 10 with @KolUl 4 becomes
        // 4, where a posting of 4 would make it 14.
        p.postaviIzlaz(
            p.izvrsi(QStringLiteral(
                         "UPDATE Stavke_Magacina SET Smag_Kol_Ul = :KolUl, Smag_Kol_Izl = :KolIzl "
                         "WHERE Smag_Id = :SmagId"),
                     {brojProceduresMagacini(p, "KolUl"), brojProceduresMagacini(p, "KolIzl"),
                      ceoProceduresMagacini(p, "SmagId")}));
    });
    regProceduresMagacini("s_Stavke_Magacina_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.izvrsi(QStringLiteral("DELETE FROM Stavke_Magacina WHERE Smag_Id = :SmagId"),
                     {ceoProceduresMagacini(p, "SmagId")}));
    });
}

// The warehouse levels: location, warehouse, type, group and article, each 0 (not a level),
// -1 (grouped, all values) or an id (that value only, grouped).
void stanjeProceduresMagacini() {
    // Builds one SELECT from the chosen levels. The result has the same columns for every choice,
    // so a reader can rely on their names.
    regProceduresMagacini("s_Stavke_Magacina_Stanje", [](PozivProcedure& p) {
        const int zlg = p.pInt(QStringLiteral("@ZlgId"));
        const int mag = p.pInt(QStringLiteral("@MagId"));
        const int tr = p.pInt(QStringLiteral("@TrId"));
        const int grp = p.pInt(QStringLiteral("@GrpId"));
        const int rob = p.pInt(QStringLiteral("@RobId"));
        const int vrsta = p.pInt(QStringLiteral("@VrstaRobe"));
        // Both -1 and an id switch the quantity from the position's own totals (s) to the
        // warehouse rows (m), and bring in the join they need.
        const bool poMagacinima = mag != 0;
        // The firm condition is always present, so the WHERE text is never empty.
        QStringList kolone, grupe, uslovi{QStringLiteral("z.Kom_Id = :kom")};
        Sql::Vezivanja v{{QStringLiteral("kom"), p.pInt(QStringLiteral("@KomId"))}};
        // `imena` and `izrazi` run in parallel: expression i goes out under name i. They must have
        // equal length, or the loop below reads past the end of `izrazi`.
        struct Nivo {
            int vrednost;
            const char* id;
            QStringList imena;  // "expression AS name"
            QStringList izrazi;
        };
        // The order here sets the order of the columns, of the grouping and of the sorting, and
        // the number in each placeholder.
        const Nivo nivoi[] = {
            {zlg, "z.Zlg_Id", {QStringLiteral("Zlg_Naziv")}, {QStringLiteral("z.Zlg_Naziv")}},
            {mag, "m.Mag_Id", {QStringLiteral("Mag_Naziv")}, {QStringLiteral("mg.Mag_Naziv")}},
            {tr, "r.Tr_Id", {QStringLiteral("Tr_Naziv")}, {QStringLiteral("t.Tr_Naziv")}},
            {grp, "r.Grp_Id", {QStringLiteral("Grp_Naziv")}, {QStringLiteral("g.Grp_Naziv")}},
            {rob,
             "r.Rob_Id",
             {QStringLiteral("Rob_Stara_Sifra"), QStringLiteral("Rob_Naziv"),
              QStringLiteral("Rob_Jm")},
             {QStringLiteral("r.Rob_Stara_Sifra"), QStringLiteral("r.Rob_Naziv"),
              QStringLiteral("j.Jm_Oznaka")}},
        };
        int n = 0;
        for (const Nivo& nv : nivoi) {
            // Counted for skipped levels too, so a number belongs to a place in the array: with
            // only @RobId = 7 set, the placeholder is :n5.
            ++n;
            for (int i = 0; i < nv.imena.size(); ++i)
                kolone << (nv.vrednost != 0 ? nv.izrazi[i] : QStringLiteral("NULL")) +
                              QStringLiteral(" AS ") + nv.imena[i];
            // A level at 0 has given its NULL columns by now and must stay out of the grouping. A
            // level at -1 goes on and is grouped, but gets no condition.
            if (nv.vrednost == 0) continue;
            // The id keeps two groups of the same name apart. The text expressions must be listed
            // as well, because they are selected without an aggregate.
            grupe << QLatin1String(nv.id) << nv.izrazi;
            if (nv.vrednost > 0) {
                const QString ime = QStringLiteral("n%1").arg(n);
                // Only the placeholder enters the text; the value travels in `v` under the same
                // name. @GrpId 12 adds "r.Grp_Id = :n4" and binds n4 to 12.
                uslovi << QLatin1String(nv.id) + QStringLiteral(" = :") + ime;
                v.push_back({ime, nv.vrednost});
            }
        }
        // Any value other than 0 and 1 sets no condition and takes both kinds. A Null flag passes
        // neither comparison, so such locations appear only without the condition.
        if (vrsta == 1) uslovi << QStringLiteral("z.Zlg_Tudja_Roba = 0");
        if (vrsta == 0) uslovi << QStringLiteral("z.Zlg_Tudja_Roba <> 0");
        const QString kolicina =
            poMagacinima
                ? QStringLiteral("(COALESCE(m.Smag_Kol_Ul, 0) - COALESCE(m.Smag_Kol_Izl, 0))")
                : QStringLiteral("(COALESCE(s.Slg_Kol_Ul, 0) - COALESCE(s.Slg_Kol_Izl, 0))");
        // A quantity is summed only when the article is a level; otherwise the total would add up
        // different articles, possibly in different units.
        kolone << (rob != 0 ? QStringLiteral("SUM(") + kolicina + QLatin1Char(')')
                            : QStringLiteral("NULL")) +
                      QStringLiteral(" AS Stanje");
        // With warehouses the value is quantity times the position's Slg_Pros_Cen: 10 received, 4
        // issued and 2.5 give 15. Without them it is the position's received value less its issued
        // value.
        kolone << (poMagacinima ? QStringLiteral("SUM(") + kolicina +
                                      QStringLiteral(" * COALESCE(s.Slg_Pros_Cen, 0))")
                                : QStringLiteral("SUM(COALESCE(s.Slg_Nab_Vred_Ul, 0) - "
                                                 "COALESCE(s.Slg_Nab_Vred_Izl, 0))")) +
                      QStringLiteral(" AS Vrednost");
        // The left joins keep articles that have no type, group or unit; an inner join would
        // silently drop their stock from the totals.
        QString sql = QStringLiteral("SELECT ") + kolone.join(QStringLiteral(", ")) +
                      QStringLiteral(
                          " FROM Stv_Lag s JOIN Zag_Lag z ON z.Zlg_Id = s.Zlg_Id "
                          "JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                          "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id "
                          "LEFT JOIN Grupe_Roba g ON g.Grp_Id = r.Grp_Id "
                          "LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id ");
        // Joined only on demand, because a position held in three warehouses yields three rows
        // here and its own totals would be counted three times. The inner join leaves out
        // positions without a warehouse row.
        if (poMagacinima)
            sql += QStringLiteral(
                "JOIN Stavke_Magacina m ON m.Slg_Id = s.Slg_Id JOIN Magacini mg ON mg.Mag_Id = "
                "m.Mag_Id ");
        sql += QStringLiteral("WHERE ") + uslovi.join(QStringLiteral(" AND "));
        // With all levels at 0 there is no grouping, and the query gives one total row, with Null
        // sums if nothing matches.
        if (!grupe.isEmpty())
            sql += QStringLiteral(" GROUP BY ") + grupe.join(QStringLiteral(", ")) +
                   QStringLiteral(" ORDER BY ") + grupe.join(QStringLiteral(", "));
        p.vratiSkup(p.upit(sql, v));
    });
}

// Lists from the stock card (Q_Kartica) per warehouse.
void kartica() {
    regProceduresMagacini("s_Stavke_Magacina_Stanje_Na_Dan", [](PozivProcedure& p) {
        const int mag = p.pInt(QStringLiteral("@MagId"));
        Sql::Vezivanja v =
            period(p.pDatum(QStringLiteral("@Od")).date(), p.pDatum(QStringLiteral("@Do")).date());
        QString uslov = kUPeriodu;
        // A chosen warehouse is the only filter besides the period. With 0 the list covers all
        // warehouses, limited to the articles of the firm.
        if (mag != 0) {
            uslov += QStringLiteral(" AND k.Mag_Id = :mag ");
            v.push_back({QStringLiteral("mag"), mag});
        } else {
            uslov += QStringLiteral(" AND r.Kom_Id = :kom ");
            v.push_back({QStringLiteral("kom"), p.pInt(QStringLiteral("@KomId"))});
        }
        // The name is not in the GROUP BY, so it needs an aggregate; each group has one warehouse,
        // so MAX simply gives its name. For a single chosen warehouse the column is a constant.
        const QString naziv = mag != 0 ? QStringLiteral("''") : QStringLiteral("MAX(mg.Mag_Naziv)");
        // The CASE avoids dividing by zero when receipts equal issues. Quantities 10 and 4 with
        // values 100 and 40 give 60 / 6 = 10 as Slg_Pros_Cen.
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT k.Mag_Id, k.Rob_Id, ") + naziv +
                QStringLiteral(
                    " AS Mag_Naziv, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Sifra_Dob, r.Rob_Naziv, "
                    "j.Jm_Oznaka AS Rob_Jm, SUM(k.Kol_Ul) AS Kol_Ul, SUM(k.Kol_Izl) AS Kol_Izl, "
                    "SUM(k.Kol_Ul) - SUM(k.Kol_Izl) AS Stanje, SUM(k.Nab_Vred_Ul) AS Nab_Vred_Ul, "
                    "SUM(k.Nab_Vred_Izl) AS Nab_Vred_Izl, "
                    "SUM(k.Nab_Vred_Ul) - SUM(k.Nab_Vred_Izl) AS NabVred, "
                    "CASE WHEN SUM(k.Kol_Ul) - SUM(k.Kol_Izl) = 0 THEN 0 ELSE "
                    "(SUM(k.Nab_Vred_Ul) - SUM(k.Nab_Vred_Izl)) / (SUM(k.Kol_Ul) - SUM(k.Kol_Izl)) "
                    "END "
                    "AS Slg_Pros_Cen "
                    "FROM Q_Kartica k JOIN Magacini mg ON mg.Mag_Id = k.Mag_Id "
                    "JOIN Roba r ON r.Rob_Id = k.Rob_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id = "
                    "r.Jm_Id "
                    "WHERE") +
                uslov +
                QStringLiteral(
                    "GROUP BY k.Mag_Id, k.Rob_Id, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Sifra_Dob, "
                    "r.Rob_Naziv, j.Jm_Oznaka ORDER BY k.Mag_Id, r.Rob_Sifra"),
            v));
    });
    // The movements of a warehouse and article in the year of @Do, up to it.
    const auto godina = [](const PozivProcedure& p, Sql::Vezivanja& v) {
        // The start always comes from the year of @Do: 15 March 2024 gives 1 January to 15 March
        // 2024. Movements of earlier years are not carried in.
        const QDate d = p.pDatum(QStringLiteral("@Do")).date();
        // This assignment replaces whatever the list held, so a caller may add its own bindings
        // only after the call.
        v = period(QDate(d.year(), 1, 1), d);
        v.push_back({QStringLiteral("mag"), p.pInt(QStringLiteral("@MagId"))});
        v.push_back({QStringLiteral("rob"), p.pInt(QStringLiteral("@RobId"))});
        // The text starts at FROM and ends with a space: callers put their SELECT list before it
        // and may put GROUP BY right after it.
        return QStringLiteral(" FROM Q_Kartica k WHERE") + kUPeriodu +
               QStringLiteral("AND k.Mag_Id = :mag AND k.Rob_Id = :rob ");
    };
    // The helper is captured by value because the registered handler runs after kartica() has
    // returned; a reference would dangle.
    regProceduresMagacini("s_Stavke_Magacina_Kolicine_Na_Dan", [godina](PozivProcedure& p) {
        Sql::Vezivanja v;
        // Must be a statement of its own before upit: it fills `v`, and the order in which call
        // arguments are evaluated is not fixed.
        const QString iz = godina(p, v);
        p.vratiSkup(
            p.upit(QStringLiteral("SELECT SUM(k.Kol_Ul) AS Kol_Ul, SUM(k.Kol_Izl) AS Kol_Izl, "
                                  "SUM(k.Kol_Ul) - SUM(k.Kol_Izl) AS Stanje") +
                       iz,
                   v));
    });
    regProceduresMagacini("s_Stavke_Magacina_Dinamika", [godina](PozivProcedure& p) {
        Sql::Vezivanja v;
        const QString iz = godina(p, v);
        // A Datum without movements has no row; gaps are not filled with zeros.
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT k.Datum, SUM(k.Kol_Ul) AS Kol_Ul, SUM(k.Kol_Izl) AS Kol_Izl") +
                iz + QStringLiteral("GROUP BY k.Datum ORDER BY k.Datum"),
            v));
    });
    regProceduresMagacini("s_Stavke_Magacina_Stanje_Po_Lagerima", [godina](PozivProcedure& p) {
        Sql::Vezivanja v;
        QString iz = godina(p, v);
        // The search text must match the start of godina's result exactly, spaces included. If
        // that text changes, replace does nothing, the join is missing and the z columns make the
        // query fail.
        iz.replace(QStringLiteral(" FROM Q_Kartica k "),
                   QStringLiteral(" FROM Q_Kartica k JOIN Zag_Lag z ON z.Zlg_Id = k.Zlg_Id "));
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT z.Zlg_Red_Br, z.Zlg_Naziv, SUM(k.Kol_Ul) AS Kol_Ul, "
                           "SUM(k.Kol_Izl) AS Kol_Izl, SUM(k.Kol_Ul) - SUM(k.Kol_Izl) AS Stanje") +
                iz + QStringLiteral("GROUP BY z.Zlg_Red_Br, z.Zlg_Naziv ORDER BY z.Zlg_Red_Br"),
            v));
    });
}

}  // namespace

// Only fills the catalogue, so it must run before the first call of these procedures by name. The
// four groups register different names and can go in any order.
void registrujProcedureMagacina() {
    posting();
    redovi();
    stanjeProceduresMagacini();
    kartica();
}

}  // namespace zorel::stock::lokacije
