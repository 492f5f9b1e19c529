// The balance sheets and the income statements: every line of each statement over a small
// ledger in both columns (prefix balances without sign, thousands before the sums, corrections
// by key, sums that drop or keep negatives, the deferred tax by sign), the dialogs' answers, the
// broker layouts' full amounts and the page.
#include "core/Izbori.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "payroll/clsStampa.h"
#include "payroll/stampa/Bilansi.h"
#include "tests/ledger/konta/KontaTest.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

#include <map>

namespace zorel {

// The statements' build, without dialogs.
class clsStampaBilansi {
  public:
    // Both dates go in as the start of their day, and a fresh clsStampa is made per call, so no
    // settings carry over from one case to the next.
    static RecordSet napravi(const bilansi::Obrazac& o, QDate od, QDate doDana, bool poKnjizenju,
                             bool puni) {
        return clsStampa().NapraviBilans(o, od.startOfDay(), doDana.startOfDay(), poKnjizenju,
                                         puni);
    }
};

}  // namespace zorel

using namespace zorel;

namespace {

using IznosiBilansa = std::map<QString, std::pair<double, double>>;  // AOP: current, previous year

// Rewinds the set first, so it can be read again after an earlier pass. Rows that share an AOP,
// such as headings with an empty one, overwrite each other, and the amounts of the last one stay.
IznosiBilansa iznosiBilansa(RecordSet rs) {
    IznosiBilansa m;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        m[rs.value(s("AOP")).toString()] = {rs.value(s("Iznos_TG")).toDouble(),
                                            rs.value(s("Iznos_PG")).toDouble()};
    return m;
}

// Every line against the expected amounts; lines not named are 0 in both columns.
void proveriBilans(const RecordSet& rs, const IznosiBilansa& ocekivano) {
    // Goes over what was built, so an amount on a line the case does not name fails the test too,
    // since such a line is compared with 0.
    for (const auto& [aop, par] : iznosiBilansa(rs)) {
        if (aop.isEmpty()) {
            EXPECT_EQ(par, (std::pair{0.0, 0.0}));
            continue;
        }
        const auto i = ocekivano.find(aop);
        const std::pair<double, double> o = i == ocekivano.end() ? std::pair{0.0, 0.0} : i->second;
        EXPECT_NEAR(par.first, o.first, 1e-9) << "AOP " << aop.toStdString() << " TG";
        EXPECT_NEAR(par.second, o.second, 1e-9) << "AOP " << aop.toStdString() << " PG";
    }
    // The reverse check. The loop above never meets an expected AOP that the statement lacks, so
    // without this a missing or mistyped line would pass unnoticed.
    for (const auto& [aop, par] : ocekivano)
        EXPECT_TRUE(iznosiBilansa(rs).contains(aop)) << aop.toStdString();
}

// The fixture is itself the display for the dialogs: the code under test asks its questions
// through izbori::Prikaz, and the answers come from the fields below. Finished pages land in
// predato instead of going to a viewer.
class BilansiDb : public test::KontaTest, public izbori::Prikaz {
  protected:
    // The base goes first, since it prepares the database and session used here. The company id
    // must match the Kom_Id 1 that ispravka writes, or the corrections would not be found.
    void SetUp() override {
        KontaTest::SetUp();
        sesija().lngKomId = 1;
        pre_ = izbori::postaviPrikaz(this);
        okvirStampe::postaviPredaju(
            [this](std::shared_ptr<report::StranicaModel> m, bool) { predato.push_back(m); });
    }
    // Both hooks point into this object, the page handler through its captured this, so they are
    // taken back before the fixture goes away. The earlier display is put back rather than
    // cleared.
    void TearDown() override {
        okvirStampe::postaviPredaju({});
        izbori::postaviPrikaz(pre_);
        KontaTest::TearDown();
    }
    // Notes the start date the dialog was opened with before overwriting it; predlozi therefore
    // holds the proposals, not the answers.
    void prikazi(izbori::Dana& d) override {
        ++pitanPeriod;
        predlozi.push_back(d.dtOd);
        // Leaving without touching blnIzbor is how a cancelled dialog looks to the caller.
        if (!potvrdi) return;
        d.dtOd = od.startOfDay();
        d.dtDo = doDana.startOfDay();
        d.blnIzbor = true;
    }
    // Keeps the two offered captions for later comparison, then answers with a number: 1 or 2 for
    // a caption, 0 for neither.
    void prikazi(izbori::Opcije& o) override {
        opcije << o.strNaziv1 << o.strNaziv2;
        o.lngOpcija = opcija;
    }
    // The remaining dialogs must be overridden to make the class concrete; they leave their
    // argument as it came.
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}

