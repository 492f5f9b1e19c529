/*
 * Drives a small register through its toolbar, keys, filter boxes and header clicks, and compares
 * what its grid and status text show with known results. The test register makes up its rows from
 * a count and, instead of opening anything, writes the commands it gets to a public list, so a
 * test can see both which command ran and on which row. Rows are then checked by the ids read back
 * from the grid's model, in the order shown. Checks within a test build on each other: row, filter
 * text and sort order carry over from one step to the next.
 */
#include "ui/forma/Registar.h"

#include "data/Sesija.h"
#include "tests/ui/forma/KukeRegistra.h"
#include "ui/RecordSetModel.h"
#include "ui/izvoz/Registracija.h"
#include "ui/report/Registracija.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolBar>

using namespace zorel;

namespace {

// A small concrete register: its declarations, its list and what its commands open.
class F_Proba_Lista : public Registar {
  public:
    // The order of the filter fields sets the box numbers, which is not the column order:
    // txtFilter(0) is Pr_Naziv and txtFilter(1) is Pr_Sifra.
    explicit F_Proba_Lista(int redova)
        : Registar(
              {.ime = QStringLiteral("F_Proba_Lista"),
               .naslov = QStringLiteral("Proba"),
               .kolone = {{"Pr_Sifra", "[ifra", 900},
                          {"Pr_Naziv", "Naziv", 3000},
                          {"Pr_Iznos", "Iznos", 1500, true, modRs::Poravnanje::Desno, "#,##0.00"}},
               .filteri = {QStringLiteral("Pr_Naziv"), QStringLiteral("Pr_Sifra")},
               .sume = QStringLiteral("Pr_Iznos")}),
          redova_(redova) {}

    // Commands in the order they ran; a test that wants only the latest key's effect clears it
    // first.
    std::vector<QString> komande;
    void saveti() { postaviSavete(sacuvaniSaveti(QStringLiteral("Novi dokument"))); }

  protected:
    // Pr_Id comes first and is not among the declared columns: it stays hidden, yet commands can
    // read it and idoviRegistar finds it in column 0. Moving it would break that helper.
    RecordSet Lista() override {
        RecordSet rs = RecordSet::napravi({{QStringLiteral("Pr_Id"), AdoTip::adInteger, 4},
                                           {QStringLiteral("Pr_Sifra"), AdoTip::adInteger, 4},
                                           {QStringLiteral("Pr_Naziv"), AdoTip::adVarWChar, 50},
                                           {QStringLiteral("Pr_Iznos"), AdoTip::adDouble, 8}});
        // The rows carry the edge cases the tests rely on: row 2 has an apostrophe in its name,
        // row 3 has a Null amount, and codes repeat after seven rows, so rows 4 and 11 both get
        // 104.
        for (int i = 1; i <= redova_; ++i)
            rs.dodajRed({i, 100 + i % 7,
                         i == 2 ? QStringLiteral("O'Neil") : QStringLiteral("Red %1").arg(i),
                         i == 3 ? QVariant() : QVariant(i * 1.5)});
        rs.zavrsiUcitavanje();
        return rs;
    }
    void Dodaj() override { komande.push_back(QStringLiteral("Dodaj")); }
    // The id of the current row goes into the record, so "Izmeni 2" proves that the command acted
    // on the second row and not merely that it ran.
    void Izmeni() override {
        komande.push_back(QStringLiteral("Izmeni ") + vrednost("Pr_Id").toString());
    }
    void Brisi() override {
        komande.push_back(QStringLiteral("Brisi ") + vrednost("Pr_Id").toString());
    }
    void Vidi() override {
        komande.push_back(QStringLiteral("Vidi ") + vrednost("Pr_Id").toString());
    }

