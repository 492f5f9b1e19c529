// A customer order into a retail invoice: the store by the register's location number or the
// first discount store, goods priced from the store's or its discount store's position, services
// and catering at the article's price, equal articles merged, the cash row holding the total,
// an existing invoice added to, and nothing made (the order unrealised) on any failure.
#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "data/Transakcija.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "tests/retail/racuni/Racun.h"

#include <optional>

using namespace zorel;
using test::tMlp;

namespace {

class PorudzbaURacunDb : public test::MaloprodajaDb {
  protected:
    void SetUp() override {
        MaloprodajaDb::SetUp();
        por = stopa(20);
        diskont = id(
            "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, Zlg_Maloprodaja, "
            "Zlg_Diskont, Zlg_Prod_Cen) VALUES (1, 5, 'Diskont', -1, -1, -1, -1) RETURNING Zlg_Id");
        veleprodaja =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, Zlg_Veleprodaja, "
               "Zlg_Id_Diskont) VALUES (1, 7, 'Veleprodaja', -1, -1, :d) RETURNING Zlg_Id",
               {{tMlp("d"), diskont}});
        bezDiskonta =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, Zlg_Veleprodaja) "
               "VALUES (1, 8, 'Bez diskonta', -1, -1) RETURNING Zlg_Id");
        a = artikal("A", 13, 50.0);
        b = artikal("B", 13, 10.04);
        usl = artikal("U", 1, 7.77);
        // A at both stores; B only at the retail store.
        pozicija(lager, a, 120.5);
        pozicija(diskont, a, 99.99);
        pozicija(lager, b, 11.11);
        sesija().lngZlgRedBr = 0;
    }
    void TearDown() override {
        sesija().lngZlgRedBr = 0;
        MaloprodajaDb::TearDown();
    }
    int artikal(const char* sifra, int trId, double cena) {
        const int r = roba(sifra, trId, por);
        Sql::izvrsi(db(), tMlp("UPDATE Roba SET Rob_Cena = :c WHERE Rob_Id = :r"),
                    {{tMlp("c"), cena}, {tMlp("r"), r}});
        return r;
    }
    void pozicija(int zlgId, int robId, double prodCen) {
        Sql::izvrsi(db(),
                    tMlp("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Prod_Cen) VALUES "
                         "(:z, :r, 100, :p)"),
                    {{tMlp("z"), zlgId}, {tMlp("r"), robId}, {tMlp("p"), prodCen}});
    }
    // An active order of user 1 at table none, with (article, quantity) lines at 99.99, rebate
    // 10 (never carried).
    int porudzba(const std::vector<std::pair<int, double>>& linije) {
        clsPorudzbaKupca p;
        ZaglavljePorudzbe z;
        clsPorudzbaKupca::PostaviInicijalneVrednosti(z);
        z.korId = 1;
        const int zipor = p.Dodaj(z);
        EXPECT_GT(zipor, 0);
        for (const auto& [robId, kolicina] : linije) {
            StavkaPorudzbe st;
            st.ziporId = zipor;
            st.robId = robId;
            st.porId = por;
            st.redBr = clsPorudzbaKupca::SledeciRedBrStavke(zipor);
            st.kolicina = kolicina;
            st.cena = 99.99;
            st.rabat = 10;
            EXPECT_GT(p.DodajStavku(st), 0);
        }
        return zipor;
    }
    bool realizovana(int zipor) {
        return id("SELECT Zipor_Realizovana FROM Zi_Por WHERE Zipor_Id = :z",
                  {{tMlp("z"), zipor}}) != 0;
    }
    struct Linija {
        int zlgId;
        double kolicina, cena;
    };
    std::optional<Linija> linija(int zimId, int robId) {
        RecordSet rs = Sql::upit(db(),
                                 tMlp("SELECT Zlg_Id, Sim_Kolicina, Sim_Prod_Cen FROM Sim_Rac "
                                      "WHERE Zim_Id = :z AND Rob_Id = :r"),
                                 {{tMlp("z"), zimId}, {tMlp("r"), robId}});
        if (rs.RecordCount() != 1) return std::nullopt;
        rs.MoveFirst();
        return Linija{rs.value(tMlp("Zlg_Id")).toInt(), rs.value(tMlp("Sim_Kolicina")).toDouble(),
                      rs.value(tMlp("Sim_Prod_Cen")).toDouble()};
    }
    double gotovina(int zimId) {
        return vrednost("SELECT Zrp_Iznos FROM Zim_Rac_Placanja WHERE Zim_Id = :z AND Npl_Id = 4",
                        {{tMlp("z"), zimId}})
            .toDouble();
    }
    QString sveTabele() { return otisak() + test::otisakTabela(db(), {tMlp("Zi_Por")}); }

    int por = 0, diskont = 0, veleprodaja = 0, bezDiskonta = 0, a = 0, b = 0, usl = 0;
};

