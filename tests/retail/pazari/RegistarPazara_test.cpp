// The takings register: its rows with base and tax, the VAT book rows, the description lines,
// renumbering, the note, the detail and selection dialogs, posting to the ledger and the runs.
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "retail/pazari/F_Pazar.h"
#include "retail/pazari/F_Pazar_Det.h"
#include "retail/pazari/F_Pazar_Sel.h"
#include "retail/pazari/KnjigaPazara.h"
#include "retail/pazari/clsPazar.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"
#include "tests/ui/forma/KukeRegistra.h"
#include "ui/DatumPolje.h"
#include "ui/forma/VezaPolje.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StopePdv.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace zorel;

namespace registar_pazara {

QString t(const char* x) { return QString::fromUtf8(x); }

// These are row keys of Porezi, Tip robe and Nacin_Placanja, not percentages: Por_Id 4 carries 20
// %, 5 carries 10 % and 1 carries 0 %. The tests lean on rows already in the base with these keys.
constexpr int kStopa20 = 4, kStopa10 = 5, kStopa0 = 1, kTipRoba = 13, kNacinKartica = 3,
              kNacinGotovina = 4;
// The day rows get unless a test says otherwise, one day before the clock the fixture sets.
const QDate kDanRegistra(2026, 6, 20);

// Answers the options and the period dialogs.
class OdgovoriPazara : public izbori::Prikaz {
  public:
    // The answer to give, counted from 1; 0 stands for nothing picked.
    int opcija = 0;
    // How many options the last options dialog offered. It stays 0 until one is shown, so a test
    // can also prove that nothing was asked.
    int opcijaPonudjenih = 0;
    bool period = false;
    void prikazi(izbori::Dana& s) override {
        // The period handed back is fixed, 19 to 20 June 2026, and filled in even when refused;
        // only blnIzbor tells the caller whether it was accepted.
        s.dtOd = QDate(2026, 6, 19).startOfDay();
        s.dtDo = QDate(2026, 6, 20).startOfDay();
        s.blnIzbor = period;
    }
    void prikazi(izbori::Opcije& s) override {
        opcijaPonudjenih = s.lngBrojOpcija;
        s.lngOpcija = opcija;
        // The answer counts from 1 but naziv from 0, hence the step back; with answer 0 there is
        // no name to fetch.
        s.strNaziv = opcija > 0 ? s.naziv(opcija - 1) : QString();
    }
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}
};

// What a test wants in one row. The defaults make a cash row at 20 % with no location, so a test
// names only what matters to it. Designated initializers must follow the order of declaration, so
// moving a field here breaks the calls that name it.
struct RedPazara {
    int zlgId = 0, nplId = kNacinGotovina, vpkId = 0, porId = kStopa20, smrId = 1, rbr = 1;
    double vrednost = 0;
    QDate dan = kDanRegistra;
    int trId = kTipRoba;
};

class RegistarPazaraDb : public test::BazaTest {
  protected:
    // The base fixture comes first because the inserts below need its db(). Everything set here
    // outside the base has to be put back in TearDown.
    void SetUp() override {
        BazaTest::SetUp();
        // The clock stands at 21 June 2026, 8:00, so that whatever is derived from today, such as
        // the starting period, does not depend on the day of the run.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 21), QTime(8, 0)); });
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        // An own location: Zlg_Nas_Lager is -1, the value for true in these tables. The Selekcija
        // test adds one with 0 as its opposite.
        lager = Sql::skalar(db(), t("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                    "Zlg_Aktivan, Zlg_Maloprodaja, Zlg_Prod_Cen, Zlg_Nas_Lager) "
                                    "VALUES (1, 1, 'Prodavnica', -1, -1, -1, -1) RETURNING Zlg_Id"))
                    .toInt();
        // The list shows these marks as the payment text, so the expected "KAR:Visa" and "GOT"
        // rest on these two updates.
        Sql::izvrsi(db(), t("UPDATE Nacin_Placanja SET Npl_Oznaka = 'KAR' WHERE Npl_Id = 3"));
        Sql::izvrsi(db(), t("UPDATE Nacin_Placanja SET Npl_Oznaka = 'GOT' WHERE Npl_Id = 4"));
        // The position decides the VAT book column of a 0 % rate: with '001' the amount lands in
        // P8, with '002' in P9.
        Sql::izvrsi(db(), t("UPDATE Porezi SET Por_Pozicija = '001' WHERE Por_Id = 1"));
        pdv(true);
    }
    // The handler, the hook, the clock and the session flag outlive a single test, so a value left
    // behind would steer the tests that run after it.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        TestKuka::resetuj();
        Sat::postavi({});
        sesija().blnPotpunoZakljucavanje = false;
        BazaTest::TearDown();
    }
    // Switches the active firm into or out of the VAT system. The flag sits on the firm's legal
    // person, whose key the lookup writes into plId.
    void pdv(bool da) {
        QVariant plId;
        PravnoLiceAktivneFirme(&plId);
        Sql::izvrsi(db(), t("UPDATE Pravna_Lica SET Pl_PDV = :p WHERE Pl_Id = :id"),
                    {{t("p"), da ? -1 : 0}, {t("id"), plId}});
    }
    // Adds a row through clsPazar itself, so it passes the class's own saving and not a bare
    // INSERT, and returns its key. An ordinal of 0 is first saved as 1 and then overwritten by
    // SQL.
    int dodaj(const RedPazara& r, const QString& napomena = {}) {
        clsPazar p;
        p.lngZlgId = r.zlgId;
        p.lngNplId = r.nplId;
        p.lngVpkId = r.vpkId;
        p.lngPorId = r.porId;
        p.lngTrId = r.trId;
        p.lngSmrId = r.smrId;
        p.lngRbr = r.rbr == 0 ? 1 : r.rbr;
        p.datDatum = r.dan.startOfDay();
        p.dblVrednost = r.vrednost;
        const int id = p.Dodaj(napomena);
        EXPECT_GT(id, 0);
        // An ordinal of 0 (rows made by the builder) cannot be typed in.
        if (r.rbr == 0)
            Sql::izvrsi(db(), t("UPDATE Pazar SET Paz_Red_Br = 0 WHERE Paz_Id = :i"),
                        {{t("i"), id}});
        return id;
    }
    // A selection with nothing set narrows nothing. It differs from Selekcija::Pocetna(), which
    // comes with a period.
    knjigaPazara::Selekcija sve() {
        knjigaPazara::Selekcija s;
        return s;
    }
    // The ordinals as one text, for instance "1:5;2:9;3:2;". Sorting by key and not by ordinal
    // keeps each row in its place, so two texts differ only when an ordinal, or the set of rows,
    // has changed.
    QString otisak() {
        RecordSet rs = Sql::upit(db(), t("SELECT Paz_Id, Paz_Red_Br FROM Pazar ORDER BY Paz_Id"));
        QString r;
        for (; !rs.Eof(); rs.MoveNext())
            r += rs.value(0).toString() + u':' + rs.value(1).toString() + u';';
        return r;
    }
    // Reads the stored ordinal straight from the table, because the list shows a row with 0 under
    // the number of the row before it.
    int rbr(int id) {
        return Sql::skalar(db(), t("SELECT Paz_Red_Br FROM Pazar WHERE Paz_Id = :i"),
                           {{t("i"), id}})
            .toInt();
    }

    test::TestRukovalac poruke;
    OdgovoriPazara odgovori;
    // Puts odgovori in place of the real choice dialogs. It is declared after odgovori, so it is
    // destroyed first, while the object it points at still exists.
    test::ZameniKuku<izbori::Prikaz*> prikaz_{&izbori::postaviPrikaz, &odgovori};
    int lager = 0;
};

