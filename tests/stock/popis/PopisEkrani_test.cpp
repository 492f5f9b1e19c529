// The stocktaking's screens: the sheet's row (prices by the location, the differences, the
// values with cents), typed cells, the three take-overs, the print header and the two prints,
// the register's dialog checks, its delete, the sheet re-targeted and the documents from a
// count with their notice.
#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "data/Formatiranje.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/popis/F_SPopis.h"
#include "stock/popis/F_SPopis_Sel.h"
#include "stock/popis/F_ZPopis_Det.h"
#include "stock/popis/F_ZPopis_List.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/stock/popis/PopisTest.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/VezaPolje.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

// Fixture for the screen tests. Its helpers flatten grid rows and stored lines into strings joined
// by "|", so one comparison covers a whole row. Modal windows don't wait for a user: a test
// installs a handler that receives the window object, may read or fill it, and returns the result
// the caller sees.
class PopisEkraniDb : public test::PopisDb {
  protected:
    // The handlers capture the fixture or locals of a test body by reference, so the last one is
    // dropped here before the base class takes the fixture down.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        PopisDb::TearDown();
    }
    // A null turns into "-" so that a missing value can't pass for 0.00. Two decimals are kept, so
    // 3.333 reads 3.33 and 249.975 reads 249.98.
    static QString iznos(const QVariant& v) {
        return v.isNull() ? s("-") : formatiranje::Formatiraj(v, s("##,##0.00"));
    }
    // Code|book|counted|Cena|book value|counted value|surplus|its value|shortage|its value.
    static QStringList redovi(F_SPopis& f) {
        // The running number comes first in each string, before the code. The loop moves the
        // cursor of the sheet's own recordset and leaves it past the last row, so a caller that
        // needs a current row must position it again.
        QStringList l;
        RecordSet& rs = f.rsZ();
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QStringList r{rs.value(s("Rbr")).toString(), rs.value(s("Rob_Sifra")).toString()};
            for (const char* p : {"Spop_Stanje_Lager", "Spop_Stanje_Popis", "Cena",
                                  "Vrednost_Lager", "Vrednost_Popis", "Stanje_Visak",
                                  "Vrednost_Visak", "Stanje_Manjak", "Vrednost_Manjak"})
                r << iznos(rs.value(QLatin1String(p)));
            l << r.join(QLatin1Char('|'));
        }
        return l;
    }
    // Code|book|counted|average|selling price of the stored lines.
    QStringList linije(int zpop) {
        // Reads the table and not the grid, so it shows what was really stored. The numbers aren't
        // rounded to two decimals here: a stored 10.555 would read 10.555, so an expected 10.56
        // means the stored price itself is rounded. A line tied to a serial number ends in "sb".
        QStringList l;
        RecordSet q = Sql::upit(
            db(),
            s("SELECT r.Rob_Sifra, s.Spop_Stanje_Lager, s.Spop_Stanje_Popis, s.Spop_Pros_Cen, "
              "s.Spop_Prod_Cen, s.Sb_Id FROM Stv_Popis s JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE "
              "s.Zpop_Id = :z ORDER BY r.Rob_Sifra, s.Sb_Id"),
            {{s("z"), zpop}});
        for (q.MoveFirst(); !q.Eof(); q.MoveNext()) {
            QStringList r{q.value(0).toString()};
            for (int i = 1; i < 5; ++i) r << QString::number(q.value(i).toDouble());
            if (!q.value(5).isNull()) r << s("sb");
            l << r.join(QLatin1Char('|'));
        }
        return l;
    }
    // Writes through the model with the edit role, the way a cell editor hands over a typed value.
    // The column is found by field name in any letter case, and the row is always the first one. A
    // failed ASSERT leaves just this helper, and the test that called it goes on.
    static void kucaj(F_SPopis& f, const char* polje, double v) {
        RecordSetModel* m = f.model();
        int k = -1;
        for (int i = 0; i < m->columnCount(); ++i)
            if (m->imePolja(i).compare(QLatin1String(polje), Qt::CaseInsensitive) == 0) k = i;
        ASSERT_GE(k, 0) << polje;
        m->setData(m->index(0, k), v, Qt::EditRole);
    }
    // The count, the location and the price mode are set before Show, so the first display already
    // uses them. The date is fixed at 15.03.2011 whatever date the stored header has; the title of
    // the printed list is checked against it.
    void otvori(F_SPopis& f, int zpop, int zlg, bool prodCen) {
        f.lngZpopId = zpop;
        f.lngZlgId = zlg;
        f.blnProdCen = prodCen;
        f.dtDatum = QDateTime(QDate(2011, 3, 15), QTime(0, 0));
        f.Show();
    }
    // The texts of every page of the print shown, and its landscape flag.
    QStringList tekstovi;
    bool polozeno = false;
    // Replaces the current modal handler with one that reads a print preview and returns 0 for
    // every window. The texts are appended, so a test that prints again must clear them first,
    // while the landscape flag is overwritten by each print. The page loop ends at the first index
    // that yields no page.
    void hvataj() {
        Modalno::postaviRukovaoca([this](QObject* o) {
            if (auto* v = qobject_cast<Izv_Opsti*>(o)) {
                polozeno = v->rptIzvor->sirinaPapira() > v->rptIzvor->visinaPapira();
                for (int i = 0; auto st = v->rptIzvor->stranica(i); ++i)
                    for (const report::Stavka& x : st->stavke) tekstovi << x.tekst;
            }
            return 0;
        });
    }
};

