/*
 * Checks the numbering of documents and codes, the sums over item rows and the choice of a new
 * Excel file, against a real test database. The next number is one above the highest among the
 * rows that count: those of the active firm, here firm 1, and of the clock's year, where the table
 * has such columns. NumeracijaDb therefore fixes the clock at 2011, and its tests place rows
 * inside or outside that firm and year. SumaDb has its own item table and replaces the file
 * chooser, which it puts back afterwards.
 */
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QFile>
#include <functional>

using namespace zorel;
using namespace zorel::modStandardneFunkcije;

namespace {

// Kept at namespace scope so that the lambdas without captures further down can use them.
const QString kDok = QStringLiteral("Test_Dok");
const QString kBez = QStringLiteral("Test_Bez");

// A document table with the firm and two date columns, a table with neither, and a table whose
// posting date stands last. The firms' register and the transfer header are the real ones.
const char* kTabele =
    "CREATE TABLE Test_Dok (Td_Id @ID@, Kom_Id INTEGER, Td_Br_Dok VARCHAR(20), Td_Red_Br INTEGER, "
    "Td_Vrsta INTEGER, Td_Datum DATETIME, Td_Val_Datum DATETIME);\n"
    "CREATE TABLE Test_Bez (Tb_Id @ID@, Tb_Sifra VARCHAR(20), Tb_Red_Br INTEGER);\n"
    "CREATE TABLE Test_Zu (Tz_Id @ID@, Kom_Id INTEGER, Tz_Datum DATETIME, Zur_Datum_Knjizenja "
    "DATETIME, "
    "Tz_Napomena VARCHAR(20));";

// The middle of June keeps the date far from New Year, so no shift of hours can move it into
// another year.
QDateTime dan(int godina) { return QDateTime(QDate(godina, 6, 15), QTime(9, 0)); }

class NumeracijaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Shema::izvrsiDdl(db(), QString::fromLatin1(kTabele));
        // The base SetUp has to run first, since it provides the database the tables go into. With
        // the clock at 2011, rows dated dan(2011) belong to the current year and those of 2010 to
        // an earlier one.
        Sat::postavi([] { return dan(2011); });
    }
    void TearDown() override {
        // The clock is shared by the whole test program, so the fixed year is taken off again
        // before the next test.
        Sat::postavi({});
        BazaTest::TearDown();
    }

    // Builds the INSERT from the map, with each column name serving as its placeholder too: Kom_Id
    // and Td_Red_Br give "(Kom_Id,Td_Red_Br) VALUES (:Kom_Id,:Td_Red_Br)". The map iterates in the
    // same key order as keys(), which keeps columns and values in step. Names go into the SQL as
    // they are, so pass only fixed ones. The database is a parameter so that rows can also go into
    // the transfer database.
    static void upisi(const QSqlDatabase& baza, const QString& tabela, const QVariantMap& red) {
        QStringList mesta;
        Sql::Vezivanja v;
        for (auto it = red.begin(); it != red.end(); ++it) {
            mesta << QLatin1Char(':') + it.key();
            v.push_back({it.key(), it.value()});
        }
        Sql::izvrsi(baza,
                    QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") +
                        red.keys().join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                        mesta.join(QLatin1Char(',')) + QLatin1Char(')'),
                    v);
    }
    void upisi(const QString& tabela, const QVariantMap& red) { upisi(db(), tabela, red); }
    // Dates the row through Td_Val_Datum and leaves Td_Datum Null, because the year is judged by
    // the column NadjiKolonu finds for "Datum", and that is Td_Val_Datum.
    void dok(int kom, int godina, int redBr, const QString& brDok = {}, int vrsta = 1) {
        upisi(kDok, {{QStringLiteral("Kom_Id"), kom},
                     {QStringLiteral("Td_Red_Br"), redBr},
                     {QStringLiteral("Td_Br_Dok"), brDok},
                     {QStringLiteral("Td_Vrsta"), vrsta},
                     {QStringLiteral("Td_Val_Datum"), dan(godina)}});
    }

    test::TestRukovalac poruke;
};

