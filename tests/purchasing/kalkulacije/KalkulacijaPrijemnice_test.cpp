// The goods receipt's purchase calculations: the wholesale one on a stored receipt by the VAT
// status of the firm and the receipt, deductibility and the location's prices, its number,
// basis, codes and tax breakdown; the retail lines by the location and the year; the choice
// between the two by the location.
#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "purchasing/kalkulacije/StampaKalkulacije.h"
#include "sales/stampa/StampaRacuna.h"
#include "tests/sales/prijemnice/Prijemnica.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>

using namespace zorel;

namespace {

class KalkulacijaPrijemniceDb : public test::StampaPrijemnicaDb {
  protected:
    // The restore writes to the database and to the shared firm record, so it has to run before
    // the base tears down. Without it a test that took the firm out of VAT would change the prints
    // of later ones.
    void TearDown() override {
        firmaUPDV(true);
        sesija().blnIRStaraSifra = sesija().blnIRSifraDob = false;
        StampaPrijemnicaDb::TearDown();
    }
    // True is stored as -1. Updating the table alone is not enough: the shared record keeps the
    // old status until Vidi reads it again.
    void firmaUPDV(bool da) {
        Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PDV = :d WHERE Pl_Id = :p"),
                    {{s("d"), da ? -1 : 0}, {s("p"), firmaPl}});
        clsKomitent::deljeni().Vidi(1);  // the firm record the prints read
    }
    void prodajneCene(int zlg, bool da) {
        Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Prod_Cen = :d WHERE Zlg_Id = :z"),
                    {{s("d"), da ? -1 : 0}, {s("z"), zlg}});
    }
};

// One line of a receipt and the four texts expected for it. The rebate is a percentage, the
// purchase and selling prices are given without VAT, and the expected texts use the decimal comma.
struct SlucajPri {
    const char* opis;
    bool firmaPDV, prijemnicaPDV, odbija, prodajne;
    double kol, nab, rabat, prod;
    const char *neto, *prodCena, *prodVred, *ruc;
};

class VeleprodajaPrijemnice : public KalkulacijaPrijemniceDb,
                              public ::testing::WithParamInterface<SlucajPri> {};

TEST_P(VeleprodajaPrijemnice, NaStrani) {
    const SlucajPri& c = GetParam();
    // The firm's status and the location's price setting are in place before the receipt is made
    // and printed, since both decide the figures.
    firmaUPDV(c.firmaPDV);
    prodajneCene(veleprodaja, c.prodajne);
    const int zup = prijemnica(veleprodaja, false, c.prijemnicaPDV);
    stavka(zup, roba(s("A1"), 4), c.kol, c.nab, c.rabat, c.prod, 4, c.odbija);
    kalkulacijaUR::VeleprodajnaPrijemnice(zup);
    // The net price takes on VAT that cannot be deducted: 100 stays 100,00 when it is deductible
    // and becomes 120,00 when the line does not deduct or the firm is outside VAT. On a receipt
    // without VAT it stays 100,00 even though the line does not deduct.
    EXPECT_EQ(tekst("fldNETO_CENA"), s(c.neto));
    // A firm in VAT adds it to the selling price, 150 * 1.2 = 180,00, while one outside prints
    // 150,00. Without selling prices the net price takes its place: 120 * 1.2 = 144,00.
    EXPECT_EQ(tekst("fldPROD_CENA"), s(c.prodCena));
    // The value comes from the unrounded price. In the last case 139.99 * 1.2 = 167.988 prints as
    // 167,99, and 167.988 * 3.333 gives 559,90; the printed price would have given 559,91.
    EXPECT_EQ(tekst("fldPROD_VREDNOST"), s(c.prodVred));
    // The margin is the selling price without VAT less the net price, times the quantity: 150 -
    // 120 = 30,00 for VAT not deducted, and (139.99 - 99.99) * 3.333 = 133,32 in the last case.
    EXPECT_EQ(tekst("fldRUC"), s(c.ruc));
}