// Needs no database, as the row's arithmetic is a static function. First case: the price is the
// average 99.99, so the book value is 3.333 x 99.99 = 333.26667, the counted value 2.5 x 99.99 =
// 249.975, and the shortage 0.833 is worth 83.29167. The expected values are unrounded; cents come
// in when a row is formatted.
TEST(RedPopisa, CenaVrednostiIRazlike) {
    struct Slucaj {
        const char* opis;
        double lager, popis, pros, prod;
        bool prodCen;
        double cena, vl, vp, sv, vv, sm, vm;
    } const slucajevi[] = {
        {"manjak sa centima", 3.333, 2.5, 99.99, 120, false, 99.99, 333.26667, 249.975, 0, 0, 0.833,
         83.29167},
        {"visak po prodajnoj", 10, 12, 1.5, 2, true, 2, 20, 24, 2, 4, 0, 0},
        {"manjak po prodajnoj", 10, 7, 1.5, 2.25, true, 2.25, 22.5, 15.75, 0, 0, 3, 6.75},
        {"jednako", 4, 4, 1.5, 2, false, 1.5, 6, 6, 0, 0, 0, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const F_SPopis::RedPopisa r =
            F_SPopis::Izracunaj(c.lager, c.popis, c.pros, c.prod, c.prodCen);
        // The price and the two values are optional, so they must be present before they are
        // dereferenced below.
        ASSERT_TRUE(r.cena && r.vrednostLager && r.vrednostPopis);
        EXPECT_DOUBLE_EQ(*r.cena, c.cena);
        EXPECT_NEAR(*r.vrednostLager, c.vl, 1e-9);
        EXPECT_NEAR(*r.vrednostPopis, c.vp, 1e-9);
        EXPECT_NEAR(r.stanjeVisak, c.sv, 1e-9);
        EXPECT_NEAR(r.vrednostVisak, c.vv, 1e-9);
        EXPECT_NEAR(r.stanjeManjak, c.sm, 1e-9);
        EXPECT_NEAR(r.vrednostManjak, c.vm, 1e-9);
    }
    // A missing price leaves the values empty; the differences count it as 0.
    const F_SPopis::RedPopisa r = F_SPopis::Izracunaj(5, 3, QVariant(), QVariant(), false);
    EXPECT_FALSE(r.cena || r.vrednostLager || r.vrednostPopis);
    EXPECT_DOUBLE_EQ(r.stanjeManjak, 2);
    EXPECT_DOUBLE_EQ(r.vrednostManjak, 0);
}

// The grid of a location at purchase prices and of one at selling prices; the name with its
// barcode; running numbers over the lines shown.
TEST_F(PopisEkraniDb, ListNaSvakomLageru) {
    const int a = roba(s("A")), b = roba(s("B"));
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Bar_Kod = '860' WHERE Rob_Id = :r"), {{s("r"), b}});
    int z = zaglavljePopisa(veleprodaja);
    // B is entered before A, yet A is expected as row 1, so the sheet doesn't keep the order of
    // entry and its running numbers follow the order shown.
    stavkaPopisa(z, b, 10, 12, 1.5, 2);
    stavkaPopisa(z, a, 3.333, 2.5, 99.99, 120);
    F_SPopis f;
    otvori(f, z, veleprodaja, false);
    EXPECT_EQ(f.windowTitle(), s("Popis"));
    EXPECT_EQ(redovi(f), (QStringList{s("1|A|3.33|2.50|99.99|333.27|249.98|0.00|0.00|0.83|83.29"),
                                      s("2|B|10.00|12.00|1.50|15.00|18.00|2.00|3.00|0.00|0.00")}));
    f.rsZ().MoveLast();
    EXPECT_EQ(f.rsZ().value(s("Rob_Naziv")).toString(), s("B (860)"));
    // The same count opened with the other location and selling prices: the lines still come from
    // the count, and the price mode alone changes the amounts. 3.333 x 120 = 399.96, 2.5 x 120 =
    // 300.00 and 0.833 x 120 = 99.96.
    F_SPopis p;
    otvori(p, z, lager, true);
    EXPECT_EQ(redovi(p)[0], s("1|A|3.33|2.50|120.00|399.96|300.00|0.00|0.00|0.83|99.96"));
}

// A typed counted quantity is saved and the row recomputed (keeping its number); a typed price
// saves nothing.
TEST_F(PopisEkraniDb, UkucanaKolicinaSeCuva) {
    const int a = roba(s("A"));
    int z = zaglavljePopisa(veleprodaja);
    const int l = stavkaPopisa(z, a, 3.333, 3.333, 99.99, 120);
    F_SPopis f;
    otvori(f, z, veleprodaja, false);
    f.PostaviRed(0);
    kucaj(f, "Spop_Stanje_Popis", 2.5);
    EXPECT_EQ(broj(s("SELECT Spop_Stanje_Popis FROM Stv_Popis WHERE Spop_Id = :i"), {{s("i"), l}}),
              2.5);
    EXPECT_EQ(redovi(f),
              (QStringList{s("1|A|3.33|2.50|99.99|333.27|249.98|0.00|0.00|0.83|83.29")}));
    // The price column is worked out from the stored prices. After the edit both the table and the
    // sheet's own row must still hold 99.99, or the values shown would rest on a price that is
    // stored nowhere.
    kucaj(f, "Cena", 5.0);
    EXPECT_EQ(broj(s("SELECT Spop_Pros_Cen FROM Stv_Popis WHERE Spop_Id = :i"), {{s("i"), l}}),
              99.99);
    EXPECT_EQ(redovi(f)[0], s("1|A|3.33|2.50|99.99|333.27|249.98|0.00|0.00|0.83|83.29"));
}

// The three take-overs: the question answered "Ne" changes nothing; "Da" replaces the lines.
TEST_F(PopisEkraniDb, PrebacivanjaStavki) {
    const int a = roba(s("A"), 3, 10.555), b = roba(s("B"), 3, 7), c = roba(s("C"), 3, 1);
    // A service article that no take-over may bring in. The UPDATE below has no WHERE clause, so
    // this article becomes active and gets a unit as well; its absence from the expected lines
    // can't be put down to either of those.
    const int usl =
        id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) SELECT 1, "
           "3, Tr_Id, 'U', 'Usluga' FROM Tipovi_Roba WHERE Tr_Oznaka = 'USL' "
           "RETURNING Rob_Id");
    EXPECT_GT(usl, 0);
    // Active articles with a unit: what the stock and catalogue lists take.
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Aktivna = -1, Jm_Id = (SELECT MIN(Jm_Id) FROM "
                        "Jedinice_Mere)"));
    pozicija(a, 3.333, 99.99, 120);
    pozicija(b, 2, 4, 5);
    pozicija(a, 50, 1, 1, veleprodaja);  // another location's stock is not this one's
    // The two serial numbers split B's balance of 2 into 1.5 and 0.5. Because B is kept by serial
    // number, the plain take-over from stock leaves it out and the one by serials gives it a line
    // for each.
    const int sb1 = serijskiBroj(b, "B-1"), sb2 = serijskiBroj(b, "B-2");
    promenaSerije(sb1, 1, 1, 1.5, 0);
    promenaSerije(sb2, 1, 2, 0.5, 0);
    (void)c;
    // Each case names the take-over as a member function pointer and the lines it must leave. The
    // two stock take-overs set the counted quantity equal to the book one. The catalogue one
    // counts 0, includes C with no stock, and puts the catalogue price, 10.555 rounded to 10.56,
    // in both price columns.
    struct Slucaj {
        const char* opis;
        void (F_SPopis::*radnja)();
        QStringList linije;
    } const slucajevi[] = {
        {"sa lagera", &F_SPopis::PrebaciLager, {s("A|3.333|3.333|99.99|120")}},
        {"po serijama",
         &F_SPopis::PrebaciPoSerijama,
         {s("A|3.333|3.333|99.99|120"), s("B|1.5|1.5|4|5|sb"), s("B|0.5|0.5|4|5|sb")}},
        {"iz sifarnika",
         &F_SPopis::PrebaciSifarnik,
         {s("A|3.333|0|10.56|10.56"), s("B|2|0|7|7"), s("C|0|0|1|1")}},
    };
    for (const Slucaj& k : slucajevi) {
        SCOPED_TRACE(k.opis);
        int z = zaglavljePopisa(lager);
        // An old line with values no take-over would produce, so the checks can tell kept lines
        // from replaced ones, even in the catalogue case, where C itself comes back as 0|0|1|1.
        stavkaPopisa(z, c, 9, 9, 9, 9);
        F_SPopis f;
        otvori(f, z, lager, true);
        poruke.poruke.clear();
        poruke.odgovori = {modOpsti::IzlazNe};
        (f.*k.radnja)();
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, s("Popis"));
        EXPECT_EQ(poruke.poruke[0].tekst, s("Program }e obrisati stare stavke. Jeste li sigurni?"));
        EXPECT_EQ(linije(z), QStringList{s("C|9|9|9|9")});
        poruke.odgovori = {};  // closed without an answer
        (f.*k.radnja)();
        EXPECT_EQ(linije(z), QStringList{s("C|9|9|9|9")});
        poruke.odgovori = {modOpsti::IzlazDa};
        (f.*k.radnja)();
        EXPECT_EQ(linije(z), k.linije);
        // The open sheet must show the new lines at once, without being opened again.
        EXPECT_EQ(f.brojRedova(), k.linije.size());
    }
}

