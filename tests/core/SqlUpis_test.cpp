// What the data layer returns for an INSERT that returns a column, for a query whose columns it
// has described before, and for a table that is asked for before it exists: on both engines
// the answer is the one the statement itself gives.
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/SqlObrada.h"
#include "data/Transakcija.h"
#include "tests/support/BazaTest.h"

#include <QSqlQuery>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class SqlUpisDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Shema::izvrsiDdl(db(), s("CREATE TABLE Test_Upis (Tu_Id @ID@, Tu_Sifra VARCHAR(10), "
                                 "Tu_Kolicina DOUBLE PRECISION);\n"
                                 "CREATE UNIQUE INDEX UX_Test_Upis ON Test_Upis (Tu_Sifra);\n"
                                 "CREATE TABLE Test_Kod (Tk_Kod VARCHAR(10) PRIMARY KEY, "
                                 "Tk_Naziv VARCHAR(50));"));
    }
    int najveci() { return Sql::skalar(db(), s("SELECT MAX(Tu_Id) FROM Test_Upis")).toInt(); }
};

TEST_F(SqlUpisDb, InsertVracaOnoStoNaredbaVraca) {
    const QString saId =
        s("INSERT INTO Test_Upis (Tu_Sifra, Tu_Kolicina) VALUES (:s, :k) RETURNING Tu_Id");
    // The new rows' own ids, one after the other, also after rows written without the clause.
    const QVariant prvi = Sql::skalar(db(), saId, {{s("s"), s("A")}, {s("k"), 1.5}});
    ASSERT_TRUE(prvi.isValid());
    EXPECT_EQ(prvi.toInt(), najveci());
    Sql::izvrsi(db(), s("INSERT INTO Test_Upis (Tu_Sifra, Tu_Kolicina) VALUES (:s, 2)"),
                {{s("s"), s("B")}});
    const QVariant treci = Sql::skalar(db(), saId, {{s("s"), s("C")}, {s("k"), 3.0}});
    EXPECT_EQ(treci.toInt(), najveci());
    EXPECT_GT(treci.toInt(), prvi.toInt() + 1);

    // A row that is not written returns nothing (not the id of the last one that was).
    EXPECT_FALSE(Sql::skalar(db(),
                             s("INSERT INTO Test_Upis (Tu_Sifra, Tu_Kolicina) VALUES (:s, :k) "
                               "ON CONFLICT DO NOTHING RETURNING Tu_Id"),
                             {{s("s"), s("A")}, {s("k"), 9.0}})
                     .isValid());
    // Another column, and a key that is not a row number, come back as they were written.
    EXPECT_EQ(Sql::skalar(db(),
                          s("INSERT INTO Test_Upis (Tu_Sifra, Tu_Kolicina) VALUES (:s, :k) "
                            "RETURNING Tu_Sifra"),
                          {{s("s"), s("D")}, {s("k"), 4.0}})
                  .toString(),
              s("D"));
    EXPECT_EQ(Sql::skalar(db(),
                          s("INSERT INTO Test_Kod (Tk_Kod, Tk_Naziv) VALUES (:k, :n) "
                            "RETURNING Tk_Kod"),
                          {{s("k"), s("X1")}, {s("n"), s("Prvi")}})
                  .toString(),
              s("X1"));
    // A failed insert is still an error.
    EXPECT_THROW(Sql::skalar(db(), saId, {{s("s"), s("A")}, {s("k"), 1.0}}), std::exception);
}

