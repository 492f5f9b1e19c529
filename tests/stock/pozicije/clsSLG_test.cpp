#include "stock/pozicije/clsSLG.h"
#include "masterdata/klasifikacija/clsTipRobe.h"

#include "stock/pozicije/PozicijeZaKnjizenje.h"

#include "core/Parametri.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/pozicije/ParametriSLG.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QDate>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

using namespace zorel;

namespace {

QString tSLG(const char* s) { return QString::fromUtf8(s); }

constexpr int kTipRoba = 13;   // seeded "ROBA"
constexpr int kTipUSLUGE = 1;  // seeded "USLUGE"

class clsSLGDb : public test::BazaTest {
  protected:
    int lager(bool prodCen = false, bool magacini = false) {
        return Sql::skalar(db(),
                           tSLG("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                                "Zlg_Magacini, Zlg_Aktivan) "
                                "VALUES (1, :r, :n, :p, :m, -1) RETURNING Zlg_Id"),
                           {{tSLG("r"), ++brojLagera_},
                            {tSLG("n"), tSLG("Lager ") + QString::number(brojLagera_)},
                            {tSLG("p"), prodCen ? -1 : 0},
                            {tSLG("m"), magacini ? -1 : 0}})
            .toInt();
    }
    int magacin() {
        ++brojMagacina_;
        return Sql::skalar(
                   db(),
                   tSLG("INSERT INTO Magacini (Kom_Id, Mag_Red_Br, Mag_Naziv) VALUES (1, :r, "
                        ":n) RETURNING Mag_Id"),
                   {{tSLG("r"), brojMagacina_},
                    {tSLG("n"), tSLG("Magacin ") + QString::number(brojMagacina_)}})
            .toInt();
    }
    int roba(int trId = kTipRoba) {
        ++brojRobe_;
        return Sql::skalar(db(),
                           tSLG("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_Stara_Sifra, "
                                "Rob_NAZIV, Rob_Bar_Kod) "
                                "VALUES (1, :tr, :s, :ss, :n, :b) RETURNING Rob_Id"),
                           {{tSLG("tr"), trId},
                            {tSLG("s"), QString::number(10000 + brojRobe_)},
                            {tSLG("ss"), tSLG("S") + QString::number(brojRobe_)},
                            {tSLG("n"), tSLG("Artikal ") + QString::number(brojRobe_)},
                            {tSLG("b"), tSLG("860") + QString::number(brojRobe_)}})
            .toInt();
    }
    int tip(const QString& naziv) {
        return Sql::skalar(db(),
                           tSLG("INSERT INTO Tipovi_Roba (Tr_Sifra, Tr_Naziv, Tr_Oznaka) VALUES "
                                "('99', :n, 'X') "
                                "RETURNING Tr_Id"),
                           {{tSLG("n"), naziv}})
            .toInt();
    }
    int pozicija(int zlg, int rob, double kolUl) {
        return Sql::skalar(
                   db(),
                   tSLG("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl) VALUES "
                        "(:z, :r, :k, 0) "
                        "RETURNING Slg_Id"),
                   {{tSLG("z"), zlg}, {tSLG("r"), rob}, {tSLG("k"), kolUl}})
            .toInt();
    }
    // The eight totals of the article's only position; nullopt when it has none.
    struct Poz {
        double kolUl = 0, kolIzl = 0, pros = 0, nabUl = 0, nabIzl = 0, prodCen = 0, prodUl = 0,
               prodIzl = 0;
    };
    std::optional<Poz> procitaj(int zlg, int rob) {
        RecordSet rs =
            Sql::upit(db(), tSLG("SELECT * FROM Stv_Lag WHERE Zlg_Id = :z AND Rob_Id = :r"),
                      {{tSLG("z"), zlg}, {tSLG("r"), rob}});
        if (rs.Eof()) return std::nullopt;
        EXPECT_EQ(rs.RecordCount(), 1);
        const auto d = [&](const char* k) { return rs.value(QLatin1String(k)).toDouble(); };
        return Poz{d("Slg_Kol_Ul"),       d("Slg_Kol_Izl"),      d("Slg_Pros_Cen"),
                   d("Slg_Nab_Vred_Ul"),  d("Slg_Nab_Vred_Izl"), d("Slg_Prod_Cen"),
                   d("Slg_Prod_Vred_Ul"), d("Slg_Prod_Vred_Izl")};
    }
    int mag(int slg, const char* kolona) {
        return int(Sql::skalar(db(),
                               tSLG("SELECT ") + QLatin1String(kolona) +
                                   tSLG(" FROM Stavke_Magacina WHERE Slg_Id = :s"),
                               {{tSLG("s"), slg}})
                       .toDouble());
    }
    QString otisak() {
        return test::otisakTabela(db(),
                                  {tSLG("Stv_Lag"), tSLG("Stavke_Magacina"), tSLG("Dnevnik")});
    }

    test::TestRukovalac poruke;
    int brojLagera_ = 0;
    int brojRobe_ = 0;
    int brojMagacina_ = 0;
};

enum class K { Ulaz, Izlaz, RasUlaz, RasIzlaz };
using A = std::array<double, 8>;  // kolUl kolIzl pros nabUl nabIzl prodCen prodUl prodIzl

// One call of a posting primitive and the position it must leave.
struct Korak {
    K k;
    double q;
    double cena = 0;   // purchase price (receipt, reversals); the issue takes none
    double prod = 0;   // selling price
    double vr = 0;     // value of a value-only line
    double pv = 0;     // a selling value moved along (dblProdajnaVrednost)
    bool niv = false;  // blnUraditiNivelaciju
    bool promeni = false;
    int rezultat = 1;  // 1: a position id, 0, -1
    std::optional<A> posle;

    Korak& v(double x) {
        vr = x;
        return *this;
    }
    Korak& prodVred(double x) {
        pv = x;
        return *this;
    }
    Korak& nivelacija() {
        niv = true;
        return *this;
    }
    Korak& poProsecnoj() {
        promeni = true;
        return *this;
    }
    Korak& odbijen() {
        rezultat = -1;
        return *this;
    }
    Korak& stanje(const A& a) {
        posle = a;
        return *this;
    }
};
Korak ul(double q, double cena, double prod = 0) { return {K::Ulaz, q, cena, prod}; }
Korak iz(double q, double prod = 0) { return {K::Izlaz, q, 0, prod}; }
Korak ru(double q, double cena, double prod = 0) { return {K::RasUlaz, q, cena, prod}; }
Korak ri(double q, double cena, double prod = 0) { return {K::RasIzlaz, q, cena, prod}; }

