/*
 * Runs the data access members against a small table, through procedures that the tests register
 * as lambdas. A call takes a list of named parameters, the catalogue finds the lambda by its name,
 * the lambda runs its SQL on the connection, and its row set or single output comes back as the
 * member's return value. A failure either becomes a report that poruke collects or reaches the
 * test as Greska, and in both cases the tables are checked afterwards. The catalogue, the session,
 * the activity hook and the failure hook are reached through static or global functions, so a test
 * that changes them must put them in order before it ends or before it counts anything.
 */
#include "data/DBAccess.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"

#include <algorithm>
#include <string_view>

using namespace zorel;
using modOpsti::NapraviParametar;

namespace {

// A small table and its procedures, as a business folder would register them.
void registrujProcedure() {
    // Rows go back through vratiSkup, single values through postaviIzlaz; the typed members read
    // the latter. ORDER BY keeps the order of rows independent of the engine.
    KatalogProcedura::zameni(QStringLiteral("s_Test_Mesta_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QStringLiteral("SELECT Tm_Id, Tm_Naziv, Tm_Datum, Tm_Iznos FROM Test_Mesta "
                                  "WHERE Kom_Id = :k ORDER BY Tm_Id"),
                   {{QStringLiteral("k"), p.p(QStringLiteral("@KomId"))}}));
    });
    KatalogProcedura::zameni(QStringLiteral("s_Test_Mesta_Dodaj"), [](PozivProcedure& p) {
        // RETURNING makes the insert answer with the number the database gave the row. That number
        // becomes the output, so dodaj() can hand it on without a second query.
        p.postaviIzlaz(
            p.skalar(QStringLiteral("INSERT INTO Test_Mesta (Kom_Id, Tm_Naziv, Tm_Datum, Tm_Iznos) "
                                    "VALUES (:k, :n, :d, :i) RETURNING Tm_Id"),
                     {{QStringLiteral("k"), p.p(QStringLiteral("@KomId"))},
                      {QStringLiteral("n"), p.pNull(QStringLiteral("@Naziv"))},
                      {QStringLiteral("d"), p.pNull(QStringLiteral("@Datum"))},
                      {QStringLiteral("i"), p.p(QStringLiteral("@Iznos"))}}));
    });
    KatalogProcedura::zameni(QStringLiteral("s_Test_Mesta_Izmeni"), [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("UPDATE Test_Mesta SET Tm_Naziv = :n WHERE Tm_Id = :id"),
                 {{QStringLiteral("n"), p.p(QStringLiteral("@Naziv"))},
                  {QStringLiteral("id"), p.p(QStringLiteral("@TmId"))}});
    });
    KatalogProcedura::zameni(QStringLiteral("s_Test_Mesta_Brisi"), [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("DELETE FROM Test_Mesta WHERE Tm_Id = :id"),
                 {{QStringLiteral("id"), p.p(QStringLiteral("@TmId"))}});
    });
    // Over an empty table Sum gives one row holding NULL, not an empty result. The test of empty
    // outputs depends on this, as it does on Max in the date procedure below.
    KatalogProcedura::zameni(QStringLiteral("s_Test_Mesta_Suma"), [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(QStringLiteral("SELECT Sum(Tm_Iznos) FROM Test_Mesta")));
    });
    // An unknown id gives no row at all, the other way an output can be empty.
    KatalogProcedura::zameni(QStringLiteral("s_Test_Mesta_Naziv"), [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(QStringLiteral("SELECT Tm_Naziv FROM Test_Mesta WHERE Tm_Id = :id"),
                                {{QStringLiteral("id"), p.p(QStringLiteral("@TmId"))}}));
    });
    KatalogProcedura::zameni(QStringLiteral("s_Test_Mesta_Datum"), [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(QStringLiteral("SELECT Max(Tm_Datum) FROM Test_Mesta")));
    });
    // Adds a row, then fails: nothing of it may stay.
    KatalogProcedura::zameni(QStringLiteral("s_Test_Mesta_Pogresna"), [](PozivProcedure& p) {
        p.izvrsi(
            QStringLiteral("INSERT INTO Test_Mesta (Kom_Id, Tm_Naziv) VALUES (1, 'pre greske')"));
        // Test_Mesta has no such column, so this statement fails after the insert has run. A count
        // of 0 afterwards therefore shows that the insert was undone, not merely that it never
        // happened.
        p.izvrsi(QStringLiteral("SELECT Nepostojeca FROM Test_Mesta"));
    });
}

// The @ID@ mark is not SQL, so this text has to go through Shema::izvrsiDdl. The inserts name no
// Tm_Id and rely on the database to number the rows. The transfer test creates the same table in a
// second database from this text.
const char* kTabela =
    "CREATE TABLE Test_Mesta (Tm_Id @ID@, Kom_Id INTEGER, Tm_Naziv VARCHAR(50), Tm_Datum DATETIME, "
    "Tm_Iznos DOUBLE PRECISION);";

// Gives every test the table and the procedures over it. The row counts and ids the tests expect
// hold only because a test starts with Test_Mesta empty.
class DBAccessDb : public test::BazaTest {
  protected:
    void SetUp() override {
        // The base class goes first, because the next line already needs the connection it
        // prepares.
        BazaTest::SetUp();
        Shema::izvrsiDdl(db(), QString::fromLatin1(kTabela));
        registrujProcedure();
    }
    // Adds a row through the member under test and returns its new id. Kom_Id is fixed at 1 and
    // the date at 5 March 2011, 10:30; the list filter and the date checks below expect exactly
    // these values.
    int dodaj(const QString& naziv, double iznos = 0) {
        return dba.RunSPReturnInteger(
            QStringLiteral("s_Test_Mesta_Dodaj"),
            {NapraviParametar(QStringLiteral("@KomId"), 3, 4, 1),
             NapraviParametar(QStringLiteral("@Naziv"), 202, 50, naziv),
             NapraviParametar(QStringLiteral("@Datum"), 7, 8,
                              QDateTime(QDate(2011, 3, 5), QTime(10, 30))),
             NapraviParametar(QStringLiteral("@Iznos"), 5, 8, iznos)});
    }
    // Counts past DBAccess, straight through Sql, so that a check neither depends on the member
    // being tested nor adds a report to poruke.
    int brojRedova() {
        return Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Test_Mesta")).toInt();
    }
    DBAccess dba;
    test::TestRukovalac poruke;
};