TEST_F(SqlUpisDb, OpisKolonaSePamtiSamoZaTipizovane) {
    Sql::izvrsi(db(), s("INSERT INTO Test_Upis (Tu_Sifra, Tu_Kolicina) VALUES ('A', 2)"));
    const QString upit = s("SELECT Tu_Sifra, Tu_Kolicina FROM Test_Upis WHERE Tu_Kolicina > :k");
    for (int i = 0; i < 2; ++i) {
        RecordSet rs = Sql::upit(db(), upit, {{s("k"), 1}});
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.value(s("tu_sifra")).toString(), s("A"));
        EXPECT_EQ(rs.value(1).metaType().id(), QMetaType::Double);
        EXPECT_EQ(rs.definicija(1).tip, AdoTip::adDouble);
    }
    // A column typed from its values takes each read's own type.
    const QString izraz =
        s("SELECT CASE WHEN :b = 1 THEN Tu_Sifra ELSE NULL END AS V FROM Test_Upis");
    RecordSet prazno = Sql::upit(db(), izraz, {{s("b"), 0}});
    RecordSet tekst = Sql::upit(db(), izraz, {{s("b"), 1}});
    EXPECT_EQ(tekst.value(0).toString(), s("A"));
    EXPECT_EQ(tekst.definicija(0).tip, AdoTip::adVarWChar);
    EXPECT_TRUE(prazno.value(0).isNull());
}

// The same text on another connection, whose table of that name has other columns, reads that
// table's columns.
TEST_F(SqlUpisDb, OpisKolonaJeSvakeVeze) {
    const QString ime = s("sql_upis_druga");
    {
        QSqlDatabase druga = QSqlDatabase::addDatabase(s("QSQLITE"), ime);
        druga.setDatabaseName(s(":memory:"));
        ASSERT_TRUE(druga.open());
        QSqlQuery q(druga);  // past the data layer, so that nothing is forgotten
        ASSERT_TRUE(
            q.exec(s("CREATE TABLE Test_Upis (Drugo_Ime TEXT, Treca INTEGER, Cetvrta REAL)")));
        ASSERT_TRUE(q.exec(s("INSERT INTO Test_Upis VALUES ('x', 5, 1.5)")));
        Sql::izvrsi(db(), s("INSERT INTO Test_Upis (Tu_Sifra, Tu_Kolicina) VALUES ('A', 2)"));
        const QString upit = s("SELECT * FROM Test_Upis WHERE 1 = :j");
        for (int i = 0; i < 2; ++i) {
            RecordSet nasa = Sql::upit(db(), upit, {{s("j"), 1}});
            RecordSet njihova = Sql::upit(druga, upit, {{s("j"), 1}});
            EXPECT_EQ(nasa.value(s("Tu_Sifra")).toString(), s("A"));
            EXPECT_EQ(njihova.indeksPolja(s("Tu_Sifra")), -1);
            EXPECT_EQ(njihova.value(s("Drugo_Ime")).toString(), s("x"));
            EXPECT_EQ(njihova.definicija(1).tip, AdoTip::adInteger);
        }
    }
    Sql::zaboraviKatalog();  // the kept statements of the second connection
    QSqlDatabase::removeDatabase(ime);
}

TEST_F(SqlUpisDb, TabelaKojeNemaPostajeVidljivaPoslePravljenja) {
    EXPECT_TRUE(Sql::kolone(db(), s("Test_Kasnija")).isEmpty());
    EXPECT_TRUE(Sql::kolone(db(), s("Test_Kasnija")).isEmpty());
    Shema::izvrsiDdl(db(), s("CREATE TABLE Test_Kasnija (Tk_Id @ID@, Tk_Naziv VARCHAR(20));"));
    EXPECT_EQ(Sql::kolone(db(), s("Test_Kasnija")).size(), 2);
    EXPECT_EQ(Sql::proveriKolonu(db(), s("Test_Kasnija"), s("tk_naziv")), s("Tk_Naziv"));
}