// The list's computed columns: base and tax from the value and the rate, an advance row at
// value 0 with its negative base and tax, the card kind after "KAR:", an ordinal of 0 shown
// as the one before it; outside the VAT system no tax.
TEST_F(RegistarPazaraDb, KoloneListe) {
    // The two rows with ordinal 0 each follow a numbered one, so the list has to show the card row
    // as 7 and the advance as 9.
    const int gotovina = dodaj({.zlgId = lager, .rbr = 7, .vrednost = 333.27});
    const int kartica =
        dodaj({.zlgId = lager, .nplId = kNacinKartica, .vpkId = 1, .rbr = 0, .vrednost = 100});
    const int karBez = dodaj({.zlgId = lager, .nplId = kNacinKartica, .rbr = 9, .vrednost = 50.5});
    const int avans =
        dodaj({.nplId = 0, .porId = kStopa20, .smrId = 6, .rbr = 0, .vrednost = -120, .trId = 0});
    struct Slucaj {
        int id;
        double osnovica, porez, vrednost;
        const char* nacin;
        int rbr;
    };
    // The tax to the cent, the base the rest: they add up to the value.
    const Slucaj slucajevi[] = {{gotovina, 277.73, 55.54, 333.27, "GOT", 7},
                                {kartica, 83.33, 16.67, 100, "KAR:Visa", 7},
                                {karBez, 42.08, 8.42, 50.5, "KAR", 9},
                                {avans, -100, -20, 0, "", 9}};
    // The same rows are listed twice and only the firm's flag changes between the passes, so the
    // tax has to follow the flag at the time of listing.
    for (const bool uPdv : {true, false}) {
        pdv(uPdv);
        RecordSet rs = knjigaPazara::Lista(sve());
        ASSERT_EQ(rs.RecordCount(), 4);
        for (const Slucaj& c : slucajevi) {
            SCOPED_TRACE(c.nacin);
            // Looked up by key, since the order of the list is not what is tested here.
            ASSERT_TRUE(rs.Find(t("Paz_ID = ") + QString::number(c.id)));
            const double porez = uPdv ? c.porez : 0;
            const double vrednost = c.id == avans ? 0 : c.vrednost;
            // Without VAT the whole stored amount becomes the base. For the advance that is -120,
            // which has to be spelled out because its entry in the table above holds the shown
            // value, 0.
            const double osnovica = uPdv ? c.osnovica : (c.id == avans ? -120 : c.vrednost);
            EXPECT_NEAR(rs.value(t("Paz_Porez")).toDouble(), porez, 1e-9);
            EXPECT_NEAR(rs.value(t("Osnovica")).toDouble(), osnovica, 1e-9);
            EXPECT_NEAR(rs.value(t("Paz_Vrednost")).toDouble(), vrednost, 1e-9);
            EXPECT_EQ(rs.value(t("Npl_Naziv")).toString(), t(c.nacin));
            EXPECT_EQ(rs.value(t("Paz_Red_Br")).toInt(), c.rbr);
            EXPECT_TRUE(rs.value(t("Siz_Potrazuje")).isNull());
        }
    }
    // The row read again shows its ordinal as stored.
    EXPECT_EQ(knjigaPazara::Red(kartica).value(t("Paz_Red_Br")).toInt(), 0);
    EXPECT_EQ(knjigaPazara::Red(kartica).value(t("Npl_Naziv")).toString(), t("KAR:Visa"));
}

// The rows of a day, location, type and rate paid several ways carry the tax of their sum,
// the largest row the difference, in the book, the row read again and the ledger alike:
// 5.13 + 5.12 at 10 % is 0.93 (0.46 + 0.47), not 0.47 + 0.47; another day or rate apart.
TEST_F(RegistarPazaraDb, PorezDanaPoStopi) {
    pdv(true);
    // At 20 % the same sum of 10.25 gives 1.71: the smaller row keeps its own 0.85 and the larger
    // one takes 0.86. The last row repeats 5.13 at 10 % on the next day, where it stands alone and
    // keeps the plain 0.47.
    const struct {
        RedPazara red;
        double porez;
    } slucajevi[] = {
        {{.zlgId = lager, .nplId = kNacinKartica, .porId = kStopa10, .vrednost = 5.13}, 0.46},
        {{.zlgId = lager, .porId = kStopa10, .vrednost = 5.12}, 0.47},
        {{.zlgId = lager, .porId = kStopa20, .vrednost = 5.12}, 0.85},
        {{.zlgId = lager, .nplId = kNacinKartica, .porId = kStopa20, .vrednost = 5.13}, 0.86},
        {{.zlgId = lager, .porId = kStopa10, .vrednost = 5.13, .dan = kDanRegistra.addDays(1)},
         0.47},
    };
    // All the rows are added before anything is read, because the tax of one depends on the others
    // in its group. The keys stay in step with slucajevi by index.
    std::vector<int> ids;
    for (const auto& c : slucajevi) ids.push_back(dodaj(c.red));
    // The description of the "PAZ" document supplies the values that go to the ledger, so the tax
    // can be checked there without posting anything.
    const dokumenti::OpisDokumenta* opis = dokumenti::nadji(t("PAZ"));
    ASSERT_NE(opis, nullptr);
    RecordSet knjiga = knjigaPazara::Lista(sve());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(knjiga.Find(t("Paz_ID = ") + QString::number(ids[i])));
        EXPECT_NEAR(knjiga.value(t("Paz_Porez")).toDouble(), slucajevi[i].porez, 1e-9);
        // However the cents are shared out, base and tax of a row must still add up to its value.
        EXPECT_NEAR(knjiga.value(t("Osnovica")).toDouble() + slucajevi[i].porez,
                    slucajevi[i].red.vrednost, 1e-9);
        // A row read alone has to count its whole group as well; looking at 5.13 by itself would
        // give 0.47 where the book has 0.46.
        EXPECT_NEAR(knjigaPazara::Red(ids[i]).value(t("Paz_Porez")).toDouble(), slucajevi[i].porez,
                    1e-9);
        // The document may give several values, so those under the element "PDV" are summed.
        double knjizeno = 0;
        for (const dokumenti::KnjiznaVrednost& v : opis->knjizneVrednosti(db(), ids[i]))
            if (v.element == t("PDV")) knjizeno += v.vrednost;
        EXPECT_NEAR(knjizeno, slucajevi[i].porez, 1e-9);
    }
}

