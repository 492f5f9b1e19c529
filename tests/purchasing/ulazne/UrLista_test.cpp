// The incoming invoice register: dependent costs spread over the items, the rebate tools, copy
// and storno, the delete gates, the ledger posting with its cost invoices (whole or nothing),
// the "UR" booking values, the row test and the register's currency view.
#include "core/Modalno.h"
#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/SqliteVeza.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"
#include "data/Zaokruzi.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "purchasing/ulazne/F_Ur_Lista.h"
#include "purchasing/ulazne/KomandeUR.h"
#include "purchasing/ulazne/ObracunUR.h"
#include "purchasing/ulazne/clsSur.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "purchasing/ulazne/clsZur.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QAction>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <tuple>

using namespace zorel;

namespace {

// Wraps a UTF-8 literal as QString for names, SQL and expected messages. Those messages carry
// signs such as { and ~ inside words, and the tests compare them exactly as written here.
QString tUrLista(const char* s) { return QString::fromUtf8(s); }
// Midnight of the given day, so that an invoice date and a filter date built here compare by day
// alone.
QDateTime danUrLista(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

// Fixture of the register's tests: one supplier and two goods at tax rate 4, with helpers that
// build an invoice step by step. Invoices, items and links go through the program's own classes,
// while types, cost invoices and flags are written by SQL. The reading helpers go back to the
// database, so a check sees what was stored and not what a record still holds.
class UrListaDb : public test::LagerDb {
  public:
    void SetUp() override {
        // The base comes first, because the inserts below use its database helpers.
        LagerDb::SetUp();
        dobavljac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D1', 'Dobavljac') RETURNING "
               "Pl_Id");
        a = roba(tUrLista("A"), 4);
        b = roba(tUrLista("B"), 4);
    }
    void TearDown() override {
        // BrisanjeIStavke sets these on sesija(), which is not a member of the fixture. Putting
        // them back here works even when an ASSERT ends a test early, since TearDown still runs
        // then. UslovnaNivelacija puts its own flag back in its body.
        sesija().blnSerijskiBrojevi = false;
        sesija().strTipIR.clear();
        sesija().strVrstaDelatnosti.clear();
        LagerDb::TearDown();
    }

    // Adds an empty invoice dated 10 June 2026 and returns its id. Without arguments it is a
    // domestic one without VAT at the location lager; a zlgId above 0 puts it elsewhere. Its
    // value, split and items are left to the test.
    int racun(bool pdv = false, bool ino = false, int zlgId = 0) {
        clsZur z;
        // The call gets a named copy, and blnInostrani below is set from ino itself, so the series
        // asked for is stored whatever the call does with the copy.
        bool i = ino;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(i));
        z.lngPlId = dobavljac;
        z.strBrdok = tUrLista("R-1");
        z.lngZlgId = zlgId > 0 ? zlgId : lager;
        z.datDatum = z.datDatumKnjizenja = danUrLista(2026, 6, 10);
        z.blnPDV = pdv;
        z.blnInostrani = ino;
        return z.Dodaj();
    }
    // Adds an item and returns its id. porId is the item's own rate and need not be that of the
    // goods: FinansijskoSaCentima puts rates 3 and 2 on goods created with 4. The price is before
    // the rebate, which is in percent, and a negative quantity makes a return.
    int stavka(int zurId, int robId, double kol, double nab, double rabat = 0, int porId = 4) {
        clsSur s;
        EXPECT_TRUE(s.PostaviInicijalneVrednosti(zurId));
        s.lngZurId = zurId;
        s.lngRobId = robId;
        s.lngPorId = porId;
        s.dblKolicina = kol;
        s.dblNabCen = nab;
        s.dblRabat = rabat;
        const int surId = s.Dodaj(zurId, true);
        EXPECT_GT(surId, 0);
        return surId;
    }
    // Adds a cost type and returns its id. Truth is stored as -1 and falsehood as 0, as in the
    // other flags of these tables. The type is not tied to a goods mark, so a non-deductible one
    // made here is not found by mark; a test that needs that inserts its own row.
    int tip(const char* naziv, const char* oznaka, bool odbija = true) {
        return id(
            tUrLista("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka, Tur_Odbija_PDV) "
                     "VALUES (:n, :o, :d) RETURNING Tur_Id"),
            {{tUrLista("n"), tUrLista(naziv)},
             {tUrLista("o"), tUrLista(oznaka)},
             {tUrLista("d"), odbija ? -1 : 0}});
    }
    // A cost invoice of the book (no location) with its value and VAT.
    int trosak(double vrednost, double porez, int redBr = 90) {
        return id(tUrLista("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
                           "Zur_Datum_Knjizenja, Zur_Vrednost, Zur_Porez) VALUES (1, :p, :r, 'T', "
                           "'2026-06-05', '2026-06-05', :v, :po) RETURNING Zur_Id"),
                  {{tUrLista("p"), dobavljac},
                   {tUrLista("r"), redBr},
                   {tUrLista("v"), vrednost},
                   {tUrLista("po"), porez}});
    }
    // Links a cost to an invoice in two steps: Dodaj makes the row, Izmeni gives it the amount.
    // The cost comes either from a cost invoice (trosakId, with turId 0) or straight from a type
    // (trosakId 0). An ASSERT failing here leaves this helper alone and the calling test goes on.
    void veza(int zurId, int trosakId, int turId, double iznos) {
        clsZavisniTroskovi zt;
        const int ztId = zt.Dodaj(zurId, trosakId, turId);
        ASSERT_GT(ztId, 0);
        ASSERT_TRUE(zt.Izmeni(ztId, iznos));
    }
    // The dependent cost of the whole item as stored, not per unit: the net price carries it
    // divided by the quantity.
    double zavTr(int surId) {
        return broj(tUrLista("SELECT Sur_Zav_Tr FROM Su_Rac WHERE Sur_Id = :i"),
                    {{tUrLista("i"), surId}});
    }
    double rabat(int surId) {
        return broj(tUrLista("SELECT Sur_Rabat FROM Su_Rac WHERE Sur_Id = :i"),
                    {{tUrLista("i"), surId}});
    }
    // The invoice's booking values, as the posting engine reads them.
    static RecordSet knjizneVrednosti(int zurId) {
        DBAccess dba;
        return dba.RunSPReturnRS(
            KnjizneVrednosti::imeProcedure(tUrLista("UR")),
            {parametri::tekst("@DokOznaka", 5, tUrLista("UR")), parametri::ceo("@Id", zurId)});
    }
    // The customs rate belongs to the goods and not to the item, so it holds for all later
    // invoices of the same goods until it is written again.
    void carinskaStopa(int robId, double stopa) {
        Sql::izvrsi(db(), tUrLista("UPDATE Roba SET Rob_Carinska_Stopa = :s WHERE Rob_Id = :r"),
                    {{tUrLista("s"), stopa}, {tUrLista("r"), robId}});
    }

    // Ids of rows that SetUp inserts; 0 until then.
    int dobavljac = 0, a = 0, b = 0;
};

