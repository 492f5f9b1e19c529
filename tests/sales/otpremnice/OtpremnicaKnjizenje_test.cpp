// Posting a delivery note to stock and back: the levellings at a selling-price issuing location
// and at the consignee's location, the issue at the position's average written into the lines,
// the consignee's receipt, the refusals that leave nothing written, the exact reversal, the
// journal number of a re-posting and the note's booking values.
#include "sales/otpremnice/clsOtpremnica.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "tests/sales/prijemnice/Prijemnica.h"

#include "core/Zaokruzi.h"
#include "data/Tekst.h"

using namespace zorel;

namespace {

class OtpremnicaKnjizenjeDb : public test::PrijemnicaDb {
  protected:
    void SetUp() override {
        PrijemnicaDb::SetUp();
        komision =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
               "Zlg_Aktivan) VALUES (1, 3, 'Komision', -1, -1) RETURNING Zlg_Id");
    }
    int otpremnica(int zlgId, int zlgIdKomision = 0) {
        Otpremnica z;
        z.zlgId = zlgId;
        z.zlgIdKomision = zlgIdKomision;
        z.redBr = ++redBr;
        z.brDok = QStringLiteral("%1/26").arg(redBr, 4, 10, QLatin1Char('0'));
        z.datum = dan(6, 15);
        z.vreme = QDateTime(QDate(2001, 1, 1), QTime(14, 30, 15));
        const int zo = clsOtpremnica().Dodaj(z);
        EXPECT_GT(zo, 0);
        return zo;
    }
    int stavka(int zo, int rob, double kolicina, double cena, double rabat = 0) {
        const int so = clsOtpremnica().DodajStavku(zo, rob, ++redBrStavke, QString(), kolicina, 0,
                                                   cena, rabat, 0);
        EXPECT_GT(so, 0);
        return so;
    }
    bool proknjizi(int zo) { return clsOtpremnica().Proknjizi(zo); }
    bool rasknjizi(int zo) { return clsOtpremnica().Rasknjizi(zo); }
    double otp(int so, const char* kolona) {
        return broj(s("SELECT ") + QLatin1String(kolona) + s(" FROM Si_Otp WHERE So_Id = :i"),
                    {{s("i"), so}});
    }
    int slgU(int zlg, int rob) {
        return id(s("SELECT Slg_Id FROM Stv_Lag WHERE Rob_Id = :r AND Zlg_Id = :z"),
                  {{s("r"), rob}, {s("z"), zlg}});
    }
    int brojNivelacija() { return id("SELECT COUNT(*) FROM Zag_Niv"); }
    QString sveOtp() { return otisak({s("Zi_Otp"), s("Si_Otp")}); }

    int komision = 0, redBr = 0, redBrStavke = 0;
};