// The selection narrows by each part, the period by whole days, own and foreign locations.
TEST_F(RegistarPazaraDb, Selekcija) {
    const int tudji = Sql::skalar(db(), t("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                          "Zlg_Nas_Lager) VALUES (1, 2, 'Tudji', 0) RETURNING "
                                          "Zlg_Id"))
                          .toInt();
    // Three rows that differ in each part tested: a at the own location on 20 June, b at the
    // foreign one at 10 % on 22 June, c with no location, status 3 and a day in 2025.
    const int a = dodaj({.zlgId = lager, .vrednost = 10});
    const int b = dodaj({.zlgId = tudji,
                         .nplId = kNacinKartica,
                         .porId = kStopa10,
                         .vrednost = 20,
                         .dan = QDate(2026, 6, 22)});
    const int c =
        dodaj({.nplId = kNacinGotovina, .smrId = 3, .vrednost = 30, .dan = QDate(2025, 1, 5)});
    // Gives the keys in the order of the list, so the comparisons below check the order too: c was
    // added last but comes first, having the oldest day.
    const auto ids = [](knjigaPazara::Selekcija s) {
        std::vector<int> r;
        for (RecordSet rs = knjigaPazara::Lista(s); !rs.Eof(); rs.MoveNext())
            r.push_back(rs.value(t("Paz_ID")).toInt());
        return r;
    };
    knjigaPazara::Selekcija s;
    EXPECT_EQ(ids(s), (std::vector<int>{c, a, b}));
    // The values run against intuition: 0 keeps the own locations and 1 keeps the rest, which
    // includes c, a row with no location at all. Left unset, the field narrows nothing.
    s.lngNasLager = 0;
    EXPECT_EQ(ids(s), (std::vector<int>{a}));
    s.lngNasLager = 1;
    EXPECT_EQ(ids(s), (std::vector<int>{c, b}));
    s = {};
    s.porId = kStopa10;
    EXPECT_EQ(ids(s), (std::vector<int>{b}));
    s = {};
    s.smrId = 3;
    EXPECT_EQ(ids(s), (std::vector<int>{c}));
    // The starting selection already has a first day, which drops c of January 2025. With the end
    // moved to 20 June, b of the 22nd falls out, while a, dated on the end day itself, stays.
    s = knjigaPazara::Selekcija::Pocetna();
    s.dtDo = QDate(2026, 6, 20).startOfDay();
    EXPECT_EQ(ids(s), (std::vector<int>{a}));
    s = {};
    s.zlgId = tudji;
    EXPECT_EQ(ids(s), (std::vector<int>{b}));
}