    // A line on the account of that number, made when missing.
    test::KontaTest::Linija na(const char* broj, double duguje, double potrazuje) {
        // The account is created once per number and its id reused, so two lines on the same
        // number add up on one account, as 3000 does between the opening voucher and the year's.
        auto i = konta_.find(broj);
        if (i == konta_.end()) i = konta_.emplace(broj, konto(broj, broj)).first;
        return {i->second, duguje, potrazuje};
    }
    // An opening-balance voucher of 1 January (the previous-year column) and a voucher of the
    // year; neither needs to balance for the statements.
    void ps(const std::vector<Linija>& l) { nalog(1, QDate(2026, 1, 1), l); }
    // Without a date the voucher falls on 30 June, inside the default period of the whole of 2026.
    void promet(const std::vector<Linija>& l, QDate d = QDate(2026, 6, 30)) { nalog(2, d, l); }
    void ispravka(int godina, const char* aop, double iznos) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Ispravke_Pozicija (Kom_Id, Ip_Godina, Ip_AOP, Ip_Ispravka, "
                      "Ip_Tekuca_Godina) VALUES (1, :g, :a, :i, -1)"),
                    {{s("g"), godina}, {s("a"), s(aop)}, {s("i"), iznos}});
    }
    // The texts of an object over every page, in order.
    static QStringList naStranama(report::StranicaModel& m, const char* ime) {
        // An object that was not placed on a page adds nothing to the list, so an empty result
        // means it was never printed, while a printed blank still counts as an entry.
        QStringList l;
        for (int i = 0; i < m.brojStrana(); ++i)
            for (const report::Stavka* st : m.stranica(i)->objekta(s(ime))) l << m.tekst(*st);
        return l;
    }
    // The marker keeps a missing object apart from one that printed an empty text, and spares the
    // test from reading the first item of an empty list.
    static QString prvi(report::StranicaModel& m, const char* ime) {
        const QStringList l = naStranama(m, ime);
        return l.isEmpty() ? s("<nema>") : l.first();
    }

    // Account number to the id that konto returned for it.
    std::map<std::string, int> konta_;
    izbori::Prikaz* pre_ = nullptr;
    // Shared ownership keeps the models readable after the clsStampa that made them is gone.
    std::vector<std::shared_ptr<report::StranicaModel>> predato;
    // What the period dialog answers; the direct builds also take these as their arguments.
    QDate od{2026, 1, 1}, doDana{2026, 12, 31};
    bool potvrdi = true;
    int opcija = 1, pitanPeriod = 0;
    std::vector<QDateTime> predlozi;
    QStringList opcije;
};

// ---- The row tables