TEST_F(PopisEkraniDb, ZaglavljeIStampe) {
    const int a = roba(s("A"));
    int z = zaglavljePopisa(veleprodaja, QDate(2011, 3, 15), 4);
    stavkaPopisa(z, a, 3.333, 2.5, 99.99, 120);
    F_SPopis f;
    otvori(f, z, veleprodaja, false);
    // Joins the three columns of each label row: its number, its caption and its value.
    const auto labele = [&] {
        QStringList l;
        RecordSet rs = f.NapuniLabele();
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            l << rs.value(0).toString() + s(" ") + rs.value(1).toString() + s(" ") +
                     rs.value(2).toString();
        return l;
    };
    EXPECT_EQ(labele(), (QStringList{s("1 Redni broj popisa: = 4"), s("2 Datum: 15.03.2011.g."),
                                     s("3 Lager: Magacin")}));
    // Each selection that is set adds its own label row. The row numbers are part of the result:
    // the type comes as 5 straight after the location's 3, so the numbers aren't a plain count of
    // the rows.
    f.lngTrId = 13;
    f.strTrNaziv = s("Roba");
    f.lngGrpId = 2;
    f.strGrp = s("Grupa");
    f.lngPlId = 1;
    f.strPL = s("Dobavljac");
    EXPECT_EQ(labele(), (QStringList{s("1 Redni broj popisa: = 4"), s("2 Datum: 15.03.2011.g."),
                                     s("3 Lager: Magacin"), s("5 Tip robe: Roba"),
                                     s("6 Grupa robe: Grupa"), s("7 Dobavlja~: Dobavljac")}));
    // Zero ids mean no selection even though the names stay filled in, so the prints below start
    // from the whole count.
    f.lngTrId = f.lngGrpId = f.lngPlId = 0;

    hvataj();
    // "Da" adds the surplus and shortage columns and turns the page to landscape; "Ne" below gives
    // the upright page without them but keeps the counted value 249,98. Prints use a decimal
    // comma, unlike the grid strings of this fixture, so the texts searched for are written with
    // one.
    poruke.odgovori = {modOpsti::IzlazDa};
    f.StampajPopis();
    EXPECT_EQ(poruke.poruke.back().tekst, s("@elite li da se vide vi{ak i manjak?"));
    EXPECT_TRUE(polozeno);
    EXPECT_TRUE(tekstovi.contains(s("Popisna lista na dan: 15.03.2011")));
    EXPECT_TRUE(tekstovi.contains(s("83,29")));
    EXPECT_TRUE(tekstovi.contains(QString::fromUtf8("Količina manjka")));

    tekstovi.clear();
    poruke.odgovori = {modOpsti::IzlazNe};
    f.StampajPopis();
    EXPECT_FALSE(polozeno);
    EXPECT_FALSE(tekstovi.contains(s("83,29")));
    EXPECT_TRUE(tekstovi.contains(s("249,98")));
    EXPECT_TRUE(tekstovi.contains(QString::fromUtf8("Ovlašćeno lice")));
    EXPECT_TRUE(tekstovi.contains(QString::fromUtf8("Popis izvršili")));

    tekstovi.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    f.StampajPrazanFormular();
    EXPECT_EQ(poruke.poruke.back().naslov, s("Stavke popisa"));
    EXPECT_EQ(poruke.poruke.back().tekst, s("@lite li da se vide koli~ine?"));
    EXPECT_TRUE(tekstovi.contains(s("Popisna lista")));
    EXPECT_TRUE(tekstovi.contains(s("3,333")));  // the book quantity as typed
    EXPECT_FALSE(tekstovi.contains(s("2,50")));  // the count is left to be written in
    EXPECT_TRUE(tekstovi.contains(s("Odgovorno lice")));
    EXPECT_TRUE(tekstovi.contains(QString::fromUtf8("3. član komisije")));
    tekstovi.clear();
    // Answering "Ne" takes away more than the quantities: the price 99,99 must be gone from the
    // blank sheet too.
    poruke.odgovori = {modOpsti::IzlazNe};
    f.StampajPrazanFormular();
    EXPECT_FALSE(tekstovi.contains(s("3,333")));
    EXPECT_FALSE(tekstovi.contains(s("99,99")));
}

