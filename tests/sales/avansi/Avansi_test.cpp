// Outgoing advances: numbering, the header check, derived amounts, the split of a link by rate
// and the remainder guard, the print lists' tax part, goods lines with their revenue lines,
// deletes refused while something closes or pays an advance, whole or nothing of a line save
// and a link, the repair of links without a rate and the advance's booking values.
#include "core/Modalno.h"
#include "core/Parametri.h"
#include "core/Sat.h"
#include "data/DBAccess.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "sales/avansi/F_IR_Avansi_Izbor.h"
#include "sales/avansi/Izb_IR_Avansi.h"
#include "sales/avansi/MaloprodajniRacuni.h"
#include "sales/avansi/SredjivanjeAvansa.h"
#include "sales/avansi/Zajednicko.h"
#include "sales/avansi/clsAvansniPrihodi.h"
#include "sales/avansi/clsSirAvansni.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/avansi/clsZirAvansniRob.h"
#include "sales/izlazne/clsZir.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>

using namespace zorel;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }
QDateTime dan(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

constexpr int kPor20 = 4;  // the seeded rates
constexpr int kPor18 = 3;

class AvansiDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // Retail invoices are stood in by the tests that link them (maloprodajni_ puts the
        // program's back).
        maloprodajni_.emplace(&MaloprodajniRacuni::postavi, MaloprodajniRacuni::Usluge{});
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K1', 'Kupac') "
               "RETURNING Pl_Id");
        por10 = stopa(10);
    }
    void TearDown() override {
        TestKuka::resetuj();
        Modalno::postaviRukovaoca({});
        maloprodajni_.reset();
        Sat::postavi({});
        BazaTest::TearDown();
    }
    std::optional<test::ZameniKuku<MaloprodajniRacuni::Usluge>> maloprodajni_;

    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int id(const char* sql) { return id(t(sql)); }
    double broj(const char* sql, int x) {
        return Sql::skalar(db(), t(sql), {{t("x"), x}}).toDouble();
    }
    int stopa(double s) {
        return id(t("INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis) VALUES (:s, :v, 'P') "
                    "RETURNING Por_Id"),
                  {{t("s"), QString::number(90 + ++stopa_)}, {t("v"), s}});
    }
    // A value advance of the buyer with revenue lines {rate id, amount} (goods type 1).
    int avans(double vrednost, std::vector<std::pair<int, double>> prihodi = {},
              bool imaPorez = true) {
        clsZirAvansi a;
        EXPECT_TRUE(a.PostaviInicijalneVrednosti(false));
        a.lngPlId = kupac;
        a.dblVrednost = vrednost;
        a.blnImaPorez = imaPorez;
        const int ziaId = a.Dodaj();
        EXPECT_GT(ziaId, 0);
        clsAvansniPrihodi p;
        for (const auto& [porId, iznos] : prihodi) EXPECT_GT(p.Dodaj(ziaId, 1, porId, iznos, 0), 0);
        return ziaId;
    }
    // A posted invoice of that value with revenue lines {rate id, amount}.
    int racun(double vrednost, std::vector<std::pair<int, double>> prihodi = {}, double porez = 0) {
        const int zirId =
            id(t("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
                 "Zir_Vrednost, Zir_Porez, Zir_Proknjizeno, Zir_Br_Dok_Ponovljen) VALUES (1, :p, "
                 "(SELECT COALESCE(MAX(Zir_Red_Br), 0) + 1 FROM Zi_Rac), '00001/26', :d, "
                 ":v, :pz, -1, (SELECT COUNT(*) + 1 FROM Zi_Rac)) RETURNING Zir_Id"),
               {{t("p"), kupac}, {t("d"), dan(2026, 6, 1)}, {t("v"), vrednost}, {t("pz"), porez}});
        for (const auto& [porId, iznos] : prihodi)
            Sql::izvrsi(db(),
                        t("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos) VALUES (:z, 1, "
                          ":p, :i)"),
                        {{t("z"), zirId}, {t("p"), porId}, {t("i"), iznos}});
        return zirId;
    }
    // The closing rows of a pair as rate -> amount.
    std::map<int, double> redovi(int ziaId, int zirId) {
        RecordSet rs = Sql::upit(db(),
                                 t("SELECT Por_Id, Zira_Iznos FROM Zir_Avansi WHERE Zia_Id = :a "
                                   "AND Zir_Id = :r"),
                                 {{t("a"), ziaId}, {t("r"), zirId}});
        std::map<int, double> m;
        for (; !rs.Eof(); rs.MoveNext())
            m[rs.value(t("Por_Id")).toInt()] += rs.value(t("Zira_Iznos")).toDouble();
        return m;
    }
    int zatvaranje(int ziaId, int zirId, int porId, double iznos) {
        return id(t("INSERT INTO Zir_Avansi (Zia_Id, Zir_Id, Por_Id, Zira_Iznos) VALUES (:a, :r, "
                    ":p, :i) RETURNING Zira_Id"),
                  {{t("a"), ziaId},
                   {t("r"), zirId},
                   {t("p"), porId > 0 ? QVariant(porId) : QVariant()},
                   {t("i"), iznos}});
    }
    int maloprodajno(int ziaId, int zimId, int porId, double iznos) {
        return id(t("INSERT INTO Zim_Avansi (Zia_Id, Zim_Id, Por_Id, Zima_Iznos) VALUES (:a, :m, "
                    ":p, :i) RETURNING Zima_Id"),
                  {{t("a"), ziaId}, {t("m"), zimId}, {t("p"), porId}, {t("i"), iznos}});
    }
    QString otisak() {
        return test::otisakTabela(db(), {t("Zia_Rac"), t("Sia_Rac"), t("Ir_Avansni_Prihodi"),
                                         t("Zir_Avansi"), t("Zim_Avansi"), t("Ir_Prihodi")});
    }
    // Runs the action with the n-th data call failing, n = 1, 2, ... until it passes them all;
    // each failed run reports a failure and leaves the tables as they were.
    void uSvakojTacki(const std::function<bool()>& radnja) {
        const QString pre = otisak();
        for (int n = 1; n < 100; ++n) {
            TestKuka::resetuj();
            TestKuka::postavi(n);
            const bool uspelo = radnja();
            const bool palo = TestKuka::brojTacaka() >= n;
            TestKuka::resetuj();
            if (!palo) {
                EXPECT_TRUE(uspelo) << "bez greske, tacka " << n;
                EXPECT_GT(n, 2);
                return;
            }
            EXPECT_FALSE(uspelo) << "tacka " << n;
            ASSERT_EQ(otisak(), pre) << "tacka " << n;
        }
        FAIL() << "radnja ne prolazi";
    }

    test::TestRukovalac poruke;
    int kupac = 0;
    int por10 = 0;
    int stopa_ = 0;
};