  private:
    // Set only after the base constructor has run, so Lista can count on it only once the register
    // is fully built.
    int redova_;
};

// The key goes to the widget given, not to whichever has the focus; the same key can mean
// different things to the register and to a filter box.
void taster(QWidget* w, Qt::Key k) { QTest::keyClick(w, k); }

// Ids as the grid's model gives them now, after filter and sort; EditRole takes the value itself
// rather than its display text.
std::vector<int> idoviRegistar(const Registar& r) {
    std::vector<int> v;
    const QAbstractItemModel* m = r.grid()->model();
    for (int i = 0; i < m->rowCount(); ++i) v.push_back(m->index(i, 0).data(Qt::EditRole).toInt());
    return v;
}

TEST(Registar, IzgledIStatus) {
    F_Proba_Lista r(45);
    r.Show();
    for (const char* ime : {"Toolbar1", "frmFilter", "Z_Grid", "StatusBar1"})
        EXPECT_TRUE(r.findChild<QWidget*>(QLatin1String(ime))) << ime;
    EXPECT_EQ(r.windowTitle(), QStringLiteral(" Proba"));
    EXPECT_EQ(r.findChild<QAction*>(QStringLiteral("Dodaj"))->toolTip(),
              QStringLiteral("Dodaj <F5>"));
    EXPECT_EQ(r.tekstStatusa(), QStringLiteral("1-i od 45"));
    // Rows are counted from 0 here and from 1 in the status text, so row 2 reads "3-i".
    r.PostaviRed(2);
    EXPECT_EQ(r.tekstStatusa(), QStringLiteral("3-i od 45"));
    // Only the declared columns show, in their order.
    const modRs::KoloneGrida k = modRs::Kolone(r.grid());
    QStringList vidljive;
    for (const auto& c : k)
        if (c.vidljiva) vidljive << c.polje;
    EXPECT_EQ(vidljive, QStringList({"Pr_Sifra", "Pr_Naziv", "Pr_Iznos"}));
    // Stays attached to the model to the end of the test, so the filter, sort and reload below run
    // under it; a model that breaks Qt's rules then aborts the run.
    QAbstractItemModelTester tester(r.grid()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    r.txtFilter(0)->setText(QStringLiteral("Red 1"));
    r.Sortiraj(QStringLiteral("Pr_Iznos"));
    r.Ucitaj();
}

// A register's own tooltips stand after the standard look of the first Show; the others keep
// the standard ones.
TEST(Registar, SopstveniSaveti) {
    F_Proba_Lista r(3);
    r.saveti();
    r.Show();
    const auto savet = [&](const char* kljuc) {
        return r.findChild<QAction*>(QLatin1String(kljuc))->toolTip();
    };
    EXPECT_EQ(savet("Dodaj"), QStringLiteral("Novi dokument (F1)"));
    EXPECT_EQ(savet("Vidi"), QStringLiteral("Vidi (F4)"));
    EXPECT_EQ(savet("Filter"), QStringLiteral("Filter (F7)"));
    EXPECT_EQ(savet("Prvi"), QStringLiteral("Prvi"));
}

TEST(Registar, TasteriIKomande) {
    F_Proba_Lista r(5);
    r.Show();
    struct Korak {
        Qt::Key taster;
        const char* status;
        const char* komanda;  // the command it gave, or ""
    };
    // The steps form one walk, each starting on the row the last one left. Down on row 5 and Up on
    // row 1 stay put, and the command keys do not move the row.
    const Korak koraci[] = {
        {Qt::Key_Down, "2-i od 5", ""},      {Qt::Key_F6, "2-i od 5", "Izmeni 2"},
        {Qt::Key_End, "5-i od 5", ""},       {Qt::Key_Down, "5-i od 5", ""},
        {Qt::Key_F7, "5-i od 5", "Brisi 5"}, {Qt::Key_Home, "1-i od 5", ""},
        {Qt::Key_Up, "1-i od 5", ""},        {Qt::Key_F8, "1-i od 5", "Vidi 1"},
        {Qt::Key_F5, "1-i od 5", "Dodaj"},
    };
    for (const Korak& k : koraci) {
        r.komande.clear();
        taster(&r, k.taster);
        EXPECT_EQ(r.tekstStatusa(), QLatin1String(k.status)) << k.taster;
        // An empty command text means that the key must leave the list empty, not add an empty
        // entry.
        EXPECT_EQ(r.komande, k.komanda[0] ? std::vector<QString>{QLatin1String(k.komanda)}
                                          : std::vector<QString>{})
            << k.taster;
    }
    r.findChild<QAction*>(QStringLiteral("Zadnji"))->trigger();
    EXPECT_EQ(r.tekstStatusa(), QStringLiteral("5-i od 5"));

    // Change, delete and view need a row; add does not.
    F_Proba_Lista prazan(0);
    prazan.Show();
    EXPECT_EQ(prazan.tekstStatusa(), QString());
    // Down is sent too, to show that moving in an empty grid gives no command; of the five keys
    // only F5 leaves a record.
    for (Qt::Key t : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_Down, Qt::Key_F5})
        taster(&prazan, t);
    EXPECT_EQ(prazan.komande, std::vector<QString>{QStringLiteral("Dodaj")});
}

TEST(Registar, FilterIOkvir) {
    F_Proba_Lista r(12);
    r.Show();
    ASSERT_TRUE(r.filterPrikazan());
    const int vrhGrida = r.grid()->y();
    struct Slucaj {
        const char* naziv;
        const char* sifra;
        std::vector<int> idovi;
    };
    // Text matches anywhere in the field without regard to letter case, * stands for any run of
    // characters, and both boxes must match: "red 1" alone gives four rows, and with 104 only row
    // 11, though row 4 has that code too. Letters in the box of a number field find nothing, and
    // quotes are plain text.
    const Slucaj slucajevi[] = {
        {"", "", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"o'n", "", {2}},  // an apostrophe is looked for as it stands
        {"red 1", "", {1, 10, 11, 12}},
        {"red*1", "", {1, 10, 11, 12}},
        {"red 1", "104", {11}},
        {"", "abc", {}},
        {"' or ''='", "", {}},
    };
    // Setting the text is enough to filter; ids are compared only after both boxes hold the case's
    // values, since the first change still meets the previous case's second box.
    for (const Slucaj& s : slucajevi) {
        r.txtFilter(0)->setText(QString::fromLatin1(s.naziv));
        r.txtFilter(1)->setText(QString::fromLatin1(s.sifra));
        EXPECT_EQ(idoviRegistar(r), s.idovi) << s.naziv << "/" << s.sifra;
    }
    r.txtFilter(0)->setText(QStringLiteral("red 1"));
    r.txtFilter(1)->clear();
    EXPECT_EQ(r.tekstStatusa(), QStringLiteral("1-i od 4"));

    taster(&r, Qt::Key_F11);  // hidden: every row, the grid moves up; the boxes keep their text
    EXPECT_FALSE(r.filterPrikazan());
    EXPECT_EQ(idoviRegistar(r).size(), 12u);
    EXPECT_LT(r.grid()->y(), vrhGrida);
    EXPECT_EQ(r.txtFilter(0)->text(), QStringLiteral("red 1"));
    // Showing the frame again applies the text kept in the boxes, which brings the four rows back
    // without typing.
    r.findChild<QAction*>(QStringLiteral("Filter"))->trigger();
    EXPECT_TRUE(r.filterPrikazan());
    EXPECT_EQ(r.grid()->y(), vrhGrida);
    EXPECT_EQ(idoviRegistar(r).size(), 4u);

    // In a box: Down moves the row, Right at the end goes to the next box.
    r.txtFilter(0)->setFocus();
    // Position 5 is the end of "red 1", where Right leaves the box instead of moving the cursor.
    // The second box is empty, so Left leaves it at once.
    r.txtFilter(0)->setCursorPosition(5);
    taster(r.txtFilter(0), Qt::Key_Down);
    EXPECT_EQ(r.tekstStatusa(), QStringLiteral("2-i od 4"));
    taster(r.txtFilter(0), Qt::Key_Right);
    EXPECT_EQ(r.focusWidget(), r.txtFilter(1));
    taster(r.txtFilter(1), Qt::Key_Left);
    EXPECT_EQ(r.focusWidget(), r.txtFilter(0));

    // The register lives on the stack and is still asked for its visibility after closing, so
    // closing must not delete it.
    r.setAttribute(Qt::WA_DeleteOnClose, false);
    taster(&r, Qt::Key_Escape);  // hides the frame
    EXPECT_FALSE(r.filterPrikazan());
    EXPECT_TRUE(r.isVisible());
    taster(&r, Qt::Key_Escape);  // closes
    EXPECT_FALSE(r.isVisible());
}

TEST(Registar, SortiranjeNaslovom) {
    F_Proba_Lista r(4);
    r.Show();
    QHeaderView* h = r.grid()->horizontalHeader();
    const int iznos = r.rsZ().indeksPolja("Pr_Iznos");
    // Amounts are 1.5, 3, Null and 6 for ids 1 to 4, hence 4, 2, 1, 3 when descending, with the
    // Null last.
    const std::vector<std::vector<int>> posle = {{4, 2, 1, 3}, {3, 1, 2, 4}, {4, 2, 1, 3}};
    for (const auto& p : posle) {
        // The click lands 5 pixels inside the amount's section, found by its field index in the
        // set, which counts the hidden Pr_Id as well.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(iznos) + 5, 5));
        EXPECT_EQ(idoviRegistar(r),
                  p);  // descending first, then ascending (Null first), then again
    }
}

TEST(Registar, StampaIzvozISumeKrozKuke) {
    test::KukeRegistra kuke;
    std::vector<Registar::IzlazListe> primljeno;
    // Hooks are static, shared by all registers, and these two hold a reference to the local list;
    // they are replaced below before that list goes out of scope.
    Registar::postaviStampu([&](const Registar::IzlazListe& l) { primljeno.push_back(l); });
    Registar::postaviSume([&](const Registar::IzlazListe& l) { primljeno.push_back(l); });
    Registar::postaviExcel({});
    F_Proba_Lista r(12);
    r.Show();
    r.txtFilter(0)->setText(QStringLiteral("red 1"));
    r.findChild<QAction*>(QStringLiteral("Stampa"))->trigger();
    r.findChild<QAction*>(QStringLiteral("Sum"))->trigger();
    r.findChild<QAction*>(QStringLiteral("Excel"))->trigger();  // no hook: nothing
    Registar::postaviStampu({});
    Registar::postaviSume({});
    ui::izvoz::Registruj();
    ui::report::Registruj();
    // Print was triggered first, so entry 0 is its list and entry 1 that of the sums; the test
    // stops here if either is absent, as entry 0 is read next.
    ASSERT_EQ(primljeno.size(), 2u);
    const Registar::IzlazListe& l = primljeno[0];
    EXPECT_EQ(l.naslov, QStringLiteral("Proba"));
    EXPECT_EQ(l.sume, QStringLiteral("Pr_Iznos"));
    EXPECT_EQ(l.grid, r.grid());
    EXPECT_EQ(l.redovi.RecordCount(), 4);  // the rows shown
    const RecordSet z = modRs::NapraviSume(l.redovi, l.kolone, l.sume);
    // The sum covers just the filtered rows 1, 10, 11 and 12: 34 * 1.5 = 51.
    EXPECT_DOUBLE_EQ(z.value(1).toDouble(), (1 + 10 + 11 + 12) * 1.5);
}

}  // namespace