struct Scenario {
    const char* opis;
    bool prodCen;
    std::vector<Korak> koraci;
};

TEST_F(clsSLGDb, ProsecnaCenaIZaokruzivanje) {
    const Scenario scenariji[] = {
        {"prosek 10@100 + 10@130, izlaz 5",
         false,
         {ul(10, 100).stanje({10, 0, 100, 1000, 0, 0, 0, 0}),
          ul(10, 130).stanje({20, 0, 115, 2300, 0, 0, 0, 0}),
          iz(5).stanje({20, 5, 115, 2300, 575, 0, 0, 0})}},
        {"izlaz u minus -0.0001 odbijen, -0.00004 prolazi",
         false,
         {ul(10, 100), iz(10.0001).odbijen().stanje({10, 0, 100, 1000, 0, 0, 0, 0}),
          iz(10.00004).stanje({10, 10.00004, 100, 1000, 1000.004, 0, 0, 0})}},
        {"izlaz robe koje nema", false, {iz(1).odbijen()}},
        {"stavke samo vrednosti",
         false,
         {ul(0, 0).v(50).stanje({0, 0, 0, 50, 0, 0, 0, 0}),  // empty: the average stays
          ul(10, 100).stanje({10, 0, 105, 1050, 0, 0, 0, 0}),
          ul(0, 0).v(20).stanje({10, 0, 107, 1070, 0, 0, 0, 0}),
          iz(0).v(30).stanje({10, 0, 104, 1070, 30, 0, 0, 0})}},
        // A value-only issue (a correction of the value) with nothing issued stays through the
        // next receipt, as its card has it.
        {"vrednosni izlaz bez izdate kolicine ostaje posle prijema",
         false,
         {ul(10, 100), iz(0).v(21.37).stanje({10, 0, 97.863, 1000, 21.37, 0, 0, 0}),
          ul(2.5, 12.40).stanje({12.5, 0, (1031 - 21.37) / 12.5, 1031, 21.37, 0, 0, 0})}},
        {"roba se vraca u praznu poziciju po svojoj ceni",
         false,
         {iz(-4).v(-200).stanje({0, -4, 50, 0, -200, 0, 0, 0}),
          iz(4).stanje({0, 0, 50, 0, 0, 0, 0, 0})}},
        {"negativan ulaz po prosecnoj ili po svojoj ceni",
         false,
         {ul(10, 100), ul(10, 130),
          ul(-5, 200).poProsecnoj().stanje({15, 0, 115, 1725, 0, 0, 0, 0}),
          ul(-5, 200).stanje({10, 0, 72.5, 725, 0, 0, 0, 0})}},
        {"prodajne cene samo na lageru po prodajnim cenama",
         false,
         {ul(10, 100, 150).stanje({10, 0, 100, 1000, 0, 0, 0, 0}),
          iz(10, 150).stanje({10, 10, 100, 1000, 1000, 0, 0, 0})}},
        {"lager po prodajnim cenama",
         true,
         {ul(10, 100, 150).stanje({10, 0, 100, 1000, 0, 150, 1500, 0}),
          // stock still held keeps its price, even with levelling allowed
          ul(10, 100, 160).nivelacija().stanje({20, 0, 100, 2000, 0, 150, 3100, 0}),
          iz(20, 150).stanje({20, 20, 100, 2000, 2000, 150, 3100, 3000}),
          // without levelling an empty position keeps its price; with it, takes the new one
          ul(5, 100, 170).stanje({25, 20, 100, 2500, 2000, 150, 3950, 3000}),
          iz(5, 150).stanje({25, 25, 100, 2500, 2500, 150, 3950, 3750}),
          ul(5, 100, 180).nivelacija().stanje({30, 25, 100, 3000, 2500, 180, 4850, 3750})}},
        {"rasknjizavanje ulaza i izlaza",
         true,
         {ul(10, 100, 150), ul(10, 130, 150),
          iz(4, 150).stanje({20, 4, 115, 2300, 460, 150, 3000, 600}),
          ri(4, 115, 150).stanje({20, 0, 115, 2300, 0, 150, 3000, 0}),
          ru(10, 130, 150).stanje({10, 0, 100, 1000, 0, 150, 1500, 0}),
          ru(10, 100, 150).stanje({0, 0, 0, 0, 0, 150, 0, 0})}},
        {"rasknjizavanje ulaza ispod nule odbijeno",
         false,
         {ul(10, 100), iz(6), ru(10, 100).odbijen().stanje({10, 6, 100, 1000, 600, 0, 0, 0})}},
        {"rasknjizavanje izlaza bez pozicije", false, {ri(1, 100).odbijen()}},
        // Cents and fractional quantities: a quantity is kept to 6 decimals, the average
        // unrounded, and a value-only line recomputes it over the balance.
        {"centi i razlomljene kolicine",
         false,
         {ul(3.333, 99.99).stanje({3.333, 0, 99.99, 333.26667, 0, 0, 0, 0}),
          ul(7.5, 12.40).stanje({10.833, 0, 426.26667 / 10.833, 426.26667, 0, 0, 0, 0}),
          iz(2.25).stanje(
              {10.833, 2.25, 426.26667 / 10.833, 426.26667, 2.25 * 426.26667 / 10.833, 0, 0, 0}),
          ul(0.1234567, 10.01)
              .stanje({10.956457, 2.25, (427.502471567 - 88.5350325395) / 8.706457, 427.502471567,
                       88.5350325395, 0, 0, 0}),
          iz(0)
              .v(1.2345678901)
              .stanje({10.956457, 2.25, (427.502471567 - 89.7696004296) / 8.706457, 427.502471567,
                       89.7696004296, 0, 0, 0}),
          ul(0, 0).v(0.015).stanje({10.956457, 2.25, (427.517471567 - 89.7696004296) / 8.706457,
                                    427.517471567, 89.7696004296, 0, 0, 0}),
          iz(8.706457).stanje({10.956457, 10.956457, (427.517471567 - 89.7696004296) / 8.706457,
                               427.517471567, 427.517471567, 0, 0, 0})}},
        // At selling prices: a line's selling value unrounded, received or issued, so that a
        // document's lines move together what its figure, rounded once, says; reversals take
        // back exactly what their postings added.
        {"centi po prodajnim cenama",
         true,
         {ul(3.333, 49.75, 99.99).stanje({3.333, 0, 49.75, 165.81675, 0, 99.99, 333.26667, 0}),
          iz(1.5, 99.99).stanje({3.333, 1.5, 49.75, 165.81675, 74.625, 99.99, 333.26667, 149.985}),
          ul(7.5, 12.40, 105.555)
              .nivelacija()
              .stanje({10.833, 1.5, (258.81675 - 74.625) / 9.333, 258.81675, 74.625, 99.99,
                       1124.92917, 149.985}),
          ri(1.5, 49.75, 99.99)
              .stanje({10.833, 0, 258.81675 / 10.833, 258.81675, 0, 99.99, 1124.92917, 0}),
          ru(7.5, 12.40, 105.555).stanje({3.333, 0, 49.75, 165.81675, 0, 99.99, 333.26667, 0}),
          // Two lines of 1.5 at 10.03: 30.09 together, not 15.04 + 15.04.
          ul(1.5, 5, 10.03),
          ul(1.5, 5, 10.03)
              .stanje({6.333, 0, (165.81675 + 15) / 6.333, 180.81675, 0, 99.99, 363.35667, 0})}},
        // A selling value moved along with a line: to the cent itself, added to totals that
        // keep their fractions, so that the reversal brings back the total exactly.
        {"prodajna vrednost uz stavku",
         true,
         {ul(10, 50, 99.99).stanje({10, 0, 50, 500, 0, 99.99, 999.90, 0}),
          iz(1.5, 99.99).stanje({10, 1.5, 50, 500, 75, 99.99, 999.90, 149.985}),
          iz(0).prodVred(0.50).stanje({10, 1.5, 50, 500, 75, 99.99, 999.90, 150.485}),
          ul(0, 0).prodVred(0.254).stanje({10, 1.5, 50, 500, 75, 99.99, 1000.15, 150.485}),
          ru(0, 0).prodVred(0.254).stanje({10, 1.5, 50, 500, 75, 99.99, 999.90, 150.485}),
          ri(0, 0).prodVred(0.50).stanje({10, 1.5, 50, 500, 75, 99.99, 999.90, 149.985}),
          ri(1.5, 50, 99.99).stanje({10, 0, 50, 500, 0, 99.99, 999.90, 0})}},
    };
    for (const Scenario& sc : scenariji) {
        SCOPED_TRACE(sc.opis);
        const int zlg = lager(sc.prodCen);
        const int rob = roba();
        int korak = 0;
        for (const Korak& k : sc.koraci) {
            SCOPED_TRACE(++korak);
            clsSLG slg;
            int r = 0;
            switch (k.k) {
                case K::Ulaz:
                    r = slg.ProknjiziUlaz(zlg, 0, rob, k.q, k.cena, k.prod, k.vr, k.niv, k.promeni,
                                          k.pv);
                    break;
                case K::Izlaz:
                    r = slg.ProknjiziIzlaz(zlg, 0, rob, k.q, k.prod, k.vr, k.pv);
                    break;
                case K::RasUlaz:
                    r = slg.RasknjiziUlaz(zlg, 0, rob, k.q, k.cena, k.prod, tSLG("PRI"), 1, k.vr,
                                          k.pv);
                    break;
                case K::RasIzlaz:
                    r = slg.RasknjiziIzlaz(zlg, 0, rob, k.q, k.cena, k.prod, k.vr, k.pv);
                    break;
            }
            if (k.rezultat > 0) {
                EXPECT_GT(r, 0);
                EXPECT_EQ(r, slg.lngSlgId);
            } else {
                EXPECT_EQ(r, k.rezultat);
            }
            const std::optional<Poz> p = procitaj(zlg, rob);
            if (!k.posle) {
                if (k.rezultat < 0 && korak == 1) {
                    EXPECT_FALSE(p.has_value()) << "refused on an empty position";
                }
                continue;
            }
            ASSERT_TRUE(p.has_value());
            const A& e = *k.posle;
            EXPECT_NEAR(p->kolUl, e[0], 1e-9);
            EXPECT_NEAR(p->kolIzl, e[1], 1e-9);
            EXPECT_NEAR(p->pros, e[2], 1e-9);
            EXPECT_NEAR(p->nabUl, e[3], 1e-9);
            EXPECT_NEAR(p->nabIzl, e[4], 1e-9);
            EXPECT_NEAR(p->prodCen, e[5], 1e-9);
            EXPECT_NEAR(p->prodUl, e[6], 1e-9);
            EXPECT_NEAR(p->prodIzl, e[7], 1e-9);
            if (r > 0) {
                EXPECT_NEAR(slg.dblStanje, e[0] - e[1], 1e-9);
            }
        }
    }
}