INSTANTIATE_TEST_SUITE_P(
    Slucajevi, VeleprodajaPrijemnice,
    ::testing::Values(SlucajPri{"odbija", true, true, true, true, 1, 100, 0, 150, "100,00",
                                "180,00", "180,00", "50,00"},
                      SlucajPri{"ne odbija", true, true, false, true, 1, 100, 0, 150, "120,00",
                                "180,00", "180,00", "30,00"},
                      SlucajPri{"firma van PDV", false, true, true, true, 1, 100, 0, 150, "120,00",
                                "150,00", "150,00", "30,00"},
                      SlucajPri{"prijemnica bez PDV", true, false, false, true, 1, 100, 0, 150,
                                "100,00", "180,00", "180,00", "50,00"},
                      // Without selling prices: k × the net price, no margin.
                      SlucajPri{"bez prodajnih", true, true, false, false, 1, 100, 0, 0, "120,00",
                                "144,00", "144,00", "0,00"},
                      // The rebated line's value is its price times its quantity.
                      SlucajPri{"rabat", false, false, false, false, 2.5, 99.99, 10, 0, "89,99",
                                "89,99", "224,98", "0,00"},
                      SlucajPri{"centi", true, true, true, true, 3.333, 99.99, 0, 139.99, "99,99",
                                "167,99", "559,90", "133,32"}));

TEST_F(KalkulacijaPrijemniceDb, BrojOsnovISifre) {
    const int dob = dodajDobavljaca();
    // The supplier needs an old code and a place because the basis text prints both after the
    // name.
    Sql::izvrsi(db(),
                s("UPDATE Pravna_Lica SET Pl_Stara_Sifra = 'S9', Mes_Id = :m WHERE Pl_Id = :p"),
                {{s("m"), mesto}, {s("p"), dob}});
    const int zup = prijemnica(veleprodaja, false, true);
    postaviDobavljaca(zup, dob);
    const int rob = roba(s("A1"), 4);
    Sql::izvrsi(db(),
                s("UPDATE Roba SET Rob_Stara_Sifra = 'ST', Rob_Sifra_Dob = 'DOB' WHERE Rob_Id = "
                  ":r"),
                {{s("r"), rob}});
    stavka(zup, rob, 3.333, 99.99, 0, 139.99, 4);
    sesija().blnIRStaraSifra = sesija().blnIRSifraDob = true;
    kalkulacijaUR::VeleprodajnaPrijemnice(zup);
    // Both code settings on: the supplier's code only.
    EXPECT_EQ(tekst("fldROB_NAZIV"), s("A1 (DOB)"));
    EXPECT_EQ(tekst("txtOsnov"),
              s("Prijemnica rbr. 1, br.dok. D-1, Datum: 10.06.2026, PL:Dobavljac (S9), Čačak"));
    EXPECT_EQ(tekst("txtDatDok"), s("10.06.2026"));
    EXPECT_EQ(tekst("txtLager"), s("Veleprodaja"));
    // The receipt's tax breakdown; no dependent costs, their section hidden.
    EXPECT_EQ(tekst("fldPor_Opis"), s("Opšta stopa PDV-a 20%"));
    // The base is the line's 3.333 * 99.99 = 333.26667, rounded to cents.
    EXPECT_EQ(tekst("fldOsnovica"), s("333,27"));
    EXPECT_EQ(tekst("lblZavisni"), QString());
    // No calculation number: the ordinal; with one, it; the setting's firm: the ordinal.
    const clsZak z = [&] {
        clsZak x;
        x.PostaviSvojstva(zup);
        return x;
    }();
    EXPECT_EQ(tekst("txtBroj"), QString::number(z.lngRedBr));
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zup_Rbr_Kalk = 7 WHERE Zup_Id = :z"), {{s("z"), zup}});
    kalkulacijaUR::VeleprodajnaPrijemnice(zup);
    EXPECT_EQ(tekst("txtBroj"), s("7"));
    // The stored number 7 stays in place, so the return to the ordinal can only come from the
    // firm's PIB matching the parameter.
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PIB = '777' WHERE Pl_Id = :p"),
                {{s("p"), firmaPl}});
    Sql::izvrsi(db(), s("INSERT INTO Parametri (Par_Naziv, Par_Vrednost) VALUES (:n, '777')"),
                {{s("n"), kalkulacijaUR::kParametarPIB}});
    kalkulacijaUR::VeleprodajnaPrijemnice(zup);
    EXPECT_EQ(tekst("txtBroj"), QString::number(z.lngRedBr));

    // A natural-person supplier: the person's place, no old code.
    const int fl = id(s("INSERT INTO Fizicka_Lica (FL_IME, FL_PREZIME, Mes_Id) VALUES ('Petar', "
                        "'Perić', :m) RETURNING Fl_Id"),
                      {{s("m"), mesto}});
    // The receipt has either a firm or a person as supplier, so Pl_Id is emptied in the same
    // update that sets Fl_Id.
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Pl_Id = NULL, Fl_Id = :f WHERE Zup_Id = :z"),
                {{s("f"), fl}, {s("z"), zup}});
    kalkulacijaUR::VeleprodajnaPrijemnice(zup);
    // The person is printed surname first, and the place follows directly, with no code in
    // brackets between them.
    EXPECT_TRUE(tekst("txtOsnov").endsWith(s(", FL:Perić Petar, Čačak")))
        << tekst("txtOsnov").toStdString();
}

