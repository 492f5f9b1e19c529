// Levelling repairs on the stock card: a location kept at selling prices and its repairs.
#include "tests/stock/kartica/KarticaDb.h"

using namespace zorel;

namespace {

using test::danKarticaTest;
using test::KarticaDb;

// Levelling repairs on a location kept at selling prices, through fixture repairs whose document
// is the movement's journal ordinal x 100.
class NivelacijeKarticeDb : public KarticaDb {
  protected:
    using Popravka = std::optional<PopravkeNivelacija::Popravka>;
    static test::ZameniKuku<Popravka>::Postavi popravka(const char* kod) {
        return test::unosRegistra<PopravkeNivelacija::Popravka>(
            QString::fromLatin1(kod), &PopravkeNivelacija::nadji, &PopravkeNivelacija::registruj,
            &PopravkeNivelacija::odjavi);
    }
    static inline const QString kDok =
        QStringLiteral("SELECT Kp_Red_Br * 100 FROM Kartica_Probe WHERE Kp_Id = :Id");
    // The program's repairs of both codes are back afterwards.
    test::ZameniKuku<Popravka> racun_{
        popravka("IR"), PopravkeNivelacija::Popravka{
                            .varijanta = PopravkeNivelacija::Varijanta::Racun, .dokument = kDok}};
    test::ZameniKuku<Popravka> faktura_{
        popravka("UR"),
        PopravkeNivelacija::Popravka{
            .varijanta = PopravkeNivelacija::Varijanta::UlaznaFaktura,
            .dokument = kDok,
            .izjednaciCene = QStringLiteral(
                "UPDATE Kartica_Probe SET Prod_Cen = (SELECT MAX(x.Prod_Cen) FROM Kartica_Probe x "
                "WHERE x.Kp_Dok = Kartica_Probe.Kp_Dok AND x.Kp_Red_Br = Kartica_Probe.Kp_Red_Br "
                "AND x.Rob_Id = Kartica_Probe.Rob_Id) WHERE Kp_Dok = 'UR' AND Kp_Red_Br * 100 = "
                ":Dok AND Rob_Id = :Rob")}};
    int nivelacija(int zlgId, const QString& osnov, int ident) {
        return clsNivelacija().Dodaj(zlgId, 0, QStringLiteral("N"), k2026, k2026, osnov, ident);
    }
    int stavka(int znivId, int redBr, double kol, double stara, double nova, double nab) {
        return clsNivelacija().DodajStavku(znivId, artikal, redBr, kol, stara, nova, nab, true);
    }
    // Marks the levelling posted with its journal row at `dnevRedBr`, so the card shows it.
    void proknjizena(int znivId, int dnevRedBr) {
        Sql::izvrsi(
            db(), QStringLiteral("UPDATE Zag_Niv SET Zniv_Proknjizeno_Rob = 1 WHERE Zniv_Id = :z"),
            {{QStringLiteral("z"), znivId}});
        ASSERT_TRUE(
            clsDnevnik().ProknjiziUDnevnik(QStringLiteral("NIV"), znivId, 1, k2026, dnevRedBr));
    }
    struct Linija {
        int redBr;
        double kol, stara, nova, nab;
    };
    std::vector<Linija> linije(int znivId) {
        RecordSet rs = Sql::upit(
            db(),
            QStringLiteral("SELECT Sniv_Red_Br, Sniv_Kolicina, Sniv_Stara_Cena, Sniv_Nova_Cena, "
                           "Sniv_Nab_Cena FROM Stv_Niv WHERE Zniv_Id = :z ORDER BY Sniv_Id"),
            {{QStringLiteral("z"), znivId}});
        std::vector<Linija> r;
        for (; !rs.Eof(); rs.MoveNext())
            r.push_back({rs.value(0).toInt(), rs.value(1).toDouble(), rs.value(2).toDouble(),
                         rs.value(3).toDouble(), rs.value(4).toDouble()});
        return r;
    }
    std::vector<int> zaglavlja(const char* osnov) {
        RecordSet rs = Sql::upit(db(),
                                 QStringLiteral("SELECT Zniv_Id FROM Zag_Niv WHERE Zniv_Dok_Osnov "
                                                "= :o ORDER BY Zniv_Id"),
                                 {{QStringLiteral("o"), QLatin1String(osnov)}});
        std::vector<int> r;
        for (; !rs.Eof(); rs.MoveNext()) r.push_back(rs.value(0).toInt());
        return r;
    }
    static void jednake(const std::vector<Linija>& a, const std::vector<Linija>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].redBr, b[i].redBr) << i;
            EXPECT_DOUBLE_EQ(a[i].kol, b[i].kol) << i;
            EXPECT_DOUBLE_EQ(a[i].stara, b[i].stara) << i;
            EXPECT_DOUBLE_EQ(a[i].nova, b[i].nova) << i;
            EXPECT_DOUBLE_EQ(a[i].nab, b[i].nab) << i;
        }
    }
};

