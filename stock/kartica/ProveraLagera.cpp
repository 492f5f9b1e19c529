/*
 * Counts a firm's stock positions that disagree with their card, after bringing the kept list of
 * them up to date. Triggers on the position table note every written location and article; the
 * count opens a transaction, compares the noted pairs with the card's sums, replaces their entries
 * in the list, clears the notes and only then counts. When the fingerprint of the card's sources
 * has changed, or too many pairs are noted, the list is rebuilt from the view instead. The card is
 * compared by its latest year at each location, which is kept in a table of its own and checked on
 * each pass.
 */
#include "stock/kartica/ProveraLagera.h"

#include "data/Dijalekt.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/kartica/IzvoriKartice.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace zorel::ProveraLagera {
namespace {

using Dijalekt::Motor;

// A power of two, so a full part fills the list that uListi makes exactly and needs no padding.
constexpr int kDeo = 512;     // articles bound in one IN list
constexpr int kMnogo = 5000;  // more positions listed than this: the list is read whole

QString tProvera(const char* s) { return QLatin1String(s); }

struct Zbir {
    // The zeros matter: a position without card rows is compared with a default Zbir, so it agrees
    // only if its own totals are practically zero too.
    double ku = 0, ki = 0, nu = 0, ni = 0;
};

// The view's test: quantities within 0.0001, purchase values within half a cent.
bool neslaze(const RecordSet& s, const Zbir& k) {
    const auto v = [&](const char* c) { return s.value(QLatin1String(c)).toDouble(); };
    // The limits themselves still agree: a purchase value of 100.004 against 100.000 passes, while
    // a quantity of 10.0002 against 10.0000 is listed. A null column counts as 0.
    return std::abs(v("Slg_Kol_Ul") - k.ku) > 0.0001 ||
           std::abs(v("Slg_Kol_Izl") - k.ki) > 0.0001 ||
           std::abs(v("Slg_Nab_Vred_Ul") - k.nu) > 0.005 ||
           std::abs(v("Slg_Nab_Vred_Izl") - k.ni) > 0.005;
}

Zbir zbirKartice(const RecordSet& r) {
    return {r.value(tProvera("Ku")).toDouble(), r.value(tProvera("Ki")).toDouble(),
            r.value(tProvera("Nu")).toDouble(), r.value(tProvera("Ni")).toDouble()};
}

// Starts after the SELECT so that a caller can put its own grouping columns in front, and ends
// inside the WHERE so that more conditions can follow with AND.
const char* const kZbirovi =
    "SUM(k.Kol_Ul) AS Ku, SUM(k.Kol_Izl) AS Ki, SUM(k.Nab_Vred_Ul) AS Nu, SUM(k.Nab_Vred_Izl) "
    "AS Ni FROM Q_Kartica k WHERE k.Zlg_Id = :z";
// Ends in the WHERE as well; uporedi appends the article list, or nothing to take the whole
// location.
const char* const kPozicije =
    "SELECT Slg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl FROM "
    "Stv_Lag WHERE Zlg_Id = :z";

// " AND <kolona> IN (:r0, ...)" for the articles, bound in v. The list is filled up to a power
// of two with its last article, so that a few texts (and their kept plans) serve every count.
QString uListi(const char* kolona, const std::vector<int>& robe, Sql::Vezivanja& v) {
    QString s = tProvera(" AND ") + QLatin1String(kolona) + tProvera(" IN (");
    // Three articles give eight names, r3 to r7 repeating the third; nine give sixteen. Repeats
    // inside IN do not change the result. The vector must hold at least one article, because its
    // last one is the filler.
    size_t n = 8;
    while (n < robe.size()) n *= 2;
    for (size_t i = 0; i < n; ++i) {
        const QString ime = tProvera("r") + QString::number(i);
        s += (i ? tProvera(", :") : tProvera(":")) + ime;
        v.push_back({ime, robe[std::min(i, robe.size() - 1)]});
    }
    return s + u')';
}

// The card's sums by a kept plan. PostgreSQL plans the union of every source anew for each run
// of a statement until it keeps a generic plan, which costs more than the run; this statement
// takes the generic plan at once.
RecordSet zbiroviKartice(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& v) {
    if (Dijalekt::motor(db) != Motor::PostgreSQL) return Sql::upit(db, sql, v);
    // SET LOCAL lasts until the transaction ends, so it has an effect only inside one;
    // brojNeslaganja opens it before the refresh starts.
    Sql::izvrsi(db, tProvera("SET LOCAL plan_cache_mode = force_generic_plan"));
    RecordSet r = Sql::upit(db, sql, v);
    // Puts planning back for the later statements of the same transaction, which should not be
    // held to a generic plan.
    Sql::izvrsi(db, tProvera("SET LOCAL plan_cache_mode = auto"));
    return r;
}

// The location's positions of the articles (all when robe is null), compared with their card
// sums; those that disagree replace what the list held for them (a position moved to another
// article or location takes its new place).
void uporedi(const QSqlDatabase& db, int zlg, const std::vector<int>* robe,
             const std::map<int, Zbir>& kartica) {
    Sql::Vezivanja v{{tProvera("z"), zlg}};
    // One condition and one set of bindings serve both the SELECT and the DELETE below, so exactly
    // the positions compared are the ones cleared from the list.
    const QString uslov = robe ? uListi("Rob_Id", *robe, v) : QString();
    const RecordSet poz = Sql::upit(db, tProvera(kPozicije) + uslov, v);
    // Cleared before the insert, so that a position which now agrees, or no longer exists, simply
    // drops out.
    Sql::izvrsi(db, tProvera("DELETE FROM Stv_Lag_Neslaganje WHERE Zlg_Id = :z") + uslov, v);
    QVariantList slg, lok, rob;
    for (RecordSet p = poz; !p.Eof(); p.MoveNext()) {
        const int r = p.value(tProvera("Rob_Id")).toInt();
        const auto k = kartica.find(r);
        // No card sums for the article means zero on the card, not that the position is skipped.
        if (!neslaze(p, k == kartica.end() ? Zbir{} : k->second)) continue;
        slg << p.value(tProvera("Slg_Id"));
        lok << zlg;
        rob << r;
    }
    if (!slg.isEmpty())
        Sql::izvrsiZaRedove(
            db,
            tProvera("INSERT INTO Stv_Lag_Neslaganje (Slg_Id, Zlg_Id, Rob_Id) VALUES "
                     "(:s, :z, :r) ON CONFLICT (Slg_Id) DO UPDATE SET Zlg_Id = "
                     "excluded.Zlg_Id, Rob_Id = excluded.Rob_Id"),
            {tProvera("s"), tProvera("z"), tProvera("r")}, {slg, lok, rob});
}

// Everything again from the view.
void obnoviCeluProveru(const QSqlDatabase& db, const QByteArray& otisak) {
    // An SQL expression in the database's own dialect for the year of k.Datum, put into the
    // statement as text.
    const QString godina = Dijalekt::godina(Dijalekt::motor(db), tProvera("k.Datum"));
    // The noted pairs go too: the whole list is read anew, so nothing noted before this moment is
    // still waiting.
    for (const char* tab :
         {"Stv_Lag_Neslaganje", "Stv_Lag_Dodir", "Stv_Lag_Godina", "Stv_Lag_Provera"})
        Sql::izvrsi(db, tProvera("DELETE FROM ") + QLatin1String(tab));
    Sql::izvrsi(
        db, tProvera("INSERT INTO Stv_Lag_Neslaganje (Slg_Id, Zlg_Id, Rob_Id) SELECT s.Slg_Id, "
                     "s.Zlg_Id, s.Rob_Id FROM Stv_Lag s WHERE s.Slg_Id IN (SELECT q.Slg_Id FROM "
                     "Q_Testiranje_Kartica q)"));
    // A location whose card has no dated row gets no entry here; lokacija reads the missing entry
    // as year 0.
    Sql::izvrsi(db,
                tProvera("INSERT INTO Stv_Lag_Godina (Zlg_Id, Slgg_Godina) SELECT k.Zlg_Id, MAX(") +
                    godina +
                    tProvera(") FROM Q_Kartica k WHERE k.Zlg_Id IN (SELECT Zlg_Id FROM Zag_Lag) "
                             "GROUP BY k.Zlg_Id HAVING MAX(") +
                    godina + tProvera(") IS NOT NULL"));
    // The single row that osvezi compares with. It is written in the same transaction as the list,
    // so the fingerprint can't be kept without the list it vouches for.
    Sql::izvrsi(db, tProvera("INSERT INTO Stv_Lag_Provera (Slgp_Otisak) VALUES (:o)"),
                {{tProvera("o"), QString::fromLatin1(otisak)}});
}

// The listed positions of one location against its card. The card's latest year moves when a
// listed position has rows in a later one, or none left in it: then every position again.
void lokacija(const QSqlDatabase& db, int zlg, const std::vector<int>& robe) {
    const QString godina = Dijalekt::godina(Dijalekt::motor(db), tProvera("k.Datum"));
    // 0 when the location has no year kept yet.
    const int g =
        Sql::skalar(db, tProvera("SELECT Slgg_Godina FROM Stv_Lag_Godina WHERE Zlg_Id = :z"),
                    {{tProvera("z"), zlg}})
            .toInt();
    // Parts of at most kDeo articles: 1200 are split into 512, 512 and 176. None is empty, as
    // uListi requires.
    std::vector<std::vector<int>> delovi;
    for (size_t i = 0; i < robe.size(); i += kDeo)
        delovi.emplace_back(robe.begin() + long(i),
                            robe.begin() + long(std::min(robe.size(), i + kDeo)));
    // Holds the sums of the kept year g only, while najkasnija follows the latest year seen among
    // the listed articles, whichever it is.
    std::map<int, Zbir> uGodini;
    int najkasnija = 0;
    bool imaGodinu = false;
    // Grouping by year as well as article lets one query per part give both the sums to compare
    // and the news of a later year.
    for (const auto& deo : delovi) {
        Sql::Vezivanja v{{tProvera("z"), zlg}};
        const QString uslov = uListi("k.Rob_Id", deo, v);
        for (RecordSet r = zbiroviKartice(db,
                                          tProvera("SELECT k.Rob_Id, ") + godina +
                                              tProvera(" AS G, ") + tProvera(kZbirovi) + uslov +
                                              tProvera(" GROUP BY k.Rob_Id, ") + godina,
                                          v);
             !r.Eof(); r.MoveNext()) {
            // Rows without a date belong to no year and take part in neither.
            if (r.value(tProvera("G")).isNull()) continue;
            const int y = r.value(tProvera("G")).toInt();
            najkasnija = std::max(najkasnija, y);
            if (y != g) continue;
            imaGodinu = true;
            uGodini[r.value(tProvera("Rob_Id")).toInt()] = zbirKartice(r);
        }
    }
    int nova = g;
    // With 2024 kept and a listed article having a row in 2025, the location moves to 2025 and the
    // sums of 2024 no longer serve.
    if (najkasnija > g)
        nova = najkasnija;
    else if (g > 0 && !imaGodinu)
        nova = Sql::skalar(db,
                           tProvera("SELECT MAX(") + godina +
                               tProvera(") FROM Q_Kartica k WHERE k.Zlg_Id = :z"),
                           {{tProvera("z"), zlg}})
                   .toInt();
    if (nova != g) {
        // The year moved, so even positions nobody touched have a new card sum to be compared
        // with. The sums are read again for every article of the location in the new year.
        std::map<int, Zbir> kartica;
        for (RecordSet r = zbiroviKartice(db,
                                          tProvera("SELECT k.Rob_Id, ") + tProvera(kZbirovi) +
                                              tProvera(" AND ") + godina +
                                              tProvera(" = :g GROUP BY k.Rob_Id"),
                                          {{tProvera("z"), zlg}, {tProvera("g"), nova}});
             !r.Eof(); r.MoveNext())
            kartica[r.value(tProvera("Rob_Id")).toInt()] = zbirKartice(r);
        uporedi(db, zlg, nullptr, kartica);
        // Replaced rather than updated; when no year is left the entry stays deleted, which reads
        // back as 0.
        Sql::izvrsi(db, tProvera("DELETE FROM Stv_Lag_Godina WHERE Zlg_Id = :z"),
                    {{tProvera("z"), zlg}});
        if (nova > 0)
            Sql::izvrsi(
                db, tProvera("INSERT INTO Stv_Lag_Godina (Zlg_Id, Slgg_Godina) VALUES (:z, :g)"),
                {{tProvera("z"), zlg}, {tProvera("g"), nova}});
    } else {
        // The usual path: the year stands, so only the listed articles are compared, with the sums
        // already gathered.
        for (const auto& deo : delovi) uporedi(db, zlg, &deo, uGodini);
    }
    // The notes are removed only after their positions were compared, and only for the articles
    // handled here. A failure earlier rolls back with the transaction and leaves them for the next
    // count.
    for (const auto& deo : delovi) {
        Sql::Vezivanja v{{tProvera("z"), zlg}};
        Sql::izvrsi(
            db, tProvera("DELETE FROM Stv_Lag_Dodir WHERE Zlg_Id = :z") + uListi("Rob_Id", deo, v),
            v);
    }
}

void osvezi(const QSqlDatabase& db) {
    const QByteArray otisak = IzvoriKartice::otisak();
    // Checked before the notes are read, since with other sources even untouched positions may
    // compare differently.
    if (Sql::skalar(db, tProvera("SELECT Slgp_Otisak FROM Stv_Lag_Provera"))
            .toString()
            .toLatin1() != otisak)
        return obnoviCeluProveru(db, otisak);
    const RecordSet d =
        Sql::upit(db, tProvera("SELECT Zlg_Id, Rob_Id FROM Stv_Lag_Dodir ORDER BY Zlg_Id, Rob_Id"));
    // Nothing written since the last count: the kept list stands as it is.
    if (d.RecordCount() == 0) return;
    if (d.RecordCount() > kMnogo) return obnoviCeluProveru(db, otisak);
    // Grouped by location because the card year, and so the comparison, belongs to a location.
    std::map<int, std::vector<int>> poLokaciji;
    for (RecordSet r = d; !r.Eof(); r.MoveNext())
        poLokaciji[r.value(0).toInt()].push_back(r.value(1).toInt());
    for (const auto& [zlg, robe] : poLokaciji) lokacija(db, zlg, robe);
}

}  // namespace