// Both prints of a count of 3.333 @ 99.99 (2.5 counted) and 7.5 @ 12.40 (8.125 counted) read
// back from the drawn pages: each quantity as typed, quantity x price = its value, the
// differences, each total the sum of its printed rows, the Serbian form, nothing cut.
TEST_F(PopisEkraniDb, StampeKaoOtkucane) {
    test::SrpskiLokalUTestu lokal;
    const int z = zaglavljePopisa(veleprodaja, QDate(2011, 3, 15), 4);
    stavkaPopisa(z, roba(s("A")), 3.333, 2.5, 99.99, 120);
    stavkaPopisa(z, roba(s("B")), 7.5, 8.125, 12.40, 15);
    F_SPopis f;
    otvori(f, z, veleprodaja, false);
    // Shared ownership keeps the page model usable after the print preview that supplied it has
    // closed, since the pages are read once the print call returns.
    std::shared_ptr<report::StranicaModel> m;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* v = qobject_cast<Izv_Opsti*>(o)) m = v->rptIzvor;
        return 0;
    });
    // Takes the drawn items whose object name starts with "Polje", which leaves fixed captions
    // out, so a number found here comes from a data field.
    const auto polja = [&] {
        QStringList l;
        for (int i = 0; auto st = m->stranica(i); ++i)
            for (const report::Stavka& x : st->stavke)
                if (x.objekat.startsWith(u"Polje", Qt::CaseInsensitive)) l << m->tekst(x).trimmed();
        return l;
    };
    for (const bool razlike : {true, false}) {
        SCOPED_TRACE(razlike);
        // Cleared before each print so that a print that opens no preview fails at the ASSERT
        // below and isn't checked against the pages of the previous one.
        m.reset();
        poruke.odgovori = {razlike ? modOpsti::IzlazDa : modOpsti::IzlazNe};
        f.StampajPopis();
        ASSERT_NE(m, nullptr);
        const test::StraneIzgleda strane(*m);
        strane.KaoOtkucana({{3.333, 0, 0}, {7.5, 0, 0}}, QDate(2011, 3, 15));
        strane.LinijeKaoOtkucane({{2.5, 0, 0}, {8.125, 0, 0}});
        const std::vector<double> zbirovi = strane.ZbiroviKolona();
        // Book 333.27 + 93.00, counted 249.98 + 100.75; a shortage of 0.833 (83.29), a surplus
        // of 0.625 (7.75).
        EXPECT_EQ(zbirovi, razlike ? (std::vector<double>{426.27, 350.73, 7.75, 83.29})
                                   : (std::vector<double>{426.27, 350.73}));
        const QStringList t = polja();
        // One comparison covers both directions: the four difference figures must be present when
        // asked for and absent when not.
        for (const char* r : {"0,833", "83,29", "0,625", "7,75"})
            EXPECT_EQ(t.contains(QLatin1String(r)), razlike) << r;
    }
    // The blank sheet: the book quantities as typed, the count column empty.
    m.reset();
    poruke.odgovori = {modOpsti::IzlazDa};
    f.StampajPrazanFormular();
    ASSERT_NE(m, nullptr);
    const QStringList t = polja();
    // Quantities print with at least two decimals and keep a third where there is one: 7.5 is
    // looked for as 7,50 and 3.333 as 3,333. The counted figures below are written in the same
    // form, otherwise their absence would prove nothing.
    for (const char* r : {"3,333", "7,50", "99,99", "12,40"})
        EXPECT_TRUE(t.contains(QLatin1String(r))) << r << " " << t.join(u'|').toStdString();
    for (const char* r : {"2,50", "8,125"}) EXPECT_FALSE(t.contains(QLatin1String(r))) << r;
    const test::StraneIzgleda strane(*m);
    strane.SamoSrpskiBrojevi();
    strane.BezOdsecanja();
}

