/*
 * Checks the forms that choose an article or a location from stock, and the multiple choice that
 * writes lines straight into an invoice, a transfer or a retail bill. The first fixture fills a
 * test database through small insert helpers and points process-wide hooks (session, returns
 * procedure, reservations, modal handler) at test versions. The second builds on it with a table
 * of lines and fake documents that write there, so a test reads back exactly what survived. Tests
 * drive the forms without showing them: set the input, call Ucitaj, fill the boxes, choose, then
 * look at rez, the table or the recorded messages. Since the hooks outlive a test, whatever SetUp
 * replaces TearDown has to put back.
 */
#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP_Po_Robi.h"
#include "stock/izbor/VisestrukiIzbor.h"
#include "stock/pozicije/Rezervacije.h"
#include "stock/pozicije/clsSLG.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/Aplikacija.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <functional>
#include <set>

using namespace zorel;

namespace {

QString tSlgIzbor(const char* s) { return QString::fromUtf8(s); }

// The returned lines of an invoice come from the invoices folder; a test gives them here.
std::function<void(PozivProcedure&)>& povratnice() {
    // A function-local static lets the captureless lambda put into the catalogue reach whatever
    // the running test assigned. Tests assign lambdas that hold references to their own locals, so
    // TearDown has to empty this before another test can call it.
    static std::function<void(PozivProcedure&)> f;
    return f;
}

class SlgIzborDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The whole session is copied before the first change, and TearDown assigns it back in one
        // step. A field changed above this line would leak into later tests.
        staro_ = sesija();
        // Company 1 is the Kom_Id that the helpers below write into Zag_Lag and Roba.
        sesija().lngKomId = 1;
        sesija().blnIRMultiIzbor = false;
        sesija().blnIRBarKod = false;
        sesija().strPretragaRobe.clear();
        sesija().blnPrikazatiKolicineNaKasi = true;
        sesija().strVrstaDelatnosti.clear();
        sesija().strTipIR.clear();
        // Zero leaves the register without a location number of its own; LagerZaKasu sets a number
        // later to see the narrowing.
        sesija().lngZlgRedBr = 0;
        sesija().blnOdustao = false;
        // The returns list stands in for the invoices' procedure, which comes back afterwards.
        programskePovratnice_ = KatalogProcedura::procedura(kPovratnice());
        // With no lambda assigned the call throws, so a test that reaches the returns list without
        // preparing it gets an error and not an empty list.
        KatalogProcedura::zameni(kPovratnice(), [](PozivProcedure& p) {
            if (!povratnice()) throw Greska(tSlgIzbor("Baza"), tSlgIzbor("Procedura ne postoji"));
            povratnice()(p);
        });
        Shema::izvrsiDdl(db(),
                         tSlgIzbor("CREATE TABLE Test_Racuni (Zlg_Id INTEGER, Rob_Id INTEGER, "
                                   "Kolicina DOUBLE PRECISION);"));
        {
            Zamene zamene;
            // Rows of Test_Racuni now count as unposted invoices. The null dates are cast because
            // the query has to give a typed column for both. TearDown unregisters by the same kind
            // and the same key, "test", so the two calls must stay in step.
            Rezervacije::registruj(
                {Rezervacije::Vrsta::NeproknjizeniRacuni, tSlgIzbor("test"),
                 tSlgIzbor("SELECT Zlg_Id, Rob_Id, CAST(NULL AS TIMESTAMP) AS Datum, "
                           "CAST(NULL AS TIMESTAMP) AS Vazi_Do, "
                           "Kolicina FROM Test_Racuni")});
        }
        // The member modalno is read when a form opens, not here, so a test can assign it at any
        // time after SetUp. With none assigned a modal form ends at once with 0.
        Modalno::postaviRukovaoca([this](QObject* f) { return modalno ? modalno(f) : 0; });
        // The registered documents are kept because tests replace them with fakes that hold a raw
        // pointer to the fixture. TearDown registers these again, so no fake stays reachable once
        // the fixture is gone.
        racun_ = VisestrukiIzbor::izlazniRacun();
        prenosnica_ = VisestrukiIzbor::prenosnica();
        maloprodaja_ = VisestrukiIzbor::maloprodajniRacun();
    }
    void TearDown() override {
        // The handler captured this fixture, so it must not stay installed after the test.
        Modalno::postaviRukovaoca({});
        Rezervacije::odjavi(Rezervacije::Vrsta::NeproknjizeniRacuni, tSlgIzbor("test"));
        povratnice() = nullptr;
        KatalogProcedura::zameni(kPovratnice(), programskePovratnice_);
        // The program's sides come back after the test.
        VisestrukiIzbor::registrujIzlazniRacun(racun_);
        VisestrukiIzbor::registrujPrenosnicu(prenosnica_);
        VisestrukiIzbor::registrujMaloprodajniRacun(maloprodaja_);
        sesija() = staro_;
        BazaTest::TearDown();
    }

    // A location with flags ("Zlg_Maloprodaja,Zlg_Lokalni") and an optional discount store.
    int lager(const char* naziv, const char* zastavice = "", int diskont = 0) {
        // Flag names are pasted in as column names, so each must be a column of Zag_Lag.
        // "Zlg_Maloprodaja,Zlg_Lokalni" gives two extra columns and the values ", -1, -1"; an
        // empty string adds neither.
        QString kolone, vrednosti;
        for (const QString& z : QString::fromLatin1(zastavice).split(u',', Qt::SkipEmptyParts)) {
            kolone += tSlgIzbor(", ") + z;
            vrednosti += tSlgIzbor(", -1");
        }
        // Zlg_Red_Br comes from a counter raised before use, so a test's first location is 1, the
        // second 2. LagerZaKasu relies on that order of calls. A discount store of 0 is stored as
        // NULL, not as 0.
        return Sql::skalar(
                   db(),
                   tSlgIzbor("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                             "Zlg_Id_Diskont%1) "
                             "VALUES (1, :r, :n, -1, :d%2) RETURNING Zlg_Id")
                       .arg(kolone, vrednosti),
                   {{tSlgIzbor("r"), ++brojLagera_},
                    {tSlgIzbor("n"), QLatin1String(naziv)},
                    {tSlgIzbor("d"), diskont > 0 ? QVariant(diskont) : QVariant()}})
            .toInt();
    }
    // Tests fill this by position, so a new field belongs at the end or every brace list shifts.
    struct Artikal {
        const char* sifra;
        const char* naziv;
        // The tests use 13 for ordinary goods and pass 1 for a service, which the warehouse list
        // shows even without a position.
        int trId = 13;
        // A QVariant and not an int, so that a test can pass an empty one and store an article
        // with no tax rate.
        QVariant porId = 4;  // 20 %
        double cena = 100;
        bool aktivna = true;
        const char* barKod = "";
    };
    int roba(const Artikal& a) {
        // The discount is 5 for every article, which lets the invoice test tell it from the 3 its
        // fake document returns. The old code is the code with "S" in front, so A1 has SA1.
        return Sql::skalar(
                   db(),
                   tSlgIzbor("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, "
                             "Rob_Stara_Sifra, Rob_NAZIV, Rob_Cena, "
                             "Rob_Aktivna, Rob_Bar_Kod, Rob_Rabat) VALUES (1, :tr, :p, 750, :s, "
                             ":ss, :n, :c, :a, :b, 5) "
                             "RETURNING Rob_Id"),
                   {{tSlgIzbor("tr"), a.trId},
                    {tSlgIzbor("p"), a.porId},
                    {tSlgIzbor("s"), QLatin1String(a.sifra)},
                    {tSlgIzbor("ss"), tSlgIzbor("S") + QLatin1String(a.sifra)},
                    {tSlgIzbor("n"), QString::fromUtf8(a.naziv)},
                    {tSlgIzbor("c"), a.cena},
                    {tSlgIzbor("a"), a.aktivna ? -1 : 0},
                    {tSlgIzbor("b"), QLatin1String(a.barKod)}})
            .toInt();
    }
    // The issued quantity is fixed at 0, so the balance equals kolUl. Passing 0 makes a position
    // that exists, and can carry prices, but has no stock.
    void poz(int zlg, int rob, double kolUl, double pros = 0, double prod = 0) {
        Sql::izvrsi(
            db(),
            tSlgIzbor("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
                      "Slg_Prod_Cen) "
                      "VALUES (:z, :r, :k, 0, :pc, :pr)"),
            {{tSlgIzbor("z"), zlg},
             {tSlgIzbor("r"), rob},
             {tSlgIzbor("k"), kolUl},
             {tSlgIzbor("pc"), pros},
             {tSlgIzbor("pr"), prod}});
    }
    // Adds one unposted quantity through the source registered in SetUp. Several rows for the same
    // article and location are allowed, and the list must sum them.
    void racun(int zlg, int rob, double kol) {
        Sql::izvrsi(
            db(),
            tSlgIzbor("INSERT INTO Test_Racuni (Zlg_Id, Rob_Id, Kolicina) VALUES (:z, :r, :k)"),
            {{tSlgIzbor("z"), zlg}, {tSlgIzbor("r"), rob}, {tSlgIzbor("k"), kol}});
    }
    // Being a set, the result ignores order and folds repeated articles into one. Where the number
    // of rows matters the tests use the row count instead.
    static std::set<int> robe(RecordSet rs) {
        std::set<int> r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r.insert(rs.value(tSlgIzbor("Rob_Id")).toInt());
        return r;
    }
    // Reads the rows as the form shows them after its filters, for any form that has brojRedova
    // and vrednost. It folds duplicates as robe does, so an article held at two locations appears
    // once.
    template <class F>
    static std::set<int> prikazane(const F& f) {
        std::set<int> r;
        for (int i = 0; i < f.brojRedova(); ++i)
            r.insert(f.vrednost(i, tSlgIzbor("Rob_Id")).toInt());
        return r;
    }

    // Records the messages raised, with title and text, and gives the answers queued in odgovori.
    // Tests compare the count before and after a step to see that nothing was said.
    test::TestRukovalac poruke;
    std::function<int(QObject*)> modalno;
    Sesija staro_;
    static QString kPovratnice() { return tSlgIzbor("s_Stv_Lag_Lista_Za_Povratnice"); }
    Procedura programskePovratnice_;
    std::shared_ptr<VisestrukiIzbor::IzlazniRacun> racun_;
    std::shared_ptr<VisestrukiIzbor::Prenosnica> prenosnica_;
    std::shared_ptr<VisestrukiIzbor::MaloprodajniRacun> maloprodaja_;
    int brojLagera_ = 0;
};