// The levelling at each end, case by case: where it is made, its quantity, prices and what it
// does to the position's price; then the issue at the average and the consignee's receipt.
TEST_F(OtpremnicaKnjizenjeDb, NivelacijePoSlucajevima) {
    struct Slucaj {
        const char* naziv;
        bool prodCen;             // the issuing location is kept at selling prices
        double prodPozicije;      // the issuing position's selling price
        double cena, rabat;       // the line
        bool uKomision;           // a consignment note
        double kolKomisiona;      // what the consignee holds, at 120
        int nivelacija;           // levellings made
        double kolNiv, novaCena;  // the levelling's line
        double prodPosle;         // the issuing position's price after the posting
    } const slucajevi[] = {
        {"nabavne cene", false, 0, 100, 10, false, 0, 0, 0, 0, 0},
        {"100 prema 90", true, 100, 100, 10, false, 0, 1, 2.5, 90, 100},
        {"89.996 prema 90", true, 89.996, 100, 10, false, 0, 0, 0, 0, 89.996},
        {"komision 7 po 120 na 150", false, 0, 150, 10, true, 7, 1, 7, 150, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const int zlg = c.prodCen ? lager : veleprodaja;
        const int rob = roba(s(c.naziv).left(10));
        pozicija(rob, 10, 80, c.prodPozicije, zlg);
        if (c.uKomision) pozicija(rob, c.kolKomisiona, 100, 120, komision);
        const int pre = brojNivelacija();
        const int zo = otpremnica(zlg, c.uKomision ? komision : 0);
        const int so = stavka(zo, rob, 2.5, c.cena, c.rabat);
        ASSERT_TRUE(proknjizi(zo));
        ASSERT_EQ(brojNivelacija() - pre, c.nivelacija);
        if (c.nivelacija > 0) {
            RecordSet n = Sql::upit(
                db(),
                s("SELECT s.Sniv_Kolicina, s.Sniv_Nova_Cena, z.Zniv_Dok_Osnov, z.Zlg_Id FROM "
                  "Stv_Niv s JOIN Zag_Niv z ON z.Zniv_Id = s.Zniv_Id ORDER BY s.Sniv_Id DESC"));
            EXPECT_DOUBLE_EQ(n.value(0).toDouble(), c.kolNiv);
            EXPECT_DOUBLE_EQ(n.value(1).toDouble(), c.novaCena);
            EXPECT_EQ(n.value(2).toString(), s("OTP"));
            EXPECT_EQ(n.value(3).toInt(), c.uKomision ? komision : zlg);
        }
        EXPECT_DOUBLE_EQ(polje(slgU(zlg, rob), "Slg_Prod_Cen"), c.prodPosle);
        EXPECT_DOUBLE_EQ(polje(slgU(zlg, rob), "Slg_Kol_Izl"), 2.5);
        EXPECT_DOUBLE_EQ(otp(so, "So_Pros_Cena"), 80);
        if (c.uKomision) {
            const int k = slgU(komision, rob);
            EXPECT_DOUBLE_EQ(polje(k, "Slg_Prod_Cen"), 150);
            EXPECT_DOUBLE_EQ(polje(k, "Slg_Kol_Ul"), 9.5);
        }
        EXPECT_NE(id(s("SELECT Zo_Proknjizeno_Rob FROM Zi_Otp WHERE Zo_Id = %1").arg(zo)), 0);
    }
}

// Refusals leave nothing written: the same location at both ends (with its message), a service
// article (silently), an article without a position at the issuing location.
TEST_F(OtpremnicaKnjizenjeDb, OdbijanjaNeOstavljajuNista) {
    const int rob = roba(s("R"));
    pozicija(rob, 10, 80, 100, lager);
    const int usluga =
        id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
           "(1, 3, 1, 'U', 'U') RETURNING Rob_Id");
    const int bez = roba(s("B"));
    struct Slucaj {
        const char* naziv;
        int komision;  // 0: none, 1: the issuing location itself
        int druga;     // the second line's article
        const char* poruka;
    } const slucajevi[] = {
        {"isti lageri", 1, 0, "Izlazni i ulazni lager su isti!!!"},
        {"usluga", 0, usluga, nullptr},
        {"bez pozicije", 0, bez, nullptr},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const int zo = otpremnica(lager, c.komision ? lager : 0);
        stavka(zo, rob, 1, 90);  // a levelling before the refusal
        if (c.druga) stavka(zo, c.druga, 1, 50);
        poruke.poruke.clear();
        const QString pre = sveOtp();
        EXPECT_FALSE(proknjizi(zo));
        EXPECT_EQ(sveOtp(), pre);
        if (c.poruka) {
            EXPECT_EQ(poslednja(), s(c.poruka));
        }
        if (c.druga == usluga) {
            EXPECT_TRUE(poruke.poruke.empty());
        }
    }
}