TEST_F(PorudzbaURacunDb, ProdavnicaICene) {
    struct Slucaj {
        const char* opis;
        int zlgRedBr;  // the register's location number
        const char* delatnost;
        int lagerA;  // 0: none
        double cenaA, cenaB;
        int lagerB;
    };
    // B has no position in the discount store: 10.04 with 20 % is 12.048, at a wholesale store
    // 12 after rounding to whole units and the half unit.
    const Slucaj slucajevi[] = {
        {"prvi diskont", 0, "", 0, 99.99, 0, 0},
        {"lager kase", 1, "", 0, 120.5, 11.11, 0},
        {"veleprodaja sa diskontom", 7, "", 0, 99.99, 12.0, 0},
        {"ugostitelj", 1, "UGOSTITELJ", 0, 50.0, 10.04, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        sesija().lngZlgRedBr = c.zlgRedBr;
        sesija().strVrstaDelatnosti = tMlp(c.delatnost);
        const int zlgKase = c.zlgRedBr == 7 ? diskont : c.zlgRedBr == 1 ? lager : diskont;
        const int zipor = porudzba({{a, 2.5}, {b, 3.333}, {a, 0.5}, {usl, 1}});
        const int zimId = clsPorudzbaKupca().NapraviRacun(zipor, 0, 0);
        ASSERT_GT(zimId, 0);
        EXPECT_TRUE(realizovana(zipor));
        EXPECT_EQ(id("SELECT COUNT(*) FROM Sim_Rac WHERE Zim_Id = :z", {{tMlp("z"), zimId}}), 3);
        const auto la = linija(zimId, a);
        ASSERT_TRUE(la);
        EXPECT_NEAR(la->kolicina, 3.0, 1e-12);
        EXPECT_NEAR(la->cena, c.cenaA, 1e-9);
        const auto lb = linija(zimId, b);
        ASSERT_TRUE(lb);
        EXPECT_NEAR(lb->kolicina, 3.333, 1e-12);
        EXPECT_NEAR(lb->cena, c.cenaB == 0 ? 0 : c.cenaB, 1e-9);
        const bool poArtiklu = *c.delatnost != 0;
        EXPECT_EQ(la->zlgId, poArtiklu ? lager : zlgKase);
        // A service at the article's price, at the register's location when it has one.
        const auto lu = linija(zimId, usl);
        ASSERT_TRUE(lu);
        EXPECT_NEAR(lu->cena, 7.77, 1e-9);
        EXPECT_EQ(lu->zlgId, c.zlgRedBr == 1 ? lager : c.zlgRedBr == 7 ? veleprodaja : 0);
        EXPECT_EQ(id("SELECT Kor_Id FROM Zim_Rac WHERE Zim_Id = :z", {{tMlp("z"), zimId}}), 1);
        EXPECT_NEAR(gotovina(zimId), ukupno(zimId), 1e-9);
        EXPECT_NEAR(ukupno(zimId), ZaokruziNaParno(zbirStavki(zimId), 2), 1e-9);
        EXPECT_GT(ukupno(zimId), 0);
    }
}

// The receipt made of an order stores its total and its cash payment to the cent; deleting the
// receipt opens the order again.
TEST_F(PorudzbaURacunDb, UkupnoNaParuIBrisanjeOtvaraPorudzbu) {
    // At the register's store: A 3 @ 120.50, B 3.333 @ 11.11 and the service at 7.77.
    sesija().lngZlgRedBr = 1;
    const int zipor = porudzba({{a, 2.5}, {b, 3.333}, {a, 0.5}, {usl, 1}});
    const int zimId = clsPorudzbaKupca().NapraviRacun(zipor, 0, 0);
    ASSERT_GT(zimId, 0);
    // 301.25 + 37.03 (3.333 x 11.11 = 37.02963) + 60.25 + 7.77: each line stored to the cent.
    EXPECT_NEAR(zbirStavki(zimId), 406.30, 1e-9);
    EXPECT_DOUBLE_EQ(ukupno(zimId), 406.30);
    EXPECT_DOUBLE_EQ(gotovina(zimId), 406.30);
    EXPECT_TRUE(realizovana(zipor));
    ASSERT_TRUE(clsZaglavljeMLPracuna().Brisi(zimId));
    EXPECT_FALSE(realizovana(zipor));
}

// An article with two positions in the discount store counts as selling price 0 there.
TEST_F(PorudzbaURacunDb, DvePozicijeCenaNula) {
    sesija().lngZlgRedBr = 7;
    pozicija(diskont, b, 20.0);
    pozicija(diskont, b, 30.0);
    const int zimId = clsPorudzbaKupca().NapraviRacun(porudzba({{b, 1.5}}), 0, 0);
    ASSERT_GT(zimId, 0);
    EXPECT_EQ(linija(zimId, b)->zlgId, diskont);
    EXPECT_NEAR(linija(zimId, b)->cena, 0, 1e-12);
}

TEST_F(PorudzbaURacunDb, PostojeciRacunIPorudzbaBezStavki) {
    sesija().lngZlgRedBr = 1;
    const int zimId = racun();
    stavka(zimId, a, por, 1, 120.5);
    const int drugi =
        id("INSERT INTO Korisnici (Kor_Korisnicko_Ime) VALUES ('drugi') RETURNING "
           "Kor_Id");
    const int zipor = porudzba({{a, 2.5}, {b, 1}});
    EXPECT_EQ(clsPorudzbaKupca().NapraviRacun(zipor, zimId, drugi), zimId);
    EXPECT_EQ(id("SELECT Zipor_Id FROM Zim_Rac WHERE Zim_Id = :z", {{tMlp("z"), zimId}}), zipor);
    EXPECT_NEAR(linija(zimId, a)->kolicina, 3.5, 1e-12);
    EXPECT_NEAR(gotovina(zimId), ukupno(zimId), 1e-9);

    // An order without lines: an invoice without lines, cash 0, the order realised.
    const int prazna = porudzba({});
    const int novi = clsPorudzbaKupca().NapraviRacun(prazna, 0, drugi);
    ASSERT_GT(novi, 0);
    EXPECT_EQ(id("SELECT Kor_Id FROM Zim_Rac WHERE Zim_Id = :z", {{tMlp("z"), novi}}), drugi);
    EXPECT_NEAR(gotovina(novi), 0, 1e-12);
    EXPECT_TRUE(realizovana(prazna));
}

TEST_F(PorudzbaURacunDb, NistaNaPolaPuta) {
    struct Slucaj {
        const char* opis;
        int zlgRedBr;
        bool diskontPostoji;
        bool poruka;  // the message "Kasa" instead of the error report
    };
    const Slucaj slucajevi[] = {{"veleprodaja bez diskonta", 8, true, true},
                                {"nema diskonta", 0, false, false}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        sesija().lngZlgRedBr = c.zlgRedBr;
        if (!c.diskontPostoji)
            Sql::izvrsi(db(), tMlp("UPDATE Zag_Lag SET Zlg_Diskont = 0 WHERE Zlg_Id = :d"),
                        {{tMlp("d"), diskont}});
        const int zipor = porudzba({{a, 1}, {b, 2}});
        const QString pre = sveTabele();
        poruke.poruke.clear();
        EXPECT_EQ(clsPorudzbaKupca().NapraviRacun(zipor, 0, 0), 0);
        EXPECT_EQ(sveTabele(), pre);
        ASSERT_FALSE(poruke.poruke.empty());
        EXPECT_EQ(poruke.poruke.back().naslov == tMlp("Kasa"), c.poruka);
        if (c.poruka)
            EXPECT_EQ(poruke.poruke.back().tekst,
                      tMlp("Odabrali ste robu sa veleprodaje za koju nije odre|en diskontni "
                           "lager!!!"));
    }
}

TEST_F(PorudzbaURacunDb, CeoIliNista) {
    sesija().lngZlgRedBr = 1;
    const int zipor = porudzba({{a, 2.5}, {b, 3.333}, {usl, 1}});
    EXPECT_GT(test::uSvakojTacki([this] { return sveTabele(); },
                                 [&] { return clsPorudzbaKupca().NapraviRacun(zipor, 0, 0) > 0; }),
              0);
    EXPECT_TRUE(realizovana(zipor));
}

}  // namespace