TEST_F(DBAccessDb, ListaVracaTipiziraneKoloneIPrazanSkup) {
    RecordSet prazan = dba.RunSPReturnRS(QStringLiteral("s_Test_Mesta_Lista"),
                                         {NapraviParametar(QStringLiteral("@KomId"), 3, 4, 1)});
    // No rows still means an open set, standing at BOF and Eof at once. A closed set is what the
    // reporting members return after a failure, so callers can tell the two apart.
    ASSERT_TRUE(prazan.IsOpen());
    EXPECT_TRUE(prazan.BOF() && prazan.Eof());

    const int id = dodaj(QStringLiteral("Ni\u0161"), 12.5);
    EXPECT_GT(id, 0);
    RecordSet rs = dba.RunSPReturnRS(QStringLiteral("s_Test_Mesta_Lista"),
                                     {NapraviParametar(QStringLiteral("@KomId"), 3, 4, 1)});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields(QStringLiteral("Tm_Naziv")).Name(), QStringLiteral("Tm_Naziv"));
    // The field is asked for in another letter case on purpose. The type is checked as well as the
    // value, because toInt() would also accept a number that came back as text.
    EXPECT_EQ(rs.Fields(QStringLiteral("tm_id")).Value().metaType().id(), QMetaType::Int);
    EXPECT_EQ(rs.Fields(QStringLiteral("Tm_Id")).Value().toInt(), id);
    EXPECT_EQ(rs.Fields(QStringLiteral("Tm_Naziv")).Value().toString(), QStringLiteral("Ni\u0161"));
    EXPECT_EQ(rs.Fields(QStringLiteral("Tm_Datum")).Value().toDateTime(),
              QDateTime(QDate(2011, 3, 5), QTime(10, 30)));
    // toDateTime() can also convert ISO text, so the value alone would not prove that the column
    // is reported as a date and time.
    EXPECT_EQ(rs.Fields(QStringLiteral("Tm_Datum")).Type(), AdoTip::adDBTimeStamp);
    EXPECT_DOUBLE_EQ(rs.Fields(QStringLiteral("Tm_Iznos")).Value().toDouble(), 12.5);
}

// An empty output has two sources here: no row (a name for id 99 in an empty table) and a NULL
// (Sum and Max over no rows). Both must end in the agreed value of the return type: -1 for
// numbers, NultiDatum() for a date, an empty string for text.
TEST_F(DBAccessDb, PrazanIzlazDajeDogovoreneVrednosti) {
    const QString nema = QStringLiteral("@TmId");
    EXPECT_EQ(dba.RunSPReturnInteger(QStringLiteral("s_Test_Mesta_Naziv"),
                                     {NapraviParametar(nema, 3, 4, 99)}),
              -1);
    EXPECT_EQ(dba.RunSPReturnInt(QStringLiteral("s_Test_Mesta_Naziv"),
                                 {NapraviParametar(nema, 3, 4, 99)}),
              -1);
    EXPECT_EQ(dba.RunSPReturnDouble(QStringLiteral("s_Test_Mesta_Suma")), -1.0);
    EXPECT_EQ(dba.RunSPReturnDate(QStringLiteral("s_Test_Mesta_Datum")),
              modStandardneFunkcije::NultiDatum());
    EXPECT_EQ(dba.RunSPReturnString(QStringLiteral("s_Test_Mesta_Naziv"),
                                    {NapraviParametar(nema, 3, 4, 99)}),
              QString());

    const int id = dodaj(QStringLiteral("Kraljevo"), 2.25);
    dodaj(QStringLiteral("Vranje"), 1.5);
    EXPECT_EQ(dba.RunSPReturnString(QStringLiteral("s_Test_Mesta_Naziv"),
                                    {NapraviParametar(nema, 3, 4, id)}),
              QStringLiteral("Kraljevo"));
    // 2.25 + 1.5 = 3.75. With rows present the same procedures return real values, so the agreed
    // values above come from the missing data and not from the procedures.
    EXPECT_DOUBLE_EQ(dba.RunSPReturnDouble(QStringLiteral("s_Test_Mesta_Suma")), 3.75);
    EXPECT_EQ(dba.RunSPReturnDate(QStringLiteral("s_Test_Mesta_Datum")),
              QDateTime(QDate(2011, 3, 5), QTime(10, 30)));
    // An empty output is an ordinary answer: none of the calls above may have produced a report.
    EXPECT_TRUE(poruke.poruke.empty());
}