void napraviOkidace(const QSqlDatabase& db) {
    const Motor m = Dijalekt::motor(db);
    const bool pg = m == Motor::PostgreSQL;
    // PostgreSQL has one trigger for all three events; SQLite takes one event per trigger, hence
    // three with a common name prefix.
    const QString broj =
        pg ? tProvera(
                 "SELECT COUNT(*) FROM pg_trigger WHERE tgname = 'opr_stv_lag_dodir' AND NOT "
                 "tgisinternal")
           : tProvera(
                 "SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name LIKE "
                 "'opr_stv_lag_dodir%'");
    const int svih = pg ? 1 : 3;
    // The ordinary case on a connection ends here, without opening a transaction or taking a lock.
    if (Sql::skalar(db, broj).toInt() == svih) return;
    Transakcija tr(db);
    if (pg) {
        // Held until the transaction ends, so connections opened at the same moment make the
        // trigger one after another instead of colliding on the same objects.
        Sql::skalar(db, tProvera("SELECT pg_advisory_xact_lock(7310002)"));
        // An insert notes the new pair and a delete the old one; an update notes the old pair and,
        // when the location or article changed, the new one too, since both places then need
        // comparing. The returned NULL is ignored in an AFTER row trigger.
        Sql::izvrsi(
            db, tProvera("CREATE OR REPLACE FUNCTION opr_stv_lag_dodir() RETURNS trigger LANGUAGE "
                         "plpgsql AS $$ BEGIN IF TG_OP <> 'INSERT' THEN INSERT INTO "
                         "Stv_Lag_Dodir (Zlg_Id, Rob_Id) VALUES (OLD.Zlg_Id, OLD.Rob_Id) ON "
                         "CONFLICT DO NOTHING; END IF; IF TG_OP = 'INSERT' OR (TG_OP = 'UPDATE' "
                         "AND (NEW.Zlg_Id, NEW.Rob_Id) IS DISTINCT FROM (OLD.Zlg_Id, "
                         "OLD.Rob_Id)) THEN INSERT INTO Stv_Lag_Dodir (Zlg_Id, Rob_Id) VALUES "
                         "(NEW.Zlg_Id, NEW.Rob_Id) ON CONFLICT DO NOTHING; END IF; RETURN NULL; "
                         "END $$"));
        // A connection that waited for the lock finds the trigger already made by the one before
        // it, and a plain CREATE TRIGGER would then fail.
        Sql::izvrsi(db, tProvera("DROP TRIGGER IF EXISTS opr_stv_lag_dodir ON Stv_Lag"));
        Sql::izvrsi(db,
                    tProvera("CREATE TRIGGER opr_stv_lag_dodir AFTER INSERT OR UPDATE OR DELETE ON "
                             "Stv_Lag FOR EACH ROW EXECUTE FUNCTION opr_stv_lag_dodir()"));
    } else {
        // The update trigger always offers both pairs; when they are equal, OR IGNORE drops the
        // second.
        for (const char* s :
             {"CREATE TRIGGER IF NOT EXISTS opr_stv_lag_dodir_i AFTER INSERT ON Stv_Lag BEGIN "
              "INSERT "
              "OR IGNORE INTO Stv_Lag_Dodir (Zlg_Id, Rob_Id) VALUES (NEW.Zlg_Id, NEW.Rob_Id); END",
              "CREATE TRIGGER IF NOT EXISTS opr_stv_lag_dodir_u AFTER UPDATE ON Stv_Lag BEGIN "
              "INSERT "
              "OR IGNORE INTO Stv_Lag_Dodir (Zlg_Id, Rob_Id) VALUES (OLD.Zlg_Id, OLD.Rob_Id), "
              "(NEW.Zlg_Id, NEW.Rob_Id); END",
              "CREATE TRIGGER IF NOT EXISTS opr_stv_lag_dodir_d AFTER DELETE ON Stv_Lag BEGIN "
              "INSERT "
              "OR IGNORE INTO Stv_Lag_Dodir (Zlg_Id, Rob_Id) VALUES (OLD.Zlg_Id, OLD.Rob_Id); END"})
            Sql::izvrsi(db, QLatin1String(s));
    }
    tr.Potvrdi();
    Sql::zaboraviKatalog();
}

int brojNeslaganja(const QSqlDatabase& db, int komId) {
    // The refresh writes even though the caller asks only for a number. Keeping both in one
    // transaction makes the count read the list as just refreshed.
    Transakcija tr(db);
    osvezi(db);
    const int n =
        Sql::skalar(db,
                    tProvera("SELECT COUNT(*) FROM Stv_Lag_Neslaganje n JOIN Zag_Lag z ON "
                             "z.Zlg_Id = n.Zlg_Id WHERE z.Kom_Id = :kom"),
                    {{tProvera("kom"), komId}})
            .toInt();
    tr.Potvrdi();
    return n;
}

}  // namespace zorel::ProveraLagera
