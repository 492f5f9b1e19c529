#include "core/UdaljenaBaza.h"
#include "core/KonekcioniString.h"
#include "core/Modalno.h"
#include "core/Tajne.h"
#include "core/firme/clsKomitent.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"
#include "ui/admin/racunari/Registracija.h"

#include <QFile>
#include <QFileInfo>

using namespace zorel;

namespace {

class UdaljenaBazaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        udaljena = QStringLiteral("Provider=SQLite;Data Source=") + folder() +
                   QStringLiteral("/udaljena.db");
        Sql::izvrsi(
            db(),
            QStringLiteral(
                "INSERT INTO Parametri (Par_Naziv, Par_Vrednost) VALUES ('mesto', 'lokalna')"));
    }
    // The site's database: a whole database of this program.
    void pripremiUdaljenu() {
        modBaza::otvori(QStringLiteral("priprema"), udaljena);
        modBaza::zatvori(QStringLiteral("priprema"));
    }
    QString mesto() {
        return Sql::skalar(
                   db(),
                   QStringLiteral("SELECT Par_Vrednost FROM Parametri WHERE Par_Naziv = 'mesto'"))
            .toString();
    }
    QString udaljena;
    QString lokacija;
    bool prijavaUspeva = true;
    test::TestRukovalac poruke;
    // The site chooser and the sign-in stand in; the program's are back afterwards.
    test::ZameniKuku<std::function<std::optional<modBaza::IzabranaLokacija>()>> izbor_{
        &modBaza::postaviIzborLokacije, [this]() -> std::optional<modBaza::IzabranaLokacija> {
            if (lokacija.isEmpty()) return std::nullopt;
            return modBaza::IzabranaLokacija{lokacija, QStringLiteral("Beograd")};
        }};
    test::ZameniKuku<std::function<bool()>> prijava_{&modBaza::postaviPrijavuNaUdaljenuBazu,
                                                     [this] {
                                                         sesija().lngKorId = 42;
                                                         sesija().lngKomId = 9;
                                                         return prijavaUspeva;
                                                     }};
};

TEST_F(UdaljenaBazaDb, BezIzboraNistaSeNeMenja) {
    EXPECT_FALSE(modBaza::PoveziNaUdaljeniServer());
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(mesto(), QStringLiteral("lokalna"));
}

TEST_F(UdaljenaBazaDb, NeuspelaPrijavaVracaPrethodnoStanje) {
    pripremiUdaljenu();
    lokacija = udaljena;
    prijavaUspeva = false;
    // A sign-in that fails half-way has already changed more than the user and the firm.
    sesija().strBekapPath = QStringLiteral("/lokalni/bekap");
    clsKomitent::deljeni().rsJedno =
        Sql::upit(db(), QStringLiteral("SELECT Kom_Id, Kom_NAZIV FROM Komitenti"));
    modBaza::postaviPrijavuNaUdaljenuBazu([] {
        sesija().lngKorId = 42;
        sesija().lngKomId = 9;
        sesija().strBekapPath = QStringLiteral("/udaljeni/bekap");
        sesija().blnServisniRezim = true;
        clsKomitent::deljeni().rsJedno = RecordSet();
        return false;
    });
    EXPECT_TRUE(modBaza::PoveziNaUdaljeniServer());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Neuspe{na prijava!"));
    EXPECT_EQ(sesija().lngKorId, 1);
    EXPECT_EQ(sesija().lngKomId, 1);
    EXPECT_EQ(sesija().strBekapPath, QStringLiteral("/lokalni/bekap"));
    EXPECT_FALSE(sesija().blnServisniRezim);
    ASSERT_TRUE(clsKomitent::deljeni().rsJedno.IsOpen());
    EXPECT_EQ(clsKomitent::deljeni().rsJedno.RecordCount(), 1);
    clsKomitent::deljeni().rsJedno = RecordSet();
    EXPECT_EQ(sesija().strKonekcija, konString());
    EXPECT_EQ(mesto(), QStringLiteral("lokalna"));
    EXPECT_EQ(modBaza::StatusServera(), QStringLiteral("Server: lokalni"));
}

TEST_F(UdaljenaBazaDb, NedostupnaBazaVracaPrethodnuVezu) {
    lokacija = QStringLiteral("Provider=SQLite;Data Source=") + folder() +
               QStringLiteral("/nema/folder/x.db");
    EXPECT_TRUE(modBaza::PoveziNaUdaljeniServer());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    // The message names the cause after its text.
    const QString pocetak = QStringLiteral("Greska pri konektovanju baze podataka ");
    EXPECT_TRUE(poruke.poruke[0].tekst.startsWith(pocetak)) << qPrintable(poruke.poruke[0].tekst);
    EXPECT_GT(poruke.poruke[0].tekst.size(), pocetak.size());
    EXPECT_EQ(mesto(), QStringLiteral("lokalna"));
}

// The message is converted for display, the cause after it as it stands: a path keeps the
// characters that the 7-bit letters use.
TEST_F(UdaljenaBazaDb, UzrokSePrikazujeKakavJeste) {
    const QString fajl = folder() + QStringLiteral("/[arhiva]{2026}@firma.db");
    lokacija = QStringLiteral("Provider=SQLite;Data Source=") + fajl;
    EXPECT_TRUE(modBaza::PoveziNaUdaljeniServer());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tip, 4);
    EXPECT_EQ(poruke.poruke[0].prikaz,
              QStringLiteral("Greska pri konektovanju baze podataka Nema fajla: ") + fajl);
    EXPECT_EQ(mesto(), QStringLiteral("lokalna"));
}