// Unposting gives back the average the position holds where nothing else moved: goods coming
// back at that average leave it as stored, even where the stored totals (a reconstruction's, to
// its decimals) would divide to another figure; goods coming back at another price recompute it.
TEST_F(clsSLGDb, ProsekPosleRasknjizavanja) {
    struct Slucaj {
        const char* opis;
        double q, cenaPovratka;  // the issue, and the price its reversal takes it back at
        double prosekPosle;
    };
    const Slucaj slucajevi[] = {
        {"po prosecnoj", 1.5, 5.555, 5.555},
        {"razlomljena kolicina po prosecnoj", 3.333, 5.555, 5.555},
        {"po drugoj ceni", 1.5, 6.01, (50 - 1.5 * 5.555 + 1.5 * 6.01) / 9},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zlg = lager(), rob = roba();
        // 9 at the stored average 5.555 with a purchase value that divides to 5.5556.
        Sql::izvrsi(db(),
                    tSLG("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                         "Slg_Pros_Cen, Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, "
                         "Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl) VALUES (:z, :r, 9, 0, 5.555, 0, 50, "
                         "0, 0, 0)"),
                    {{tSLG("z"), zlg}, {tSLG("r"), rob}});
        clsSLG slg;
        ASSERT_GT(slg.ProknjiziIzlaz(zlg, 0, rob, c.q, 0, 0, 0), 0);
        EXPECT_NEAR(slg.dblProsCen, 5.555, 1e-12);
        ASSERT_GT(slg.RasknjiziIzlaz(zlg, 0, rob, c.q, c.cenaPovratka, 0, 0, 0), 0);
        const std::optional<Poz> p = procitaj(zlg, rob);
        ASSERT_TRUE(p.has_value());
        EXPECT_NEAR(p->kolUl - p->kolIzl, 9, 1e-9);
        EXPECT_NEAR(p->pros, c.prosekPosle, 1e-9);
        EXPECT_NEAR(slg.dblProsCen, c.prosekPosle, 1e-9);
    }
}

