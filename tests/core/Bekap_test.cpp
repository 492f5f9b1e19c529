#include "core/KonekcioniString.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/SqliteVeza.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <algorithm>
#include <functional>

using namespace zorel;

namespace {

const QString kUspeh = QStringLiteral("Bekap je izvr{en.");
const QString kNeuspeh = QStringLiteral("Restore neuspe{an!");

void upisi(const QString& putanja, const QByteArray& sadrzaj) {
    QFile f(putanja);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sadrzaj);
}

QByteArray procitaj(const QString& putanja) {
    QFile f(putanja);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A plain connection to a SQLite file, as another program would open it, and what it reads of
// the test table (empty when the file does not hold the table).
class DrugaVeza {
  public:
    explicit DrugaVeza(const QString& fajl) {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kIme);
        d.setDatabaseName(fajl);
        EXPECT_TRUE(d.open()) << fajl.toStdString();
    }
    ~DrugaVeza() {
        QSqlDatabase::database(kIme, false).close();
        QSqlDatabase::removeDatabase(kIme);
    }
    QStringList nazivi() const {
        QStringList r;
        QSqlQuery q(QSqlDatabase::database(kIme, false));
        if (q.exec(QStringLiteral("SELECT Tb_Naziv FROM Test_Bekap ORDER BY Tb_Id")))
            while (q.next()) r << q.value(0).toString();
        return r;
    }

  private:
    static inline const QString kIme = QStringLiteral("druga_veza");
};

struct Izbor {
    bool novi;
    QString nastavak;
};

class BekapDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }

    void SetUp() override {
        BazaTest::SetUp();
        Shema::izvrsiDdl(
            db(), QStringLiteral("CREATE TABLE Test_Bekap (Tb_Id @ID@, Tb_Naziv VARCHAR(50));"));
        dodaj(QStringLiteral("prvi"));
        dodaj(QStringLiteral("drugi"));
        modBaza::postaviIzborFajla([this](bool novi, const QString&, const QString& nastavak) {
            izbori.push_back({novi, nastavak});
            return izabrani;
        });
    }
    void TearDown() override {
        modBaza::postaviIzborFajla({});
        BazaTest::TearDown();
    }

    void dodaj(const QString& naziv) {
        Sql::izvrsi(db(), QStringLiteral("INSERT INTO Test_Bekap (Tb_Naziv) VALUES (:n)"),
                    {{QStringLiteral("n"), naziv}});
    }
    QStringList nazivi() {
        QStringList r;
        for (RecordSet rs =
                 Sql::upit(db(), QStringLiteral("SELECT Tb_Naziv FROM Test_Bekap ORDER BY Tb_Id"));
             !rs.Eof(); rs.MoveNext())
            r << rs.value(0).toString();
        return r;
    }
    void izmeni() {
        Sql::izvrsi(
            db(),
            QStringLiteral("UPDATE Test_Bekap SET Tb_Naziv = 'izmenjen' WHERE Tb_Naziv = 'prvi'"));
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Test_Bekap WHERE Tb_Naziv = 'drugi'"));
        dodaj(QStringLiteral("posle bekapa"));
    }
    QString putanja(const QString& ime) const { return QDir(folder()).filePath(ime); }
    QString imeBaze() const { return KonekcioniString::parsiraj(konString()).baza; }

    // The folder's files, without the log and its index that the open database keeps beside it.
    QStringList fajlovi() {
        QStringList r = QDir(folder()).entryList(QDir::Files, QDir::Name);
        r.removeAll(QStringLiteral("zorel.db-wal"));
        r.removeAll(QStringLiteral("zorel.db-shm"));
        return r;
    }
    // What a restore works with besides the database itself and is still there.
    QStringList ostaci() {
        if (!jePostgres())
            return fajlovi().filter(QRegularExpression(QStringLiteral("^zorel\\.db.")));
        QStringList r;
        for (RecordSet rs = Sql::upit(
                 db(), QStringLiteral("SELECT datname FROM pg_database WHERE datname IN (:a, :b)"),
                 {{QStringLiteral("a"), QString(imeBaze() + QStringLiteral("_vracanje"))},
                  {QStringLiteral("b"), QString(imeBaze() + QStringLiteral("_staro"))}});
             !rs.Eof(); rs.MoveNext())
            r << rs.value(0).toString();
        return r;
    }
    void proveriDaJeBekap(const QString& p) {
        EXPECT_TRUE(procitaj(p).startsWith(jePostgres() ? "PGDMP" : "SQLite format 3"))
            << p.toStdString();
    }

    test::TestRukovalac poruke;
    QString izabrani;
    std::vector<Izbor> izbori;
};

