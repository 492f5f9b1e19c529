// The calculation's arithmetic on the matrix, without a database: a loan's instalment in a run,
// the starting values, the earnings by the three derivations and the client variants, and the
// totals (contribution base with its minimum and cap, relief, tax, net, deductions). Expected
// values are worked out by hand from the rules, in cents and fractional hours.
#include "payroll/plate/ObracunZarade.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zorel;
using namespace zorel::payroll;

namespace {

// Kinds of a position (order.sub-order).
double& pr(NizObracuna& n, int r, int p) { return n(3, p, r); }
double& cas(NizObracuna& n, int r, int p) { return n(4, p, r); }
double& bod(NizObracuna& n, int r, int p) { return n(5, p, r); }
double& din(NizObracuna& n, int r, int p) { return n(6, p, r); }

// Rates of the employee (9.1 to 9.4, their total 9.0) and the employer (15.1 to 15.3).
NizObracuna saStopama() {
    NizObracuna n;
    pr(n, 9, 1) = 14;
    pr(n, 9, 2) = 5.15;
    pr(n, 9, 3) = 0.75;
    pr(n, 9, 4) = 10;
    pr(n, 9, 0) = 29.9;
    pr(n, 15, 1) = 10;
    pr(n, 15, 2) = 5.15;
    pr(n, 15, 3) = 0.75;
    pr(n, 15, 4) = 1.5;
    return n;
}

// A whole-month run of 176 hours with its month's parameters.
UlazObracuna mesec() {
    UlazObracuna u;
    u.topId = 1;
    u.pfc = 176;
    u.radnihSati = 176;
    u.imaMesecneParametre = true;
    u.prosecnaPlataUkupna = 100000;
    u.najmanjaZarada = 30000;
    u.prosecnaVrednostCasa = -1;
    return u;
}

bool konacno(const NizObracuna& n) {
    for (int v = 3; v <= 6; ++v)
        for (int p = 0; p <= 20; ++p)
            for (int r = 1; r <= 15; ++r)
                if (!std::isfinite(n(v, p, r))) return false;
    return true;
}

TEST(ObracunZarade, RataKredita) {
    struct Slucaj {
        const char* opis;
        KreditZaRatu k;
        int topId;
        double rata;
    };
    const Slucaj slucajevi[] = {
        {"prva rata iznad duga", {5000, 1000, 3333.33, 10, 10, 1}, 1, 3333.33},
        {"ostale rate", {5000, 1000, 5000, 10, 9, 1}, 1, 1000},
        {"ostale iznad duga", {5000, 1000, 999.99, 10, 9, 1}, 1, 999.99},
        {"nacin 2 u tipu 4: polovina", {1000, 1000, 5000, 10, 9, 2}, 4, 500},
        {"nacin 2 u tipu 4: do polovine ostaje", {1000, 1000, 400, 10, 9, 2}, 4, 400},
        {"nacin 2 u tipu 1", {1000, 1000, 5000, 10, 9, 2}, 1, 1000},
        {"nacin 3 u tipu 2", {1000, 1000, 5000, 10, 9, 3}, 2, 1000},
        {"nacin 3 u tipu 3", {1000, 1000, 5000, 10, 9, 3}, 3, 0},
        {"nacin 3 u tipu 5", {1000, 1000, 5000, 10, 9, 3}, 5, 0},
        {"nacin 4 u tipu 4", {1000, 1000, 5000, 10, 9, 4}, 4, 0},
        {"nacin 4 u tipu 2", {1000, 1000, 5000, 10, 9, 4}, 2, 0},
        {"nacin 4 u tipu 5", {1000, 1000, 5000, 10, 9, 4}, 5, 1000},
        {"zaokruzeno na parno", {1000.125, 1000.125, 5000, 10, 9, 1}, 1, 1000.12},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_DOUBLE_EQ(payroll::RataKredita(c.k, c.topId), c.rata) << c.opis;
}

TEST(ObracunZarade, PocetneVrednosti) {
    struct Slucaj {
        const char* opis;
        bool opstinski, imaOpstinu, lkv;
        double alimentacijaIznos, alimentacijaProcenat;
        int topId;
        bool imaParametre;
        double p133, p137, d139, p139, d44, h52;
    };
    const Slucaj slucajevi[] = {
        {"iznos alimentacije preteze", true, true, true, 5000.55, 20, 1, true, 3.5, 0.08, 5000.55,
         0, 12000.5, 16},
        {"procenat alimentacije", true, false, false, 0, 20, 4, true, 0, 0, 0, 20, 6000.25, 16},
        {"bez mesecnih parametara", false, true, false, 0, 0, 5, false, 0, 0, 0, 0, 6000.25, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        NizObracuna n;
        pr(n, 13, 9) = 33;  // a percent left from the scheme
        pr(n, 4, 3) = 10;
        UlazObracuna u = mesec();
        u.topId = c.topId;
        u.imaMesecneParametre = c.imaParametre;
        u.satiPraznika = 16;
        u.neoporeziviPIO = 5849.17;
        u.opstinskiSamodoprinos = c.opstinski;
        u.imaOpstinu = c.imaOpstinu;
        u.samodoprinosOpstine = 3.5;
        u.mesniSamodoprinos = true;  // the community was not found
        u.lkv = c.lkv;
        u.sindikalnaClanarina = 1.25;
        u.zivotnoOsiguranje = 2.5;
        u.alimentacijaIznos = c.alimentacijaIznos;
        u.alimentacijaProcenat = c.alimentacijaProcenat;
        u.procenatInvalidnosti = 33.3;
        u.prosecnaPlataUPrivredi = 87654.32;
        u.regres = 12000.5;
        PostaviPocetneVrednosti(n, u, 1234.56);
        EXPECT_DOUBLE_EQ(din(n, 13, 2), 1234.56);
        EXPECT_DOUBLE_EQ(pr(n, 13, 3), c.p133);
        EXPECT_DOUBLE_EQ(pr(n, 13, 4), 0);
        EXPECT_DOUBLE_EQ(pr(n, 13, 5), 1.25);
        EXPECT_DOUBLE_EQ(pr(n, 13, 7), c.p137);
        EXPECT_DOUBLE_EQ(pr(n, 13, 8), 2.5);
        EXPECT_DOUBLE_EQ(din(n, 13, 9), c.d139);
        EXPECT_DOUBLE_EQ(pr(n, 13, 9), c.p139);
        EXPECT_DOUBLE_EQ(pr(n, 7, 3), 33.3);
        EXPECT_NEAR(din(n, 4, 3), 8765.432, 1e-9);
        EXPECT_DOUBLE_EQ(din(n, 4, 4), c.d44);
        EXPECT_DOUBLE_EQ(cas(n, 5, 2), c.h52);
        EXPECT_DOUBLE_EQ(din(n, 8, 5), c.imaParametre ? 5849.17 : 0);
    }
}

// The three derivations of the hourly value, and what the amounts of orders 1 to 7 take.
TEST(ObracunZarade, ZaradePoOsnovici) {
    struct Slucaj {
        const char* opis;
        double brutoOsnovica, vrednostBoda, vrednostNetoBoda, brojBodova;
        int staz;
        double d11;  // amount of 1.1
        double d41;  // past work
    };
    // 1.1: 176 hours (general rule) with past work 0.4 % a year.
    const Slucaj slucajevi[] = {
        {"bez ikakve osnovice", 0, 0, 0, 0, 120, 0, 0},
        // VC = GB x 100 / (PFC x 104); the bonus is in the base: 0.4 x 10 of the amounts.
        {"bruto osnovica sa minulim radom", 87654.32, 0, 0, 0, 125,
         87654.32 * 100 / (176 * 104) * 176, 87654.32 * 100 / 104 * 0.04},
        {"bruto osnovica bez casova", 87654.32, 0, 0, 0, 125, 0, 0},
        // N = 200,000 grossed up over five average wages (50,000): (N + 19.9 % of 250,000 -
        // 10 % of 25,000) / 0.9.
        {"neto bod iznad pet prosecnih", 0, 0, 2000, 100, 0, 247250 / 0.9, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        NizObracuna n = saStopama();
        pr(n, 4, 1) = 0.4;
        const bool bezCasova = std::string_view(c.opis) == "bruto osnovica bez casova";
        cas(n, 1, 1) = bezCasova ? 0 : 176;
        cas(n, 5, 1) = 8.5;
        UlazObracuna u = mesec();
        u.brutoOsnovica = c.brutoOsnovica;
        u.brutoSaMR = true;
        u.vrednostBoda = c.vrednostBoda;
        u.vrednostNetoBoda = c.vrednostNetoBoda;
        u.brojBodova = c.brojBodova;
        u.stazMeseci = c.staz;
        if (c.vrednostNetoBoda > 0) {
            u.prosecnaPlataUkupna = 50000;
            u.neoporeziviIznos = 25000;
            pr(n, 4, 1) = 0;
        }
        ObracunajZarade(n, u, 5);
        EXPECT_NEAR(din(n, 1, 1), c.d11, 1e-6);
        EXPECT_NEAR(din(n, 4, 1), c.d41, 1e-6);
        // Compensations at the hourly value when no average is given.
        EXPECT_NEAR(din(n, 5, 1), bezCasova ? 0 : c.d11 / 176 * 8.5, 1e-6);
        EXPECT_TRUE(konacno(n));
    }
}

// Points before hours: an element with both is valued at the point value; one with hours at the
// hourly value P x VB / PFC (200 x 99.99 / 176 = 113.625).
TEST(ObracunZarade, BodoviPreCasova) {
    NizObracuna n = saStopama();
    bod(n, 1, 1) = 3.333;
    cas(n, 1, 1) = 167.5;
    cas(n, 1, 2) = 10.5;
    pr(n, 1, 2) = 26;
    cas(n, 2, 1) = 20;
    pr(n, 2, 1) = 15;
    bod(n, 2, 2) = 1.5;
    pr(n, 1, 5) = 10;
    UlazObracuna u = mesec();
    u.vrednostBoda = 99.99;
    u.brojBodova = 200;
    ObracunajZarade(n, u, 5);
    EXPECT_NEAR(din(n, 1, 1), 333.26667, 1e-9);
    EXPECT_NEAR(din(n, 1, 2), 1503.25875, 1e-9);
    EXPECT_NEAR(din(n, 2, 1), 340.875, 1e-9);
    EXPECT_NEAR(din(n, 2, 2), 149.985, 1e-9);
    EXPECT_NEAR(din(n, 1, 5), 183.652542, 1e-9);
}

// 7.4 and 7.5: at the state's average hourly value (7.5 at VK when there is none); a typed
// amount stays when the amount was the change.
TEST(ObracunZarade, BolovanjaNaTeretDrzave) {
    struct Slucaj {
        int kolona;
        double drzava, d74, d75;
    };
    const Slucaj slucajevi[] = {
        {4, 500.5, 5205.2, 3203.2}, {6, 500.5, 1234.56, 99.99}, {4, -1, 0, 400.25 * 8 * 100 / 100}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.kolona);
        NizObracuna n = saStopama();
        cas(n, 7, 4) = 16;
        pr(n, 7, 4) = 65;
        din(n, 7, 4) = 1234.56;
        cas(n, 7, 5) = 8;
        pr(n, 7, 5) = 80;
        din(n, 7, 5) = 99.99;
        UlazObracuna u = mesec();
        u.vrednostCasaZaDrzavu = c.drzava;
        u.prosecnaVrednostCasa = 400.25;  // above the minimum's 30,000 / 176
        if (c.drzava < 0) pr(n, 7, 5) = 100;
        ObracunajZarade(n, u, c.kolona);
        EXPECT_NEAR(din(n, 7, 4), c.d74, 1e-9);
        EXPECT_NEAR(din(n, 7, 5), c.d75, 1e-9);
    }
}

// A net base in the second half of a month (60,000 halved, prorated twice by 88 / 176 hours:
// 7,500), grossed up: 100 x 7,500 / (100 - 10 - 19.9); the minimum (50,000, for 88 of 88
// hours) lifts it without "DOPRINOSI U PRVOM DELU" (halved: (7,500 + 19.9 % of 25,000) / 0.9),
// not with it.
TEST(ObracunZarade, NetoOsnovicaDrugaPolovina) {
    for (const bool uPrvomDelu : {true, false}) {
        SCOPED_TRACE(uPrvomDelu);
        NizObracuna n = saStopama();
        cas(n, 1, 1) = 88;
        UlazObracuna u = mesec();
        u.topId = 5;
        u.pfc = 88;
        u.radNetoOsnovica = 60000;
        u.najmanjaZarada = 50000;
        u.doprinosiUPrvomDelu = uPrvomDelu;
        ObracunajZarade(n, u, 4);
        EXPECT_NEAR(din(n, 1, 1), uPrvomDelu ? 750000 / 70.1 : 12475 / 0.9, 1e-6);
    }
}

// The client variants: RUDALOV and KLIV value points over 174 hours, VID-OR over hours 1.1;
// RUDALOV's overtime is its percent alone and its past work 174 hours' worth.
TEST(ObracunZarade, VarijanteKlijenata) {
    struct Slucaj {
        const char* tip;
        double d11, d30, d41, d51;
    };
    const double vc174 = 19998.0 / 174;
    const Slucaj slucajevi[] = {
        {"RUDALOV", vc174 * 160, 10 * vc174 * 0.26, 799.92, vc174 * 8},
        {"KLIV", vc174 * 160, 10 * vc174 * 1.26, (vc174 * 160 + 10 * vc174 * 1.26) * 0.04,
         vc174 * 8},
        {"VID-OR", 19998, 10 * 124.9875 * 1.26, (19998 + 10 * 124.9875 * 1.26) * 0.04, 999.9},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.tip);
        NizObracuna n = saStopama();
        cas(n, 1, 1) = 160;
        cas(n, 3, 0) = 10;
        pr(n, 3, 0) = 26;
        cas(n, 5, 1) = 8;
        pr(n, 4, 1) = 0.4;
        UlazObracuna u = mesec();
        u.tipIR = QString::fromLatin1(c.tip);
        u.vrednostBoda = 99.99;
        u.brojBodova = 200;
        u.stazMeseci = 127;
        ObracunajZarade(n, u, 4);
        EXPECT_NEAR(din(n, 1, 1), c.d11, 1e-6);
        EXPECT_NEAR(din(n, 3, 0), c.d30, 1e-6);
        EXPECT_NEAR(din(n, 4, 1), c.d41, 1e-6);
        EXPECT_NEAR(din(n, 5, 1), c.d51, 1e-6);
    }
}

// The totals of a gross in 1.1: contribution base (minimum, proration, cap, the first half's
// excess), relief and the pensioner's contributions.
TEST(ObracunZarade, OsnovicaIDoprinosi) {
    struct Slucaj {
        const char* opis;
        double bruto, h11, prijavljeno;
        bool viseFirmi;
        int topId;
        double prosek, prethodnaOsnovica, prethodniBruto;
        bool penzioner, doprinosi80;
        double osnovica;
    };
    const Slucaj slucajevi[] = {
        {"bruto iznad minimalne", 87654.32, 176, 8, false, 1, 100000, 0, 0, false, false, 87654.32},
        {"bruto ispod minimalne", 20000.5, 176, 8, false, 1, 100000, 0, 0, false, false, 30000},
        {"minimalna za pola casova", 10000, 88, 8, false, 1, 100000, 0, 0, false, false, 15000},
        {"iznad pet prosecnih", 300000, 176, 8, false, 1, 50000, 0, 0, false, false, 250000},
        {"druga polovina posle podignute prve", 40000, 176, 8, false, 5, 100000, 30000, 20000,
         false, false, 30000},
        {"druga polovina do granice", 40000, 176, 8, false, 5, 10000, 30000, 20000, false, false,
         20000},
        {"nepuno u jednoj firmi", 10000, 88, 4, false, 1, 100000, 0, 0, false, false, 30000},
        {"nepuno u vise firmi", 10000, 88, 4, true, 1, 100000, 0, 0, false, false, 15000},
        {"penzioner", 87654.32, 176, 8, false, 1, 100000, 0, 0, true, false, 87654.32},
        {"olaksica 80", 87654.32, 176, 8, false, 1, 100000, 0, 0, false, true, 87654.32},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        NizObracuna n = saStopama();
        cas(n, 1, 1) = c.h11;
        din(n, 1, 1) = c.bruto;
        pr(n, 9, 1) = 10.5;
        UlazObracuna u = mesec();
        u.topId = c.topId;
        u.prijavljenoSati = c.prijavljeno;
        u.radiUViseFirmi = c.viseFirmi;
        u.prosecnaPlataUkupna = c.prosek;
        u.prethodnaOsnovica = c.prethodnaOsnovica;
        u.prethodniBruto = c.prethodniBruto;
        u.penzioner = c.penzioner;
        u.doprinosi80 = c.doprinosi80;
        if (c.topId == 5) u.najmanjaZarada = 30000;  // halved: 15,000 below the gross
        EXPECT_EQ(ObracunajUkupno(n, u), 0u);
        const double cb = c.osnovica;
        EXPECT_NEAR(din(n, 8, 0), c.bruto, 1e-9);
        EXPECT_NEAR(din(n, 8, 1), cb, 1e-9);
        EXPECT_NEAR(din(n, 9, 1), cb * 0.105, 1e-9);
        EXPECT_NEAR(din(n, 9, 2), c.penzioner ? 0 : cb * 0.0515, 1e-9);
        EXPECT_NEAR(din(n, 9, 3), c.penzioner ? 0 : cb * 0.0075, 1e-9);
        const double f = c.doprinosi80 ? 0.2 : 1;
        EXPECT_NEAR(din(n, 15, 1), f * cb * 0.10, 1e-9);
        EXPECT_NEAR(din(n, 15, 2), c.penzioner ? 0 : f * cb * 0.0515, 1e-9);
        EXPECT_NEAR(din(n, 15, 3), c.penzioner ? 0 : f * cb * 0.0075, 1e-9);
        EXPECT_NEAR(din(n, 15, 4), f * cb * 0.015, 1e-9);
        EXPECT_NEAR(din(n, 15, 0), din(n, 15, 1) + din(n, 15, 2) + din(n, 15, 3) + din(n, 15, 4),
                    1e-9);
    }
}

// 10.5 % of 87,654.32 is 9,203.7036, kept unrounded; the tax on the gross less the non-taxable
// amount (rounded to the cent) and the voluntary insurance up to its limit; net, the deductions
// over the net less the typed one, the net for payment.
TEST(ObracunZarade, PorezNetoIOdbici) {
    struct Slucaj {
        const char* opis;
        bool bezPoreza, osnivac, lkv;
        int vprId;
        bool netoUmanjenPorezom;
    };
    const Slucaj slucajevi[] = {
        {"obican", false, false, true, 0, true},
        {"bez poreza: neto ipak umanjen", true, false, false, 0, true},
        {"bez poreza, osnivac u podvrsti 7", true, true, false, 7, false},
    };
    const double g = 87654.32, dop = 9203.7036 + 4514.19748 + 657.4074;
    const double osnovicaPoreza = g - 25000 - 800.25, porez = osnovicaPoreza * 0.1;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        NizObracuna n = saStopama();
        pr(n, 9, 1) = 10.5;
        cas(n, 1, 1) = 167.5;
        cas(n, 5, 2) = 8.5;
        din(n, 1, 1) = g;
        din(n, 8, 4) = 1000.5;  // voluntary pension insurance, its limit 800.25
        din(n, 8, 5) = 800.25;
        din(n, 13, 1) = 500.5;
        din(n, 13, 2) = 1234.56;
        pr(n, 13, 5) = 1;
        pr(n, 13, 7) = 0.08;
        UlazObracuna u = mesec();
        u.neoporeziviIznos = 25000.004;
        u.bezPoreza = c.bezPoreza;
        u.osnivac = c.osnivac;
        u.lkv = c.lkv;
        u.vprId = c.vprId;
        EXPECT_EQ(ObracunajUkupno(n, u), 0u);
        EXPECT_DOUBLE_EQ(din(n, 9, 1), 9203.7036);
        EXPECT_DOUBLE_EQ(cas(n, 8, 0), 176);
        EXPECT_DOUBLE_EQ(cas(n, 12, 0), 176);
        EXPECT_DOUBLE_EQ(din(n, 8, 3), 25000.004);
        EXPECT_NEAR(din(n, 8, 2), osnovicaPoreza, 1e-9);
        EXPECT_NEAR(din(n, 9, 4), c.bezPoreza ? 0 : porez, 1e-9);
        EXPECT_NEAR(din(n, 9, 0), din(n, 9, 1) + din(n, 9, 2) + din(n, 9, 3) + din(n, 9, 4), 1e-9);
        const double net = g - dop - 1000.5 - (c.netoUmanjenPorezom ? porez : 0);
        EXPECT_NEAR(din(n, 10, 0), net, 1e-9);
        EXPECT_NEAR(din(n, 13, 5), (net - 500.5) * 0.01, 1e-9);
        EXPECT_NEAR(din(n, 13, 7), c.lkv ? (net - 500.5) * 0.0008 : 0, 1e-9);
        EXPECT_DOUBLE_EQ(din(n, 13, 2), 1234.56);
        EXPECT_NEAR(din(n, 14, 0), net - 500.5 - 1234.56 - din(n, 13, 5) - din(n, 13, 7), 1e-9);
    }
}

// Points added with the running sum rounded to whole points after each addition (half to even).
TEST(ObracunZarade, BodoviUkupno) {
    NizObracuna n = saStopama();
    bod(n, 1, 1) = 3.333;
    bod(n, 1, 2) = 2.5;
    bod(n, 2, 1) = 1.5;
    UlazObracuna u = mesec();
    ObracunajUkupno(n, u);
    // 3.333 -> 3; 3 + 2.5 -> 6; 6 + 1.5 -> 8 (the plain sum would give 7).
    EXPECT_DOUBLE_EQ(bod(n, 8, 0), 8);
}

// Missing month's parameters, no average wage, a zero gross: messages, finite values, zero
// contributions.
TEST(ObracunZarade, PorukeIKonacneVrednosti) {
    struct Slucaj {
        const char* opis;
        bool parametri;
        double prosek, bruto, najmanja;
        int topId;
        unsigned poruke;
    };
    const Slucaj slucajevi[] = {
        {"bez mesecnih parametara, prvi deo", false, 100000, 20000, 30000, 2,
         kBezMesecnihParametara},
        {"bez prosecne plate", true, 0, 20000, 30000, 1, kBezProsecnePlate},
        {"osnovica nula", true, 100000, 0, 0, 1, kOsnovicaNula},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        NizObracuna n = saStopama();
        cas(n, 1, 1) = 88;
        UlazObracuna u = mesec();
        u.topId = c.topId;
        u.pfc = 88;
        u.imaMesecneParametre = c.parametri;
        u.radnihSati = c.parametri ? 176 : 0;
        u.prosecnaPlataUkupna = c.prosek;
        u.najmanjaZarada = c.najmanja;
        u.neoporeziviIznos = 25000;
        u.radNetoOsnovica = 60000.5;
        u.topliObrok = 3333.33;
        if (c.bruto != 0) ObracunajZarade(n, u, 4);
        EXPECT_EQ(ObracunajUkupno(n, u), c.poruke);
        EXPECT_TRUE(konacno(n));
        if (!c.parametri) {
            // The split run's share of the month is skipped: the whole minimum and the whole
            // non-taxable amount.
            EXPECT_DOUBLE_EQ(din(n, 8, 3), 25000);
            EXPECT_GE(din(n, 8, 1), 30000);
        }
        if (c.prosek == 0) {
            EXPECT_DOUBLE_EQ(din(n, 8, 1), 0);
            EXPECT_DOUBLE_EQ(din(n, 9, 1), 0);
        }
        if (c.poruke == kOsnovicaNula) {
            EXPECT_DOUBLE_EQ(din(n, 15, 0), 0);
        }
    }
}

// Positions the scheme lacks and the rates left at 0.
TEST(ObracunZarade, ProveraSheme) {
    std::vector<ElementZaProveru> elementi;
    for (auto [r, p] :
         {std::pair{1, 1}, {1, 2},  {1, 3},  {1, 5},  {1, 7},  {2, 1},  {2, 2},  {2, 3},  {3, 0},
          {4, 1},          {4, 3},  {4, 4},  {4, 5},  {5, 1},  {5, 2},  {5, 3},  {5, 4},  {6, 0},
          {7, 1},          {7, 2},  {7, 3},  {7, 4},  {7, 5},  {8, 0},  {8, 1},  {8, 2},  {8, 3},
          {8, 4},          {8, 5},  {9, 0},  {9, 1},  {9, 2},  {9, 3},  {9, 4},  {9, 5},  {10, 0},
          {11, 1},         {11, 2}, {12, 0}, {13, 1}, {13, 2}, {13, 3}, {13, 4}, {13, 5}, {13, 7},
          {13, 8},         {13, 9}, {14, 0}, {15, 0}, {15, 1}, {15, 2}, {15, 3}, {15, 4}})
        elementi.push_back({r, p, (r == 9 || r == 15) ? 1.0 : 0.0});
    EXPECT_TRUE(ProveriPolozaje(elementi).uRedu());
    std::erase_if(elementi, [](const ElementZaProveru& e) {
        return (e.redBr == 13 && e.podRedBr == 7) || (e.redBr == 4 && e.podRedBr == 4);
    });
    for (ElementZaProveru& e : elementi)
        if (e.redBr == 9 && e.podRedBr == 4) e.procenat = 0;
    const NalazSheme nalaz = ProveriPolozaje(elementi);
    ASSERT_EQ(nalaz.nedostaju.size(), 2u);
    EXPECT_EQ(TekstPolozaja(nalaz.nedostaju[0]), QStringLiteral("4.4"));
    EXPECT_EQ(TekstPolozaja(nalaz.nedostaju[1]), QStringLiteral("13.7"));
    ASSERT_EQ(nalaz.bezProcenta.size(), 1u);
    EXPECT_EQ(TekstPolozaja(nalaz.bezProcenta[0]), QStringLiteral("9.4"));
}

}  // namespace