// Services: a type named "Usluge" in any letter case (the seeded "USLUGE" too) is refused on
// receipt with its message and issued as 0, moving nothing.
TEST_F(clsSLGDb, UslugeNeIduNaLager) {
    const int zlg = lager();
    const int usluga = roba(tip(tSLG("Usluge")));
    const int USLUGA = roba(kTipUSLUGE);
    clsSLG slg;
    EXPECT_EQ(slg.ProknjiziUlaz(zlg, 0, usluga, 1, 10, 0, 0, false, false, 0), -1);
    EXPECT_EQ(slg.ProknjiziUlaz(zlg, 0, USLUGA, 1, 10, 0, 0, false, false, 0), -1);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].naslov, tSLG("Knjizenje"));
    EXPECT_EQ(poruke.poruke[0].tekst, tSLG("Usluge ne idu na lager!!!"));
    EXPECT_EQ(slg.ProknjiziIzlaz(zlg, 0, usluga, 1, 0, 0, 0), 0);
    EXPECT_EQ(slg.ProknjiziIzlaz(zlg, 0, USLUGA, 1, 0, 0, 0), 0);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_FALSE(procitaj(zlg, usluga).has_value());
    EXPECT_FALSE(procitaj(zlg, USLUGA).has_value());

    // A refused issue is silent unless the cash register shows quantities.
    const int r = roba();
    EXPECT_GT(slg.ProknjiziUlaz(zlg, 0, r, 1, 10, 0, 0, false, false, 0), 0);
    EXPECT_EQ(slg.ProknjiziIzlaz(zlg, 0, r, 2, 0, 0, 0), -1);
    EXPECT_EQ(poruke.poruke.size(), 2u);
    sesija().blnPrikazatiKolicineNaKasi = true;
    EXPECT_EQ(slg.ProknjiziIzlaz(zlg, 0, r, 2, 0, 0, 0), -1);
    ASSERT_EQ(poruke.poruke.size(), 3u);
    EXPECT_EQ(poruke.poruke[2].tekst, tSLG("Koli~ina: 10003,S3,Artikal 3 ode u minus. "));

    // The rule itself: by mark or by name, in any letter case, without surrounding blanks.
    struct Tip {
        const char* naziv;
        const char* oznaka;
        bool usluga;
    };
    for (const Tip& c :
         {Tip{"USLUGE", "USL", true}, Tip{"Usluge", "X", true}, Tip{" uslUGE ", "", true},
          Tip{"Servis", "usl", true}, Tip{"Roba", "ROB", false}, Tip{"Usluga", "US", false}})
        EXPECT_EQ(clsTipRobe::JeUsluga(tSLG(c.naziv), tSLG(c.oznaka)), c.usluga) << c.naziv;
}

// The warehouse row follows receipts and issues of a split location; an issue where the
// warehouse has no row still posts the position.
TEST_F(clsSLGDb, MagacinPratiPoziciju) {
    const int zlg = lager(false, true);
    const int rob = roba();
    const int m1 = magacin(), m2 = magacin();
    clsSLG slg;
    const int slgId = slg.ProknjiziUlaz(zlg, m1, rob, 10, 100, 0, 0, false, false, 0);
    ASSERT_GT(slgId, 0);
    EXPECT_EQ(slg.ProknjiziIzlaz(zlg, m1, rob, 4, 0, 0, 0), slgId);
    EXPECT_EQ(mag(slgId, "Smag_Kol_Ul"), 10);
    EXPECT_EQ(mag(slgId, "Smag_Kol_Izl"), 4);
    EXPECT_EQ(slg.RasknjiziIzlaz(zlg, m1, rob, 4, 100, 0, 0, 0), slgId);
    EXPECT_EQ(mag(slgId, "Smag_Kol_Izl"), 0);
    EXPECT_EQ(slg.ProknjiziIzlaz(zlg, m2, rob, 1, 0, 0, 0), slgId);
    EXPECT_NEAR(procitaj(zlg, rob)->kolIzl, 1, 1e-12);
    // A refused reversal changes no warehouse row either.
    EXPECT_EQ(slg.RasknjiziUlaz(zlg, m1, rob, 20, 100, 0, tSLG("PRI"), 1, 0, 0), -1);
    EXPECT_EQ(mag(slgId, "Smag_Kol_Ul"), 10);
}

