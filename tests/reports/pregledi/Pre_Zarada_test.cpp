// The sales margin: the list per location and kind with its three options, the analysis opened
// from a row (its kind, the view asked, the customer column, the salesperson, the literal
// filter, the stock card) and the two layouts' page models on one fixture: the groups in the
// rows' order, each footer the sum of its printed rows, amounts the Serbian way, nothing cut.
#include "reports/pregledi/Pre_Zarada.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/jezici/clsJezici.h"
#include "core/jezici/modMultiKulti.h"
#include "core/modMetod.h"
#include "data/Tekst.h"
#include "tests/reports/pregledi/NistaOdseceno.h"
#include "tests/retail/racuni/Racun.h"
#include "tests/support/TekstoviStrana.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"
#include "ui/report/Crtac.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <memory>

using namespace zorel;

namespace {

class ZaradaDb : public test::MaloprodajaDb {
  protected:
    void SetUp() override {
        MaloprodajaDb::SetUp();
        const int p0 = stopa(0);
        const int g1 =
            id("INSERT INTO Grupe_Roba (Kom_Id, Grp_Red_Br, Grp_Naziv) VALUES (1, 1, "
               "'Pića') RETURNING Grp_Id");
        const int g2 =
            id("INSERT INTO Grupe_Roba (Kom_Id, Grp_Red_Br, Grp_Naziv) VALUES (1, 2, "
               "'Hrana') RETURNING Grp_Id");
        a = roba("A");
        const int b = roba("B"), c = roba("C"), u = roba("U", 1);
        // U is left out, so it has no article group; its printed section later shows an empty
        // fldGrpRedBr.
        for (auto [r, g] : {std::pair{a, g1}, {b, g2}, {c, g1}})
            Sql::izvrsi(db(), s("UPDATE Roba SET Grp_Id = :g WHERE Rob_Id = :r"),
                        {{s("g"), g}, {s("r"), r}});
        const int k1 = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('K1') RETURNING Pl_Id");
        const int k2 = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('K2') RETURNING Pl_Id");
        prodavac =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Peric', 'Pera') "
               "RETURNING Fl_Id");
        // The date must lie inside the period that analitika sets, 1 January to 20 June 2026, or
        // the analyses come out empty.
        const QDateTime dan(QDate(2026, 6, 10), QTime(11, 0));
        const int r1 = racun(dan), r2 = racun(dan), r3 = racun(dan);
        // Adds an invoice line, then writes its purchase price onto it, so that the cost per line
        // is known and does not depend on stock. Sales are expected without tax taken off: 3.333 x
        // 99.99 = 333.27.
        const auto linija = [&](int z, int robId, double kol, double cena, double nabavna) {
            clsStavkeMLPracuna().IzmeniProsecnuCenu(stavka(z, robId, p0, kol, cena), nabavna, 0);
        };
        linija(r1, a, 3.333, 99.99, 75);  // 333.27 at 249.975
        linija(r1, b, 2, 10.01, 5.5);
        linija(r2, c, 1.5, 20, 12.34);
        linija(r3, a, 1, 99.99, 75);
        linija(r3, u, 2, 12, 4);
        // r3 keeps no customer, so its lines for A and U fall under an empty name. A is thus sold
        // twice, once to K1 and once to nobody, which the customer view keeps as two rows and the
        // supplier view joins into one.
        for (auto [z, pl] : {std::pair{r1, k1}, {r2, k2}})
            Sql::izvrsi(db(), s("UPDATE Zim_Rac SET Pl_Id = :p WHERE Zim_Id = :z"),
                        {{s("p"), pl}, {s("z"), z}});
        // Only r1 has a salesperson, so a filter on that person must leave the lines of A and B.
        Sql::izvrsi(db(), s("UPDATE Zim_Rac SET Fl_Id_Prodavac = :f WHERE Zim_Id = :z"),
                    {{s("f"), prodavac}, {s("z"), r1}});
        for (int z : {r1, r2, r3}) proknjizi(z);
        // Leaves 10 - 3.333 = 6.667 of A in stock, the one row behind the projected margin.
        Sql::izvrsi(db(),
                    s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
                      "Slg_Prod_Cen) VALUES (:l, :r, 10, 3.333, 75, 99.99)"),
                    {{s("l"), lager}, {s("r"), a}});
        // Runs in place of showing a modal form. The name is recorded first, then the answer for
        // Izb_Opcije is taken from the front of the queue (0 when it is empty), and naFormu comes
        // last, so a test's hook sees the answer already set.
        Modalno::postaviRukovaoca([this](QObject* o) {
            prikazane.push_back(o->objectName());
            if (o->objectName() == QLatin1String("Izb_Opcije"))
                izbori::opcije().lngOpcija = odgovori.empty() ? 0 : odgovori.front();
            if (o->objectName() == QLatin1String("Izb_Opcije") && !odgovori.empty())
                odgovori.erase(odgovori.begin());
            if (naFormu) naFormu(o);
            return 1;
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is dropped before the base class takes its own
        // part down.
        Modalno::postaviRukovaoca({});
        MaloprodajaDb::TearDown();
    }
    // The analysis of the location's sales over the first half of the year, in view `pogled`.
    std::unique_ptr<Pre_Zarada_Analitika> analitika(int zlgId, int pogled) {
        // The fields are filled before Ucitaj, which asks for the view through Izb_Opcije and
        // takes `pogled` from the queue. blnProdaja is left at its default, which gives the
        // analysis of sales and not of stock.
        auto f = std::make_unique<Pre_Zarada_Analitika>();
        f->lngZlgId = zlgId;
        f->strZlg = s("Prodavnica");
        f->dtOd = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
        f->dtDo = QDateTime(QDate(2026, 6, 20), QTime(0, 0));
        f->blnProdCen = true;
        odgovori = {pogled};
        f->Ucitaj();
        return f;
    }

    int a = 0, prodavac = 0;
    // Answers for Izb_Opcije, used up front first. A test must refill it before each load or
    // refresh that asks for the view.
    std::vector<int> odgovori;
    std::vector<QString> prikazane;
    // Called for each modal form, nested ones included, so a hook has to check which form it was
    // given.
    std::function<void(QObject*)> naFormu;
};

RecordSet redoviZarade(const QTableView* g) { return modRs::PrikazaniRedovi(g); }

// "object=text" of the page's texts of the objects named.
std::vector<QString> tekstoviZarade(report::StranicaModel& m, const QStringList& objekti) {
    // Reads the first page alone and returns the texts in the page's order, not in that of
    // `objekti`. Comparing the whole vector therefore checks the sequence of sections as well as
    // the values.
    std::vector<QString> r;
    const auto st = m.stranica(0);
    for (const report::Stavka& x : st->stavke)
        if (x.vrsta == report::Stavka::Tekst && objekti.contains(x.objekat, Qt::CaseInsensitive))
            r.push_back(x.objekat + u'=' + m.tekst(x));
    return r;
}
TEST_F(ZaradaDb, ListaPoLagerimaIAnalitika) {
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("Pre_Zarada")));
    auto* f = qobject_cast<Pre_Zarada*>(o.get());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->findChild<QRadioButton*>(s("optSve"))->isChecked());
    // Every row of each kind; sales in cents, the margin their difference.
    struct Slucaj {
        const char* opcija;
        std::vector<int> lageri;
    };
    // Lager is 0 on the sales row and 1 on the stock row, and optSve must list sales first. The
    // row count is asserted before the cursor walks, so MoveNext does not run past a short list.
    for (const Slucaj& c : {Slucaj{"optSve", {0, 1}}, {"optProdaja", {0}}, {"optZalihe", {1}}}) {
        SCOPED_TRACE(c.opcija);
        f->findChild<QRadioButton*>(QLatin1String(c.opcija))->click();
        RecordSet rs = redoviZarade(f->grd());
        ASSERT_EQ(rs.RecordCount(), int(c.lageri.size()));
        for (int l : c.lageri) {
            EXPECT_EQ(rs.value(s("Lager")).toInt(), l);
            EXPECT_EQ(rs.value(s("Zlg_Id")).toInt(), lager);
            rs.MoveNext();
        }
    }
    f->findChild<QRadioButton*>(s("optProdaja"))->click();
    RecordSet rs = redoviZarade(f->grd());
    // 249.975 + 11 + 18.51 + 75 + 8 = 362.485; 333.27 + 20.02 + 30 + 99.99 + 24.
    EXPECT_NEAR(rs.value(s("Nabavna_vrednost")).toDouble(), 362.48, 1e-9);
    EXPECT_NEAR(rs.value(s("Prodajna_vrednost")).toDouble(), 507.28, 1e-9);
    // The list's margin follows from its rounded sums: 507.28 - 362.48 = 144.80. The analysis
    // rounds the cost row by row, reaching 362.49 and a margin of 144.79, so the two differ by a
    // cent and both figures are expected.
    EXPECT_NEAR(rs.value(s("Zarada")).toDouble(), 144.80, 1e-9);

    // The list print: its title and the totals of the three amounts over the rows shown.
    f->findChild<QRadioButton*>(s("optSve"))->click();
    f->Stampaj();
    const QStringList lista = test::tekstoviStrana(Izv_Opsti::instanca().rptIzvor);
    EXPECT_TRUE(lista.contains(s("Zbirne vrednosti")));
    // Cost 362.48 + 500.02 = 862.50, sales value 507.28 + 555.53 = 1062.81, margin 144.80 + 55.51
    // = 200.31. Both kinds have to be on the list when it is printed, hence the switch back to
    // optSve.
    for (const char* zbir : {"862,50", "1.062,81", "200,31"})  // sales and stock
        EXPECT_TRUE(lista.contains(QLatin1String(zbir))) << zbir;

    // From the stock row: "Zalihe" and the projected title; the view asked once.
    f->findChild<QRadioButton*>(s("optZalihe"))->click();
    bool videla = false;
    // The handler takes the place of the modal loop, so the hook loads the analysis itself. Ucitaj
    // then opens Izb_Opcije, which enters this same hook again and leaves at the cast.
    naFormu = [&](QObject* x) {
        auto* an = qobject_cast<Pre_Zarada_Analitika*>(x);
        if (!an) return;
        // Shows that the checks below were reached; without it the test would pass if the analysis
        // had not opened. An ASSERT failing inside the lambda leaves the lambda alone, not the
        // test.
        videla = true;
        an->Ucitaj();
        EXPECT_TRUE(an->findChild<QRadioButton*>(s("optZalihe"))->isChecked());
        EXPECT_FALSE(an->findChild<QRadioButton*>(s("optProdaja"))->isChecked());
        EXPECT_EQ(an->lngZlgId, lager);
        EXPECT_TRUE(an->blnProdCen);
        EXPECT_FALSE(an->blnProdaja);
        RecordSet r = redoviZarade(an->grd());
        ASSERT_EQ(r.RecordCount(), 1);
        // 6.667 x 75 = 500.025 and 6.667 x 99.99 / 1.2 = 555.528 in cents.
        EXPECT_NEAR(r.value(s("Nabavna_vrednost")).toDouble(), 500.02, 1e-9);
        EXPECT_NEAR(r.value(s("Prodajna_vrednost")).toDouble(), 555.53, 1e-9);
        EXPECT_NEAR(r.value(s("Zarada")).toDouble(), 55.51, 1e-9);
        const auto m = an->Izvestaj(1);
        EXPECT_EQ(m->tekst(*m->stranica(0)->prva(s("txtNaslov"))),
                  s("Analitika projektovane zarade"));
    };
    odgovori = {1};
    prikazane.clear();
    f->Analitika();
    EXPECT_TRUE(videla);
    EXPECT_EQ(prikazane, (std::vector<QString>{s("Pre_Zarada_Analitika"), s("Izb_Opcije")}));

    // An empty list: "Analitika" does nothing.
    Sql::izvrsi(db(), s("DELETE FROM Stv_Lag"));
    // optZalihe is still chosen, so deleting the stock rows empties the grid although the sales
    // remain.
    f->findChild<QPushButton*>(s("cmdOsvezi"))->click();
    ASSERT_EQ(f->grd()->model()->rowCount(), 0);
    prikazane.clear();
    f->Analitika();
    EXPECT_TRUE(prikazane.empty());
}