// An invoice (document 200) issuing 4 after a receipt at selling price 150: its first levelling
// keeps its line with the running price as the old one, or gets line 99, or, when there is none,
// a posted header is made for it; later levellings go. Nothing happens at purchase prices.
TEST_F(NivelacijeKarticeDb, NivelacijeRacuna) {
    struct Slucaj {
        const char* opis;
        bool prodajni;
        int nivelacija;  // levellings of the invoice before the run
        bool saStavkom;  // the first has a line of the article
        double cenaRacuna;
        size_t zaglavljaPosle;
        std::vector<Linija> linijePrve;
        double kolicina = 4;       // issued by the invoice
        double cenaPrijema = 150;  // the receipt's selling price
    };
    const Slucaj slucajevi[] = {
        {"dve nivelacije, prva ostaje", true, 2, true, 160, 1, {{1, 4, 150, 160, 90}}},
        {"nivelacija bez stavke dobija 99", true, 1, false, 160, 1, {{99, 4, 150, 160, 160}}},
        {"bez nivelacije novo zaglavlje", true, 0, false, 160, 1, {}},
        {"ista cena ne pravi nista", true, 0, false, 150, 0, {}},
        {"nabavne cene se ne diraju", false, 2, true, 160, 2, {{1, 4, 0, 160, 90}}},
        // Cents: prices and the issued quantity go onto the lines as they are.
        {"centi, stavka 99",
         true,
         1,
         false,
         105.555,
         1,
         {{99, 3.333, 99.99, 105.555, 105.555}},
         3.333,
         99.99},
        {"centi, prva ostaje", true, 2, true, 105.555, 1, {{1, 4, 99.99, 160, 90}}, 3.333, 99.99},
        // The receipt's price is taken to five decimals; prices a hundredth of a para apart
        // differ.
        {"cena prijema na pet decimala", true, 0, false, 99.99, 0, {}, 3.333, 99.990004},
        {"stoti deo pare je razlika", true, 0, false, 99.99001, 1, {}, 3.333, 99.99},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        isprazni({"Kartica_Probe", "Stv_Niv", "Zag_Niv", "Dnevnik", "Stv_Lag"});
        const int zlg = c.prodajni ? lager : obican;
        pozicija(artikal, 0, 0, 0, zlg);
        pokret({"UR", 1, k2026, 10, 0, 1000, 0, c.cenaPrijema}, zlg);
        pokret({"IR", 2, k2026, 0, c.kolicina, 0, 0, c.cenaRacuna}, zlg);
        std::vector<int> pre;
        for (int n = 0; n < c.nivelacija; ++n) {
            pre.push_back(nivelacija(zlg, QStringLiteral("IR"), 200));
            if (n == 0 && c.saStavkom) stavka(pre[0], 1, 4, 0, 160, 90);
        }
        ASSERT_TRUE(clsKartica().Rekonstrukcija(zlg, artikal, 2026));
        const std::vector<int> posle = zaglavlja("IR");
        ASSERT_EQ(posle.size(), c.zaglavljaPosle);
        if (posle.empty()) continue;
        if (!pre.empty()) {
            EXPECT_EQ(posle[0], pre[0]);
        }
        jednake(linije(posle[0]), c.linijePrve);
        if (pre.empty()) {
            EXPECT_EQ(id("SELECT Zniv_Ident FROM Zag_Niv"), 200);
            EXPECT_EQ(id("SELECT Zniv_Proknjizeno_Rob FROM Zag_Niv"), 1);
            EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'NIV'"), 1);
        }
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// An incoming invoice (document 200) with two lines of the article after an opening stock at
// selling price 100: the first levelling's first line takes the balance before the receipt and
// the old and new prices, its other line and the second levelling go, and the invoice's lines
// of the article take their highest selling price; the second line repairs nothing again.
TEST_F(NivelacijeKarticeDb, NivelacijaUlazneFakture) {
    struct Slucaj {
        const char* opis;
        double ps, cenaPs;          // opening stock and its selling price
        double a, cenaA, b, cenaB;  // the invoice's two lines
    };
    const Slucaj slucajevi[] = {
        {"cele", 5, 100, 10, 150, 2, 140},
        {"centi", 3.333, 99.99, 7.5, 105.555, 2.5, 105.55},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        isprazni({"Kartica_Probe", "Stv_Niv", "Zag_Niv", "Stv_Lag"});
        pozicija(artikal, 0, 0, 0, lager);
        pokret({"PS", 1, k2026, c.ps, 0, c.ps * 100, 0, c.cenaPs}, lager);
        const int a = pokret({"UR", 2, k2026, c.a, 0, c.a * 100, 0, c.cenaA}, lager);
        const int b = pokret({"UR", 2, k2026, c.b, 0, c.b * 100, 0, c.cenaB}, lager);
        const int prva = nivelacija(lager, QStringLiteral("UR"), 200);
        stavka(prva, 1, 0, 0, 0, 0);
        stavka(prva, 2, 0, 0, 0, 0);
        nivelacija(lager, QStringLiteral("UR"), 200);
        ASSERT_TRUE(clsKartica().Rekonstrukcija(lager, artikal, 2026));
        EXPECT_EQ(zaglavlja("UR"), std::vector<int>{prva});
        jednake(linije(prva), {{1, c.ps, c.cenaPs, c.cenaA, 0}});
        for (const int i : {a, b})
            EXPECT_DOUBLE_EQ(
                broj(QStringLiteral("SELECT Prod_Cen FROM Kartica_Probe WHERE Kp_Id = :i"),
                     {{QStringLiteral("i"), i}}),
                c.cenaA);
    }
}

// A levelling entered by hand, posted with a stale line: the replay rewrites the line with the
// balance, the selling price in force and its own new price, unrounded, and the next replay
// carries the line's selling value onto the position to the last digit.
TEST_F(NivelacijeKarticeDb, RucnaNivelacijaURekonstrukciji) {
    const int slg = pozicija(artikal, 0, 0, 0, lager);
    pokret({"PS", 1, k2026, 3.333, 0, 165.81675, 0, 99.99, 333.26667}, lager);
    const int zniv = nivelacija(lager, {}, 0);
    stavka(zniv, 1, 3, 90, 105.555, 49.75);
    proknjizena(zniv, 2);
    pokret({"IR", 3, k2026, 0, 1.5, 0, 74.625, 105.555, 0, 158.3325}, lager);
    for (int krug = 1; krug <= 2; ++krug) {
        SCOPED_TRACE(krug);
        ASSERT_TRUE(clsKartica().Rekonstrukcija(lager, artikal, 2026));
        jednake(linije(zniv), {{1, 3.333, 99.99, 105.555, 49.75}});
    }
    EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), 333.26667 + 3.333 * (105.555 - 99.99), 1e-9);
    EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Izl"), 158.3325, 1e-9);
    EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), 3.333, 1e-9);
    EXPECT_NEAR(polje(slg, "Slg_Kol_Izl"), 1.5, 1e-9);
    EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Izl"), 74.625, 1e-9);
    EXPECT_NEAR(polje(slg, "Slg_Pros_Cen"), 49.75, 1e-9);
    ASSERT_TRUE(clsKartica().RekonstrukcijaProdajnihCena(lager, artikal, 2026));
    EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), 105.555, 1e-9);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The selling-price replay by code: what sets the running price, the old price written onto