TEST_F(BekapDb, VracanjeDajeStanjeIzBekapa) {
    // Nothing of the name may reach SQL text or a shell line.
    izabrani = putanja(QStringLiteral("it's a; b.bak"));
    modBaza::BekapBaze();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tip, 1);
    EXPECT_EQ(poruke.poruke[0].ikona, 1);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Zorel"));
    EXPECT_EQ(poruke.poruke[0].tekst, kUspeh);
    poruke.poruke.clear();

    for (int krug = 1; krug <= 2; ++krug) {
        SCOPED_TRACE(krug);
        izmeni();
        ASSERT_TRUE(modBaza::VratiBazu());
        EXPECT_TRUE(poruke.poruke.empty());
        ASSERT_TRUE(db().isOpen());
        EXPECT_EQ(modBaza::izvorVeze(QLatin1String(modBaza::kCnBaza)), konString());
        EXPECT_EQ(nazivi(), (QStringList{QStringLiteral("prvi"), QStringLiteral("drugi")}));
        EXPECT_EQ(ostaci(), QStringList());
    }
    // The restored keys go on where they were.
    dodaj(QStringLiteral("novi"));
    EXPECT_EQ(nazivi().size(), 3);

    ASSERT_EQ(izbori.size(), 3u);
    EXPECT_TRUE(izbori[0].novi);
    EXPECT_EQ(izbori[0].nastavak, QStringLiteral("bak"));
    EXPECT_FALSE(izbori[1].novi);
    EXPECT_EQ(izbori[1].nastavak, QStringLiteral("*.bak"));
    const QStringList ocekivani =
        jePostgres() ? QStringList{QStringLiteral("it's a; b.bak")}
                     : QStringList{QStringLiteral("it's a; b.bak"), QStringLiteral("zorel.db")};
    EXPECT_EQ(fajlovi(), ocekivani);
}