// One load in the customer view serves the grid, both layouts, the filter and the stock card in
// turn; the filter boxes are cleared again before the card is opened.
TEST_F(ZaradaDb, IzgledaAnalitikePoKupcima) {
    const auto f = analitika(lager, 2);  // domestic customers
    EXPECT_TRUE(f->blnPoKupcima());
    EXPECT_TRUE(f->blnImaDobavljaca());
    EXPECT_TRUE(f->findChild<QRadioButton*>(s("optProdaja"))->isChecked());
    ASSERT_EQ(redoviZarade(f->grd()).RecordCount(), 5);
    const int kolona = modRs::DajIndeksKolone(f->grd(), s("Dobavljac"));
    EXPECT_EQ(kolona, 1);
    // isColumnHidden wants the field's index in the model's record set, which is not the same
    // number as `kolona`, a position among modRs::Kolone.
    EXPECT_FALSE(f->grd()->isColumnHidden(
        modRs::ModelGrida(f->grd())->recordSet().indeksPolja(s("Dobavljac"))));
    EXPECT_EQ(modRs::Kolone(f->grd())[1].naslov, s("Kupac"));

    // 3.333 sold at 99.99, bought at 75.00: 249.975 in cents, the margin of the cents.
    RecordSet rs = redoviZarade(f->grd());
    // The first row is A sold without a customer, from r3; the second is A sold to K1.
    rs.MoveNext();
    EXPECT_EQ(rs.value(s("Dobavljac")).toString(), s("K1"));
    EXPECT_NEAR(rs.value(s("Kolicina")).toDouble(), 3.333, 1e-9);
    EXPECT_NEAR(rs.value(s("Nabavna_vrednost")).toDouble(), 249.98, 1e-9);
    EXPECT_NEAR(rs.value(s("Prodajna_vrednost")).toDouble(), 333.27, 1e-9);
    EXPECT_NEAR(rs.value(s("Zarada")).toDouble(), 83.29, 1e-9);

    // The texts to pick from a page: the section headings, the article codes, and the footers of
    // group, customer and whole report.
    const QStringList objekti = {s("fldDobavljac"),
                                 s("fldGrpRedBr"),
                                 s("fldROB_SIFRA"),
                                 s("fldGrupaZARADA"),
                                 s("fldDobavljacZARADA"),
                                 s("fldUkupnoNABAVNA_VREDNOST"),
                                 s("fldUkupnoPRODAJNA_VREDNOST"),
                                 s("fldUkupnoZARADA"),
                                 s("fldUkupnoUCESCE")};
    // Both layouts end with the same totals, the sums of the rounded rows: 249.98 + 11 + 18.51 +
    // 75 + 8 = 362.49 for cost and 507.28 - 362.49 = 144.79 for margin.
    const std::vector<QString> kraj = {s("fldUkupnoNABAVNA_VREDNOST=362,49"),
                                       s("fldUkupnoPRODAJNA_VREDNOST=507,28"),
                                       s("fldUkupnoZARADA=144,79"), s("fldUkupnoUCESCE=100,00")};
    struct Slucaj {
        int opcija;
        std::vector<QString> ocekivano;
    };
    // Layout 1 nests article groups inside customers: K1 has 83.29 in group 1 and 9.02 in group 2,
    // together 92.31. Layout 2 nests customers inside groups: group 1 has 24.99 without a customer
    // and 83.29 for K1, together 108.28. A section breaks when its value changes from row to row,
    // so equal values further down are not gathered: the empty customer opens twice in layout 1,
    // and group 1 opens again for C in layout 2.
    const Slucaj slucajevi[] = {
        {1,
         {s("fldDobavljac="),
          s("fldGrpRedBr=1"),
          s("fldROB_SIFRA=A"),
          s("fldGrupaZARADA=24,99"),
          s("fldDobavljacZARADA=24,99"),
          s("fldDobavljac=K1"),
          s("fldGrpRedBr=1"),
          s("fldROB_SIFRA=A"),
          s("fldGrupaZARADA=83,29"),
          s("fldGrpRedBr=2"),
          s("fldROB_SIFRA=B"),
          s("fldGrupaZARADA=9,02"),
          s("fldDobavljacZARADA=92,31"),
          s("fldDobavljac=K2"),
          s("fldGrpRedBr=1"),
          s("fldROB_SIFRA=C"),
          s("fldGrupaZARADA=11,49"),
          s("fldDobavljacZARADA=11,49"),
          s("fldDobavljac="),
          s("fldGrpRedBr="),
          s("fldROB_SIFRA=U"),
          s("fldGrupaZARADA=16,00"),
          s("fldDobavljacZARADA=16,00")}},
        {2,
         {s("fldGrpRedBr=1"),
          s("fldDobavljac="),
          s("fldROB_SIFRA=A"),
          s("fldDobavljacZARADA=24,99"),
          s("fldDobavljac=K1"),
          s("fldROB_SIFRA=A"),
          s("fldDobavljacZARADA=83,29"),
          s("fldGrupaZARADA=108,28"),
          s("fldGrpRedBr=2"),
          s("fldDobavljac=K1"),
          s("fldROB_SIFRA=B"),
          s("fldDobavljacZARADA=9,02"),
          s("fldGrupaZARADA=9,02"),
          s("fldGrpRedBr=1"),
          s("fldDobavljac=K2"),
          s("fldROB_SIFRA=C"),
          s("fldDobavljacZARADA=11,49"),
          s("fldGrupaZARADA=11,49"),
          s("fldGrpRedBr="),
          s("fldDobavljac="),
          s("fldROB_SIFRA=U"),
          s("fldDobavljacZARADA=16,00"),
          s("fldGrupaZARADA=16,00")}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opcija);
        const auto m = f->Izvestaj(c.opcija);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->brojStrana(), 1);
        std::vector<QString> ocekivano = c.ocekivano;
        ocekivano.insert(ocekivano.end(), kraj.begin(), kraj.end());
        EXPECT_EQ(tekstoviZarade(*m, objekti), ocekivano);
        const auto st = m->stranica(0);
        EXPECT_EQ(m->tekst(*st->prva(s("txtNaslov"))), s("Analitika ostvarene zarade"));
        EXPECT_EQ(m->tekst(*st->prva(s("lblDobKup"))), s("Kupac"));
        EXPECT_EQ(m->tekst(*st->prva(s("txtLager"))), s("Lager: Prodavnica"));
        EXPECT_EQ(m->tekst(*st->prva(s("txtRazdoblje"))), s("Razdoblje: 01.01.2026 - 20.06.2026"));
        // Quantities print with at least two decimals and a third when they have one: 1 as 1,00
        // but 3.333 in full.
        EXPECT_EQ(m->tekst(*st->prva(s("fldKOLICINA"))), s("1,00"));
        EXPECT_EQ(m->tekst(*st->objekta(s("fldKOLICINA"))[1]), s("3,333"));
        EXPECT_EQ(m->tekst(*st->prva(s("fldGrpNaziv"))), s("Pića"));
        test::nistaOdseceno(*m);
    }
    EXPECT_EQ(f->Izvestaj(3), nullptr);

    // The filter narrows the grid and the printout alike; empty boxes keep every row.
    auto boxes = modRs::FilterPolja(f.get());
    ASSERT_EQ(boxes.size(), 4u);
    // Matches code "A" whatever the case and leaves its two rows, whose margins 24.99 + 83.29 make
    // the 108,28 printed below.
    boxes[3]->setText(s("a"));
    EXPECT_EQ(f->grd()->model()->rowCount(), 2);
    const auto m = f->Izvestaj(1);
    EXPECT_EQ(tekstoviZarade(*m, {s("fldUkupnoZARADA")}),
              std::vector<QString>{s("fldUkupnoZARADA=108,28")});
    // Boxes combine: with "a" still in box 3, "k1" leaves just the row of A sold to K1. The quote
    // after it must match no customer and must not upset the filter expression.
    boxes[1]->setText(s("k1"));
    EXPECT_EQ(f->grd()->model()->rowCount(), 1);
    boxes[1]->setText(s("'"));  // taken as it stands
    EXPECT_EQ(f->grd()->model()->rowCount(), 0);
    for (QLineEdit* b : boxes) b->clear();
    EXPECT_EQ(f->grd()->model()->rowCount(), 5);

    // The stock card of the current row's article at the location, for the to date's year.
    QObject* kartica = nullptr;
    // The properties are read while the card is being shown; after the click the pointer is just
    // compared with null and not followed.
    naFormu = [&](QObject* x) {
        if (x->objectName() == QLatin1String("F_Kartica")) kartica = x;
        if (kartica) {
            EXPECT_EQ(x->property("lngRobId").toInt(), a);
            EXPECT_EQ(x->property("lngZlgId").toInt(), lager);
            EXPECT_EQ(x->property("lngGodina").toInt(), 2026);
            EXPECT_TRUE(x->property("blnProdCena").toBool());
            EXPECT_FALSE(x->property("blnZaMagacionera").toBool());
        }
    };
    f->findChild<QPushButton*>(s("cmdRobe"))->click();
    EXPECT_NE(kartica, nullptr);
}