// levelling lines, unrounded; the position takes the last price. Nothing at purchase prices.
TEST_F(NivelacijeKarticeDb, RekonstrukcijaProdajnihCena) {
    struct Nivelacija {
        int ident;  // 0: entered by hand
        double stara, nova;
        double staraPosle;  // the line's old price after the run
    };
    struct Red {
        const char* kod;  // "NIV": the levelling of `niv`
        double kolUl, prodCen;
        Nivelacija niv = {};
    };
    struct Slucaj {
        const char* opis;
        bool prodajni;
        std::vector<Red> redovi;
        double cena;  // the position's selling price after the run
    };
    // A levelling made for a document, which leaves the running price, writes it as its
    // line's old price: a probe of the price in force.
    const auto proba = [](double tekuca) { return Red{"NIV", 0, 0, {200, 0, 1, tekuca}}; };
    const Slucaj slucajevi[] = {
        {"nivelacije",
         true,
         {{"PS", 3.333, 99.99},
          {"NIV", 0, 0, {0, 90, 105.555, 99.99}},  // by hand: its new price holds
          {"IR", 0, 110},
          {"NIV", 0, 0, {200, 100, 104.44, 105.555}},
          {"NIV", 0, 0, {0, 80, 105.555, 80}}},  // the price in force: the line stays
         105.555},
        {"prijemi po kodu",
         true,
         {{"IPOV", 0, 12.34},
          proba(12.34),  // while there is no price
          {"OTP", 0, 50},
          proba(12.34),  // an issue
          {"IPOV", 0, 13},
          proba(12.34),
          {"OTP", 2.5, 12.40},
          proba(12.40),
          {"PREN", 0, 14},
          proba(12.40),
          {"ISPR", 1, 15},
          proba(12.40),
          {"UR", 1, 12.41},
          proba(12.41),
          {"PREN", -0.5, 12.399999}},
         12.399999},
        {"nabavne cene", false, {{"PS", 3.333, 99.99}}, 7},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        isprazni({"Kartica_Probe", "Stv_Niv", "Zag_Niv", "Dnevnik", "Stv_Lag"});
        const int zlg = c.prodajni ? lager : obican;
        const int slg = pozicija(artikal, 0, 0, 7, zlg);
        std::vector<std::pair<int, double>> staraPosle;  // levelling lines
        int redBr = 0;
        for (const Red& r : c.redovi) {
            ++redBr;
            if (QLatin1String(r.kod) != QLatin1String("NIV")) {
                pokret({r.kod, redBr, k2026, r.kolUl, 0, 0, 0, r.prodCen}, zlg);
                continue;
            }
            const int z =
                nivelacija(zlg, r.niv.ident ? QStringLiteral("IR") : QString(), r.niv.ident);
            staraPosle.emplace_back(stavka(z, 1, 2, r.niv.stara, r.niv.nova, 49.75),
                                    r.niv.staraPosle);
            proknjizena(z, redBr);
        }
        ASSERT_TRUE(clsKartica().RekonstrukcijaProdajnihCena(zlg, artikal, 2026));
        EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), c.cena, 1e-9);
        for (const auto& [sniv, stara] : staraPosle)
            EXPECT_NEAR(broj(QStringLiteral("SELECT Sniv_Stara_Cena FROM Stv_Niv WHERE Sniv_Id = "
                                            ":i"),
                             {{QStringLiteral("i"), sniv}}),
                        stara, 1e-9);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
