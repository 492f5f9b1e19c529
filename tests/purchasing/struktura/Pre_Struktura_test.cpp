// The cost and income structure: the procedures over the incoming invoices' cost lines, the
// statements' payments and the outgoing invoices' revenue of the active firm; the screens' name
// columns, value without tax, filters, items, totals, prints and the partner card.
#include "purchasing/struktura/Pre_Struktura.h"

#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/TihiIzbori.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace zorel;

namespace {

// Answers the choice dialog in place of the user and keeps the type code the screen asked with, so
// a test can both cancel and confirm a report.
class Potvrdi : public test::TihiIzbori {
  public:
    bool potvrdi = true;
    QString tip;
    // blnIzbor carries the answer back to the screen that opened the choice.
    void prikazi(izbori::Dana& d) override {
        tip = d.strTip;
        d.blnIzbor = potvrdi;
    }
};

// Builds one small book whose totals can be checked by hand: cost lines, statement lines and
// revenue of firm 1 in 2026, next to rows of another firm and another year that must not show up
// in any total.
class StrukturaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The clock stands in 2026, the year of the documents that count, so the invoice of 31
        // December 2025 lies one day outside it.
        Sat::postavi([] { return QDateTime(QDate(2026, 12, 30), QTime(12, 0)); });
        // The second firm exists just to own an invoice that the reports must ignore while the
        // session is on firm 1.
        test::dodajFirmu(db(), 2);
        sesija().lngKomId = 1;
        dobavljac =
            id(s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES ('Dobavljac', "
                 "'101') RETURNING Pl_Id"));
        const int rep =
            id(s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV) VALUES "
                 "('Reprezentacija') RETURNING Tur_Id"));
        const int ostalo =
            id(s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV) VALUES "
                 "('Ostalo') RETURNING Tur_Id"));
        usluge =
            id(s("INSERT INTO Tipovi_Roba (Tr_Oznaka, Tr_Naziv) VALUES ('U', 'Usluge') "
                 "RETURNING Tr_Id"));
        const int gotovina =
            id(s("INSERT INTO Tipovi_Uplata (Kom_Id, Tup_Naziv, Tup_Oznaka) "
                 "VALUES (1, 'Gotovina', 'G') RETURNING Tup_Id"));
        const int z = ulazni(1, QDate(2026, 3, 1));
        // 3.333 @ 99.99 = 333.27 with 20 % VAT 66.65.
        trosak(z, rep, 0, 399.92, 66.65);
        // A line worth nothing, but with a cost type: it shows while the filter frame is closed
        // and drops out once the frame is open with its boxes empty.
        trosak(z, ostalo, 0, 0, 0);
        trosak(z, 0, usluge, 120, 20);
        // The two amounts of 1000 are large enough to be noticed at once if the firm or the period
        // stopped being applied.
        trosak(ulazni(2, QDate(2026, 3, 1)), rep, 0, 1000, 0);    // another firm
        trosak(ulazni(1, QDate(2025, 12, 31)), rep, 0, 1000, 0);  // the year before
        const int ziz = id(s("INSERT INTO Zag_Izv (Kom_Id, Ziz_Red_Br, Ziz_Br_Dok, Ziz_Datum, "
                             "Ziz_Kurs) VALUES (1, 1, 'I-1', :d, 0) RETURNING Ziz_Id"),
                           {{s("d"), QDate(2026, 4, 1).startOfDay()}});
        // One line of 50.05 on the debit side with a partner and one of 30 on the credit side
        // without. The cost structure shows the debit alone, while income and expense shows both
        // on one payment type row.
        Sql::izvrsi(db(),
                    s("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Tup_Id, Siz_Red_Br, Siz_Duguje, "
                      "Siz_Potrazuje) VALUES (:z, :p, :t, 1, 50.05, 0), (:z, NULL, :t, 2, 0, 30)"),
                    {{s("z"), ziz}, {s("p"), dobavljac}, {s("t"), gotovina}});
        const int zir = id(s("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, "
                             "Zir_Datum, Zir_Br_Dok_Ponovljen) VALUES (1, :p, 1, 'IR-1', :d, 1) "
                             "RETURNING Zir_Id"),
                           {{s("p"), dobavljac}, {s("d"), QDate(2026, 5, 5).startOfDay()}});
        // Revenue is shown without tax, 399.92 - 66.65 = 333.27; the purchase value of 250 enters
        // none of the expected figures.
        Sql::izvrsi(db(),
                    s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
                      "Ip_Nabavna_Vrednost) VALUES (:z, :t, 4, 399.92, 66.65, 250)"),
                    {{s("z"), zir}, {s("t"), usluge}});
    }
    void TearDown() override {
        // The clock is shared by the whole program, so it has to be given back before the next
        // test.
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // Works for the inserts because they end in RETURNING, which makes the new id the single value
    // of the result.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    // The counter rises in the :r entry and is read again in :b. A braced list is evaluated from
    // left to right, so the ordinal and the document number agree; swapping the two entries would
    // put the number one behind. The first invoice made is therefore U-1.
    int ulazni(int kom, QDate d) {
        return id(s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
                    "Zur_Datum_Knjizenja) VALUES (:k, :p, :r, :b, :d, :d) RETURNING Zur_Id"),
                  {{s("k"), kom},
                   {s("p"), dobavljac},
                   {s("r"), ++ulaznih},
                   {s("b"), s("U-%1").arg(ulaznih)},
                   {s("d"), d.startOfDay()}});
    }
    // An id of 0 is written as NULL. Each cost line here names either a cost type or a goods type,
    // and that decides which name column the report fills.
    void trosak(int zur, int tur, int tr, double iznos, double porez) {
        Sql::izvrsi(db(),
                    s("INSERT INTO UR_Troskovi (Zur_Id, Tur_Id, Tr_Id, Por_Id, Ut_Iznos, Ut_Porez) "
                      "VALUES (:z, :tu, :tr, 4, :i, :p)"),
                    {{s("z"), zur},
                     {s("tu"), tur > 0 ? QVariant(tur) : QVariant()},
                     {s("tr"), tr > 0 ? QVariant(tr) : QVariant()},
                     {s("i"), iznos},
                     {s("p"), porez}});
    }
    // Reads the rows the grid shows, not the tables, so filters and sorting are part of what is
    // compared. Fields are joined with "|", and an empty name leaves an empty place, as in
    // "||Gotovina|50,05".
    QStringList redovi(const Registar& e, std::initializer_list<const char*> polja) {
        QStringList l;
        RecordSet rs = modRs::PrikazaniRedovi(e.grid());
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QStringList r;
            for (const char* p : polja) {
                const QVariant v = rs.value(QLatin1String(p));
                // Formatting goes by the value's type: a double becomes text with a decimal comma
                // and two places, so 50.05 reads 50,05, and anything else is taken as it is.
                r << (v.typeId() == QMetaType::Double ? modRs::FormatirajBroj(v.toDouble(), 2, true)
                                                      : v.toString());
            }
            l << r.join(u'|');
        }
        return l;
    }
    // Number of incoming invoices made so far, over both firms and both years.
    int dobavljac = 0, usluge = 0, ulaznih = 0;
};