TEST_F(NumeracijaDb, NadjiKolonu) {
    struct Slucaj {
        QString tabela, sufiks, kolona;
    };
    // Of several columns ending in the suffix the last one wins, so "Datum" passes over Td_Datum
    // for Td_Val_Datum. Letter case is ignored in the table name but not in the suffix. In Test_Zu
    // "Napomena" still finds its own column because that one stands after Zur_Datum_Knjizenja.
    // Zag_Prenos gives no column for either suffix, which is why its numbers run across firms and
    // years.
    const std::vector<Slucaj> slucajevi = {
        {kDok, QStringLiteral("Datum"), QStringLiteral("Td_Val_Datum")},
        {QStringLiteral("test_dok"), QStringLiteral("Datum"), QStringLiteral("Td_Val_Datum")},
        {kDok, QStringLiteral("datum"), QString()},  // letter case counts
        {kDok, QStringLiteral("Kom_Id"), QStringLiteral("Kom_Id")},
        {kDok, QStringLiteral("Br_Dok"), QStringLiteral("Td_Br_Dok")},
        {kBez, QStringLiteral("Datum"), QString()},
        {kBez, QStringLiteral("Kom_Id"), QString()},
        {QStringLiteral("Test_Zu"), QStringLiteral("Datum"), QStringLiteral("Zur_Datum_Knjizenja")},
        // Zur_Datum_Knjizenja matches any suffix but Kom_Id
        {QStringLiteral("Test_Zu"), QStringLiteral("Nista"), QStringLiteral("Zur_Datum_Knjizenja")},
        {QStringLiteral("Test_Zu"), QStringLiteral("Napomena"), QStringLiteral("Tz_Napomena")},
        {QStringLiteral("Test_Zu"), QStringLiteral("Kom_Id"), QStringLiteral("Kom_Id")},
        {QStringLiteral("Test_Zu"), QStringLiteral("KOM_ID"), QString()},
        {QStringLiteral("Zag_Prenos"), QStringLiteral("Datum"), QString()},
        {QStringLiteral("Zag_Prenos"), QStringLiteral("Kom_Id"), QString()},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(NadjiKolonu(s.tabela, s.sufiks), s.kolona)
            << s.tabela.toStdString() << " " << s.sufiks.toStdString();
}

TEST_F(NumeracijaDb, SledecaSifra) {
    struct Red {
        int kom;
        int godina;
        const char* sifra;
    };
    // duzina is the length of the whole code, prefix and suffix included: 7 with "/11" leaves four
    // digits, hence "0001/11". A number that needs more digits makes the code longer.
    struct Slucaj {
        const char* opis;
        QString tabela;
        std::vector<Red> redovi;
        int duzina;
        QString prefiks, sufiks;
        bool bezGodine;
        QString ocekivano;
    };
    const QString s11 = QStringLiteral("/11");
    // The highest code is found by number, not as text: "9999/26" sorts after "10000/26", yet the
    // next one is "10001/26". A row counts only if its prefix and suffix match exactly and digits
    // alone stand between them, so "X/11" and "0060/111" are passed over. The year comes from the
    // date column, not from the suffix: "0050/11" dated 2010 counts only with bezGodine. In "A%"
    // and "A_" the last character is plain text, so "AB0050" does not match.
    const std::vector<Slucaj> slucajevi = {
        {"prazna tabela", kDok, {}, 7, {}, s11, false, QStringLiteral("0001/11")},
        {"sledeci", kDok, {{1, 2011, "0012/11"}}, 7, {}, s11, false, QStringLiteral("0013/11")},
        {"nova cifra",
         kDok,
         {{1, 2011, "0099/11"}, {1, 2011, "0012/11"}},
         7,
         {},
         s11,
         false,
         QStringLiteral("0100/11")},
        {"pet cifara",
         kDok,
         {{1, 2011, "9999/26"}},
         7,
         {},
         QStringLiteral("/26"),
         false,
         QStringLiteral("10000/26")},
        {"pet cifara se ne ponavlja",
         kDok,
         {{1, 2011, "9999/26"}, {1, 2011, "10000/26"}},
         7,
         {},
         QStringLiteral("/26"),
         false,
         QStringLiteral("10001/26")},
        {"sirina samo raste", kBez, {{0, 0, "009999"}}, 6, {}, {}, false, QStringLiteral("010000")},
        {"prefiks",
         kDok,
         {{1, 2011, "R-0005"}, {1, 2011, "R-0007"}, {1, 2011, "Q-0100"}, {1, 2011, "0500"}},
         6,
         QStringLiteral("R-"),
         {},
         false,
         QStringLiteral("R-0008")},
        {"prefiks od cifara",
         kDok,
         {{1, 2011, "11-0042"}, {1, 2011, "12-0100"}},
         7,
         QStringLiteral("11-"),
         {},
         false,
         QStringLiteral("11-0043")},
        {"drugi sufiks",
         kDok,
         {{1, 2011, "0012/11"}, {1, 2011, "0050/10"}, {1, 2011, "0060/111"}},
         7,
         {},
         s11,
         false,
         QStringLiteral("0013/11")},
        {"bez broja izmedju",
         kDok,
         {{1, 2011, "/11"}, {1, 2011, "X/11"}},
         7,
         {},
         s11,
         false,
         QStringLiteral("0001/11")},
        {"druga firma",
         kDok,
         {{1, 2011, "0012/11"}, {2, 2011, "0050/11"}},
         7,
         {},
         s11,
         false,
         QStringLiteral("0013/11")},
        {"druga godina",
         kDok,
         {{1, 2011, "0012/11"}, {1, 2010, "0050/11"}},
         7,
         {},
         s11,
         false,
         QStringLiteral("0013/11")},
        {"bez godine",
         kDok,
         {{1, 2011, "0012/11"}, {1, 2010, "0050/11"}},
         7,
         {},
         s11,
         true,
         QStringLiteral("0051/11")},
        {"sifra artikla", kBez, {}, 5, {}, {}, false, QStringLiteral("00001")},
        {"sifre artikala",
         kBez,
         {{0, 0, "00009"}, {0, 0, "ABC"}, {0, 0, "00010"}},
         5,
         {},
         {},
         false,
         QStringLiteral("00011")},
        {"procenat u prefiksu",
         kDok,
         {{1, 2011, "AB0050"}, {1, 2011, "A%0003"}},
         6,
         QStringLiteral("A%"),
         {},
         false,
         QStringLiteral("A%0004")},
        {"podvlaka u prefiksu",
         kDok,
         {{1, 2011, "AB0050"}, {1, 2011, "A_0003"}},
         6,
         QStringLiteral("A_"),
         {},
         false,
         QStringLiteral("A_0004")},
        {"procenat u sufiksu",
         kDok,
         {{1, 2011, "0050/1"}, {1, 2011, "0003%1"}},
         6,
         {},
         QStringLiteral("%1"),
         false,
         QStringLiteral("0004%1")},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // The database lasts for the whole test, so rows of the previous case would otherwise
        // raise the next number.
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM ") + s.tabela);
        for (const Red& r : s.redovi) {
            // Test_Bez has neither firm nor date, so the zeros given for them in its rows are not
            // used.
            if (s.tabela == kBez)
                upisi(kBez, {{QStringLiteral("Tb_Sifra"), QString::fromLatin1(r.sifra)}});
            else
                dok(r.kom, r.godina, 0, QString::fromLatin1(r.sifra));
        }
        const QString kolona =
            s.tabela == kBez ? QStringLiteral("Tb_Sifra") : QStringLiteral("Td_Br_Dok");
        EXPECT_EQ(DajSledecuSifru(s.tabela, kolona, {}, s.duzina, s.prefiks, s.sufiks,
                                  QStringLiteral("0"), s.bezGodine),
                  s.ocekivano);
    }
}

TEST_F(NumeracijaDb, SledecaSifraUslovIKomitenti) {
    dok(1, 2011, 0, QStringLiteral("0012/11"), 1);
    dok(1, 2011, 0, QStringLiteral("0004/11"), 2);
    // Without this condition the row of kind 1 would lead to "0013/11"; with it only "0004/11"
    // counts.
    const std::vector<Uslov> vrsta2 = {{QStringLiteral("Td_Vrsta"), 2}};
    EXPECT_EQ(
        DajSledecuSifru(kDok, QStringLiteral("Td_Br_Dok"), vrsta2, 7, {}, QStringLiteral("/11")),
        QStringLiteral("0005/11"));

    // The firms' register is numbered over all its rows, whatever the active firm: its Kom_Id is
    // the row's own key (the seeded firm 1 holds "00001").
    for (const char* s : {"00005", "00009", "00002"})
        upisi(QStringLiteral("Komitenti"), {{QStringLiteral("Pl_Id"), 1},
                                            {QStringLiteral("Kom_NAZIV"), QString::fromLatin1(s)},
                                            {QStringLiteral("Kom_Sifra"), QString::fromLatin1(s)},
                                            {QStringLiteral("Kom_Datum_Pocetka"), dan(2005)}});
    // The codes went in out of order, so the highest must be taken and not the last one written.
    // The rows are dated 2005 and count all the same while the clock stands at 2011.
    EXPECT_EQ(
        DajSledecuSifru(QStringLiteral("Komitenti"), QStringLiteral("Kom_Sifra"), {}, 5, {}, {}),
        QStringLiteral("00010"));
}

TEST_F(NumeracijaDb, SledeciBroj) {
    dok(1, 2011, 3);
    dok(1, 2011, 7);
    dok(1, 2011, 12, {}, 2);
    dok(2, 2011, 20);
    dok(1, 2010, 30);
    const QString rb = QStringLiteral("Td_Red_Br");
    struct Slucaj {
        const char* opis;
        std::vector<Uslov> uslov;
        bool bezGodine;
        int ocekivano;
    };
    // Conditions are added to the filter on firm and year and do not replace it: asking for firm 2
    // while firm 1 is active matches nothing, so numbering starts at 1. The third member set to
    // true compares the year of a date, which needs bezGodine here, since no row is of both 2010
    // and 2011. The fourth set to true turns the condition round: without the row numbered 12 the
    // highest is 7, so 8 follows.
    const std::vector<Slucaj> slucajevi = {
        {"firma i godina", {}, false, 13},
        {"bez godine", {}, true, 31},
        {"uslov", {{QStringLiteral("Td_Vrsta"), 1}}, false, 8},
        {"firma dvaput", {{QStringLiteral("Kom_Id"), 1}}, false, 13},
        {"tudja firma u uslovu", {{QStringLiteral("Kom_Id"), 2}}, false, 1},
        {"godina u uslovu", {{QStringLiteral("Td_Val_Datum"), 2010, true}}, true, 31},
        {"bez jednog reda", {{QStringLiteral("Td_Red_Br"), 12, false, true}}, false, 8},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(DajSledeciBroj(kDok, rb, s.uslov, s.bezGodine), s.ocekivano) << s.opis;

    upisi(kBez, {{QStringLiteral("Tb_Red_Br"), 4}});
    upisi(kBez, {{QStringLiteral("Tb_Red_Br"), 9}});
    EXPECT_EQ(DajSledeciBroj(kBez, QStringLiteral("Tb_Red_Br")), 10);

    // The transfer header counts every firm and year.
    EXPECT_EQ(DajSledeciBroj(QStringLiteral("Zag_Prenos"), QStringLiteral("Zprn_Red_Br")), 1);
    // The agency goes in first because the header row below takes its Agn_Id from it.
    upisi(QStringLiteral("Agencije"), {{QStringLiteral("Pl_Id"), 1}});
    upisi(QStringLiteral("Zag_Prenos"),
          {{QStringLiteral("Agn_Id"), Sql::skalar(db(), QStringLiteral("SELECT max(Agn_Id) FROM "
                                                                       "Agencije"))},
           {QStringLiteral("Pl_Id_Komitenta"), 2},
           {QStringLiteral("Zprn_Red_Br"), 41},
           {QStringLiteral("Zprn_Dok_Datum"), dan(2005)}});
    EXPECT_EQ(DajSledeciBroj(QStringLiteral("Zag_Prenos"), QStringLiteral("Zprn_Red_Br")), 42);

    // A new year of the clock starts again at 1, also after a document dated in the old year.
    Sat::postavi([] { return QDateTime(QDate(2012, 1, 2), QTime(8, 0)); });
    EXPECT_EQ(DajSledeciBroj(kDok, rb), 1);
    dok(1, 2011, 14);
    EXPECT_EQ(DajSledeciBroj(kDok, rb), 1);
    EXPECT_EQ(DajSledecuSifru(kDok, QStringLiteral("Td_Br_Dok"), {}, 7, {}, QStringLiteral("/12")),
              QStringLiteral("0001/12"));
    // The first document of 2012 takes the count to 2; number 14, dated 2011, has no say in it.
    dok(1, 2012, 1);
    EXPECT_EQ(DajSledeciBroj(kDok, rb), 2);
}

// The query runs on the transfer database; the firm and date columns are those of the main one.
TEST_F(NumeracijaDb, SledeciBrojNaPrenosu) {
    // The last argument of DajSledeciBroj chooses this connection, which is found by its name
    // kCnPrenos, so the file has to be open before the calls below.
    const QSqlDatabase prenos = modBaza::otvori(
        QLatin1String(modBaza::kCnPrenos),
        QStringLiteral("Provider=SQLite;Data Source=") + folder() + QStringLiteral("/prenos.db"),
        false);
    // This Test_Dok ends with Td_Kraj_Datum, a column the main table lacks. Were the date column
    // looked up here, the last match would be that one and the year would be judged by the wrong
    // date.
    Shema::izvrsiDdl(
        prenos,
        QStringLiteral("CREATE TABLE Test_Dok (Td_Id @ID@, Kom_Id INTEGER, Td_Red_Br INTEGER, "
                       "Td_Val_Datum DATETIME, Td_Kraj_Datum DATETIME);"));
    const auto red = [&](int kom, int redBr, int godina, int krajGodina) {
        upisi(prenos, kDok,
              {{QStringLiteral("Kom_Id"), kom},
               {QStringLiteral("Td_Red_Br"), redBr},
               {QStringLiteral("Td_Val_Datum"), dan(godina)},
               {QStringLiteral("Td_Kraj_Datum"), dan(krajGodina)}});
    };
    // Only this row is of firm 1 with Td_Val_Datum in 2011, so 6 follows. Judged by Td_Kraj_Datum,
    // the row with 60 would count instead and give 61. The 90 goes into the main database and
    // shows only in the call without the transfer flag.
    red(1, 5, 2011, 2010);
    red(2, 50, 2011, 2011);
    red(1, 60, 2010, 2011);
    dok(1, 2011, 90);
    EXPECT_EQ(DajSledeciBroj(kDok, QStringLiteral("Td_Red_Br"), {}, false, true), 6);
    EXPECT_EQ(DajSledeciBroj(kDok, QStringLiteral("Td_Red_Br"), {}, true, true), 61);
    EXPECT_EQ(DajSledeciBroj(kDok, QStringLiteral("Td_Red_Br")), 91);
}

TEST_F(NumeracijaDb, NepostojeceImeIliDuzina) {
    const QString bd = QStringLiteral("Td_Br_Dok");
    // Each call has to throw Greska and not return a first number, which would look like a valid
    // result for an empty table. A column name must be the name of an existing column, so one with
    // SQL text behind it is refused as well. In the last row "AB" and "/11" take five characters,
    // more than the length of 3.
    const std::vector<std::pair<const char*, std::function<void()>>> pozivi = {
        {"NadjiKolonu tabela",
         [] { NadjiKolonu(QStringLiteral("Nema_Tabele"), QStringLiteral("Datum")); }},
        {"DajSledeciBroj tabela",
         [] { DajSledeciBroj(QStringLiteral("Nema_Tabele"), QStringLiteral("X_Red_Br")); }},
        {"DajSledeciBroj kolona", [] { DajSledeciBroj(kDok, QStringLiteral("Td_Nema")); }},
        {"DajSledeciBroj uslov",
         [] {
             DajSledeciBroj(kDok, QStringLiteral("Td_Red_Br"), {{QStringLiteral("Td_Nema"), 1}});
         }},
        {"DajSledeciBroj ime",
         [] { DajSledeciBroj(kDok, QStringLiteral("Td_Red_Br) FROM Test_Dok --")); }},
        {"DajSledecuSifru tabela",
         [] {
             DajSledecuSifru(QStringLiteral("Nema_Tabele"), QStringLiteral("X"), {}, 5, {}, {});
         }},
        {"DajSledecuSifru kolona",
         [] { DajSledecuSifru(kDok, QStringLiteral("Td_Nema"), {}, 5, {}, {}); }},
        {"DajSledecuSifru duzina",
         [&] { DajSledecuSifru(kDok, bd, {}, 3, QStringLiteral("AB"), QStringLiteral("/11")); }},
    };
    for (const auto& [opis, poziv] : pozivi) EXPECT_THROW(poziv(), Greska) << opis;
    // Here the prefix and suffix fill the length exactly. That is accepted, and the number is
    // written without padding, which makes the code six characters long.
    EXPECT_EQ(DajSledecuSifru(kDok, bd, {}, 5, QStringLiteral("AB"), QStringLiteral("/11")),
              QStringLiteral("AB1/11"));
}

// ---- sums and the Excel file ----

class SumaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Shema::izvrsiDdl(
            db(),
            QStringLiteral("CREATE TABLE Test_Stavke (Ts_Id @ID@, Ts_Zag_Id INTEGER, "
                           "Ts_Vrsta INTEGER, Ts_Iznos DOUBLE PRECISION, Ts_Datum DATETIME);"));
        // The chooser is shared by the whole program, so the one in place is kept here for
        // TearDown to restore.
        prethodniIzbor_ = modBaza::izborFajla();
    }
    void TearDown() override {
        modBaza::postaviIzborFajla(prethodniIzbor_);
        BazaTest::TearDown();
    }
    // The amount is a QVariant so that a test can also store Null.
    void stavka(int zag, int vrsta, const QVariant& iznos, int godina) {
        Sql::izvrsi(
            db(),
            QStringLiteral("INSERT INTO Test_Stavke (Ts_Zag_Id, Ts_Vrsta, Ts_Iznos, Ts_Datum) "
                           "VALUES (:z, :v, :i, :d)"),
            {{QStringLiteral("z"), zag},
             {QStringLiteral("v"), vrsta},
             {QStringLiteral("i"), iznos},
             {QStringLiteral("d"), QDateTime(QDate(godina, 3, 1), QTime(0, 0))}});
    }

    test::TestRukovalac poruke;
    modBaza::IzborFajla prethodniIzbor_;
};