// One VAT book row per takings row: the description, the 0 % positions, the two highest rates
// in the rated slots, P17.
TEST_F(RegistarPazaraDb, KnjigaIzdatihRacuna) {
    // Turns rate 2 into a second 0 % rate with position '002', so that both zero-rate columns are
    // exercised.
    Sql::izvrsi(db(), t("UPDATE Porezi SET Por_Pozicija = '002' WHERE Por_Id = 2"));
    Sql::izvrsi(db(), t("UPDATE Porezi SET Por_Stopa = 0 WHERE Por_Id = 2"));
    // One row for each way through the book: 20 % by card, 10 %, 0 % in position '001', 0 % in
    // position '002' and an advance. No two share location, type and rate, so no tax is split
    // between them.
    dodaj({.zlgId = lager, .nplId = kNacinKartica, .vpkId = 1, .rbr = 1, .vrednost = 333.27});
    dodaj({.zlgId = lager, .porId = kStopa10, .rbr = 2, .vrednost = 110});
    dodaj({.zlgId = lager, .porId = kStopa0, .rbr = 3, .vrednost = 40});
    dodaj({.zlgId = lager, .porId = 2, .rbr = 4, .vrednost = 15});
    dodaj({.nplId = 0, .porId = kStopa20, .smrId = 6, .rbr = 5, .vrednost = -60, .trId = 0});
    const knjigaPazara::KIR k = knjigaPazara::ZaKIR(knjigaPazara::Lista(sve()));
    // The highest rate takes the first slot, P12 for base and P13 for tax, and the next one takes
    // P14 and P15. The slots are not tied to fixed percentages, which is why the rates come back
    // with the rows.
    EXPECT_DOUBLE_EQ(k.stope.prva, 20);
    EXPECT_DOUBLE_EQ(k.stope.druga, 10);
    // A null QVariant means the column must be Null in the row, not 0.
    struct Ocekivano {
        const char* p5;
        QVariant p7, p8, p9, p12, p13, p14, p15;
        double p16, p17;
    };
    const QVariant n;
    // P16 is P7 less the tax: 333.27 - 55.54 = 277.73, and for the advance 0 - (-10) = 10. P17 is
    // the base, but 0 for the rate in position '002'. The advance has neither location nor
    // payment, so its description starts with the comma.
    const Ocekivano o[] = {
        {"Prodavnica, KAR:Visa, Status:P, PDV:20,00 %", 333.27, n, n, 277.73, 55.54, n, n, 277.73,
         277.73},
        {"Prodavnica, GOT, Status:P, PDV:10,00 %", 110.0, n, n, n, n, 100.0, 10.0, 100, 100},
        {"Prodavnica, GOT, Status:P, PDV:0,00 %", 40.0, 40.0, n, n, n, n, n, 40, 40},
        {"Prodavnica, GOT, Status:P, PDV:0,00 %", 15.0, n, 15.0, n, n, n, n, 15, 0},
        {", Status:A, PDV:20,00 %", 0.0, n, n, -50.0, -10.0, n, n, 10, -50},
    };
    ASSERT_EQ(k.redovi.RecordCount(), 5);
    RecordSet r = k.redovi;
    r.MoveFirst();
    for (const Ocekivano& e : o) {
        SCOPED_TRACE(e.p5);
        EXPECT_EQ(r.value(t("P5")).toString(), t(e.p5));
        EXPECT_EQ(r.value(t("P3")).toString(), r.value(t("P1")).toString());
        EXPECT_DOUBLE_EQ(r.value(t("P10")).toDouble(), 0);
        const auto isto = [&](const char* p, const QVariant& v) {
            if (v.isNull())
                EXPECT_TRUE(r.value(t(p)).isNull()) << p;
            else
                EXPECT_NEAR(r.value(t(p)).toDouble(), v.toDouble(), 1e-9) << p;
        };
        isto("P7", e.p7);
        isto("P8", e.p8);
        isto("P9", e.p9);
        isto("P12", e.p12);
        isto("P13", e.p13);
        isto("P14", e.p14);
        isto("P15", e.p15);
        EXPECT_NEAR(r.value(t("P16")).toDouble(), e.p16, 1e-9);
        EXPECT_NEAR(r.value(t("P17")).toDouble(), e.p17, 1e-9);
        r.MoveNext();
    }
    // Outside the VAT system: no tax, the base is the value.
    pdv(false);
    RecordSet bez = knjigaPazara::ZaKIR(knjigaPazara::Lista(sve())).redovi;
    bez.MoveFirst();
    EXPECT_NEAR(bez.value(t("P12")).toDouble(), 333.27, 1e-9);
    EXPECT_NEAR(bez.value(t("P13")).toDouble(), 0, 1e-9);
}

// The description lines printed above a list: none for an empty selection, otherwise one for each
// part set. Their order is fixed as location, goods type, payment, period and rate, whatever the
// order of the fields, and the words are those the caller left in the str fields.
TEST_F(RegistarPazaraDb, LabeleListe) {
    knjigaPazara::Selekcija s;
    EXPECT_EQ(knjigaPazara::Labele(s).RecordCount(), 0);
    s = {.zlgId = 1,
         .trId = 13,
         .porId = 4,
         .nplId = 4,
         .strZlg = t("Prodavnica"),
         .strTr = t("ROBA"),
         .strPor = t("20"),
         .strNpl = t("Gotovinski"),
         .dtOd = QDate(2026, 1, 1).startOfDay()};
    RecordSet l = knjigaPazara::Labele(s);
    std::vector<std::tuple<int, QString, QString>> r;
    for (; !l.Eof(); l.MoveNext())
        r.emplace_back(l.value(0).toInt(), l.value(1).toString(), l.value(2).toString());
    EXPECT_EQ(r, (std::vector<std::tuple<int, QString, QString>>{
                     {1, t("Lager:"), t("Prodavnica")},
                     {2, t("Tip robe:"), t("ROBA")},
                     {3, t("Način plaćanja:"), t("Gotovinski")},
                     {4, t("Za razdoblje:"), t("Od: 01.01.2026")},
                     {5, t("Porez:"), t("20")}}));
    // With only the last day set, the period line stays number 4 but reads "Do:" in place of
    // "Od:".
    s.dtOd = {};
    s.dtDo = QDate(2026, 2, 3).startOfDay();
    l = knjigaPazara::Labele(s);
    ASSERT_TRUE(l.Find(t("Rbr = 4")));
    EXPECT_EQ(l.value(t("Tekst")).toString(), t("Do: 03.02.2026"));
}

// The note is saved by add and change and read back; a change without it leaves it.
TEST_F(RegistarPazaraDb, Napomena) {
    const int id = dodaj({.zlgId = lager, .vrednost = 1}, t("Kasa 2 zatvorena ranije"));
    clsPazar p;
    ASSERT_TRUE(p.PostaviSvojstva(id));
    EXPECT_EQ(p.strNapomena, t("Kasa 2 zatvorena ranije"));
    EXPECT_EQ(p.Izmeni(id), id);
    ASSERT_TRUE(p.PostaviSvojstva(id));
    EXPECT_EQ(p.strNapomena, t("Kasa 2 zatvorena ranije"));
    // An empty text is still a note given, so it overwrites the old one; leaving the argument out
    // does not.
    EXPECT_EQ(p.Izmeni(id, t("")), id);
    ASSERT_TRUE(p.PostaviSvojstva(id));
    EXPECT_EQ(p.strNapomena, t(""));
}