// Reported members show the error report and return their empty value; the others pass the
// error on. A failing procedure leaves nothing of what it did.
TEST_F(DBAccessDb, GreskaPrijavljenaIliProsledjena) {
    const QString ime = QStringLiteral("s_Test_Mesta_Pogresna");
    struct Slucaj {
        // The opening bracket belongs to the text looked for. Without it "RunSP(" would be just
        // "RunSP", and a report labelled RunSPReturnString would pass for it.
        const char* clan;
        std::function<void()> poziv;
        bool prijavljena;
    };
    // The calls carry their own check of the return value or of the exception. Because
    // EXPECT_THROW stands inside the lambda, the Greska ends there and the loop goes on to the
    // next member.
    const std::vector<Slucaj> slucajevi = {
        {"RunSPReturnRS(", [&] { EXPECT_FALSE(dba.RunSPReturnRS(ime).IsOpen()); }, true},
        {"RunSPReturnRS_Otvoreno(", [&] { EXPECT_FALSE(dba.RunSPReturnRS_Otvoreno(ime).IsOpen()); },
         true},
        {"RunSP(", [&] { EXPECT_FALSE(dba.RunSP(ime)); }, true},
        {"RunSPReturnString(", [&] { EXPECT_EQ(dba.RunSPReturnString(ime), QString()); }, true},
        {"RunSQLReturnRS(",
         [&] { EXPECT_FALSE(dba.RunSQLReturnRS(QStringLiteral("SELECT x FROM nema")).IsOpen()); },
         true},
        {"RunSQL(", [&] { dba.RunSQL(QStringLiteral("DELETE FROM nema")); }, true},
        {"RunSPReturnInteger(", [&] { EXPECT_THROW(dba.RunSPReturnInteger(ime), Greska); }, false},
        {"RunSPReturnInt(", [&] { EXPECT_THROW(dba.RunSPReturnInt(ime), Greska); }, false},
        {"RunSPReturnDouble(", [&] { EXPECT_THROW(dba.RunSPReturnDouble(ime), Greska); }, false},
        {"RunSPReturnDate(", [&] { EXPECT_THROW(dba.RunSPReturnDate(ime), Greska); }, false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.clan);
        // Reports pile up in poruke, so it is emptied before each call; otherwise the exact count
        // of one below would include those of earlier members.
        poruke.poruke.clear();
        s.poziv();
        EXPECT_EQ(brojRedova(), 0);
        // A member that passes the error on must show nothing itself, or a caller that reports the
        // exception would make the user see the same failure twice.
        if (!s.prijavljena) {
            EXPECT_TRUE(poruke.poruke.empty());
            continue;
        }
        // ASSERT rather than EXPECT, because front() on an empty container is undefined.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        const auto& p = poruke.poruke.front();
        EXPECT_TRUE(p.obavestenje);
        EXPECT_TRUE(p.tekst.contains(QStringLiteral("\r\n<br>[DIDuvivaziDI.DBAccess]  ") +
                                     QLatin1String(s.clan)))
            << p.tekst.toStdString();
        EXPECT_TRUE(p.tekst.contains(QStringLiteral(", ...) [on "))) << p.tekst.toStdString();
        // Label, member and the driver's message are technical: shown as they stand.
        EXPECT_EQ(p.prikaz, p.tekst);
    }
    // An unknown name fails like a missing procedure.
    poruke.poruke.clear();
    EXPECT_FALSE(dba.RunSP(QStringLiteral("s_Nema_Takve")));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke.front().tekst.contains(QStringLiteral("s_Nema_Takve")));
}