// Builds the one-row source in memory, without a database. The margin of 10 and the tax of 5 are
// markers unrelated to the prices, so the result shows whether a case kept them or worked them out
// again. The values must follow the order of the columns.
RecordSet kalkulacijaMP(double pros, double kol, double prod) {
    using namespace AdoTip;
    RecordSet rs = RecordSet::napravi({{s("Rob_Sifra"), adVarWChar, 25},
                                       {s("Rob_NAZIV"), adVarWChar, 250},
                                       {s("Jm_Oznaka"), adVarWChar, 15},
                                       {s("Kolicina"), adDouble, 8},
                                       {s("Pros_Cena"), adDouble, 8},
                                       {s("Nabavna_Vrednost"), adDouble, 8},
                                       {s("RuC"), adDouble, 8},
                                       {s("Por_Stopa"), adDouble, 8},
                                       {s("Porez"), adDouble, 8},
                                       {s("Prod_Cena"), adDouble, 8},
                                       {s("Prodajna_Vrednost"), adDouble, 8}});
    rs.dodajRed(
        {s("A1"), s("Šećer"), s("kg"), kol, pros, pros * kol, 10.0, 20.0, 5.0, prod, prod * kol});
    rs.zavrsiUcitavanje();
    return rs;
}

TEST(MaloprodajaPrijemnice, PoLokacijiIGodini) {
    // For a wholesale location in 2010 the price gains VAT: 119.99 * 1.2 = 143.988, times 3.333 is
    // 479.912. In 2009, and for a retail location, 119.99 stays as it is. Without selling prices
    // the purchase price replaces it: 99.99 * 1.2 = 119.988 with a value of 399.92, of which
    // 399.92 - 333.26667 = 66.65333 is tax. Outside VAT it stays 99.99 with no tax. Both of these
    // set the margin to 0, while the others keep the source's 10 and 5.
    struct {
        const char* opis;
        kalkulacijaUR::UsloviMP u;
        double cena, vred, ruc, porez;
    } const slucajevi[] = {
        {"veleprodajna 2010", {true, false, true, true}, 143.988, 479.91200, 10, 5},
        {"veleprodajna 2009", {true, false, false, true}, 119.99, 399.92667, 10, 5},
        {"maloprodajna", {true, true, true, true}, 119.99, 399.92667, 10, 5},
        {"bez prodajnih, PDV", {false, false, true, true}, 119.988, 399.92000, 0, 66.65333},
        {"bez prodajnih, van PDV", {false, false, true, false}, 99.99, 333.26667, 0, 0},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const RecordSet l =
            kalkulacijaUR::LinijeMaloprodajePrijemnice(kalkulacijaMP(99.99, 3.333, 119.99), c.u);
        ASSERT_EQ(l.RecordCount(), 1);
        EXPECT_NEAR(l.value(s("Prod_Cena")).toDouble(), c.cena, 1e-3);
        EXPECT_NEAR(l.value(s("Prodajna_Vrednost")).toDouble(), c.vred, 1e-3);
        EXPECT_NEAR(l.value(s("RuC")).toDouble(), c.ruc, 1e-5);
        EXPECT_NEAR(l.value(s("Porez")).toDouble(), c.porez, 1e-3);
        // The names as stored.
        EXPECT_EQ(l.value(s("Rob_Naziv")).toString(), s("Šećer"));
    }
}