TEST_F(BekapDb, NeuspesnoVracanjeOstavljaStaruBazu) {
    struct Slucaj {
        const char* ime;
        std::function<void(const QString&)> napravi;  // nullptr: the file does not exist
    };
    const std::vector<Slucaj> slucajevi = {
        {"nema fajla", nullptr},
        {"smece", [](const QString& p) { upisi(p, QByteArray(8192, 'z')); }},
        {"prazan fajl", [](const QString& p) { upisi(p, {}); }},
        {"tudja baza",
         [this](const QString& p) {
             if (jePostgres()) {
                 // A dump of a database that is not ours.
                 const QString tudja = imeBaze() + QStringLiteral("_tudja");
                 Sql::izvrsi(db(),
                             QStringLiteral("CREATE DATABASE ") + Dijalekt::navediTacno(tudja));
                 modBaza::otvori(QLatin1String(modBaza::kCnBaza), postgresKonString(tudja), false);
                 Sql::izvrsi(db(), QStringLiteral("CREATE TABLE T (a INTEGER)"));
                 modBaza::BekapUFajl(p);
                 modBaza::otvori(QLatin1String(modBaza::kCnBaza), konString());
                 test::obrisiBazu(db(), tudja);
             } else {
                 {
                     QSqlDatabase t = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                                QStringLiteral("tudja"));
                     t.setDatabaseName(p);
                     ASSERT_TRUE(t.open());
                     Sql::izvrsi(t, QStringLiteral("CREATE TABLE T (a INTEGER)"));
                     t.close();
                 }
                 QSqlDatabase::removeDatabase(QStringLiteral("tudja"));
             }
         }},
        // A backup of a database that holds the version table and nothing else (on SQLite also
        // one claiming a version this build does not know).
        {"samo tabela verzija",
         [this](const QString& p) {
             if (jePostgres()) {
                 const QString tudja = imeBaze() + QStringLiteral("_verzije");
                 const RecordSet verzije = Sql::upit(
                     db(), QStringLiteral("SELECT Sv_Modul, Sv_Verzija FROM Sema_Verzija"));
                 Sql::izvrsi(db(),
                             QStringLiteral("CREATE DATABASE ") + Dijalekt::navediTacno(tudja));
                 modBaza::otvori(QLatin1String(modBaza::kCnBaza), postgresKonString(tudja), false);
                 Sql::izvrsi(
                     db(),
                     QStringLiteral(
                         "CREATE TABLE Sema_Verzija (Sv_Modul VARCHAR(50), Sv_Verzija INTEGER)"));
                 for (RecordSet v = verzije; !v.Eof(); v.MoveNext())
                     Sql::izvrsi(
                         db(), QStringLiteral("INSERT INTO Sema_Verzija VALUES (:m, :v)"),
                         {{QStringLiteral("m"), v.value(0)}, {QStringLiteral("v"), v.value(1)}});
                 modBaza::BekapUFajl(p);
                 modBaza::otvori(QLatin1String(modBaza::kCnBaza), konString());
                 test::obrisiBazu(db(), tudja);
             } else {
                 modBaza::BekapUFajl(p);
                 DrugaVeza v(p);
                 QSqlDatabase d = QSqlDatabase::database(QStringLiteral("druga_veza"), false);
                 QStringList tabele;
                 for (QSqlQuery q(
                          QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                         "name NOT IN ('Sema_Verzija', 'sqlite_sequence')"),
                          d);
                      q.next();)
                     tabele << q.value(0).toString();
                 ASSERT_FALSE(tabele.isEmpty());
                 for (const QString& t : tabele)
                     ASSERT_TRUE(QSqlQuery(d).exec(QStringLiteral("DROP TABLE ") + t));
             }
         }},
        {"nepoznata verzija",
         [this](const QString& p) {
             const QVariant v = Sql::skalar(
                 db(),
                 QStringLiteral("SELECT Sv_Verzija FROM Sema_Verzija WHERE Sv_Modul = 'core'"));
             Sql::izvrsi(db(),
                         QStringLiteral(
                             "UPDATE Sema_Verzija SET Sv_Verzija = 999 WHERE Sv_Modul = 'core'"));
             modBaza::BekapUFajl(p);
             Sql::izvrsi(
                 db(),
                 QStringLiteral("UPDATE Sema_Verzija SET Sv_Verzija = :v WHERE Sv_Modul = 'core'"),
                 {{QStringLiteral("v"), v}});
         }},
        {"ostecen bekap",
         [](const QString& p) {
             modBaza::BekapUFajl(p);
             QByteArray b = procitaj(p);
             // The first half, with the file's header, stays.
             const qsizetype pola = b.size() / 2;
             b.replace(pola, b.size() - pola, QByteArray(b.size() - pola, 'z'));
             upisi(p, b);
         }},
    };
    const QStringList pre = nazivi();
    int redni = 0;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        izabrani = putanja(QStringLiteral("pokusaj%1.bak").arg(++redni));
        if (s.napravi) s.napravi(izabrani);
        poruke.poruke.clear();

        EXPECT_FALSE(modBaza::VratiBazu());
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tip, 4);
        EXPECT_EQ(poruke.poruke[0].ikona, 4);
        EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Konektovanje"));
        // The failure says why, after its own line.
        EXPECT_TRUE(poruke.poruke[0].tekst.startsWith(kNeuspeh + u'\n'))
            << qPrintable(poruke.poruke[0].tekst);
        // Shown with its own line converted and the cause after it.
        EXPECT_TRUE(poruke.poruke[0].prikaz.startsWith(QStringLiteral("Restore neuspešan!\n")))
            << qPrintable(poruke.poruke[0].prikaz);
        EXPECT_GT(poruke.poruke[0].tekst.size(), kNeuspeh.size() + 1);
        ASSERT_TRUE(db().isOpen());
        EXPECT_EQ(nazivi(), pre);
        EXPECT_EQ(ostaci(), QStringList());
    }
    dodaj(QStringLiteral("posle"));
    EXPECT_EQ(nazivi().size(), pre.size() + 1);
}

