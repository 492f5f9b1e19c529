#include "core/racunari/clsRacunari.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

const QString kKonString =
    t("Provider=PostgreSQL;Server=srv1;Database=Firma1;User ID=zorel;Password=tajna1");

class RacunariDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        pj = Sql::skalar(db(), t("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) "
                                 "VALUES (1, 3, 'Radnja Čačak') RETURNING Pj_Id"))
                 .toInt();
    }
    int pj = 0;
    test::TestRukovalac poruke;
};

// Every member against the table, the legal person and the unit read through the joins, the
// connection string stored and returned exactly as given.
TEST_F(RacunariDb, ClanoviNadTabelom) {
    clsRacunari r;
    const int sa = r.Dodaj(1, pj, t("Server Čačak"), true, kKonString, t("10.0.0.5"));
    const int bez = r.Dodaj(1, 0, t("Kasa"), false, QString(), QString());
    ASSERT_GT(sa, 0);
    ASSERT_GT(bez, sa);

    r.Izlistaj();
    ASSERT_EQ(r.rsLista.RecordCount(), 2);
    EXPECT_EQ(r.rsLista.value("Rac_Id").toInt(), sa);
    EXPECT_EQ(r.rsLista.value("Rac_NAZIV").toString(), t("Server Čačak"));
    EXPECT_EQ(r.rsLista.value("Rac_Server").toInt(), -1);
    EXPECT_EQ(r.rsLista.value("Rac_ConnectionString").toString(), kKonString);
    EXPECT_EQ(r.rsLista.value("Pl_Naziv").toString(), t("Moja firma"));
    EXPECT_EQ(r.rsLista.value("Pj_Naziv").toString(), t("Radnja Čačak"));
    EXPECT_EQ(r.rsLista.value("Pj_Red_Br").toInt(), 3);
    r.rsLista.MoveNext();
    EXPECT_TRUE(r.rsLista.Fields("Pj_Id").isNull());  // no unit: Null, and no unit's name
    EXPECT_TRUE(r.rsLista.Fields("Pj_Naziv").isNull());

    ASSERT_TRUE(r.Izmeni(bez, 1, pj, t("Kasa 2"), true, t("Provider=SQLite;Data Source=k.db"),
                         t("10.0.0.9")));
    r.Vidi(bez);
    ASSERT_EQ(r.rsJedno.RecordCount(), 1);
    EXPECT_EQ(r.rsJedno.value("Pl_Id").toInt(), 1);
    EXPECT_EQ(r.rsJedno.value("Pj_Id").toInt(), pj);
    EXPECT_EQ(r.rsJedno.value("Rac_NAZIV").toString(), t("Kasa 2"));
    EXPECT_EQ(r.rsJedno.value("Rac_IP").toString(), t("10.0.0.9"));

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
    EXPECT_EQ(r.Dodaj(0, 0, t("Bez"), false, kKonString, QString()), 0);
    EXPECT_FALSE(r.Izmeni(999, 1, 0, t("Nema"), false, kKonString, QString()));
    ASSERT_EQ(poruke.poruke.size(), 2u);
    for (const auto& p : poruke.poruke) {
        EXPECT_TRUE(p.obavestenje);
        EXPECT_FALSE(p.tekst.contains(t("tajna1"))) << p.tekst.toStdString();
    }
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(t("BUS.Racunari")))
        << poruke.poruke[0].tekst.toStdString();
    EXPECT_EQ(Sql::skalar(db(), t("SELECT COUNT(*) FROM Racunari")).toInt(), 0);
}

// The user-activity log of adds, changes and deletes holds the computer's id, never its
// connection string.
TEST_F(RacunariDb, DnevnikAktivnostiBezLozinke) {
    sesija().blnKorisnickeAktivnosti = true;
    Sql::izvrsi(db(), t("INSERT INTO Tabele (Tab_Naziv, Tab_Dodaj, Tab_Izmeni, Tab_Brisi) "
                        "VALUES ('Racunari', -1, -1, -1)"));
    clsRacunari r;
    const int id = r.Dodaj(1, 0, t("Server"), true, kKonString, QString());
    ASSERT_GT(id, 0);
    ASSERT_TRUE(r.Izmeni(id, 1, 0, t("Server"), true, kKonString, QString()));
    ASSERT_TRUE(r.Brisi(id));
    RecordSet log = Sql::upit(db(), t("SELECT * FROM Korisnicke_Aktivnosti"));
    EXPECT_EQ(log.RecordCount(), 3);
    for (; !log.Eof(); log.MoveNext()) {
        EXPECT_EQ(log.value("Ka_Ident").toInt(), id);
        for (int i = 0; i < log.FieldCount(); ++i)
            EXPECT_FALSE(log.value(i).toString().contains(t("tajna1")))
                << log.definicija(i).ime.toStdString();
    }
}

}  // namespace
