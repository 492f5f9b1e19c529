/*
 * Checks how a connection string is parsed, written back and stripped of its password, and how
 * modBaza opens, closes and switches the program's main connection. The string tests work on text
 * alone, while the fixture tests start from an open database with a marker row that tells later
 * whether the same database is still in use. State passes through sesija(): a test puts a name,
 * server and connection string there, PoveziBazu picks one way to connect, and the string it tried
 * is read back from the same object. Messages are caught in a list and compared by position, so
 * their order matters.
 */
#include "core/KonekcioniString.h"
#include "core/Tajne.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QDir>
#include <QFile>

using namespace zorel;

namespace {

using Vrsta = KonekcioniString::Vrsta;

// Each row is parsed, compared field by field, then written back with tekst(), which gives one
// normal form whatever spelling was read.
TEST(Povezivanje, KonekcioniStringCitanjeIZapis) {
    struct Slucaj {
        const char* tekst;
        Vrsta vrsta;
        const char* fajl;
        const char* server;
        int port;
        const char* baza;
        const char* korisnik;
        const char* lozinka;
        const char* zapis;  // tekst() of what was read
    };
    // Keys match in any case, with spaces around them, and Host, Uid and Pwd are read like Server,
    // User ID and Password. Data Source is a file under SQLite but the server under SQLOLEDB,
    // which is read and written back as PostgreSQL. A missing port reads as 0 and is left out of
    // the written text. Quoting protects a semicolon, and a doubled quote stands for one: "a;b""c"
    // reads as a;b"c. Single quotes are read too, but double ones are written. Without a Provider
    // the fields stay empty, even when Data Source is given.
    const std::vector<Slucaj> slucajevi = {
        {"Provider=SQLite;Data Source=/d/zorel.db", Vrsta::SQLite, "/d/zorel.db", "", 0, "", "", "",
         "Provider=SQLite;Data Source=/d/zorel.db"},
        {" provider = sqlite ; DATA SOURCE = x.db ;", Vrsta::SQLite, "x.db", "", 0, "", "", "",
         "Provider=SQLite;Data Source=x.db"},
        {"Provider=PostgreSQL;Server=h;Port=5433;Database=d;User ID=u;Password=p",
         Vrsta::PostgreSQL, "", "h", 5433, "d", "u", "p",
         "Provider=PostgreSQL;Server=h;Port=5433;Database=d;User ID=u;Password=p"},
        {"Provider=SQLOLEDB.1;User ID=sa;Password=x;Initial Catalog=Firma1;Data Source=SRV1",
         Vrsta::PostgreSQL, "", "SRV1", 0, "Firma1", "sa", "x",
         "Provider=PostgreSQL;Server=SRV1;Database=Firma1;User ID=sa;Password=x"},
        {"Provider=PostgreSQL;Host=h;Database=d;Uid=u;Pwd=p", Vrsta::PostgreSQL, "", "h", 0, "d",
         "u", "p", "Provider=PostgreSQL;Server=h;Database=d;User ID=u;Password=p"},
        {"Provider=PostgreSQL;Server=h;Database=d;User ID=u;Password=\"a;b\"\"c\"",
         Vrsta::PostgreSQL, "", "h", 0, "d", "u", "a;b\"c",
         "Provider=PostgreSQL;Server=h;Database=d;User ID=u;Password=\"a;b\"\"c\""},
        {"Provider=SQLite;Data Source='/d/a;b.db'", Vrsta::SQLite, "/d/a;b.db", "", 0, "", "", "",
         "Provider=SQLite;Data Source=\"/d/a;b.db\""},
        {"?", Vrsta::Nepoznata, "", "", 0, "", "", "", nullptr},
        {"Data Source=x.db", Vrsta::Nepoznata, "", "", 0, "", "", "", nullptr},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.tekst);
        const KonekcioniString k = KonekcioniString::parsiraj(QString::fromLatin1(s.tekst));
        EXPECT_EQ(k.vrsta, s.vrsta);
        EXPECT_EQ(k.fajl, QString::fromLatin1(s.fajl));
        EXPECT_EQ(k.server, QString::fromLatin1(s.server));
        EXPECT_EQ(k.port, s.port);
        EXPECT_EQ(k.baza, QString::fromLatin1(s.baza));
        EXPECT_EQ(k.korisnik, QString::fromLatin1(s.korisnik));
        EXPECT_EQ(k.lozinka, QString::fromLatin1(s.lozinka));
        // Rows of unknown kind have a null here, so nothing is required of how such a string is
        // written.
        if (s.zapis) {
            EXPECT_EQ(k.tekst(), QString::fromLatin1(s.zapis));
        }
    }
}