// Cents and a fractional quantity: posted (each line at its own average) and unposted back to the
// digest; the booking values
// each the rounded sum of the lines; posting twice, unposting twice refused; a re-posting
// keeps its journal number and its levelling takes the one before.
TEST_F(OtpremnicaKnjizenjeDb, KnjizenjeIPovratakSaParama) {
    const int rob = roba(s("P"));
    const int rob2 = roba(s("Q"));
    pozicija(rob, 20, 61.37, 105.55, lager);
    pozicija(rob2, 20, 12.01, 19.99, lager);
    const int zo = otpremnica(lager);
    const int so1 = stavka(zo, rob, 3.333, 99.99, 7.5);
    const int so2 = stavka(zo, rob2, 1.25, 19.99);
    // The positions' values as the stock service keeps them, to the cent.
    for (const int slg : {slgU(lager, rob), slgU(lager, rob2)})
        Sql::izvrsi(db(),
                    s("UPDATE Stv_Lag SET Slg_Nab_Vred_Ul = :n, Slg_Prod_Vred_Ul = :p WHERE "
                      "Slg_Id = :i"),
                    {{s("n"), ZaokruziNaParno(polje(slg, "Slg_Nab_Vred_Ul"), 2)},
                     {s("p"), ZaokruziNaParno(polje(slg, "Slg_Prod_Vred_Ul"), 2)},
                     {s("i"), slg}});
    const QString pre = sveOtp();
    ASSERT_TRUE(proknjizi(zo));
    // Each line its own position's average.
    EXPECT_NEAR(otp(so1, "So_Pros_Cena"), 61.37, 1e-9);
    EXPECT_NEAR(otp(so2, "So_Pros_Cena"), 12.01, 1e-9);
    EXPECT_FALSE(proknjizi(zo));
    const dokumenti::OpisDokumenta* o = dokumenti::nadji(s("OTP"));
    ASSERT_TRUE(o && o->knjizneVrednosti);
    const dokumenti::VrednostiDokumenta v = o->knjizneVrednosti(db(), zo);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].element, s("ROBA - NABAVNA VREDNOST"));
    EXPECT_DOUBLE_EQ(v[0].vrednost, ZaokruziNaParno(3.333 * 61.37 + 1.25 * 12.01, 2));
    EXPECT_EQ(v[1].element, s("ROBA - PRODAJNA VREDNOST"));
    EXPECT_DOUBLE_EQ(v[1].vrednost, ZaokruziNaParno(3.333 * 99.99 * 92.5 / 100 + 1.25 * 19.99, 2));
    EXPECT_DOUBLE_EQ(broj(s("SELECT Zo_Vrednost FROM Zi_Otp WHERE Zo_Id = %1").arg(zo)),
                     ZaokruziNaParno(3.333 * 99.99 * 92.5 / 100 + 1.25 * 19.99, 2));
    const int broj1 = id(s("SELECT Dnev_Red_Br FROM Dnevnik WHERE Dnev_Dok = 'OTP'"));
    ASSERT_TRUE(rasknjizi(zo));
    EXPECT_FALSE(rasknjizi(zo));
    EXPECT_EQ(brojNivelacija(), 0);
    // Back to the digest but for the journal row, which stays unposted, and the lines' average.
    Sql::izvrsi(db(), s("DELETE FROM Dnevnik"));
    Sql::izvrsi(db(), s("UPDATE Si_Otp SET So_Pros_Cena = 0"));
    EXPECT_EQ(sveOtp(), pre);
    ASSERT_TRUE(proknjizi(zo));
    ASSERT_TRUE(rasknjizi(zo));
    ASSERT_TRUE(proknjizi(zo));
    const int broj2 = id(s("SELECT Dnev_Red_Br FROM Dnevnik WHERE Dnev_Dok = 'OTP'"));
    EXPECT_EQ(id(s("SELECT Dnev_Red_Br FROM Dnevnik WHERE Dnev_Dok = 'NIV'")), broj2 - 1);
    EXPECT_GT(broj1, 0);
}

// Whole or nothing at every data call of a levelled consignment posting and of its unposting.
TEST_F(OtpremnicaKnjizenjeDb, GreskaUSvakojTacki) {
    const int rob = roba(s("K"));
    pozicija(rob, 10, 80.5, 100, lager);
    pozicija(rob, 7, 100, 120, komision);
    const int zo = otpremnica(lager, komision);
    stavka(zo, rob, 3.333, 99.99, 10);
    uSvakojTacki([&] { return proknjizi(zo); }, {s("Zi_Otp"), s("Si_Otp")});
    EXPECT_EQ(brojNivelacija(), 2);
    uSvakojTacki([&] { return rasknjizi(zo); }, {s("Zi_Otp"), s("Si_Otp")});
    EXPECT_EQ(brojNivelacija(), 0);
}

}  // namespace
