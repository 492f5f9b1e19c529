// A salary's value rows and the element matrix: rows made once per scheme element of the
// matrix's places with the element's percent; the list's order; the mapping of rows to cells
// and back (kinds, sub-order, "Sort", 4 decimals, 0 and Null); the recalculation's refusals; one
// object walked over two salaries as each alone; the rows of one salary saved whole or not at all.
#include "data/Greska.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"
#include "payroll/plate/clsStavkePlata_BUS.h"
#include "payroll/plate/clsStavkePlata_DAL.h"
#include "tests/payroll/plate/Plate.h"

#include <QDate>

using namespace zorel;

namespace {

#define S QStringLiteral

class StavkePlataDb : public test::PlateDb {
  protected:
    // A salary with its rows made from the scheme.
    int plataSaStavkama(const char* prezime) {
        const int plt = plata(op, radnik(prezime, QDate(2020, 1, 1)));
        EXPECT_EQ(clsStavkePlata_BUS().Formiraj(plt), -1);
        return plt;
    }
    // The row of the scheme element with that code.
    int red(int plt, const char* kod) {
        return id(
            "SELECT sp.Splt_Id FROM Stavke_Plata sp JOIN Shema_Obracuna_Plata sh ON "
            "sh.Sop_Id = sp.Sop_Id WHERE sp.Plt_Id = :p AND sh.Sop_Element = :e",
            {{S("p"), plt}, {S("e"), QString::fromLatin1(kod)}});
    }
    void postavi(int spltId, const QVariant& procenat, const QVariant& casova,
                 const QVariant& bodova, const QVariant& dinara) {
        Sql::izvrsi(db(),
                    S("UPDATE Stavke_Plata SET Splt_Procenat = :a, Splt_Casova = :b, "
                      "Splt_Bodova = :c, Splt_Dinara = :d WHERE Splt_Id = :s"),
                    {{S("a"), procenat},
                     {S("b"), casova},
                     {S("c"), bodova},
                     {S("d"), dinara},
                     {S("s"), spltId}});
    }
    static RecordSet lista(int plt) { return clsStavkePlata_DAL().Izlistaj(plt); }
    static bool isteMatrice(const clsStavkePlata_BUS& a, const clsStavkePlata_BUS& b) {
        for (int v = 3; v <= 6; ++v)
            for (int p = 0; p <= 20; ++p)
                for (int r = 1; r <= 15; ++r)
                    if (a.Niz(v, p, r) != b.Niz(v, p, r)) return false;
        return true;
    }
    int op = 0;
    void SetUp() override {
        PlateDb::SetUp();
        op = obracun(QDate(2026, 3, 1));
    }
};

// One row per element of the matrix's places, none added again; a third-level element and an
// order above 15 get none.
TEST_F(StavkePlataDb, FormirajJednomPoElementuSeme) {
    const int rodjak =
        id("SELECT Sop_Id FROM Shema_Obracuna_Plata WHERE Sop_Element = "
           "'PO_VREMENU'");
    id("INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, "
       "Sop_Naziv, Sop_Element, Sop_Procenat) VALUES (:r, 0, 1, 'Treci nivo', 'TRECI', 0) "
       "RETURNING Sop_Id",
       {{S("r"), rodjak}});
    id("INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, "
       "Sop_Naziv, Sop_Element, Sop_Procenat) VALUES (0, 16, 0, 'Van', 'VAN', 0) "
       "RETURNING Sop_Id");
    const int plt = plataSaStavkama("Perić");
    const int ocekivano = id("SELECT COUNT(*) FROM Shema_Obracuna_Plata") - 2;
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stavke_Plata WHERE Plt_Id = :p", {{S("p"), plt}}),
              ocekivano);
    EXPECT_EQ(red(plt, "TRECI"), 0);
    EXPECT_EQ(red(plt, "VAN"), 0);
    EXPECT_DOUBLE_EQ(vrednost("SELECT Splt_Procenat FROM Stavke_Plata WHERE Splt_Id = :s",
                              {{S("s"), red(plt, "UKUPNA_BRUTO_ZARADA")}})
                         .toDouble(),
                     100);
    Sql::izvrsi(db(), S("DELETE FROM Stavke_Plata WHERE Splt_Id = :s"),
                {{S("s"), red(plt, "OSTATAK")}});
    EXPECT_EQ(clsStavkePlata_BUS().Formiraj(plt), -1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stavke_Plata WHERE Plt_Id = :p", {{S("p"), plt}}),
              ocekivano);
    EXPECT_GT(red(plt, "OSTATAK"), 0);