// The password goes by key, not by provider, so a string with no Provider is cleaned too. The
// remaining parts keep their order and lose the spaces around them. A quoted password must go
// whole: cutting "ta;jna" at its semicolon would leave half of it in the result.
TEST(Povezivanje, BezLozinke) {
    const std::vector<std::pair<const char*, const char*>> slucajevi = {
        {"Provider=PostgreSQL;Server=h;User ID=u;Password=tajna",
         "Provider=PostgreSQL;Server=h;User ID=u"},
        {"Pwd=tajna;Server=h", "Server=h"},
        {"Server=h; PASSWORD = tajna ;Database=d", "Server=h;Database=d"},
        {"Provider=SQLite;Data Source=x.db", "Provider=SQLite;Data Source=x.db"},
        {"Server=h;Password=\"ta;jna\";Database=d", "Server=h;Database=d"},
        {"?", "?"},
    };
    for (const auto& [tekst, ocekivano] : slucajevi)
        EXPECT_EQ(KonekcioniString::bezLozinke(QString::fromLatin1(tekst)),
                  QString::fromLatin1(ocekivano))
            << tekst;
}

// Each test begins with a connected database that holds Test_Veza and its single row 'znak', which
// a newly made database does not have.
class PovezivanjeDb : public test::BazaTest {
  protected:
    // The base class must run first, because db() is used right after it. The insert gives no
    // Tv_Id, so the database has to fill the key itself.
    void SetUp() override {
        BazaTest::SetUp();
        Shema::izvrsiDdl(
            db(), QStringLiteral("CREATE TABLE Test_Veza (Tv_Id @ID@, Tv_Naziv VARCHAR(20));"));
        Sql::izvrsi(db(), QStringLiteral("INSERT INTO Test_Veza (Tv_Naziv) VALUES ('znak')"));
    }
    // A PostgreSQL server that is not there: a socket folder that does not exist.
    QString nemaServera() const { return QDir(folder()).filePath(QStringLiteral("nema")); }
    // The columns are asked for first: in a database without the table the list is empty, and the
    // && keeps the count from running against a missing table.
    bool imaZnak() {
        return !Sql::kolone(db(), QStringLiteral("Test_Veza")).isEmpty() &&
               Sql::skalar(db(),
                           QStringLiteral("SELECT count(*) FROM Test_Veza WHERE Tv_Naziv = 'znak'"))
                       .toInt() == 1;
    }
    // As a member it is made before SetUp and anew for each test, so a test sees only the messages
    // since its own fixture was built.
    test::TestRukovalac poruke;
};

// The two calls differ when there is nothing to do: connecting an open database returns false,
// disconnecting a closed one returns true. Both show a message.
TEST_F(PovezivanjeDb, VecOtvorenaIVecZatvorena) {
    EXPECT_FALSE(modBaza::PoveziBazu());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Konektovanje baze"));
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Baza je vec konektovana!"));
    EXPECT_TRUE(imaZnak());

    EXPECT_TRUE(modBaza::DiskonektujBazu());
    EXPECT_FALSE(db().isOpen());
    // Still one message: a disconnect that really closes something is silent.
    EXPECT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(modBaza::DiskonektujBazu());
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[1].naslov, QStringLiteral("Diskonektovanje baze"));
    EXPECT_EQ(poruke.poruke[1].tekst, QStringLiteral("Baza je vec diskonektovana!"));
}

