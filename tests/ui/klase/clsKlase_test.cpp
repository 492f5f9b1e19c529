/*
 * Checks clsKlase against a live test database: how stored query texts are extended, judged and
 * run, and how classes, properties, parameters and grid views are kept. Apart from the first test,
 * which only compares strings, the tests share a fixture whose object k loads its results into
 * public record sets, so a call such as Vidi or IzlistajSQL has to come before the matching rs
 * member is read. The session's company id steers parameter lookups, and a message collector shows
 * whether a failure was reported or only thrown. Some cases branch on jePostgres(), because the
 * two engines enforce read-only access and time limits in different ways.
 */
#include "ui/klase/clsKlase.h"

#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/SqlNaredbe.h"
#include "data/TestKuka.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <gtest/gtest.h>
#include <functional>

using namespace zorel;

namespace {

// With true the condition goes in front of the grouping, which is found in lower case too, and
// with no grouping it lands at the end. The condition brings its own leading space, so the first
// expected text has two spaces before And.
TEST(clsKlase, UslovPreGrupisanja) {
    const QString w = QStringLiteral(" And b = :b");
    EXPECT_EQ(
        clsKlase::SaUslovom(QStringLiteral("SELECT a FROM t WHERE 1 = 1 group by a"), w, true),
        QStringLiteral("SELECT a FROM t WHERE 1 = 1  And b = :b group by a"));
    EXPECT_EQ(clsKlase::SaUslovom(QStringLiteral("SELECT a FROM t WHERE 1 = 1"), w, true),
              QStringLiteral("SELECT a FROM t WHERE 1 = 1 And b = :b"));
    // With false the condition is appended to the very end, even behind GROUP BY. The text is only
    // compared here, not run.
    EXPECT_EQ(
        clsKlase::SaUslovom(QStringLiteral("SELECT a FROM t WHERE 1 = 1 GROUP BY a"), w, false),
        QStringLiteral("SELECT a FROM t WHERE 1 = 1 GROUP BY a And b = :b"));
}

// Fixture for the database tests: it gives each test a session with company 1, the object under
// test and a collector for reported messages.
class clsKlaseDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // Set after the base set-up, so that company 1 is current when the test body starts.
        // TearDown puts 0 back before the base class cleans up, so no company id carries over into
        // the next test.
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    // Counts the rows of a table. The name is joined into the SQL because a table name cannot be
    // bound as a parameter, so pass only fixed names from the tests.
    int broj(const char* tabela) {
        return Sql::skalar(db(), QStringLiteral("SELECT Count(*) FROM ") + QLatin1String(tabela))
            .toInt();
    }
    // Tests compare this list with the expected number of reports; an empty list means that
    // nothing was reported.
    test::TestRukovalac poruke;
    clsKlase k;
};