TEST_F(SumaDb, DajSumu) {
    stavka(1, 1, 10.25, 2011);
    stavka(1, 2, 4.5, 2011);
    stavka(1, 2, 1.0, 2010);
    stavka(2, 1, 100.0, 2011);
    stavka(3, 1, QVariant(QMetaType::fromType<double>()), 2011);
    const QString t = QStringLiteral("Test_Stavke"), iz = QStringLiteral("Ts_Iznos"),
                  k = QStringLiteral("Ts_Zag_Id");
    struct Slucaj {
        int id;
        std::vector<Uslov> uslov;
        double suma;
    };
    // The sum takes every year unless a condition narrows it: 10.25 + 4.5 + 1.0 = 15.75 includes
    // the row of 2010. Kind 2 leaves 4.5 + 1.0 = 5.5, and the year 2011 on top of it leaves 4.5.
    // With nothing to add up the result is 0, not an error.
    const std::vector<Slucaj> slucajevi = {
        {1, {}, 15.75},
        {2, {}, 100.0},
        {3, {}, 0.0},  // only Null
        {9, {}, 0.0},  // no rows
        {1, {{QStringLiteral("Ts_Vrsta"), 2}}, 5.5},
        {1, {{QStringLiteral("Ts_Vrsta"), 2}, {QStringLiteral("Ts_Datum"), 2011, true}}, 4.5},
    };
    for (const auto& s : slucajevi)
        EXPECT_DOUBLE_EQ(DajSumu(t, iz, k, s.id, s.uslov), s.suma) << s.id;

    // An unknown name is refused in each place it can stand: table, amount, key and condition. The
    // key must be a plain column name, so an expression is refused too.
    EXPECT_THROW(DajSumu(QStringLiteral("Nema_Tabele"), iz, k, 1), Greska);
    EXPECT_THROW(DajSumu(t, QStringLiteral("Ts_Nema"), k, 1), Greska);
    EXPECT_THROW(DajSumu(t, iz, QStringLiteral("1 = 1 OR Ts_Zag_Id"), 1), Greska);
    EXPECT_THROW(DajSumu(t, iz, k, 1, {{QStringLiteral("Ts_Nema"), 1}}), Greska);
}