// An index on a date column's year, as the schema declares it, and the highest number of a
// year read through it.
TEST_F(SqlUpisDb, IndeksGodineDatuma) {
    Shema::izvrsiDdl(db(), s("CREATE TABLE Test_Godina (Tg_Id @ID@, Kom_Id INTEGER, Tg_Datum "
                             "DATETIME, Tg_Broj INTEGER);\n"
                             "CREATE INDEX IX_Test_Godina ON Test_Godina (Kom_Id, "
                             "@GODINA(Tg_Datum)@, Tg_Broj);"));
    const struct {
        int kom;
        QDate datum;
        int broj;
    } redovi[] = {{1, {2025, 12, 31}, 40},
                  {1, {2026, 1, 1}, 3},
                  {1, {2026, 12, 31}, 7},
                  {2, {2026, 6, 1}, 90},
                  {1, {2027, 1, 1}, 1}};
    for (const auto& r : redovi)
        Sql::izvrsi(
            db(), s("INSERT INTO Test_Godina (Kom_Id, Tg_Datum, Tg_Broj) VALUES (:k, :d, :b)"),
            {{s("k"), r.kom}, {s("d"), QDateTime(r.datum, QTime(23, 59))}, {s("b"), r.broj}});
    const QString upit = s("SELECT MAX(Tg_Broj) FROM Test_Godina WHERE Kom_Id = :k AND ") +
                         Dijalekt::godina(Dijalekt::motor(db()), s("Tg_Datum")) + s(" = :g");
    const auto najveci = [&](int kom, int godina) {
        return Sql::skalar(db(), upit, {{s("k"), kom}, {s("g"), godina}});
    };
    EXPECT_EQ(najveci(1, 2025).toInt(), 40);
    EXPECT_EQ(najveci(1, 2026).toInt(), 7);
    EXPECT_EQ(najveci(2, 2026).toInt(), 90);
    EXPECT_FALSE(najveci(2, 2025).isValid());
}

// One statement run for each row of value lists: every row written, the changes summed; lists
// of unequal length or a wrong count of names write nothing.
TEST_F(SqlUpisDb, IzvrsavanjeZaRedove) {
    const QString umetanje = s("INSERT INTO Test_Upis (Tu_Sifra, Tu_Kolicina) VALUES (:s, :k)");
    const QStringList imena{s("s"), s("k")};
    EXPECT_EQ(Sql::izvrsiZaRedove(db(), umetanje, imena,
                                  {{s("A"), s("B"), s("C")}, {1.5, QVariant(), 3.0}}),
              3);
    EXPECT_EQ(Sql::izvrsiZaRedove(db(), umetanje, imena, {{}, {}}), 0);
    EXPECT_THROW(Sql::izvrsiZaRedove(db(), umetanje, imena, {{s("D"), s("E")}, {1.0}}), Greska);
    EXPECT_THROW(Sql::izvrsiZaRedove(db(), umetanje, imena, {{s("D")}}), Greska);
    EXPECT_EQ(
        Sql::izvrsiZaRedove(db(), s("UPDATE Test_Upis SET Tu_Kolicina = :k WHERE Tu_Sifra = :s"),
                            imena, {{s("A"), s("C"), s("X")}, {10.0, 30.0, 0.0}}),
        2);
    const RecordSet rs =
        Sql::upit(db(), s("SELECT Tu_Sifra, Tu_Kolicina FROM Test_Upis ORDER BY Tu_Sifra"));
    QStringList l;
    for (RecordSet r = rs; !r.Eof(); r.MoveNext())
        l << r.value(0).toString() + s("=") +
                 (r.value(1).isNull() ? s("null") : QString::number(r.value(1).toDouble()));
    EXPECT_EQ(l.join(s(" ")), s("A=10 B=null C=30"));
    // A failing row raises (the unique code).
    EXPECT_THROW(Sql::izvrsiZaRedove(db(), umetanje, imena, {{s("Z"), s("A")}, {1.0, 2.0}}),
                 std::exception);
}