TEST_F(BilansiDb, TabeleRedova) {
    struct Slucaj {
        const bilansi::Obrazac* o;
        int redova;
        const char* prviAOP;
        const char* poslednjiAOP;
    } const slucajevi[] = {{&bilansi::kBilansStanja, 50, "001", "125"},
                           {&bilansi::kBilansStanjaZaBrokere, 55, "001", "126"},
                           {&bilansi::kBilansUspeha, 36, "201", "234"},
                           {&bilansi::kBilansUspehaZaBrokere, 41, "201", "239"}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.o->clan);
        // An assertion that stops the test, because front and back below need a table with rows.
        ASSERT_EQ(int(c.o->redovi.size()), c.redova);
        EXPECT_STREQ(c.o->redovi.front().aop, c.prviAOP);
        EXPECT_STREQ(c.o->redovi.back().aop, c.poslednjiAOP);
        // Every sum named in the order is a sum line of the table, and every sum line is named.
        const QStringList zbirovi = QString::fromLatin1(c.o->zbirovi).split(u' ');
        // Counting closes the other direction: once each sum line is known to be in the list,
        // equal counts mean the list names nothing that is not a sum line.
        int linijaZbira = 0;
        for (const bilansi::RedBilansa& r : c.o->redovi)
            if (QString::fromLatin1(r.iznos).startsWith(s("zbir"))) {
                ++linijaZbira;
                EXPECT_TRUE(zbirovi.contains(QLatin1String(r.aop))) << r.aop;
            }
        EXPECT_EQ(linijaZbira, zbirovi.size());
    }
    // Texts as stored: carriage returns and trailing blanks.
    const auto& bs = bilansi::kBilansStanja.redovi;
    EXPECT_STREQ(bs[0].pozicija, "AKTIVA\rA. STALNA IMOVINA (002 + 003 + 004 + 005 + 009)");
    EXPECT_STREQ(bs[25].pozicija,
                 "\rPASIVA\rA. KAPITAL (102 + 103 + 104 + 105 + 106 - 107 + 108 - 109 - 110)");
    EXPECT_STREQ(bs[34].grupa, "037 i 237 ");
    EXPECT_STREQ(bs[37].grupa, "41");  // 113, a sum line with a group text
    EXPECT_STREQ(bs[26].napomena, "7, 18");
    // The stored texts keep signs such as the tilde in place of Serbian letters; the conversion is
    // for the page, so the table is compared with the raw form.
    EXPECT_STREQ(bs[19].pozicija, "5. Porez na dodatu vrednost i aktivna vramenska razgrani~enja");
    EXPECT_STREQ(bilansi::kBilansStanjaZaBrokere.redovi[36].grupa, "037 i 217 ");
    const auto& bu = bilansi::kBilansUspeha.redovi;
    EXPECT_STREQ(bu[0].pozicija,
                 "A. PRIHODI I RASHODI IZ REDOVNOG POSLOVANJA\r\rI. POSLOVNI "
                 "PRIHODI (202 + 203 + 204 - 205 + 206)");
    EXPECT_STREQ(bu[5].grupa, "64 i 65 ");
    EXPECT_STREQ(bu[24].pozicija, "G. POREZ NA DOBITAK ");
    // A heading inside the table: a row with a text but no AOP, which is why 36 rows cover the 34
    // numbers from 201 to 234.
    EXPECT_STREQ(bu[24].aop, "");
    EXPECT_STREQ(bilansi::kBilansUspehaZaBrokere.redovi[30].pozicija, "G. POREZ NA DOBITAK ");
    EXPECT_STREQ(bilansi::kBilansUspehaZaBrokere.redovi[12].grupa, "62");  // 213, a sum line
}

// ---- Balance sheet