// Stored SQL runs as one read-only statement, judged by the engine: queries of every kind pass,
// anything that writes or holds a second statement is refused, and nothing changes.
TEST_F(clsKlaseDb, ProveraUpita) {
    Sql::izvrsi(db(), QStringLiteral("CREATE TABLE t (a INTEGER, b VARCHAR(20), x INTEGER)"));
    // The stored value is itself the word DELETE, so the check after the loop shows that the row
    // kept its content as well as its place.
    Sql::izvrsi(db(), QStringLiteral("INSERT INTO t VALUES (1, 'DELETE', 1)"));
    struct Slucaj {
        const char* sql;
        bool dozvoljen;
    };
    // Each text is paired with whether it must pass. A trailing semicolon, with or without a space
    // after it, still counts as one statement, while real SQL after the semicolon makes two. The
    // E'' case hides its second statement behind an escaped quote, so splitting the text naively
    // at quotes would misjudge it.
    const Slucaj slucajevi[] = {
        {"SELECT a FROM t WHERE x = :x", true},
        {"  select a from t where b = 'DELETE; DROP'", true},  // words inside literals are data
        {"WITH q AS (SELECT 1 AS a) SELECT a FROM q", true},
        {"SELECT a FROM t;", true},
        {"SELECT a FROM t; DROP TABLE t", false},
        {"SELECT a FROM t; ", true},
        {"DELETE FROM t", false},
        {"WITH q AS (DELETE FROM t RETURNING a) SELECT a FROM q", false},
        {"SELECT a INTO kopija FROM t", false},
        {"SELECT a FROM t -- ; DROP TABLE t", true},
        {"SELECT a FROM t /* x */ WHERE 1 = 1", true},
        {"SELECT 'a FROM t", false},
        {"PRAGMA table_info(t)", false},
        {"", false},
        {"UPDATE t SET a = 1", false},
        // Functions, joins and subqueries are plain reading (REPLACE is a function).
        {"SELECT REPLACE(t1.b, 'E', 'e') AS r FROM t t1 JOIN t t2 ON t2.a = t1.a", true},
        {"SELECT a FROM t WHERE a IN (SELECT MAX(a) FROM t) AND b = 'x''y'", true},
        {"SELECT a FROM t WHERE b = E'\\'' ; DELETE FROM t; --'", false},
        {"SELECT setval('t_seq', 5)", false},
        {"SELECT nextval('t_seq')", false},
        {"CREATE TABLE z (a INTEGER)", false},
        {"SELECT 1 FROM t; COMMIT; DELETE FROM t", false},
    };
    // The sequence has to exist on PostgreSQL, so that setval and nextval are refused for writing
    // and not merely for naming something unknown.
    if (jePostgres()) Sql::izvrsi(db(), QStringLiteral("CREATE SEQUENCE t_seq"));
    for (const Slucaj& s : slucajevi) {
        // Passing is the default and only a Greska turns it to false; an exception of another type
        // would leave the loop and fail the test.
        bool prosao = true;
        try {
            clsKlase::ProveriUpit(QString::fromLatin1(s.sql));
        } catch (const Greska& g) {
            prosao = false;
            // Every refusal carries the same opening words, whether the cause is a write, a second
            // statement, a syntax error or an empty text.
            EXPECT_TRUE(g.opis().startsWith(QLatin1String("SQL prikaza nije dozvoljen: ")))
                << s.sql;
        }
        EXPECT_EQ(prosao, s.dozvoljen) << s.sql;
    }
    EXPECT_EQ(broj("t"), 1);
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT b FROM t")).toString(),
              QStringLiteral("DELETE"));
    if (jePostgres()) {
        // A fresh sequence reports 1; had the refused setval('t_seq', 5) taken effect, this would
        // read 5.
        EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT last_value FROM t_seq")).toInt(), 1);
        // Read-only with a time-out, set by the engine for the statement.
        const RecordSet rs = SqlNaredbe::citaj(
            db(), QStringLiteral("SELECT current_setting('transaction_read_only') AS r, "
                                 "current_setting('statement_timeout') AS v"));
        EXPECT_EQ(rs.value(QStringLiteral("r")).toString(), QStringLiteral("on"));
        // PostgreSQL returns the setting as text with a unit, hence 30s and not a number of
        // milliseconds. The value depends on the read limit in force, so a test that changes that
        // limit has to put it back.
        EXPECT_EQ(rs.value(QStringLiteral("v")).toString(), QStringLiteral("30s"));
    } else {
        EXPECT_EQ(Sql::skalar(db(), QStringLiteral("PRAGMA query_only")).toInt(),
                  0);  // back as it was
    }
}

