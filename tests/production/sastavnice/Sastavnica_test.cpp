// Bills of materials: the secret rule of the lists, the first bill first, lines of a material
// or of an operation, the delete with the lines, a failed change reported as such, and the
// cost price of a bill that yields 2.
#include "data/Sesija.h"
#include "data/Sql.h"
#include "production/sastavnice/clsSastavnica.h"
#include "tests/stock/nivelacije/Lager.h"

using namespace zorel;

namespace {

QString tSastavnica(const char* s) { return QString::fromUtf8(s); }

class SastavnicaDb : public test::LagerDb {
  protected:
    void TearDown() override {
        sesija().blnVidetiTajnovite = false;
        LagerDb::TearDown();
    }
    static QList<int> idovi(RecordSet& rs) {
        QList<int> l;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) l << rs.value(tSastavnica("Zs_Id")).toInt();
        return l;
    }
    clsSastavnica s;
};

TEST_F(SastavnicaDb, TajneIRedosled) {
    const int p = roba(tSastavnica("P")), q = roba(tSastavnica("Q"));
    const int tajna = s.Dodaj(p, 1, 1, tSastavnica("Tajna"), tSastavnica("n"), true);
    const int javna = s.Dodaj(p, 2, 1, tSastavnica("Javna"), QString(), false);
    const int druga = s.Dodaj(q, 3, 1, tSastavnica("Druga"), QString(), false);
    ASSERT_GT(tajna, 0);

    struct Slucaj {
        bool vidiTajne;
        int robId;
        bool zaProveru;
        QList<int> bills;
    };
    const Slucaj slucajevi[] = {
        {false, p, false, {javna}},
        {false, p, true, {tajna, javna}},
        {true, p, false, {tajna, javna}},
        {false, 0, false, {javna, druga}},
        {false, roba(tSastavnica("R")), false, {}},
    };
    for (const Slucaj& c : slucajevi) {
        sesija().blnVidetiTajnovite = c.vidiTajne;
        c.zaProveru ? s.IzlistajZaProveru(c.robId) : s.Izlistaj(c.robId);
        EXPECT_EQ(idovi(s.rsZlista), c.bills) << c.vidiTajne << " " << c.robId << c.zaProveru;
    }
    // Whoever knows the id reads the bill.
    sesija().blnVidetiTajnovite = false;
    s.Vidi(tajna);
    EXPECT_NE(s.rsZJedno.value(tSastavnica("Zs_Poslovna_Tajna")).toInt(), 0);
    EXPECT_EQ(s.rsZJedno.value(tSastavnica("Zs_Napomena")).toString(), tSastavnica("n"));
}

TEST_F(SastavnicaDb, StavkeIBrisanje) {
    const int p = roba(tSastavnica("P")), m = roba(tSastavnica("M"));
    const int op =
        id("INSERT INTO Operacije (Op_Sifra, Op_Naziv) VALUES ('001', 'Rez') "
           "RETURNING Op_Id");
    const int zs = s.Dodaj(p, 1, 1, tSastavnica("S"), QString(), false);
    const int sm = s.DodajStavku(zs, m, 0, 1, 2, 5);
    const int so = s.DodajStavku(zs, 0, op, 2, 1, 0);
    s.IzlistajStavke(zs);
    ASSERT_EQ(s.rsSlista.RecordCount(), 2);
    EXPECT_EQ(s.rsSlista.value(tSastavnica("Ss_Id")).toInt(), sm);
    EXPECT_TRUE(s.rsSlista.value(tSastavnica("Op_Id")).isNull());
    s.rsSlista.MoveNext();
    EXPECT_TRUE(s.rsSlista.value(tSastavnica("Rob_Id")).isNull());
    EXPECT_EQ(s.rsSlista.value(tSastavnica("Op_NAZIV")).toString(), tSastavnica("Rez"));

    // A change the database refuses (no such article) is a failure, not a success.
    EXPECT_FALSE(s.IzmeniStavku(so, 999999, 0, 2, 1, 0));
    EXPECT_FALSE(s.Izmeni(zs, 999999, 1, 1, tSastavnica("S"), QString(), false));
    EXPECT_TRUE(s.IzmeniStavku(so, 0, op, 3, 2, 0));

    ASSERT_TRUE(s.Brisi(zs));
    EXPECT_EQ(Sql::skalar(db(), tSastavnica("SELECT COUNT(*) FROM Stv_Sast")).toInt(), 0);
    EXPECT_EQ(Sql::skalar(db(), tSastavnica("SELECT COUNT(*) FROM Zag_Sast")).toInt(), 0);
}

// A bill of 2 units, secret (costing sees it): a material of 2 with 10 % scrap at the average of
// its two positions (10 and 20) and an operation of 1 at 5: 38 for 2 units.
TEST_F(SastavnicaDb, CenaKostanja) {
    const int p = roba(tSastavnica("P")), m = roba(tSastavnica("M"));
    const int drugi =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
           "VALUES (1, 2, 'Magacin', -1) RETURNING Zlg_Id");
    pozicija(m, 1, 10, 0);
    pozicija(m, 1, 20, 0, drugi);
    const int op =
        id("INSERT INTO Operacije (Op_Sifra, Op_Naziv, Op_Cena) VALUES ('001', 'Rez', "
           "5) RETURNING Op_Id");
    const int zs = s.Dodaj(p, 1, 2, tSastavnica("S"), QString(), true);
    s.DodajStavku(zs, m, 0, 1, 2, 10);
    s.DodajStavku(zs, 0, op, 2, 1, 0);
    EXPECT_NEAR(s.DajCenuKostanja(p, 1), 19, 1e-9);
    EXPECT_NEAR(s.DajCenuKostanja(p, 3), 57, 1e-9);
    EXPECT_LE(s.DajCenuKostanja(m, 1), 0);
}

// The material's price over its positions: weighted by what each holds, empty positions left
// out; with nothing in stock anywhere, the plain average of the positions that carry a price.
TEST_F(SastavnicaDb, CenaKostanjaPonderisana) {
    struct Pozicija {
        double kolicina, cena;
    };
    struct Slucaj {
        const char* opis;
        std::vector<Pozicija> pozicije;
        double kolicinaSastavnice, cena;
    };
    const Slucaj slucajevi[] = {
        {"ponderisano, prazna izostavljena", {{10, 5.00}, {90, 6.00}, {0, 9.00}}, 1, 5.90},
        {"centi i razlomci",
         {{3.5, 2.10}, {1.25, 3.333}},
         2.5,
         2.5 * (3.5 * 2.10 + 1.25 * 3.333) / 4.75},
        {"nigde na stanju", {{0, 4.00}, {0, 0}, {0, 5.00}}, 1, 4.50},
    };
    int n = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int p = roba(tSastavnica("P") + QString::number(++n)),
                  m = roba(tSastavnica("M") + QString::number(n));
        int rbr = 10 * n;
        for (const Pozicija& poz : c.pozicije) {
            const int zlg =
                id(tSastavnica("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                               "VALUES (1, :r, 'L', -1) RETURNING Zlg_Id"),
                   {{tSastavnica("r"), ++rbr}});
            pozicija(m, poz.kolicina, poz.cena, 0, zlg);
        }
        const int zs = s.Dodaj(p, n, 1, tSastavnica("S"), QString(), false);
        s.DodajStavku(zs, m, 0, 1, c.kolicinaSastavnice, 0);
        EXPECT_NEAR(s.DajCenuKostanja(p, 1), c.cena, 1e-9);
    }
}

}  // namespace