// A run of postings inside a document's read of its positions gives every answer, property
// and written row that the same run gives reading each position on its own: the same article
// posted again sees its last write, a position added by a receipt is found, an article with
// two positions or none answers as the look-ups do, a removed position is read again.
TEST_F(clsSLGDb, CitanjeDokumentaDajeIsto) {
    enum Op { Ulaz, Izlaz, RasUlaz, RasIzlaz, Nadji, Pozicija, Svojstva, Brisi };
    struct Step {
        Op op;
        int art;  // 0 one position, 1 none, 2 two positions, 3 a service, 4 not in the document
        double q = 0, cena = 0;
    };
    const std::vector<std::vector<Step>> scenariji = {
        {{Izlaz, 0, 2}, {Izlaz, 0, 3}, {RasIzlaz, 0, 2, 50}, {Nadji, 0}, {Svojstva, 0}},
        {{Ulaz, 1, 4, 70}, {Nadji, 1}, {Ulaz, 1, 2, 100}, {Pozicija, 1}, {Izlaz, 1, 1}},
        {{Nadji, 2}, {Pozicija, 2}, {Ulaz, 2, 1, 10}, {Izlaz, 2, 1}, {Ulaz, 3, 1, 5}},
        {{Ulaz, 0, 1, 80}, {Brisi, 0}, {Nadji, 0}, {Ulaz, 0, 1, 90}, {Izlaz, 4, 1}},
        {{Ulaz, 0, -2, 60}, {RasUlaz, 0, -2, 60}, {Izlaz, 1, -1, 0}, {RasIzlaz, 1, -1, 40}},
    };
    const int usluga = tip(tSLG("USLUGE"));
    for (size_t n = 0; n < scenariji.size(); ++n) {
        SCOPED_TRACE(n);
        const int art[] = {roba(), roba(), roba(), roba(usluga), roba()};
        // The same positions in two locations: one posted as is, one inside the read.
        const auto pripremi = [&] {
            const int zlg = lager(true);
            Sql::izvrsi(db(),
                        tSLG("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                             "Slg_Pros_Cen, Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Prod_Vred_Ul, "
                             "Slg_Oznaka) VALUES (:z, :r, 10, 0, 50.123456789012345, 99, "
                             "501.23456789012345, 990, 'x')"),
                        {{tSLG("z"), zlg}, {tSLG("r"), art[0]}});
            pozicija(zlg, art[2], 1);
            pozicija(zlg, art[2], 2);
            pozicija(zlg, art[4], 5);
            return zlg;
        };
        const int zlgA = pripremi(), zlgB = pripremi(), zlgC = pripremi();
        const int zniv =
            Sql::skalar(db(),
                        tSLG("INSERT INTO Zag_Niv (Kom_Id, Zlg_Id, Zniv_Red_Br) VALUES "
                             "(1, :z, 1) RETURNING Zniv_Id"),
                        {{tSLG("z"), zlgB}})
                .toInt();
        for (int k = 0; k < 4; ++k)
            Sql::izvrsi(db(),
                        tSLG("INSERT INTO Stv_Niv (Zniv_Id, Rob_Id, Sniv_Red_Br) VALUES (:z, :r, "
                             ":b)"),
                        {{tSLG("z"), zniv}, {tSLG("r"), art[k == 3 ? 0 : k]}, {tSLG("b"), k + 1}});
        const auto izvedi = [&](int zlg) {
            QStringList log;
            for (const Step& s : scenariji[n]) {
                clsSLG slg;
                const int rob = art[s.art];
                int r = 0;
                switch (s.op) {
                    case Ulaz:
                        r = slg.ProknjiziUlaz(zlg, 0, rob, s.q, s.cena, 120, 0, true, true, 0);
                        break;
                    case Izlaz:
                        r = slg.ProknjiziIzlaz(zlg, 0, rob, s.q, 130, 0, 0);
                        break;
                    case RasUlaz:
                        r = slg.RasknjiziUlaz(zlg, 0, rob, s.q, s.cena, 120, {}, 0, 0, 0);
                        break;
                    case RasIzlaz:
                        r = slg.RasknjiziIzlaz(zlg, 0, rob, s.q, s.cena, 130, 0, 0);
                        break;
                    case Nadji:
                        r = slg.DajSlgID(zlg, rob);
                        break;
                    case Pozicija:
                        r = slg.PostaviSvojstvaPozicije(zlg, rob);
                        break;
                    case Svojstva: {
                        clsSLG id;
                        r = slg.PostaviSvojstva(id.DajSlgID(zlg, rob));
                        break;
                    }
                    case Brisi:
                        r = slg.Brisi(slg.DajSlgID(zlg, rob));
                        break;
                }
                log << QString::number(r > 0 ? 1 : r) + QLatin1Char(' ') + slg.strRobNaziv +
                           QLatin1Char(' ') + slg.strOznaka + QLatin1Char(' ') +
                           QString::number(slg.lngSlgId > 0) + QLatin1Char(' ') +
                           QString::number(slg.lngRobId == rob);
                for (double x : {slg.dblKolUl, slg.dblKolIzl, slg.dblProsCen, slg.dblProdCen,
                                 slg.dblNabVredUl, slg.dblNabVredIzl, slg.dblProdVredUl,
                                 slg.dblProdVredIzl, slg.dblStanje, slg.dblMinimalnaKolicina})
                    log << QString::number(x, 'g', 17);
            }
            for (int a : art)
                for (RecordSet rs = Sql::upit(db(),
                                              tSLG("SELECT * FROM Stv_Lag WHERE Zlg_Id = :z AND "
                                                   "Rob_Id = :r ORDER BY Slg_Id"),
                                              {{tSLG("z"), zlg}, {tSLG("r"), a}});
                     !rs.Eof(); rs.MoveNext())
                    for (int k = 0; k < rs.FieldCount(); ++k)
                        if (rs.definicija(k).ime != tSLG("Slg_Id") &&
                            rs.definicija(k).ime != tSLG("Zlg_Id"))
                            log << rs.definicija(k).ime + QLatin1Char('=') + rs.value(k).toString();
            return log;
        };
        const QStringList pojedinacno = izvedi(zlgA);
        QStringList citanjem;
        {
            const PozicijeZaKnjizenje citanje(zlgB, tSLG("Stv_Niv"), tSLG("Zniv_Id"), zniv);
            citanjem = izvedi(zlgB);
        }
        EXPECT_EQ(citanjem, pojedinacno);
        // The articles given as a list, inside a transaction: on PostgreSQL the positions are
        // then written together, before anything reads or removes them.
        QStringList uTransakciji;
        {
            Transakcija tr;
            const PozicijeZaKnjizenje citanje(zlgC, QList<int>{art[0], art[1], art[2], art[0]});
            uTransakciji = izvedi(zlgC);
            tr.Potvrdi();
        }
        EXPECT_EQ(uTransakciji, pojedinacno);
    }
}

// The positions of a list of articles as a posting reads them: each listed article once (a
// repeated one too, and one that is no article not at all), its positions in the location by
// id, Null position columns for an article without one there, ordered by article and position.
TEST_F(clsSLGDb, PozicijeListeArtikala) {
    const int zlg = lager(), drugi = lager();
    const int a = roba(), b = roba(), c = roba(), u = roba(kTipUSLUGE);
    const int a1 = pozicija(zlg, a, 3.333), a2 = pozicija(zlg, a, 0.125);
    pozicija(drugi, b, 5);
    const int c1 = pozicija(zlg, c, 7.5);
    Sql::izvrsi(db(), tSLG("UPDATE Stv_Lag SET Slg_Pros_Cen = 99.99 WHERE Slg_Id = :s"),
                {{tSLG("s"), a1}});
    struct Red {
        int rob;
        std::optional<int> slg;
        double kolUl, pros;
        const char* tip;
    };
    const std::vector<Red> ocekivano{{a, a1, 3.333, 99.99, "ROBA"},
                                     {a, a2, 0.125, 0, "ROBA"},
                                     {b, std::nullopt, 0, 0, "ROBA"},
                                     {c, c1, 7.5, 0, "ROBA"},
                                     {u, std::nullopt, 0, 0, "USLUGE"}};
    const modOpsti::ListaParametara l{
        parametriSLG::par("@ZlgId", zlg),
        parametri::lista("@Robe", {QString::number(c), QString::number(a), QString::number(u),
                                   QString::number(b), QString::number(a), tSLG("999999")})};
    PozivProcedure p(db(), l);
    KatalogProcedura::pozovi(tSLG("s_Stv_Lag_Za_Knjizenje_Robe"), p);
    RecordSet& rs = p.skup();
    ASSERT_EQ(rs.RecordCount(), int(ocekivano.size()));
    rs.MoveFirst();
    for (const Red& r : ocekivano) {
        SCOPED_TRACE(r.rob);
        EXPECT_EQ(rs.value(tSLG("Rob_Id")).toInt(), r.rob);
        EXPECT_EQ(rs.value(tSLG("Slg_Id")).isNull(), !r.slg);
        if (r.slg) EXPECT_EQ(rs.value(tSLG("Slg_Id")).toInt(), *r.slg);
        EXPECT_DOUBLE_EQ(rs.value(tSLG("Slg_Kol_Ul")).toDouble(), r.kolUl);
        EXPECT_DOUBLE_EQ(rs.value(tSLG("Slg_Pros_Cen")).toDouble(), r.pros);
        EXPECT_EQ(rs.value(tSLG("Tr_Naziv")).toString(), tSLG(r.tip));
        EXPECT_EQ(rs.value(tSLG("Lager")).toInt(), zlg);
        rs.MoveNext();
    }
}