// Renumbering: the rows given by date get 1, 2, 3 ...; under full locking a posted row keeps
// its ordinal; a failure at any point leaves every old ordinal, so does a row outside the list
// that holds an ordinal given.
TEST_F(RegistarPazaraDb, SloziPoDatumu) {
    // By day the order is b, c, a, while the ordinals 9, 2, 5 are out of step. The posted row c
    // already holds 2, the place it would get anyway, so keeping it does not collide with the
    // others.
    const int a = dodaj({.zlgId = lager, .rbr = 5, .vrednost = 1, .dan = QDate(2026, 6, 3)});
    const int b = dodaj({.zlgId = lager, .rbr = 9, .vrednost = 1, .dan = QDate(2026, 6, 1)});
    const int c = dodaj({.zlgId = lager, .rbr = 2, .vrednost = 1, .dan = QDate(2026, 6, 2)});
    Sql::izvrsi(db(), t("UPDATE Pazar SET Paz_Proknjizeno_Fin = -1 WHERE Paz_Id = :i"),
                {{t("i"), c}});
    sesija().blnPotpunoZakljucavanje = true;
    // The first callable gives the state to compare, the second does the renumbering. The ordinals
    // checked afterwards are those of a run that went through.
    EXPECT_GT(test::uSvakojTacki([&] { return otisak(); },
                                 [&] {
                                     return knjigaPazara::Slozi({b, c, a});
                                 }),
              0);
    EXPECT_EQ(rbr(b), 1);
    EXPECT_EQ(rbr(c), 2);  // kept
    EXPECT_EQ(rbr(a), 3);
    sesija().blnPotpunoZakljucavanje = false;
    // Moves c off its place, so that the next calls would have something to change and a partial
    // write would show.
    Sql::izvrsi(db(), t("UPDATE Pazar SET Paz_Red_Br = 8 WHERE Paz_Id = :i"), {{t("i"), c}});
    // Outside the list b holds 1 of the year: the unique ordinals refuse the renumbering.
    poruke.poruke.clear();
    // The list would give 1 to c, but b still holds it. The call has to report that and leave both
    // listed rows as they were, not only the one that clashed.
    EXPECT_FALSE(knjigaPazara::Slozi({c, a}));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    // The odd characters in the messages are part of the text as issued and are compared one for
    // one, so do not turn them into proper letters.
    EXPECT_EQ(poruke.poruke[0].tekst, t("Redni broj ve} postoji !"));
    EXPECT_EQ(rbr(c), 8);
    EXPECT_EQ(rbr(a), 3);
    EXPECT_EQ(rbr(b), 1);
    // With b in the list there is no clash. Row c is still posted, yet it moves from 8 to 2,
    // because posting holds an ordinal only under full locking.
    EXPECT_TRUE(knjigaPazara::Slozi({b, c, a}));
    EXPECT_EQ(rbr(c), 2);
    EXPECT_EQ(rbr(a), 3);
}

// The detail dialog's checks in order, each stopping at its message.
TEST_F(RegistarPazaraDb, ProvereDetalja) {
    struct Slucaj {
        const char* opis;
        std::function<void(F_Pazar_Det&)> priprema;
        const char* poruka;  // nullptr: saved
    };
    // The dialog keeps a chosen key in the Tag of its label, and an empty Tag means nothing is
    // chosen. Rate and payment are both missing here and the rate is the one reported, so it is
    // checked first.
    const auto bezStope = [](F_Pazar_Det& d) {
        d.lblPorez->natpis()->setProperty("Tag", QString());
        d.lblNacinPlacanja->natpis()->setProperty("Tag", QString());
    };
    // Fills in the rate and the payment, so that a later case gets past those checks and reaches
    // its own.
    const auto puno = [](F_Pazar_Det& d) {
        d.lblPorez->postavi(kStopa20, t("20"));
        d.lblNacinPlacanja->postavi(kNacinGotovina, t("Gotovina"));
    };
    // The cases follow the order of the checks. Each expects exactly one message, so a dialog that
    // went on after its first complaint would fail. An ordinal of a single space counts as empty,
    // and 1.5 as not whole.
    const Slucaj slucajevi[] = {
        {"datum", [](F_Pazar_Det& d) { d.dtpDatum->postavi({}); }, "Obavezan unos datuma"},
        {"rbr", [](F_Pazar_Det& d) { d.txtRbr->setText(t(" ")); }, "Obavezan redni broj"},
        {"rbr ceo", [](F_Pazar_Det& d) { d.txtRbr->setText(t("1.5")); }, "Neispravan redni broj"},
        {"iznos", [](F_Pazar_Det& d) { d.txtVrednost->setText(t("12a")); }, "Neispravan iznos"},
        {"nabavna", [](F_Pazar_Det& d) { d.txtNabavnaVrednost->setText(t("x")); },
         "Neispravan iznos"},
        {"stopa pre tipa", bezStope, "Porez je obavezan za unos"},
        {"tip",
         [&](F_Pazar_Det& d) {
             puno(d);
             d.lblTipRobe->natpis()->setProperty("Tag", QString());
         },
         "Tip robe je obavezan za unos"},
        {"nacin",
         [&](F_Pazar_Det& d) {
             puno(d);
             d.lblNacinPlacanja->natpis()->setProperty("Tag", QString());
         },
         "Na~in pla}anja robe je obavezan za unos"},
        {"prazni iznosi",
         [&](F_Pazar_Det& d) {
             // Empty amounts are accepted and saved as 0, unlike text that is not a number.
             puno(d);
             d.txtVrednost->clear();
             d.txtNabavnaVrednost->clear();
         },
         nullptr},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        F_Pazar_Det d;
        // Mode 2 enters a new row, mode 1 changes the one in Paz_Id. Ucitaj must run before the
        // case spoils a field, since it fills in the defaults checked here.
        d.EditMod = 2;
        d.Ucitaj();
        EXPECT_EQ(d.lblTipRobe->id(), kTipRoba);
        EXPECT_EQ(d.lblStatus->id(), 1);
        // Only the last case saves, so each dialog opens on an empty table and offers ordinal 1.
        EXPECT_EQ(d.txtRbr->text(), t("1"));
        c.priprema(d);
        d.findChild<QPushButton*>(t("cmdSnimi"))->click();
        if (c.poruka) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, t(c.poruka));
            EXPECT_EQ(poruke.poruke[0].naslov, t("Pazar"));
            // The key tells the outcome: still 0 when a check stopped the save, the new row's key
            // when it went through.
            EXPECT_EQ(d.Paz_Id, 0);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            ASSERT_GT(d.Paz_Id, 0);
            clsPazar p;
            ASSERT_TRUE(p.PostaviSvojstva(d.Paz_Id));
            EXPECT_EQ(p.dblVrednost, 0);
            EXPECT_EQ(p.dblNabavnaVrednost, 0);
        }
    }
}