// Stored SQL cannot reach the users' secrets nor, on PostgreSQL, act on other sessions, take
// locks that outlive it, run SQL text or change its own limits; quoting or a schema name does
// not hide a name. Nothing it refuses leaves anything behind.
TEST_F(clsKlaseDb, GraniceCitanja) {
    Sql::izvrsi(db(), QStringLiteral("CREATE TABLE t (a INTEGER)"));
    struct Slucaj {
        const char* sql;
        bool dozvoljen;
        bool samoPostgres;
    };
    // The third field marks cases that make sense only on PostgreSQL. Korisnici_Log must pass
    // although its name begins with that of the refused table Korisnici, so names have to be
    // matched whole. Forbidden names inside a literal or a comment are allowed, since they are
    // never called.
    const Slucaj slucajevi[] = {
        {"SELECT Kor_Lozinka FROM Korisnici", false, false},
        {"SELECT * FROM Korisnici", false, false},
        {"SELECT Kor_Id FROM Korisnici WHERE Kor_Bar_Kod LIKE 'a%'", false, false},
        {"SELECT Kk_Kljuc FROM Korisnici_Kljuc", false, false},
        {"SELECT Log_Id, Kor_Id FROM Korisnici_Log", true, false},
        {"SELECT a FROM t WHERE a = 1", true, false},
        {"SELECT load_extension('x') AS e", false, false},
        {"SELECT k FROM Korisnici k", false, true},
        {"SELECT row_to_json(k) FROM \"korisnici\" k", false, true},
        {"SELECT pg_terminate_backend(pid) FROM pg_stat_activity", false, true},
        {"SELECT \"pg_terminate_backend\"(0)", false, true},
        {"SELECT pg_catalog.pg_cancel_backend(0)", false, true},
        {"SELECT U&\"\\0070g_sleep\"(0)", false, true},
        {"SELECT pg_advisory_lock(1)", false, true},
        {"SELECT pg_try_advisory_xact_lock(1)", false, true},
        {"SELECT a FROM t FOR UPDATE", false, true},
        {"SELECT set_config('statement_timeout', '0', true)", false, true},
        {"SELECT query_to_xml('SELECT 1', true, true, '')", false, true},
        {"SELECT * FROM dblink('host=x', 'SELECT 1') AS d(a int)", false, true},
        {"SELECT 'pg_terminate_backend' AS tekst, a /* pg_advisory_lock */ FROM t", true, true},
        {"SELECT current_setting('statement_timeout') AS v", true, true},
    };
    for (const Slucaj& s : slucajevi) {
        if (s.samoPostgres && !jePostgres()) continue;
        bool prosao = true;
        try {
            clsKlase::ProveriUpit(QString::fromUtf8(s.sql));
        } catch (const Greska&) {
            prosao = false;
        }
        EXPECT_EQ(prosao, s.dozvoljen) << s.sql;
    }
    // A session-level advisory lock outlives its transaction, so one taken by a refused statement
    // would still be listed here. The filter on the current database is needed because pg_locks
    // covers the whole server.
    if (jePostgres())
        EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype "
                                                   "= 'advisory' AND database = (SELECT oid FROM "
                                                   "pg_database WHERE datname = "
                                                   "current_database())"))
                      .toInt(),
                  0);
    else
        EXPECT_EQ(Sql::skalar(db(), QStringLiteral("PRAGMA query_only")).toInt(), 0);
    // The program's own statements still read the table.
    EXPECT_EQ(broj("Korisnici"), 1);
}

// A read that would run for ever is stopped at the limit, and the connection goes on.
TEST_F(clsKlaseDb, BeskonacnoCitanjeStajeNaGranici) {
    // The call returns the previous limit, which is kept so that it can be restored below.
    const int pre = SqlNaredbe::postaviVremeCitanja(100);
    // Each engine gets its own endless read: a sleep of over eleven days, or a recursion without a
    // stop condition. COUNT(*) must consume every row first, so the recursive query never delivers
    // a result by itself.
    const QString beskonacno = jePostgres() ? QStringLiteral("SELECT pg_sleep(1000000) AS n")
                                            : QStringLiteral(
                                                  "WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL "
                                                  "SELECT x + 1 FROM r) SELECT COUNT(*) AS n "
                                                  "FROM r");
    EXPECT_THROW(SqlNaredbe::citaj(db(), beskonacno), Greska);
    // EXPECT_THROW does not end the test when it fails, so the old limit comes back either way.
    // Without this, later reads in the same process would run under the short limit.
    SqlNaredbe::postaviVremeCitanja(pre);
    // Uses the same connection again: a transaction left in a failed state, or a stop request
    // still pending, would make this read fail.
    const RecordSet rs =
        SqlNaredbe::citaj(db(), QStringLiteral("SELECT COUNT(*) AS n FROM Korisnici_Log"));
    EXPECT_EQ(rs.value(0).toInt(), 0);
}

