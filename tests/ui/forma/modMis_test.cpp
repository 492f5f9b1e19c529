#include "ui/forma/modMis.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QWheelEvent>

using namespace zorel;

namespace {

// A detail form with grids of 60 rows, each scrolled to row 20, and a text box.
struct FormaMis {
    explicit FormaMis(int gridova) {
        w.setObjectName(QStringLiteral("F_Proba_Det"));
        w.resize(500, 400);
        for (int i = 0; i < gridova; ++i) {
            auto* g = new QTableView(&w);
            g->setObjectName(QStringLiteral("grid%1").arg(i));
            g->setModel(&model);
            g->setGeometry(10, 10, 300, 200);  // the grids lie on one another
            gridovi.push_back(g);
        }
        txt = new QLineEdit(&w);
        txt->setGeometry(10, 300, 200, 25);
        w.show();
        for (QTableView* g : gridovi) g->verticalScrollBar()->setValue(20);
    }
    QWidget w;
    QStandardItemModel model{60, 2};
    std::vector<QTableView*> gridovi;
    QLineEdit* txt;
};

// One wheel turn delivered where Qt delivers it: to the control under the point.
void okreni(QWidget* cilj, int delta) {
    const QPointF tacka(cilj->rect().center());
    QWheelEvent e(tacka, QPointF(cilj->mapToGlobal(tacka.toPoint())), QPoint(), QPoint(0, delta),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(cilj, &e);
}

int vrh(const QTableView* g) { return g->verticalScrollBar()->value(); }

TEST(modMis, TriRedaPoOkretu) {
    struct Slucaj {
        int delta;
        int pomak;
    };
    const Slucaj slucajevi[] = {{-120, 3}, {-1, 3}, {-960, 3}, {120, -3}, {1, -3}, {720, -3}};
    for (const Slucaj& s : slucajevi) {
        FormaMis f(1);
        modMis::PrikaciTocak(&f.w);
        modMis::PrikaciTocak(&f.w);  // once per form
        EXPECT_TRUE(modMis::JePrikacen(&f.w));
        okreni(f.gridovi[0]->viewport(), s.delta);
        EXPECT_EQ(vrh(f.gridovi[0]), 20 + s.pomak) << s.delta;
    }
}

TEST(modMis, SamoPrviGridIspodTacke) {
    // Over a text box nothing scrolls; of two grids under the point only the first in the
    // form's order scrolls, though the event reaches the one on top.
    FormaMis f(2);
    modMis::PrikaciTocak(&f.w);
    okreni(f.txt, -120);
    EXPECT_EQ(vrh(f.gridovi[0]), 20);
    EXPECT_EQ(vrh(f.gridovi[1]), 20);
    okreni(f.gridovi[1]->viewport(), -120);
    EXPECT_EQ(vrh(f.gridovi[0]), 23);
    EXPECT_EQ(vrh(f.gridovi[1]), 20);
    // A hidden grid is passed over.
    f.gridovi[0]->hide();
    okreni(f.gridovi[1]->viewport(), -120);
    EXPECT_EQ(vrh(f.gridovi[1]), 23);
}

TEST(modMis, NeprikacenaFormaSkrolujeSama) {
    FormaMis f(1);
    EXPECT_FALSE(modMis::JePrikacen(&f.w));
    okreni(f.gridovi[0]->viewport(), -960);  // Qt's own scrolling: lines per notch, eight notches
    EXPECT_GT(vrh(f.gridovi[0]), 23);
}

}  // namespace
