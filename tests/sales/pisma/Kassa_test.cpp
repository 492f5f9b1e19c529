// The cash discount of book letters: the candidates (paid, posted, not yet in a "KSK" letter),
// the rules case by case in cents and fractional quantities, a letter per buyer numbered within
// the run, a second run that grants nothing, a run that fails at any data call leaving nothing,
// and the pharmacy periods for all buyers and for one buyer's letter.
#include "sales/pisma/clsPismo.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/TestKuka.h"
#include "data/modFont.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <optional>
#include <vector>

using namespace zorel;

namespace {

constexpr int kPdv20 = 4;  // the seeded rates
constexpr int kPdv10 = 5;
constexpr int kProizvodi = 2;  // the seeded goods types
constexpr int kUsluge = 1;

QDateTime danKasse(int m, int d) { return QDate(2026, m, d).startOfDay(); }

struct Prihod {
    double iznos, porez;
    int porId = kPdv20;
    int trId = kProizvodi;
};

struct Pravilo {
    bool zaValutu;
    int od, do_;
    double procenat;
};

struct Uplata {
    QDateTime datum;
    double iznos;
    bool blagajna = false;  // a cash-desk receipt instead of a bank statement
};

// A line of a letter as stored.
struct LinijaKasse {
    int plId, zirId, porId;
    double iznos, porez;
    int kassa;
};

class KassaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        sesija().blnKassaBezPDV = false;
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        osoba =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Petrovic', 'Ana') "
               "RETURNING Fl_Id");
        Sql::izvrsi(db(), s("UPDATE Korisnici SET Fl_Id = :f WHERE Kor_Id = 1"), {{s("f"), osoba}});
        Modalno::postaviRukovaoca([this](QObject* o) {
            if (o->objectName() != QLatin1String("Izb_Dana")) return 0;
            izbori::Dana& d = izbori::dana();
            naslovDana = d.strNaslov;
            d.blnIzbor = period.has_value();
            if (period) {
                d.dtOd = period->first;
                d.dtDo = period->second;
            }
            return 1;
        });
    }
    void TearDown() override {
        TestKuka::postavi(0);
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        sesija().blnKassaBezPDV = false;
        sesija().lngKorId = 0;
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }

    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), s(sql), v).toInt();
    }
    int kupac(const char* naziv) {
        return id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES (:n) RETURNING Pl_Id",
                  {{s("n"), s(naziv)}});
    }
    // A posted invoice of the buyer dated June 1st, due June 11th, with its revenue lines and
    // rules.
    int racun(int plId, double vrednost, double porez, const std::vector<Prihod>& prihodi,
              const std::vector<Pravilo>& pravila, bool proknjizen = true) {
        const int zir =
            id("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, Zir_Valuta, "
               "Zir_Vrednost, Zir_Porez, Zir_Proknjizeno, Zir_Br_Dok_Ponovljen) VALUES (1, :p, :r, "
               "'1', :d, :v, :z, :t, :k, :r) RETURNING Zir_Id",
               {{s("p"), plId},
                {s("r"), ++racuna},
                {s("d"), danKasse(6, 1)},
                {s("v"), danKasse(6, 11)},
                {s("z"), vrednost},
                {s("t"), porez},
                {s("k"), proknjizen ? -1 : 0}});
        for (const Prihod& r : prihodi)
            Sql::izvrsi(db(),
                        s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez) "
                          "VALUES (:z, :t, :p, :i, :r)"),
                        {{s("z"), zir},
                         {s("t"), r.trId},
                         {s("p"), r.porId},
                         {s("i"), r.iznos},
                         {s("r"), r.porez}});
        for (const Pravilo& p : pravila)
            Sql::izvrsi(db(),
                        s("INSERT INTO Kassas_Konto (Kom_Id, Zir_Id, Ksk_Za_Valutu, Ksk_Rok_Od, "
                          "Ksk_Rok_Do, Ksk_Procenat) VALUES (1, :z, :v, :o, :d, :p)"),
                        {{s("z"), zir},
                         {s("v"), p.zaValutu ? -1 : 0},
                         {s("o"), p.od},
                         {s("d"), p.do_},
                         {s("p"), p.procenat}});
        return zir;
    }
    // A payment of the invoice on a bank statement or a cash document of that day.
    void uplata(int zirId, const Uplata& u) {
        if (u.blagajna) {
            const int z =
                id("INSERT INTO Zag_Blag (Kom_Id, Zblg_Red_Br, Zblg_Datum) VALUES (1, 1, "
                   ":d) RETURNING Zblg_Id",
                   {{s("d"), u.datum}});
            const int sb =
                id("INSERT INTO Stv_Blag (Zblg_Id, Sblg_Red_Br, Sblg_Uplata) VALUES "
                   "(:z, 1, :i) RETURNING Sblg_Id",
                   {{s("z"), z}, {s("i"), u.iznos}});
            Sql::izvrsi(db(),
                        s("INSERT INTO Uplate (Sblg_Id, Zir_Id, Upl_Potrazuje) VALUES (:s, :z, "
                          ":i)"),
                        {{s("s"), sb}, {s("z"), zirId}, {s("i"), u.iznos}});
            return;
        }
        const int z =
            id("INSERT INTO Zag_Izv (Kom_Id, Ziz_Red_Br, Ziz_Red_Br_Ponovljen, Ziz_Datum) VALUES "
               "(1, 1, "
               "(SELECT COALESCE(MAX(Ziz_Id), 0) + 1 FROM Zag_Izv), :d) "
               "RETURNING Ziz_Id",
               {{s("d"), u.datum}});
        const int siz =
            id("INSERT INTO Stv_Izv (Ziz_Id, Siz_Potrazuje) VALUES (:z, :i) "
               "RETURNING Siz_Id",
               {{s("z"), z}, {s("i"), u.iznos}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Uplate (Siz_Id, Zir_Id, Upl_Potrazuje) VALUES (:s, :z, :i)"),
                    {{s("s"), siz}, {s("z"), zirId}, {s("i"), u.iznos}});
    }
    // An invoice line of that quantity and price (the pharmacy amounts are taken of them).
    void stavka(int zirId, int porId, double kolicina, double cena) {
        const int rob =
            id("INSERT INTO Roba (Kom_Id, Rob_NAZIV) VALUES (1, 'Lek') RETURNING "
               "Rob_Id");
        Sql::izvrsi(db(),
                    s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Kolicina, "
                      "Sir_Cena, Sir_Vrednost) VALUES (:z, :r, :p, 1, :k, :c, :v)"),
                    {{s("z"), zirId},
                     {s("r"), rob},
                     {s("p"), porId},
                     {s("k"), kolicina},
                     {s("c"), cena},
                     {s("v"), qRound64(kolicina * cena * 100) / 100.0}});
    }
    std::vector<LinijaKasse> linije() {
        RecordSet rs = Sql::upit(
            db(), s("SELECT p.Pl_Id, l.Zir_Id, l.Por_Id, l.Pir_Iznos, l.Pir_Porez, l.Pir_Kassa "
                    "FROM Pisma_Ir l JOIN Pisma p ON p.Pis_Id = l.Pis_Id ORDER BY l.Pir_Id"));
        std::vector<LinijaKasse> v;
        for (; !rs.Eof(); rs.MoveNext())
            v.push_back({rs.value(0).toInt(), rs.value(1).toInt(), rs.value(2).toInt(),
                         rs.value(3).toDouble(), rs.value(4).toDouble(), rs.value(5).toInt()});
        return v;
    }
    int pisama() { return id("SELECT COUNT(*) FROM Pisma"); }
    void ocisti() {
        for (const char* t :
             {"DELETE FROM Pisma_Ir", "DELETE FROM Pisma", "DELETE FROM Uplate",
              "DELETE FROM Stv_Izv", "DELETE FROM Zag_Izv", "DELETE FROM Kassas_Konto",
              "DELETE FROM Ir_Prihodi", "DELETE FROM Si_Rac", "DELETE FROM Zi_Rac"})
            Sql::izvrsi(db(), s(t));
    }

    int osoba = 0, racuna = 0;
    std::optional<std::pair<QDateTime, QDateTime>> period;
    QString naslovDana;
};