// A database that is not this program's is refused before anything is written there: a missing
// file is not made, an empty or a foreign file stays byte for byte, an empty server database
// gets no table.
TEST_F(UdaljenaBazaDb, BazaBezSemeOdbijenaINistaNeUpisano) {
    const QString nema = folder() + QStringLiteral("/nema.db");
    const QString prazan = folder() + QStringLiteral("/prazan.db");
    const QString tudja = folder() + QStringLiteral("/tudja.db");
    {
        QFile f(prazan);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
        QSqlDatabase t =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tudja"));
        t.setDatabaseName(tudja);
        ASSERT_TRUE(t.open());
        Sql::izvrsi(t, QStringLiteral(
                           "CREATE TABLE Sema_Verzija (Sv_Modul VARCHAR(50), Sv_Verzija INTEGER)"));
        Sql::izvrsi(t, QStringLiteral("INSERT INTO Sema_Verzija VALUES ('core', 1)"));
        t.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tudja"));
    const auto sadrzaj = [](const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nema)");
    };
    QStringList lokacije;
    for (const QString& p : {nema, prazan, tudja})
        lokacije << QStringLiteral("Provider=SQLite;Data Source=") + p;
    QString praznaServerska;
    if (jePostgres()) {
        praznaServerska = KonekcioniString::parsiraj(konString()).baza + QStringLiteral("_prazna");
        Sql::izvrsi(db(),
                    QStringLiteral("CREATE DATABASE ") + Dijalekt::navediTacno(praznaServerska));
        lokacije << postgresKonString(praznaServerska);
    }
    const QByteArray prazanPre = sadrzaj(prazan), tudjaPre = sadrzaj(tudja);
    bool prijavljen = false;
    modBaza::postaviPrijavuNaUdaljenuBazu([&] { return prijavljen = true; });
    for (const QString& l : lokacije) {
        SCOPED_TRACE(l.toStdString());
        lokacija = l;
        poruke.poruke.clear();
        EXPECT_TRUE(modBaza::PoveziNaUdaljeniServer());
        ASSERT_EQ(poruke.poruke.size(), 1u);
        // A failed connection names its cause after the message.
        if (l.endsWith(QLatin1String("/nema.db")))
            EXPECT_TRUE(poruke.poruke[0].tekst.startsWith(
                QStringLiteral("Greska pri konektovanju baze podataka Nema fajla: ")))
                << poruke.poruke[0].tekst.toStdString();
        else
            EXPECT_EQ(poruke.poruke[0].tekst,
                      QStringLiteral("Izabrana baza nema shemu ovog programa."));
        EXPECT_FALSE(prijavljen);
        EXPECT_EQ(sesija().strKonekcija, konString());
        EXPECT_EQ(mesto(), QStringLiteral("lokalna"));
    }
    EXPECT_FALSE(QFileInfo::exists(nema));
    EXPECT_EQ(sadrzaj(prazan), prazanPre);
    EXPECT_EQ(sadrzaj(tudja), tudjaPre);
    if (jePostgres()) {
        {
            QSqlDatabase p = modBaza::otvori(QStringLiteral("prazna"),
                                             postgresKonString(praznaServerska), false);
            EXPECT_EQ(
                Sql::skalar(
                    p, QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname = 'public'"))
                    .toInt(),
                0);
        }
        modBaza::zatvori(QStringLiteral("prazna"));
        test::obrisiBazu(db(), praznaServerska);
    }
}

TEST_F(UdaljenaBazaDb, PrelazakIPovratak) {
    if (jePostgres()) GTEST_SKIP() << "the site database here is a SQLite file";
    pripremiUdaljenu();
    lokacija = udaljena;
    ASSERT_TRUE(modBaza::PoveziNaUdaljeniServer());
    EXPECT_EQ(poruke.poruke.back().tekst,
              QStringLiteral("Povezivanje sa dislociranim serverom uspe{no!"));
    EXPECT_EQ(modBaza::StatusServera(), QStringLiteral("Server: Beograd"));
    EXPECT_EQ(sesija().lngKorId, 42);
    EXPECT_EQ(mesto(), QString());  // the site's own, new database
    ASSERT_TRUE(modBaza::PoveziNaLokalniServer());
    EXPECT_EQ(poruke.poruke.back().tekst,
              QStringLiteral("Razvezivanje sa dislociranim serverom uspe{no!"));
    EXPECT_EQ(modBaza::StatusServera(), QStringLiteral("Server: lokalni"));
    EXPECT_EQ(mesto(), QStringLiteral("lokalna"));
}

// The switch with the site chooser installed at start-up: the user picks a registered computer,
// whose stored connection string (password included) is opened as it stands.
class UdaljenaBazaIzborDb : public UdaljenaBazaDb {
  protected:
    void SetUp() override {
        UdaljenaBazaDb::SetUp();
        ui::admin::racunari::PoveziIzborLokacije();
        Modalno::postaviRukovaoca([this](QObject* f) {
            izbori.push_back(f->objectName());
            QMetaObject::invokeMethod(f, "Ucitaj");
            QMetaObject::invokeMethod(f, "cmdOdaberi_Click");
            return 1;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        UdaljenaBazaDb::TearDown();
        ui::admin::racunari::PoveziIzborLokacije();
    }
    std::vector<QString> izbori;
};

TEST_F(UdaljenaBazaIzborDb, IzabraniRacunarPrebacujeIliVracaPrethodno) {
    pripremiUdaljenu();
    struct Slucaj {
        const char* opis;
        QString konString;
        bool prijava;
        QString poruka;
        bool prebaceno;
    };
    const std::vector<Slucaj> slucajevi = {
        {"prijava uspeva", udaljena + QStringLiteral(";Password=tajna"), true,
         QStringLiteral("Povezivanje sa dislociranim serverom uspe{no!"), true},
        {"prijava ne uspeva", udaljena, false, QStringLiteral("Neuspe{na prijava!"), false},
        {"losa veza",
         QStringLiteral("Provider=SQLite;Data Source=") + folder() + QStringLiteral("/nema/x.db"),
         true, QStringLiteral("Greska pri konektovanju baze podataka "), false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // the site database is a SQLite file: from PostgreSQL only the failures are tried
        if (c.prebaceno && jePostgres()) continue;
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Racunari"));
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Racunari (Pl_Id, Rac_NAZIV, Rac_ConnectionString) "
                                   "VALUES (1, 'Beograd', :k)"),
                    {{QStringLiteral("k"), c.konString}});
        sesija().lngKorId = 1;
        sesija().lngKomId = 1;
        prijavaUspeva = c.prijava;
        izbori.clear();
        poruke.poruke.clear();
        EXPECT_TRUE(modBaza::PoveziNaUdaljeniServer());
        EXPECT_EQ(izbori, std::vector<QString>{QStringLiteral("F_Racunari_Izbor")});
        ASSERT_FALSE(poruke.poruke.empty());
        EXPECT_TRUE(poruke.poruke.back().tekst.startsWith(c.poruka))
            << qPrintable(poruke.poruke.back().tekst);
        if (c.prebaceno) {
            // The site's string as the table keeps it: its password apart, read back the same.
            EXPECT_EQ(Tajne::MaskirajLozinku(sesija().strKonekcija),
                      Tajne::MaskirajLozinku(c.konString));
            EXPECT_EQ(KonekcioniString::parsiraj(sesija().strKonekcija).lozinka,
                      KonekcioniString::parsiraj(c.konString).lozinka);
            EXPECT_EQ(sesija().lngKorId, 42);
            EXPECT_EQ(modBaza::StatusServera(), QStringLiteral("Server: Beograd"));
            EXPECT_EQ(mesto(), QString());
            ASSERT_TRUE(modBaza::PoveziNaLokalniServer());
        } else {
            EXPECT_EQ(sesija().lngKorId, 1);
            EXPECT_EQ(sesija().lngKomId, 1);
            EXPECT_EQ(sesija().strKonekcija, konString());
            EXPECT_EQ(modBaza::StatusServera(), QStringLiteral("Server: lokalni"));
        }
        EXPECT_EQ(mesto(), QStringLiteral("lokalna"));
    }
}

}  // namespace