namespace {

// The bookshop's invoice: every line on its own in the first discount store, from the location
// that has the first line's article in stock (the chooser's answer when none has), at the
// ordered price with tax in cents; the bank-transfer row holds the total and the order's
// instalments move to the invoice.
TEST_F(PorudzbaURacunDb, KnjizaraSaIzvornimLagerom) {
    const int k = artikal("K", 13, 1.0);
    const int bezStanja = artikal("N", 13, 1.0);
    Sql::izvrsi(db(),
                tMlp("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl) VALUES "
                     "(:z, :r, 5, 2)"),
                {{tMlp("z"), veleprodaja}, {tMlp("r"), k}});
    struct Slucaj {
        const char* opis;
        int robId;
        int izvor;  // the source location expected
    };
    const Slucaj slucajevi[] = {{"sa stanjem", k, veleprodaja},
                                {"izbor lagera", bezStanja, bezDiskonta}};
    // Asked once, before the conversion's write.
    int izbora = 0;
    Modalno::postaviRukovaoca([this, &izbora](QObject* f) {
        ++izbora;
        EXPECT_FALSE(Transakcija::uToku(db()));
        f->setProperty("Zlg_Id", bezDiskonta);
        return 1;
    });
    // The order's buyer with its business unit: the invoice takes both.
    const int kupac =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('KK', 'Knjizara "
           "Kupac') RETURNING Pl_Id");
    const int pj =
        id("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES (:p, 1, "
           "'PJ Centar') RETURNING Pj_Id",
           {{tMlp("p"), kupac}});
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zipor = porudzba({{c.robId, 3.333}, {c.robId, 1}});
        Sql::izvrsi(db(), tMlp("INSERT INTO Rate (Zipor_Id) VALUES (:z)"), {{tMlp("z"), zipor}});
        Sql::izvrsi(db(), tMlp("UPDATE Zi_Por SET Pl_Id = :p, Pj_Id = :j WHERE Zipor_Id = :z"),
                    {{tMlp("p"), kupac}, {tMlp("j"), pj}, {tMlp("z"), zipor}});
        izbora = 0;
        const int zimId = clsPorudzbaKupca().NapraviMaloprodajniRacunZaKnjizare(zipor);
        ASSERT_GT(zimId, 0);
        EXPECT_EQ(izbora, c.izvor == bezDiskonta ? 1 : 0);
        const Sql::Vezivanja z{{tMlp("z"), zimId}};
        EXPECT_EQ(id("SELECT COUNT(*) FROM Sim_Rac WHERE Zim_Id = :z AND Zlg_Id = :d AND "
                     "Zlg_Id_Vele = :v AND ABS(Sim_Prod_Cen - 119.99) < 0.000001",
                     {{tMlp("z"), zimId}, {tMlp("d"), diskont}, {tMlp("v"), c.izvor}}),
                  2);
        EXPECT_NEAR(vrednost("SELECT Zrp_Iznos FROM Zim_Rac_Placanja WHERE Zim_Id = :z AND "
                             "Npl_Id = 1",
                             z)
                        .toDouble(),
                    ukupno(zimId), 1e-9);
        EXPECT_NEAR(ukupno(zimId), ZaokruziNaParno(zbirStavki(zimId), 2), 1e-9);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Rate WHERE Zim_Id = :z AND Zipor_Id IS NULL", z), 1);
        EXPECT_TRUE(realizovana(zipor));
        EXPECT_EQ(id("SELECT Pl_Id FROM Zim_Rac WHERE Zim_Id = :z", z), kupac);
        EXPECT_EQ(id("SELECT Pj_Id_Kupca FROM Zim_Rac WHERE Zim_Id = :z", z), pj);
    }
    Modalno::postaviRukovaoca({});
}

}  // namespace
