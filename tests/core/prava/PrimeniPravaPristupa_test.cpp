/*
 * Applies a user's rights to a whole list form and checks which buttons and menu items end up
 * enabled and whether the price column can be edited. The fixture stores two processes and one
 * rights row; a test changes that row, names the current process in sesija().lngProcId, builds a
 * Forma in a chosen state and runs modOpsti::PrimeniPravaPristupa on its window. Forma reads and
 * sets the controls in one fixed order, so a whole form compares as a vector of bools. The column
 * lock is also tested directly, without a database.
 */
#include "core/prava/PrimeniPravaPristupa.h"

#include "core/modOpsti.h"
#include "core/prava/clsPravaPristupa.h"
#include "core/procesi/clsProcesi.h"
#include "data/Sesija.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <memory>

using namespace zorel;

namespace {

QString tPrimeniPravaPristupa(const char* s) { return QString::fromLatin1(s); }

QStyleOptionViewItem opcija() { return QStyleOptionViewItem(); }

// A list form as the registers build it: toolbar buttons with separators between them, menu
// items on the menu bar, in a sub-menu and one owned elsewhere, and the grid.
struct Forma {
    // The order in which actions are pushed into dugmad and meniji is the order that stanja,
    // postavi and the expected vectors rely on; a control added in between shifts every index
    // after it.
    explicit Forma(const char* ime) {
        w.setObjectName(tPrimeniPravaPristupa(ime));
        auto* traka = new QToolBar(&w);
        traka->setObjectName(tPrimeniPravaPristupa("Toolbar1"));
        dugmad.push_back(traka->addAction(tPrimeniPravaPristupa("Dodaj")));
        // A separator is an action of the toolbar too, so a button's number is not its place among
        // the actions: "Vidi" is the fourth button but the sixth action.
        traka->addSeparator();
        for (const char* d : {"Izmeni", "Brisi"})
            dugmad.push_back(traka->addAction(tPrimeniPravaPristupa(d)));
        traka->addSeparator();
        for (const char* d : {"Vidi", "Peti"})
            dugmad.push_back(traka->addAction(tPrimeniPravaPristupa(d)));

        auto* traka2 = new QToolBar(&w);  // another toolbar is not Toolbar1
        traka2->setObjectName(tPrimeniPravaPristupa("Toolbar2"));
        dugmad.push_back(traka2->addAction(tPrimeniPravaPristupa("Drugo")));

        auto* meni = (new QMenuBar(&w))->addMenu(tPrimeniPravaPristupa("Procesi.."));
        meniji.push_back(meni->addAction(tPrimeniPravaPristupa("Dodaj")));
        meniji.back()->setObjectName(tPrimeniPravaPristupa("mnuDodaj"));
        // Two items under different names in the sub-menu follow the same right, the one to
        // change.
        QMenu* pod = meni->addMenu(tPrimeniPravaPristupa("Izmena"));
        for (const char* ime : {"mnuIzmena", "mnuIzmeni"}) {
            meniji.push_back(pod->addAction(tPrimeniPravaPristupa(ime)));
            meniji.back()->setObjectName(tPrimeniPravaPristupa(ime));
        }
        // Its parent is not the window, so a search among the window's children would miss it; it
        // can be reached only through the menu that shows it.
        meniji.push_back(new QAction(tPrimeniPravaPristupa("Brisi"), &tudje));
        meniji.back()->setObjectName(tPrimeniPravaPristupa("mnuBrisi"));
        meni->addAction(meniji.back());
        meniji.push_back(meni->addAction(
            tPrimeniPravaPristupa("Dodaj sve")));  // a name that only starts the same
        meniji.back()->setObjectName(tPrimeniPravaPristupa("mnuDodajSve"));

        grid = new QTableView(&w);
        grid->setObjectName(tPrimeniPravaPristupa("Z_Grid"));
        // Seven columns give indexes 0 to 6, so the price column 5 has a neighbour on either side
        // to check.
        model = new QStandardItemModel(2, 7, &w);
        grid->setModel(model);
        // The column's own delegate, which a lock must set aside and an unlock must bring back.
        cenovna = new QStyledItemDelegate(grid);
        grid->setItemDelegateForColumn(5, cenovna);
    }
    // Toolbar1's buttons 1-5, Toolbar2's button, then the menu items in the order made.
    std::vector<bool> stanja() const {
        std::vector<bool> r;
        for (QAction* a : dugmad) r.push_back(a->isEnabled());
        for (QAction* a : meniji) r.push_back(a->isEnabled());
        return r;
    }
    // The vector needs an entry for each action, 6 buttons and 5 menu items, 11 in all; a shorter
    // one would be read past its end.
    void postavi(const std::vector<bool>& s) {
        size_t i = 0;
        for (QAction* a : dugmad) a->setEnabled(s[i++]);
        for (QAction* a : meniji) a->setEnabled(s[i++]);
    }