    // Ordered by "Sort", then sub-order.
    RecordSet rs = lista(plt);
    ASSERT_EQ(rs.RecordCount(), ocekivano);
    std::pair<int, int> pre{0, -1};
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const std::pair<int, int> sad{rs.value(S("Sort")).toInt(),
                                      rs.value(S("Sop_Pod_Red_Br")).toInt()};
        EXPECT_LT(pre, sad);
        pre = sad;
    }
    EXPECT_EQ(pre.first, 15);
}

// Which cell a row's value lands in, rounded to 4 decimals, Null as 0; back into the list a 0
// is Null; saved at once it is 0, and the cell's value unrounded.
TEST_F(StavkePlataDb, MatricaIzListeINazad) {
    const int plt = plataSaStavkama("Perić");
    struct Slucaj {
        const char* kod;
        int podRedBr, redBr;
        QVariant procenat, casova, bodova, dinara;
        double c3, c4, c5, c6;
    };
    const Slucaj slucajevi[] = {
        {"PO_VREMENU", 1, 1, QVariant(), 167.5, 3.333, 12.345678, 0, 167.5, 3.333, 12.3457},
        {"UKUPNA_BRUTO_ZARADA", 0, 8, 100.0, QVariant(), 0.0, 99999.99, 100, 0, 0, 99999.99},
        {"RADNIK_PIO", 1, 9, 14.0, 0.00004, QVariant(), 13999.99, 14, 0, 0, 13999.99},
        {"UKUPNI_CASOVI", 0, 12, QVariant(), 167.55556, 1.23456, -0.01, 0, 167.5556, 1.2346, -0.01},
        {"POSLODAVAC_NEZAPOSLENI", 3, 15, 0.75, QVariant(), QVariant(), 0.01, 0.75, 0, 0, 0.01},
    };
    for (const Slucaj& c : slucajevi)
        postavi(red(plt, c.kod), c.procenat, c.casova, c.bodova, c.dinara);
    RecordSet rs = lista(plt);
    clsStavkePlata_BUS b;
    b.NapuniNiz(rs);
    EXPECT_TRUE(rs.Eof());
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.kod);
        EXPECT_DOUBLE_EQ(b.Niz(3, c.podRedBr, c.redBr), c.c3);
        EXPECT_DOUBLE_EQ(b.Niz(4, c.podRedBr, c.redBr), c.c4);
        EXPECT_DOUBLE_EQ(b.Niz(5, c.podRedBr, c.redBr), c.c5);
        EXPECT_DOUBLE_EQ(b.Niz(6, c.podRedBr, c.redBr), c.c6);
    }
    EXPECT_THROW(b.Niz(2, 0, 1), Greska);
    EXPECT_THROW(b.Niz(3, 21, 1), Greska);
    EXPECT_THROW(b.Niz(3, 0, 0), Greska);
    EXPECT_THROW(b.Niz(6, 0, 16), Greska);

    // Into the list: 0 as Null, each value as the cell holds it.
    b.Niz(5, 0, 8) = 1.23456789;
    ASSERT_TRUE(b.IskopirajNizUrs(rs, false));
    rs.MoveFirst();
    ASSERT_TRUE(rs.Find(S("Splt_Id = %1").arg(red(plt, "UKUPNA_BRUTO_ZARADA"))));
    EXPECT_TRUE(rs.value(S("Splt_Casova")).isNull());
    EXPECT_DOUBLE_EQ(rs.value(S("Splt_Bodova")).toDouble(), 1.23456789);
    rs.MoveFirst();
    ASSERT_TRUE(rs.Find(S("Splt_Id = %1").arg(red(plt, "PO_VREMENU"))));
    EXPECT_TRUE(rs.value(S("Splt_Procenat")).isNull());
    EXPECT_DOUBLE_EQ(rs.value(S("Splt_Dinara")).toDouble(), 12.3457);
    // Nothing was written.
    EXPECT_TRUE(vrednost("SELECT Splt_Bodova FROM Stavke_Plata WHERE Splt_Id = :s",
                         {{S("s"), red(plt, "UKUPNA_BRUTO_ZARADA")}})
                    .toDouble() == 0);

    // Saved at once: 0 written as 0.
    ASSERT_TRUE(b.IskopirajNizUrs(rs, true));
    const int bruto = red(plt, "UKUPNA_BRUTO_ZARADA");
    EXPECT_DOUBLE_EQ(
        vrednost("SELECT Splt_Bodova FROM Stavke_Plata WHERE Splt_Id = :s", {{S("s"), bruto}})
            .toDouble(),
        1.23456789);
    const QVariant casova =
        vrednost("SELECT Splt_Casova FROM Stavke_Plata WHERE Splt_Id = :s", {{S("s"), bruto}});
    EXPECT_FALSE(casova.isNull());
    EXPECT_DOUBLE_EQ(casova.toDouble(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The recalculation refuses, silently, a list without rows, a third-level row and a row outside
// the matrix; on its own rows it returns true and saves them (with no run, salary or month
// loaded: every amount 0, and the three messages of the totals).
TEST_F(StavkePlataDb, ObradiIzmenuStavke) {
    const int plt = plataSaStavkama("Perić");
    const int prazna = plata(op, radnik("Bez stavki", QDate(2020, 1, 1)));
    clsStavkePlata_BUS b;
    RecordSet bez = lista(prazna);
    EXPECT_FALSE(b.ObradiIzmenuStavke(bez, 5, true));

    postavi(red(plt, "PO_VREMENU"), QVariant(), 167.5, 3.333, 12.345678);
    RecordSet rs = lista(plt);
    EXPECT_TRUE(b.ObradiIzmenuStavke(rs, 5, true));
    EXPECT_DOUBLE_EQ(vrednost("SELECT Splt_Dinara FROM Stavke_Plata WHERE Splt_Id = :s",
                              {{S("s"), red(plt, "PO_VREMENU")}})
                         .toDouble(),
                     0);
    EXPECT_DOUBLE_EQ(vrednost("SELECT Splt_Bodova FROM Stavke_Plata WHERE Splt_Id = :s",
                              {{S("s"), red(plt, "PO_VREMENU")}})
                         .toDouble(),
                     3.333);
    ASSERT_EQ(poruke.poruke.size(), 3u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Osnovica za doprinose je nula!!!"));
    EXPECT_EQ(poruke.poruke[2].naslov, S("OP"));
    poruke.poruke.clear();

    const int rodjak =
        id("SELECT Sop_Id FROM Shema_Obracuna_Plata WHERE Sop_Element = "
           "'PO_VREMENU'");
    struct Slucaj {
        const char* naziv;
        int roditelj, redBr, podRedBr;
        bool tekuci;  // the changed row itself
    };
    const Slucaj slucajevi[] = {{"treci nivo, tekuci", rodjak, 0, 2, true},
                                {"treci nivo, drugi red", rodjak, 0, 2, false},
                                {"red iznad 15", 0, 16, 0, false},
                                {"podred iznad 20", 0, 3, 21, true}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const int sop =
            id("INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, "
               "Sop_Pod_Red_Br, Sop_Naziv) VALUES (:r, :b, :p, 'Dodat') RETURNING "
               "Sop_Id",
               {{S("r"), c.roditelj}, {S("b"), c.redBr}, {S("p"), c.podRedBr}});
        const int splt =
            id("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Dinara) VALUES (:p, "
               ":s, 5) RETURNING Splt_Id",
               {{S("p"), plt}, {S("s"), sop}});
        RecordSet l = lista(plt);
        if (c.tekuci) {
            ASSERT_TRUE(l.Find(S("Splt_Id = %1").arg(splt)));
        } else {
            l.MoveFirst();
        }
        EXPECT_FALSE(b.ObradiIzmenuStavke(l, 4, false));
        Sql::izvrsi(db(), S("DELETE FROM Stavke_Plata WHERE Splt_Id = :s"), {{S("s"), splt}});
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// One object over two salaries in turn holds the second as an object of its own would.
TEST_F(StavkePlataDb, ObilazakJednakPojedinacnim) {
    const int a = plataSaStavkama("Prvi");
    const int b = plataSaStavkama("Drugi");
    for (const int plt : {a, b})
        postavi(red(plt, "UKUPNA_BRUTO_ZARADA"), 100.0, 168.0, 3.333, plt == a ? 99999.99 : 1.0);
    postavi(red(a, "OSTATAK"), 1.5, 2.5, 3.5, 61976.49);
    // The second salary has no remainder row: its cells must not keep the first's.
    Sql::izvrsi(db(), S("DELETE FROM Stavke_Plata WHERE Splt_Id = :s"),
                {{S("s"), red(b, "OSTATAK")}});
    clsStavkePlata_BUS obilazak;
    for (const int plt : {a, b}) {
        RecordSet rs = lista(plt);
        rs.MoveFirst();
        EXPECT_TRUE(obilazak.ObradiIzmenuStavke(rs, 5, true));
    }
    clsStavkePlata_BUS sam;
    RecordSet rs = lista(b);
    rs.MoveFirst();
    EXPECT_TRUE(sam.ObradiIzmenuStavke(rs, 5, true));
    EXPECT_TRUE(isteMatrice(obilazak, sam));
    EXPECT_DOUBLE_EQ(obilazak.Niz(6, 0, 14), 0);
}

// A failure at any row of the save leaves every row of the salary as it was, is reported once,
// after the rollback, and returns false.
TEST_F(StavkePlataDb, SnimanjeOdjednomCeloIliNista) {
    class Rukovalac : public test::TestRukovalac {
      public:
        void izvestajOGresci(const QString& tekst, const QString& prikaz,
                             const QString& naslov) override {
            uTransakciji = uTransakciji || Transakcija::uToku(QSqlDatabase::database());
            TestRukovalac::izvestajOGresci(tekst, prikaz, naslov);
        }
        bool uTransakciji = false;
    };
    const int plt = plataSaStavkama("Perić");
    RecordSet rs = lista(plt);
    clsStavkePlata_BUS b;
    b.NapuniNiz(rs);
    for (int r = 1; r <= 15; ++r) b.Niz(6, 0, r) = 1000.01 * r;
    const QStringList tabele{S("Stavke_Plata")};
    const QString pre = test::otisakTabela(db(), tabele);
    int n = 1;
    for (; n < 1000; ++n) {
        Rukovalac r;
        TestKuka::resetuj();
        TestKuka::postavi(n);
        const bool sacuvano = b.IskopirajNizUrs(rs, true);
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (!palo) {
            EXPECT_TRUE(sacuvano);
            break;
        }
        EXPECT_FALSE(sacuvano) << "tacka " << n;
        EXPECT_EQ(test::otisakTabela(db(), tabele), pre) << "tacka " << n;
        EXPECT_EQ(r.poruke.size(), 1u) << "tacka " << n;
        EXPECT_FALSE(r.uTransakciji) << "tacka " << n;
    }
    EXPECT_GT(n, 10);
    EXPECT_DOUBLE_EQ(vrednost("SELECT Splt_Dinara FROM Stavke_Plata WHERE Splt_Id = :s",
                              {{S("s"), red(plt, "OSTATAK")}})
                         .toDouble(),
                     14000.14);
}

// Reading and writing an element by its code; a code the salary lacks reads -1.
TEST_F(StavkePlataDb, VrednostPoNazivu) {
    const int plt = plataSaStavkama("Perić");
    clsStavkePlata_BUS b;
    EXPECT_DOUBLE_EQ(b.DajVrednostPoNazivu(plt, S("KREDITI")), -1);
    EXPECT_EQ(b.UpisiVrednostPoNazivu(plt, S("KREDITI"), 10000.02), -1);
    EXPECT_DOUBLE_EQ(b.DajVrednostPoNazivu(plt, S("KREDITI")), 10000.02);
    EXPECT_DOUBLE_EQ(b.DajVrednostPoNazivu(plt, S("NEMA_TAKVOG")), -1);
    EXPECT_DOUBLE_EQ(clsStavkePlata_DAL().DajVrednostElementaPoObracunu(op, S("KREDITI")),
                     10000.02);
}

}  // namespace