// A status-6 row (tags "0") changed through the dialog saves its references as Null; the note
// typed is kept; the status button goes back to 1 first, then offers four options.
TEST_F(RegistarPazaraDb, IzmenaAvansaIStatus) {
    const int id = dodaj({.nplId = 0, .smrId = 6, .rbr = 3, .vrednost = -45.5, .trId = 0});
    // Makes the references true Nulls, so the test does not depend on what the class stores for a
    // key of 0.
    Sql::izvrsi(db(), t("UPDATE Pazar SET Npl_Id = NULL, Tr_Id = NULL WHERE Paz_Id = :i"),
                {{t("i"), id}});
    {
        // The block ends the first dialog before the row is read back and a second dialog is
        // opened.
        F_Pazar_Det d;
        d.EditMod = 1;
        d.Paz_Id = id;
        d.Ucitaj();
        // A Null payment is loaded as the Tag "0", not as an empty one, while the card kind comes
        // up empty.
        EXPECT_EQ(d.lblNacinPlacanja->natpis()->property("Tag").toString(), t("0"));
        EXPECT_EQ(d.lblVpk->natpis()->property("Tag").toString(), t(""));
        d.txtNapomena->setText(t("avansi"));
        d.findChild<QPushButton*>(t("cmdSnimi"))->click();
        // A status-6 row is saved without payment or goods type, although the dialog demands both
        // of an ordinary new row.
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(d.Paz_Id, id);
    }
    RecordSet r = Sql::upit(db(),
                            t("SELECT Zlg_Id, Npl_Id, Tr_Id, Smr_Id, Paz_Vrednost, "
                              "Paz_Napomena FROM Pazar WHERE Paz_Id = :i"),
                            {{t("i"), id}});
    // The zeros in the Tags must go back as Null; a stored 0 would be a key.
    EXPECT_TRUE(r.value(0).isNull());
    EXPECT_TRUE(r.value(1).isNull());
    EXPECT_TRUE(r.value(2).isNull());
    EXPECT_EQ(r.value(3).toInt(), 6);
    EXPECT_DOUBLE_EQ(r.value(4).toDouble(), -45.5);
    EXPECT_EQ(r.value(5).toString(), t("avansi"));

    F_Pazar_Det d;
    d.EditMod = 1;
    d.Paz_Id = dodaj({.zlgId = lager, .smrId = 3, .vrednost = 1});
    d.Ucitaj();
    EXPECT_EQ(d.lblStatus->id(), 3);
    // The second option offered leads to status 3, so here the position in the list is not the
    // status key.
    odgovori.opcija = 2;
    // A status other than 1 is first put back to 1 without a question; only the next press opens
    // the options.
    d.cmdStatus_Click();
    EXPECT_EQ(d.lblStatus->id(), 1);
    EXPECT_EQ(odgovori.opcijaPonudjenih, 0);  // not asked
    d.cmdStatus_Click();
    EXPECT_EQ(odgovori.opcijaPonudjenih, 4);
    EXPECT_EQ(d.lblStatus->id(), 3);
    EXPECT_EQ(d.lblStatus->natpis()->text(), t("Povraćaj"));
}

// The selection dialog: filled from the caller, the method's first press only clears, the
// status offers five options, the result read back.
TEST_F(RegistarPazaraDb, DijalogSelekcije) {
    test::OdgovoriIzbora izbori;
    // Stands in for the payment picker by setting the two properties the dialog reads from it.
    izbori.izbori[t("F_Nacin_Placanja_Izbor")] = {[](QObject* f) {
        f->setProperty("Npl_Id", kNacinKartica);
        f->setProperty("Npl_NAZIV", t("Platnom karticom"));
    }};
    F_Pazar_Sel d;
    d.lngZlgId = lager;
    d.strZlg = t("Prodavnica");
    d.lngNasLager = 1;
    d.dtOd = QDate(2026, 1, 1).startOfDay();
    d.Ucitaj();
    QPushButton* npl = d.dugme("lblNacinPlacanja");
    npl->click();
    // The caller set no payment, and still the first press opens nothing; the picker comes only
    // with the second.
    EXPECT_TRUE(izbori.prikazane.empty());
    npl->click();
    EXPECT_EQ(izbori.prikazane, std::vector<QString>{t("F_Nacin_Placanja_Izbor")});
    // Unlike in the detail dialog, the fourth option here comes back as status 4.
    odgovori.opcija = 4;
    d.dugme("lblStatus")->click();
    EXPECT_EQ(odgovori.opcijaPonudjenih, 5);
    d.dugme("lblLag")->click();  // a set location is cleared
    // Confirming writes the choices back into the public fields and sets blnSelektovati, by which
    // the caller knows to use them. Parts not touched, such as lngNasLager and dtOd, come back as
    // given.
    d.findChild<QPushButton*>(t("cmdSelektuj"))->click();
    EXPECT_TRUE(d.blnSelektovati);
    EXPECT_EQ(d.lngZlgId, 0);
    EXPECT_EQ(d.lngNplId, kNacinKartica);
    EXPECT_EQ(d.lngSmrId, 4);
    EXPECT_EQ(d.lngNasLager, 1);
    EXPECT_EQ(d.dtOd.date(), QDate(2026, 1, 1));
    // No last day may come back either as an invalid date or as 30 December 1899, the zero of the
    // OLE date; both mean an open end.
    EXPECT_FALSE(d.dtDo.isValid() && d.dtDo.date() > QDate(1899, 12, 30));
}

// Adds what posting needs on top of the register's rows: accounts, a posting scheme for the "PAZ"
// document and an answer to the selection dialog.
class RegistarPazaraKnjizenjeDb : public RegistarPazaraDb {
  protected:
    void SetUp() override {
        RegistarPazaraDb::SetUp();
        clsKonta konta;
        const int dokId =
            Sql::skalar(db(), t("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'PAZ'")).toInt();
        clsShemeKnjizenja sh;
        const int zh = sh.Dodaj(dokId);
        ASSERT_GT(zh, 0);
        // The flag is true for the debit side. The full value goes to 2430 in debit, the base to
        // 6040 and the tax to 4700 in credit, so the voucher balances only when base and tax add
        // up to the value.
        const std::pair<const char*, std::pair<const char*, bool>> linije[] = {
            {"PAZAR", {"2430", true}},
            {"ROBA - PRODAJNA VREDNOST", {"6040", false}},
            {"PDV", {"4700", false}}};
        for (const auto& [el, k] : linije) {
            clsShemeKnjizenja::Stavka s;
            s.Kon_Id = konta.Dodaj(t(k.first), t(k.first), {}, false, false, false);
            s.Ke_Id = Sql::skalar(db(),
                                  t("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d "
                                    "AND Ke_Naziv = :n"),
                                  {{t("d"), dokId}, {t("n"), t(el)}})
                          .toInt();
            s.Sh_Dugovna = k.second;
            s.Sh_Potrazna = !k.second;
            ASSERT_GT(sh.DodajStavku(zh, s), 0);
        }
        // Confirms each selection dialog as it stands, without which the register would close on
        // opening. Other dialogs just return 0.
        Modalno::postaviRukovaoca([](QObject* f) {
            if (auto* sel = qobject_cast<F_Pazar_Sel*>(f)) sel->blnSelektovati = true;
            return 0;
        });
        // Drops whatever the preparation reported, so the tests count only their own messages.
        poruke.poruke.clear();
    }
    // The total of one side over all ledger lines. The column name is joined into the text because
    // an identifier cannot be bound as a parameter.
    double strana(const char* kolona) {
        return Sql::skalar(db(), t("SELECT SUM(") + t(kolona) + t(") FROM Stv_Kn")).toDouble();
    }
    // The credit side of one account.
    double potrazuje(const char* konto) {
        return Sql::skalar(db(),
                           t("SELECT SUM(s.Skn_Potrazuje) FROM Stv_Kn s JOIN Konta k ON k.Kon_Id "
                             "= s.Kon_Id WHERE k.Kon_Konto = :k"),
                           {{t("k"), t(konto)}})
            .toDouble();
    }
};