// The same form is refreshed through several views. Osvezi asks for the view again, so `odgovori`
// is set before each call.
TEST_F(ZaradaDb, DobavljaciProdavacIUsluge) {
    // The supplier view: no row with a supplier hides the column, box 1 and the sections.
    auto f = analitika(lager, 1);
    EXPECT_FALSE(f->blnPoKupcima());
    EXPECT_FALSE(f->blnImaDobavljaca());
    const int dob = modRs::ModelGrida(f->grd())->recordSet().indeksPolja(s("Dobavljac"));
    EXPECT_TRUE(f->grd()->isColumnHidden(dob));
    EXPECT_TRUE(modRs::FilterPolja(f.get())[1]->isHidden());
    // Layout 2 has to work without its customer sections. A is now one row, 4.333 sold for 433.26
    // at a cost of 324.98, margin 108.28, so the total agrees with the customer view's 144,79.
    auto m = f->Izvestaj(2);
    EXPECT_TRUE(m->stranica(0)->objekta(s("fldDobavljac")).empty());
    EXPECT_EQ(m->stranica(0)->prva(s("lblDobKup")), nullptr);
    EXPECT_EQ(tekstoviZarade(*m, {s("fldUkupnoZARADA")}),
              std::vector<QString>{s("fldUkupnoZARADA=144,79")});
    test::nistaOdseceno(*m);
    // The customer view keeps the column, captioned "Kupac", though no row had a customer.
    Sql::izvrsi(db(), s("UPDATE Zim_Rac SET Pl_Id = NULL"));
    // View 3 is a customer view too, but with blnIno set. The kind of view decides whether the
    // column stays, not whether a row has a name in it.
    odgovori = {3};
    f->Osvezi();
    EXPECT_TRUE(f->blnPoKupcima());
    EXPECT_TRUE(f->blnIno());
    EXPECT_FALSE(f->blnImaDobavljaca());
    EXPECT_FALSE(f->grd()->isColumnHidden(dob));
    EXPECT_EQ(modRs::Kolone(f->grd())[1].naslov, s("Kupac"));
    EXPECT_FALSE(modRs::FilterPolja(f.get())[1]->isHidden());

    // A salesperson set: that salesperson's invoices; a click clears it, the next one chooses.
    auto* pr = qobject_cast<VezaPolje*>(f->findChild<QLabel*>(s("lblProdavac"))->parentWidget());
    pr->postavi(prodavac, s("Peric Pera"));
    odgovori = {1};
    f->Osvezi();
    EXPECT_EQ(redoviZarade(f->grd()).RecordCount(), 2);
    prikazane.clear();
    // With a salesperson set, the button empties the field and opens nothing; the second click
    // finds it empty and opens the chooser. The handler picks nobody there, so the refresh after
    // it runs unfiltered.
    f->findChild<QPushButton*>(s("cmdProdavac"))->click();
    EXPECT_EQ(pr->id(), 0);
    EXPECT_TRUE(prikazane.empty());
    f->findChild<QPushButton*>(s("cmdProdavac"))->click();
    EXPECT_EQ(prikazane, std::vector<QString>{s("F_FL_Izbor")});
    odgovori = {1};
    f->Osvezi();
    EXPECT_EQ(redoviZarade(f->grd()).RecordCount(), 4);  // the supplier view joins A's two lines

    // Location 0: the services sold in retail, "Svi lageri"; no stock card without a location.
    f = analitika(0, 1);
    RecordSet rs = redoviZarade(f->grd());
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value(s("Rob_Sifra")).toString(), s("U"));
    m = f->Izvestaj(1);
    EXPECT_EQ(m->tekst(*m->stranica(0)->prva(s("txtLager"))), s("Svi lageri"));
    prikazane.clear();
    f->Kartica();
    EXPECT_TRUE(prikazane.empty());

    // Another interface language: the layout and the lines it writes translated.
    modMultiKulti::PonistiPrevode();
    for (auto [tekst, prevod] :
         {std::pair{"Razdoblje", "Period"}, {"Svi lageri", "All stores"}, {"Zarada", "Margin"}})
        clsJezici().DodajLabelu(s(tekst), 3, s(prevod));
    sesija().strJezik = s("Engleski");
    sesija().lngJzId = 3;
    m = f->Izvestaj(1);
    // The session goes back to Serbian before the texts are read, so the checks also show that the
    // translation takes place while Izvestaj builds the model and not when a text is fetched.
    sesija().strJezik = s("Srpski_Latinica");
    sesija().lngJzId = 0;
    modMultiKulti::PonistiPrevode();
    const auto st = m->stranica(0);
    EXPECT_EQ(m->tekst(*st->prva(s("txtLager"))), s("All stores"));
    EXPECT_TRUE(m->tekst(*st->prva(s("txtRazdoblje"))).startsWith(s("Period: 01.01.2026")));
    EXPECT_EQ(m->tekst(*st->prva(s("lblZARADA"))), s("Margin"));
}

}  // namespace