TEST_F(BilansiDb, BilansStanjaPoRedovima) {
    // The current-year column counts the opening voucher too; the previous year is it alone.
    ps({na("1400", 1400, 0), na("3000", 0, 10000), na("2400", 2500, 0)});
    promet({na("0120", 5000, 0), na("0130", 0, 3000),     // 012 above 01: 004 is 0
            na("0200", 1400, 0), na("0240", 1400, 0),     // 1 + 1 = 2
            na("0300", 2500, 0), na("0330", 3500, 0),     // 2, 4
            na("1000", 2500.01, 0),                       // 3
            na("2000", 1499.99, 0), na("2100", 0.02, 0),  // one line: 1,500.01 is 2
            na("2230", 0, 2500),                          // a credit, without sign: 2
            na("3000", 0, 10000), na("3500", 40000, 0),   // loss above capital
            na("4140", 0, 999.99), na("4100", 0, 2000.01)});
    ispravka(2026, "102", 5000);
    ispravka(2025, "102", 5000);
    ispravka(2026, "101", 100000);  // a sum line: no effect
    ispravka(2026, "102", 70000);   // only the first of a key
    const IznosiBilansa ocekivano{
        {"001", {13, 0}},   {"003", {5, 0}},    {"005", {2, 0}},   {"006", {1, 0}},
        {"007", {1, 0}},    {"009", {6, 0}},    {"010", {2, 0}},   {"011", {4, 0}},
        {"012", {10, 3}},   {"013", {3, 0}},    {"014", {1, 1}},   {"015", {6, 2}},
        {"016", {2, 0}},    {"017", {2, 0}},    {"019", {2, 2}},   {"022", {23, 3}},
        {"024", {23, 3}},   {"101", {-15, 15}}, {"102", {25, 15}}, {"109", {40, 0}},
        {"111", {3, 0}},    {"113", {3, 0}},    {"114", {1, 0}},   {"115", {2, 0}},
        {"124", {-12, 15}},
    };
    proveriBilans(clsStampaBilansi::napravi(bilansi::kBilansStanja, od, doDana, false, false),
                  ocekivano);
    EXPECT_TRUE(poruke.poruke.empty());
}

// Three ways to choose vouchers from one ledger. The December 2025 amount of 7000 appears in no
// expected column: the previous year shows the opening voucher alone, and here there is none, so
// its 2 is just the correction of 2000.
TEST_F(BilansiDb, BilansStanjaPeriodIDatumKnjizenja) {
    // A period across the year end takes the end date's year, for balances and corrections.
    nalog(2, QDate(2025, 12, 15), {na("3000", 0, 7000)});
    nalog(2, QDate(2026, 1, 10), {na("3000", 0, 4000)});
    // Dated apart: the document in March, the posting in July.
    nalog(2, QDate(2026, 3, 10).startOfDay(), {na("3400", 0, 6000)}, QDate(2026, 7, 5));
    ispravka(2026, "102", 1000);
    ispravka(2025, "102", 2000);
    ispravka(2024, "102", 9000);
    struct Slucaj {
        const char* opis;
        QDate od, doDana;
        bool poKnjizenju;
        IznosiBilansa ocekivano;
    } const slucajevi[] = {
        {"preko kraja godine",
         {2025, 12, 1},
         {2026, 1, 31},
         false,
         {{"101", {5, 2}}, {"102", {5, 2}}, {"124", {5, 2}}}},
        {"po datumu dokumenta",
         {2026, 1, 1},
         {2026, 6, 30},
         false,
         {{"101", {11, 2}}, {"102", {5, 2}}, {"108", {6, 0}}, {"124", {11, 2}}}},
        {"po datumu knjizenja",
         {2026, 1, 1},
         {2026, 6, 30},
         true,
         {{"101", {5, 2}}, {"102", {5, 2}}, {"124", {5, 2}}}},
    };
    // The March document of 6000 decides the last two cases: by document date it is within June
    // and gives 108 = 6 and 101 = 5 + 6 = 11; by posting date in July it drops out and 101 stays
    // 5.
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        proveriBilans(
            clsStampaBilansi::napravi(bilansi::kBilansStanja, c.od, c.doDana, c.poKnjizenju, false),
            c.ocekivano);
    }
}