// Both kinds draw the ordinal and the number on one column of the firm and year: a value
// advance as three digits, a goods advance as four.
TEST_F(AvansiDb, Numeracija) {
    clsZirAvansi v;
    ASSERT_TRUE(v.PostaviInicijalneVrednosti(false));
    EXPECT_EQ(v.lngRedBr, 1);
    EXPECT_EQ(v.strBrdok, t("001/26"));
    clsZirAvansniRob r;
    ASSERT_TRUE(r.PostaviInicijalneVrednosti(true));
    EXPECT_EQ(r.lngRedBr, 1);
    EXPECT_EQ(r.strBrdok, t("0001/26"));
    EXPECT_TRUE(r.blnImaPorez);
    EXPECT_EQ(r.lngTrId, -1);

    v.lngPlId = kupac;
    ASSERT_GT(v.Dodaj(), 0);
    ASSERT_TRUE(r.PostaviInicijalneVrednosti(false));
    EXPECT_EQ(r.lngRedBr, 2);
    EXPECT_EQ(r.strBrdok, t("0002/26"));
    r.lngPlId = kupac;
    ASSERT_GT(r.Dodaj(), 0);
    // A foreign buyer is offered the same series.
    ASSERT_TRUE(v.PostaviInicijalneVrednosti(true));
    EXPECT_EQ(v.lngRedBr, 3);
    EXPECT_EQ(v.strBrdok, t("003/26"));
    // Last year's advances count for nothing.
    Sql::izvrsi(db(), t("UPDATE Zia_Rac SET Zia_Datum = :d, Zia_Br_Dok = '0009/25'"),
                {{t("d"), dan(2025, 3, 1)}});
    ASSERT_TRUE(v.PostaviInicijalneVrednosti(false));
    EXPECT_EQ(v.lngRedBr, 1);
    EXPECT_EQ(v.strBrdok, t("001/26"));
}

// The first missing of buyer, date and number, under each class's title; nothing is written.
TEST_F(AvansiDb, ProveraZaglavlja) {
    struct Slucaj {
        int plId;
        QDateTime datum;
        const char* brDok;
        const char* poruka;
    } slucajevi[] = {{0, {}, "", "Kupac je obavezan za unos!"},
                     {1, {}, "", "Datum je obavezan za unos!"},
                     {1, dan(2026, 6, 1), "", "Broj ra~una je obavezan za unos!"}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.poruka);
        poruke.poruke.clear();
        clsZirAvansi v;
        v.PostaviInicijalneVrednosti(false);
        v.lngPlId = c.plId > 0 ? kupac : -1;
        v.datDatum = c.datum;
        v.strBrdok = t(c.brDok);
        EXPECT_EQ(v.Dodaj(), 0);
        clsZirAvansniRob r;
        r.PostaviInicijalneVrednosti(false);
        r.lngPlId = v.lngPlId;
        r.datDatum = c.datum;
        r.strBrdok = t(c.brDok);
        EXPECT_EQ(r.Dodaj(), 0);
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[0].naslov, t("Izlazni avansni ra~un"));
        EXPECT_EQ(poruke.poruke[1].naslov, t("Izlazni ra~un"));
        for (const auto& p : poruke.poruke) EXPECT_EQ(p.tekst, t(c.poruka));
    }
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zia_Rac"), 0);
}