// The rules of one invoice, case by case: which rule matches (the first in its order), what
// must be paid (by the due date, or within the range with or without VAT, whole units rounded
// half to even) and the line's unrounded amount and tax.
TEST_F(KassaDb, PravilaRacuna) {
    struct Slucaj {
        const char* opis;
        double vrednost, porez;
        std::vector<Prihod> prihodi;
        std::vector<Pravilo> pravila;
        std::vector<Uplata> uplate;
        bool bezPdv;
        std::optional<std::pair<double, double>> linija;  // amount, tax
    };
    const Prihod pun{10000, 1666.67};
    const std::vector<Slucaj> slucajevi = {
        {"2 % by the due date: 9,800 of 10,000 paid by it earns",
         10000,
         1666.67,
         {pun},
         {{true, 0, 0, 2}},
         {{danKasse(6, 11), 9800}},
         false,
         std::pair{-200.0, -33.3334}},
        {"paid by the due date partly in cash, partly on a later statement",
         10000,
         1666.67,
         {pun},
         {{true, 0, 0, 2}},
         {{danKasse(6, 11), 9800, true}, {danKasse(6, 14), 200}},
         false,
         std::pair{-200.0, -33.3334}},
        {"9,799 earns nothing",
         10000,
         1666.67,
         {pun},
         {{true, 0, 0, 2}},
         {{danKasse(6, 11), 9799}},
         false,
         std::nullopt},
        {"9,800 paid a day after the due date earns nothing",
         10000,
         1666.67,
         {pun},
         {{true, 0, 0, 2}},
         {{danKasse(6, 12), 9800}},
         false,
         std::nullopt},
        {"a due-date rule ignores KASSA BEZ PDV",
         10000,
         1666.67,
         {pun},
         {{true, 0, 0, 2}},
         {{danKasse(6, 5), 9800}},
         true,
         std::pair{-(10000 - 1666.67) * 2 / 100.0, 20 * (-(10000 - 1666.67) * 2 / 100.0) / 120}},
        {"range 0 to 10, paid in full on the 10th day",
         10000.55,
         1666.76,
         {{10000.55, 1666.76}},
         {{false, 0, 10, 3}},
         {{danKasse(6, 4), 5000}, {danKasse(6, 11), 5000.55}},
         false,
         std::pair{-300.0165, -50.0028}},
        {"the 11th day earns nothing",
         10000.55,
         1666.76,
         {{10000.55, 1666.76}},
         {{false, 0, 10, 3}},
         {{danKasse(6, 12), 10000.55}},
         false,
         std::nullopt},
        {"a payment before the invoice misses a range from 0",
         5000,
         833.33,
         {{5000, 833.33}},
         {{false, 0, 10, 3}},
         {{danKasse(5, 31), 5000}},
         false,
         std::nullopt},
        {"and meets one that reaches below 0",
         5000,
         833.33,
         {{5000, 833.33}},
         {{false, -5, 10, 3}},
         {{danKasse(5, 31), 5000}},
         false,
         std::pair{-150.0, -24.9999}},
        {"two rules match: the first wins over a higher later one",
         5000,
         833.33,
         {{5000, 833.33}},
         {{false, 0, 30, 2}, {false, 0, 30, 5}},
         {{danKasse(6, 3), 5000}},
         false,
         std::pair{-100.0, -16.6666}},
        {"without VAT off: 11,400 of 12,000 earns 5 %",
         12000,
         2000,
         {{12000, 2000}},
         {{false, 0, 15, 5}},
         {{danKasse(6, 10), 11400}},
         false,
         std::pair{-600.0, -100.0}},
        {"without VAT on: 11,400 is too little",
         12000,
         2000,
         {{12000, 2000}},
         {{false, 0, 15, 5}},
         {{danKasse(6, 10), 11400}},
         true,
         std::nullopt},
        {"without VAT on: 11,500 earns, tax not rounded",
         12000,
         2000,
         {{12000, 2000}},
         {{false, 0, 15, 5}},
         {{danKasse(6, 10), 11500}},
         true,
         std::pair{-500.0, -500.0 * 20 / 120}},
        {"2,502.5 needed rounds to 2,502",
         5005,
         834.17,
         {{5005, 834.17}},
         {{false, 0, 15, 50}},
         {{danKasse(6, 10), 2502}},
         false,
         std::pair{-2502.5, -417.085}},
        {"3,503.5 needed rounds to 3,504",
         7007,
         1167.83,
         {{7007, 1167.83}},
         {{false, 0, 15, 50}},
         {{danKasse(6, 10), 3503}},
         false,
         std::nullopt},
        {"3.333 @ 99.99 at 2.5 %",
         333.27,
         66.65,
         {{333.27, 66.65}},
         {{false, 0, 15, 2.5}},
         {{danKasse(6, 10), 333.27}},
         false,
         std::pair{-8.33175, -1.66625}},
    };
    const int pl = kupac("Kupac");
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        ocisti();
        sesija().blnKassaBezPDV = c.bezPdv;
        const int zir = racun(pl, c.vrednost, c.porez, c.prihodi, c.pravila);
        for (const Uplata& u : c.uplate) uplata(zir, u);
        test::TestRukovalac poruke;
        EXPECT_EQ(clsPismo().ObracunajKassu(), 0);
        EXPECT_TRUE(poruke.poruke.empty());
        const std::vector<LinijaKasse> l = linije();
        if (!c.linija) {
            EXPECT_TRUE(l.empty());
            EXPECT_EQ(pisama(), 0);
            continue;
        }
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].zirId, zir);
        EXPECT_EQ(l[0].porId, kPdv20);
        EXPECT_EQ(l[0].kassa, 0);
        EXPECT_NEAR(l[0].iznos, c.linija->first, 1e-9);
        EXPECT_NEAR(l[0].porez, c.linija->second, 1e-9);
    }
}