// Whole or nothing: a failure at any checkpoint of a restore (the swapped-in database failing to
// open included) leaves the old database open and as it was.
TEST_F(BekapDb, VracanjeCeloIliNista) {
    const QString bekap = putanja(QStringLiteral("b.bak"));
    modBaza::BekapUFajl(bekap);
    izmeni();
    // A clean restore counts the restore's checkpoints; then the same change is made again.
    TestKuka::resetuj();
    modBaza::VratiIzFajla(bekap);
    const int tacaka = TestKuka::brojTacaka();
    TestKuka::resetuj();
    ASSERT_GT(tacaka, 1);
    izmeni();
    const QStringList pre = nazivi();
    // A failure at any checkpoint leaves the old database as it was. Each restore applies the
    // whole schema, whose checkpoints grow with it, so the first and last points and an even
    // spread between them stand for the rest: every one of about 40 on SQLite; on PostgreSQL,
    // where a restore rebuilds the whole database, the quarters.
    const int korak = jePostgres() ? std::max(1, tacaka / 4) : std::max(1, tacaka / 40);
    std::vector<int> tacke;
    for (int n = 1; n <= tacaka; ++n)
        if (n <= 3 || n >= tacaka - 2 || n % korak == 0) tacke.push_back(n);
    for (const int n : tacke) {
        SCOPED_TRACE(n);
        TestKuka::postavi(n);
        bool uspeo = true;
        try {
            modBaza::VratiIzFajla(bekap);
        } catch (const Greska&) {
            uspeo = false;
        }
        TestKuka::resetuj();
        ASSERT_FALSE(uspeo);
        ASSERT_TRUE(db().isOpen());
        EXPECT_EQ(nazivi(), pre);
        EXPECT_EQ(ostaci(), QStringList());
    }
    modBaza::VratiIzFajla(bekap);
    EXPECT_EQ(nazivi(), (QStringList{QStringLiteral("prvi"), QStringLiteral("drugi")}));
    EXPECT_EQ(ostaci(), QStringList());
}

// The name of the database always holds a whole database: at the moment between keeping the old
// one aside and putting the new one in its place (where a crash could come), the file under the
// name is still the old database, and the new one replaces it in one rename.
TEST_F(BekapDb, ImeBazeUvekDrziCeluBazu) {
    if (jePostgres()) GTEST_SKIP() << "samo SQLite (PostgreSQL menja imena u jednoj transakciji)";
    const QString bekap = putanja(QStringLiteral("b.bak"));
    modBaza::BekapUFajl(bekap);
    izmeni();
    const QStringList pre = nazivi();
    QStringList usred;
    TestKuka::postaviRadnju("Bekap.zamena", [&] {
        ASSERT_TRUE(QFileInfo::exists(putanja(QStringLiteral("zorel.db"))));
        DrugaVeza v(putanja(QStringLiteral("zorel.db")));
        usred = v.nazivi();
    });
    modBaza::VratiIzFajla(bekap);
    EXPECT_EQ(usred, pre);
    EXPECT_EQ(nazivi(), (QStringList{QStringLiteral("prvi"), QStringLiteral("drugi")}));
    EXPECT_EQ(ostaci(), QStringList());
}