    // Declared before the window and so destroyed after it: the foreign action outlives the menu
    // that shows it.
    QObject tudje;
    QWidget w;
    std::vector<QAction*> dugmad, meniji;
    QTableView* grid = nullptr;
    QStandardItemModel* model = nullptr;
    QStyledItemDelegate* cenovna = nullptr;
};

class PrimeniPravaPristupaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // Rights are cached for the signed-in user, so an answer from an earlier test could
        // otherwise be used here.
        PravaSesije::Ponisti();
        PodaciProcesa p;
        p.naziv = p.sistemskoIme = tPrimeniPravaPristupa("Artikli");
        p.metod = tPrimeniPravaPristupa("Show");
        p.rbrMeni = 1;
        proces = clsProcesi().Dodaj(p);
        p.naziv = p.sistemskoIme = tPrimeniPravaPristupa("Bez prava");
        bezPrava = clsProcesi().Dodaj(p);
        ASSERT_GT(bezPrava, proces);
        ppId = k.Dodaj(proces, 1, 0);  // the role of the signed-in Admin
        ASSERT_GT(ppId, 0);
    }
    void TearDown() override {
        PravaSesije::Ponisti();
        BazaTest::TearDown();
    }

    int proces = 0, bezPrava = 0, ppId = 0;
    clsPravaPristupa k;
    test::TestRukovalac poruke;
};