// A letter of kind "KSK" per buyer whose invoices earn, with the lines of all its invoices,
// numbered after this year's letters within the run; a buyer that earns nothing and invoices
// not posted or not paid get nothing; a second run grants nothing twice.
TEST_F(KassaDb, PismoPoKupcu) {
    const int a = kupac("Prvi"), b = kupac("Drugi"), c = kupac("Treci");
    // Letters before: the 7th of this year, a later ordinal of last year.
    Sql::izvrsi(db(),
                s("INSERT INTO Pisma (Kom_Id, Pis_Red_Br, Pis_Datum) VALUES (1, 7, :d), "
                  "(1, 50, :s)"),
                {{s("d"), danKasse(2, 1)}, {s("s"), QDate(2025, 12, 1).startOfDay()}});
    const std::vector<Pravilo> dvaPosto{{false, 0, 30, 2}};
    const int a1 = racun(a, 333.27, 66.65, {{333.27, 66.65}}, dvaPosto);
    const int a2 = racun(a, 1200.5, 109.14,
                         {{1000.5, 90.96, kPdv10}, {200, 18.18, kPdv10, kUsluge}}, dvaPosto);
    const int b1 = racun(b, 120, 20, {{120, 20}}, dvaPosto);
    const int c1 = racun(c, 500, 83.33, {{500, 83.33}}, dvaPosto);
    const int neproknjizen = racun(a, 100, 16.67, {{100, 16.67}}, dvaPosto, false);
    racun(b, 100, 16.67, {{100, 16.67}}, dvaPosto);  // not paid
    for (const auto& [z, iznos] : std::vector<std::pair<int, double>>{
             {a1, 333.27}, {a2, 1200.5}, {b1, 120}, {c1, 100}, {neproknjizen, 100}})
        uplata(z, {danKasse(6, 5), iznos});

    EXPECT_EQ(clsPismo().ObracunajKassu(), 0);
    RecordSet p = Sql::upit(
        db(), s("SELECT p.*, v.Vkp_Oznaka FROM Pisma p LEFT JOIN Vrste_Knjiznih_Pisama v ON "
                "v.Vkp_Id = p.Vkp_Id WHERE p.Pis_Red_Br < 50 AND p.Pis_Red_Br > 7 ORDER BY "
                "p.Pis_Red_Br"));
    ASSERT_EQ(p.RecordCount(), 2);
    const int kupci[] = {a, b};
    for (int i = 0; i < 2; ++i, p.MoveNext()) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.value(s("Pl_Id")).toInt(), kupci[i]);
        EXPECT_EQ(p.value(s("Pis_Red_Br")).toInt(), 8 + i);
        EXPECT_EQ(p.value(s("Pis_Br_Dok")).toString(), QString::number(8 + i) + s("/2026"));
        EXPECT_EQ(p.value(s("Vkp_Oznaka")).toString(), s("KSK"));
        EXPECT_EQ(p.value(s("Fl_Id_Odgovorno_Lice")).toInt(), osoba);
        EXPECT_TRUE(p.value(s("Fl_Id")).isNull());
        for (const char* d : {"Pis_Datum", "Pis_Datum_Knjizenja", "Pis_Valuta"})
            EXPECT_EQ(p.value(QLatin1String(d)).toDateTime(), danKasse(6, 20)) << d;
        EXPECT_EQ(p.value(s("Pis_Opis")).toString(),
                  s("Obaveštavamo Vas da smo Vam zbog redovnosti plaćanja odobrili kassas konto."));
        EXPECT_EQ(p.value(s("Pis_Napomena")).toString(), s("Molimo za saglasnost knjiženja."));
        // The header is the sum of its lines, each rate and article type rounded: 2 % of
        // 333.27, 1,000.50 and 200.00 for the first, of 120.00 for the second.
        EXPECT_NEAR(p.value(s("Pis_Duguje")).toDouble(), i == 0 ? -30.68 : -2.4, 1e-9);
        EXPECT_NEAR(p.value(s("Pis_Duguje_Porez")).toDouble(), i == 0 ? -3.51 : -0.4, 1e-9);
        EXPECT_EQ(p.value(s("Pis_Potvrdjen_PDV")).toInt(), 0);
    }
    const std::vector<LinijaKasse> l = linije();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ((std::vector<int>{l[0].zirId, l[1].zirId, l[2].zirId, l[3].zirId}),
              (std::vector<int>{a1, a2, a2, b1}));
    EXPECT_EQ((std::vector<int>{l[0].plId, l[1].plId, l[2].plId, l[3].plId}),
              (std::vector<int>{a, a, a, b}));
    EXPECT_NEAR(l[1].iznos, -20.01, 1e-9);
    EXPECT_NEAR(l[1].porez, -1.8192, 1e-9);
    EXPECT_EQ(l[1].porId, kPdv10);

    // Again: the invoices are in "KSK" letters now.
    EXPECT_EQ(clsPismo().ObracunajKassu(), 0);
    EXPECT_EQ(linije().size(), 4u);
    EXPECT_EQ(pisama(), 4);
}