// The dialog's checks in their order, each titled "Popis", then the save.
TEST_F(PopisEkraniDb, ProveraDijaloga) {
    F_ZPopis_Det d;
    // Mode 2 with a zero id opens the dialog for a new stocktaking: it proposes ordinal 1, as the
    // test has stored none, and the id is filled in by the save at the end.
    d.EditMod = 2;
    d.Zpop_Id = 0;
    d.Ucitaj();
    auto* rbr = d.findChild<QLineEdit*>(s("txtRbr"));
    auto* datum = d.findChild<DatumPolje*>(s("dtpDatum"));
    ASSERT_TRUE(rbr && datum);
    EXPECT_EQ(rbr->text(), s("1"));
    EXPECT_EQ(datum->vrednost().date(), QDate(2026, 1, 1));
    auto* snimi = d.findChild<QPushButton*>(s("cmdSnimi"));
    // Clicks save and expects exactly one message, so the dialog must stop at the first check that
    // fails.
    const auto proba = [&](const char* tekst) {
        poruke.poruke.clear();
        snimi->click();
        ASSERT_EQ(poruke.poruke.size(), 1u) << tekst;
        EXPECT_EQ(poruke.poruke[0].naslov, s("Popis"));
        EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(tekst));
    };
    // Two locations in the firm: none is preset.
    datum->postavi(QDateTime());
    // Date, ordinal and location are all unacceptable here, and just the date is reported, which
    // fixes it as the first check. Each later step repairs one entry and so uncovers the next
    // message: blank ordinal, then malformed ordinal, then location.
    rbr->setText(s("x"));
    proba("Obavezan unos datuma");
    datum->postavi(QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
    rbr->setText(s("  "));
    proba("Obavezan redni broj");
    rbr->setText(s("1a"));
    proba("Neispravan redni broj");
    rbr->setText(s("5"));
    proba("Obavezno je uneti lager!");
    // Plays the location chooser: the choice is handed back as properties on the chooser object,
    // and 1 means accepted. With Zlg_Magacini true the location alone isn't enough and the dialog
    // goes on to demand a warehouse.
    Modalno::postaviRukovaoca([this](QObject* o) {
        o->setProperty("Zlg_Id", veleprodaja);
        o->setProperty("Zlg_Naziv", s("Magacin"));
        o->setProperty("Zlg_Magacini", true);
        return 1;
    });
    d.cmdLager_Click();
    proba("Obavezno je uneti magacin!");
    d.cmdLager_Click();  // a shown location is cleared
    proba("Obavezno je uneti lager!");
    // The same location, now without warehouses, so the save passes and the stored warehouse id is
    // 0.
    Modalno::postaviRukovaoca([this](QObject* o) {
        o->setProperty("Zlg_Id", veleprodaja);
        o->setProperty("Zlg_Naziv", s("Magacin"));
        o->setProperty("Zlg_Magacini", false);
        return 1;
    });
    d.cmdLager_Click();
    poruke.poruke.clear();
    snimi->click();
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_GT(d.Zpop_Id, 0);
    clsZPopis z;
    ASSERT_TRUE(z.PostaviSvojstva(d.Zpop_Id));
    EXPECT_EQ(z.lngRbr, 5);
    EXPECT_EQ(z.lngZlgId, veleprodaja);
    EXPECT_EQ(z.lngMagId, 0);
}