// The location chooses the calculation; the retail one numbers "0" without a calculation
// number and prints no tax breakdown.
TEST_F(KalkulacijaPrijemniceDb, IzborPoLokaciji) {
    // The flag is set explicitly because it is what the choice between the two calculations reads.
    Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Veleprodaja = -1 WHERE Zlg_Id = :l"),
                {{s("l"), veleprodaja}});
    const int vp = prijemnica(veleprodaja);
    stavka(vp, roba(s("A1"), 4), 3.333, 99.99, 0, 139.99, 4);
    kalkulacijaUR::KalkulacijaPrijemnice(vp);
    ASSERT_EQ(predato.size(), 1u);
    // The net price field tells the two layouts apart: it is found on the wholesale page, and prva
    // gives null for it on the retail one.
    EXPECT_NE(predato.back()->stranica(0)->prva(s("fldNETO_CENA")), nullptr);

    const int mp = prijemnica(lager);
    stavka(mp, roba(s("B1"), 4), 3.333, 99.99, 0, 143.99, 4);
    kalkulacijaUR::KalkulacijaPrijemnice(mp);
    ASSERT_EQ(predato.size(), 2u);
    EXPECT_EQ(predato.back()->stranica(0)->prva(s("fldNETO_CENA")), nullptr);
    EXPECT_EQ(tekst("txtBroj"), s("0"));
    EXPECT_EQ(tekst("txtLager"), s("Prodavnica"));
    EXPECT_EQ(tekst("fldPor_Opis"), QString());
    EXPECT_TRUE(tekst("txtOsnov").startsWith(s("Prijemnica rbr. ")));
    // The retail basis ends with the date, whereas the wholesale one goes on with the supplier and
    // the place.
    EXPECT_TRUE(tekst("txtOsnov").endsWith(s(", datum: 10.06.2026")));
}

// 3.333 @ 99.99 less 7.5 % at 20 % and 2.5 @ 40.01 at 10 %: the wholesale and the retail
// calculation of a receipt print each quantity as typed and a purchase value a reader
// recomputes, numbers in the Serbian form, the date as dd.mm.yyyy, nothing cut.
TEST_F(KalkulacijaPrijemniceDb, StraneSeRacunaju) {
    Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Veleprodaja = -1 WHERE Zlg_Id = :l"),
                {{s("l"), veleprodaja}});
    const int a = roba(s("A1"), 4), b = roba(s("B2"), 5);
    // With the flag set on veleprodaja only, the two passes print the wholesale and then the
    // retail layout from the same lines.
    for (const int zlg : {veleprodaja, lager}) {
        SCOPED_TRACE(zlg);
        const int zup = prijemnica(zlg, false, true);
        stavka(zup, a, 3.333, 99.99, 7.5, 139.99, 4);
        stavka(zup, b, 2.5, 40.01, 0, 59.99, 5);
        // Emptied on each pass, so the size check and back() refer to this receipt's print alone.
        predato.clear();
        kalkulacijaUR::KalkulacijaPrijemnice(zup);
        ASSERT_EQ(predato.size(), 1u);
        // Each triple holds the quantity, the rebate and the VAT rate of a line in the order
        // entered. The first line's purchase value is 3.333 * 99.99 * 0.925 = 308.27.
        test::StraneIzgleda(*predato.back())
            .KaoOtkucana({{3.333, 7.5, 20}, {2.5, 0, 10}}, QDate(2026, 6, 10));
    }
}

}  // namespace