// Costs: each name in the column of its kind, the value with tax and without; the boxes
// emptied keep the rows with a value, the closed frame those with a cost type; the items of
// the current row with their partner and rate; totals, prints and export titles.
TEST_F(StrukturaDb, StrukturaTroskova) {
    Potvrdi izb;
    test::TestRukovalac poruke;
    // What the screen would have printed, totalled or exported lands in these lists, one entry per
    // command.
    std::vector<Registar::IzlazListe> liste, sume, excel;
    std::vector<Registar::IzlazJednog> jedni;
    // Each setter hands back the handler it replaced. The new ones hold references to this test's
    // local lists, so the old ones must be put back before the test ends.
    const auto st =
        Registar::postaviStampu([&](const Registar::IzlazListe& l) { liste.push_back(l); });
    const auto su =
        Registar::postaviSume([&](const Registar::IzlazListe& l) { sume.push_back(l); });
    const auto ex =
        Registar::postaviExcel([&](const Registar::IzlazListe& l) { excel.push_back(l); });
    const auto sj =
        Registar::postaviStampuJednog([&](const Registar::IzlazJednog& j) { jedni.push_back(j); });
    {
        // A cancelled choice must leave the screen hidden even though Show() was called.
        izb.potvrdi = false;
        Pre_Struktura_Rashoda e;
        e.Show();
        EXPECT_FALSE(e.isVisible());
        izb.potvrdi = true;
    }
    Pre_Struktura_Rashoda e;
    e.Show();
    ASSERT_TRUE(e.isVisible());
    EXPECT_EQ(izb.tip, s("1100"));
    EXPECT_EQ(e.windowTitle(), s("Struktura troskova"));
    const auto kolone = {"Tur_Naziv", "Tr_Naziv", "Tup_Naziv",
                         "Vrednost",  "Porez",    "VrednostBezPoreza"};
    // Value less tax, row by row: 399.92 - 66.65 = 333.27 and 120 - 20 = 100; the statement line
    // carries no tax, so 50.05 stays whole. The credit of 30 is not a cost and is missing here.
    const QStringList svi{s("Reprezentacija|||399,92|66,65|333,27"), s("Ostalo|||0,00|0,00|0,00"),
                          s("|Usluge||120,00|20,00|100,00"), s("||Gotovina|50,05|0,00|50,05")};
    EXPECT_EQ(redovi(e, kolone), svi);
    // Three invoices have a line of this cost type, but the other firm's and the previous year's
    // are left out of the items just as they are left out of the total.
    EXPECT_EQ(e.gridStavki()->model()->rowCount(), 1);
    RecordSet stavka = modRs::PrikazaniRedovi(e.gridStavki());
    EXPECT_EQ(stavka.value(s("Pl_Naziv")).toString(), s("Dobavljac"));
    EXPECT_NEAR(stavka.value(s("Vrednost")).toDouble(), 399.92, 1e-9);
    EXPECT_NEAR(stavka.value(s("Porez")).toDouble(), 66.65, 1e-9);
    EXPECT_EQ(stavka.value(s("Por_Stopa")).toDouble(), 20);

    // "Sume" totals value and tax and comes back to the row of the same cost type.
    e.PostaviRed(1);
    e.findChild<QAction*>(s("Sum"))->trigger();
    ASSERT_EQ(sume.size(), 1u);
    EXPECT_EQ(sume[0].sume, s("Vrednost,Porez"));
    // Row 1 was current before the command; a reload that went back to the first row would show
    // Reprezentacija here.
    EXPECT_EQ(e.vrednost(s("Tur_Naziv")).toString(), s("Ostalo"));
    e.findChild<QAction*>(s("tlbLista"))->trigger();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].naslov, s("STRUKTURA TRO[KOVA"));
    // The printed list also totals the value without tax, which "Sume" leaves out.
    EXPECT_EQ(liste[0].sume, s("Vrednost,Porez,VrednostBezPoreza"));
    QStringList zbirovi;
    // The totals are worked out from the captured print itself: 399.92 + 0 + 120 + 50.05 = 569.97
    // and 66.65 + 20 = 86.65. Their difference, 483.32, must equal the sum of the third column.
    for (RecordSet z = modRs::NapraviSume(liste[0].redovi, liste[0].kolone, liste[0].sume);
         !z.Eof(); z.MoveNext())
        zbirovi << z.value(s("Naziv")).toString() + u'|' +
                       modRs::FormatirajBroj(z.value(s("Vrednost")).toDouble(), 2, true);
    EXPECT_EQ(zbirovi,
              (QStringList{s("Vrednost|569,97"), s("Porez|86,65"), s("VrednostBezPoreza|483,32")}));
    e.findChild<QAction*>(s("mnuExcel"))->trigger();
    ASSERT_EQ(excel.size(), 1u);
    // The export has a title of its own, different from the one on the printed list.
    EXPECT_EQ(excel[0].naslov, s("Ulazni racuni"));
    // The single print: the cost type's name; a goods-type row leaves the prefix alone.
    for (const auto& [red, naslov] : {std::pair{0, "STRUKTURA TRO[KOVA: Reprezentacija"},
                                      std::pair{2, "STRUKTURA TRO[KOVA: "}}) {
        e.PostaviRed(red);
        e.findChild<QAction*>(s("tlbPojedinacno"))->trigger();
        EXPECT_EQ(jedni.back().naslov, s(naslov));
        EXPECT_EQ(jedni.back().sume, QString());
    }
    // The last single print was of row 2, so this is the one goods type line of 120.
    EXPECT_EQ(jedni.back().stavke.RecordCount(), 1);

    e.PrikaziFilter(true);
    // Small letters find "Reprezentacija", so the case of the letters does not matter.
    e.txtFilter(0)->setText(s("rep"));
    EXPECT_EQ(redovi(e, kolone), QStringList{svi[0]});
    e.txtFilter(0)->clear();
    // With the frame open and the boxes empty, "Ostalo" goes because its value is 0, while the
    // goods type and payment type rows appear.
    EXPECT_EQ(redovi(e, kolone), (QStringList{svi[0], svi[2], svi[3]}));
    // Escape closes the frame, and the rule changes back to rows with a cost type: the zero row
    // returns and the other two kinds go.
    QTest::keyClick(&e, Qt::Key_Escape);
    EXPECT_EQ(redovi(e, kolone), (QStringList{svi[0], svi[1]}));
    QTest::keyClick(&e, Qt::Key_F11);

    // The partner card: only for an item with a partner.
    struct Kartica {
        int plId;
        QString naziv;
    };
    std::vector<Kartica> kartice;
    // The card's maker is swapped under its registered name for one that builds a plain widget.
    // The real maker is kept in bio and has to be registered again at the end.
    const modMetod::Tvorac bio =
        modMetod::zameni(s("F_PL_Kartica"), {[&] {
                                                 auto* w = new QWidget;
                                                 // Nobody else owns the widget, so closing it is what
                                                 // frees it.
                                                 w->setAttribute(Qt::WA_DeleteOnClose);
                                                 return w;
                                             },
                                             {s("Show")}});
    // Finds the card by comparing the top-level windows before and after the command; the lngPlId
    // property tells it from any other new window.
    const auto kartica = [&] {
        const QWidgetList pre = QApplication::topLevelWidgets();
        e.findChild<QAction*>(s("mnuKarPar"))->trigger();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!pre.contains(w) && w->property("lngPlId").isValid()) {
                // Both properties are read before close(), after which the widget is on its way to
                // deletion.
                kartice.push_back(
                    {w->property("lngPlId").toInt(), w->property("strPlNaziv").toString()});
                w->close();
            }
    };
    e.PostaviRed(0);
    // The command takes the partner from the current item, not from the structure row, so an item
    // has to be current first.
    e.gridStavki()->setCurrentIndex(e.gridStavki()->model()->index(0, 1));
    kartica();
    ASSERT_EQ(kartice.size(), 1u);
    EXPECT_EQ(kartice[0].plId, dobavljac);
    EXPECT_EQ(kartice[0].naziv, s("Dobavljac"));
    // Without a partner nothing opens.
    Sql::izvrsi(db(), s("UPDATE Zu_Rac SET Pl_Id = NULL"));
    // The items in the grid still hold the old partner until the data is read again; the row and
    // the item are then chosen anew.
    e.Selekcija();
    e.PostaviRed(0);
    e.gridStavki()->setCurrentIndex(e.gridStavki()->model()->index(0, 1));
    kartica();
    // Still the single card from the first attempt.
    EXPECT_EQ(kartice.size(), 1u);
    modMetod::zameni(s("F_PL_Kartica"), bio);
    EXPECT_TRUE(poruke.poruke.empty());
    Registar::postaviStampu(st);
    Registar::postaviSume(su);
    Registar::postaviExcel(ex);
    Registar::postaviStampuJednog(sj);
}