// A row of 333.27 at 20 % posted and unposted from the register: the voucher balances at
// 333.27 (tax 55.545 rounded half to even 55.54, base the rest 277.73).
TEST_F(RegistarPazaraKnjizenjeDb, ProknjiziIRasknjizi) {
    const int id = dodaj({.zlgId = lager, .vrednost = 333.27});
    F_Pazar f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    poruke.odgovori = {modOpsti::IzlazNe};  // not opening the voucher
    f.ProknjiziFin();
    EXPECT_TRUE(f.vrednost(t("Paz_Proknjizeno_Fin")).toBool() ||
                f.vrednost(t("Paz_Proknjizeno_Fin")).toInt() != 0);
    EXPECT_NEAR(strana("Skn_Duguje"), 333.27, 0.001);
    EXPECT_NEAR(strana("Skn_Potrazuje"), 333.27, 0.001);
    EXPECT_NEAR(potrazuje("4700"), 55.54, 1e-9);
    EXPECT_NEAR(potrazuje("6040"), 277.73, 1e-9);
    poruke.poruke.clear();
    // A second posting is refused with a message; the ledger is not written twice.
    f.ProknjiziFin();
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, t("Dokument je ve} proknji`en"));
    // Deleting and (under full locking) changing a posted row are refused.
    poruke.poruke.clear();
    // Deletion is refused here with full locking off, unlike the change further down.
    f.Komanda(t("Brisi"));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, t("Pazar je proknji`en!"));
    EXPECT_EQ(poruke.poruke.back().naslov, t("Pazari"));
    // Changing one is refused only under full locking.
    sesija().blnPotpunoZakljucavanje = true;
    poruke.poruke.clear();
    f.Komanda(t("Izmeni"));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, t("Pazar je proknji`en!"));
    EXPECT_EQ(poruke.poruke[0].naslov, t("Pazar"));
    sesija().blnPotpunoZakljucavanje = false;
    // Unposting removes the ledger lines altogether, with no reversing entries, and clears the
    // mark on the row.
    f.RasknjiziFin();
    EXPECT_EQ(Sql::skalar(db(), t("SELECT COUNT(*) FROM Stv_Kn")).toInt(), 0);
    EXPECT_EQ(Sql::skalar(db(), t("SELECT Paz_Proknjizeno_Fin FROM Pazar WHERE Paz_Id = :i"),
                          {{t("i"), id}})
                  .toInt(),
              0);
    poruke.poruke.clear();
    f.RasknjiziFin();
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, t("Dokument nije proknji`en"));
}

// "Proknjizi sve " from the third of ten asks for rows three to ten; "Odustajem" ends it.
TEST_F(RegistarPazaraKnjizenjeDb, ProknjiziSveOdTreceg) {
    // The value is left unrounded, 333.26667, while the ledger total below expects 333.27 for each
    // posted row. One row a day keeps the list in the order of the ordinals.
    for (int i = 1; i <= 10; ++i)
        dodaj(
            {.zlgId = lager, .rbr = i, .vrednost = 3.333 * 99.99, .dan = kDanRegistra.addDays(i)});
    F_Pazar f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 10);
    // Rows count from 0, so this is the third.
    f.PostaviRed(2);
    // Yes, no, yes, then give up.
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazNe, modOpsti::IzlazDa,
                       modOpsti::IzlazOdustajem};
    // Rows 3 and 5 are accepted and 4 is skipped. Giving up at 6 ends the run, so 7 to 10 are not
    // asked about, while the two already posted stay posted.
    f.ProknjiziSve();
    std::vector<QString> pitanja;
    // The questions are picked out by their title, so other messages do not upset the comparison.
    for (const auto& p : poruke.poruke)
        if (p.naslov == t("Knji`enje pazara")) pitanja.push_back(p.tekst);
    EXPECT_EQ(pitanja,
              (std::vector<QString>{
                  t("@elite li proknji`iti pazar br. 3"), t("@elite li proknji`iti pazar br. 4"),
                  t("@elite li proknji`iti pazar br. 5"), t("@elite li proknji`iti pazar br. 6")}));
    EXPECT_EQ(
        Sql::skalar(db(), t("SELECT COUNT(*) FROM Pazar WHERE Paz_Proknjizeno_Fin <> 0")).toInt(),
        2);
    // After the run the register stands on its first row, not where it started.
    EXPECT_EQ(f.tekuciRed(), 0);
    EXPECT_NEAR(strana("Skn_Duguje"), 2 * 333.27, 0.001);
}