TEST_F(BekapDb, BekapSaIzboromFajla) {
    enum class Ishod { Nista, Izvrsen, Greska };
    struct Slucaj {
        const char* ime;
        const char* fajl;  // nullptr: the chooser was cancelled
        bool postoji;
        int odgovor;
        Ishod ishod;
    };
    const std::vector<Slucaj> slucajevi = {
        {"odustao", nullptr, false, 0, Ishod::Nista},
        {"novi fajl", "novi.bak", false, 0, Ishod::Izvrsen},
        {"postoji, Ne", "ne.bak", true, modOpsti::IzlazNe, Ishod::Nista},
        {"postoji, Da", "da.bak", true, modOpsti::IzlazDa, Ishod::Izvrsen},
        {"nema foldera", "nema/x.bak", false, 0, Ishod::Greska},
        {"nema foldera, kodna slova u putanji", "ne@ma[1]/x.bak", false, 0, Ishod::Greska},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        izabrani = s.fajl ? putanja(QString::fromLatin1(s.fajl)) : QString();
        if (s.postoji) upisi(izabrani, "staro");
        const QStringList fajloviPre = fajlovi();
        poruke.poruke.clear();
        poruke.odgovori = {s.odgovor};

        modBaza::BekapBaze();
        size_t i = 0;
        if (s.postoji) {
            ASSERT_GT(poruke.poruke.size(), i);
            EXPECT_EQ(poruke.poruke[i].tip, 3);
            EXPECT_EQ(poruke.poruke[i].ikona, 3);
            EXPECT_EQ(poruke.poruke[i].naslov, QStringLiteral("Bekap"));
            EXPECT_EQ(
                poruke.poruke[i].tekst,
                QStringLiteral("Fajl ve} postoji. @elite li da novi fajl prepi{ete preko njega?"));
            ++i;
        }
        switch (s.ishod) {
            case Ishod::Nista:
                if (s.postoji) {
                    EXPECT_EQ(procitaj(izabrani), QByteArray("staro"));
                }
                EXPECT_EQ(fajlovi(), fajloviPre);
                break;
            case Ishod::Izvrsen:
                ASSERT_GT(poruke.poruke.size(), i);
                EXPECT_EQ(poruke.poruke[i].tip, 1);
                EXPECT_EQ(poruke.poruke[i].tekst, kUspeh);
                ++i;
                proveriDaJeBekap(izabrani);
                break;
            case Ishod::Greska:
                ASSERT_GT(poruke.poruke.size(), i);
                EXPECT_TRUE(poruke.poruke[i].obavestenje);
                EXPECT_FALSE(poruke.poruke[i].tekst.isEmpty());
                // The path is shown as it stands.
                EXPECT_TRUE(poruke.poruke[i].prikaz.contains(izabrani))
                    << poruke.poruke[i].prikaz.toStdString();
                ++i;
                break;
        }
        EXPECT_EQ(poruke.poruke.size(), i);
    }
}