// One ledger built twice, in thousands and in full amounts, to show that the same formulas run on
// either and that rounding is the one difference.
TEST_F(BilansiDb, BilansStanjaZaBrokere) {
    ps({na("0200", 1234.56, 0)});
    promet({na("0200", 0, 3000), na("0230", 1234567.89, 0),  // 006 = 02 - 023 < 0: 0
            na("2160", 1234.56, 0), na("2100", 2000, 0),     // 021 = 3,234.56 - 1,234.56
            na("3000", 0, 333.27)});
    // One cent, to show that corrections reach the full amounts unrounded: 333.27 + 0.01 = 333.28.
    // In thousands the line is still 0.
    ispravka(2026, "102", 0.01);
    struct Slucaj {
        bool puni;
        IznosiBilansa ocekivano;
    } const slucajevi[] = {
        {false,
         {{"001", {1235, 1}},
          {"005", {1235, 1}},
          {"006", {0, 1}},
          {"007", {1235, 0}},
          {"013", {3, 0}},
          {"016", {3, 0}},
          {"021", {2, 0}},
          {"022", {1, 0}},
          {"026", {1238, 1}},
          {"028", {1238, 1}},
          {"101", {0, 0}},
          {"102", {0, 0}},
          {"125", {0, 0}}}},
        {true,
         {{"001", {1234567.89, 1234.56}},
          {"005", {1234567.89, 1234.56}},
          {"006", {0, 1234.56}},
          {"007", {1234567.89, 0}},
          {"013", {3234.56, 0}},
          {"016", {3234.56, 0}},
          {"021", {2000, 0}},
          {"022", {1234.56, 0}},
          {"026", {1237802.45, 1234.56}},
          {"028", {1237802.45, 1234.56}},
          {"101", {333.28, 0}},
          {"102", {333.28, 0}},
          {"125", {333.28, 0}}}},
    };
    // In thousands 013 is 2 + 1 = 3, and 026 is 1235 + 3 = 1238; in full the same sums give
    // 3,234.56 and 1,237,802.45.
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.puni);
        proveriBilans(
            clsStampaBilansi::napravi(bilansi::kBilansStanjaZaBrokere, od, doDana, false, c.puni),
            c.ocekivano);
    }
}

// ---- Income statement