// The register: the sheet opened again on another row shows that one; delete asks; the
// documents made end with "Gotovo!".
TEST_F(PopisEkraniDb, RegistarIStavke) {
    const int a = roba(s("A")), b = roba(s("B"));
    // The two counts differ in location and in number of lines, so the sheet's row count and price
    // mode show which of them it is displaying: z1 has one line at selling prices, z2 has two at
    // purchase prices.
    int z1 = zaglavljePopisa(lager, QDate(2026, 2, 1), 1);
    int z2 = zaglavljePopisa(veleprodaja, QDate(2026, 3, 1), 2);
    stavkaPopisa(z1, a, 10, 7, 2.25, 3);
    stavkaPopisa(z2, b, 1, 1, 1, 1);
    stavkaPopisa(z2, a, 1, 2, 1, 1);
    F_ZPopis_List r;
    r.Show();
    EXPECT_EQ(r.windowTitle(), s("Popis"));
    ASSERT_EQ(r.brojRedova(), 2);
    r.PostaviRed(0);
    r.OtvoriStavke();
    auto* f = qobject_cast<F_SPopis*>(r.listaStavki());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->brojRedova(), 1);
    EXPECT_TRUE(f->blnProdCen);
    r.PostaviRed(1);
    r.OtvoriStavke();
    // The register keeps a single sheet window and points it at the new row. Id, rows and price
    // mode must all change together, or the lines of one count would show at the prices of
    // another.
    EXPECT_EQ(r.listaStavki(), f);
    EXPECT_EQ(f->lngZpopId, z2);
    EXPECT_EQ(f->brojRedova(), 2);
    EXPECT_FALSE(f->blnProdCen);
    f->close();

    poruke.poruke.clear();
    // Works on the register's current row, still z2, where A has 1 in the books and 2 counted, so
    // there is a surplus to write. The document takes the location of the count.
    r.NapraviVisak();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Vi{ak"));
    EXPECT_EQ(poruke.poruke[0].tekst, s("Gotovo!"));
    EXPECT_EQ(id("SELECT Zlg_Id FROM Zag_Visak"), veleprodaja);
    // Row 0 is z1, with 10 in the books and 7 counted, which gives the shortage quantity of 3 read
    // below.
    r.PostaviRed(0);
    r.NapraviManjak();
    EXPECT_EQ(poruke.poruke.back().naslov, s("Manjak"));
    EXPECT_EQ(broj(s("SELECT Sma_Kolicina FROM Stv_Manjak")), 3);

    // The filter by location; hidden, every row again.
    r.PrikaziFilter(true);
    r.txtFilter(0)->setText(s("Mag"));
    EXPECT_EQ(r.brojRedova(), 1);
    r.PrikaziFilter(false);
    EXPECT_EQ(r.brojRedova(), 2);
    hvataj();
    r.Komanda(s("Stampa"));
    EXPECT_TRUE(tekstovi.contains(s("Lista popisa")));
    EXPECT_TRUE(tekstovi.contains(s("Prodavnica")));

    r.PostaviRed(0);
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe};
    r.Komanda(s("Brisi"));
    EXPECT_EQ(poruke.poruke.back().tekst, s("Jeste li sigurni?"));
    EXPECT_EQ(r.brojRedova(), 2);
    poruke.odgovori = {modOpsti::IzlazDa};
    // Deleting a count takes its lines with it. It goes through although a shortage document was
    // already made from this count.
    r.Komanda(s("Brisi"));
    EXPECT_EQ(r.brojRedova(), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Popis WHERE Zpop_Id = :z", {{s("z"), z1}}), 0);
}

