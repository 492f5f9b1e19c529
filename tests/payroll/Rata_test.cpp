// The instalments of one owner: added, listed with what their payment links paid, changed and
// deleted; exactly one owner; a paid instalment stays; a retail invoice's plan goes with it.
#include "data/Tekst.h"
#include "payroll/clsRata.h"
#include "tests/retail/racuni/Racun.h"

using namespace zorel;

namespace {

class RataDb : public test::MaloprodajaDb {
  protected:
    void uplata(int rataId, double iznos) {
        Sql::izvrsi(db(), s("INSERT INTO Uplate (Rata_Id, Upl_Potrazuje) VALUES (:r, :i)"),
                    {{s("r"), rataId}, {s("i"), iznos}});
    }
    int brojRata() { return id("SELECT COUNT(*) FROM Rate"); }
    static QDateTime dan(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }
};

TEST_F(RataDb, DodajIzlistajIzmeniBrisi) {
    const int zim = racun();
    clsRata r;
    const int prva = r.Dodaj(0, 0, zim, 0, 1, dan(2026, 7, 20), 33.3333, 0, 0, 0, s("N"));
    const int druga = r.Dodaj(0, 0, zim, 0, 2, dan(2026, 8, 20), 66.8167, 0, 0, 0, QString());
    ASSERT_GT(prva, 0);
    ASSERT_GT(druga, prva);
    // The owner stored, the others Null.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Rate WHERE Zim_Id = :z AND Zipor_Id IS NULL AND Zklj_Id "
                 "IS NULL AND Kre_Id IS NULL",
                 {{s("z"), zim}}),
              2);
    uplata(druga, 10.55);
    uplata(druga, 2.5);

    r.Izlistaj(0, 0, zim, 0);
    ASSERT_EQ(r.rsLista.RecordCount(), 2);
    r.rsLista.MoveFirst();
    EXPECT_EQ(r.rsLista.value(s("Rata_Id")).toInt(), prva);
    EXPECT_TRUE(r.rsLista.value(s("Placeno")).isNull());
    EXPECT_DOUBLE_EQ(r.rsLista.value(s("Rata_Iznos")).toDouble(), 33.3333);
    r.rsLista.MoveNext();
    EXPECT_EQ(r.rsLista.value(s("Rata_Red_Br")).toInt(), 2);
    EXPECT_NEAR(r.rsLista.value(s("Placeno")).toDouble(), 13.05, 1e-9);
    EXPECT_EQ(r.rsLista.value(s("Rata_Datum")).toDateTime().date(), QDate(2026, 8, 20));

    // Changed whole; the note cut to its 150 characters.
    EXPECT_TRUE(r.Izmeni(prva, 7, dan(2026, 9, 1), 12.3456, 1.5, 2.25, 0.75, QString(200, u'x')));
    const RecordSet v =
        Sql::upit(db(), s("SELECT * FROM Rate WHERE Rata_Id = :r"), {{s("r"), prva}});
    EXPECT_EQ(v.value(s("Rata_Red_Br")).toInt(), 7);
    EXPECT_DOUBLE_EQ(v.value(s("Rata_Iznos")).toDouble(), 12.3456);
    EXPECT_DOUBLE_EQ(v.value(s("Rata_Iznos_U_Devizi")).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(v.value(s("Rata_Kamata")).toDouble(), 2.25);
    EXPECT_DOUBLE_EQ(v.value(s("Rata_Kamata_U_Devizi")).toDouble(), 0.75);
    EXPECT_EQ(v.value(s("Rata_Napomena")).toString().size(), 150);

    // The paid one stays (its links would name nothing); the other goes.
    poruke.poruke.clear();
    EXPECT_FALSE(r.Brisi(druga));
    EXPECT_EQ(brojRata(), 2);
    EXPECT_TRUE(r.Brisi(prva));
    EXPECT_EQ(brojRata(), 1);
}

// Exactly one owner: none or two add nothing and report; a list names its owner only.
TEST_F(RataDb, JedanVlasnik) {
    const int zim = racun();
    const int drugi = racun();
    clsRata r;
    struct Slucaj {
        int zipor, zim;
    } const slucajevi[] = {{0, 0}, {0, -1}};
    for (const Slucaj& c : slucajevi) {
        poruke.poruke.clear();
        EXPECT_EQ(r.Dodaj(c.zipor, 0, c.zim, 0, 1, dan(2026, 7, 1), 1, 0, 0, 0, {}), 0);
        EXPECT_EQ(poruke.poruke.size(), 1u);
    }
    poruke.poruke.clear();
    EXPECT_EQ(r.Dodaj(0, 5, zim, 0, 1, dan(2026, 7, 1), 1, 0, 0, 0, {}), 0);
    EXPECT_EQ(brojRata(), 0);
    ASSERT_GT(r.Dodaj(0, 0, zim, 0, 1, QDateTime(), 1, 0, 0, 0, {}), 0);
    EXPECT_TRUE(vrednost("SELECT Rata_Datum FROM Rate").isNull());
    r.Izlistaj(0, 0, drugi, 0);
    EXPECT_TRUE(r.rsLista.IsOpen());
    EXPECT_EQ(r.rsLista.RecordCount(), 0);
    r.Izlistaj(0, 0, 0, 0);
    EXPECT_EQ(r.rsLista.RecordCount(), 0);
    r.Izlistaj(0, 0, zim, 0);
    EXPECT_EQ(r.rsLista.RecordCount(), 1);
}

// Deleting a retail invoice deletes its plan.
TEST_F(RataDb, PlanIdeSaRacunom) {
    const int zim = racun();
    ASSERT_GT(clsRata().Dodaj(0, 0, zim, 0, 1, dan(2026, 7, 1), 50.5, 0, 0, 0, {}), 0);
    ASSERT_TRUE(clsZaglavljeMLPracuna().Brisi(zim));
    EXPECT_EQ(brojRata(), 0);
}

}  // namespace