// Expenses above revenues in the opening figures, the reverse with the year's vouchers; the
// year-closing voucher left out; 722 with a credit balance in one column, a debit in the other.
TEST_F(BilansiDb, BilansUspehaPoRedovima) {
    ps({na("5000", 9000, 0), na("6000", 0, 3000), na("6900", 0, 4000), na("5900", 1000, 0),
        na("7220", 0, 3000), na("7210", 1500, 0)});
    promet({na("6000", 0, 20000), na("5000", 2000, 0), na("6600", 0, 1000), na("5600", 2000, 0),
            na("5900", 6000, 0), na("6900", 0, 1000), na("7220", 5000, 0)});
    nalog(tipZG(), QDate(2026, 12, 31), {na("6000", 10000, 0), na("3400", 0, 10000)});
    ispravka(2026, "231", 7000);
    ispravka(2025, "231", 1000);
    ispravka(2026, "229", 99000);  // a sum line: no effect
    // A result goes to the profit or the loss line of a pair, and the other stays 0: 23 - 11 = 12
    // in 213, but 3 - 9 gives 6 in 214. Account 722 splits likewise: a debit of 2000 is 2 in 226,
    // a credit of 3000 is 3 in 227. So 229 is 9 - 2 - 2 = 5, and the earlier year's 230 is 3 + 2 -
    // 3 = 2.
    const IznosiBilansa ocekivano{
        {"201", {23, 3}}, {"202", {23, 3}}, {"207", {11, 9}}, {"208", {11, 9}}, {"213", {12, 0}},
        {"214", {0, 6}},  {"215", {1, 0}},  {"216", {2, 0}},  {"219", {11, 0}}, {"220", {0, 6}},
        {"221", {0, 3}},  {"222", {2, 0}},  {"223", {9, 0}},  {"224", {0, 3}},  {"225", {2, 2}},
        {"226", {2, 0}},  {"227", {0, 3}},  {"229", {5, 0}},  {"230", {0, 2}},  {"231", {7, 1}},
    };
    proveriBilans(clsStampaBilansi::napravi(bilansi::kBilansUspeha, od, doDana, false, false),
                  ocekivano);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The credit of 400 on 5900 is read without sign, so it stands in 228 and lowers 229: 2334.56 -
// 400 = 1934.56. The correction in 231 then leaves 934.06 in 234.
TEST_F(BilansiDb, BilansUspehaZaBrokere) {
    promet({na("6000", 0, 1234.56), na("5000", 500, 0), na("6220", 0, 2500), na("5220", 900, 0),
            na("5900", 0, 400)});
    // Reverses the whole revenue of 6000; were it counted, 202 would be 0 in both layouts.
    nalog(tipZG(), QDate(2026, 12, 31), {na("6000", 1234.56, 0)});
    ispravka(2026, "231", 1000.5);
    struct Slucaj {
        bool puni;
        IznosiBilansa ocekivano;
    } const slucajevi[] = {
        // 202 = 1, 206 = 0 (0.5 to even), 215 = 2, 220 = 1; 228 = 59 - 69 = 0.4 → 0.
        {false,
         {{"201", {1, 0}},
          {"202", {1, 0}},
          {"211", {1, 0}},
          {"213", {2, 0}},
          {"215", {2, 0}},
          {"218", {1, 0}},
          {"220", {1, 0}},
          {"225", {2, 0}},
          {"229", {2, 0}},
          {"231", {1, 0}},
          {"234", {1, 0}}}},
        {true,
         {{"201", {1234.56, 0}},
          {"202", {1234.56, 0}},
          {"205", {500, 0}},
          {"206", {500, 0}},
          {"211", {734.56, 0}},
          {"213", {2500, 0}},
          {"215", {2500, 0}},
          {"218", {900, 0}},
          {"220", {900, 0}},
          {"225", {2334.56, 0}},
          {"228", {400, 0}},
          {"229", {1934.56, 0}},
          {"231", {1000.5, 0}},
          {"234", {934.06, 0}}}},
    };
    // In thousands the sums use rounded lines: 225 is 1 + 2 - 1 = 2, and 234 is 2 - 1 = 1, with
    // 1000.5 rounded to 1.
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.puni);
        proveriBilans(
            clsStampaBilansi::napravi(bilansi::kBilansUspehaZaBrokere, od, doDana, false, c.puni),
            c.ocekivano);
    }
}

// ---- The run: dialogs and the page

TEST_F(BilansiDb, PeriodNijePotvrdjen) {
    // Cancelling the period must end the run before the date basis or the question on full amounts
    // is asked, and before a page is handed over. One statement of each kind is tried, hence two
    // period dialogs.
    potvrdi = false;
    clsStampa st;
    st.Odstampaj_Bilans_Stanja();
    st.Odstampaj_Bilans_Uspeha_Za_Brokere();
    EXPECT_TRUE(predato.empty());
    EXPECT_TRUE(opcije.isEmpty());
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(pitanPeriod, 2);
}