// Without a kind of mark "KSK" the letters carry no kind.
TEST_F(KassaDb, BezVrsteKSK) {
    Sql::izvrsi(db(), s("UPDATE Vrste_Knjiznih_Pisama SET Vkp_Oznaka = 'KS' WHERE Vkp_Oznaka = "
                        "'KSK'"));
    const int z = racun(kupac("Kupac"), 120.5, 20.08, {{120.5, 20.08}}, {{true, 0, 0, 1}});
    uplata(z, {danKasse(6, 2), 120.5});
    clsPismo().ObracunajKassu();
    EXPECT_EQ(pisama(), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Pisma WHERE Vkp_Id IS NULL"), 1);
}

// A run of three buyers that fails at any data call is reported and leaves nothing; whole it
// gives three letters.
TEST_F(KassaDb, GreskaNeOstavljaNista) {
    for (const char* n : {"A", "B", "C"}) {
        const int pl = kupac(n);
        const int z = racun(pl, 333.27, 66.65, {{333.27, 66.65}, {12.5, 1.14, kPdv10}},
                            {{false, 0, 10, 2.5}});
        uplata(z, {danKasse(6, 3), 345.77});
    }
    const QStringList tabele{s("Pisma"), s("Pisma_Ir")};
    const QString pre = test::otisakTabela(db(), tabele);
    int palih = 0;
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 200);
        test::TestRukovalac poruke;
        TestKuka::postavi(n);
        clsPismo().ObracunajKassu();
        TestKuka::postavi(0);
        if (test::otisakTabela(db(), tabele) != pre) {
            EXPECT_TRUE(poruke.poruke.empty()) << "n = " << n;
            break;
        }
        ++palih;
        EXPECT_FALSE(poruke.poruke.empty()) << "n = " << n;
    }
    EXPECT_GT(palih, 6);
    EXPECT_EQ(pisama(), 3);
    EXPECT_EQ(linije().size(), 6u);
}