// A clerk whose role may only list and view opens the register and the sheet of a count:
// nothing is written, the screens' metadata (classes and their views) included.
TEST_F(PopisEkraniDb, PregledBezUpisa) {
    const int z = zaglavljePopisa(lager, QDate(2026, 2, 1), 1);
    stavkaPopisa(z, roba(s("A")), 10, 7, 2.25, 3);
    const int uloga =
        id("INSERT INTO Uloge (Ulo_Sifra, Ulo_Naziv) VALUES ('09', 'Pregled') RETURNING Ulo_Id");
    const int sluzbenik =
        id("INSERT INTO Korisnici (Kor_Sifra, Kor_Prezime, Kor_Ime, Kor_Korisnicko_Ime, "
           "Kor_Aktivan) VALUES ('PR', 'Pregled', 'P', 'pregled', -1) RETURNING Kor_Id");
    Sql::izvrsi(db(), s("INSERT INTO Korisnici_Uloge (Kor_Id, Ulo_Id) VALUES (:k, :u)"),
                {{s("k"), sluzbenik}, {s("u"), uloga}});
    // Gives the role one row for each process, with -1 granting and 0 denying, so listing and
    // viewing are the two rights it has.
    Sql::izvrsi(db(),
                s("INSERT INTO Prava_Pristupa (Proc_Id, Ulo_Id, Oj_Id, Pp_Lista, Pp_Dodaj, "
                  "Pp_Izmeni, Pp_Brisi, Pp_Vidi, Pp_Stampa) SELECT Proc_Id, :u, 0, -1, 0, 0, 0, "
                  "-1, 0 FROM Procesi"),
                {{s("u"), uloga}});
    const int proces =
        id(s("SELECT MIN(p.Proc_Id) FROM Procesi p JOIN Klase k ON k.Kls_Id = "
             "p.Kls_Id WHERE k.Kls_Ime = 'F_ZPopis_List'"));
    ASSERT_GT(proces, 0);
    // The rights depend on the user and the process held in the session, so both are set before
    // the register is created.
    sesija().lngKorId = sluzbenik;
    sesija().lngProcId = proces;
    // Taken after the test's own inserts, so any later difference comes from the screens.
    const QString pre = test::otisakTabela(db(), db().tables());
    {
        F_ZPopis_List r;
        r.Show();
        // Checks that the rights were really read, since a false right to add could otherwise be a
        // mere default.
        EXPECT_TRUE(r.prava().procitana);
        EXPECT_FALSE(r.prava().dodaj);
        ASSERT_EQ(r.brojRedova(), 1);
        r.PostaviRed(0);
        r.OtvoriStavke();
        auto* f = qobject_cast<F_SPopis*>(r.listaStavki());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->brojRedova(), 1);
        f->close();
    }
    // The session is shared by the whole program, so the usual user and process are put back.
    sesija().lngKorId = 1;
    sesija().lngProcId = 0;
    EXPECT_EQ(test::otisakTabela(db(), db().tables()), pre);
}