// Income and expense: the cost rows' values without tax, the revenue by goods type, the
// statements by payment type; every row with both boxes empty and with the frame closed; the
// items of each kind; the single print.
TEST_F(StrukturaDb, PrihodiIRashodi) {
    Potvrdi izb;
    test::TestRukovalac poruke;
    Pre_Struktura_Prihoda_I_Rashoda e;
    e.Show();
    ASSERT_TRUE(e.isVisible());
    EXPECT_EQ(e.windowTitle(), s(" Struktura prihoda i rashoda"));
    const auto kolone = {"Tip", "Naziv", "Rashod", "Prihod"};
    const QStringList svi{s("Izlazni racuni|Usluge|0,00|333,27"), s("Izvodi|Gotovina|50,05|30,00"),
                          s("Ulazni racuni|Ostalo|0,00|0,00"),
                          s("Ulazni racuni|Reprezentacija|333,27|0,00"),
                          s("Ulazni racuni|Usluge|100,00|0,00")};
    EXPECT_EQ(redovi(e, kolone), svi);
    // Makes a row current and returns the items the lower grid then shows, each as document,
    // partner, expense and income.
    const auto stavke = [&](int red) {
        e.PostaviRed(red);
        QStringList l;
        for (RecordSet rs = modRs::PrikazaniRedovi(e.gridStavki()); !rs.Eof(); rs.MoveNext())
            l << rs.value(s("Br_Dok")).toString() + u'|' + rs.value(s("Pl_Naziv")).toString() +
                     u'|' + modRs::FormatirajBroj(rs.value(s("Rashod")).toDouble(), 2, true) +
                     u'|' + modRs::FormatirajBroj(rs.value(s("Prihod")).toDouble(), 2, true);
        return l;
    };
    EXPECT_EQ(stavke(0), QStringList{s("IR-1|Dobavljac|0,00|333,27")});
    // One payment type gathers both statement lines, which explain the row's 50,05 and 30,00; the
    // second has no partner, hence the empty place.
    EXPECT_EQ(stavke(1), (QStringList{s("I-1|Dobavljac|50,05|0,00"), s("I-1||0,00|30,00")}));
    EXPECT_EQ(stavke(3), QStringList{s("U-1|Dobavljac|333,27|0,00")});
    e.PrikaziFilter(true);
    e.txtFilter(1)->setText(s("us"));
    // "us" finds "Usluge" twice, once as revenue and once as cost, because the same goods type is
    // a separate row in each kind of document.
    EXPECT_EQ(redovi(e, kolone), (QStringList{svi[0], svi[4]}));
    e.txtFilter(0)->setText(s("ul"));
    // Both boxes apply together: "ul" keeps just the incoming invoices among the two rows found.
    EXPECT_EQ(redovi(e, kolone), QStringList{svi[4]});
    e.txtFilter(0)->clear();
    e.txtFilter(1)->clear();
    // Unlike the cost structure, empty boxes here drop nothing, and the row of zeros stays.
    EXPECT_EQ(redovi(e, kolone), svi);
    QTest::keyClick(&e, Qt::Key_Escape);
    EXPECT_EQ(redovi(e, kolone), svi);
    // The single print: its description's name.
    std::vector<Registar::IzlazJednog> jedni;
    const auto sj =
        Registar::postaviStampuJednog([&](const Registar::IzlazJednog& j) { jedni.push_back(j); });
    e.PostaviRed(1);
    e.findChild<QAction*>(s("tlbPojedinacno"))->trigger();
    // Put back right after the one print, ahead of the checks, because the handler refers to the
    // local list.
    Registar::postaviStampuJednog(sj);
    ASSERT_EQ(jedni.size(), 1u);
    // The title has the same prefix as in the cost structure, followed by the payment type's name.
    EXPECT_EQ(jedni[0].naslov, s("STRUKTURA TRO[KOVA: Gotovina"));
    EXPECT_EQ(jedni[0].stavke.RecordCount(), 2);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