// The pharmacy calculation for all buyers: the first period the last payment falls in whose
// amount the payments cover, its last day on the line; the invoice's amount shared over its
// revenue lines.
TEST_F(KassaDb, ApotekaZaSveKupce) {
    const int pl = kupac("Apoteka");
    const std::vector<Pravilo> periodi{{false, 0, 7, 3}, {false, 8, 15, 2}};
    // 3.333 @ 99.99 = 333.27: paid 12 days after, 8 to 15 days earn 2 %, 6.6654.
    const int z1 = racun(pl, 333.27, 30.3, {{333.27, 30.3, kPdv10}}, periodi);
    stavka(z1, kPdv10, 3.333, 99.99);
    uplata(z1, {danKasse(6, 13), 326.61});
    // Two revenue lines of 1,000.00 and 500.50: 2 % of 1,500.50 is 30.01, shared 2 to 1.
    const int z2 =
        racun(pl, 1500.5, 197.25, {{1000, 166.67, kPdv20}, {500.5, 45.5, kPdv10}}, periodi);
    stavka(z2, kPdv20, 2, 500);
    stavka(z2, kPdv10, 0.5, 1001);
    uplata(z2, {danKasse(6, 9), 1470.49});
    // Paid 20 days after: no period.
    const int z3 = racun(pl, 100, 9.09, {{100, 9.09, kPdv10}}, periodi);
    stavka(z3, kPdv10, 1, 100);
    uplata(z3, {danKasse(6, 21), 100});

    EXPECT_EQ(clsPismo().ObracunajKassu_FARM(), 0);
    EXPECT_EQ(pisama(), 1);
    const std::vector<LinijaKasse> l = linije();
    ASSERT_EQ(l.size(), 3u);
    const double a1 = 333.27 * 2 / 100;
    EXPECT_EQ(l[0].zirId, z1);
    EXPECT_NEAR(l[0].iznos, -a1, 1e-9);
    EXPECT_NEAR(l[0].porez, 10 * -a1 / 110, 1e-9);
    EXPECT_EQ(l[0].kassa, 15);
    const double a2 = 1500.5 * 2 / 100;
    EXPECT_NEAR(l[1].iznos, -a2 * 1000 / 1500.5, 1e-9);
    EXPECT_NEAR(l[1].porez, 20 * (-a2 * 1000 / 1500.5) / 120, 1e-9);
    EXPECT_NEAR(l[2].iznos, -a2 * 500.5 / 1500.5, 1e-9);
    EXPECT_NEAR(l[1].iznos + l[2].iznos, -a2, 1e-9);
    EXPECT_EQ(l[1].kassa, 15);
    EXPECT_EQ(l[2].kassa, 15);

    // Again: the invoices that earned are in a "KSK" letter now.
    EXPECT_EQ(clsPismo().ObracunajKassu_FARM(), 0);
    EXPECT_EQ(linije().size(), 3u);
}