// The database runs on the write-ahead log: a committed row that is still only in the log is in
// the backup, and the backup is one file that needs no log of its own.
TEST_F(BekapDb, BekapSadrziIZapiseIzLoga) {
    if (jePostgres()) GTEST_SKIP() << "samo SQLite";
    ASSERT_EQ(Sql::skalar(db(), QStringLiteral("PRAGMA journal_mode")).toString(),
              QStringLiteral("wal"));
    // No checkpoint moves the rows into the file meanwhile.
    Sql::izvrsi(db(), QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
    dodaj(QStringLiteral("u logu"));
    const QString samoFajl = putanja(QStringLiteral("samo_fajl.db"));
    ASSERT_TRUE(QFile::copy(putanja(QStringLiteral("zorel.db")), samoFajl));
    ASSERT_FALSE(DrugaVeza(samoFajl).nazivi().contains(QStringLiteral("u logu")));

    const QString bekap = putanja(QStringLiteral("b.bak"));
    modBaza::BekapUFajl(bekap);
    // Bytes 18 and 19 of the header are 1 in the rollback-journal mode, 2 in the log's.
    EXPECT_EQ(procitaj(bekap).mid(18, 2), QByteArray("\x01\x01"));
    EXPECT_EQ(
        DrugaVeza(bekap).nazivi(),
        (QStringList{QStringLiteral("prvi"), QStringLiteral("drugi"), QStringLiteral("u logu")}));
    EXPECT_FALSE(QFile::exists(bekap + QStringLiteral("-wal")));
}

// A log that outlives the connection (kept by SQLITE_FCNTL_PERSIST_WAL, as a program may ask
// for) is still valid, and SQLite would replay it into any file of that name: a restore puts it
// aside with the old file, so the restored database reads only its own.
TEST_F(BekapDb, VracanjeNeCitaStariLog) {
    if (jePostgres()) GTEST_SKIP() << "samo SQLite";
    const QString bekap = putanja(QStringLiteral("b.bak"));
    modBaza::BekapUFajl(bekap);
    int zadrzati = 1;
    ASSERT_EQ(sqlite3_file_control(sqliteVeza(db()), "main", SQLITE_FCNTL_PERSIST_WAL, &zadrzati),
              SQLITE_OK);
    Sql::izvrsi(db(), QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
    izmeni();

    modBaza::VratiIzFajla(bekap);
    EXPECT_EQ(nazivi(), (QStringList{QStringLiteral("prvi"), QStringLiteral("drugi")}));
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("PRAGMA integrity_check")).toString(),
              QStringLiteral("ok"));
    EXPECT_EQ(ostaci(), QStringList());
    // The restored database goes on in its own log, also after it is opened again.
    dodaj(QStringLiteral("posle"));
    modBaza::otvori(QLatin1String(modBaza::kCnBaza), konString());
    EXPECT_EQ(nazivi(), (QStringList{QStringLiteral("prvi"), QStringLiteral("drugi"),
                                     QStringLiteral("posle")}));
}

// Refused before anything is touched: a backup over the database's own file, and both
// operations while a transaction is in progress.
TEST_F(BekapDb, OdbijaNebezbedno) {
    const QString bekap = putanja(QStringLiteral("b.bak"));
    modBaza::BekapUFajl(bekap);
    if (!jePostgres()) {
        EXPECT_THROW(modBaza::BekapUFajl(putanja(QStringLiteral("zorel.db"))), Greska);
    }
    {
        Transakcija t;
        dodaj(QStringLiteral("u transakciji"));
        EXPECT_THROW(modBaza::BekapUFajl(putanja(QStringLiteral("t.bak"))), Greska);
        EXPECT_THROW(modBaza::VratiIzFajla(bekap), Greska);
        t.Potvrdi();
    }
    EXPECT_EQ(nazivi(), (QStringList{QStringLiteral("prvi"), QStringLiteral("drugi"),
                                     QStringLiteral("u transakciji")}));
    EXPECT_FALSE(QFile::exists(putanja(QStringLiteral("t.bak"))));
}