// The table name is what stands between the leading "s_" and the verb, and the verb is matched
// without regard to letter case. With naKraju set, the verb counts only as the last part:
// "s_Mesta_Izmeni" gives "Mesta", but "s_Stv_Plan_Isporuke_Izmeni_Po_Kupcu" gives an empty name.
// Without it text may follow, so "s_FL_Dodaj_Dete" gives "FL". "s_Dodaj" has nothing between
// prefix and verb and gives an empty name too.
TEST(DBAccess, TabelaIzImenaProcedure) {
    struct Slucaj {
        const char* ime;
        const char* glagol;
        bool naKraju;
        const char* tabela;
    };
    const Slucaj slucajevi[] = {
        {"s_Mesta_Dodaj", "DODAJ", false, "Mesta"},
        {"s_Stv_Obracuni_Kursnih_Razlika_Dodaj", "DODAJ", false, "Stv_Obracuni_Kursnih_Razlika"},
        {"s_FL_Dodaj_Dete", "DODAJ", false, "FL"},
        {"s_Mesta_Lista", "DODAJ", false, ""},
        {"s_Mesta_Izmeni", "IZMENI", true, "Mesta"},
        {"s_Mesta_Brisi", "BRISI", true, "Mesta"},
        {"s_Stv_Plan_Isporuke_Izmeni_Po_Kupcu", "IZMENI", true, ""},
        {"s_Dodaj", "DODAJ", false, ""},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(DBAccess::TabelaIzImena(QLatin1String(s.ime), QLatin1String(s.glagol), s.naKraju),
                  QLatin1String(s.tabela))
            << s.ime;
}

// A parameter by name: "@" and letter case ignored, the first of that name wins however it is
// spelled, names that differ in one letter or in length are not taken, Null comes back
// invalid, letters past ASCII fold too.
TEST(DBAccess, ParametarPoImenu) {
    // The amount appears twice with different values, so a lookup that preferred the exact
    // spelling would answer 99.99 for "@IZNOS" instead of 3.333. The entry named only "@" has an
    // empty name once the sign is ignored, and both "@" and "" must find it.
    const ListaParametara l{NapraviParametar(QStringLiteral("@KomId"), 3, 4, 7),
                            NapraviParametar(QStringLiteral("@Iznos"), 5, 8, 3.333),
                            NapraviParametar(QStringLiteral("@IZNOS"), 5, 8, 99.99),
                            NapraviParametar(QStringLiteral("Kolicina"), 5, 8, 0.125),
                            NapraviParametar(QStringLiteral("@Napomena"), 202, 50, QVariant()),
                            NapraviParametar(QStringLiteral("@\u010Cas"), 3, 4, 12),
                            NapraviParametar(QStringLiteral("@"), 3, 4, 5)};
    // Looking up parameters runs no SQL, so a connection object that belongs to no database is
    // enough.
    const QSqlDatabase db;
    const PozivProcedure p(db, l);
    struct Slucaj {
        const char* ime;
        QVariant ocekivano;
    };
    // "@Kom" is a mere beginning of a listed name, "@Komid2" is longer and "@HomId" differs in one
    // letter. "@Napomena" is in the list with a Null, yet comes back invalid just like the names
    // that are missing, so p() alone does not tell the two cases apart.
    const Slucaj slucajevi[] = {
        {"@KomId", 7},
        {"KomId", 7},
        {"@komid", 7},
        {"KOMID", 7},
        {"@Iznos", 3.333},
        {"@IZNOS", 3.333},
        {"iznos", 3.333},
        {"@Kolicina", 0.125},
        {"kolicina", 0.125},
        {"@Komid2", QVariant()},
        {"@HomId", QVariant()},
        {"@Kom", QVariant()},
        {"@Napomena", QVariant()},
        {"@\u010Das", 12},
        {"\u010CAS", 12},
        {"@", 5},
        {"", 5},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        const QVariant v = p.p(QString::fromUtf8(c.ime));
        // Validity is compared first; the values are compared only where one is expected.
        EXPECT_EQ(v.isValid(), c.ocekivano.isValid());
        if (c.ocekivano.isValid()) EXPECT_EQ(v, c.ocekivano);
        // The same by a Latin-1 name, for the names written in ASCII.
        const std::string_view n(c.ime);
        // A letter past ASCII takes several bytes in UTF-8, all of them 0x80 or above, and a
        // Latin-1 view would read them as separate letters. Such names are left out here. all_of
        // is true for an empty range, so the name "" is tried in this form as well.
        if (std::all_of(n.begin(), n.end(), [](char x) { return uchar(x) < 0x80; })) {
            const QVariant w = p.p(QLatin1String(c.ime));
            EXPECT_EQ(w.isValid(), v.isValid());
            if (v.isValid()) EXPECT_EQ(w, v);
        }
    }
}

// The catalogue finds a name however it is spelled, and a stand-in registered after a name has
// been called runs at the next call of every spelling; a name not registered stays unknown.
TEST_F(DBAccessDb, KatalogNalaziZamenuPosleProsleRegistracije) {
    // Calls the catalogue directly, without DBAccess, so an exception arrives here unreported.
    // Each call builds a new PozivProcedure, which keeps the output of one call from being taken
    // for that of the next.
    const auto pozovi = [&](const char* ime) {
        const ListaParametara l;
        PozivProcedure p(db(), l);
        KatalogProcedura::pozovi(QLatin1String(ime), p);
        return p.izlaz();
    };
    // The calls that follow matter as much as the registration: they give the catalogue the chance
    // to remember what each spelling led to, and the later replacement must override that. The
    // unknown name is also tried before it is registered, so a remembered miss would show up in
    // the last checks.
    KatalogProcedura::zameni(QStringLiteral("s_Test_Katalog_Vrednost"),
                             [](PozivProcedure& p) { p.postaviIzlaz(1); });
    EXPECT_EQ(pozovi("s_Test_Katalog_Vrednost"), QVariant(1));
    EXPECT_EQ(pozovi("S_TEST_KATALOG_VREDNOST"), QVariant(1));
    EXPECT_THROW(pozovi("s_Test_Katalog_Vrednosti"), std::exception);
    // Registered in lower case, this must replace the existing entry instead of adding one beside
    // it: both earlier spellings answer 2 from here on.
    KatalogProcedura::zameni(QStringLiteral("s_test_katalog_vrednost"),
                             [](PozivProcedure& p) { p.postaviIzlaz(2); });
    EXPECT_EQ(pozovi("s_Test_Katalog_Vrednost"), QVariant(2));
    EXPECT_EQ(pozovi("S_TEST_KATALOG_VREDNOST"), QVariant(2));
    KatalogProcedura::zameni(QStringLiteral("s_Test_Katalog_Vrednosti"),
                             [](PozivProcedure& p) { p.postaviIzlaz(3); });
    // The name that failed above now runs, and its near twin, one letter shorter, keeps its own
    // value.
    EXPECT_EQ(pozovi("s_Test_Katalog_Vrednosti"), QVariant(3));
    EXPECT_EQ(pozovi("s_Test_Katalog_Vrednost"), QVariant(2));
}

// A procedure registered as one read runs without a transaction of its own outside one, joins
// one in progress (its failure fails it), and a stand-in in its place runs guarded again.
TEST_F(DBAccessDb, CitanjeBezSopstveneTransakcije) {
    const QString ime = QStringLiteral("s_Test_Katalog_Citanje");
    bool uTransakciji = false, greska = false;
    // The lambda notes whether a transaction was open while it ran and fails on demand. It holds
    // references to locals of this test, which is why the entry is replaced at the end.
    KatalogProcedura::registrujCitanje(ime, [&](PozivProcedure& p) {
        uTransakciji = Transakcija::uToku(p.db());
        if (greska) throw Greska(QStringLiteral("Test"), QStringLiteral("citanje"));
        p.postaviIzlaz(p.skalar(QStringLiteral("SELECT COUNT(*) FROM Test_Mesta")));
    });
    const auto pozovi = [&](const QString& naziv) {
        const ListaParametara l;
        PozivProcedure p(db(), l);
        KatalogProcedura::pozovi(naziv, p);
        return p.izlaz().toInt();
    };
    EXPECT_EQ(pozovi(QStringLiteral("S_TEST_KATALOG_CITANJE")), 0);
    EXPECT_FALSE(uTransakciji);
    {
        Transakcija t(db());
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Test_Mesta (Kom_Id, Tm_Naziv) VALUES (1, 'a')"));
        // The read sees the row that is not committed yet, because it runs on the same connection
        // inside the same transaction.
        EXPECT_EQ(pozovi(ime), 1);
        EXPECT_TRUE(uTransakciji);
        greska = true;
        EXPECT_THROW(pozovi(ime), std::exception);
        // Catching the exception does not repair the transaction: the failed read has spoiled it,
        // so the commit is refused and the inserted row goes away with the block.
        EXPECT_THROW(t.Potvrdi(), std::exception);
    }
    greska = false;
    EXPECT_EQ(pozovi(ime), 0);
    KatalogProcedura::zameni(ime,
                             [&](PozivProcedure& p) { uTransakciji = Transakcija::uToku(p.db()); });
    pozovi(ime);
    EXPECT_TRUE(uTransakciji);
    // The catalogue lives longer than this test. Without this line it would keep a lambda whose
    // references point to variables that no longer exist.
    KatalogProcedura::zameni(ime, {});
}

TEST_F(DBAccessDb, AktivnostiDodavanjaIzmeneIBrisanja) {
    // One call of the activity hook: table, kind of change, user and row. The fifth argument of
    // the hook is not kept.
    struct Zapis {
        QString tabela;
        int vrsta, korId, id;
    };
    std::vector<Zapis> log;
    const test::ZameniKuku kuka{&Aktivnosti::postaviKuku,
                                [&](const QString& t, int v, int k, int id, const QString&) {
                                    log.push_back({t, v, k, id});
                                }};
    // Set before the first change, because the entries are expected to carry this user.
    sesija().lngKorId = 7;
    const int id = dodaj(QStringLiteral("Cacak"));
    ASSERT_TRUE(
        dba.RunSP(QStringLiteral("s_Test_Mesta_Izmeni"),
                  {NapraviParametar(QStringLiteral("@TmId"), 3, 4, id),
                   NapraviParametar(QStringLiteral("@Naziv"), 202, 50, QStringLiteral("Ča"))}));
    ASSERT_TRUE(dba.RunSP(QStringLiteral("s_Test_Mesta_Brisi"),
                          {NapraviParametar(QStringLiteral("@TmId"), 3, 4, id)}));
    // A failed add (no id) is not logged; a read is not logged.
    EXPECT_THROW(dba.RunSPReturnInteger(QStringLiteral("s_Test_Mesta_Pogresna_Dodaj")), Greska);
    dba.RunSPReturnRS(QStringLiteral("s_Test_Mesta_Lista"),
                      {NapraviParametar(QStringLiteral("@KomId"), 3, 4, 1)});
    Aktivnosti::postaviKuku({});
    // Only the add, the change and the delete are expected, in this order, with kinds 1, 2 and 3.
    // The call that threw has a name ending in _Dodaj, so its name alone would class it as an add;
    // the name is registered nowhere in these tests, so it fails before any row exists.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].tabela, QStringLiteral("Test_Mesta"));
    EXPECT_EQ(log[0].vrsta, 1);
    EXPECT_EQ(log[0].id, id);
    EXPECT_EQ(log[0].korId, 7);
    EXPECT_EQ(log[1].vrsta, 2);
    EXPECT_EQ(log[2].vrsta, 3);
    // The delete procedure sets no output, so the id in its entry can come only from the @TmId
    // parameter. For the add it is the returned number.
    EXPECT_EQ(log[2].id, id);
}

TEST_F(DBAccessDb, PozivUnutarTransakcijePonistavaSeSaNjom) {
    {
        Transakcija t;
        EXPECT_GT(dodaj(QStringLiteral("Pirot")), 0);
        // The new row is visible inside its own transaction; that it is gone after the block shows
        // the procedure call did not commit by itself.
        EXPECT_EQ(brojRedova(), 1);
    }  // not confirmed
    EXPECT_EQ(brojRedova(), 0);
    {
        Transakcija t;
        dodaj(QStringLiteral("Pirot"));
        t.Potvrdi();
    }
    EXPECT_EQ(brojRedova(), 1);
}

TEST_F(DBAccessDb, UgnezdenaTransakcijaKvariCelu) {
    {
        Transakcija spolja;
        dodaj(QStringLiteral("A"));
        {
            // The inner object opens no transaction of its own but raises the depth to 2. Leaving
            // the block without Potvrdi() marks the shared transaction as failed, so row A is lost
            // together with row B.
            Transakcija unutra;
            EXPECT_EQ(Transakcija::dubina(db()), 2);
            dodaj(QStringLiteral("B"));
        }  // the inner level fails: the whole transaction may only roll back
        EXPECT_THROW(spolja.Potvrdi(), Greska);
    }
    EXPECT_EQ(brojRedova(), 0);
    // A refused commit still leaves nothing open: once the outer object is gone, the connection is
    // free for a new transaction.
    EXPECT_FALSE(Transakcija::uToku(db()));
    {
        Transakcija spolja;
        {
            Transakcija unutra;
            dodaj(QStringLiteral("C"));
            unutra.Potvrdi();
            EXPECT_TRUE(Transakcija::uToku(db()));  // only the outermost commits
        }
        spolja.Potvrdi();
    }
    EXPECT_EQ(brojRedova(), 1);
    // A failure reported inside a transaction still spoils it.
    {
        Transakcija t;
        dodaj(QStringLiteral("D"));
        // RunSP answers with false instead of an exception, so a caller could overlook it and go
        // on to the commit. Potvrdi() throws all the same, and row D is not kept; the count stays
        // at the one row from C.
        EXPECT_FALSE(dba.RunSP(QStringLiteral("s_Test_Mesta_Pogresna")));
        EXPECT_THROW(t.Potvrdi(), Greska);
    }
    EXPECT_EQ(brojRedova(), 1);
}

// The test hook: failing the N-th call of a three-call unit leaves the tables as they were.
TEST_F(DBAccessDb, NtiPozivNeuspesanSveIliNista) {
    // A row that was there before makes the fingerprint sensitive to lost or changed data too, not
    // only to added rows.
    dodaj(QStringLiteral("postoji"));
    const QString pre = test::otisakTabela(db(), {QStringLiteral("Test_Mesta")});
    // The unit of work: two adds and a change in one transaction. RunSP reports a failure and
    // returns false, so it is turned into a Greska here; the loop below expects an exception
    // whichever point fails.
    auto posao = [&] {
        Transakcija t;
        const int id = dodaj(QStringLiteral("novo"), 1);
        dba.RunSPReturnInteger(
            QStringLiteral("s_Test_Mesta_Dodaj"),
            {NapraviParametar(QStringLiteral("@KomId"), 3, 4, 1),
             NapraviParametar(QStringLiteral("@Naziv"), 202, 50, QStringLiteral("drugo")),
             NapraviParametar(QStringLiteral("@Datum"), 7, 8, QVariant()),
             NapraviParametar(QStringLiteral("@Iznos"), 5, 8, 2.0)});
        if (!dba.RunSP(
                QStringLiteral("s_Test_Mesta_Izmeni"),
                {NapraviParametar(QStringLiteral("@TmId"), 3, 4, id),
                 NapraviParametar(QStringLiteral("@Naziv"), 202, 50, QStringLiteral("izmenjeno"))}))
            throw Greska(QStringLiteral("test"), QStringLiteral("izmena"));
        t.Potvrdi();
    };
    // The first run has no failure set and only counts the points passed, which becomes the upper
    // bound of the loop. The count is read before the clean-up, so the points of that statement
    // are not included.
    TestKuka::resetuj();
    posao();
    const int tacaka = TestKuka::brojTacaka();
    EXPECT_GE(tacaka, 5);
    dba.RunSQL(QStringLiteral("DELETE FROM Test_Mesta WHERE Tm_Naziv <> 'postoji'"));
    // ASSERT, because every comparison in the loop rests on this starting state; with rows left
    // over, each round would fail for the wrong reason.
    ASSERT_EQ(test::otisakTabela(db(), {QStringLiteral("Test_Mesta")}), pre);
    for (int n = 1; n <= tacaka; ++n) {
        SCOPED_TRACE(n);
        TestKuka::resetuj();
        // Set after the reset, so that counting starts anew and n means the n-th point of this
        // run.
        TestKuka::postavi(n);
        EXPECT_THROW(posao(), Greska);
        EXPECT_EQ(test::otisakTabela(db(), {QStringLiteral("Test_Mesta")}), pre);
        // A transaction left open would be joined by the next round instead of a new one being
        // started, and that round's rollback would then prove nothing.
        EXPECT_FALSE(Transakcija::uToku(db()));
    }
    // Takes the failure setting away, so that it cannot strike in a later test.
    TestKuka::resetuj();
}

// Text SQL runs exactly one statement on both engines: a second one is refused and nothing of
// the text runs, also where a quote (E'\'' on PostgreSQL) would hide the ';' from a naive reader;
// a ';' inside a literal is data.
TEST_F(DBAccessDb, JednaNaredbaPoPozivu) {
    const QString pre = test::otisakTabela(db(), {QStringLiteral("Test_Mesta")});
    // In the second text PostgreSQL takes \' inside E'...' as an escaped quote, so the literal
    // ends at the next quote and DELETE FROM Test_Mesta is a second statement. A reader that knows
    // only doubled quotes would take '' as a quote inside the literal, run on to the last quote
    // after "--" and count one statement.
    const char* const odbijene[] = {
        "INSERT INTO Test_Mesta (Kom_Id, Tm_Naziv) VALUES (1, 'x'); DELETE FROM Test_Mesta",
        "DELETE FROM Test_Mesta WHERE Tm_Naziv = E'\\''; DELETE FROM Test_Mesta; --'",
        "SELECT 1; DELETE FROM Test_Mesta",
    };
    for (const char* sql : odbijene) {
        SCOPED_TRACE(sql);
        poruke.poruke.clear();
        dba.RunSQL(QString::fromLatin1(sql));
        EXPECT_FALSE(dba.RunSQLReturnRS(QString::fromLatin1(sql)).IsOpen());
        // One report from RunSQL and one from RunSQLReturnRS; neither of them throws.
        EXPECT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(test::otisakTabela(db(), {QStringLiteral("Test_Mesta")}), pre);
    }
    poruke.poruke.clear();
    // The closing ';' is followed by nothing, so this is still one statement, and the one inside
    // 'a;b' has to reach the table unchanged.
    dba.RunSQL(QStringLiteral("INSERT INTO Test_Mesta (Kom_Id, Tm_Naziv) VALUES (1, 'a;b');"));
    RecordSet rs = dba.RunSQLReturnRS(
        QStringLiteral("SELECT Tm_Naziv FROM Test_Mesta WHERE Tm_Naziv = 'a;b'"));
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_TRUE(rs.IsOpen());
    EXPECT_EQ(rs.RecordCount(), 1);
}

TEST_F(DBAccessDb, BazaZaPrenos) {
    // With no transfer database set, the calls fail: reported or passed on as specified.
    EXPECT_THROW(dba.RunSPReturnRSZaPrenos(QStringLiteral("s_Test_Mesta_Lista")), Greska);
    poruke.poruke.clear();
    EXPECT_FALSE(dba.RunSQLReturnRSZaPrenos(QStringLiteral("SELECT 1")).IsOpen());
    EXPECT_EQ(poruke.poruke.size(), 1u);

    const QString prenos =
        QStringLiteral("Provider=SQLite;Data Source=") + folder() + QStringLiteral("/prenos.db");
    // The session holds the connection text for transfers, so it must be set before vezaZaPrenos
    // is asked for the connection and before the members that use it are called.
    sesija().strKonekcijaZaPrenos = prenos;
    Shema::izvrsiDdl(modBaza::vezaZaPrenos(false), QString::fromLatin1(kTabela));
    const modOpsti::ListaParametara lista = {
        NapraviParametar(QStringLiteral("@KomId"), 3, 4, 1),
        NapraviParametar(QStringLiteral("@Naziv"), 202, 50, QStringLiteral("preneto")),
        NapraviParametar(QStringLiteral("@Datum"), 7, 8, QVariant()),
        NapraviParametar(QStringLiteral("@Iznos"), 5, 8, 4.0)};
    // 1 is the first number given in the new database.
    EXPECT_EQ(dba.RunSPReturnIntegerZaPrenos(QStringLiteral("s_Test_Mesta_Dodaj"), lista), 1);
    EXPECT_EQ(dba.RunSPReturnRSZaPrenos(QStringLiteral("s_Test_Mesta_Lista"), {lista.first()})
                  .RecordCount(),
              1);
    EXPECT_EQ(brojRedova(), 0);  // the main database is untouched

    // RunSPReturnIntegerZaPrenos alone falls back to cnPrenos.
    sesija().strKonekcijaZaPrenos.clear();
    modBaza::otvori(QLatin1String(modBaza::kCnPrenos), prenos, false);
    // The answer 2 shows that the fallback reached the same file: its numbering goes on after the
    // row added above, although the connection is now found by its fixed name.
    EXPECT_EQ(dba.RunSPReturnIntegerZaPrenos(QStringLiteral("s_Test_Mesta_Dodaj"), lista), 2);
    // This member has no such fallback: with the session's text cleared it fails, even though the
    // named connection is open.
    EXPECT_THROW(dba.RunSPReturnDoubleZaPrenos(QStringLiteral("s_Test_Mesta_Suma")), Greska);
}

TEST_F(DBAccessDb, SkupZaIzmenuUpisujePoKljucu) {
    const int id = dodaj(QStringLiteral("Staro"));
    // The last two arguments name the table to write to and its key column. The set uses them to
    // write a changed row back, so the key has to be among the selected columns.
    RecordSet rs = Sql::otvoriZaIzmenu(
        db(), QStringLiteral("SELECT * FROM Test_Mesta WHERE Tm_Id = :id"),
        {{QStringLiteral("id"), id}}, QStringLiteral("Test_Mesta"), QStringLiteral("Tm_Id"));
    rs.Fields(QStringLiteral("Tm_Naziv")) = QStringLiteral("Novo");
    rs.Update();
    rs.AddNew();
    rs.Fields(QStringLiteral("Kom_Id")) = 1;
    rs.Fields(QStringLiteral("Tm_Naziv")) = QStringLiteral("Dodato");
    rs.Fields(QStringLiteral("Tm_Datum")) = QDateTime(QDate(2026, 1, 2), QTime(0, 0));
    rs.Update();
    // Read after Update(): the insert gave no Tm_Id, so the set must have taken the new number
    // from the database into its current row.
    const int novi = rs.Fields(QStringLiteral("Tm_Id")).Value().toInt();
    EXPECT_GT(novi, id);
    RecordSet sve = Sql::upit(
        db(), QStringLiteral("SELECT Tm_Id, Tm_Naziv, Tm_Datum FROM Test_Mesta ORDER BY Tm_Id"));
    ASSERT_EQ(sve.RecordCount(), 2);
    EXPECT_EQ(sve.value(1).toString(), QStringLiteral("Novo"));
    sve.MoveNext();
    EXPECT_EQ(sve.value(0).toInt(), novi);
    EXPECT_EQ(sve.value(2).toDateTime(), QDateTime(QDate(2026, 1, 2), QTime(0, 0)));

    // The set still stands on the added row, so it has to go back to the first one; Delete()
    // removes the current row.
    rs.MoveFirst();
    rs.Delete();
    EXPECT_EQ(brojRedova(), 1);
    // A column the table does not have is refused, and nothing is written.
    RecordSet spoj = Sql::otvoriZaIzmenu(
        db(), QStringLiteral("SELECT Tm_Id, Tm_Naziv, 1 AS Dodatno FROM Test_Mesta"), {},
        QStringLiteral("Test_Mesta"), QStringLiteral("Tm_Id"));
    // The extra column is a constant from the SELECT. Assigning to it is accepted, and the refusal
    // comes only with Update(), when the row is to be written.
    spoj.Fields(QStringLiteral("Dodatno")) = 5;
    EXPECT_THROW(spoj.Update(), Greska);
    // The SELECT itself would run; it is the missing table that makes the opening fail, before
    // there is any row to edit.
    EXPECT_THROW(Sql::otvoriZaIzmenu(db(), QStringLiteral("SELECT 1"), {}, QStringLiteral("Nema"),
                                     QStringLiteral("Id")),
                 Greska);
}

}  // namespace