// The pharmacy calculation for one buyer adds to the given letter the lines of the invoices
// dated in the chosen period ("Datum ra~una"), by the periods of each line's rate; cancelled it
// adds nothing.
TEST_F(KassaDb, ApotekaZaJednogKupca) {
    const int pl = kupac("Apoteka"), drugi = kupac("Druga");
    const std::vector<Pravilo> periodi{{false, 0, 7, 3}, {false, 8, 15, 2}};
    const int z =
        racun(pl, 1500.5, 197.25, {{1000, 166.67, kPdv20}, {500.5, 45.5, kPdv10}}, periodi);
    stavka(z, kPdv20, 2, 500);
    stavka(z, kPdv10, 0.5, 1001);
    uplata(z, {danKasse(6, 10), 1500.5});
    const int tudji = racun(drugi, 100, 9.09, {{100, 9.09, kPdv10}}, periodi);
    stavka(tudji, kPdv10, 1, 100);
    uplata(tudji, {danKasse(6, 10), 100});
    const int pis =
        id("INSERT INTO Pisma (Kom_Id, Pl_Id, Pis_Red_Br, Pis_Datum) VALUES (1, :p, 3, :d) "
           "RETURNING Pis_Id",
           {{s("p"), pl}, {s("d"), danKasse(6, 15)}});
    const QString zaglavlje = test::otisakTabela(db(), {s("Pisma")});
    const RecordSet pre =
        Sql::upit(db(), s("SELECT Pis_Duguje, Pis_Duguje_Porez FROM Pisma WHERE Pis_Id = :p"),
                  {{s("p"), pis}});

    const auto obracunaj = [&](int kupacId, int od, int doDana) {
        return clsPismo().ObracunajPojedinacnuKassu_FARM(kupacId, pis, danKasse(od, 1).date(),
                                                         danKasse(doDana, 1).date());
    };
    EXPECT_EQ(obracunaj(0, 5, 6), 0);
    EXPECT_TRUE(linije().empty()) << "no buyer";
    clsPismo().ObracunajPojedinacnuKassu_FARM(pl, pis, danKasse(6, 2).date(),
                                              danKasse(6, 30).date());
    EXPECT_TRUE(linije().empty()) << "the invoice is dated before the period";
    obracunaj(pl, 5, 6);
    const std::vector<LinijaKasse> l = linije();
    ASSERT_EQ(l.size(), 2u);
    // 9 days: 2 % of each rate's lines, 20.00 and 10.01.
    EXPECT_EQ(l[0].porId, kPdv20);
    EXPECT_NEAR(l[0].iznos, -20, 1e-9);
    EXPECT_NEAR(l[0].porez, 20 * -20.0 / 120, 1e-9);
    EXPECT_NEAR(l[1].iznos, -10.01, 1e-9);
    EXPECT_NEAR(l[1].porez, 10 * -10.01 / 110, 1e-9);
    EXPECT_EQ(l[0].kassa, 15);
    EXPECT_EQ(pisama(), 1);
    // The letter's amounts become its lines' sums (-20.00 - 10.01, tax -3.33 - 0.91); nothing
    // else of it changes.
    const RecordSet iznosi =
        Sql::upit(db(), s("SELECT Pis_Duguje, Pis_Duguje_Porez FROM Pisma WHERE Pis_Id = :p"),
                  {{s("p"), pis}});
    EXPECT_NEAR(iznosi.value(0).toDouble(), -30.01, 1e-9);
    EXPECT_NEAR(iznosi.value(1).toDouble(), -4.24, 1e-9);
    Sql::izvrsi(db(),
                s("UPDATE Pisma SET Pis_Duguje = :d, Pis_Duguje_Porez = :p WHERE Pis_Id = :i"),
                {{s("d"), pre.value(0)}, {s("p"), pre.value(1)}, {s("i"), pis}});
    EXPECT_EQ(test::otisakTabela(db(), {s("Pisma")}), zaglavlje);
}

}  // namespace