// Paid and closed are computed: none as 0; closings of both kinds add up.
TEST_F(AvansiDb, IzvedeniIznosi) {
    const int a = avans(1000, {{kPor20, 1000}});
    clsZirAvansi v;
    ASSERT_TRUE(v.PostaviSvojstva(a));
    EXPECT_EQ(v.dblZiaPlaceno, 0);
    EXPECT_EQ(v.dblZatvoreno, 0);
    EXPECT_EQ(v.lngBrojPrihoda, 1);
    EXPECT_EQ(v.lngBrojStavki, 0);
    Sql::izvrsi(db(), t("INSERT INTO Uplate (Zia_Id, Upl_Potrazuje) VALUES (:a, 250)"),
                {{t("a"), a}});
    zatvaranje(a, racun(300), kPor20, 300);
    zatvaranje(a, racun(200), kPor20, 200);
    maloprodajno(a, 77, kPor20, 150);
    ASSERT_TRUE(v.PostaviSvojstva(a));
    EXPECT_DOUBLE_EQ(v.dblZiaPlaceno, 250);
    EXPECT_DOUBLE_EQ(v.dblZatvoreno, 650);
    EXPECT_DOUBLE_EQ(avansi::Otvoreno(a), 350);
    // The chooser counts regular invoices alone.
    v.NapuniListuZaIzbor(kupac, 0);
    ASSERT_EQ(v.rsLista.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(v.rsLista.value(t("Zatvoreno")).toDouble(), 500);
    v.NapuniListu(0);
    EXPECT_DOUBLE_EQ(v.rsLista.value(t("Zatvoreno")).toDouble(), 650);
}

// A value advance stores its amounts and its revenue lines to the cent (half to even), on
// adding and on changing: 3.333 x 99.99 with 20 % is 399.920004.
TEST_F(AvansiDb, IznosiNaPare) {
    const double osnovica = 3.333 * 99.99;
    const int a = avans(osnovica * 1.2);
    EXPECT_NEAR(broj("SELECT Zia_Vrednost FROM Zia_Rac WHERE Zia_Id = :x", a), 399.92, 1e-9);
    clsZirAvansi v;
    ASSERT_TRUE(v.PostaviSvojstva(a));
    v.dblVrednost = 479.9535037;
    v.dblPorez = 0.125;
    ASSERT_EQ(v.Izmeni(a), a);
    EXPECT_NEAR(broj("SELECT Zia_Vrednost FROM Zia_Rac WHERE Zia_Id = :x", a), 479.95, 1e-9);
    EXPECT_NEAR(broj("SELECT Zia_Porez FROM Zia_Rac WHERE Zia_Id = :x", a), 0.12, 1e-9);

    clsAvansniPrihodi p;
    const int iap = p.Dodaj(a, 1, kPor20, osnovica * 1.2, osnovica * 0.2);
    ASSERT_GT(iap, 0);
    const auto prihod = [&](const char* kolona) {
        return Sql::skalar(
                   db(), t("SELECT ") + t(kolona) + t(" FROM Ir_Avansni_Prihodi WHERE Iap_Id = :x"),
                   {{t("x"), iap}})
            .toDouble();
    };
    EXPECT_NEAR(prihod("Iap_Iznos"), 399.92, 1e-9);
    EXPECT_NEAR(prihod("Iap_Porez"), 66.65, 1e-9);  // 66.653334
    ASSERT_TRUE(p.Izmeni(iap, 1, kPor20, 108.005, 18.0015));
    EXPECT_NEAR(prihod("Iap_Iznos"), 108.00, 1e-9);
    EXPECT_NEAR(prihod("Iap_Porez"), 18.00, 1e-9);
}

// The rows a link writes: the invoice's revenue when what the advance leaves open covers the
// invoice, else the advance's revenue scaled to what it leaves open.
TEST_F(AvansiDb, PovezivanjePoStopama) {
    struct Slucaj {
        const char* opis;
        double avans;
        std::vector<std::pair<int, double>> prihodiAvansa;
        double racun;
        std::vector<std::pair<int, double>> prihodiRacuna;
        double vecZatvoreno;
        std::map<int, double> ocekivano;
    };
    const Slucaj slucajevi[] = {
        {"avans pokriva racun",
         1000,
         {{kPor20, 1000}},
         600,
         {{kPor20, 400}, {por10, 200}},
         0,
         {{kPor20, 400}, {por10, 200}}},
        {"racun trosi avans",
         300,
         {{kPor20, 300}},
         600,
         {{kPor20, 400}, {por10, 200}},
         0,
         {{kPor20, 300}}},
        {"jednaki", 600, {{kPor18, 600}}, 600, {{kPor20, 600}}, 0, {{kPor20, 600}}},
        {"bez prihoda", 300, {}, 600, {{kPor20, 600}}, 0, {}},
        {"vec zatvoren 700", 1000, {{kPor20, 1000}}, 600, {{kPor20, 600}}, 700, {{kPor20, 300}}},
        {"dve stope ostatka",
         1000,
         {{kPor20, 800}, {por10, 200}},
         900,
         {{kPor20, 900}},
         500,
         {{kPor20, 400}, {por10, 100}}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int a = avans(c.avans, c.prihodiAvansa);
        if (c.vecZatvoreno > 0) zatvaranje(a, racun(c.vecZatvoreno), kPor20, c.vecZatvoreno);
        const int r = racun(c.racun, c.prihodiRacuna);
        clsZirAvansi v;
        EXPECT_TRUE(v.PoveziSaRedovnimRacunom(a, r, std::min(c.racun, c.avans)));
        EXPECT_EQ(redovi(a, r), c.ocekivano);
        // A pair linked again keeps its rows and reports success.
        EXPECT_TRUE(v.PoveziSaRedovnimRacunom(a, r, 1));
        EXPECT_EQ(redovi(a, r), c.ocekivano);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// A retail invoice is linked through the registered retail services: one row per group of the
// invoice (two goods types at one rate give two rows); without those services there is none.
TEST_F(AvansiDb, PovezivanjeMaloprodajnog) {
    const int a = avans(1000, {{kPor20, 1000}});
    clsZirAvansi v;
    EXPECT_FALSE(v.PoveziSaMaloprodajnimRacunom(a, 7, 500));
    MaloprodajniRacuni::postavi(
        {.vrednost =
             [](int zimId) { return zimId == 7 ? std::optional<double>(500) : std::nullopt; },
         .grupnoPoPorezima =
             [](int) {
                 RecordSet g = RecordSet::napravi({{t("Tr_Id"), AdoTip::adInteger, 4},
                                                   {t("Por_Id"), AdoTip::adInteger, 4},
                                                   {t("Iznos"), AdoTip::adDouble, 8}});
                 g.dodajRed({1, kPor20, 300});
                 g.dodajRed({13, kPor20, 200});
                 g.zavrsiUcitavanje();
                 return g;
             }});
    EXPECT_TRUE(v.PoveziSaMaloprodajnimRacunom(a, 7, 500));
    EXPECT_EQ(
        id(t("SELECT COUNT(*) FROM Zim_Avansi WHERE Zia_Id = :a AND Zim_Id = 7"), {{t("a"), a}}),
        2);
    EXPECT_DOUBLE_EQ(avansi::Otvoreno(a), 500);
    v.NapuniListuPoMaloprodajnomRacunuZaPovezivanje(7);
    ASSERT_EQ(v.rsLista.RecordCount(), 2);
    EXPECT_EQ(v.rsLista.value(t("Zia_Placeno")).toDouble(), 0);
    EXPECT_FALSE(v.PoveziSaMaloprodajnimRacunom(a, 8, 500));
}

// A row takes at most the advance's value less every other closing row of both kinds.
TEST_F(AvansiDb, ZatvaranjeDoOstatka) {
    const int a = avans(1000, {{kPor20, 1000}});
    zatvaranje(a, racun(700), kPor20, 700);
    const int r = racun(600);
    const int red = zatvaranje(a, r, kPor20, 100);
    clsZirAvansi v;
    EXPECT_TRUE(v.ZatvoriAvans(red, 300));
    EXPECT_FALSE(v.ZatvoriAvans(red, 300.01));
    EXPECT_DOUBLE_EQ(broj("SELECT Zira_Iznos FROM Zir_Avansi WHERE Zira_Id = :x", red), 300);
    // Another rate of the same pair and a retail closing count as well.
    const int drugaStopa = zatvaranje(a, r, por10, 0);
    EXPECT_FALSE(v.ZatvoriAvans(drugaStopa, 0.01));
    EXPECT_TRUE(v.ZatvoriAvans(red, 250));
    const int mp = maloprodajno(a, 5, kPor20, 0);
    EXPECT_TRUE(v.ZatvoriMaloprodajniAvans(mp, 50));
    EXPECT_FALSE(v.ZatvoriMaloprodajniAvans(mp, 50.01));
    EXPECT_FALSE(v.ZatvoriAvans(drugaStopa, 0.01));
    // No such row: nothing changes.
    EXPECT_TRUE(v.ZatvoriAvans(99999, 5000));
    // Unlinking by the pair removes every rate of it.
    EXPECT_TRUE(v.RazveziSaRedovnimRacunom(0, r, a));
    EXPECT_TRUE(redovi(a, r).empty());
    EXPECT_TRUE(v.RazveziSaMaloprodajnimRacunom(mp, 0, 0));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zim_Avansi"), 0);
}

// Links close the smaller of what is open of the advance and of the invoice, in cents: a
// second advance adds only what the first left open, and the print deducts no more.
TEST_F(AvansiDb, ZatvaranjaUGranicama) {
    struct Slucaj {
        const char* opis;
        double racun;
        std::vector<std::pair<int, double>> prihodi;
        std::vector<double> avansi, zatvoreno;
    };
    const Slucaj slucajevi[] = {
        {"600, two advances of 1,000", 600, {{kPor20, 600}}, {1000, 1000}, {600, 0}},
        {"1,000, two advances of 700", 1000, {{kPor20, 1000}}, {700, 700}, {700, 300}},
        {"cents at two rates",
         1234.56,
         {{kPor20, 823.04}, {por10, 411.52}},
         {1000, 500},
         {1000, 234.56}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int r = racun(c.racun, c.prihodi);
        double ukupno = 0;
        for (size_t i = 0; i < c.avansi.size(); ++i) {
            const int a = avans(c.avansi[i], {{kPor20, c.avansi[i]}});
            clsZirAvansi v;
            ASSERT_TRUE(v.PoveziSaRedovnimRacunom(a, r, c.racun));
            double zbir = 0;
            for (const auto& [por, iznos] : redovi(a, r)) {
                EXPECT_NEAR(iznos * 100, std::round(iznos * 100), 1e-6) << "in cents";
                zbir += iznos;
            }
            EXPECT_NEAR(zbir, c.zatvoreno[i], 0.005);
            ukupno += zbir;
        }
        clsZirAvansi stampa;
        stampa.NapuniListuPoRedovnomRacunuZaStampu(r);
        double odbijeno = 0;
        for (RecordSet& rs = stampa.rsLista; !rs.Eof(); rs.MoveNext())
            odbijeno += rs.value(t("Zira_Iznos")).toDouble();
        EXPECT_NEAR(odbijeno, ukupno, 0.005);
        EXPECT_LE(odbijeno, c.racun + 0.005);
    }
}

// A typed closing is neither negative nor above the invoice's open part; a linked advance is
// not cut below what is closed of it; an invoice that closes advances is not deleted.
TEST_F(AvansiDb, ZatvaranjeSaObeStrane) {
    const int r = racun(600, {{kPor20, 600}});
    const int a1 = avans(1000, {{kPor20, 1000}}), a2 = avans(1000, {{kPor20, 1000}});
    const int red1 = zatvaranje(a1, r, kPor20, 400.25);
    const int red2 = zatvaranje(a2, r, kPor20, 0);
    clsZirAvansi v;
    struct Slucaj {
        int red;
        double iznos;
        bool prolazi;
    } slucajevi[] = {{red2, -0.01, false},  {red2, 199.76, false}, {red2, 199.75, true},
                     {red1, 400.26, false}, {red1, 0, true},       {red1, 400.25, true}};
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(v.ZatvoriAvans(c.red, c.iznos), c.prolazi) << c.iznos;
    EXPECT_NEAR(broj("SELECT Zira_Iznos FROM Zir_Avansi WHERE Zira_Id = :x", red1), 400.25, 1e-9);
    EXPECT_NEAR(broj("SELECT Zira_Iznos FROM Zir_Avansi WHERE Zira_Id = :x", red2), 199.75, 1e-9);

    const int iap =
        id(t("SELECT Iap_Id FROM Ir_Avansni_Prihodi WHERE Zia_Id = :a"), {{t("a"), a1}});
    clsAvansniPrihodi p;
    EXPECT_FALSE(p.Izmeni(iap, 1, kPor20, 400.24, 0));
    EXPECT_FALSE(p.Brisi(iap));
    EXPECT_TRUE(p.Izmeni(iap, 1, kPor20, 400.25, 0));
    clsZirAvansi h;
    ASSERT_TRUE(h.PostaviSvojstva(a1));
    h.dblVrednost = 400.24;
    EXPECT_EQ(h.Izmeni(a1), 0);
    h.dblVrednost = 400.25;
    EXPECT_EQ(h.Izmeni(a1), a1);

    EXPECT_FALSE(clsZir().Brisi(r));
    EXPECT_EQ(id(t("SELECT COUNT(*) FROM Zir_Avansi WHERE Zir_Id = :r"), {{t("r"), r}}), 2);
    EXPECT_EQ(id(t("SELECT COUNT(*) FROM Zi_Rac WHERE Zir_Id = :r"), {{t("r"), r}}), 1);
}

// An advance without revenue lines books its header in cents; one with nothing to book is
// refused before the ledger, its flag left as it was.
TEST_F(AvansiDb, KnjizneVrednostiZaglavlja) {
    const int a = avans(1234.57);
    Sql::izvrsi(db(), t("UPDATE Zia_Rac SET Por_Id = :p, Zia_Porez = 205.76 WHERE Zia_Id = :a"),
                {{t("p"), kPor20}, {t("a"), a}});
    RecordSet v = DBAccess().RunSPReturnRS(
        KnjizneVrednosti::imeProcedure(t("AIR")),
        {parametri::tekst("@DokOznaka", 10, t("AIR")), parametri::ceo("@Id", a)});
    std::map<QString, double> m;
    for (v.MoveFirst(); !v.Eof(); v.MoveNext())
        m[v.value(t("Element")).toString()] += v.value(t("Vrednost")).toDouble();
    EXPECT_NEAR(m[t("OSNOVICA")], 1028.81, 1e-9);
    EXPECT_NEAR(m[t("PDV")], 205.76, 1e-9);
    EXPECT_NEAR(m[t("UKUPNO")], 1234.57, 1e-9);
    EXPECT_TRUE(KnjizneVrednosti::imaIznos(t("AIR"), a));

    const int prazan = avans(0);
    EXPECT_FALSE(KnjizneVrednosti::imaIznos(t("AIR"), prazan));
    poruke.poruke.clear();
    avansi::KnjiziFin(true, prazan, false, t("002/26"), dan(2026, 6, 1));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, t("Dokument nema iznosa za knji`enje."));
    EXPECT_EQ(
        id(t("SELECT Zia_Proknjizeno_Fin FROM Zia_Rac WHERE Zia_Id = :a"), {{t("a"), prazan}}), 0);
}

// The tax part of a closed amount: per the advance's flag on regular invoices, always on retail.
TEST_F(AvansiDb, PorezUStampi) {
    for (bool imaPorez : {true, false}) {
        SCOPED_TRACE(imaPorez);
        const int a = avans(120, {{kPor20, 120}}, imaPorez);
        const int r = racun(120);
        zatvaranje(a, r, kPor20, 120);
        zatvaranje(a, r, 0, 10);  // without a rate: not printed
        maloprodajno(a, 900 + imaPorez, kPor20, 120);
        clsZirAvansi v;
        v.NapuniListuPoRedovnomRacunuZaStampu(r);
        ASSERT_EQ(v.rsLista.RecordCount(), 1);
        EXPECT_NEAR(v.rsLista.value(t("Zia_Porez")).toDouble(), imaPorez ? 20 : 0, 1e-9);
        EXPECT_DOUBLE_EQ(v.rsLista.value(t("Zia_Vrednost")).toDouble(), 120);
        v.NapuniListuPoMaloprodajnomRacunuZaStampu(900 + imaPorez);
        ASSERT_EQ(v.rsLista.RecordCount(), 1);
        EXPECT_NEAR(v.rsLista.value(t("Zia_Porez")).toDouble(), 20, 1e-9);
    }
}

class RobniAvansDb : public AvansiDb {
  protected:
    int robniAvans(bool imaPorez = true) {
        clsZirAvansniRob r;
        r.PostaviInicijalneVrednosti(false);
        r.lngPlId = kupac;
        r.blnImaPorez = imaPorez;
        return r.Dodaj();
    }
    int roba(const char* sifra, int trId) {
        return id(t("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, :t, :s, :s) "
                    "RETURNING Rob_Id"),
                  {{t("t"), trId}, {t("s"), t(sifra)}});
    }
    int linija(int ziaId, int robId, int porId, double kolicina, double cena, double rabat) {
        clsSirAvansni s;
        s.PostaviInicijalneVrednosti(ziaId);
        s.lngZiaId = ziaId;
        s.lngRobId = robId;
        s.lngPorId = porId;
        s.dblKolicina = kolicina;
        s.dblCena = cena;
        s.dblRabat = rabat;
        return s.Dodaj(ziaId);
    }
    double zaglavlje(const char* kolona, int ziaId) {
        return Sql::skalar(db(), t("SELECT ") + t(kolona) + t(" FROM Zia_Rac WHERE Zia_Id = :x"),
                           {{t("x"), ziaId}})
            .toDouble();
    }
};

// Line tax at the whole-number rate, revenue at the stored one, the header's totals.
TEST_F(RobniAvansDb, Linije) {
    struct Slucaj {
        const char* opis;
        bool imaPorez;
        double stopa;
        double porez, vrednost, prihod, porezPrihoda;
    } slucajevi[] = {{"20 %", true, 20, 180, 1080, 1080, 180},
                     {"bez PDV", false, 20, 0, 900, 900, 0},
                     {"8,5 %", true, 8.5, 72, 972, 976.5, 76.5}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int a = robniAvans(c.imaPorez);
        const int porId = c.stopa == 20 ? kPor20 : stopa(c.stopa);
        const int s = linija(a, roba(c.opis, 13), porId, 10, 100, 10);
        ASSERT_GT(s, 0);
        EXPECT_NEAR(broj("SELECT Sia_Porez FROM Sia_Rac WHERE Sia_Id = :x", s), c.porez, 1e-9);
        EXPECT_NEAR(broj("SELECT Sia_Vrednost FROM Sia_Rac WHERE Sia_Id = :x", s), c.vrednost,
                    1e-9);
        EXPECT_NEAR(zaglavlje("Zia_Vrednost", a), c.vrednost, 1e-9);
        EXPECT_NEAR(zaglavlje("Zia_Porez", a), c.porez, 1e-9);
        clsAvansniPrihodi p;
        p.Izlistaj(a);
        ASSERT_EQ(p.rsLista.RecordCount(), 1);
        EXPECT_NEAR(p.rsLista.value(t("Iap_Iznos")).toDouble(), c.prihod, 1e-9);
        EXPECT_NEAR(p.rsLista.value(t("Iap_Porez")).toDouble(), c.porezPrihoda, 1e-9);
    }
}

// Groups by rate and goods type; a line without a rate feeds none; deleting the last line
// zeroes the header and keeps the revenue lines.
TEST_F(RobniAvansDb, PrihodiIBrisanje) {
    const int a = robniAvans();
    const int r1 = roba("R1", 13), r2 = roba("R2", 13), u = roba("U", 1);
    ASSERT_GT(linija(a, r1, kPor20, 1, 100, 0), 0);
    ASSERT_GT(linija(a, r2, kPor20, 2, 100, 0), 0);
    ASSERT_GT(linija(a, u, kPor20, 1, 50, 0), 0);
    const int bez = linija(a, u, 0, 1, 10, 0);
    ASSERT_GT(bez, 0);
    EXPECT_EQ(id(t("SELECT COUNT(*) FROM Ir_Avansni_Prihodi WHERE Zia_Id = :a"), {{t("a"), a}}), 2);
    EXPECT_NEAR(broj("SELECT SUM(Iap_Iznos) FROM Ir_Avansni_Prihodi WHERE Zia_Id = :x", a), 420,
                1e-9);
    EXPECT_NEAR(zaglavlje("Zia_Vrednost", a), 430, 1e-9);
    clsSirAvansni s;
    s.NapuniListu(a);
    EXPECT_EQ(s.rsLista.RecordCount(), 4);
    EXPECT_TRUE(clsZirAvansi().DaLiJeRacunRobni(a));
    RecordSet l = Sql::upit(db(), t("SELECT Sia_Id FROM Sia_Rac WHERE Zia_Id = :a"), {{t("a"), a}});
    for (; !l.Eof(); l.MoveNext()) EXPECT_TRUE(s.Brisi(l.value(t("Sia_Id")).toInt()));
    EXPECT_EQ(zaglavlje("Zia_Vrednost", a), 0);
    EXPECT_EQ(zaglavlje("Zia_Porez", a), 0);
    EXPECT_EQ(id(t("SELECT COUNT(*) FROM Ir_Avansni_Prihodi WHERE Zia_Id = :a"), {{t("a"), a}}), 2);
    clsZirAvansniRob rob;
    EXPECT_TRUE(rob.IzracunajPrihode(a));
    EXPECT_EQ(id(t("SELECT COUNT(*) FROM Ir_Avansni_Prihodi WHERE Zia_Id = :a"), {{t("a"), a}}), 2);
}

// A line save and a link stand or fall whole.
// The tax flag changed on the header recomputes the lines' tax, the totals and the revenue
// lines; a header save never keeps totals other than its lines'.
TEST_F(RobniAvansDb, PromenaPoreza) {
    const int a = robniAvans();
    const int r = roba("R1", 13);
    ASSERT_GT(linija(a, r, kPor20, 1.5, 66.67, 0), 0);
    ASSERT_GT(linija(a, r, por10, 2, 12.34, 5), 0);
    const double osnovica = 1.5 * 66.67 + 2 * 12.34 * 0.95;  // 100.005 + 23.446
    // Each line stores its base and tax to the cent: 100.005 -> 100.00 (20.001 -> 20.00) and
    // 23.446 -> 23.45 (2.3446 -> 2.34); the header and the revenue lines are their sums, where
    // the rounded sum of the unrounded tax would be 22.35.
    struct Korak {
        bool imaPorez;
        double porez;                     // of the stored lines
        double porezZaglavlja, vrednost;  // the header's
        double porezPrihoda, prihod;      // the revenue lines' sums
    } koraci[] = {{false, 0, 0, 123.45, 0, 123.45}, {true, 22.34, 22.34, 145.79, 22.34, 145.79}};
    for (const Korak& k : koraci) {
        SCOPED_TRACE(k.imaPorez);
        clsZirAvansniRob h;
        ASSERT_TRUE(h.PostaviSvojstva(a));
        h.blnImaPorez = k.imaPorez;
        h.dblVrednost = 1;
        ASSERT_EQ(h.Izmeni(a), a);
        EXPECT_NEAR(zaglavlje("Zia_Porez", a), k.porezZaglavlja, 1e-9);
        EXPECT_NEAR(zaglavlje("Zia_Vrednost", a), k.vrednost, 1e-9);
        EXPECT_NEAR(k.vrednost, osnovica + k.porez, 0.005);
        EXPECT_NEAR(broj("SELECT SUM(Sia_Porez) FROM Sia_Rac WHERE Zia_Id = :x", a), k.porez, 1e-9);
        EXPECT_NEAR(broj("SELECT SUM(Iap_Porez) FROM Ir_Avansni_Prihodi WHERE Zia_Id = :x", a),
                    k.porezPrihoda, 1e-9);
        EXPECT_NEAR(broj("SELECT SUM(Iap_Iznos) FROM Ir_Avansni_Prihodi WHERE Zia_Id = :x", a),
                    k.prihod, 1e-9);
    }
}

TEST_F(RobniAvansDb, CeloIliNista) {
    const int a = robniAvans();
    const int r = roba("R1", 13);
    ASSERT_GT(linija(a, r, kPor20, 1, 100, 0), 0);
    uSvakojTacki([&] { return linija(a, r, por10, 10, 100, 10) > 0; });
    EXPECT_NEAR(zaglavlje("Zia_Vrednost", a), 120 + 990, 1e-9);

    const int v = avans(1000, {{kPor20, 800}, {por10, 200}});
    const int racunId = racun(600, {{kPor20, 400}, {por10, 200}});
    uSvakojTacki([&] { return clsZirAvansi().PoveziSaRedovnimRacunom(v, racunId, 600); });
    EXPECT_EQ(redovi(v, racunId), (std::map<int, double>{{kPor20, 400}, {por10, 200}}));
}

// A header goes with its lines and revenue lines, and only while nothing pays or closes it.
TEST_F(RobniAvansDb, BrisanjeZaglavlja) {
    const int a = robniAvans();
    ASSERT_GT(linija(a, roba("R", 13), kPor20, 1, 100, 0), 0);
    const int r = racun(100);
    const int red = zatvaranje(a, r, kPor20, 50);
    const int mp = maloprodajno(a, 3, kPor20, 10);
    const int upl = id(t("INSERT INTO Uplate (Zia_Id, Upl_Potrazuje) VALUES (:a, 5) RETURNING "
                         "Upl_Id"),
                       {{t("a"), a}});
    clsZirAvansi v;
    EXPECT_FALSE(v.Brisi(a));
    Sql::izvrsi(db(), t("DELETE FROM Uplate WHERE Upl_Id = :u"), {{t("u"), upl}});
    EXPECT_FALSE(clsZirAvansniRob().Brisi(a));
    v.RazveziSaRedovnimRacunom(red, 0, 0);
    EXPECT_FALSE(v.Brisi(a));
    v.RazveziSaMaloprodajnimRacunom(mp, 0, 0);
    EXPECT_TRUE(clsZirAvansniRob().Brisi(a));
    for (const char* tabela : {"Zia_Rac", "Sia_Rac", "Ir_Avansni_Prihodi"})
        EXPECT_EQ(id(t("SELECT COUNT(*) FROM ") + t(tabela)), 0) << tabela;
}

// The repair gives a link without a rate the invoice's or the advance's rate, or splits it.
TEST_F(AvansiDb, SredjivanjeAvansa) {
    // 1,180 with 180 tax, no revenue lines and no rate: 18 %.
    const int a1 = avans(5000);
    const int r1 = racun(1180, {}, 180);
    zatvaranje(a1, r1, 0, 1180);
    // Two revenue groups closed whole: split.
    const int a2 = avans(5000);
    const int r2 = racun(1000, {{kPor20, 800}, {por10, 200}});
    zatvaranje(a2, r2, 0, 1000);
    // 999.6 against 1,000 is the whole invoice (case A) with one group.
    const int a3 = avans(5000);
    const int r3 = racun(1000, {{por10, 1000}});
    zatvaranje(a3, r3, 0, 999.6);
    // Part of both with two groups: split in the invoice's share.
    const int a4 = avans(5000);
    const int r4 = racun(1000, {{kPor20, 800}, {por10, 200}});
    zatvaranje(a4, r4, 0, 500);
    // Closes the whole advance (case B) with the advance's two groups.
    const int a5 = avans(300, {{kPor20, 100}, {por10, 200}});
    const int r5 = racun(2000, {{kPor18, 2000}});
    zatvaranje(a5, r5, 0, 300);
    // A link with a rate is not touched.
    const int a6 = avans(5000);
    const int r6 = racun(1000, {{kPor20, 800}, {por10, 200}});
    zatvaranje(a6, r6, kPor18, 1000);

    avansi::SrediAvanseIzlaznih();
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(redovi(a1, r1), (std::map<int, double>{{kPor18, 1180}}));
    EXPECT_EQ(redovi(a2, r2), (std::map<int, double>{{kPor20, 800}, {por10, 200}}));
    EXPECT_EQ(redovi(a3, r3), (std::map<int, double>{{por10, 999.6}}));
    EXPECT_EQ(redovi(a4, r4), (std::map<int, double>{{kPor20, 400}, {por10, 100}}));
    EXPECT_EQ(redovi(a5, r5), (std::map<int, double>{{kPor20, 100}, {por10, 200}}));
    EXPECT_EQ(redovi(a6, r6), (std::map<int, double>{{kPor18, 1000}}));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zir_Avansi WHERE Por_Id IS NULL"), 0);
}

// "AIR" books the buyer's total and, per rate, the base and the tax of the revenue lines.
TEST_F(AvansiDb, KnjizneVrednosti) {
    const int a = avans(1000);
    clsAvansniPrihodi p;
    ASSERT_GT(p.Dodaj(a, 1, kPor20, 600, 100), 0);
    ASSERT_GT(p.Dodaj(a, 1, por10, 400, 36.36), 0);
    RecordSet v = DBAccess().RunSPReturnRS(
        KnjizneVrednosti::imeProcedure(t("AIR")),
        {parametri::tekst("@DokOznaka", 10, t("AIR")), parametri::ceo("@Id", a)});
    std::map<std::pair<QString, int>, double> m;
    for (v.MoveFirst(); !v.Eof(); v.MoveNext())
        m[{v.value(t("Element")).toString(), v.value(t("Por_Id")).toInt()}] +=
            v.value(t("Vrednost")).toDouble();
    const std::map<std::pair<QString, int>, double> ocekivano{{{t("OSNOVICA"), kPor20}, 500},
                                                              {{t("PDV"), kPor20}, 100},
                                                              {{t("OSNOVICA"), por10}, 363.64},
                                                              {{t("PDV"), por10}, 36.36},
                                                              {{t("UKUPNO"), 0}, 1000}};
    ASSERT_EQ(m.size(), ocekivano.size());
    for (const auto& [k, iznos] : ocekivano)
        EXPECT_NEAR(m[k], iznos, 1e-9) << k.first.toStdString();
}

// The linking dialog: "Dodaj" links the chosen advance, a typed amount is kept or refused,
// "Bri{i" unlinks; closing it clears the invoice ids.
TEST_F(AvansiDb, DijalogPovezivanja) {
    const int a = avans(1000, {{kPor20, 1000}});
    zatvaranje(a, racun(700), kPor20, 700);
    const int r = racun(600, {{kPor20, 600}});
    QStringList otvorene;
    Modalno::postaviRukovaoca([&](QObject* f) {
        otvorene << f->objectName();
        auto* izbor = qobject_cast<F_IR_Avansi_Izbor*>(f);
        if (!izbor) return 0;
        izbor->Ucitaj();
        EXPECT_EQ(izbor->brojRedova(), 1);
        izbor->cmdOdaberi_Click();
        return 1;
    });
    Izb_IR_Avansi d;
    d.lngZirId = r;
    d.lngPlId = kupac;
    d.dblZirVrednost = 600;
    d.lngBrRac = 1;
    d.Ucitaj();
    EXPECT_EQ(d.brojRedova(), 0);
    d.cmdDodajAvans_Click();
    EXPECT_EQ(otvorene, QStringList{t("F_IR_Avansi_Izbor")});
    ASSERT_EQ(d.brojRedova(), 1);
    EXPECT_DOUBLE_EQ(d.vrednost(0, t("Iznos")).toDouble(), 300);
    EXPECT_DOUBLE_EQ(d.vrednost(0, t("Zatvoreno_Drugim_Racunima")).toDouble(), 700);
    d.UpisiIznos(0, 300.01);
    EXPECT_DOUBLE_EQ(d.vrednost(0, t("Iznos")).toDouble(), 300);
    d.UpisiIznos(0, 250);
    EXPECT_EQ(redovi(a, r), (std::map<int, double>{{kPor20, 250}}));
    d.cmdBrisiAvans_Click();
    EXPECT_EQ(d.brojRedova(), 0);
    EXPECT_TRUE(redovi(a, r).empty());
    EXPECT_TRUE(poruke.poruke.empty());
    d.reject();
    EXPECT_EQ(d.lngZirId, 0);
}

// The chooser's outputs when nothing is chosen, also on Enter with an empty list.
TEST_F(AvansiDb, IzborBezAvansa) {
    F_IR_Avansi_Izbor f;
    f.setProperty("lngPlId", kupac);
    f.Ucitaj();
    EXPECT_EQ(f.brojRedova(), 0);
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.property("Zia_Id").toInt(), 0);
    EXPECT_EQ(f.property("Zia_Vrednost").toString(), t("0"));
    EXPECT_EQ(f.property("Zatvoreno").toString(), t("0"));
    EXPECT_EQ(f.property("Zia_Br_Dok").toString(), QString());
}

}  // namespace