// Rows handed over as they are read: each value once, Null as nothing, the ids as integers; a
// write sent without waiting inside a transaction is read with them; a failing text raises.
TEST_F(SqlUpisDb, ProlazKrozRedove) {
    Transakcija t(db());
    Sql::izvrsiZaRedove(db(), s("INSERT INTO Test_Upis (Tu_Sifra, Tu_Kolicina) VALUES (:s, :k)"),
                        {s("s"), s("k")}, {{s("A"), s("B")}, {1.25, QVariant()}});
    Sql::posalji(db(), s("INSERT INTO Test_Upis (Tu_Sifra, Tu_Kolicina) VALUES (:s, :k)"),
                 {{s("s"), s("C")}, {s("k"), 3.333}});
    QStringList l;
    qint64 ukupnoId = 0;
    Sql::prodji(db(),
                s("SELECT Tu_Id, Tu_Kolicina FROM Test_Upis WHERE Tu_Sifra >= :od ORDER BY "
                  "Tu_Sifra"),
                {{s("od"), s("A")}}, [&](const Sql::RedCitanja& r) {
                    ukupnoId += r.ceo(0).value_or(-1000);
                    const std::optional<double> k = r.broj(1);
                    l << (k ? QString::number(*k) : s("null"));
                });
    EXPECT_EQ(l.join(s(" ")), s("1.25 null 3.333"));
    EXPECT_EQ(ukupnoId, Sql::skalar(db(), s("SELECT SUM(Tu_Id) FROM Test_Upis")).toLongLong());
    EXPECT_THROW(Sql::prodji(db(), s("SELECT Nema FROM Test_Upis WHERE Tu_Id > :x"), {{s("x"), 0}},
                             [](const Sql::RedCitanja&) {}),
                 std::exception);
}

// Plans made on empty tables (a kept statement's, and the reference check's of every row
// written) read the tables whole; in one long transaction no analysis re-plans them, so the
// connection drops its plans as its runs grow: both follow the rows written since.
TEST_F(SqlUpisDb, PlanoviPratiRastTabela) {
    if (!jePostgres()) GTEST_SKIP() << "PostgreSQL only";
    Shema::izvrsiDdl(db(), s("CREATE TABLE Test_Glava (Tg_Id INTEGER PRIMARY KEY);\n"
                             "CREATE TABLE Test_Red (Tr_Id @ID@, Tg_Id INTEGER NOT NULL "
                             "REFERENCES Test_Glava);\n"
                             "CREATE INDEX IX_Test_Red ON Test_Red (Tg_Id);"));
    // Statistics that say the tables are empty.
    Sql::izvrsi(db(), s("ANALYZE Test_Glava, Test_Red"));
    const QString spoj = s("SELECT COUNT(*) FROM Test_Glava g WHERE g.Tg_Id = :a");
    const QString red = s("INSERT INTO Test_Red (Tg_Id) VALUES (:g)");
    const auto citanjaGlave = [&] {
        return Sql::skalar(db(), s("SELECT seq_scan FROM pg_stat_xact_user_tables WHERE "
                                   "relname = 'test_glava'"))
            .toInt();
    };
    Transakcija t(db());
    Sql::izvrsi(db(), s("INSERT INTO Test_Glava SELECT n FROM generate_series(1, 10) n"));
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(Sql::skalar(db(), spoj, {{s("a"), 20000 + i}}).toInt(), 0);
        Sql::izvrsi(db(), red, {{s("g"), i}});
    }
    Sql::izvrsi(db(), s("INSERT INTO Test_Glava SELECT n FROM generate_series(11, 20000) n"));
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(Sql::skalar(db(), spoj, {{s("a"), 7000 + i}}).toInt(), 1);
        Sql::izvrsi(db(), red, {{s("g"), 100 + i}});
    }
    // The kept read: the key's index, not a scan of the table.
    const QString ime = Sql::skalar(db(), s("SELECT name FROM pg_prepared_statements WHERE "
                                            "statement LIKE '%Test_Glava g%'"))
                            .toString();
    ASSERT_FALSE(ime.isEmpty());
    QStringList plan;
    for (RecordSet r = Sql::upit(db(), s("EXPLAIN EXECUTE ") + ime + s("(7)")); !r.Eof();
         r.MoveNext())
        plan << r.value(0).toString();
    EXPECT_FALSE(plan.join(s("\n")).contains(s("Seq Scan"))) << plan.join(s("\n")).toStdString();
    // The reference check of each new row: the key's index, not a scan of the parent table.
    const int pre = citanjaGlave();
    for (int i = 0; i < 10; ++i) Sql::izvrsi(db(), red, {{s("g"), 500 + i}});
    EXPECT_EQ(citanjaGlave(), pre);
    t.Odbaci();
}

}  // namespace