// A restore brings back the data and the schema the program knows: a trigger planted in the
// database before the backup (one of the file's own, on a table of the program) is not in the
// restored database, and the table it would have written keeps only the restored rows; the
// program's own triggers are there.
TEST_F(BekapDb, VracanjeIzostavljaNepoznatOkidac) {
    if (jePostgres()) {
        Sql::izvrsi(db(), QStringLiteral("CREATE FUNCTION zorel_podmetnuto() RETURNS trigger "
                                         "LANGUAGE plpgsql AS $$ BEGIN INSERT INTO Test_Bekap "
                                         "(Tb_Naziv) VALUES ('podmetnuto'); RETURN NEW; END $$"));
        Sql::izvrsi(db(), QStringLiteral("CREATE TRIGGER podmetnut AFTER UPDATE ON Parametri FOR "
                                         "EACH ROW EXECUTE FUNCTION zorel_podmetnuto()"));
    } else {
        Sql::izvrsi(db(), QStringLiteral("CREATE TRIGGER podmetnut AFTER UPDATE ON Parametri "
                                         "BEGIN INSERT INTO Test_Bekap (Tb_Naziv) VALUES "
                                         "('podmetnuto'); END"));
    }
    // The program's own triggers (their names begin with "opr_") apart.
    const auto okidaca = [&](bool svoji) {
        return Sql::skalar(
                   db(), (jePostgres() ? QStringLiteral("SELECT COUNT(*) FROM pg_trigger WHERE "
                                                        "NOT tgisinternal AND lower(tgname)")
                                       : QStringLiteral("SELECT COUNT(*) FROM sqlite_master "
                                                        "WHERE type = 'trigger' AND lower(name)")) +
                             (svoji ? QStringLiteral(" LIKE 'opr\\_%' ESCAPE '\\'")
                                    : QStringLiteral(" NOT LIKE 'opr\\_%' ESCAPE '\\'")))
            .toInt();
    };
    ASSERT_EQ(okidaca(false), 1);
    const int svojih = okidaca(true);
    EXPECT_GT(svojih, 0);
    const QString bekap = putanja(QStringLiteral("b.bak"));
    modBaza::BekapUFajl(bekap);
    modBaza::VratiIzFajla(bekap);
    EXPECT_EQ(okidaca(false), 0);
    EXPECT_EQ(okidaca(true), svojih);  // the program's come back with the database
    if (jePostgres()) {
        EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM pg_proc WHERE proname = "
                                                   "'zorel_podmetnuto'"))
                      .toInt(),
                  0);
    }
    Sql::izvrsi(db(), QStringLiteral("UPDATE Parametri SET Par_Vrednost = Par_Vrednost"));
    EXPECT_EQ(nazivi(), (QStringList{QStringLiteral("prvi"), QStringLiteral("drugi")}));
}

// The database, its log and every backup are for the program's user alone (0600), also a
// database file that was readable by others before it was opened.
TEST_F(BekapDb, FajloviSamoZaVlasnika) {
    const auto tudji = [](const QString& p) {
        return QFileInfo(p).permissions() &
               (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    };
    const QString bekap = putanja(QStringLiteral("b.bak"));
    modBaza::BekapUFajl(bekap);
    EXPECT_TRUE(QFileInfo::exists(bekap));
    EXPECT_EQ(tudji(bekap), 0);
    if (jePostgres()) return;
    const QString baza = putanja(QStringLiteral("zorel.db"));
    const auto proveri = [&] {
        for (const QString& f : QStringList{baza, baza + QStringLiteral("-wal")}) {
            SCOPED_TRACE(f.toStdString());
            EXPECT_TRUE(QFileInfo::exists(f));
            EXPECT_EQ(tudji(f), 0);
        }
    };
    proveri();
    // A file made elsewhere with the usual mode is narrowed when the program opens it.
    const auto siroko = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther;
    for (const QString& f : QStringList{baza, baza + QStringLiteral("-wal")})
        QFile(f).setPermissions(siroko);
    modBaza::otvori(QLatin1String(modBaza::kCnBaza), konString());
    proveri();
    // A new database in a new file.
    const QString nova = putanja(QStringLiteral("nova.db"));
    modBaza::otvori(QStringLiteral("nova"), QStringLiteral("Provider=SQLite;Data Source=") + nova);
    for (const QString& f : QStringList{nova, nova + QStringLiteral("-wal")}) {
        SCOPED_TRACE(f.toStdString());
        EXPECT_TRUE(QFileInfo::exists(f));
        EXPECT_EQ(tudji(f), 0);
    }
    modBaza::zatvori(QStringLiteral("nova"));
}

}  // namespace