TEST_F(clsKlaseDb, ObjektiSeme) {
    // The class Klase describes the table of classes itself, so kls serves below both as the class
    // whose SQL is run and as the key of the row it finds.
    const int kls = k.DajId(QStringLiteral("Klase"));
    ASSERT_GT(kls, 0);
    // An unknown name gives -1, not an exception.
    EXPECT_EQ(k.DajId(QStringLiteral("Nema")), -1);
    EXPECT_EQ(k.DajVpId(QStringLiteral("Lista")), 1);

    // The condition starts with And because it extends a WHERE already in the stored text. Values
    // are bound by name, and the map key is written without the colon.
    k.IzlistajObjekte(kls, QStringLiteral(" And Kls_Ime = :Ime"),
                      {{QStringLiteral("Ime"), QStringLiteral("Klase")}});
    EXPECT_EQ(k.rsObjekti.RecordCount(), 1);
    k.IzlistajObjekte(kls, QString());
    EXPECT_GE(k.rsObjekti.RecordCount(), 1);
    k.IzlistajObjekteZaIzbor(kls, QStringLiteral(" And Kls_Id = :Id"),
                             {{QStringLiteral("Id"), kls}});
    EXPECT_EQ(k.rsObjekti.RecordCount(), 1);
    k.VidiObjekat(kls, QStringLiteral("Kls_Id"), kls);
    ASSERT_EQ(k.rsObjekat.RecordCount(), 1);
    EXPECT_EQ(k.rsObjekat.value(QStringLiteral("Kls_Tip")).toInt(), 3);

    // A column name cannot be bound and becomes part of the SQL, so anything beyond a plain name
    // must be refused. Here the expression would otherwise match more than the one row.
    EXPECT_THROW(k.VidiObjekat(kls, QStringLiteral("Kls_Id = 1 OR 1"), kls), Greska);
    // A stored text that is more than one read-only statement never runs.
    ASSERT_TRUE(k.AzurirajSQL(
        kls, 1, QStringLiteral("SELECT Kls_Id FROM Klase WHERE 1 = 1; DELETE FROM Klase")));
    // AzurirajSQL accepted the two-statement text, so the refusal comes when the text is about to
    // run. Whoever runs stored SQL must go through that check and not rely on the saving step.
    EXPECT_THROW(k.IzlistajObjekte(kls, QString()), Greska);
    EXPECT_GT(broj("Klase"), 0);
    // A class without a text of the kind fails to its caller.
    EXPECT_THROW(
        k.IzlistajObjekte(
            k.Dodaj(0, QStringLiteral("F_Bez"), QStringLiteral("F_Bez"), QString(), 1), QString()),
        Greska);
    // The failures above reach the caller as exceptions only; none of them is also sent to the
    // message handler.
    EXPECT_TRUE(poruke.poruke.empty());
}

// A change or delete whose procedure fails is a failure to the caller, reported once.
TEST_F(clsKlaseDb, NeuspelaIzmenaIBrisanje) {
    const int id =
        k.Dodaj(0, QStringLiteral("clsProba"), QStringLiteral("Proba"), QStringLiteral("Proba"), 2);
    ASSERT_GT(id, 0);
    poruke.poruke.clear();
    // The calls are wrapped in lambdas so that each one runs only after the hook has been armed
    // for it.
    const std::function<int()> pozivi[] = {
        [&] {
            return k.Izmeni(id, 0, QStringLiteral("clsProba"), QStringLiteral("Proba 2"), QString(),
                            3);
        },
        [&] { return k.Brisi(id); }, [&] { return k.BrisiParametar(1); }};
    for (const auto& poziv : pozivi) {
        // The hook is armed before each call and cleared right after it, so that one forced
        // failure cannot spill into the next call or into the Vidi below.
        TestKuka::postavi(1);
        // Zero means failure; the same calls return -1 when they succeed, so a caller must not
        // test for a positive number.
        EXPECT_EQ(poziv(), 0);
        TestKuka::postavi(0);
    }
    // Three failing calls must leave exactly three messages: none swallowed and none reported
    // twice.
    EXPECT_EQ(poruke.poruke.size(), std::size(pozivi));
    // The row is still there and still named Proba, so neither the failed change nor the failed
    // delete left a partial effect.
    k.Vidi(id);
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Kls_NAZIV")).toString(), QStringLiteral("Proba"));
}