// Reads of two locations ended in the order of their making: neither leaves the other's
// articles behind it, and a posting afterwards reads its position from the table.
TEST_F(clsSLGDb, CitanjaZavrsenaRedomNastanka) {
    const int zlgA = lager(), zlgB = lager();
    const int a = roba();
    const int pA = pozicija(zlgA, a, 10);
    pozicija(zlgB, a, 10);
    {
        Transakcija tr;
        auto prvo = std::make_unique<PozicijeZaKnjizenje>(zlgA, QList<int>{a});
        auto drugo = std::make_unique<PozicijeZaKnjizenje>(zlgB, QList<int>{a});
        prvo.reset();
        EXPECT_EQ(PozicijeZaKnjizenje::red(zlgA, a), nullptr);
        drugo.reset();
        EXPECT_EQ(PozicijeZaKnjizenje::red(zlgB, a), nullptr);
        const PozicijeZaKnjizenje trece(zlgB, QList<int>{a});
        EXPECT_EQ(PozicijeZaKnjizenje::red(zlgA, a), nullptr);
        EXPECT_EQ(clsSLG().ProknjiziIzlaz(zlgA, 0, a, 3.333, 0, 0, 0), pA);
        tr.Potvrdi();
    }
    EXPECT_NEAR(Sql::skalar(db(), tSLG("SELECT Slg_Kol_Izl FROM Stv_Lag WHERE Slg_Id = :i"),
                            {{tSLG("i"), pA}})
                    .toDouble(),
                3.333, 1e-12);
}

TEST_F(clsSLGDb, PozicijePoLageruIRobi) {
    const int zlg = lager();
    const int jedna = roba(), dve = roba(), nijedna = roba();
    const int p1 = pozicija(zlg, jedna, 2.12345);
    pozicija(zlg, dve, 1);
    pozicija(zlg, dve, 1);
    clsSLG slg;
    EXPECT_EQ(slg.DajSlgID(zlg, jedna), p1);
    EXPECT_EQ(slg.DajSlgID(zlg, dve), -1);
    EXPECT_EQ(slg.DajSlgID(zlg, nijedna), 0);
    // The same answers in one read, the one position loaded; nothing loaded otherwise.
    EXPECT_EQ(slg.PostaviSvojstvaPozicije(zlg, jedna), p1);
    EXPECT_EQ(slg.lngRobId, jedna);
    EXPECT_DOUBLE_EQ(slg.dblKolUl, 2.12345);
    EXPECT_EQ(slg.PostaviSvojstvaPozicije(zlg, dve), -1);
    EXPECT_EQ(slg.PostaviSvojstvaPozicije(zlg, nijedna), 0);
    EXPECT_EQ(slg.lngRobId, jedna);
    EXPECT_DOUBLE_EQ(slg.DajStanje(zlg, 0, jedna), 2.123);
    EXPECT_DOUBLE_EQ(slg.DajStanje(zlg, 0, nijedna), -1);
    EXPECT_EQ(slg.DajRobId(tSLG("10001"), {}, {}, zlg), jedna);
    EXPECT_EQ(slg.DajRobId({}, tSLG("S2"), {}, zlg), dve);
    EXPECT_EQ(slg.DajRobId({}, {}, tSLG("8601"), zlg), jedna);
    EXPECT_EQ(slg.DajRobId({}, {}, tSLG("8603"), zlg), -1);  // no position in the location
    EXPECT_EQ(slg.DajRobId(tSLG("' OR '1'='1"), {}, {}, zlg), -1);

    // Dodaj writes the eight totals, never the planning quantities or the label.
    slg.PostaviInicijalneNabVredi();
    slg.lngRobId = nijedna;
    slg.dblKolUl = 3;
    slg.dblMinimalnaKolicina = 9;
    slg.strOznaka = tSLG("x");
    const int nova = slg.Dodaj(zlg);
    ASSERT_GT(nova, 0);
    ASSERT_TRUE(slg.PostaviSvojstva(nova));
    EXPECT_EQ(slg.dblKolUl, 3);
    EXPECT_EQ(slg.dblMinimalnaKolicina, 0);
    EXPECT_EQ(slg.strOznaka, QString());
    EXPECT_EQ(slg.strRobSifra, tSLG("10003"));
    slg.dblMaksimalnaKolicina = 5;
    slg.strOznaka = tSLG("polica 2");
    EXPECT_EQ(slg.IzmeniMinMaxKolicine(nova), nova);
    ASSERT_TRUE(slg.PostaviSvojstva(nova));
    EXPECT_EQ(slg.dblMaksimalnaKolicina, 5);
    EXPECT_EQ(slg.strOznaka, tSLG("polica 2"));
    EXPECT_EQ(slg.Izmeni(nova + 100), -1);
    EXPECT_TRUE(slg.Brisi(nova));
    EXPECT_FALSE(slg.PostaviSvojstva(nova));
}

// A fixture stock document of a code of its own that no class posts ("TSLG"): receipt lines
// (q > 0 received) and issue lines, in one location.
struct StavkaSLG {
    int rob;
    double q;
    double cena;  // a receipt's own price; an issue's recorded price, 0: as its posting left it
    bool izlaz;
    bool poProseku = false;  // a receipt of a negative quantity leaving at the average
};