// The VAT book from the register prints every row of the selection (the quick filter dropped)
// with its title, period and the rated slots' real rates; the list print hands on the
// selection's description lines and the totals.
TEST_F(RegistarPazaraKnjizenjeDb, StampeIzRegistra) {
    test::KukeRegistra kuke;
    // The Serbian locale gives the decimal comma that the expected "277,73" and "10,00 %" rely on.
    test::SrpskiLokalUTestu lokal;
    dodaj({.zlgId = lager, .rbr = 1, .vrednost = 333.27});
    dodaj({.nplId = kNacinKartica, .porId = kStopa10, .rbr = 2, .vrednost = 110});
    F_Pazar f;
    f.sel.zlgId = 0;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    // The quick filter leaves only the row with a location. The text of the 10 % row, looked for
    // below, then proves that the book was made from the whole selection.
    f.PrikaziFilter(true);
    f.txtFilter(0)->setText(t("Prod"));
    ASSERT_EQ(f.brojRedova(), 1);
    f.StampaPDV();
    // The report takes its pages from one shared instance, so the model can be read there without
    // showing a preview.
    const auto model = Izv_Opsti::instanca().rptIzvor;
    ASSERT_NE(model, nullptr);
    QStringList tekstovi;
    // Goes through the pages until there is none at the index, keeping just the text items.
    for (int i = 0; auto st = model->stranica(i); ++i)
        for (const report::Stavka& x : st->stavke)
            if (x.vrsta == report::Stavka::Tekst) tekstovi << model->tekst(x);
    const QString sve = tekstovi.join(u'|');
    EXPECT_TRUE(sve.contains(t("Knjiga izdatih računa - dnevni pazari"))) << sve.toStdString();
    // Nothing here sets a period, so the printed one is the register's own starting period, the
    // whole year of the fixed clock.
    EXPECT_TRUE(sve.contains(t("Od: 01.01.2026, do: 31.12.2026"))) << sve.toStdString();
    EXPECT_TRUE(sve.contains(t("277,73"))) << sve.toStdString();  // 333.27 less 55.54
    EXPECT_TRUE(sve.contains(t("Status:P, PDV:10,00 %"))) << sve.toStdString();
    EXPECT_GE(sve.indexOf(report::NaslovStope(10)), 0) << sve.toStdString();

    Registar::IzlazListe izlaz;
    // Catches the data of the list print in place of printing it. The lambda holds the local izlaz
    // by reference, so it must be taken down before that goes out of scope.
    Registar::postaviStampu([&](const Registar::IzlazListe& i) { izlaz = i; });
    // The description line takes its words from strZlg, so the text has to be set along with the
    // key.
    f.sel.strZlg = t("Prodavnica");
    f.sel.zlgId = lager;
    f.StampaListe();
    Registar::postaviStampu({});
    EXPECT_EQ(izlaz.naslov, t("Dnevni pazari"));
    EXPECT_EQ(f.windowTitle(), t("Dnevni pazar"));
    // The columns to total, as one comma-separated list of names.
    EXPECT_EQ(izlaz.sume, t("Paz_Vrednost,Paz_Porez,Siz_Potrazuje"));
    ASSERT_TRUE(izlaz.labele.IsOpen());
    izlaz.labele.MoveFirst();
    EXPECT_EQ(izlaz.labele.value(t("Labela")).toString(), t("Lager:"));
    EXPECT_EQ(izlaz.labele.value(t("Tekst")).toString(), t("Prodavnica"));
}

// "Osvezi pazar" builds every day of the period chosen (offered from today) and lists it;
// "Slozi po datumu" numbers the rows shown by date.
TEST_F(RegistarPazaraKnjizenjeDb, OsveziISlozi) {
    // One article of goods type 13 at rate 4, the same keys as kTipRoba and kStopa20, for the
    // documents below.
    const int rob = Sql::skalar(db(), t("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, "
                                        "Rob_Sifra, Rob_NAZIV) VALUES (1, 13, 4, 750, 'A', 'A') "
                                        "RETURNING Rob_Id"))
                        .toInt();
    // The two days are those OdgovoriPazara gives as the period. Each gets a head marked as
    // posted, one line of 3.333 at 99.99, which is 333.27, and a cash payment of the same amount.
    for (const int d : {19, 20}) {
        const int z = Sql::skalar(db(),
                                  t("INSERT INTO Zim_Rac (Kom_Id, Smr_Id, Zim_Red_Br, "
                                    "Zim_Datum, Zim_Vrednost, Zim_Proknjizeno) VALUES (1, "
                                    "1, :d, :dan, 333.27, -1) RETURNING Zim_Id"),
                                  {{t("d"), d}, {t("dan"), QDate(2026, 6, d).startOfDay()}})
                          .toInt();
        Sql::izvrsi(db(),
                    t("INSERT INTO Sim_Rac (Zim_Id, Zlg_Id, Rob_Id, Por_Id, Sim_Kolicina, "
                      "Sim_Pros_Cen, Sim_Prod_Cen, Sim_Vrednost) VALUES (:z, :l, :r, 4, "
                      "3.333, 50, 99.99, 333.27)"),
                    {{t("z"), z}, {t("l"), lager}, {t("r"), rob}});
        Sql::izvrsi(db(),
                    t("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) VALUES "
                      "(:z, 4, 333.27)"),
                    {{t("z"), z}});
    }
    // A row entered by hand on the earliest day but with the highest ordinal, so that numbering by
    // date has to bring it from 40 down to 1.
    const int rucni = dodaj({.zlgId = lager, .rbr = 40, .vrednost = 1, .dan = QDate(2026, 6, 1)});
    F_Pazar f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    // With the period refused nothing is built, and the hand-made row stays alone.
    odgovori.period = false;
    f.OsveziPazar();
    EXPECT_EQ(f.brojRedova(), 1);
    odgovori.period = true;
    f.OsveziPazar();
    // The hand-made row and one built for each of the two days.
    ASSERT_EQ(f.brojRedova(), 3);
    f.Zadnji();
    EXPECT_NEAR(f.vrednost(t("Paz_Vrednost")).toDouble(), 333.27, 1e-9);
    f.SloziPoDatumu();
    std::vector<int> redni;
    for (RecordSet r = knjigaPazara::Lista(sve()); !r.Eof(); r.MoveNext())
        redni.push_back(r.value(t("Paz_Red_Br")).toInt());
    EXPECT_EQ(redni, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rbr(rucni), 1);
}

// The register opens on the selection; cancelled, it closes.
TEST_F(RegistarPazaraKnjizenjeDb, OtkazanaSelekcija) {
    // Replaces the fixture's handler with one that confirms nothing, so blnSelektovati stays false
    // and the selection counts as cancelled.
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    // The form closes itself inside Show. Made with new and deleted by hand, it is still there to
    // be asked whether it is visible.
    auto* f = new F_Pazar;
    f->Show();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(sesija().blnOdustao);
    delete f;
}

}  // namespace registar_pazara