TEST_F(BilansiDb, NacinDatumaIStranaBilansaStanja) {
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_Naziv = 'Šumadija', Pl_PIB = '100200300', "
                        "Pl_Maticni_Broj = '07654321', Pl_Sifra_Delatnosti = '6920', Pl_Adresa = "
                        "'Kneza Miloša 5' WHERE Pl_Id = 1"));
    // Document and posting dates fall in different years, so the chosen date basis alone decides
    // whether the 6000 is in the statement.
    nalog(2, QDate(2026, 3, 10).startOfDay(), {na("3000", 0, 6000)}, QDate(2027, 1, 5));
    od = QDate(2026, 1, 1);
    doDana = QDate(2026, 12, 31);
    // Posting date (2): the voucher is of the next year; document date (1) or none: 6.
    for (const auto& [izbor, kapital] : {std::pair{2, "0"}, std::pair{1, "6"}, std::pair{0, "6"}}) {
        SCOPED_TRACE(izbor);
        opcija = izbor;
        // Emptied for each choice, so the size check sees one run, and after the loop predato[0]
        // is the page of the last choice, 0.
        predato.clear();
        clsStampa().Odstampaj_Bilans_Stanja();
        ASSERT_EQ(predato.size(), 1u);
        report::StranicaModel& m = *predato[0];
        const QStringList aop = naStranama(m, "fldAOP");
        ASSERT_EQ(aop.size(), 50);
        EXPECT_EQ(aop.first(), s("001"));
        EXPECT_EQ(aop[25], s("101"));
        EXPECT_EQ(aop.last(), s("125"));
        EXPECT_EQ(naStranama(m, "fldTGCeli").value(26), s(kapital));  // 102
        // Lines without an amount still print a 0, so there is one value per row; the decimal
        // fields are not placed at all in thousands.
        EXPECT_EQ(naStranama(m, "fldTGCeli").size(), 50);
        EXPECT_TRUE(naStranama(m, "fldTGDecimalni").isEmpty());
        EXPECT_TRUE(naStranama(m, "fldPGDecimalni").isEmpty());
    }
    // The basis is asked anew on each of the three runs, with the captions in their stored signs.
    const QStringList nazivi{s("Po datumu dokumenta"), s("Po datumu knji`enja")};
    EXPECT_EQ(opcije, nazivi + nazivi + nazivi);
    report::StranicaModel& m = *predato[0];
    EXPECT_EQ(prvi(m, "txtNaslov").trimmed(), s("BILANS STANJA"));
    EXPECT_EQ(prvi(m, "txtDatum"), s("Na dan: 31.12.2026.g."));
    EXPECT_EQ(prvi(m, "txtFirma"), s("Šumadija"));
    EXPECT_EQ(prvi(m, "txtSediste").section(u',', 1), s("  Kneza Miloša 5"));
    EXPECT_EQ(prvi(m, "txtPIB"), s("100200300"));
    EXPECT_EQ(prvi(m, "txtMaticniBroj"), s("07654321"));
    EXPECT_EQ(prvi(m, "txtSifraDelatnosti"), s("6920"));
    // With no account the field prints a single blank rather than vanishing.
    EXPECT_EQ(prvi(m, "txtTR"), s(" "));  // no bank account
    EXPECT_EQ(prvi(m, "lblJedinica"), s("-  u hiljadama dinara  -"));
    // Line 001's heading above its caption; the texts shown in Serbian letters.
    const QStringList pozicije = naStranama(m, "fldPozicija");
    // The carriage return of the stored text has become a line break on the page.
    EXPECT_EQ(pozicije.first(), s("AKTIVA\nA. STALNA IMOVINA (002 + 003 + 004 + 005 + 009)"));
    EXPECT_EQ(pozicije[1], s("I. NEUPLAĆENI UPISANI KAPITAL"));
    // Each line as tall as its text in its letters: no position runs into the next line.
    for (int i = 0; i < m.brojStrana(); ++i) {
        // Positions are compared within a page, since the next page starts again from its top.
        // Starting at the second item also covers pages with one line or none.
        const auto p = m.stranica(i)->objekta(s("fldPozicija"));
        for (std::size_t j = 1; j < p.size(); ++j)
            EXPECT_LE(p[j - 1]->mesto.bottom(), p[j]->mesto.top()) << p[j - 1]->tekst.toStdString();
    }
    EXPECT_EQ(naStranama(m, "fldGrupa").value(34), s("037 i 237 "));
    EXPECT_EQ(naStranama(m, "fldNapomena").value(26), s("7, 18"));
    EXPECT_EQ(pitanPeriod, 3);
    // No presets: the dialog offers what it kept from its last use.
    EXPECT_EQ(predlozi.at(1), od.startOfDay());
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(BilansiDb, PuniIznosiZaBrokere) {
    // The bank is a row of the same table as the company, and its new id is needed to link the
    // accounts.
    const int banka =
        Sql::skalar(db(), s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id"))
            .toInt();
    // Two accounts for one company; the page is expected to show the first one entered.
    for (const char* broj : {"160-111-22", "205-9-33"})
        Sql::izvrsi(db(),
                    s("INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj) VALUES (:b, 1, :t)"),
                    {{s("b"), banka}, {s("t"), s(broj)}});
    promet({na("6000", 0, 1234.56)}, QDate(2026, 2, 1));
    od = QDate(2026, 1, 1);
    doDana = QDate(2026, 3, 31);
    // A null text means that the field must not be on the page: full amounts print through the
    // decimal field, thousands through the whole-number one.
    struct Slucaj {
        const char* opis;
        int odgovor;  // 6 Da, 7 Ne, 2 closed
        const char* celi;
        const char* decimalni;
        const char* jedinica;
    } const slucajevi[] = {{"Da", 6, nullptr, "1.234,56", "-  u dinarima  -"},
                           {"Ne", 7, "1", nullptr, "-  u hiljadama dinara  -"},
                           {"zatvoreno", 2, "1", nullptr, "-  u hiljadama dinara  -"}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        predato.clear();
        // The log is emptied and one answer supplied per case, so exactly one question per run can
        // be checked. Closing the box counts as No.
        poruke.poruke.clear();
        poruke.odgovori = {c.odgovor};
        clsStampa().Odstampaj_Bilans_Uspeha_Za_Brokere();
        ASSERT_EQ(predato.size(), 1u);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, s(" Bilans stanja"));
        EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li pune iznose ?"));
        EXPECT_EQ(poruke.poruke[0].tip, 3);
        report::StranicaModel& m = *predato[0];
        const QStringList aop = naStranama(m, "fldAOP");
        ASSERT_EQ(aop.size(), 41);
        EXPECT_EQ(aop[1], s("202"));
        EXPECT_EQ(naStranama(m, "fldTGCeli").value(1, s("<nema>")),
                  c.celi ? s(c.celi) : s("<nema>"));
        EXPECT_EQ(naStranama(m, "fldTGDecimalni").value(1, s("<nema>")),
                  c.decimalni ? s(c.decimalni) : s("<nema>"));
        // The previous-year column must switch fields along with the current one.
        EXPECT_EQ(naStranama(m, "fldPGCeli").isEmpty(), c.celi == nullptr);
        EXPECT_EQ(prvi(m, "lblJedinica"), s(c.jedinica));
        EXPECT_EQ(prvi(m, "txtNaslov").trimmed(), s("BILANS USPEHA"));
        EXPECT_EQ(prvi(m, "txtDatum"), s("u periodu od 01.01 do 31.03 2026 godine "));
        EXPECT_EQ(prvi(m, "txtTR"), s("tekući račun: 160-111-22"));
    }
    EXPECT_TRUE(opcije.isEmpty());  // no date basis asked
}

TEST_F(BilansiDb, NeuspelUpitBalansaJeNula) {
    promet({na("3000", 0, 6000)});
    Zamene zamene;
    // Stands in for the balance query and throws when called, as a failing database would.
    KatalogProcedura::zameni(s("s_Konta_Salda_Po_Kontima"),
                             [](PozivProcedure&) { throw std::runtime_error("pad"); });
    opcija = 1;
    clsStampa().Odstampaj_Bilans_Stanja();
    ASSERT_EQ(predato.size(), 1u);  // still built and shown, every balance 0
    EXPECT_EQ(naStranama(*predato[0], "fldTGCeli").value(26), s("0"));
    EXPECT_FALSE(poruke.poruke.empty());  // reported
}

}  // namespace
