#include "core/racunari/clsRacunari.h"
#include <QFile>
#include <QFileInfo>
#include "core/KonekcioniString.h"
#include "core/Tajne.h"
#include "core/modBaza.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString tRacunari(const char* s) { return QString::fromUtf8(s); }

const QString kKonString =
    tRacunari("Provider=PostgreSQL;Server=srv1;Database=Firma1;User ID=zorel;Password=tajna1");

class RacunariDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        pj = Sql::skalar(db(),
                         tRacunari("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) "
                                   "VALUES (1, 3, 'Radnja Čačak') RETURNING Pj_Id"))
                 .toInt();
    }
    int pj = 0;
    test::TestRukovalac poruke;
};

// Every member against the table, the legal person and the unit read through the joins, the
// connection string returned as given but for its password, which is kept apart (a reference in
// its place that a connection reads back).
TEST_F(RacunariDb, ClanoviNadTabelom) {
    clsRacunari r;
    const int sa =
        r.Dodaj(1, pj, tRacunari("Server Čačak"), true, kKonString, tRacunari("10.0.0.5"));
    const int bez = r.Dodaj(1, 0, tRacunari("Kasa"), false, QString(), QString());
    ASSERT_GT(sa, 0);
    ASSERT_GT(bez, sa);

    r.Izlistaj();
    ASSERT_EQ(r.rsLista.RecordCount(), 2);
    EXPECT_EQ(r.rsLista.value("Rac_Id").toInt(), sa);
    EXPECT_EQ(r.rsLista.value("Rac_NAZIV").toString(), tRacunari("Server Čačak"));
    EXPECT_EQ(r.rsLista.value("Rac_Server").toInt(), -1);
    const QString sacuvan = r.rsLista.value("Rac_ConnectionString").toString();
    EXPECT_EQ(Tajne::MaskirajLozinku(sacuvan), Tajne::MaskirajLozinku(kKonString));
    EXPECT_FALSE(sacuvan.contains(tRacunari("tajna1")));
    EXPECT_EQ(KonekcioniString::parsiraj(sacuvan).lozinka, tRacunari("tajna1"));
    EXPECT_EQ(r.rsLista.value("Pl_Naziv").toString(), tRacunari("Moja firma"));
    EXPECT_EQ(r.rsLista.value("Pj_Naziv").toString(), tRacunari("Radnja Čačak"));
    EXPECT_EQ(r.rsLista.value("Pj_Red_Br").toInt(), 3);
    r.rsLista.MoveNext();
    EXPECT_TRUE(r.rsLista.Fields("Pj_Id").isNull());  // no unit: Null, and no unit's name
    EXPECT_TRUE(r.rsLista.Fields("Pj_Naziv").isNull());

    ASSERT_TRUE(r.Izmeni(bez, 1, pj, tRacunari("Kasa 2"), true,
                         tRacunari("Provider=SQLite;Data Source=k.db"), tRacunari("10.0.0.9")));
    r.Vidi(bez);
    ASSERT_EQ(r.rsJedno.RecordCount(), 1);
    EXPECT_EQ(r.rsJedno.value("Pl_Id").toInt(), 1);
    EXPECT_EQ(r.rsJedno.value("Pj_Id").toInt(), pj);
    EXPECT_EQ(r.rsJedno.value("Rac_NAZIV").toString(), tRacunari("Kasa 2"));
    EXPECT_EQ(r.rsJedno.value("Rac_IP").toString(), tRacunari("10.0.0.9"));

    EXPECT_TRUE(r.Brisi(sa));
    r.Izlistaj();
    EXPECT_EQ(r.rsLista.RecordCount(), 1);
    r.Vidi(sa);
    EXPECT_TRUE(r.rsJedno.IsOpen());
    EXPECT_EQ(r.rsJedno.RecordCount(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// Adding without a legal person and changing a computer that is gone are reported under the
// class's label and give 0 and false; nothing is written.
TEST_F(RacunariDb, GreskeSePrijavljuju) {
    clsRacunari r;
    EXPECT_EQ(r.Dodaj(0, 0, tRacunari("Bez"), false, kKonString, QString()), 0);
    EXPECT_FALSE(r.Izmeni(999, 1, 0, tRacunari("Nema"), false, kKonString, QString()));
    ASSERT_EQ(poruke.poruke.size(), 2u);
    for (const auto& p : poruke.poruke) {
        EXPECT_TRUE(p.obavestenje);
        EXPECT_FALSE(p.tekst.contains(tRacunari("tajna1"))) << p.tekst.toStdString();
    }
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(tRacunari("BUS.Racunari")))
        << poruke.poruke[0].tekst.toStdString();
    EXPECT_EQ(Sql::skalar(db(), tRacunari("SELECT COUNT(*) FROM Racunari")).toInt(), 0);
}

// The user-activity log of adds, changes and deletes holds the computer's id, never its
// connection string.
TEST_F(RacunariDb, DnevnikAktivnostiBezLozinke) {
    sesija().blnKorisnickeAktivnosti = true;
    Sql::izvrsi(db(), tRacunari("INSERT INTO Tabele (Tab_Naziv, Tab_Dodaj, Tab_Izmeni, Tab_Brisi) "
                                "VALUES ('Racunari', -1, -1, -1)"));
    clsRacunari r;
    const int id = r.Dodaj(1, 0, tRacunari("Server"), true, kKonString, QString());
    ASSERT_GT(id, 0);
    ASSERT_TRUE(r.Izmeni(id, 1, 0, tRacunari("Server"), true, kKonString, QString()));
    ASSERT_TRUE(r.Brisi(id));
    RecordSet log = Sql::upit(db(), tRacunari("SELECT * FROM Korisnicke_Aktivnosti"));
    EXPECT_EQ(log.RecordCount(), 3);
    for (; !log.Eof(); log.MoveNext()) {
        EXPECT_EQ(log.value("Ka_Ident").toInt(), id);
        for (int i = 0; i < log.FieldCount(); ++i)
            EXPECT_FALSE(log.value(i).toString().contains(tRacunari("tajna1")))
                << log.definicija(i).ime.toStdString();
    }
}

// A database in a file, so that a second connection reaches it.
class RacunariFajlDb : public RacunariDb {
  protected:
    bool uFajlu() const override { return true; }
};

// No password of a site stands in the table: saved, changed or found there from before, it is
// kept in the configuration folder for the program's user alone, and the stored string still
// opens the site's database with it.
TEST_F(RacunariFajlDb, LozinkaVanTabele) {
    const auto uTabeli = [&] {
        QStringList r;
        for (RecordSet rs = Sql::upit(db(), tRacunari("SELECT Rac_ConnectionString FROM Racunari"));
             !rs.Eof(); rs.MoveNext())
            r << rs.value(0).toString();
        return r.join(u'|');
    };
    // The test database itself, with a password its engine does not ask for.
    const QString mesto = konString() + tRacunari(";Password=Tajna;123\"x");
    const QString lozinka = KonekcioniString::parsiraj(mesto).lozinka;
    ASSERT_EQ(lozinka, tRacunari("Tajna"));
    const QString sNavodima = konString() + tRacunari(";Password=\"Ta;jna\"\"2\"");
    clsRacunari r;
    const int id = r.Dodaj(1, 0, tRacunari("Mesto"), true, mesto, QString());
    ASSERT_GT(id, 0);
    EXPECT_FALSE(uTabeli().contains(tRacunari("Tajna"))) << uTabeli().toStdString();
    ASSERT_TRUE(r.Izmeni(id, 1, 0, tRacunari("Mesto"), true, sNavodima, QString()));
    EXPECT_FALSE(uTabeli().contains(tRacunari("jna"))) << uTabeli().toStdString();
    // A row written by an older program moves its password out when it is read.
    const int staro =
        Sql::skalar(
            db(),
            tRacunari("INSERT INTO Racunari (Pl_Id, Rac_NAZIV, Rac_ConnectionString) VALUES "
                      "(1, 'Staro', :k) RETURNING Rac_Id"),
            {{tRacunari("k"), kKonString}})
            .toInt();
    r.Izlistaj();
    EXPECT_FALSE(uTabeli().contains(tRacunari("tajna1"))) << uTabeli().toStdString();
    ASSERT_EQ(r.rsLista.RecordCount(), 2);

    QFile fajl(Tajne::FajlLozinki());
    ASSERT_TRUE(fajl.exists());
    EXPECT_EQ(fajl.permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                     QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::Permissions());

    r.Vidi(id);
    const QString sacuvan = r.rsJedno.value("Rac_ConnectionString").toString();
    EXPECT_EQ(KonekcioniString::parsiraj(sacuvan).lozinka, tRacunari("Ta;jna\"2"));
    r.Vidi(staro);
    EXPECT_EQ(
        KonekcioniString::parsiraj(r.rsJedno.value("Rac_ConnectionString").toString()).lozinka,
        tRacunari("tajna1"));
    // The stored string opens the database.
    const QString proba = tRacunari("proba_mesta");
    QSqlDatabase veza = modBaza::otvori(proba, sacuvan, false);
    EXPECT_TRUE(veza.isOpen());
    EXPECT_EQ(Sql::skalar(veza, tRacunari("SELECT COUNT(*) FROM Racunari")).toInt(), 2);
    veza = QSqlDatabase();
    modBaza::zatvori(proba);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