TEST_F(clsKlaseDb, KlaseISqlTekstovi) {
    const int id =
        k.Dodaj(0, QStringLiteral("clsProba"), QStringLiteral("Proba"), QStringLiteral("Proba"), 2);
    ASSERT_GT(id, 0);
    EXPECT_EQ(k.Izmeni(id, 0, QStringLiteral("clsProba"), QStringLiteral("Proba 2"), QString(), 3),
              -1);
    k.Vidi(id);
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Kls_NAZIV")).toString(), QStringLiteral("Proba 2"));
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Kls_Tip")).toInt(), 3);

    EXPECT_TRUE(k.AzurirajSQL(id, 1, QStringLiteral("SELECT 1 AS a")));
    // The second call for the same class and kind replaces the first text, so the list below holds
    // one row with SELECT 2.
    EXPECT_TRUE(k.AzurirajSQL(id, 1, QStringLiteral("SELECT 2 AS a")));
    k.IzlistajSQL(id, 1);
    ASSERT_EQ(k.rsSQLi.RecordCount(), 1);
    EXPECT_EQ(k.rsSQLi.value(QStringLiteral("Szp_SQL")).toString(),
              QStringLiteral("SELECT 2 AS a"));

    // The property's id is kept because, once the class is gone, a leftover property could still
    // be found by its own key.
    const int svoj =
        k.DodajSvojstvo(id, 0, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"));
    k.DodajParametar(id, QStringLiteral("NASLOV"), QStringLiteral("x"));
    EXPECT_GT(svoj, 0);
    EXPECT_EQ(k.Brisi(id), -1);  // with everything that hangs on it
    EXPECT_EQ(k.DajId(QStringLiteral("clsProba")), -1);
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT Count(*) FROM Svojstva WHERE Svoj_Id = :s"),
                          {{"s", svoj}})
                  .toInt(),
              0);
    EXPECT_EQ(
        Sql::skalar(db(), QStringLiteral("SELECT Count(*) FROM SQL_Za_Prikaz WHERE Kls_Id = :k"),
                    {{"k", id}})
            .toInt(),
        0);
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(clsKlaseDb, ParametriKlase) {
    const int id = k.Dodaj(0, QStringLiteral("clsZir"), QStringLiteral("clsZir"), QString(), 2);
    EXPECT_EQ(k.DajSadrzajParametra(QStringLiteral("clsZir"), QStringLiteral("OPIS_DELATNOSTI")),
              QString());
    // Added while company 1 is current, then changed with true as the last argument; this is the
    // row that company 2 also sees in its list further down.
    const int opsti =
        k.DodajParametar(id, QStringLiteral("OPIS_DELATNOSTI"), QStringLiteral("opste"));
    k.IzmeniParametar(opsti, QStringLiteral("opste"), true);
    EXPECT_EQ(k.DajSadrzajParametra(QStringLiteral("clsZir"), QStringLiteral("OPIS_DELATNOSTI")),
              QStringLiteral("opste"));
    {
        test::dodajFirmu(db(), 2);
        // Makes company 2 current until the block ends, after which the lookup below gives the
        // text of company 1 again. The company has to be added before a parameter is stored under
        // it.
        ZadrziVrednost<int> druga(sesija().lngKomId, 2);
        k.DodajParametar(id, QStringLiteral("OPIS_DELATNOSTI"), QStringLiteral("firma 2"));
        EXPECT_EQ(
            k.DajSadrzajParametra(QStringLiteral("clsZir"), QStringLiteral("OPIS_DELATNOSTI")),
            QStringLiteral("firma 2"));
        // Company 2 gets two rows, its own and the one entered under company 1. Its own comes
        // first, so reading the current record gives the text that applies.
        k.IzlistajParametre(id);
        ASSERT_EQ(k.rsParametri.RecordCount(), 2);
        EXPECT_EQ(k.rsParametri.value(QStringLiteral("Pkl_Sadrzaj")).toString(),
                  QStringLiteral("firma 2"));
    }
    EXPECT_EQ(k.DajSadrzajParametra(QStringLiteral("clsZir"), QStringLiteral("OPIS_DELATNOSTI")),
              QStringLiteral("opste"));
}