// Which connection string is used, and what a failed opening shows: never the password.
TEST_F(PovezivanjeDb, IzborKonekcionogStringa) {
    const QString lozinka = QStringLiteral("Tajna123");
    // The text PoveziBazu is expected to put together from the session's name, server, user and
    // password. The comparison is on the whole text, so the order of the keys counts.
    const QString izgradjen = QStringLiteral("Provider=PostgreSQL;Server=") + nemaServera() +
                              QStringLiteral(";Database=Firma1;User ID=zorel;Password=") + lozinka;
    const QString saLozinkom = QStringLiteral("Provider=PostgreSQL;Server=") + nemaServera() +
                               QStringLiteral(";Database=x;User ID=u;Password=") + lozinka;
    struct Slucaj {
        const char* ime;
        QString bazaIme, bazaServer, konString, ocekivan;
        bool uspeh;
    };
    // Name and server together win over the ready string: the first row has a working konString()
    // and must still fail on the absent server. A "?" in either of them, or a name of spaces only,
    // falls back to strKonString. The last two rows fall back as well, but to a string that cannot
    // be opened.
    const std::vector<Slucaj> slucajevi = {
        {"Ime i Server", QStringLiteral("Firma1"), nemaServera(), konString(), izgradjen, false},
        {"Ime ?", QStringLiteral("?"), QStringLiteral("SRV1"), konString(), konString(), true},
        {"Ime prazno", QStringLiteral("  "), QStringLiteral("SRV1"), konString(), konString(),
         true},
        {"Server ?", QStringLiteral("Firma1"), QStringLiteral("?"), konString(), konString(), true},
        {"KonString ?", QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"),
         QStringLiteral("?"), false},
        {"KonString ne odgovara", QStringLiteral("?"), QStringLiteral("?"), saLozinkom, saLozinkom,
         false},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        // PoveziBazu refuses while a connection is open, so the one left by the fixture or by a
        // successful row has to go first.
        modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
        Sesija& ses = sesija();
        ses.strBazaIme = s.bazaIme;
        ses.strBazaServer = s.bazaServer;
        ses.strKonString = s.konString;
        ses.strBazaKorisnik = QStringLiteral("zorel");
        ses.strBazaLozinka = lozinka;
        poruke.poruke.clear();

        EXPECT_EQ(modBaza::PoveziBazu(), s.uspeh);
        EXPECT_EQ(db().isOpen(), s.uspeh);
        // All three session fields hold the string that was tried, also after a failure. In the
        // first row this replaces the konString() set above with the built text.
        EXPECT_EQ(ses.strKonString, s.ocekivan);
        EXPECT_EQ(ses.strKonekcija, s.ocekivan);
        EXPECT_EQ(ses.strKonekcijaPocetna, s.ocekivan);
        if (s.uspeh) {
            EXPECT_TRUE(poruke.poruke.empty());
            continue;
        }
        // A failure gives four messages: the error itself, then three notices that repeat the
        // connection string with its password masked.
        ASSERT_EQ(poruke.poruke.size(), 4u);
        EXPECT_EQ(poruke.poruke[0].tip, 4);
        EXPECT_EQ(poruke.poruke[0].ikona, 4);
        EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Baza"));
        // The message names the cause after its text.
        const QString pocetak = QStringLiteral("Greska pri konektovanju baze podataka ");
        EXPECT_TRUE(poruke.poruke[0].tekst.startsWith(pocetak))
            << qPrintable(poruke.poruke[0].tekst);
        EXPECT_GT(poruke.poruke[0].tekst.size(), pocetak.size());
        // The error text is checked along with the notices, since the cause appended to it could
        // also quote the connection string.
        for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(poruke.poruke[i].tekst.contains(lozinka));
        for (size_t i = 1; i < 4; ++i) {
            EXPECT_TRUE(poruke.poruke[i].obavestenje);
            EXPECT_EQ(poruke.poruke[i].tekst, Tajne::MaskirajLozinku(s.ocekivan));
        }
    }
}