// One article added from the position chooser of the location: the book quantity its
// balance, counted 0, the position's prices; the row appended without a running number.
TEST_F(PopisEkraniDb, DodajJedanArtikal) {
    const int a = roba(s("A"));
    pozicija(a, 3.333, 99.99, 120);
    int z = zaglavljePopisa(lager);
    F_SPopis f;
    otvori(f, z, lager, true);
    int lagerIzbora = 0;
    // Plays the position chooser: it notes the location the sheet passed in, which must be the
    // sheet's own, hands back the article, and returns 1 for accepted.
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* slg = qobject_cast<F_Slg_Izbor*>(o)) {
            lagerIzbora = slg->ulaz.lngZlgId;
            slg->rez.Rob_Id = a;
        }
        return 1;
    });
    f.Komanda(s("Dodaj"));
    EXPECT_EQ(lagerIzbora, lager);
    EXPECT_EQ(linije(z), QStringList{s("A|3.333|0|99.99|120")});
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_TRUE(f.vrednost(s("Rbr")).isNull());
    // The appended row has its amounts worked out at once from the selling price: 3.333 x 120 =
    // 399.96.
    EXPECT_EQ(iznos(f.vrednost(s("Vrednost_Lager"))), s("399.96"));
}

// The selection dialog: "Poništi uslov" clears the type and the group and keeps the
// supplier; the group's button does nothing once the type was cleared; "Izlaz" takes nothing.
TEST_F(PopisEkraniDb, SelekcijaStavki) {
    F_SPopis_Sel d;
    d.lngTrId = 13;
    d.strTr = s("Roba");
    d.lngGrpId = 2;
    d.strGrp = s("Grupa");
    d.lngPlId = 5;
    d.strPL = s("Dobavljac");
    d.show();
    d.findChild<QPushButton*>(s("cmdSve"))->click();
    int izbora = 0;
    // Counts every modal window asked for and returns 0, so a count of 0 after the click shows
    // that no group chooser was opened.
    Modalno::postaviRukovaoca([&](QObject*) { return ++izbora, 0; });
    d.cmdGrupa_Click();
    EXPECT_EQ(izbora, 0);
    d.findChild<QPushButton*>(s("cmdSelektuj"))->click();
    EXPECT_TRUE(d.blnSelektovati);
    EXPECT_EQ(d.lngTrId, 0);
    EXPECT_EQ(d.lngGrpId, 0);
    EXPECT_EQ(d.lngPlId, 5);
    EXPECT_EQ(d.strPL, s("Dobavljac"));

    // The type is cleared inside the dialog, but leaving by "cmdIzlaz" keeps the public field at
    // 13. Clearing thus reaches the fields when the selection is confirmed, and a caller can tell
    // the two exits apart by blnSelektovati.
    F_SPopis_Sel izlaz;
    izlaz.lngTrId = 13;
    izlaz.show();
    izlaz.findChild<QPushButton*>(s("cmdSve"))->click();
    izlaz.findChild<QPushButton*>(s("cmdIzlaz"))->click();
    EXPECT_FALSE(izlaz.blnSelektovati);
    EXPECT_EQ(izlaz.lngTrId, 13);
}

}  // namespace