TEST_F(PrimeniPravaPristupaDb, DugmadIMeniji) {
    struct Slucaj {
        bool dodaj, izmeni, brisi, vidi;
    };
    const Slucaj slucajevi[] = {{true, false, true, false},
                                {false, true, false, true},
                                {true, true, true, true},
                                {false, false, false, false}};
    for (const char* ime : {"F_Rob_List", "F_PL_List"}) {
        for (const Slucaj& s : slucajevi) {
            PravaProcesa p;
            p.lista = true;
            p.dodaj = s.dodaj;
            p.izmeni = s.izmeni;
            p.brisi = s.brisi;
            p.vidi = s.vidi;
            // Saving through the class also clears the cached rights; a row changed directly in
            // the table could leave the previous case's rights in force.
            ASSERT_TRUE(k.Izmeni(ppId, p));
            sesija().lngProcId = proces;

            Forma f(ime);
            // Toolbar1 1-5, Toolbar2, mnuDodaj, mnuIzmena, mnuIzmeni, mnuBrisi, mnuDodajSve.
            // The three others are disabled by the form and stay so.
            const std::vector<bool> ocekivano = {s.dodaj, s.izmeni, s.brisi,  s.vidi,  false, false,
                                                 s.dodaj, s.izmeni, s.izmeni, s.brisi, false};
            // Each control ruled by a right starts in the opposite state, so both enabling and
            // disabling have to happen. With s.dodaj true, index 0 starts disabled and must end
            // enabled. Indexes 4, 5 and 10 start disabled and must not be touched.
            std::vector<bool> pocetno;
            for (size_t i = 0; i < ocekivano.size(); ++i)
                pocetno.push_back(i != 4 && i != 5 && i != 10 && !ocekivano[i]);
            f.postavi(pocetno);
            modOpsti::PrimeniPravaPristupa(&f.w);
            EXPECT_EQ(f.stanja(), ocekivano)
                << ime << " " << s.dodaj << s.izmeni << s.brisi << s.vidi;
            // A missing right disables an item but does not hide it.
            for (QAction* a : f.meniji) EXPECT_TRUE(a->isVisible()) << ime;

            // The price column of the articles register only.
            const bool zakljucana = std::string(ime) == "F_Rob_List" && !s.izmeni;
            // On F_Rob_List without the right to change, the column is locked; F_PL_List leaves it
            // open even then.
            EXPECT_EQ(modOpsti::KolonaZakljucana(f.grid, 5), zakljucana) << ime;
            EXPECT_EQ(f.grid->itemDelegateForColumn(5) == f.cenovna, !zakljucana) << ime;
            for (int kolona : {4, 6}) EXPECT_FALSE(modOpsti::KolonaZakljucana(f.grid, kolona));
        }
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// Without a rights row (a process without one, or no process started yet) every control
// keeps the state the form gave it.
TEST_F(PrimeniPravaPristupaDb, BezRedaPravaFormaOstaje) {
    // The other process's row denies everything, so if it were used by mistake all the controls
    // would go grey and the test would show it.
    ASSERT_TRUE(k.Izmeni(ppId, PravaProcesa{}));
    // A mix of states, so that enabling everything or disabling everything would both be noticed.
    const std::vector<bool> pocetno = {true, false, true, false, true, false,
                                       true, false, true, false, true};
    for (int procId : {bezPrava, 0}) {
        sesija().lngProcId = procId;
        Forma f("F_Rob_List");
        f.postavi(pocetno);
        modOpsti::PrimeniPravaPristupa(&f.w);
        EXPECT_EQ(f.stanja(), pocetno) << procId;
        EXPECT_FALSE(modOpsti::KolonaZakljucana(f.grid, 5)) << procId;
        EXPECT_EQ(f.grid->itemDelegateForColumn(5), f.cenovna);
    }
}

TEST(ZakljucajKolonu, BezUredjivacaIPovratak) {
    Forma f("F_Test");
    QWidget roditelj;
    const QModelIndex cena = f.model->index(0, 5), druga = f.model->index(0, 2);

    modOpsti::ZakljucajKolonu(f.grid, 5, true);
    // If the second lock took the locking delegate for the column's own, the unlock below would
    // put that one back and the column would stay closed.
    modOpsti::ZakljucajKolonu(f.grid, 5, true);  // once locked is locked
    ASSERT_TRUE(modOpsti::KolonaZakljucana(f.grid, 5));
    // No editor means the cell cannot be edited.
    EXPECT_EQ(f.grid->itemDelegateForColumn(5)->createEditor(&roditelj, opcija(), cena), nullptr);
    EXPECT_FALSE(modOpsti::KolonaZakljucana(f.grid, 2));
    // The editor has a parent widget as well, but this pointer is destroyed before roditelj, and a
    // deleted child leaves its parent's list, so it is not deleted twice.
    std::unique_ptr<QWidget> urednik(
        f.grid->itemDelegate()->createEditor(&roditelj, opcija(), druga));
    EXPECT_NE(urednik, nullptr);

    modOpsti::ZakljucajKolonu(f.grid, 5, false);
    EXPECT_FALSE(modOpsti::KolonaZakljucana(f.grid, 5));
    EXPECT_EQ(f.grid->itemDelegateForColumn(5), f.cenovna);  // the column's own delegate is back

    // A column without a delegate of its own gets none back.
    modOpsti::ZakljucajKolonu(f.grid, 3, true);
    EXPECT_TRUE(modOpsti::KolonaZakljucana(f.grid, 3));
    modOpsti::ZakljucajKolonu(f.grid, 3, false);
    EXPECT_EQ(f.grid->itemDelegateForColumn(3), nullptr);
    modOpsti::ZakljucajKolonu(f.grid, 4, false);  // never locked: nothing changes
    EXPECT_EQ(f.grid->itemDelegateForColumn(4), nullptr);
}

}  // namespace