// The Part's cases as one table: A 10 x 100, B 5 x 200 less 10 %.
TEST_F(UrListaDb, ZavisniTroskovi) {
    // One invoice of two items with its costs and the expected dependent costs. The default
    // members give net values of 1,000 for A and 900 for B, and a case that needs other amounts
    // overrides all five. troskovi gets the fixture as a parameter, so the lambdas capture
    // nothing.
    struct Slucaj {
        const char* opis;
        double stopaA, stopaB;
        std::function<void(UrListaDb&, int)> troskovi;
        bool uspeh;
        double ocekivanoA, ocekivanoB;
        double kolA = 10, nabA = 100, kolB = 5, nabB = 200, rabatB = 10;
    };
    // First case: the customs bases are 10 % of 1,000 = 100 and 20 % of 900 = 180, so 560 falls as
    // 200 and 360; the transport of 190 goes by net value as 100 and 90, which makes 300 and 450.
    // With both rates 0 customs go by net value too, 560 x 1,000 / 1,900 = 294.74. A type counts
    // as customs by its name or by the mark CAR, in either case of letters. One rate set and the
    // other 0 is refused, and the 5 typed by hand stays.
    const std::vector<Slucaj> slucajevi = {
        {"carina po stopama", 10, 20,
         [](UrListaDb& f, int z) {
             f.veza(z, 0, f.tip("carina", "X"), 560);
             f.veza(z, 0, f.tip("Prevoz", "PRE"), 190);
         },
         true, 300, 450},
        {"carina po vrednosti", 0, 0,
         [](UrListaDb& f, int z) { f.veza(z, 0, f.tip("Carina", "C1"), 560); }, true, 294.74,
         265.26},
        {"oznaka CAR", 10, 20,
         [](UrListaDb& f, int z) { f.veza(z, 0, f.tip("Dazbina", "cAr"), 560); }, true, 200, 360},
        {"mesane stope", 10, 0,
         [](UrListaDb& f, int z) { f.veza(z, 0, f.tip("CARINA", "C"), 560); }, false, 5, 5},
        {"racun troska sa podelom", 0, 0,
         [](UrListaDb& f, int z) {
             // The cost invoice is split into 400 of customs and 720 of transport with 120 of VAT,
             // so 1,000 without VAT, as much as the link carries. Both rates are 0, so all of it
             // goes by net value: 1,000 x 1,000 / 1,900 = 526.32 and 473.68.
             const int tr = f.trosak(1200, 200);
             clsTroskovi tUrLista;
             ASSERT_GT(tUrLista.Dodaj(tr, f.tip("Carina", "C2"), 0, 0, 0, 400, 0), 0);
             ASSERT_GT(tUrLista.Dodaj(tr, f.tip("Transport", "T"), 0, 0, 4, 720, 120), 0);
             f.veza(z, tr, 0, 1000);
         },
         true, 526.32, 473.68},
        {"racun troska bez podele, PDV nije manji", 0, 0,
         [](UrListaDb& f, int z) { f.veza(z, f.trosak(100, 100), 0, 80); }, true, 0, 0},
        {"bez troskova", 0, 0, [](UrListaDb&, int) {}, true, 0, 0},
        // A 3.333 x 99.99 = 333.26667, B 7.5 x 12.40 less 2.5 % = 90.675: N = 423.94167.
        {"centi po vrednosti", 0, 0,
         [](UrListaDb& f, int z) {
             // Each cost is rounded by itself and then added: A gets 35.90 of the transport and
             // 9.70 of the customs, 45.60 together, and B gets 9.77 and 2.64, which is 12.41.
             f.veza(z, 0, f.tip("Prevoz", "P1"), 45.67);
             f.veza(z, 0, f.tip("Carina", "C3"), 12.34);
         },
         true, 45.60, 12.41, 3.333, 99.99, 7.5, 12.40, 2.5},
        // Customs base 33.326667 + 18.135: F = 12.34 / 51.461667.
        {"centi, carina po stopama", 10, 20,
         [](UrListaDb& f, int z) {
             // The transport falls as above, 35.90 and 9.77. The customs go by their own base:
             // 33.326667 x F = 7.99 and 18.135 x F = 4.35, hence 43.89 and 14.12.
             f.veza(z, 0, f.tip("Prevoz", "P2"), 45.67);
             f.veza(z, 0, f.tip("Carina", "C4"), 12.34);
         },
         true, 43.89, 14.12, 3.333, 99.99, 7.5, 12.40, 2.5},
        // A return of 10 x 40.01 makes N = -66.83333: its other costs, 273.41, are stored
        // negative by the first pass, then the customs 73.87 are added to that.
        {"povracaj, negativna neto vrednost", 0, 0,
         [](UrListaDb& f, int z) {
             // For A the net value is 333.26667, of the opposite sign to N, so both its shares are
             // negative: -227.74 of the transport and -61.53 of the customs, together -289.27.
             f.veza(z, 0, f.tip("Prevoz", "P5"), 45.67);
             f.veza(z, 0, f.tip("Carina", "C5"), 12.34);
         },
         true, -289.27, -199.54, 3.333, 99.99, -10, 40.01, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Both rates are written in each pass, 0 included, because the goods are shared by the
        // cases and would keep the rates of the one before.
        carinskaStopa(a, c.stopaA);
        carinskaStopa(b, c.stopaB);
        const int z = racun();
        const int sa = stavka(z, a, c.kolA, c.nabA), sb = stavka(z, b, c.kolB, c.nabB, c.rabatB);
        // A dependent cost typed by hand is overwritten.
        for (int s : {sa, sb}) {
            clsSur x;
            ASSERT_TRUE(x.PostaviSvojstva(s));
            x.dblZavTr = 5;
            ASSERT_EQ(x.Izmeni(s, true), s);
        }
        // The costs are linked after the items exist, and the calculation below is what spreads
        // them.
        c.troskovi(*this, z);
        // Messages of the preparation are dropped, so that poslednja() below speaks of the
        // calculation.
        poruke.poruke.clear();
        EXPECT_EQ(ObracunUR::IzracunajZavisneTroskove(z), c.uspeh);
        EXPECT_NEAR(zavTr(sa), c.ocekivanoA, 1e-5);
        // The refused case passes through these checks as well: the 5 typed by hand is still
        // there, and B's net price is 200 less 10 % plus 5 / 5 = 181.
        EXPECT_NEAR(zavTr(sb), c.ocekivanoB, 1e-5);
        // The net price carries the cost per unit.
        EXPECT_NEAR(broj(tUrLista("SELECT Sur_Neto_Cen FROM Su_Rac WHERE Sur_Id = :i"),
                         {{tUrLista("i"), sb}}),
                    c.nabB * (100 - c.rabatB) / 100 + zavTr(sb) / c.kolB, 1e-9);
        if (!c.uspeh) {
            EXPECT_EQ(
                poslednja(),
                tUrLista("Carinske stope defini{ete ili za sve robe na ra~unu ili za nijednu!"));
        }
    }
}

// A dependent cost is stored to the cent, half to even, whatever amount it is given.
TEST_F(UrListaDb, ZavisniTrosakNaPare) {
    const int z = racun();
    stavka(z, a, 3.333, 99.99);
    // Both amounts lie halfway between two cents. 33.335 goes up to 33.34 and 12.345 down to
    // 12.34, since the even cent wins each time; rounding halves up would give 12.35 for the
    // second.
    for (const auto& [dato, upisano] : {std::pair{33.335, 33.34}, std::pair{12.345, 12.34}}) {
        SCOPED_TRACE(dato);
        clsZavisniTroskovi zt;
        const int ztId = zt.Dodaj(z, 0, tip("Prevoz", "PRE"));
        ASSERT_GT(ztId, 0);
        ASSERT_TRUE(zt.Izmeni(ztId, dato));
        EXPECT_NEAR(broj(tUrLista("SELECT Zt_Iznos FROM Zavisni_Troskovi WHERE Zt_Id = :i"),
                         {{tUrLista("i"), ztId}}),
                    upisano, 1e-9);
    }
}

// The items are read once and each is written once: the statements grow by one an item. Forty
// items of 3.333 x 99.99 (every fifth less 2.5 %) share 1,000.37 by net value.
TEST_F(UrListaDb, ZavisniTroskoviJedanUpisPoStavci) {
    // The count comes from SQLite's trace hook, so there is nothing to count with on the other
    // database.
    if (jePostgres()) GTEST_SKIP() << "naredbe broji SQLite";
    const int z = racun();
    constexpr int n = 40;
    // Even places hold goods B and odd ones A; places 0, 5, 10 and so on, eight in all, carry the
    // rebate. Item 0 is therefore among the smaller ones and item 1 is the first at full value.
    std::vector<int> stavke;
    for (int i = 0; i < n; ++i)
        stavke.push_back(stavka(z, i % 2 ? a : b, 3.333, 99.99, i % 5 ? 0 : 2.5));
    veza(z, 0, tip("Prevoz", "P6"), 1000.37);
    int naredbi = 0;
    sqlite3* h = sqliteVeza(db());
    ASSERT_NE(h, nullptr);
    // The hook is a plain C callback, so the lambda cannot capture; the counter travels through
    // the context pointer given as the last argument.
    sqlite3_trace_v2(
        h, SQLITE_TRACE_STMT,
        [](unsigned, void* broj, void*, void* x) {
            // SQLite reports statements run inside a trigger as text starting with "--". They are
            // left out, so that what is counted is what the program itself sends.
            if (std::strncmp(static_cast<const char*>(x), "--", 2) != 0) ++*static_cast<int*>(broj);
            return 0;
        },
        &naredbi);
    // The result is kept and asserted after the trace is switched off. An ASSERT in between would
    // leave the test with the hook still pointing at the local counter.
    const bool obracunato = ObracunUR::IzracunajZavisneTroskove(z);
    sqlite3_trace_v2(h, 0, nullptr, nullptr);
    ASSERT_TRUE(obracunato);
    // One write for each of the 40 items and up to 25 statements that do not depend on their
    // number, 65 in all. A second statement for each item would already make 80 and fail.
    EXPECT_LE(naredbi, n + 25);
    const double ceo = 3.333 * 99.99, umanjen = ceo * 0.975, neto = 32 * ceo + 8 * umanjen;
    // The rounded share by net value, before the remainder: 1,000.37 falls as 25.13 on a full item
    // and 24.51 on one with the rebate. 32 x 25.13 + 8 x 24.51 = 1,000.24, which leaves the 0.13
    // that item 1 takes, so it ends at 25.26.
    const auto udeo = [&](int i) {
        return ZaokruziNaParno(1000.37 * (i % 5 ? ceo : umanjen) / neto, 2);
    };
    // Item 1, the first of the largest, takes what the rounding leaves (0.13 here).
    double zaokruzeno = 0;
    // The remainder is worked out from the rounded shares, so the expectation below follows the
    // rule and does not repeat a fixed number.
    for (int i = 0; i < n; ++i) zaokruzeno += udeo(i);
    double ukupno = 0;
    for (int i = 0; i < n; ++i) {
        const double ocekivano = udeo(i) + (i == 1 ? 1000.37 - zaokruzeno : 0);
        EXPECT_NEAR(zavTr(stavke[size_t(i)]), ocekivano, 1e-9) << i;
        ukupno += zavTr(stavke[size_t(i)]);
    }
    EXPECT_NEAR(ukupno, 1000.37, 1e-9);
}

// The items' shares, each to the cent, add up to the cost, the other costs and the customs by
// net value alike: the largest share (the first of equal ones) takes the remainder.
TEST_F(UrListaDb, ZavisniTroskoviZbirJeTrosak) {
    struct Linija {
        double kol, nab;
    };
    // One invoice with a single cost: iznos is what is spread, linije its items and udeli the
    // expected dependent costs in the same order.
    struct Slucaj {
        const char* opis;
        const char* trosak;  // the cost type's name
        double iznos;
        std::vector<Linija> linije;
        std::vector<double> udeli;
    };
    // In the first case three shares of 33.33 make 99.99, and the first item takes the missing
    // cent. In the others the bases are 333.26667, 0.01 and 31, and 10.01 falls as 9.158, 0.0003
    // and 0.852. Rounded, they already make 10.01, so nothing is left over and the item worth a
    // cent gets 0.
    const std::vector<Slucaj> slucajevi = {
        {"100,00 na tri jednake",
         "Prevoz",
         100.00,
         {{1, 10}, {1, 10}, {1, 10}},
         {33.34, 33.33, 33.33}},
        {"10,01 na centima",
         "Prevoz",
         10.01,
         {{3.333, 99.99}, {1, 0.01}, {2.5, 12.40}},
         {9.16, 0, 0.85}},
        {"carina po vrednosti",
         "Carina",
         10.01,
         {{3.333, 99.99}, {1, 0.01}, {2.5, 12.40}},
         {9.16, 0, 0.85}},
    };
    // A third article, so that each of the three lines of a case has goods of its own.
    const int c = roba(tUrLista("C"), 4);
    for (const Slucaj& sl : slucajevi) {
        SCOPED_TRACE(sl.opis);
        const int z = racun();
        std::vector<int> stavke;
        for (size_t i = 0; i < sl.linije.size(); ++i)
            stavke.push_back(
                stavka(z, std::array{a, b, c}[i % 3], sl.linije[i].kol, sl.linije[i].nab));
        // The mark is left empty, so the customs case is known by the name of the type alone.
        veza(z, 0, tip(sl.trosak, ""), sl.iznos);
        ASSERT_TRUE(ObracunUR::IzracunajZavisneTroskove(z));
        double zbir = 0;
        for (size_t i = 0; i < stavke.size(); ++i) {
            EXPECT_NEAR(zavTr(stavke[i]), sl.udeli[i], 1e-9) << i;
            zbir += zavTr(stavke[i]);
        }
        // The sum is compared with the cost itself and not with the sum of the expected shares, so
        // a slip in the table would show as well.
        EXPECT_NEAR(zbir, sl.iznos, 1e-9);
    }
}

// Shares to the cent that add up to the cost: the largest share (the first of equal ones, by
// magnitude) takes what the rounding leaves.
TEST(RasporedTroskova, ZbirJeTrosak) {
    // Input and result of the spreading function alone, without a database: the amount, the bases
    // it goes by and the shares in the order of the bases.
    struct Slucaj {
        const char* opis;
        double ukupno;
        std::vector<double> osnove;
        std::vector<double> udeli;
    };
    // Bases 1, 3, 3, 2 give 11.11, 33.33, 33.33 and 22.22, a cent short of 100, which goes to the
    // first 3. In the return case the bases add up to -269.11, so the shares change sign and
    // -400.1, the largest by magnitude, gets 67.90. 12.5 over 1 and 3 gives 3.125 and 9.375,
    // rounded to 3.12 and 9.38. Bases that add up to 0 give shares of 0, and no bases give no
    // shares.
    const std::vector<Slucaj> slucajevi = {
        {"100,00 na tri jednake", 100.00, {10, 10, 10}, {33.34, 33.33, 33.33}},
        {"10,01 na centima", 10.01, {3.333 * 99.99, 1 * 0.01, 2.5 * 12.40}, {9.16, 0, 0.85}},
        {"najveca nije prva", 100.00, {1, 3, 3, 2}, {11.11, 33.34, 33.33, 22.22}},
        {"povracaj: najveca po iznosu", 45.67, {99.99, -400.1, 31}, {-16.97, 67.9, -5.26}},
        {"pola centa na parno", 12.5, {1, 3}, {3.12, 9.38}},
        {"osnove bez zbira", 5, {2.5, -2.5}, {0, 0}},
        {"bez stavki", 5, {}, {}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const std::vector<double> udeli = ObracunUR::Rasporedi(c.ukupno, c.osnove);
        // An ASSERT, because the loop below indexes both lists by the same number.
        ASSERT_EQ(udeli.size(), c.udeli.size());
        for (size_t i = 0; i < udeli.size(); ++i) EXPECT_NEAR(udeli[i], c.udeli[i], 1e-12) << i;
    }
    // A sample of spreads of invoices: a cost in cents over up to 25 lines of quantity with 3
    // decimals, price in cents and rebate in halves of a percent, some of them returns.
    std::mt19937 gen(20260620);
    // Whole numbers with both ends included. The seed is fixed, so a failure repeats with the same
    // build; another standard library or compiler may draw other numbers, as neither the
    // distribution's method nor the order of the calls within one expression is fixed by the
    // language.
    const auto ceo = [&gen](int od, int doBroja) {
        return std::uniform_int_distribution<int>(od, doBroja)(gen);
    };
    // Every seventh round, starting with round 0, may draw negative quantities, so it mixes sales
    // and returns; in the others all bases come out at 0 or above.
    for (int k = 0; k < 400; ++k) {
        // From 0.01 to 100,000.00, drawn in cents so that the cost itself has no more than two
        // decimals.
        const double ukupno = ceo(1, 10'000'000) / 100.0;
        std::vector<double> osnove(size_t(ceo(1, 25)));
        for (double& o : osnove)
            o = ceo(k % 7 ? 1 : -999'999, 999'999) / 1000.0 * (ceo(1, 99'999) / 100.0) *
                (100 - ceo(0, 100) / 2.0) / 100;
        double zbirOsnova = 0;
        for (double o : osnove) zbirOsnova += o;
        // Each share is divided by this sum, so a sum close to 0 blows the shares up far beyond
        // the cost and the fixed tolerances below would say nothing. Such draws are passed over.
        if (std::fabs(zbirOsnova) < 1) continue;
        const std::vector<double> udeli = ObracunUR::Rasporedi(ukupno, osnove);
        // Added on their decimal values: a return's shares outgrow the cost, and a sum of
        // doubles that large drifts past 1e-9 by itself.
        DecimalniZbir zbir;
        for (size_t i = 0; i < udeli.size(); ++i) {
            zbir.dodaj(udeli[i]);
            // Each in cents, near its exact part.
            EXPECT_NEAR(udeli[i] * 100, std::round(udeli[i] * 100), 1e-6) << k;
            // The allowance grows with the number of lines, because the share that takes the
            // remainder collects the rounding of all of them: up to half a cent for each line and
            // half a cent of its own, which stays within one cent a line.
            EXPECT_NEAR(udeli[i], ukupno * osnove[i] / zbirOsnova, 0.01 * double(udeli.size()))
                << k;
        }
        EXPECT_NEAR(zbir.vrednost(), ukupno, 1e-9) << k << ": " << ukupno << " na " << udeli.size();
    }
}

// A non-deductible group's cost type that the book has not is chosen before each tool's write,
// never while a transaction is open, and the rebuilt split holds the chosen type's row.
TEST_F(UrListaDb, TipTroskaPreUpisa) {
    // The type does not deduct VAT but is not tied to a goods mark, so the tools cannot find it by
    // themselves and have to ask.
    const int neodbitni = tip("Neodbitni", "NEO", false);
    // Takes the VAT deduction off an item already stored, which is what makes its group need a
    // non-deductible cost type.
    const auto neodbitna = [&](int surId) {
        Sql::izvrsi(db(), tUrLista("UPDATE Su_Rac SET Sur_Odbija_PDV = 0 WHERE Sur_Id = :s"),
                    {{tUrLista("s"), surId}});
    };
    // One tool to run. alat gets both ids, and each case uses those it needs; the receipt's id is
    // 0 where the invoice has items of its own.
    struct Slucaj {
        const char* opis;
        bool izPrijemnice;  // the invoice has no items; a receipt is linked
        std::function<bool(int zurId, int zupId)> alat;
    };
    const Slucaj slucajevi[] = {
        {"zavisni troskovi", false,
         [](int z, int) { return ObracunUR::IzracunajZavisneTroskove(z); }},
        {"zbirni rabat", false, [](int z, int) { return ObracunUR::ZbirniRabat(z, 12.34); }},
        {"promena rabata", false, [](int z, int) { return ObracunUR::PromeniRabat(z, 2.5); }},
        {"prijemnica", true, [](int z, int zup) { return KomandeUR::PrebaciPrijemnicu(z, zup); }},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = racun(true);
        int zup = 0;
        if (c.izPrijemnice) {
            // A receipt with one item that does not deduct VAT, so that taking it over is what
            // brings the non-deductible group onto the invoice.
            zup = id(tUrLista("INSERT INTO Zu_Pri (Kom_Id, Pl_Id, Zlg_Id, Zup_Red_Br, Zup_PDV) "
                              "VALUES (1, :p, :l, 1, -1) RETURNING Zup_Id"),
                     {{tUrLista("p"), dobavljac}, {tUrLista("l"), lager}});
            Sql::izvrsi(db(),
                        tUrLista("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Por_Id, Sup_Kolicina, "
                                 "Sup_Neto_Cen, Sup_Odbija_PDV) VALUES (:z, :r, 4, 3.333, 99.99, "
                                 "0)"),
                        {{tUrLista("z"), zup}, {tUrLista("r"), a}});
        } else {
            neodbitna(stavka(z, a, 3.333, 99.99, 2.5));
            // A second item that does deduct, worth one cent, so the group asked about stands
            // beside an ordinary one.
            stavka(z, b, 1, 0.01);
            veza(z, 0, tip(c.opis, "T"), 10.01);
            // The collective rebate is refused on an invoice whose value is 0, as Rabati shows, so
            // a value has to stand here before that tool runs.
            Sql::izvrsi(db(), tUrLista("UPDATE Zu_Rac SET Zur_Vrednost = 400.1 WHERE Zur_Id = :z"),
                        {{tUrLista("z"), z}});
        }
        std::vector<int> dubine;
        // Plays the user: notes how deep in transactions the program is when the chooser opens,
        // then picks the type through the form's property and returns 1 to accept.
        Modalno::postaviRukovaoca([&](QObject* f) {
            dubine.push_back(Transakcija::dubina(db()));
            EXPECT_EQ(f->objectName(), tUrLista("F_Ur_Tip_Izbor"));
            f->setProperty("Tur_Id", neodbitni);
            return 1;
        });
        EXPECT_TRUE(c.alat(z, zup));
        // The handler holds references to locals of this pass, so it is taken away before the pass
        // ends.
        Modalno::postaviRukovaoca({});
        // A list with the single element 0: the chooser opened exactly once, and at that moment no
        // transaction was open.
        EXPECT_EQ(dubine, std::vector<int>{0});
        EXPECT_EQ(broj(tUrLista("SELECT COUNT(*) FROM UR_Troskovi WHERE Zur_Id = :z AND Tur_Id = "
                                ":t"),
                       {{tUrLista("z"), z}, {tUrLista("t"), neodbitni}}),
                  1);
    }
}

// Given the types, the rebuild asks nothing: a type chosen (or declined, 0) stands, and a mark
// with neither a choice nor the book's type is refused with the mark named, inside the
// caller's write, which then rolls back whole.
TEST_F(UrListaDb, TipTroskaBezIzbora) {
    const int neodbitni = tip("Neodbitni", "NEO", false);
    const int z = racun(true);
    const int s = stavka(z, a, 3.333, 99.99);
    Sql::izvrsi(db(), tUrLista("UPDATE Su_Rac SET Sur_Odbija_PDV = 0 WHERE Sur_Id = :s"),
                {{tUrLista("s"), s}});
    // Counts the dialogs opened. The handler must not be needed at all here, which the check after
    // the loop confirms.
    int prikazano = 0;
    Modalno::postaviRukovaoca([&](QObject*) { return ++prikazano; });
    // The handler refers to the local counter. The guard removes it on each way out, an early
    // return by an exception or a failed ASSERT included.
    const auto vratiRukovaoca = qScopeGuard([] { Modalno::postaviRukovaoca({}); });
    struct Slucaj {
        const char* opis;
        TipoviNeodbitnih tipovi;
        bool odbijeno;
        int redova;  // the split's rows of the chosen type
    };
    // The map leads from a goods mark to a chosen type. An entry with a type gives one row in the
    // split, an entry with 0 is an answer too and goes through without a row, and a missing entry
    // is refused.
    const Slucaj slucajevi[] = {
        {"izabran", {{tUrLista("ROB"), neodbitni}}, false, 1},
        {"odbijen izbor", {{tUrLista("ROB"), 0}}, false, 0},
        {"nije pitano", {}, true, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Each pass starts without a split and with a value of 7, so that rows left by the case
        // before cannot be counted as this one's.
        Sql::izvrsi(db(), tUrLista("DELETE FROM UR_Troskovi WHERE Zur_Id = :z"),
                    {{tUrLista("z"), z}});
        Sql::izvrsi(db(), tUrLista("UPDATE Zu_Rac SET Zur_Vrednost = 7 WHERE Zur_Id = :z"),
                    {{tUrLista("z"), z}});
        const QStringList tabele{tUrLista("Zu_Rac"), tUrLista("Su_Rac"), tUrLista("UR_Troskovi")};
        // Taken after the reset and before the transaction, so it is the state a refused case must
        // come back to.
        const QString pre = otisak(tabele);
        bool odbijeno = false;
        try {
            Transakcija t;
            // A write of the caller's own, made before the rebuild. If the refusal undid the
            // rebuild alone, this remark would stay and change the fingerprint.
            Sql::izvrsi(db(), tUrLista("UPDATE Zu_Rac SET Zur_Napomena = 'x' WHERE Zur_Id = :z"),
                        {{tUrLista("z"), z}});
            // In the refused case this throws, Potvrdi is not reached, and t goes out of scope
            // unconfirmed before the handler runs, which is what rolls the remark back.
            EXPECT_TRUE(clsZur().IzracunajTroskove(z, c.tipovi));
            t.Potvrdi();
        } catch (const NedostajeTipTroska& g) {
            odbijeno = true;
            EXPECT_EQ(g.opis(), tUrLista("Nije odabran tip tro{ka za robu sa neodbitnim PDV-om "
                                         "(oznaka vrste robe: ROB)."));
        }
        EXPECT_EQ(odbijeno, c.odbijeno);
        if (c.odbijeno) {
            EXPECT_EQ(otisak(tabele), pre);
        }
        EXPECT_EQ(broj(tUrLista("SELECT COUNT(*) FROM UR_Troskovi WHERE Zur_Id = :z AND Tur_Id = "
                                ":t"),
                       {{tUrLista("z"), z}, {tUrLista("t"), neodbitni}}),
                  c.redova);
    }
    EXPECT_EQ(prikazano, 0);
    // After the refusal as after the others no transaction may stay open, or later writes would
    // end up inside it.
    EXPECT_FALSE(Transakcija::uToku(db()));
}

// A failure at any point leaves every item as it was; a posted invoice is refused.
TEST_F(UrListaDb, ZavisniTroskoviCeliIliNista) {
    // Rates, items and costs are those of the first case of ZavisniTroskovi, so the finished
    // calculation has to end at 200 + 100 = 300 and 360 + 90 = 450.
    carinskaStopa(a, 10);
    carinskaStopa(b, 20);
    const int z = racun();
    const int sa = stavka(z, a, 10, 100), sb = stavka(z, b, 5, 200, 10);
    veza(z, 0, tip("Carina", "C"), 560);
    veza(z, 0, tip("Prevoz", "P"), 190);
    uSvakojTacki([&] { return ObracunUR::IzracunajZavisneTroskove(z); },
                 {tUrLista("Su_Rac"), tUrLista("UR_Troskovi")});
    EXPECT_NEAR(zavTr(sa), 300, 1e-9);
    EXPECT_NEAR(zavTr(sb), 450, 1e-9);
    // The flag is set by SQL alone, without posting to stock, so it is the flag and nothing else
    // that the refusal can rest on.
    Sql::izvrsi(db(), tUrLista("UPDATE Zu_Rac SET Zur_Proknjizeno = -1 WHERE Zur_Id = :z"),
                {{tUrLista("z"), z}});
    EXPECT_FALSE(ObracunUR::IzracunajZavisneTroskove(z));
    EXPECT_EQ(poslednja(), tUrLista("Ra~un je proknji`en!"));
}

// An item saved from the list read in its transaction writes only the columns whose stored
// value differs and ends as the change procedure leaves its twin; a failed write leaves the
// record and the row as they were. 3.333 x 99.99, Null and zero told apart as the procedure
// stores them.
TEST_F(UrListaDb, IzmenaIzListePiseSamoRazlike) {
    // pre prepares the stored row, izmena changes the record after reading, and kolone lists the
    // columns expected in the UPDATE. An empty list means that no UPDATE is sent, also in the case
    // that fails.
    struct Slucaj {
        const char* opis;
        std::function<void(UrListaDb&, int)> pre;  // on the stored item, before the list
        std::function<void(clsSur&)> izmena;
        bool uspeh;
        QStringList kolone;  // written, in order (counted on SQLite)
    };
    // Net price and value are derived from price, rebate, dependent cost and quantity, so a change
    // to the rebate or to the cost drags both along.
    const QStringList vrednosti{tUrLista("Sur_Neto_Cen"), tUrLista("Sur_Vrednost")};
    const std::vector<Slucaj> slucajevi = {
        {"bez izmene", {}, [](clsSur&) {}, true, {}},
        {"rabat",
         {},
         [](clsSur& x) { x.dblRabat = 2.5; },
         true,
         QStringList{tUrLista("Sur_Rabat")} + vrednosti},
        {"zavisni trosak",
         {},
         [](clsSur& x) { x.dblZavTr = 12.34; },
         true,
         QStringList{tUrLista("Sur_Zav_Tr")} + vrednosti},
        {"vraceno pre upisa",
         {},
         [](clsSur& x) {
             // Assigned and then put back before saving: nothing is written, so what counts is the
             // difference from the stored value and not the fact that a field was touched.
             x.dblRabat = 7.5;
             x.dblRabat = 0;
         },
         true,
         {}},
        {"vraceno posle upisa",
         [](UrListaDb&, int s) {
             // Here the 2.5 is already stored when the list is read, so going back to 0 is a real
             // difference and is written with both derived columns.
             clsSur x;
             ASSERT_TRUE(x.PostaviSvojstva(s));
             x.dblRabat = 2.5;
             ASSERT_EQ(x.Izmeni(s, false), s);
         },
         [](clsSur& x) { x.dblRabat = 0; }, true, QStringList{tUrLista("Sur_Rabat")} + vrednosti},
        // The procedure stores a number's Null as 0 and an id of 0 as Null.
        {"Null i nula",
         [](UrListaDb&, int s) {
             // Sur_Rabat and Sur_Prod_Cen are expected in the UPDATE because their Null becomes 0,
             // while Por_Id is not: its Null would be stored as Null again. The rebate counts as 0
             // either way, so net price and value stay out as well.
             Sql::izvrsi(modBaza::cnBaza(),
                         tUrLista("UPDATE Su_Rac SET Sur_Rabat = NULL, Sur_Prod_Cen = NULL, "
                                  "Por_Id = NULL WHERE Sur_Id = :s"),
                         {{tUrLista("s"), s}});
         },
         [](clsSur&) {},
         true,
         {tUrLista("Sur_Rabat"), tUrLista("Sur_Prod_Cen")}},
        {"nepostojeca roba", {}, [](clsSur& x) { x.lngRobId = 999999; }, false, {}},
    };
    // The row as one line of text, to compare an item with its twin. Sur_Id and Sur_Red_Br are
    // left out because the two differ there by nature. Seventeen digits are enough to tell any two
    // doubles apart, and Null is written as a word so that it does not pass for 0.
    const auto red = [&](int s) {
        const RecordSet r = Sql::upit(db(), tUrLista("SELECT * FROM Su_Rac WHERE Sur_Id = :s"),
                                      {{tUrLista("s"), s}});
        QStringList v;
        for (int i = 0; i < r.FieldCount(); ++i) {
            const QString ime = r.definicija(i).ime;
            if (ime.compare(tUrLista("Sur_Id"), Qt::CaseInsensitive) == 0 ||
                ime.compare(tUrLista("Sur_Red_Br"), Qt::CaseInsensitive) == 0)
                continue;
            const QVariant x = r.value(i);
            v << ime + tUrLista("=") +
                     (x.isNull() ? tUrLista("Null") : QString::number(x.toDouble(), 'g', 17));
        }
        return v.join(tUrLista(" "));
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = racun();
        // Two equal items on one invoice: s is saved from the list and blizanac through the
        // procedure, and in the end both rows must read the same.
        const int s = stavka(z, a, 3.333, 99.99), blizanac = stavka(z, a, 3.333, 99.99);
        // The preparation is done on both, or the twins would start from different rows.
        if (c.pre)
            for (int x : {s, blizanac}) c.pre(*this, x);
        const QString pre = red(s);
        // The twin through the change procedure.
        {
            clsSur x;
            ASSERT_TRUE(x.PostaviSvojstva(blizanac));
            c.izmena(x);
            EXPECT_EQ(x.Izmeni(blizanac, false), c.uspeh ? blizanac : -1);
        }
        clsSur lista, x;
        lista.NapuniListuZaIzmenu(z);
        RecordSet& l = lista.rsLista;
        // Find has to land on the item, because the record is filled from the current row and
        // IzmeniIzListe later gets the same list in the same place.
        ASSERT_TRUE(l.Find(tUrLista("Sur_Id = %1").arg(s)));
        x.PostaviSvojstvaIzReda(l);
        c.izmena(x);
        // A copy of the record's fields after the change and before the save. After a failed save
        // the amounts must still equal it, so the save may not leave half-calculated values
        // behind.
        const StavkaUlaznogRacuna zapamceno = x;
        QStringList upisano;
        // Null on PostgreSQL, where the columns written are not checked but the comparison of the
        // rows still is.
        sqlite3* h = jePostgres() ? nullptr : sqliteVeza(db());
        if (h)
            sqlite3_trace_v2(
                h, SQLITE_TRACE_STMT,
                [](unsigned, void* u, void*, void* sql) {
                    // SQLite passes the statement's text, and the updates of the item table alone
                    // are kept, so reads and other writes do not disturb the comparison of
                    // columns.
                    const QString t = QString::fromUtf8(static_cast<const char*>(sql));
                    if (t.startsWith(tUrLista("UPDATE Su_Rac SET ")))
                        static_cast<QStringList*>(u)->append(t);
                    return 0;
                },
                &upisano);
        const int rezultat = x.IzmeniIzListe(l);
        if (h) sqlite3_trace_v2(h, 0, nullptr, nullptr);
        EXPECT_EQ(rezultat, c.uspeh ? s : -1);
        EXPECT_EQ(red(s), red(blizanac));
        if (!c.uspeh) {
            EXPECT_EQ(red(s), pre);
            EXPECT_EQ(x.dblZavTr, zapamceno.dblZavTr);
            EXPECT_EQ(x.dblNetoCen, zapamceno.dblNetoCen);
            EXPECT_EQ(x.dblVrednost, zapamceno.dblVrednost);
            continue;
        }
        if (h) {
            QStringList kolone;
            for (const QString& u : upisano) {
                // 18 is the length of "UPDATE Su_Rac SET ". What lies between it and WHERE is cut
                // at the commas, and the first word of each piece is the column: "Sur_Rabat = ...,
                // Sur_Neto_Cen = ..." gives Sur_Rabat and Sur_Neto_Cen.
                const QString set = u.mid(18, u.indexOf(tUrLista(" WHERE ")) - 18);
                for (const QString& d : set.split(tUrLista(", ")))
                    kolone << d.section(QLatin1Char(' '), 0, 0);
            }
            EXPECT_EQ(kolone, c.kolone);
            // All changed columns have to go in one statement; without a difference there is none.
            EXPECT_LE(upisano.size(), 1);
        }
        // The amounts are the record's, exact: the net price with its cost per unit.
        const double neto = broj(tUrLista("SELECT Sur_Neto_Cen FROM Su_Rac WHERE Sur_Id = :s"),
                                 {{tUrLista("s"), s}});
        // Compared exactly and not within a tolerance: the stored number has to be the very double
        // the record holds, or the next save from a list would see a difference where nothing was
        // changed.
        EXPECT_EQ(neto, x.dblNetoCen);
        EXPECT_EQ(broj(tUrLista("SELECT Sur_Vrednost FROM Su_Rac WHERE Sur_Id = :s"),
                       {{tUrLista("s"), s}}),
                  x.dblVrednost);
        // The net price by its formula. With a rebate of 2.5 it is 97.5 x 99.99 / 100 = 97.49025;
        // with a dependent cost of 12.34 it is 99.99 + 12.34 / 3.333, about 103.6924.
        EXPECT_EQ(neto, (100 - x.dblRabat) * 99.99 / 100 + x.dblZavTr / 3.333);
    }
}

// The two rebate tools differ in what they do with an item's own rebate. The collective one
// replaces it with a single percentage worked out from an amount; the other shifts each item's by
// the same number of points and so keeps the differences between items.
TEST_F(UrListaDb, Rabati) {
    const int z = racun();
    const int sa = stavka(z, a, 10, 100, 10), sb = stavka(z, b, 2, 100);
    // The value is set by hand to 1,200, what the items cost before rebates: 10 x 100 + 2 x 100.
    Sql::izvrsi(db(), tUrLista("UPDATE Zu_Rac SET Zur_Vrednost = 1200 WHERE Zur_Id = :z"),
                {{tUrLista("z"), z}});
    ASSERT_TRUE(ObracunUR::ZbirniRabat(z, 150));
    // 150 of 1,200 is 12.5 %. It takes the place of the 10 % the first item had and is not added
    // to it.
    EXPECT_DOUBLE_EQ(rabat(sa), 12.5);
    EXPECT_DOUBLE_EQ(rabat(sb), 12.5);
    // Points added to each item's own rebate.
    Sql::izvrsi(db(),
                tUrLista("UPDATE Su_Rac SET Sur_Rabat = CASE WHEN Sur_Id = :a THEN 10 ELSE 0 END"),
                {{tUrLista("a"), sa}});
    ASSERT_TRUE(ObracunUR::PromeniRabat(z, -2));
    EXPECT_DOUBLE_EQ(rabat(sa), 8);
    // 0 less 2 points: a rebate may go below zero and then works as a surcharge.
    EXPECT_DOUBLE_EQ(rabat(sb), -2);
    EXPECT_NEAR(
        broj(tUrLista("SELECT Sur_Neto_Cen FROM Su_Rac WHERE Sur_Id = :i"), {{tUrLista("i"), sa}}),
        92, 1e-9);
    // A value of 0 cannot carry a collective rebate.
    Sql::izvrsi(db(), tUrLista("UPDATE Zu_Rac SET Zur_Vrednost = 0 WHERE Zur_Id = :z"),
                {{tUrLista("z"), z}});
    EXPECT_FALSE(ObracunUR::ZbirniRabat(z, 150));
    // The refused call leaves the rebates of the step before.
    EXPECT_DOUBLE_EQ(rabat(sa), 8);
}

// A copy takes over the items but none of the marks of posting, and a storno is a copy with the
// opposite sign. Both take the next number of the year, and the original stays as it was.
TEST_F(UrListaDb, KopijaIStorno) {
    const int z = racun(true);
    stavka(z, a, 10, 100);
    stavka(z, b, 3, 50);
    // Stores the VAT in the invoice's head: 20 % of 10 x 100 + 3 x 50 = 1,150 is 230, which the
    // storno is later compared with.
    ASSERT_TRUE(clsZur().IzracunajPorez(z));
    // Marks that belong to this invoice alone. They are set here so that a copy which carried them
    // over would show it.
    Sql::izvrsi(
        db(),
        tUrLista("UPDATE Zu_Rac SET Zur_Rbr_Kalk = 7, Zur_Proknjizeno_Fin = -1 WHERE Zur_Id = :z"),
        {{tUrLista("z"), z}});
    // A foreign invoice of this year: the copies number over both series.
    Sql::izvrsi(db(),
                tUrLista("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Red_Br, Zur_Ino, "
                         "Zur_Datum_Knjizenja) VALUES (1, :p, :l, 40, -1, '2026-02-01')"),
                {{tUrLista("p"), dobavljac}, {tUrLista("l"), lager}});
    const int kopija = KomandeUR::Kopiraj(z, false);
    ASSERT_GT(kopija, 0);
    // A column's name cannot be bound as a parameter, so it is joined into the text; the names
    // come from the calls below.
    const auto polje = [&](const char* k, int id) {
        return broj(tUrLista("SELECT ") + tUrLista(k) + tUrLista(" FROM Zu_Rac WHERE Zur_Id = :i"),
                    {{tUrLista("i"), id}});
    };
    EXPECT_EQ(polje("Zur_Rbr_Kalk", kopija), 0);
    EXPECT_EQ(polje("Zur_Proknjizeno_Fin", kopija), 0);
    EXPECT_EQ(polje("Zur_Storno", kopija), 0);
    // One above the 40 of the foreign invoice, although the invoice copied is a domestic one. The
    // storno then gets 42.
    EXPECT_EQ(polje("Zur_Red_Br", kopija), 41);
    EXPECT_EQ(
        broj(tUrLista("SELECT COUNT(*) FROM Su_Rac WHERE Zur_Id = :i"), {{tUrLista("i"), kopija}}),
        2);

    const int storno = KomandeUR::Kopiraj(z, true);
    ASSERT_GT(storno, 0);
    EXPECT_EQ(polje("Zur_Storno", storno), -1);
    EXPECT_EQ(polje("Zur_Red_Br", storno), 42);
    // The quantities 10 and 3 are both turned over, so the sum is -13, and with prices unchanged
    // the value becomes -1,150.
    EXPECT_EQ(broj(tUrLista("SELECT SUM(Sur_Kolicina) FROM Su_Rac WHERE Zur_Id = :i"),
                   {{tUrLista("i"), storno}}),
              -13);
    EXPECT_NEAR(broj(tUrLista("SELECT SUM(Sur_Vrednost) FROM Su_Rac WHERE Zur_Id = :i"),
                     {{tUrLista("i"), storno}}),
                -1150, 1e-9);
    EXPECT_NEAR(polje("Zur_Porez", storno), -230, 1e-9);
    // The original is read again after both copies: its VAT and its quantities have kept their
    // sign.
    EXPECT_NEAR(polje("Zur_Porez", z), 230, 1e-9);
    EXPECT_EQ(broj(tUrLista("SELECT SUM(Sur_Kolicina) FROM Su_Rac WHERE Zur_Id = :i"),
                   {{tUrLista("i"), z}}),
              13);
}

// Three settings, each sufficient alone, forbid deleting an invoice that still has items. Without
// them the invoice goes together with its items once the question is answered.
TEST_F(UrListaDb, BrisanjeIStavke) {
    struct Slucaj {
        const char* opis;
        bool serijski;
        const char* tipIR;
        const char* vrsta;
        bool odbijeno;
    };
    const Slucaj slucajevi[] = {{"serijski brojevi", true, "", "", true},
                                {"NORVO TIM", false, "NORVO TIM", "", true},
                                {"FARM", false, "", "FARM", true},
                                {"obicna firma", false, "", "", false}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        sesija().blnSerijskiBrojevi = c.serijski;
        sesija().strTipIR = tUrLista(c.tipIR);
        sesija().strVrstaDelatnosti = tUrLista(c.vrsta);
        const int z = racun();
        stavka(z, a, 1, 10);
        poruke.poruke.clear();
        // 6 is queued for "Jeste li sigurni?" and lets the deletion through. It is queued in the
        // refused cases too, where the message about the items has to come in place of the
        // question.
        poruke.odgovori = {6};
        EXPECT_EQ(KomandeUR::Brisi(z), !c.odbijeno);
        // The head is counted in the table, so the result of the call and what really happened are
        // checked apart.
        EXPECT_EQ(
            broj(tUrLista("SELECT COUNT(*) FROM Zu_Rac WHERE Zur_Id = :i"), {{tUrLista("i"), z}}),
            c.odbijeno ? 1 : 0);
        EXPECT_EQ(poslednja(), c.odbijeno ? tUrLista("Dokument ima stavke. Obri{ite prvo stavke.")
                                          : tUrLista("Jeste li sigurni?"));
    }
}

// Booking values from the split, under the element names seeded for "UR".
TEST_F(UrListaDb, KnjizneVrednosti) {
    const int z = racun(true);
    stavka(z, a, 10, 100);
    const int usluga = tip("Usluga", "U");
    const int neodbitni = tip("Reprezentacija", "R", false);
    // Two rows entered by hand, amounts with VAT: a service of 120 with 20 that is deducted, and a
    // cost of 60 with 10 that is not. The rebuild below adds the goods' row and leaves these two
    // in place.
    clsTroskovi tr;
    ASSERT_GT(tr.Dodaj(z, usluga, 0, 0, 4, 120, 20), 0);
    ASSERT_GT(tr.Dodaj(z, neodbitni, 0, 0, 4, 60, 10), 0);
    ASSERT_TRUE(clsZur().IzracunajTroskove(z));
    // The sum of the split with VAT, 1,200 + 120 + 60; the supplier's row below is expected at
    // this amount.
    Sql::izvrsi(db(), tUrLista("UPDATE Zu_Rac SET Zur_Vrednost = 1380 WHERE Zur_Id = :z"),
                {{tUrLista("z"), z}});
    RecordSet v = knjizneVrednosti(z);
    // The element names known for "UR". A posting scheme refers to these, so a value returned
    // under any other name could not be booked by it.
    QStringList seme;
    for (RecordSet r =
             Sql::upit(db(), tUrLista("SELECT k.Ke_Naziv FROM Knjizni_Elementi k JOIN Dokument "
                                      "d ON d.Dok_Id = k.Dok_Id WHERE d.Dok_Oznaka = 'UR'"));
         !r.Eof(); r.MoveNext())
        seme << r.value(0).toString();
    std::map<QString, double> zbir;
    double trosakBezPdv = 0;
    for (v.MoveFirst(); !v.Eof(); v.MoveNext()) {
        const QString e = v.value(tUrLista("Element")).toString();
        EXPECT_TRUE(seme.contains(e)) << e.toStdString();
        // An element may come in several rows, by tax rate or cost type, so the amounts are added
        // up by name.
        zbir[e] += v.value(tUrLista("Vrednost")).toDouble();
        if (e == tUrLista("VREDNOST - TROSAK") && v.value(tUrLista("Tur_Id")).toInt() == neodbitni)
            trosakBezPdv = v.value(tUrLista("Vrednost")).toDouble();
        if (e == tUrLista("DOBAVLJAC")) {
            EXPECT_EQ(v.value(tUrLista("Pl_Id")).toInt(), dobavljac);
        }
    }
    // Goods 1000 + 200 VAT, the service 100 + 20, the non-deductible cost 60 with its VAT.
    EXPECT_NEAR(zbir[tUrLista("VREDNOST - TROSAK")], 1000 + 100 + 60, 1e-9);
    EXPECT_NEAR(trosakBezPdv, 60, 1e-9);
    // 200 of the goods and 20 of the service. The 10 on the non-deductible cost is missing here
    // because it is part of the 60 above.
    EXPECT_NEAR(zbir[tUrLista("PDV")], 220, 1e-9);
    // The base of the deducted VAT alone, so without the 60. The supplier's 1,380 is then 1,160 of
    // value and 220 of VAT.
    EXPECT_NEAR(zbir[tUrLista("OSNOVICA")], 1100, 1e-9);
    EXPECT_NEAR(zbir[tUrLista("DOBAVLJAC")], 1380, 1e-9);
}

// Booking values with cents: every row to the cent, the supplier the invoice's value, and the
// voucher balanced by construction (a rounding difference goes to the largest value row, with its
// rate's base).
TEST_F(UrListaDb, KnjizneVrednostiSaCentima) {
    // An expected row: the element, its tax rate (0 for the supplier, who has none) and the
    // amount.
    struct Red {
        const char* element;
        int porId;
        double vrednost;
    };
    struct Slucaj {
        const char* opis;
        std::vector<std::tuple<double, double, int>> stavke;  // quantity, price, tax rate
        std::vector<Red> redovi;                              // in the order of element and rate
    };
    const Slucaj slucajevi[] = {
        // 393.25467 with 59.988 of VAT at 18 %, 25.35133 with 1.87788 at 8 %: 418.606 in all.
        {"dve stope, razlika zaokruzivanja",
         {{3.333, 99.99, 3}, {2.345, 10.01, 2}},
         {{"DOBAVLJAC", 0, 418.61},
          {"OSNOVICA", 2, 23.47},
          {"OSNOVICA", 3, 333.27},
          {"PDV", 2, 1.88},
          {"PDV", 3, 59.99},
          {"VREDNOST - TROSAK", 2, 23.47},
          {"VREDNOST - TROSAK", 3, 333.27}}},
        // 426.26667 and 85.253334 of VAT: 511.520004.
        {"jedna stopa",
         {{3.333, 99.99, 4}, {7.5, 12.40, 4}},
         {{"DOBAVLJAC", 0, 511.52},
          {"OSNOVICA", 4, 426.27},
          {"PDV", 4, 85.25},
          {"VREDNOST - TROSAK", 4, 426.27}}},
    };
    // Numbers the goods through all the cases, so that each gets a code of its own.
    int n = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = racun(true);
        for (const auto& [kol, cena, por] : c.stavke)
            stavka(z, roba(tUrLista("C") + QString::number(++n), por), kol, cena, 0, por);
        ASSERT_TRUE(clsZur().IzracunajTroskove(z));
        // Puts the sum of the split into the invoice's value, from which the supplier's row is
        // taken: 418.605997 becomes 418.61.
        clsZur().SabiranjeTroskova(z);
        RecordSet v = knjizneVrednosti(z);
        std::vector<std::tuple<QString, int, double>> procitano;
        double duguje = 0, potrazuje = 0;
        for (v.MoveFirst(); !v.Eof(); v.MoveNext()) {
            const QString e = v.value(tUrLista("Element")).toString();
            const double x = v.value(tUrLista("Vrednost")).toDouble();
            procitano.emplace_back(e, v.value(tUrLista("Por_Id")).toInt(), x);
            EXPECT_NEAR(x * 100, std::round(x * 100), 1e-6) << e.toStdString();
            // The supplier is the credit side, the rest the debit, but OSNOVICA goes to neither:
            // it repeats amounts that VREDNOST - TROSAK already carries. In the first case 23.47 +
            // 333.27 + 1.88 + 59.99 = 418.61; with the bases counted as well the debit would be
            // too large by 356.74.
            if (e == tUrLista("DOBAVLJAC"))
                potrazuje += x;
            else if (e != tUrLista("OSNOVICA"))
                duguje += x;
        }
        // Sorted by element and then by rate, which is the order of the table above, so the test
        // does not depend on the order in which the rows are returned.
        std::sort(procitano.begin(), procitano.end());
        ASSERT_EQ(procitano.size(), c.redovi.size());
        for (size_t i = 0; i < c.redovi.size(); ++i) {
            const auto& [e, por, x] = procitano[i];
            EXPECT_EQ(e, tUrLista(c.redovi[i].element)) << i;
            EXPECT_EQ(por, c.redovi[i].porId) << i;
            EXPECT_NEAR(x, c.redovi[i].vrednost, 1e-9) << i;
        }
        EXPECT_NEAR(duguje, potrazuje, 1e-9);
    }
}

// Adds to the register's fixture what posting to the ledger needs: three accounts and a scheme for
// "UR" that debits value and VAT and credits the supplier. OSNOVICA gets no line in the scheme, so
// it is not booked.
class UrKnjizenjeDb : public UrListaDb {
  protected:
    void SetUp() override {
        UrListaDb::SetUp();
        clsKonta konta;
        const int k1 = konta.Dodaj(tUrLista("5000"), tUrLista("T"), {}, false, false, false);
        const int k2 = konta.Dodaj(tUrLista("2700"), tUrLista("P"), {}, false, false, false);
        const int k3 = konta.Dodaj(tUrLista("4350"), tUrLista("D"), {}, false, false, false);
        const int dokId = id("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'UR'");
        // Existing schemes are cleared, so the one built here is the only one a posting can find.
        // The lines go before the heads they belong to.
        Sql::izvrsi(db(), tUrLista("DELETE FROM Stv_Sh"));
        Sql::izvrsi(db(), tUrLista("DELETE FROM Zag_Sh"));
        clsShemeKnjizenja sh;
        const int zh = sh.Dodaj(dokId);
        ASSERT_GT(zh, 0);
        // Adds one line of the scheme, on exactly one side: what is not debit is credit. The
        // element's id is looked up by name within the document type.
        const auto linija = [&](const char* el, int kon, bool dug) {
            clsShemeKnjizenja::Stavka s;
            s.Kon_Id = kon;
            s.Ke_Id = id(
                tUrLista("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = :n"),
                {{tUrLista("d"), dokId}, {tUrLista("n"), tUrLista(el)}});
            s.Sh_Dugovna = dug;
            s.Sh_Potrazna = !dug;
            s.Sh_Predznak = tUrLista("+");
            ASSERT_GT(sh.DodajStavku(zh, s), 0);
        };
        linija("VREDNOST - TROSAK", k1, true);
        linija("PDV", k2, true);
        linija("DOBAVLJAC", k3, false);
    }
    // A cost invoice without VAT whose one split row equals its amount. The two have to agree,
    // because a posting is refused when the split does not make up the invoice's value.
    int trosakSaPodelom(double iznos, int redBr) {
        const int tr = trosak(iznos, 0, redBr);
        EXPECT_GT(clsTroskovi().Dodaj(tr, tip("Prevoz", "P"), 0, 0, 1, iznos, 0), 0);
        return tr;
    }
    // The mark of posting to the ledger: -1 for posted, 0 for not.
    int fin(int zurId) {
        return int(broj(tUrLista("SELECT Zur_Proknjizeno_Fin FROM Zu_Rac WHERE Zur_Id = :i"),
                        {{tUrLista("i"), zurId}}));
    }
};

// Two cost invoices, one already posted: the other joins the goods invoice's voucher, whole or
// nothing; unposting takes back the one that went with it.
TEST_F(UrKnjizenjeDb, FinansijskoSaTroskovima) {
    const int z = racun();
    stavka(z, a, 10, 100);
    ASSERT_TRUE(clsZur().IzracunajTroskove(z));
    // The invoice's value is made equal to its split, 10 x 100, or the posting would refuse it.
    Sql::izvrsi(db(), tUrLista("UPDATE Zu_Rac SET Zur_Vrednost = 1000 WHERE Zur_Id = :z"),
                {{tUrLista("z"), z}});
    const int t1 = trosakSaPodelom(50, 91), t2 = trosakSaPodelom(30, 92);
    ASSERT_GT(KomandeUR::ProknjiziUFinansijsko(t2), 0);  // in a voucher of its own
    veza(z, t1, 0, 50);
    veza(z, t2, 0, 30);
    // Not posted to stock: the warning, and with "USLOVNA NIVELACIJA" off the posting goes on.
    int zkn = 0;
    // zkn is declared outside the action, because the checks below need the voucher of the run
    // that succeeded.
    uSvakojTacki(
        [&] {
            zkn = KomandeUR::ProknjiziUFinansijsko(z);
            return zkn > 0;
        },
        {tUrLista("Zu_Rac"), tUrLista("Zag_Kn"), tUrLista("Stv_Kn")});
    ASSERT_GT(zkn, 0);
    EXPECT_EQ(fin(z), -1);
    EXPECT_EQ(fin(t1), -1);
    // The voucher of t2 and the one just made; t1 did not get one of its own.
    EXPECT_EQ(broj(tUrLista("SELECT COUNT(*) FROM Zag_Kn")), 2);
    // 1,000 of goods and the 50 of t1. The 30 of t2 is already in another voucher and must not be
    // booked twice.
    EXPECT_NEAR(broj(tUrLista("SELECT SUM(Skn_Duguje) FROM Stv_Kn WHERE Zkn_Id = :z"),
                     {{tUrLista("z"), zkn}}),
                1050, 1e-9);
    EXPECT_EQ(Sql::skalar(db(), tUrLista("SELECT Zkn_Opis FROM Zag_Kn WHERE Zkn_Id = :z"),
                          {{tUrLista("z"), zkn}})
                  .toString(),
              tUrLista("Br. dok. R-1"));
    // Looks through all the messages, as the warning need not be the last one.
    bool upozoren = false;
    for (const auto& p : poruke.poruke)
        upozoren |= p.tekst == tUrLista("Ovo je robni ra~un, a nije proknji`en u robno");
    EXPECT_TRUE(upozoren);
    // Posted already.
    EXPECT_EQ(KomandeUR::ProknjiziUFinansijsko(z), 0);
    EXPECT_EQ(poslednja(), tUrLista("Dokument je ve} proknji`en"));

    ASSERT_TRUE(KomandeUR::RasknjiziIzFinansijskog(z));
    EXPECT_EQ(fin(z), 0);
    EXPECT_EQ(fin(t1), 0);
    EXPECT_EQ(fin(t2), -1);  // posted apart: not this invoice's to take back
    EXPECT_EQ(
        broj(tUrLista("SELECT COUNT(*) FROM Stv_Kn WHERE Zkn_Id = :z"), {{tUrLista("z"), zkn}}), 0);
    // The voucher's head is gone too, not just its lines; the one left is that of t2.
    EXPECT_EQ(broj(tUrLista("SELECT COUNT(*) FROM Zag_Kn")), 1);
    EXPECT_FALSE(KomandeUR::RasknjiziIzFinansijskog(z));
    EXPECT_EQ(poslednja(), tUrLista("Dokument nije proknji`en"));
}

// An invoice with cents posted to stock and then to the ledger: the voucher balances to the cent
// with the supplier at the invoice's value; unposting takes the voucher back whole.
TEST_F(UrKnjizenjeDb, FinansijskoSaCentima) {
    int z = racun(true);
    stavka(z, a, 3.333, 99.99, 0, 3);
    stavka(z, b, 2.345, 10.01, 0, 2);
    // The stock posting also builds the split and the value, so neither is prepared here.
    // 333.26667 at 18 % and 23.47345 at 8 % come to 418.605997, stored as 418.61.
    ASSERT_TRUE(clsZur().Proknjizi(z));
    EXPECT_NEAR(
        broj(tUrLista("SELECT Zur_Vrednost FROM Zu_Rac WHERE Zur_Id = :i"), {{tUrLista("i"), z}}),
        418.61, 1e-9);
    const QStringList tabele{tUrLista("Zu_Rac"), tUrLista("Zag_Kn"), tUrLista("Stv_Kn")};
    // Taken between the two postings, so that it already holds the mark of the stock posting and
    // unposting from the ledger has to leave that mark alone.
    const QString pre = test::otisakTabela(db(), tabele);
    poruke.poruke.clear();
    const int zkn = KomandeUR::ProknjiziUFinansijsko(z);
    ASSERT_GT(zkn, 0);
    // No warning this time, since the goods have been posted to stock before the ledger.
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
    // Balance of an account within this voucher, debit less credit, so the supplier's account
    // comes out negative.
    const auto konto = [&](const char* k) {
        return broj(
            tUrLista("SELECT SUM(s.Skn_Duguje) - SUM(s.Skn_Potrazuje) FROM Stv_Kn s JOIN Konta k "
                     "ON k.Kon_Id = s.Kon_Id WHERE s.Zkn_Id = :z AND k.Kon_Konto = :k"),
            {{tUrLista("z"), zkn}, {tUrLista("k"), tUrLista(k)}});
    };
    EXPECT_NEAR(konto("5000"), 333.27 + 23.47, 1e-9);
    EXPECT_NEAR(konto("2700"), 59.99 + 1.88, 1e-9);
    EXPECT_NEAR(konto("4350"), -418.61, 1e-9);
    EXPECT_NEAR(
        broj(tUrLista("SELECT SUM(Skn_Duguje) - SUM(Skn_Potrazuje) FROM Stv_Kn WHERE Zkn_Id = :z"),
             {{tUrLista("z"), zkn}}),
        0, 1e-9);
    ASSERT_TRUE(KomandeUR::RasknjiziIzFinansijskog(z));
    EXPECT_EQ(test::otisakTabela(db(), tabele), pre);
}

// A return of 2.5 at 15.01 where 7.5 are held at the average 12.40: the stock loses 37.525 and
// the correction puts back 2.5 x (15.01 - 12.40) = 6.52, so the goods account moves by 31.00
// with the correction as its counter side and the voucher balances; unposting takes it back.
TEST_F(UrKnjizenjeDb, IspravkaPovrataUNalogu) {
    const int vp = lokacija("Veleprodaja", false);
    // The stock position starts with 7.5 x 12.40 = 93.00 of purchase value at the average price
    // the return is compared with.
    const int p = pozicija(a, 7.5, 12.40, 0, vp);
    const int dokId = id("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'UR'");
    clsKonta konta;
    const int ispravka = konta.Dodaj(tUrLista("1329"), tUrLista("I"), {}, false, false, false);
    const int roba = id("SELECT Kon_Id FROM Konta WHERE Kon_Konto = '5000'");
    clsShemeKnjizenja sh;
    const int zh =
        id(tUrLista("SELECT Zh_Id FROM Zag_Sh WHERE Dok_Id = :d"), {{tUrLista("d"), dokId}});
    // Two more lines for the scheme: the goods on account 5000, which already takes the invoice's
    // value, and the correction as a credit on its own account. That is why the balance of 5000
    // below is a sum of both.
    for (const auto& [element, kon, dug] : {std::tuple{"ROBA - NABAVNA VREDNOST", roba, true},
                                            std::tuple{"ISPRAVKA VREDNOSTI", ispravka, false}}) {
        clsShemeKnjizenja::Stavka s;
        s.Kon_Id = kon;
        s.Ke_Id =
            id(tUrLista("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = :n"),
               {{tUrLista("d"), dokId}, {tUrLista("n"), tUrLista(element)}});
        ASSERT_GT(s.Ke_Id, 0) << element;
        s.Sh_Dugovna = dug;
        s.Sh_Potrazna = !dug;
        s.Sh_Predznak = tUrLista("+");
        ASSERT_GT(sh.DodajStavku(zh, s), 0);
    }
    // Purchase value held on the stock position, what came in less what went out, read afresh at
    // each call.
    const auto nabavna = [&] {
        return broj(tUrLista("SELECT Slg_Nab_Vred_Ul - Slg_Nab_Vred_Izl FROM Stv_Lag WHERE "
                             "Slg_Id = :p"),
                    {{tUrLista("p"), p}});
    };
    const double pre = nabavna();
    // The invoice is placed at the location of the position above, so that the return is taken
    // from that stock.
    int z = racun(false, false, vp);
    stavka(z, a, -2.5, 15.01);
    ASSERT_TRUE(clsZur().Proknjizi(z));
    // The return's stored value to the cent, -37.52 (37.525 half to even), and the correction.
    EXPECT_NEAR(nabavna() - pre, -37.52 + 6.52, 1e-9);
    const int zkn = KomandeUR::ProknjiziUFinansijsko(z);
    ASSERT_GT(zkn, 0) << poslednja().toStdString();
    const auto konto = [&](const char* k) {
        return broj(
            tUrLista("SELECT SUM(s.Skn_Duguje) - SUM(s.Skn_Potrazuje) FROM Stv_Kn s JOIN Konta k "
                     "ON k.Kon_Id = s.Kon_Id WHERE s.Zkn_Id = :z AND k.Kon_Konto = :k"),
            {{tUrLista("z"), zkn}, {tUrLista("k"), tUrLista(k)}});
    };
    // -37.52 of the return and 6.52 of the correction. 2.5 x 2.61 is 6.525, which goes to the even
    // cent, as does 37.525.
    EXPECT_NEAR(konto("5000"), -31.00, 1e-9);
    // The ledger's goods account has to move by the same amount as the stock, which is the point
    // of booking the correction at all.
    EXPECT_NEAR(konto("5000"), nabavna() - pre, 1e-9);
    EXPECT_NEAR(konto("1329"), -6.52, 1e-9);
    EXPECT_NEAR(konto("4350"), 37.52, 1e-9);
    EXPECT_NEAR(
        broj(tUrLista("SELECT SUM(Skn_Duguje) - SUM(Skn_Potrazuje) FROM Stv_Kn WHERE Zkn_Id = :z"),
             {{tUrLista("z"), zkn}}),
        0, 1e-9);
    // Undone in the reverse order of posting, the ledger first and the stock after it.
    ASSERT_TRUE(KomandeUR::RasknjiziIzFinansijskog(z));
    ASSERT_TRUE(clsZur().Rasknjizi(z));
    EXPECT_NEAR(nabavna(), pre, 1e-9);
    // The correction exists through the stock posting, so once that is undone the booking values
    // must no longer hold a row for it.
    const RecordSet v = knjizneVrednosti(z);
    for (RecordSet r = v; !r.Eof(); r.MoveNext())
        EXPECT_NE(r.value(tUrLista("Element")).toString(), tUrLista("ISPRAVKA VREDNOSTI"));
}

// The invoice's value and the supplier's credit through the rebuilds, the stock posting and the
// ledger posting: non-deductible goods count with or without a cost type for their mark, a row
// entered by hand stays, and the voucher balances to the cent.
TEST_F(UrKnjizenjeDb, VrednostIKnjizenjeSaCentima) {
    // Where no cost type is found the chooser opens; here it is cancelled.
    QStringList izbori;
    Modalno::postaviRukovaoca([&izbori](QObject* f) {
        izbori << f->objectName();
        return 0;
    });
    // The handler refers to the local list, so it has to go when the test ends, whichever way it
    // ends.
    const auto vratiRukovaoca = qScopeGuard([] { Modalno::postaviRukovaoca({}); });
    // An item of a case; odbija false takes its VAT deduction off after it is stored.
    struct Stavka {
        double kolicina, cena;
        int porId;
        bool odbija = true;
    };
    struct Slucaj {
        const char* opis;
        std::vector<Stavka> stavke;
        double rucni, rucniPorez;  // a hand-entered row of the split (0: none)
        bool tipNeodbitnog;        // a cost type for the goods type's non-deductible VAT
        double vrednost;           // each group's base and tax to the cent
        double potrazuje;          // the supplier's credit, to the cent
    };
    // Base and tax are rounded for each group and then added. In the first case 100.00 + 20.00 +
    // 50.00 + 4.00 = 174.00, where rounding the whole sum, 174.00912, would give 174.01. In the
    // fourth 333.27 + 59.99 = 393.26, then 22.32 of non-deductible goods and 12.34 entered by
    // hand. In the last 50.005 goes to 50.00 and its tax to 10.00, which with the 120 makes 180.
    const Slucaj slucajevi[] = {
        {"dve stope sa centima", {{1, 100.004, 4}, {1, 50.004, 2}}, 0, 0, false, 174.00, 174.00},
        {"neodbitni PDV bez tipa", {{1, 100, 4}, {1, 50, 4, false}}, 0, 0, false, 180, 180},
        {"rucni red", {{1, 100, 4}}, 120, 20, false, 240, 240},
        {"rucni red sa centima",
         {{3.333, 99.99, 3}, {1.5, 12.40, 4, false}},
         12.34,
         2.06,
         false,
         393.26 + 22.32 + 12.34,
         427.92},
        {"neodbitni PDV sa tipom", {{1, 100, 4}, {2.5, 20.002, 4, false}}, 0, 0, true, 180, 180},
    };
    const int usluga = tip("Usluga", "U");
    int n = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // The type stays in the table for the rest of the loop. The case that needs it is
        // therefore the last; any case after it would find a type by the mark as well.
        if (c.tipNeodbitnog)
            id("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Odbija_PDV, "
               "Tur_Neodbitni_Tr_Oznaka) VALUES ('Neodbitni', 0, 'ROB') RETURNING Tur_Id");
        int z = racun(true);
        for (const Stavka& st : c.stavke) {
            // New goods for each item, so that its rate fits the item and stock posted in one case
            // does not touch another.
            const int sur = stavka(z, roba(tUrLista("V") + QString::number(++n), st.porId),
                                   st.kolicina, st.cena, 0, st.porId);
            if (!st.odbija)
                Sql::izvrsi(db(),
                            tUrLista("UPDATE Su_Rac SET Sur_Odbija_PDV = 0 WHERE Sur_Id = :s"),
                            {{tUrLista("s"), sur}});
        }
        const auto vrednost = [&] {
            return broj(tUrLista("SELECT Zur_Vrednost FROM Zu_Rac WHERE Zur_Id = :z"),
                        {{tUrLista("z"), z}});
        };
        ASSERT_TRUE(clsZur().IzracunajTroskove(z));
        if (c.rucni != 0) {
            ASSERT_GT(clsTroskovi().Dodaj(z, usluga, 0, 0, 4, c.rucni, c.rucniPorez), 0);
            // Adding a row to the split does not by itself bring the invoice's value up to date
            // here; the value is summed again before it is checked.
            clsZur().SabiranjeTroskova(z);
            EXPECT_NEAR(vrednost(), c.vrednost, 1e-9) << "summed";
        }
        // "Formiranje troskova", an item change in a financial location, forced posting and
        // linking receipts all rebuild the split.
        ASSERT_TRUE(clsZur().IzracunajTroskove(z));
        EXPECT_NEAR(vrednost(), c.vrednost, 1e-9) << "rebuilt";
        ASSERT_TRUE(clsZur().Proknjizi(z));
        EXPECT_NEAR(vrednost(), c.vrednost, 1e-9) << "posted to stock";
        const int zkn = KomandeUR::ProknjiziUFinansijsko(z);
        ASSERT_GT(zkn, 0);
        // Sum of one side of the voucher. An empty konto takes all accounts together, and the
        // account is bound twice because the condition uses it in two places. COALESCE gives 0
        // where no row matches.
        const auto strana = [&](const char* kolona, const char* konto) {
            return broj(
                tUrLista("SELECT COALESCE(SUM(s.") + QLatin1String(kolona) +
                    tUrLista("), 0) FROM Stv_Kn s JOIN Konta k ON k.Kon_Id = s.Kon_Id WHERE "
                             "s.Zkn_Id = :z AND (:k = '' OR k.Kon_Konto = :k2)"),
                {{tUrLista("z"), zkn},
                 {tUrLista("k"), tUrLista(konto)},
                 {tUrLista("k2"), tUrLista(konto)}});
        };
        EXPECT_NEAR(strana("Skn_Potrazuje", "4350"), c.potrazuje, 1e-9);
        // Both sides over all accounts, so the voucher balances also where goods without deduction
        // carry their VAT in the value.
        EXPECT_NEAR(strana("Skn_Duguje", ""), strana("Skn_Potrazuje", ""), 1e-9);
    }
}

// With "USLOVNA NIVELACIJA" on, "Ne" leaves an invoice not posted to stock unposted.
TEST_F(UrKnjizenjeDb, UslovnaNivelacija) {
    const int z = racun();
    stavka(z, a, 1, 10);
    sesija().blnUslovnaNivelacija = true;
    // Two answers in the order of the messages: 5 for the warning that the invoice is not posted
    // to stock, then 7, the "Ne", for the question whether to go on.
    poruke.odgovori = {5, 7};
    EXPECT_EQ(KomandeUR::ProknjiziUFinansijsko(z), 0);
    // TearDown does not put this flag back, so it is done here, at once after the call. Before it
    // there is an EXPECT and no ASSERT, so the line is reached even when the check fails.
    sesija().blnUslovnaNivelacija = false;
    EXPECT_EQ(fin(z), 0);
    EXPECT_EQ(poslednja(), tUrLista("Jeste li sigurni da `elite da ga proknji`ite u finansijsko?"));
}

// The supplier is owed the invoice's value: a split that does not make it up within rounding is
// refused with both amounts and nothing is posted, as is an invoice without an amount; within
// rounding the supplier takes the invoice's value and the voucher balances.
TEST_F(UrKnjizenjeDb, RaspodelaIIznosRacuna) {
    // Overwrites the invoice's value without touching the split, which is how the two are made to
    // disagree.
    const auto vrednost = [&](int z, double v) {
        Sql::izvrsi(db(), tUrLista("UPDATE Zu_Rac SET Zur_Vrednost = :v WHERE Zur_Id = :z"),
                    {{tUrLista("v"), v}, {tUrLista("z"), z}});
    };
    // The split is built first and the value set after it, because the rebuild writes the value
    // itself and would undo the difference.
    const auto robni = [&](double kolicina, double cena, double iznos) {
        const int z = racun();
        stavka(z, a, kolicina, cena);
        EXPECT_TRUE(clsZur().IzracunajTroskove(z));
        vrednost(z, iznos);
        return z;
    };
    const int usluga = tip("Usluga", "U");
    int redBr = 90;
    // A cost invoice with one split row; both amounts are with VAT. The number in the book goes up
    // with each, so that no two share it.
    const auto knjizni = [&](double iznos, double porez, double podela, double porezPodele) {
        const int tr = trosak(iznos, porez, ++redBr);
        EXPECT_GT(clsTroskovi().Dodaj(tr, usluga, 0, 0, 4, podela, porezPodele), 0);
        return tr;
    };
    struct Slucaj {
        const char* opis;
        std::function<int()> racun;
        const char* odbijanje;  // nullptr: posted
        double dobavljac;
    };
    // Refused are 1,200 against 1,000, 130 against 120 and 343.27 against 333.27, and an invoice
    // with neither items nor value. Accepted are an exact match and 333.28 against 333.27, a cent
    // apart. The lambdas run inside the loop, so each invoice is created in its own pass.
    const std::vector<Slucaj> slucajevi = {
        {"knjizni 1.200,00 sa raspodelom 1.000,00", [&] { return knjizni(1200, 200, 1000, 0); },
         "Raspodela tro{kova 1.000,00 ne odgovara iznosu ra~una 1.200,00", 0},
        {"robni 130,00 nad stavkama 120,00", [&] { return robni(1, 120, 130); },
         "Raspodela tro{kova 120,00 ne odgovara iznosu ra~una 130,00", 0},
        {"robni 343,27 nad 3,333 po 99,99", [&] { return robni(3.333, 99.99, 343.27); },
         "Raspodela tro{kova 333,27 ne odgovara iznosu ra~una 343,27", 0},
        {"bez stavki i iznosa", [&] { return racun(); }, "Dokument nema iznosa za knji`enje.", 0},
        {"knjizni 1.200,00 sa PDV-om u raspodeli", [&] { return knjizni(1200, 200, 1200, 200); },
         nullptr, 1200},
        {"u granici zaokruzivanja", [&] { return robni(3.333, 99.99, 333.28); }, nullptr, 333.28},
    };
    const QStringList tabele{tUrLista("Zu_Rac"), tUrLista("Zag_Kn"), tUrLista("Stv_Kn")};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = c.racun();
        const QString pre = test::otisakTabela(db(), tabele);
        poruke.poruke.clear();
        const int zkn = KomandeUR::ProknjiziUFinansijsko(z);
        // A refusal has to be complete: no voucher number, the message with both amounts, the mark
        // still 0 and the three tables unchanged.
        if (c.odbijanje) {
            EXPECT_EQ(zkn, 0);
            EXPECT_EQ(poslednja(), tUrLista(c.odbijanje));
            EXPECT_EQ(fin(z), 0);
            EXPECT_EQ(test::otisakTabela(db(), tabele), pre);
            continue;
        }
        ASSERT_GT(zkn, 0);
        EXPECT_EQ(fin(z), -1);
        const auto strana = [&](const char* kolona) {
            return broj(tUrLista("SELECT SUM(") + QLatin1String(kolona) +
                            tUrLista(") FROM Stv_Kn WHERE Zkn_Id = :z"),
                        {{tUrLista("z"), zkn}});
        };
        EXPECT_NEAR(strana("Skn_Potrazuje"), c.dobavljac, 1e-9);
        // The debit is compared with the invoice's value as well: at 333.28 the cent missing from
        // the split has to be booked on that side too, or the voucher would not balance.
        EXPECT_NEAR(strana("Skn_Duguje"), c.dobavljac, 1e-9);
    }
}

// The register's own list holds the rows of the full list, in its order, with the same value in
// every column it has: a legal and a natural person, both series, items, a posted and an open
// receipt, an invoice of the book (no location: in neither list).
TEST_F(UrListaDb, ListaRegistraKaoPunaLista) {
    const int fl =
        id("INSERT INTO Fizicka_Lica (Fl_Prezime, Fl_Ime) VALUES ('P', 'I') RETURNING Fl_Id");
    const int domaci = racun(true);
    stavka(domaci, a, 10, 100, 10);
    stavka(domaci, b, 2, 50);
    Sql::izvrsi(db(), tUrLista("UPDATE Su_Rac SET Sur_Prod_Cen = 150 WHERE Zur_Id = :z"),
                {{tUrLista("z"), domaci}});
    // Two receipts of the same invoice, one posted and one open, so that the two counts checked at
    // the end differ.
    for (int knj : {-1, 0})
        Sql::izvrsi(
            db(),
            tUrLista("INSERT INTO Zu_Pri (Kom_Id, Zur_Id, Zup_Red_Br, Zup_Proknjizeno) VALUES "
                     "(1, :z, 1, :k)"),
            {{tUrLista("z"), domaci}, {tUrLista("k"), knj}});
    const int ino = racun(false, true);
    // Turns the foreign invoice over to a natural person: the supplier is set to Null in the same
    // statement that sets the person.
    Sql::izvrsi(
        db(),
        tUrLista("UPDATE Zu_Rac SET Pl_Id = NULL, Fl_Id = :f, Zur_Kurs = 117.5, Zur_Red_Br = 5 "
                 "WHERE Zur_Id = :z"),
        {{tUrLista("f"), fl}, {tUrLista("z"), ino}});
    trosak(100, 20);
    clsZur puna, registar;
    for (const UslovZur& u : {UslovZur{}, UslovZur{.ino = true}}) {
        puna.NapuniListu(u);
        registar.NapuniListuRegistra(u);
        // An ASSERT, because the loop moves through both lists together and ends by the full one
        // alone.
        ASSERT_EQ(registar.rsLista.RecordCount(), puna.rsLista.RecordCount());
        for (; !puna.rsLista.Eof(); puna.rsLista.MoveNext(), registar.rsLista.MoveNext())
            for (int k = 0; k < registar.rsLista.FieldCount(); ++k) {
                // The columns are taken from the register's list and looked up by name in the full
                // one, which may therefore hold more columns, in any order.
                const QString polje = registar.rsLista.definicija(k).ime;
                SCOPED_TRACE(polje.toStdString());
                EXPECT_EQ(registar.rsLista.value(k), puna.rsLista.value(polje));
            }
    }
    registar.NapuniListuRegistra({});
    // The domestic and the foreign invoice. The condition without a series lets both through, and
    // the cost invoice without a location is in neither.
    ASSERT_EQ(registar.rsLista.RecordCount(), 2);
    EXPECT_EQ(registar.rsLista.value(tUrLista("Pri")).toInt(), 2);
    EXPECT_EQ(registar.rsLista.value(tUrLista("Pri_Knj")).toInt(), 1);
    // At the selling price of 150 for both items: 10 x 150 + 2 x 150. The rebate of 10 % on the
    // purchase price plays no part.
    EXPECT_NEAR(registar.rsLista.value(tUrLista("Prodajna_Vrednost")).toDouble(), 1800, 1e-9);
    registar.rsLista.MoveNext();
    EXPECT_EQ(registar.rsLista.value(tUrLista("Fl_Naziv")).toString(), tUrLista("P I"));
    EXPECT_TRUE(registar.rsLista.value(tUrLista("Pl_Naziv")).isNull());
}

// A natural person's foreign invoice stays in the foreign series; the register opens on one
// invoice from the stock card and shows "Devize" at the invoice's rate.
TEST_F(UrListaDb, RegistarIRedTest) {
    const int fl =
        id("INSERT INTO Fizicka_Lica (Fl_Prezime, Fl_Ime) VALUES ('P', 'I') RETURNING Fl_Id");
    // Built by hand and not with racun(), which would put the supplier on it; this invoice must
    // have a natural person alone.
    clsZur zz;
    bool ino = true;
    ASSERT_TRUE(zz.PostaviInicijalneVrednosti(ino));
    zz.lngFlId = fl;
    zz.lngZlgId = lager;
    zz.datDatum = zz.datDatumKnjizenja = danUrLista(2026, 6, 10);
    zz.blnInostrani = true;
    zz.dblKurs = 117.5;
    const int z = zz.Dodaj();
    ASSERT_GT(z, 0);
    // The price is stored in domestic currency: 235 at the rate of 117.5 is 2 in the foreign one.
    const int s = stavka(z, a, 2, 235);

    clsZur lista;
    UslovZur u;
    u.zurId = z;
    lista.NapuniListu(u);
    ASSERT_EQ(lista.rsLista.RecordCount(), 1);
    // The row test works on the current row of the list, so the one list serves all three checks
    // while the criteria change.
    F_Ur_Lista::Kriterijumi k;
    k.blnInostrani = true;
    EXPECT_TRUE(F_Ur_Lista::ProlaziRed(lista.rsLista, k));
    k.blnInostrani = false;
    EXPECT_FALSE(F_Ur_Lista::ProlaziRed(lista.rsLista, k));
    k.blnInostrani = true;
    // The series fits again and the date alone fails: the invoice was booked on 10 June, before
    // the first day asked for.
    k.dtKnjOd = danUrLista(2026, 7, 1);
    EXPECT_FALSE(F_Ur_Lista::ProlaziRed(lista.rsLista, k));

    test::ModalniOdgovori modalni;
    // The card hands over the id of the item and not of the invoice; the register has to find the
    // invoice from it.
    ASSERT_TRUE(OtvaranjeDokumenta::Otvori(tUrLista("UR"), s));
    auto* f = qobject_cast<F_Ur_Lista*>(modMetod::OtvorenaForma(tUrLista("F_Ur_Lista")));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->brojRedova(), 1);
    EXPECT_TRUE(f->blnInostrani);
    // The register opens with the foreign view on for a foreign invoice, so 235 / 117.5 = 2 is
    // shown before Devize is called at all.
    EXPECT_NEAR(f->rsStavke().value(tUrLista("Sur_Nab_Cen")).toDouble(), 2, 1e-9);
    f->Devize(false);
    EXPECT_NEAR(f->rsStavke().value(tUrLista("Sur_Nab_Cen")).toDouble(), 235, 1e-9);
    // Typed in "Devize" at 117.5: a price of 2 is stored as 235.
    f->Devize(true);
    // Setting the value changes the list alone; StavkaIzmenjena is what converts and stores it. 3
    // x 117.5 = 352.5.
    f->rsStavke().setValue(tUrLista("Sur_Nab_Cen"), 3.0);
    f->StavkaIzmenjena(tUrLista("Sur_Nab_Cen"));
    EXPECT_NEAR(
        broj(tUrLista("SELECT Sur_Nab_Cen FROM Su_Rac WHERE Sur_Id = :i"), {{tUrLista("i"), s}}),
        352.5, 1e-9);
    EXPECT_TRUE(f->MozeSeMenjati());
    // The form is found among the open ones by its name, so it is closed here and does not stay
    // for a later test to find.
    f->close();
}

}  // namespace