// The position chooser's list: with no warehouse the active articles held here or nowhere, the
// balance less this location's unposted invoices (summed), Prod_Cen from the retail location
// when one is named; with a warehouse its rows and the services, both narrowed by a condition.
TEST_F(SlgIzborDb, ListaZaIzbor) {
    const int vp = lager("Veleprodaja");
    const int drugi = lager("Drugi");
    const int mp = lager("Prodavnica", "Zlg_Maloprodaja,Zlg_Prod_Cen");
    const int a = roba({"A1", "Ovde"});
    const int b = roba({"B1", "Samo drugde"});
    const int c = roba({"C1", "Nigde"});
    const int s = roba({"U1", "Usluga", 1});
    roba({"N1", "Neaktivna", 13, 4, 100, false});
    poz(vp, a, 10, 40, 90);
    poz(drugi, b, 5);
    poz(mp, a, 1, 0, 150);
    // The balance at the first location becomes 10 - (1 + 2) = 7. The 7 booked at the other
    // location must not count; if it did, the result would be 0.
    racun(vp, a, 1);
    racun(vp, a, 2);
    racun(drugi, a, 7);

    clsSLG slg;
    slg.NapuniListuZaIzbor(vp, 0);
    // B1 is missing because it is held only elsewhere, and N1 because it is inactive. C1 and the
    // service have no position at all and still belong to the list.
    EXPECT_EQ(robe(slg.rsLista), (std::set<int>{a, c, s}));
    slg.rsLista.Find(tSlgIzbor("Rob_Id = ") + QString::number(a));
    EXPECT_DOUBLE_EQ(slg.rsLista.value(tSlgIzbor("Stanje")).toDouble(), 7);
    EXPECT_DOUBLE_EQ(slg.rsLista.value(tSlgIzbor("Prod_Cen")).toDouble(),
                     100);  // not kept at selling price: Rob_Cena
    // The same list with the retail location named: the price now comes from that location's
    // position, 150, and no longer from the article's 100.
    slg.NapuniListuZaIzbor(vp, 0, {}, mp);
    slg.rsLista.Find(tSlgIzbor("Rob_Id = ") + QString::number(a));
    EXPECT_DOUBLE_EQ(slg.rsLista.value(tSlgIzbor("Prod_Cen")).toDouble(), 150);
    slg.NapuniListuZaIzbor(
        vp, 0, UslovSLG().i(tSlgIzbor("Roba.Rob_Sifra"), UslovSLG::Op::Razlicito, tSlgIzbor("C1")));
    EXPECT_EQ(robe(slg.rsLista), (std::set<int>{a, s}));

    const int mag =
        Sql::skalar(
            db(),
            tSlgIzbor("INSERT INTO Magacini (Kom_Id, Mag_Red_Br, Mag_Naziv) VALUES (1, 1, 'M') "
                      "RETURNING Mag_Id"))
            .toInt();
    // Warehouse rows hang on a position, not on an article, so the Slg_Id of A1 at the first
    // location has to be read before the insert.
    const int slgId =
        Sql::skalar(db(), tSlgIzbor("SELECT Slg_Id FROM Stv_Lag WHERE Zlg_Id = :z AND Rob_Id = :r"),
                    {{tSlgIzbor("z"), vp}, {tSlgIzbor("r"), a}})
            .toInt();
    Sql::izvrsi(
        db(),
        tSlgIzbor("INSERT INTO Stavke_Magacina (Mag_Id, Slg_Id, Smag_Kol_Ul, Smag_Kol_Izl) VALUES "
                  "(:m, :s, 4, 1)"),
        {{tSlgIzbor("m"), mag}, {tSlgIzbor("s"), slgId}});
    slg.NapuniListuZaIzbor(vp, mag);
    // C1 drops out because it has no row in the warehouse, while the service stays without one.
    EXPECT_EQ(robe(slg.rsLista), (std::set<int>{a, s}));
    slg.rsLista.Find(tSlgIzbor("Rob_Id = ") + QString::number(a));
    // The balance is the warehouse's own, 4 in less 1 out. The three unposted pieces are not taken
    // off here, or this would be 0. The value follows from the position's purchase price: 3 * 40 =
    // 120.
    EXPECT_DOUBLE_EQ(slg.rsLista.value(tSlgIzbor("Stanje")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(slg.rsLista.value(tSlgIzbor("NabVred")).toDouble(), 120);
    // The service is not of type 13, so its absence shows that the condition reaches the services
    // as well as the warehouse rows.
    slg.NapuniListuZaIzbor(vp, mag, UslovSLG().i(tSlgIzbor("Roba.Tr_Id"), 13));
    EXPECT_EQ(robe(slg.rsLista), (std::set<int>{a}));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The list by preset, first match wins; a later opening without presets is back on the
// general list.
TEST_F(SlgIzborDb, ListaPoPodesavanju) {
    const int vp = lager("Veleprodaja");
    const int drugi = lager("Drugi");
    const int a = roba({"A1", "Ovde"});
    const int b = roba({"B1", "Samo drugde"});
    const int n = roba({"N1", "Neaktivna", 13, 4, 100, false});
    poz(vp, a, 10);
    poz(drugi, b, 5);
    // Returns the inactive article, which the general and the order list both leave out, so a
    // result of only N1 can come from nowhere but this procedure.
    povratnice() = [&](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(tSlgIzbor("SELECT Rob_Id, Rob_Sifra, Rob_NAZIV FROM Roba WHERE Rob_Id = :r"),
                   {{tSlgIzbor("r"), n}}));
    };
    struct Slucaj {
        const char* opis;
        F_Slg_Izbor::Ulaz ulaz;
        std::set<int> redovi;
    };
    // The input oba sets all three presets at once. Its expected rows equal those of the order
    // alone, which fixes the order preset as the first rule.
    F_Slg_Izbor::Ulaz porudzba, povratak, predracun, oba, opste;
    porudzba.blnPorudzba = true;
    povratak.lngZirId = 9;
    predracun.blnZaPredracun = true;
    oba.blnPorudzba = oba.blnZaPredracun = true;
    oba.lngZirId = 9;
    for (auto* u : {&porudzba, &povratak, &predracun, &oba, &opste}) u->lngZlgId = vp;
    // The general case has to stay last: it runs after every preset, so a preset carried over from
    // an earlier form would show as wrong rows.
    const Slucaj slucajevi[] = {
        {"porudzba", porudzba, {a, b}},      {"povratnice", povratak, {n}},
        {"predracun", predracun, {a, b, n}}, {"prvo pravilo", oba, {a, b}},
        {"opsta lista", opste, {a}},
    };
    for (const Slucaj& s : slucajevi) {
        F_Slg_Izbor f(s.ulaz);
        f.Ucitaj();
        EXPECT_EQ(prikazane(f), s.redovi) << s.opis;
        // The button follows the pro forma flag and not the list that won. In the case with all
        // presets it is visible although the order list is shown.
        EXPECT_EQ(f.findChild<QWidget*>(tSlgIzbor("Command1"))->isHidden(), !s.ulaz.blnZaPredracun)
            << s.opis;
    }
}

// Single choice takes the row (returns: the line's prices; no tax rate: -1); cancel clears
// the id, tax, name and prices and keeps the rest; an empty list chooses nothing.
TEST_F(SlgIzborDb, JedanIzbor) {
    const int vp = lager("Veleprodaja");
    // The empty rate is stored as NULL and must come back as -1 after a choice, distinct from the
    // 0 left by a cancel.
    const int a = roba({"A1", "Artikal", 13, QVariant()});
    poz(vp, a, 10, 40, 90);
    // The row carries both the line's price 7 and the position's price 40. The expected 7 shows
    // that the line's price wins for returns.
    povratnice() = [&](PozivProcedure& p) {
        p.vratiSkup(p.upit(tSlgIzbor("SELECT Rob_Id, Rob_NAZIV, Por_Id, 7 AS Pros_Cen, 8 AS "
                                     "Prod_Cen, 40 AS Slg_Pros_Cen, "
                                     "3 AS Stanje FROM Roba WHERE Rob_Id = :r"),
                           {{tSlgIzbor("r"), a}}));
    };
    struct Slucaj {
        int zirId;
        double pros, prod, stanje;
    };
    // Without a return the prices are the position's 40 and 90, although the article itself costs
    // 100; with return 5 they are the line's 7 and 8, and the balance is 3.
    for (const Slucaj& s : {Slucaj{0, 40, 90, 10}, Slucaj{5, 7, 8, 3}}) {
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = vp;
        u.lngZirId = s.zirId;
        F_Slg_Izbor f(u);
        f.Ucitaj();
        ASSERT_EQ(f.brojRedova(), 1);
        f.cmdOdaberi_Click();
        EXPECT_EQ(f.property("Rob_Id").toInt(), a);
        EXPECT_EQ(f.rez.Rob_NAZIV, tSlgIzbor("Artikal"));
        EXPECT_EQ(f.rez.Por_Id, -1);
        EXPECT_DOUBLE_EQ(f.rez.Pros_cen, s.pros);
        EXPECT_DOUBLE_EQ(f.rez.Prod_Cen, s.prod);
        EXPECT_DOUBLE_EQ(f.rez.Stanje, s.stanje);
        // Cancelling after a choice, on the same form, proves that the values are really cleared
        // and were not merely empty from the start.
        f.reject();
        EXPECT_EQ(f.rez.Rob_Id, 0);
        EXPECT_EQ(f.rez.Por_Id, 0);
        EXPECT_TRUE(f.rez.Rob_NAZIV.isEmpty());
        // One check covers three fields: the prices here are not negative, so a single one left
        // over would make the sum differ from 0.
        EXPECT_DOUBLE_EQ(f.rez.Pros_cen + f.rez.Prod_Cen + f.rez.Rob_Cena, 0);
        EXPECT_DOUBLE_EQ(f.rez.Stanje, s.stanje);
    }
    F_Slg_Izbor f;
    f.Ucitaj();
    // A name that matches nothing empties the grid whatever the list held, so the choice below has
    // no current row. The form must then neither close as accepted nor fill the id.
    f.polje("txtNaziv")->setText(tSlgIzbor("nema takvog"));
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(f.rez.Rob_Id, 0);
}

// The six boxes of F_Slg_Izbor narrow together; the text is a literal (an apostrophe
// too); all empty, every row.
TEST_F(SlgIzborDb, PretragaSestPolja) {
    const int vp = lager("Veleprodaja");
    const int a = roba({"A1", "Crni luk", 13, 4, 100, true, "860111"});
    const int b = roba({"A2", "Beli luk", 13, 4, 100, true, "860222"});
    const int c = roba({"B3", "O'Brien caj", 13, 4, 100, true, "860333"});
    for (int r : {a, b, c}) poz(vp, r, 1);
    F_Slg_Izbor::Ulaz u;
    u.lngZlgId = vp;
    F_Slg_Izbor f(u);
    f.Ucitaj();
    struct Slucaj {
        const char* sifra;
        const char* naziv;
        const char* barKod;
        std::set<int> redovi;
    };
    // "LUK" finds "luk", so case does not count, and "222" finds 860222, so the barcode need not
    // be typed from its start. The pair "b" and "luk" finds nothing, since the only B code is the
    // tea: the boxes are joined by and, not by or.
    const Slucaj slucajevi[] = {
        {"", "", "", {a, b, c}},  {"a", "", "", {a, b}}, {"a", "LUK", "", {a, b}},
        {"a", "luk", "222", {b}}, {"", "o'b", "", {c}},  {"b", "luk", "", {}},
        {"", "'", "", {c}},
    };
    // One form serves all the cases, so each must set all three boxes; one left alone would go on
    // narrowing with the previous text. Setting the text is enough to search, with no button or
    // Enter.
    for (const Slucaj& s : slucajevi) {
        f.polje("txtSifra")->setText(QLatin1String(s.sifra));
        f.polje("txtNaziv")->setText(QLatin1String(s.naziv));
        f.polje("txtBarKod")->setText(QLatin1String(s.barKod));
        EXPECT_EQ(prikazane(f), s.redovi) << s.sifra << "|" << s.naziv << "|" << s.barKod;
    }
}

// The retail chooser: base filter (one location, the option) under every search; a code box
// alone, the name and location boxes together; the barcode condition of the till over extra
// barcodes; with quantities off, every row, no quantity, the options fixed.
TEST_F(SlgIzborDb, PretragaMaloprodaje) {
    const int mp1 = lager("Prodavnica Centar", "Zlg_Maloprodaja");
    const int mp2 = lager("Prodavnica Luka", "Zlg_Maloprodaja");
    const int a = roba({"A1", "Mleko"});
    const int b = roba({"A2", "Mleko kiselo"});
    const int c = roba({"B3", "Hleb"});
    // Four positions for three articles: A1 has 5 in Centar and 0 in Luka, A2 has 2 in Luka, B3
    // has 0 in Centar. The expected rows below all follow from these.
    poz(mp1, a, 5);
    poz(mp2, a, 0);
    poz(mp2, b, 2);
    poz(mp1, c, 0);
    Sql::izvrsi(db(), tSlgIzbor("INSERT INTO Bar_Kodovi (Rob_Id, Bk_Kod) VALUES (:r, '999')"),
                {{tSlgIzbor("r"), c}});

    F_Slg_Izbor_Za_MLP f;
    f.Ucitaj();
    EXPECT_EQ(prikazane(f), (std::set<int>{a, b}));  // "> 0" at opening
    // Option 1 shows the positions without stock: A1 now comes from its row in Luka, and B3 from
    // Centar.
    f.IzaberiOpciju(1);
    EXPECT_EQ(prikazane(f), (std::set<int>{a, c}));
    f.IzaberiOpciju(2);
    // Counted as rows, because a set would fold the two positions of A1 and give 3.
    EXPECT_EQ(f.brojRedova(), 4);
    // The name alone would give three rows, A1 twice and A2 once; the location box must take away
    // the one in Centar.
    f.polje("txtNaziv")->setText(tSlgIzbor("mleko"));
    f.polje("txtLager")->setText(tSlgIzbor("luka"));
    EXPECT_EQ(f.brojRedova(), 2);  // A1 and A2 in Luka
    f.polje("txtSifra")->setText(tSlgIzbor("a2"));
    EXPECT_EQ(prikazane(f), (std::set<int>{b}));  // the code box alone
    // An apostrophe in the code box has to be plain text that matches nothing, not an error in the
    // condition.
    f.polje("txtSifra")->setText(tSlgIzbor("'"));
    EXPECT_EQ(f.brojRedova(), 0);
    // Changing the option also empties the search boxes, so the two rows with stock come back and
    // not a still narrowed list.
    f.IzaberiOpciju(0);
    EXPECT_TRUE(f.polje("txtNaziv")->text().isEmpty());
    EXPECT_EQ(f.brojRedova(), 2);

    F_Slg_Izbor_Za_MLP::Ulaz u;
    u.lngZlgIdFilter = mp2;
    F_Slg_Izbor_Za_MLP samoLuka(u);
    samoLuka.Ucitaj();
    // A1 also has a position in Luka, but with 0 in stock, so the opening option leaves it out.
    EXPECT_EQ(prikazane(samoLuka), (std::set<int>{b}));

    F_Slg_Izbor_Za_MLP::Ulaz bk;
    bk.strWhere.barKod(tSlgIzbor("999"));
    F_Slg_Izbor_Za_MLP poBarKodu(bk);
    poBarKodu.Ucitaj();
    // B3 has no stock, so the opening option would hide it. All positions must be chosen before
    // the barcode condition can show its row.
    poBarKodu.IzaberiOpciju(2);
    EXPECT_EQ(prikazane(poBarKodu), (std::set<int>{c}));

    sesija().blnPrikazatiKolicineNaKasi = false;
    F_Slg_Izbor_Za_MLP bez;
    bez.Ucitaj();
    EXPECT_EQ(bez.brojRedova(), 4);
    // With quantities off, choosing the "> 0" option must not narrow the list; the two positions
    // without stock stay.
    bez.IzaberiOpciju(0);
    EXPECT_EQ(bez.brojRedova(), 4);
    auto* grid = bez.findChild<QTableView*>(tSlgIzbor("Z_Grid"));
    const int k = bez.findChild<QTableView*>(tSlgIzbor("Z_Grid"))->model()->columnCount();
    bool stanjeVidljivo = false;
    // Looks for the quantity column by the start of its heading, not by position. It counts as
    // visible only if the grid does not hide it, so a hidden column and a missing one both satisfy
    // the check.
    for (int i = 0; i < k; ++i)
        if (grid->model()->headerData(i, Qt::Horizontal).toString().startsWith(tSlgIzbor("Koli")) &&
            !grid->isColumnHidden(i))
            stanjeVidljivo = true;
    EXPECT_FALSE(stanjeVidljivo);
    EXPECT_TRUE(bez.findChild<QWidget*>(tSlgIzbor("Frame"))->isHidden());

    bez.cmdOdaberi_Click();
    // The retail choice must bring the location with the article, since the same article can stand
    // in several rows.
    EXPECT_GT(bez.rez.Rob_Id, 0);
    EXPECT_GT(bez.rez.lngZlgId, 0);
    EXPECT_EQ(bez.rez.Sup_Id, 0);
}

// The cash register's location: none, one, the chooser for several (its choice or -1), and
// only the register's own location number.
TEST_F(SlgIzborDb, LagerZaKasu) {
    const int mp1 = lager("Kasa 1", "Zlg_Maloprodaja,Zlg_Lokalni");
    const int mp2 = lager("Kasa 2", "Zlg_Maloprodaja,Zlg_Lokalni");
    const int vp = lager("Stovariste", "Zlg_Lokalni");
    const int daleko = lager("Daleko", "Zlg_Maloprodaja");
    const int a = roba({"A1", "Jedan"});
    const int b = roba({"A2", "Dva"});
    const int c = roba({"A3", "Nijedan"});
    poz(mp1, a, 1);
    poz(mp1, b, 1);
    poz(mp2, b, 1);
    // This article is held at a local location that is not retail and at a retail one that is not
    // local. Neither qualifies, so both flags are required and the result is -1.
    poz(vp, c, 1);
    poz(daleko, c, 1);
    clsSLG slg;
    int otvoreno = 0;
    int izbor = 0;
    // Plays the user at the modal form. It reads izbor through a reference, so the test switches
    // from cancelling to choosing without installing a new handler.
    modalno = [&](QObject* o) {
        ++otvoreno;
        auto* f = qobject_cast<F_Slg_Izbor_Za_MLP_Po_Robi*>(o);
        EXPECT_TRUE(f);
        f->Ucitaj();
        EXPECT_EQ(f->brojRedova(), 2);
        // The comma expression cancels the form and then returns 0 as the modal result.
        if (izbor == 0) return f->reject(), 0;
        f->findChild<QLineEdit*>(tSlgIzbor("txtLager"))->setText(tSlgIzbor("kasa 2"));
        f->cmdOdaberi_Click();
        return 1;
    };
    EXPECT_EQ(F_Slg_Izbor_Za_MLP_Po_Robi::IzaberiLagerZaKasu(c), -1);
    EXPECT_EQ(F_Slg_Izbor_Za_MLP_Po_Robi::IzaberiLagerZaKasu(a), mp1);
    // Several: the class leaves the choice to the screen.
    EXPECT_EQ(slg.LagerRobeZaKasu(b), 0);
    // With no location or just one, the answer comes without a question, and the class itself
    // opens no form either.
    EXPECT_EQ(otvoreno, 0);
    EXPECT_EQ(F_Slg_Izbor_Za_MLP_Po_Robi::IzaberiLagerZaKasu(b), -1);
    izbor = 1;
    EXPECT_EQ(F_Slg_Izbor_Za_MLP_Po_Robi::IzaberiLagerZaKasu(b), mp2);
    EXPECT_EQ(otvoreno, 2);
    // The number matches Zlg_Red_Br, here 2 because the location was inserted second. It removes
    // the doubt for the article held at both, while the one held only at the first register now
    // gives -1. The form is not opened for either.
    sesija().lngZlgRedBr = 2;  // "Kasa 2"
    EXPECT_EQ(F_Slg_Izbor_Za_MLP_Po_Robi::IzaberiLagerZaKasu(b), mp2);
    EXPECT_EQ(F_Slg_Izbor_Za_MLP_Po_Robi::IzaberiLagerZaKasu(a), -1);
    EXPECT_EQ(otvoreno, 2);
}

// ---- Multiple choice against fake documents

// The fakes write their lines into a table, so a rollback shows.
class VisestrukiDb : public SlgIzborDb {
  protected:
    void SetUp() override {
        SlgIzborDb::SetUp();
        // Holds the lines of all three kinds of document, told apart by Dok. Fields that a
        // document does not have are written as 0.
        Shema::izvrsiDdl(
            db(),
            tSlgIzbor("CREATE TABLE Test_Stavke (Dok INTEGER, Rob_Id INTEGER, Zlg_Id INTEGER, "
                      "Zlg_Id_Vele INTEGER, Cena DOUBLE PRECISION, Kolicina DOUBLE PRECISION, "
                      "Pros DOUBLE PRECISION, Rabat DOUBLE PRECISION, Izmenjena INTEGER);"));
        // Must follow the base SetUp, which turns multiple choice off.
        sesija().blnIRMultiIzbor = true;
        // Quantities are typed and shown as in the program, under its own locale.
        PostaviLokal();
    }
    void TearDown() override {
        // The default locale belongs to the whole process, so it is put back for the tests that
        // follow.
        QLocale::setDefault(stari_);
        SlgIzborDb::TearDown();
    }
    // Initialised when the fixture is constructed, before SetUp changes the locale, so it holds
    // the earlier default.
    const QLocale stari_;
    // Returns the article id, which is positive and so serves the fakes as the id of a line
    // successfully added.
    int upisi(int dok, int rob, int zlg, int zlgVele, double cena, double kol, double pros,
              double rabat) {
        return Sql::skalar(
                   db(),
                   tSlgIzbor("INSERT INTO Test_Stavke (Dok, Rob_Id, Zlg_Id, Zlg_Id_Vele, Cena, "
                             "Kolicina, Pros, Rabat, Izmenjena) "
                             "VALUES (:d, :r, :z, :zv, :c, :k, :p, :rb, 0) RETURNING Rob_Id"),
                   {{tSlgIzbor("d"), dok},
                    {tSlgIzbor("r"), rob},
                    {tSlgIzbor("z"), zlg},
                    {tSlgIzbor("zv"), zlgVele},
                    {tSlgIzbor("c"), cena},
                    {tSlgIzbor("k"), kol},
                    {tSlgIzbor("p"), pros},
                    {tSlgIzbor("rb"), rabat}})
            .toInt();
    }
    bool ima(int dok, int rob) {
        return Sql::skalar(
                   db(),
                   tSlgIzbor("SELECT COUNT(*) FROM Test_Stavke WHERE Dok = :d AND Rob_Id = :r"),
                   {{tSlgIzbor("d"), dok}, {tSlgIzbor("r"), rob}})
                   .toInt() > 0;
    }
    RecordSet stavke() {
        return Sql::upit(db(), tSlgIzbor("SELECT * FROM Test_Stavke ORDER BY Rob_Id"));
    }
    // Switches read by the fakes at each call, so a test can make the next add or recompute fail
    // without registering a new document. The counter shows how often the invoice was told to
    // announce a change.
    bool odbitiDodaj = false, odbitiIzmeni = false;
    int javniPozic = 0;

    struct Racun : VisestrukiIzbor::IzlazniRacun {
        VisestrukiDb* d;
        explicit Racun(VisestrukiDb* d) : d(d) {}
        bool RobaVecPostojiNaRacunu(int z, int r) override { return d->ima(z, r); }
        double DajRabatSaKomisioneOtpremnice(int, int) override { return 3; }
        // A refused add returns -1 here and 0 in the retail fake; in both cases nothing is
        // written.
        int Dodaj(const VisestrukiIzbor::StavkaRacuna& s) override {
            return d->odbitiDodaj ? -1
                                  : d->upisi(s.lngZirId, s.lngRobId, 0, 0, s.dblCena, s.dblKolicina,
                                             s.dblProsCen, s.dblRabat);
        }
        // Writes nothing and only reports the outcome. By this point Dodaj has inserted its row,
        // so a false here tests whether that row is rolled back.
        bool Izmeni(int, const VisestrukiIzbor::StavkaRacuna&) override { return !d->odbitiIzmeni; }
        void JavniPozic() override { ++d->javniPozic; }
    };
    // The test keeps its own pointer to this fake and changes the receiving location and the
    // selling-price flag between cases; Vidi hands out the current values each time.
    struct Pren : VisestrukiIzbor::Prenosnica {
        VisestrukiDb* d;
        int ponor = 0;
        bool prodCen = false;
        explicit Pren(VisestrukiDb* d) : d(d) {}
        bool Vidi(int, VisestrukiIzbor::ZaglavljePrenosnice& z) override {
            z.lngZlgIdPonor = ponor;
            z.blnProdCen = prodCen;
            return true;
        }
        bool RobaVecPostojiNaPrenosnici(int z, int r) override { return d->ima(z, r); }
        int SledeciRedniBroj(int) override { return 1; }
        int DodajStavku(const VisestrukiIzbor::StavkaPrenosnice& s) override {
            return d->upisi(s.lngZprenId, s.lngRobId, 0, 0, s.dblProdCen, s.dblKolicina,
                            s.dblProsCen, 0);
        }
    };
    struct Mlp : VisestrukiIzbor::MaloprodajniRacun {
        VisestrukiDb* d;
        explicit Mlp(VisestrukiDb* d) : d(d) {}
        bool RobaVecPostojiNaRacunu(int z, int r) override { return d->ima(z, r); }
        int Dodaj(const VisestrukiIzbor::StavkaMLP& s) override {
            // Keeps both the line's location and the supplying one, since the retail test checks
            // how the two are derived from the chosen row.
            return d->odbitiDodaj ? 0
                                  : d->upisi(s.lngZimId, s.lngRobId, s.lngZlgId, s.lngZlgIdVele,
                                             s.dblProdCen, s.dblKolicina, 0, 0);
        }
        bool Izmeni(int, const VisestrukiIzbor::StavkaMLP&) override { return !d->odbitiIzmeni; }
    };
};

void pritisni(QWidget* w, int kljuc) {
    // sendEvent delivers the key directly and returns after it is handled, so the form needs
    // neither focus nor a visible window, and the event can live on the stack.
    QKeyEvent e(QEvent::KeyPress, kljuc, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Invoice: the line at the location's price rule, the quantity typed; a line already there
// asks (no: nothing); a refused add or a refused recompute leaves nothing; the chooser stays
// open with Rob_Id 0; without the parameter it is a single choice.
TEST_F(VisestrukiDb, Racun) {
    const int vp = lager("Veleprodaja", "Zlg_Veleprodaja,Zlg_Prod_Cen");
    const int a = roba({"A1", "Prva", 13, 4, 100});
    const int b = roba({"A2", "Druga", 13, 4, 100});
    poz(vp, a, 10, 40, 90);
    poz(vp, b, 10, 40, 90);
    VisestrukiIzbor::registrujIzlazniRacun(std::make_shared<Racun>(this));
    F_Slg_Izbor::Ulaz u;
    u.lngZlgId = vp;
    // The invoice number ends up in the Dok column, which is why the checks below ask for document
    // 7.
    u.lngZirIdZaSve = 7;
    F_Slg_Izbor f(u);
    f.Ucitaj();
    ASSERT_TRUE(f.visestrukiIzbor());
    EXPECT_FALSE(f.polje("txtKolicina")->isHidden());
    f.polje("txtSifra")->setText(tSlgIzbor("A1"));
    pritisni(f.polje("txtSifra"), Qt::Key_Return);
    // The comma is the decimal sign under the locale set in SetUp; the line must hold 2.5. Enter
    // in this box adds the line, and the box is then emptied for the next one.
    f.polje("txtKolicina")->setText(tSlgIzbor("2,5"));
    pritisni(f.polje("txtKolicina"), Qt::Key_Return);
    EXPECT_TRUE(f.polje("txtKolicina")->text().isEmpty());
    RecordSet s = stavke();
    ASSERT_EQ(s.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(s.value(tSlgIzbor("Cena")).toDouble(),
                     90);  // kept at selling price and wholesale
    EXPECT_DOUBLE_EQ(s.value(tSlgIzbor("Kolicina")).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(s.value(tSlgIzbor("Pros")).toDouble(), 40);
    EXPECT_DOUBLE_EQ(s.value(tSlgIzbor("Rabat")).toDouble(), 3);
    EXPECT_EQ(javniPozic, 1);
    EXPECT_EQ(f.rez.Rob_Id, 0);
    EXPECT_EQ(f.result(), 0);

    // The answers are used in order: the first repeat is declined and leaves one line, the second
    // is accepted and adds a second line for the same article.
    poruke.odgovori = {modOpsti::IzlazNe, modOpsti::IzlazDa};
    f.cmdOdaberi_Click();
    EXPECT_EQ(stavke().RecordCount(), 1);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, tSlgIzbor("IR"));
    f.cmdOdaberi_Click();
    EXPECT_EQ(stavke().RecordCount(), 2);

    f.polje("txtSifra")->setText(tSlgIzbor("A2"));
    // Both switches are set in each round, so the refusal from the first does not carry into the
    // second. First the add itself fails; then the add writes its row and the recompute refuses,
    // and the row must be gone again.
    for (auto [dodaj, izmeni] : {std::pair{true, false}, std::pair{false, true}}) {
        odbitiDodaj = dodaj;
        odbitiIzmeni = izmeni;
        f.cmdOdaberi_Click();
        EXPECT_FALSE(ima(7, b));
    }
    // Only the two successful adds of A1 were announced; the two refused attempts for A2 were not.
    EXPECT_EQ(javniPozic, 2);

    // The input still names the invoice, so the session parameter alone decides here that the form
    // is a single choice.
    sesija().blnIRMultiIzbor = false;
    F_Slg_Izbor jedan(u);
    jedan.Ucitaj();
    EXPECT_FALSE(jedan.visestrukiIzbor());
}

// Transfer: an article already there is refused; the price from the receiving position, else 0,
// else with the transfer at selling price the taxed article price, whole (half to even) or to
// the half for "KRESIN".
TEST_F(VisestrukiDb, Prenosnica) {
    const int izvor = lager("Izvor");
    const int ponor = lager("Ponor", "Zlg_Maloprodaja");
    const int a = roba({"A1", "Ima u ponoru", 13, 4, 100});
    const int b = roba({"A2", "Nema u ponoru", 13, 4, 10.5});
    poz(izvor, a, 10, 40);
    poz(izvor, b, 10, 4);
    // The receiving position has no stock and still supplies the price 133: its existence counts,
    // not its balance.
    poz(ponor, a, 0, 0, 133);
    auto pren = std::make_shared<Pren>(this);
    pren->ponor = ponor;
    VisestrukiIzbor::registrujPrenosnicu(pren);
    struct Slucaj {
        bool prodCen;
        const char* tipIR;
        int rob;
        double cena;
    };
    // For A2, 10.5 with 20 % tax is 12.6: rounded to a whole number that is 13, and to the nearest
    // half 12.5. With the transfer not at selling price the same article gets 0.
    const Slucaj slucajevi[] = {
        {false, "", a, 133}, {false, "", b, 0}, {true, "", b, 13}, {true, "KRESIN", b, 12.5}};
    int dok = 100;
    for (const Slucaj& s : slucajevi) {
        pren->prodCen = s.prodCen;
        sesija().strTipIR = QLatin1String(s.tipIR);
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = izvor;
        // Each case gets its own document number; with a shared one, the second case for A2 would
        // be refused as already present.
        u.lngZprenIdZaSve = ++dok;
        F_Slg_Izbor f(u);
        f.Ucitaj();
        f.polje("txtSifra")->setText(s.rob == a ? tSlgIzbor("A1") : tSlgIzbor("A2"));
        f.polje("txtKolicina")->setText(tSlgIzbor("1"));
        f.cmdOdaberi_Click();
        RecordSet r = Sql::upit(db(), tSlgIzbor("SELECT Cena FROM Test_Stavke WHERE Dok = :d"),
                                {{tSlgIzbor("d"), dok}});
        ASSERT_EQ(r.RecordCount(), 1) << s.tipIR;
        EXPECT_DOUBLE_EQ(r.value(tSlgIzbor("Cena")).toDouble(), s.cena) << s.prodCen << s.tipIR;
        // The second choice of the same article must give the message and leave the count at one;
        // unlike the invoice, the transfer does not ask.
        f.cmdOdaberi_Click();
        EXPECT_EQ(poruke.poruke.back().tekst, tSlgIzbor("Roba ve} postoji na prenosnici!"));
        EXPECT_EQ(Sql::skalar(db(), tSlgIzbor("SELECT COUNT(*) FROM Test_Stavke WHERE Dok = :d"),
                              {{tSlgIzbor("d"), dok}})
                      .toInt(),
                  1);
    }
    // 10 with 25 % is exactly 12.5, a true tie, which goes to the even 12 and not to 13. With
    // halves allowed it needs no rounding.
    EXPECT_DOUBLE_EQ(VisestrukiIzbor::CenaSaPorezom(10, 25, false), 12);  // 12.5 to even
    EXPECT_DOUBLE_EQ(VisestrukiIzbor::CenaSaPorezom(10, 25, true), 12.5);
}

// Retail: the line's location and price by the row's location (a retail one; one that
// supplies a discount shop, wholesale or not, with or without a position there); "Roba
// uba~ena! " only for a line that was added; an article already there adds nothing.
TEST_F(VisestrukiDb, Maloprodaja) {
    const int diskont = lager("Diskont", "Zlg_Maloprodaja");
    const int mp = lager("Prodavnica", "Zlg_Maloprodaja");
    const int vpDob = lager("Veleprodaja", "Zlg_Veleprodaja", diskont);
    const int dob = lager("Magacin", "", diskont);
    const int a = roba({"A1", "Ima u diskontu", 13, 4, 100});
    const int b = roba({"A2", "Nema u diskontu", 13, 4, 10.5});
    // A1 has a position in the discount shop, without stock but priced at 115; A2 has none there.
    // The cases below turn on this difference.
    poz(diskont, a, 0, 0, 115);
    poz(mp, a, 3, 0, 130);
    // Both suppliers need stock, because the form opens on positions above 0 and would otherwise
    // show no row to choose.
    for (int z : {vpDob, dob}) {
        poz(z, a, 3);
        poz(z, b, 3);
    }
    VisestrukiIzbor::registrujMaloprodajniRacun(std::make_shared<Mlp>(this));
    struct Slucaj {
        int zlg, rob, zlgLinije, zlgVele;
        double cena;
    };
    // For a supplier the line goes to the shop it supplies, and the supplier is kept as the second
    // location; for a retail row the second is 0. The taxed prices are 100 with 20 %, or 120, and
    // 10.5 with 20 %, or 12.6, rounded to 13.
    const Slucaj slucajevi[] = {
        {mp, a, mp, 0, 130},              // retail: its own selling price
        {vpDob, a, diskont, vpDob, 115},  // wholesale, position in the shop: its price
        {dob, a, diskont, dob, 120},      // not wholesale, position: taxed article price
        {vpDob, b, diskont, vpDob, 13},   // wholesale, no position: taxed and rounded
        {dob, b, diskont, dob, 10.5},     // neither: the article's price
    };
    int dok = 200;
    for (const Slucaj& s : slucajevi) {
        F_Slg_Izbor_Za_MLP::Ulaz u;
        u.lngZimIdZaSve = ++dok;
        u.lngZlgIdFilter = s.zlg;
        F_Slg_Izbor_Za_MLP f(u);
        f.Ucitaj();
        ASSERT_TRUE(f.visestrukiIzbor());
        f.polje("txtSifra")->setText(s.rob == a ? tSlgIzbor("A1") : tSlgIzbor("A2"));
        ASSERT_EQ(f.brojRedova(), 1);
        f.polje("txtKolicina")->setText(tSlgIzbor("2"));
        // Messages pile up over the whole loop, so each case compares with the count just before
        // its own choice.
        const size_t pre = poruke.poruke.size();
        f.cmdOdaberi_Click();
        RecordSet r = Sql::upit(db(), tSlgIzbor("SELECT * FROM Test_Stavke WHERE Dok = :d"),
                                {{tSlgIzbor("d"), dok}});
        ASSERT_EQ(r.RecordCount(), 1);
        EXPECT_EQ(r.value(tSlgIzbor("Zlg_Id")).toInt(), s.zlgLinije);
        EXPECT_EQ(r.value(tSlgIzbor("Zlg_Id_Vele")).toInt(), s.zlgVele);
        EXPECT_DOUBLE_EQ(r.value(tSlgIzbor("Cena")).toDouble(), s.cena);
        ASSERT_EQ(poruke.poruke.size(), pre + 1);
        EXPECT_EQ(poruke.poruke.back().tekst, tSlgIzbor("Roba uba~ena! 2,00 kom"));
        f.cmdOdaberi_Click();  // already there: nothing, no message
        EXPECT_EQ(Sql::skalar(db(), tSlgIzbor("SELECT COUNT(*) FROM Test_Stavke WHERE Dok = :d"),
                              {{tSlgIzbor("d"), dok}})
                      .toInt(),
                  1);
        EXPECT_EQ(poruke.poruke.size(), pre + 1);
    }
    // A refused recompute takes the add back, with no message.
    F_Slg_Izbor_Za_MLP::Ulaz u;
    u.lngZimIdZaSve = 999;
    u.lngZlgIdFilter = mp;
    F_Slg_Izbor_Za_MLP f(u);
    f.Ucitaj();
    // The form is limited to the shop where only A1 is held, so A1 is the row chosen. The fake
    // inserts it and then refuses the recompute, so a row left for document 999 would mean that
    // the add was not taken back.
    odbitiIzmeni = true;
    const size_t pre = poruke.poruke.size();
    f.cmdOdaberi_Click();
    EXPECT_FALSE(ima(999, a));
    EXPECT_EQ(poruke.poruke.size(), pre);
}

}  // namespace