TEST_F(SumaDb, IzaberiNoviExcelFajl) {
    const QString postojeci = folder() + QStringLiteral("/stari.xls");
    const QString novi = folder() + QStringLiteral("/novi.xls");
    sesija().strExcelPath = folder();
    QString izabran;
    std::vector<QString> pitanja;
    // The chooser notes what it was asked and returns izabran, captured by reference, so a case
    // sets the answer just by assigning it. It refers to locals of this test and must not be
    // called once the test has ended.
    modBaza::postaviIzborFajla([&](bool noviFajl, const QString& f, const QString& n) {
        pitanja.push_back(QStringLiteral("%1|%2|%3").arg(int(noviFajl)).arg(f, n));
        return izabran;
    });
    const auto napravi = [&] {
        QFile f(postojeci);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    napravi();

    struct Slucaj {
        const char* opis;
        QString izabran;
        std::deque<int> odgovori;
        QString rezultat;
        bool pitano;
        bool ostaje;
    };
    // The order matters: the file is created once, and the last case removes it. A question comes
    // only when the chosen file exists; answer 7 keeps the file and gives an empty path, 6 gives
    // the path back.
    const std::vector<Slucaj> slucajevi = {
        {"odustao", {}, {}, {}, false, true},
        {"novi fajl", novi, {}, novi, false, true},
        {"ne prepisuje", postojeci, {7}, {}, true, true},
        {"prepisuje", postojeci, {6}, postojeci, true, false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        izabran = s.izabran;
        poruke.poruke.clear();
        poruke.odgovori = s.odgovori;
        pitanja.clear();
        EXPECT_EQ(IzaberiNoviExcelFajl(QStringLiteral("xls")), s.rezultat);
        ASSERT_EQ(pitanja.size(), 1u);
        EXPECT_EQ(pitanja[0], QStringLiteral("1|") + folder() + QStringLiteral("|xls"));
        ASSERT_EQ(poruke.poruke.size(), s.pitano ? 1u : 0u);
        if (s.pitano) {
            const auto& p = poruke.poruke[0];
            EXPECT_EQ(p.tip, 3);
            EXPECT_EQ(p.ikona, 3);
            EXPECT_EQ(p.naslov, QStringLiteral("Excel"));
            EXPECT_EQ(
                p.tekst,
                QStringLiteral("Fajl ve} postoji. @elite li da novi fajl prepi{ete preko njega?"));
        }
        // Agreeing to overwrite deletes the old file before the path is returned, so the caller
        // starts with no file there.
        EXPECT_EQ(QFile::exists(postojeci), s.ostaje);
    }

    // With no chooser set the result is an empty path, the same as when the user gives up.
    modBaza::postaviIzborFajla({});
    EXPECT_EQ(IzaberiNoviExcelFajl(QStringLiteral("xls")), QString());
}

}  // namespace