class KnjizenjeDb : public clsSLGDb {
  protected:
    void SetUp() override {
        clsSLGDb::SetUp();
        Sql::izvrsi(db(), tSLG("INSERT INTO Dokument (Dok_Sifra, Dok_Naziv, Dok_Oznaka, Dok_Sys) "
                               "VALUES ('91', 'Proba', 'TSLG', 0)"));
    }
    bool proknjizi(int id, int zlg, int magId, const std::vector<StavkaSLG>& stavke) {
        Knjizenje::Dokument d{.kod = tSLG("TSLG"),
                              .id = id,
                              .redBr = id,
                              .datum = QDateTime(QDate::currentDate(), QTime(0, 0))};
        return Knjizenje::ProknjiziUOkviru(d, [&] {
            const auto citanje = procitajDokument(zlg, stavke);
            clsSLG slg;
            std::vector<double>& cene = zapisano_[id];
            cene.clear();
            for (const StavkaSLG& s : stavke) {
                const int r = s.izlaz ? slg.ProknjiziIzlaz(zlg, magId, s.rob, s.q, 0, 0, 0)
                                      : slg.ProknjiziUlaz(zlg, magId, s.rob, s.q, s.cena, 0, 0,
                                                          false, s.poProseku, 0);
                if (r < 0) return false;
                cene.push_back(slg.dblProsCen);  // what the document line records
            }
            return true;
        });
    }
    bool rasknjizi(int id, int zlg, int magId, const std::vector<StavkaSLG>& stavke) {
        Knjizenje::Dokument d{.kod = tSLG("TSLG"),
                              .id = id,
                              .redBr = id,
                              .datum = QDateTime(QDate::currentDate(), QTime(0, 0))};
        return Knjizenje::RasknjiziUOkviru(d, [&] {
            const auto citanje = procitajDokument(zlg, stavke);
            clsSLG slg;
            for (size_t k = 0; k < stavke.size(); ++k) {
                const StavkaSLG& s = stavke[k];
                const double cena = s.izlaz && s.cena == 0 ? zapisano_[id].at(k) : s.cena;
                const int r = s.izlaz ? slg.RasknjiziIzlaz(zlg, magId, s.rob, s.q, cena, 0, 0, 0)
                                      : slg.RasknjiziUlaz(zlg, magId, s.rob, s.q, s.cena, 0,
                                                          tSLG("TSLG"), id, 0, 0);
                if (r < 0) return false;
            }
            return true;
        });
    }
    // With citanje_ the lines' articles are read at once, as a document's postings read them.
    std::unique_ptr<PozicijeZaKnjizenje> procitajDokument(int zlg,
                                                          const std::vector<StavkaSLG>& st) {
        if (!citanje_) return nullptr;
        QList<int> robe;
        for (const StavkaSLG& s : st) robe << s.rob;
        return std::make_unique<PozicijeZaKnjizenje>(zlg, robe);
    }
    void kvarNaSvakomPozivu();
    std::map<int, std::vector<double>> zapisano_;
    bool citanje_ = false;
};

// One refused line rolls the whole document back, the position created by an earlier line of
// the same document included.
TEST_F(KnjizenjeDb, OdbijenaStavkaNeOstavljaNista) {
    const int zlg = lager(false, true);
    const int a = roba(), b = roba();
    const int mag = magacin();
    const QString pre = otisak();
    EXPECT_FALSE(proknjizi(1, zlg, mag, {{a, 5, 10, false}, {b, 1, 0, true}}));
    EXPECT_EQ(otisak(), pre);
    clsSLG slg;
    EXPECT_EQ(slg.DajSlgID(zlg, a), 0);
}

// Whole or nothing: the posting and the unposting of one document fail at every data call in
// turn, each time leaving the tables as they were; then each runs through.
TEST_F(KnjizenjeDb, KvarNaSvakomPozivu) {
    for (const bool citanje : {false, true}) {
        SCOPED_TRACE(citanje ? "jednim citanjem" : "stavku po stavku");
        citanje_ = citanje;
        kvarNaSvakomPozivu();
    }
}

void KnjizenjeDb::kvarNaSvakomPozivu() {
    const int zlg = lager(false, true);
    const int a = roba(), b = roba();
    const int mag = magacin();
    clsSLG slg;
    ASSERT_GT(slg.ProknjiziUlaz(zlg, mag, b, 10, 20, 0, 0, false, false, 0), 0);
    const std::vector<StavkaSLG> stavke{{a, 5, 10, false}, {b, 2, 20, false}, {b, 4, 20, true}};

    const auto svakiKvar = [&](const std::function<bool()>& radnja) {
        const QString pre = otisak();
        int n = 1;
        for (;; ++n) {
            TestKuka::resetuj();
            TestKuka::postavi(n);
            const bool uspeh = radnja();
            const int tacaka = TestKuka::brojTacaka();
            TestKuka::postavi(0);
            if (uspeh) {
                EXPECT_LT(tacaka, n) << "a failure was swallowed at call " << n;
                break;
            }
            ASSERT_EQ(otisak(), pre) << "call " << n;
            ASSERT_LT(n, 200);
        }
        EXPECT_GT(n, 3);
    };
    svakiKvar([&] { return proknjizi(1, zlg, mag, stavke); });
    EXPECT_NEAR(procitaj(zlg, a)->kolUl, 5, 1e-12);
    EXPECT_NEAR(procitaj(zlg, b)->kolIzl, 4, 1e-12);
    svakiKvar([&] { return rasknjizi(1, zlg, mag, stavke); });
    EXPECT_NEAR(procitaj(zlg, a)->kolUl, 0, 1e-12);
    EXPECT_NEAR(procitaj(zlg, b)->kolUl, 10, 1e-12);
    EXPECT_NEAR(procitaj(zlg, b)->kolIzl, 0, 1e-12);
}

// Posting and unposting in changed orders against values worked out by hand: a return at the
// average takes back, when unposted, exactly the value it took out (not the document's own
// price), so every order leaves the positions as the postings that remain make them.
TEST_F(KnjizenjeDb, RasknjizavanjeVracaStoJeKnjizenje) {
    sesija().blnServisniRezim = true;  // unposting in any order
    const int zlg = lager();
    const int a = roba();
    const std::map<int, std::vector<StavkaSLG>> dokumenti{
        {1, {{a, 10, 100, false}}},
        {2, {{a, 10, 130, false}}},
        {3, {{a, -5, 200, false, true}}},  // returned at the average, the document says 200
        {4, {{a, 4, 0, true}}},            // an issue at the average
    };
    struct Korak {
        int dok;  // > 0 posted, < 0 unposted
        A posle;  // kolUl kolIzl pros nabUl nabIzl (the rest 0)
    };
    const std::vector<std::vector<Korak>> nizovi{
        {{1, {10, 0, 100, 1000, 0}},
         {2, {20, 0, 115, 2300, 0}},
         {3, {15, 0, 115, 1725, 0}},
         {-3, {20, 0, 115, 2300, 0}},
         {3, {15, 0, 115, 1725, 0}},
         {-2, {5, 0, 85, 425, 0}},
         {-3, {10, 0, 100, 1000, 0}},
         {-1, {0, 0, 0, 0, 0}}},
        {{1, {10, 0, 100, 1000, 0}},
         {2, {20, 0, 115, 2300, 0}},
         {4, {20, 4, 115, 2300, 460}},
         {3, {15, 4, 115, 1725, 460}},
         {-4, {15, 0, 115, 1725, 0}},
         {-3, {20, 0, 115, 2300, 0}},
         {-2, {10, 0, 100, 1000, 0}},
         {-1, {0, 0, 0, 0, 0}}},
        {{1, {10, 0, 100, 1000, 0}},
         {3, {5, 0, 100, 500, 0}},
         {2, {15, 0, 120, 1800, 0}},
         {-1, {5, 0, 160, 800, 0}},
         {-3, {10, 0, 130, 1300, 0}},
         {-2, {0, 0, 0, 0, 0}}},
    };
    int n = 0;
    for (const auto& niz : nizovi) {
        SCOPED_TRACE(++n);
        Sql::izvrsi(db(), tSLG("DELETE FROM Dnevnik"));
        Sql::izvrsi(db(), tSLG("DELETE FROM Stv_Lag"));
        int korak = 0;
        for (const Korak& k : niz) {
            SCOPED_TRACE(++korak);
            const int id = std::abs(k.dok);
            ASSERT_TRUE(k.dok > 0 ? proknjizi(id, zlg, 0, dokumenti.at(id))
                                  : rasknjizi(id, zlg, 0, dokumenti.at(id)));
            const std::optional<Poz> p = procitaj(zlg, a);
            ASSERT_TRUE(p.has_value());
            EXPECT_NEAR(p->kolUl, k.posle[0], 1e-9);
            EXPECT_NEAR(p->kolIzl, k.posle[1], 1e-9);
            EXPECT_NEAR(p->pros, k.posle[2], 1e-9);
            EXPECT_NEAR(p->nabUl, k.posle[3], 1e-9);
            EXPECT_NEAR(p->nabIzl, k.posle[4], 1e-9);
        }
        EXPECT_EQ(Sql::skalar(db(), tSLG("SELECT COUNT(*) FROM Stv_Lag_Po_Proseku")).toInt(), 0);
    }
}