// A row the schema refuses to delete (it is referenced) or to add (a duplicate code): the
// failure message of the form that follows shows the engine's text below its own, and no
// technical report of its own is shown; a report nobody took is shown once the action ends.
TEST_F(DBAccessDb, OdbijanjeSemeIdeUPorukuONeuspehu) {
    Shema::izvrsiDdl(db(),
                     QStringLiteral("CREATE TABLE Test_Grupe (Tg_Id @ID@, Tg_Sifra VARCHAR(10));\n"
                                    "CREATE UNIQUE INDEX UX_Test_Grupe ON Test_Grupe (Tg_Sifra);\n"
                                    "CREATE TABLE Test_Clanovi (Tc_Id @ID@, "
                                    "Tg_Id INTEGER REFERENCES Test_Grupe (Tg_Id));\n"));
    Sql::izvrsi(db(), QStringLiteral("INSERT INTO Test_Grupe (Tg_Sifra) VALUES ('A')"));
    const int tgId = Sql::skalar(db(), QStringLiteral("SELECT Max(Tg_Id) FROM Test_Grupe")).toInt();
    // This row refers to the group, which is what makes the delete below a refusal by the schema.
    Sql::izvrsi(db(), QStringLiteral("INSERT INTO Test_Clanovi (Tg_Id) VALUES (:g)"),
                {{QStringLiteral("g"), tgId}});
    KatalogProcedura::zameni(QStringLiteral("s_Test_Grupe_Brisi"), [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("DELETE FROM Test_Grupe WHERE Tg_Id = :id"),
                 {{QStringLiteral("id"), p.p(QStringLiteral("@TgId"))}});
    });
    // Two statements: on PostgreSQL the refusal comes back from the exchange of both.
    KatalogProcedura::zameni(QStringLiteral("s_Test_Grupe_Dodaj"), [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("UPDATE Test_Grupe SET Tg_Sifra = Tg_Sifra"));
        p.izvrsi(QStringLiteral("INSERT INTO Test_Grupe (Tg_Sifra) VALUES ('A')"));
    });
    // Lets the handler hold back the report of a refusal, so that a failure message that follows
    // can take its text. The last checks turn this off again.
    poruke.odlaze = true;
    const std::vector<std::pair<const char*, std::function<bool()>>> odbijeni = {
        {"brisanje",
         [&] {
             return dba.RunSP(QStringLiteral("s_Test_Grupe_Brisi"),
                              {NapraviParametar(QStringLiteral("@TgId"), 3, 4, tgId)});
         }},
        {"dupla sifra", [&] { return dba.RunSP(QStringLiteral("s_Test_Grupe_Dodaj")); }},
        {"u transakciji",
         [&] {
             Transakcija t;
             const bool ok = dba.RunSP(QStringLiteral("s_Test_Grupe_Brisi"),
                                       {NapraviParametar(QStringLiteral("@TgId"), 3, 4, tgId)});
             // After a refusal the block is left without a commit and rolls back. The text kept
             // for the failure message must survive that rollback.
             if (ok) t.Potvrdi();
             return ok;
         }},
    };
    for (const auto& [slucaj, poziv] : odbijeni) {
        SCOPED_TRACE(slucaj);
        poruke.poruke.clear();
        EXPECT_FALSE(poziv());
        // Nothing is shown yet: the refusal waits for the message of the form.
        EXPECT_TRUE(poruke.poruke.empty());
        modOpsti::PrikaziGresku(QStringLiteral("Grupa"), QStringLiteral("Neuspe{no brisanje"));
        ASSERT_EQ(poruke.poruke.size(), 1u);
        const auto& p = poruke.poruke.front();
        EXPECT_EQ(p.tip, 4);
        EXPECT_FALSE(p.obavestenje);
        EXPECT_TRUE(p.prikaz.startsWith(QStringLiteral("Neuspe\u0161no brisanje\n\n")))
            << p.prikaz.toStdString();
        // The engine's own text, as it stands, below the message.
        EXPECT_GT(p.prikaz.size(), QStringLiteral("Neuspe\u0161no brisanje\n\n").size() + 5);
        EXPECT_FALSE(p.prikaz.contains(QStringLiteral("DIDuvivaziDI")));
        // The next failure message has no detail left.
        modOpsti::PrikaziGresku(QStringLiteral("Grupa"), QStringLiteral("Neuspe{no brisanje"));
        // The first message used up the kept text. Were it still there, an unrelated later failure
        // would show the reason of this one.
        EXPECT_EQ(poruke.poruke.back().tekst, QStringLiteral("Neuspe{no brisanje"));
    }
    // Still the one group: the delete, the duplicate code and the attempt inside a transaction all
    // left the table alone.
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Test_Grupe")).toInt(), 1);

    // A refusal no message took is reported when the action ends.
    poruke.poruke.clear();
    EXPECT_FALSE(dba.RunSP(QStringLiteral("s_Test_Grupe_Dodaj")));
    EXPECT_TRUE(poruke.poruke.empty());
    Poruke::IsporuciOdlozeniIzvestaj();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke.front().obavestenje);
    EXPECT_TRUE(poruke.poruke.front().tekst.contains(QStringLiteral("RunSP(s_Test_Grupe_Dodaj")));
    // A second delivery adds nothing, since the first one handed the report over and cleared it.
    Poruke::IsporuciOdlozeniIzvestaj();
    EXPECT_EQ(poruke.poruke.size(), 1u);

    // Any other failure is reported at once, and so is a refusal where the handler cannot wait.
    poruke.poruke.clear();
    // A missing column is an error in the statement and not a refusal by the schema, so it does
    // not wait, although the handler still could.
    EXPECT_FALSE(dba.RunSP(QStringLiteral("s_Test_Mesta_Pogresna")));
    EXPECT_EQ(poruke.poruke.size(), 1u);
    poruke.odlaze = false;
    EXPECT_FALSE(dba.RunSP(QStringLiteral("s_Test_Grupe_Dodaj")));
    // Two in all: the report of the missing column above and the refusal, which now comes at once.
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_TRUE(poruke.poruke.back().obavestenje);
}