TEST_F(PovezivanjeDb, ImeIServerOtvarajuBazuNaServeru) {
    if (!jePostgres()) GTEST_SKIP() << "needs a PostgreSQL server";
    const KonekcioniString k = KonekcioniString::parsiraj(konString());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
    sesija().strBazaIme = k.baza;
    sesija().strBazaServer = k.server;
    sesija().strBazaKorisnik = k.korisnik;
    // With no ready string to fall back on, success can come only from the name and the server.
    sesija().strKonString = QStringLiteral("?");

    ASSERT_TRUE(modBaza::PoveziBazu());
    EXPECT_TRUE(poruke.poruke.empty());
    // Only the database name is compared, because the built string need not be spelled like the
    // one the fixture opened.
    EXPECT_EQ(KonekcioniString::parsiraj(sesija().strKonString).baza, k.baza);
    EXPECT_TRUE(imaZnak());
    // The session's settings: no plan compiling, the server's plan choice, warnings only.
    const QSqlDatabase veza = QSqlDatabase::database(QLatin1String(modBaza::kCnBaza));
    for (const auto& [ime, vrednost] :
         {std::pair{"jit", "off"}, {"plan_cache_mode", "auto"}, {"client_min_messages", "warning"}})
        EXPECT_EQ(Sql::skalar(veza, s("SHOW ") + QLatin1String(ime)).toString(),
                  QLatin1String(vrednost))
            << ime;
}

// A refused switch must leave the old connection usable and the session describing it, whatever
// the reason for the refusal.
TEST_F(PovezivanjeDb, PrebacivanjeNaBazuKojaOdbijaOstavljaPrethodnu) {
    const QString smece = QDir(folder()).filePath(QStringLiteral("smece.db"));
    {
        // The inner block closes the file, so all 4096 bytes are on disk before SQLite is asked to
        // open it. They do not begin with an SQLite header.
        QFile f(smece);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'z'));
    }
    // The missing path lies in a missing folder on purpose: SQLite can create an absent file, but
    // not the folder for it.
    std::vector<std::pair<const char*, QString>> odbijaju = {
        {"prazan", QString()},
        {"folder ne postoji", QStringLiteral("Provider=SQLite;Data Source=") +
                                  QDir(folder()).filePath(QStringLiteral("nema/x.db"))},
        {"fajl nije baza", QStringLiteral("Provider=SQLite;Data Source=") + smece},
        {"server ne postoji", QStringLiteral("Provider=PostgreSQL;Server=") + nemaServera() +
                                  QStringLiteral(";Database=x;User ID=u")},
    };
    if (jePostgres())
        odbijaju.push_back(
            {"baza ne postoji", postgresKonString(QStringLiteral("nema_takve_baze"))});
    for (const auto& [ime, ks] : odbijaju) {
        SCOPED_TRACE(ime);
        EXPECT_FALSE(modBaza::PrebaciNa(ks));
        // Asserted, since the checks below query this connection.
        ASSERT_TRUE(db().isOpen());
        EXPECT_EQ(sesija().strKonekcija, konString());
        EXPECT_EQ(modBaza::izvorVeze(QLatin1String(modBaza::kCnBaza)), konString());
        EXPECT_TRUE(imaZnak());
    }

    const QString druga = QStringLiteral("Provider=SQLite;Data Source=") +
                          QDir(folder()).filePath(QStringLiteral("druga.db"));
    ASSERT_TRUE(modBaza::PrebaciNa(druga));
    // Only the current string follows the switch; strKonekcijaPocetna keeps the one the program
    // started with. The missing Test_Veza shows that db() now reads the new file.
    EXPECT_EQ(sesija().strKonekcija, druga);
    EXPECT_EQ(sesija().strKonekcijaPocetna, konString());
    EXPECT_TRUE(Sql::kolone(db(), QStringLiteral("Test_Veza")).isEmpty());
    // The list is not cleared in this test, so this covers the refusals too: PrebaciNa tells its
    // result by the return value alone and shows nothing.
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