// Amounts that no binary double holds: posting and unposting in another order leave the totals
// exactly as they were, not a residue away.
TEST_F(KnjizenjeDb, BezOstatkaPosleRasknjizavanja) {
    sesija().blnServisniRezim = true;
    const int zlg = lager(true);
    const int a = roba();
    ASSERT_TRUE(proknjizi(1, zlg, 0, {{a, 3, 10.01, false}, {a, 7, 3.337, false}}));
    const Poz pre = *procitaj(zlg, a);
    const std::vector<StavkaSLG> izlaz{{a, 2.5, 0, true}, {a, 0.3, 0, true}};
    const std::vector<StavkaSLG> povrat{{a, -1.3, 7.77, false, true}};
    const std::vector<StavkaSLG> ulaz{{a, 1.1, 0.1, false}, {a, 0.7, 0.2, false}};
    ASSERT_TRUE(proknjizi(2, zlg, 0, izlaz));
    ASSERT_TRUE(proknjizi(3, zlg, 0, povrat));
    ASSERT_TRUE(proknjizi(4, zlg, 0, ulaz));
    ASSERT_TRUE(rasknjizi(2, zlg, 0, izlaz));
    ASSERT_TRUE(rasknjizi(4, zlg, 0, ulaz));
    ASSERT_TRUE(rasknjizi(3, zlg, 0, povrat));
    const Poz posle = *procitaj(zlg, a);
    EXPECT_EQ(posle.kolUl, pre.kolUl);
    EXPECT_EQ(posle.kolIzl, pre.kolIzl);
    EXPECT_EQ(posle.nabUl, pre.nabUl);
    EXPECT_EQ(posle.nabIzl, pre.nabIzl);
    EXPECT_EQ(posle.prodUl, pre.prodUl);
    EXPECT_EQ(posle.prodIzl, pre.prodIzl);
    EXPECT_NEAR(posle.pros, pre.pros, 1e-10);
    EXPECT_EQ(pre.nabUl, 53.389);
    ASSERT_TRUE(rasknjizi(1, zlg, 0, {{a, 3, 10.01, false}, {a, 7, 3.337, false}}));
    const Poz nula = *procitaj(zlg, a);
    for (double v : {nula.kolUl, nula.kolIzl, nula.nabUl, nula.nabIzl, nula.prodUl, nula.prodIzl})
        EXPECT_EQ(v, 0.0);
}

// Whole or nothing with the activity log on: a failure at every data call of a posting and of
// its unposting leaves every table of the database as it was.
TEST_F(KnjizenjeDb, KvarSaDnevnikomAktivnostiSveTabele) {
    sesija().blnKorisnickeAktivnosti = true;
    Sql::izvrsi(db(), tSLG("DELETE FROM Tabele WHERE Tab_Naziv = 'Dnevnik'"));
    Sql::izvrsi(
        db(),
        tSLG("INSERT INTO Tabele (Tab_Naziv, Tab_Dodaj, Tab_Izmeni, Tab_Brisi, Tab_Proknjizi) "
             "VALUES ('Dnevnik', -1, -1, -1, -1)"));
    const int zlg = lager(false, true);
    const int a = roba();
    const int mag = magacin();
    ASSERT_TRUE(proknjizi(1, zlg, mag, {{a, 10, 100, false}}));
    const std::vector<StavkaSLG> stavke{
        {a, 4, 0, true}, {a, -2, 50, false, true}, {a, 3, 120, false}};
    const QStringList tabele = db().tables(QSql::Tables);
    ASSERT_GT(tabele.size(), 20);
    const auto otisakSvih = [&] { return test::otisakTabela(db(), tabele); };
    for (const bool knjizenje : {true, false}) {
        SCOPED_TRACE(knjizenje ? "knjizenje" : "rasknjizavanje");
        const QString pre = otisakSvih();
        int n = 1;
        for (;; ++n) {
            TestKuka::resetuj();
            TestKuka::postavi(n);
            const bool uspeh =
                knjizenje ? proknjizi(2, zlg, mag, stavke) : rasknjizi(2, zlg, mag, stavke);
            const int tacaka = TestKuka::brojTacaka();
            TestKuka::resetuj();
            if (uspeh) {
                EXPECT_LT(tacaka, n) << "a failure was swallowed at call " << n;
                break;
            }
            ASSERT_EQ(otisakSvih(), pre) << "call " << n;
            ASSERT_LT(n, 400);
        }
        EXPECT_GT(n, 5);
        EXPECT_NE(otisakSvih(), pre);
    }
    EXPECT_GT(Sql::skalar(db(), tSLG("SELECT COUNT(*) FROM Korisnicke_Aktivnosti")).toInt(), 0);
    const Poz p = *procitaj(zlg, a);
    EXPECT_NEAR(p.kolUl, 10, 1e-12);
    EXPECT_NEAR(p.nabUl, 1000, 1e-12);
    EXPECT_NEAR(p.kolIzl, 0, 1e-12);
}

}  // namespace