TEST_F(clsKlaseDb, KoloneGridaKaoPrikazListe) {
    const QString forma = QStringLiteral("F_Proba_List");
    // Each column gives the field, label, width and, optionally, visibility. The third has no
    // field, so it gets no property, but it still takes up a place in the order.
    const modRs::KoloneGrida kolone = {{"Pr_Sifra", "[ifra", 1000},
                                       {"Pr_Naziv", "Naziv", 3000},
                                       {QString(), "Nevezana", 500},
                                       {"Pr_Iznos", "Iznos", 1250}};
    // Widths are stored as percentages of the total given last: 1000 of 10000 becomes 10, 3000
    // becomes 30 and 1250 becomes 12, without the half. The label [ifra is stored as Šifra, and
    // Iznos keeps number 4 because the unbound column counts as 3.
    k.NapuniSvojstvaIzGrida(forma, kolone, 10000);
    const int kls = k.DajId(forma);
    ASSERT_GT(kls, 0);
    k.Vidi(kls);
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Kls_NAZIV")).toString(), forma);
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Kls_Tip")).toInt(), 1);
    k.IzlistajPrikaze(kls, 1);
    ASSERT_EQ(k.rsPrikazi.RecordCount(), 1);
    EXPECT_EQ(k.rsPrikazi.value(QStringLiteral("Pri_NAZIV")).toString(),
              QStringLiteral("Prikaz br. 1"));
    const int pri = k.rsPrikazi.value(QStringLiteral("Pri_Id")).toInt();

    k.IzlistajSvojstvaPoVrstiPrikaza(kls, 1, pri);
    QStringList opis;
    // The reference walks k's own record set and leaves it at the end, so the list must be loaded
    // again before another pass.
    for (RecordSet& rs = k.rsSvojstva; !rs.Eof(); rs.MoveNext())
        opis << QStringLiteral("%1:%2:%3:%4")
                    .arg(rs.value("Svoj_Ime").toString(), rs.value("Psv_Labela").toString(),
                         rs.value("Psv_Red_Br").toString(), rs.value("Psv_Sirina").toString());
    EXPECT_EQ(opis,
              QStringList({"Pr_Sifra:Šifra:1:10", "Pr_Naziv:Naziv:2:30", "Pr_Iznos:Iznos:4:12"}));

    // Totals four tables at once, so a class, view, property or link added by the repeated call
    // would show up.
    const int pre = broj("Prikaz_Svojstva") + broj("Svojstva") + broj("Prikazi") + broj("Klase");
    k.NapuniSvojstvaIzGrida(forma, kolone, 10000);  // the second time adds nothing
    EXPECT_EQ(broj("Prikaz_Svojstva") + broj("Svojstva") + broj("Prikazi") + broj("Klase"), pre);

    // A property outside the view hides its column, but only under the full pass.
    k.DodajSvojstvo(kls, 0, QStringLiteral("Pr_Skriven"), QStringLiteral("S"),
                    QStringLiteral("Pr_Skriven"));
    k.IzlistajSvojstva(kls, 1, pri);
    // The id of the link between view and property is known only from the list, so the loop looks
    // for Pr_Naziv and changes that link. From then on the column counts as hidden in the view.
    for (RecordSet& rs = k.rsSvojstva; !rs.Eof(); rs.MoveNext())
        if (rs.value("Svoj_Ime").toString() == QLatin1String("Pr_Naziv"))
            k.IzmeniPrikazSvojstva(rs.value("Psv_Id").toInt(), 2, QStringLiteral("Naziv"), 30,
                                   false, false, false);
    // The four columns cover the possible cases: shown by the view but hidden in the grid, hidden
    // by the view, a property outside the view, and a field the class does not know.
    const modRs::KoloneGrida pocetne = {{"Pr_Sifra", "", 1000, false},
                                        {"Pr_Naziv", "", 1000},
                                        {"Pr_Skriven", "", 1000},
                                        {"Pr_Drugo", "", 1000}};
    // Writes visibility as one digit per column in grid order, so that a whole grid can be
    // compared with a short text.
    const auto vidljive = [](const modRs::KoloneGrida& kk) {
        QString r;
        for (const auto& c : kk) r += c.vidljiva ? u'1' : u'0';
        return r;
    };
    // The passes change the grid they are given, so each one gets its own copy of the same
    // starting state.
    modRs::KoloneGrida a = pocetne, b = pocetne, c = pocetne;
    k.PodesiVidljivostKolonaUGridu(forma, a);
    k.PodesiNevidljiveKolone(forma, b);
    k.PodesiVidljiveKolone(forma, c);
    // The full pass shows Pr_Sifra, hides Pr_Naziv and Pr_Skriven, and leaves the unknown Pr_Drugo
    // as it was.
    EXPECT_EQ(vidljive(a), QStringLiteral("1001"));
    // This half only hides: Pr_Sifra stays hidden, Pr_Naziv goes, and Pr_Skriven stays visible
    // because it is not in the view.
    EXPECT_EQ(vidljive(b), QStringLiteral("0011"));
    // This half only shows: Pr_Sifra appears and Pr_Naziv is left alone, although the view hides
    // it.
    EXPECT_EQ(vidljive(c), QStringLiteral("1111"));

    // A form never registered: the full pass registers it, the halves do not.
    modRs::KoloneGrida d = pocetne;
    // The half has to run first; once the full pass has registered the form, the -1 below could no
    // longer be observed.
    k.PodesiNevidljiveKolone(QStringLiteral("F_Nova_List"), d);
    EXPECT_EQ(k.DajId(QStringLiteral("F_Nova_List")), -1);
    k.PodesiVidljivostKolonaUGridu(QStringLiteral("F_Nova_List"), d);
    EXPECT_GT(k.DajId(QStringLiteral("F_Nova_List")), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
