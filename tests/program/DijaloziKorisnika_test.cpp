// Dialogs as a user meets them, through the real widgets: a header keeps its size as its choices
// fill, a long name cut with the whole name as its tool tip; choosers take a double click and
// Enter on a row and show their captions whole; every chooser has a title of its own; a register
// closes on Esc from its grid; typing into a grid's cell leaves no commit of a stray editor.
#include "core/modMetod.h"
#include "data/Tekst.h"
#include "tests/program/Dokumenti.h"
#include "tests/support/KucanjeUCeliju.h"
#include "ui/IzborOkvir.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/NatpisVeze.h"
#include "ui/forma/VezaPolje.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <string>

using namespace zorel;

namespace {

class DijaloziKorisnikaDb : public test::ProgramDokumentiDb {};

QWidget* prozor(std::unique_ptr<QObject>& o) { return qobject_cast<QWidget*>(o.get()); }

// The layouts done, level by level, as the events they post are delivered.
void rasporedi(QWidget* w) {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        if (w->layout()) w->layout()->activate();
    }
}

// A header on the screen keeps its size while every reference is filled with a long name; each
// name is cut in its box and shown whole as the box's tool tip.
TEST_F(DijaloziKorisnikaDb, ZaglavljeZadrzavaVelicinu) {
    const QString dugo =
        s("Trgovinsko preduzeće Šumadija export-import d.o.o. Kragujevac, "
          "poslovna jedinica Centar, magacin gotove robe broj 2");
    for (const char* ime : {"F_Ir_Det", "F_Prenosnica_Det"}) {
        SCOPED_TRACE(ime);
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(s(ime)));
        QWidget* d = prozor(o);
        ASSERT_TRUE(d);
        d->setProperty("EditMod", 2);
        d->show();
        rasporedi(d);
        const QSize pre = d->size(), predlog = d->sizeHint();
        const QList<VezaPolje*> veze = d->findChildren<VezaPolje*>();
        ASSERT_FALSE(veze.isEmpty());
        for (VezaPolje* v : veze) v->postavi(7, dugo);
        rasporedi(d);
        EXPECT_EQ(d->size(), pre);
        EXPECT_EQ(d->sizeHint(), predlog);  // the size it opens with, filled or not
        EXPECT_LE(d->minimumSizeHint().width(), pre.width());

        auto* natpis = qobject_cast<NatpisVeze*>(veze.front()->natpis());
        ASSERT_TRUE(natpis);
        EXPECT_EQ(natpis->text(), dugo);
        EXPECT_TRUE(natpis->skraceno());
        EXPECT_TRUE(natpis->prikazano().endsWith(QChar(0x2026)));
        QHelpEvent pomoc(QEvent::ToolTip, QPoint(2, 2), natpis->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(natpis, &pomoc);
        EXPECT_EQ(QToolTip::text(), dugo);
        QToolTip::hideText();
        d->close();
    }
}

// The partner chooser and a code list's chooser take a double click on a row and Enter in the
// grid; the place chooser's fixed columns show their captions whole.
TEST_F(DijaloziKorisnikaDb, IzborDvoklikomIEnterom) {
    const int drugi =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K2', 'Drugi') "
           "RETURNING Pl_Id");
    const int mesto =
        id("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES "
           "('Kragujevac', '34000') RETURNING Mes_Id");
    struct Slucaj {
        const char* ime;
        const char* kljuc;
        int id;
    };
    for (const Slucaj& c :
         {Slucaj{"F_PL_Izbor", "Pl_Id", drugi}, {"F_Mesta_Izbor", "Mes_Id", mesto}}) {
        for (const bool dvoklik : {true, false}) {
            SCOPED_TRACE(std::string(c.ime) + (dvoklik ? " dvoklik" : " Enter"));
            std::unique_ptr<QObject> o(modMetod::NapraviFormu(s(c.ime)));
            auto* f = qobject_cast<IzborOkvir*>(o.get());
            ASSERT_TRUE(f);
            f->show();
            rasporedi(f);
            QTableView* grid = f->grid();
            int red = -1;
            for (int r = 0; r < f->brojRedova(); ++r) {
                f->grid()->setCurrentIndex(grid->model()->index(r, 0));
                if (f->tekuci().value(QLatin1String(c.kljuc)).toInt() == c.id) red = r;
            }
            ASSERT_GE(red, 0);
            const QModelIndex celija = grid->model()->index(red, 0);
            if (dvoklik) {
                grid->setCurrentIndex(grid->model()->index(red == 0 ? 1 : 0, 0));
                const QPoint tacka = grid->visualRect(celija).center();
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, tacka);
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, tacka);
            } else {
                grid->setCurrentIndex(celija);
                grid->setFocus();
                QTest::keyClick(grid, Qt::Key_Return);
            }
            EXPECT_FALSE(f->isVisible());
            EXPECT_EQ(f->result(), QDialog::Accepted);
            EXPECT_EQ(f->property(c.kljuc).toInt(), c.id);

            const QHeaderView* h = grid->horizontalHeader();
            for (int k = 0; k < h->count(); ++k)
                if (!grid->isColumnHidden(k))
                    EXPECT_GE(h->sectionSize(k), h->sectionSizeHint(k))
                        << grid->model()->headerData(k, Qt::Horizontal).toString().toStdString();
        }
    }
}

// Every chooser has a title of its own, never the program's name.
TEST_F(DijaloziKorisnikaDb, IzboriImajuNaslov) {
    int izbora = 0;
    for (const QString& ime : modMetod::RegistrovaneKlase()) {
        if (!ime.contains(QLatin1String("Izb"), Qt::CaseInsensitive)) continue;
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(ime));
        auto* f = qobject_cast<IzborOkvir*>(o.get());
        if (!f) continue;
        ++izbora;
        const QString naslov = f->windowTitle().trimmed();
        EXPECT_FALSE(naslov.isEmpty()) << ime.toStdString();
        EXPECT_NE(naslov, QCoreApplication::applicationName()) << ime.toStdString();
    }
    EXPECT_GT(izbora, 50);
}

// A register closes on Esc wherever its focus is: the grid or a filter box.
TEST_F(DijaloziKorisnikaDb, RegistarSeZatvaraNaEsc) {
    for (const bool izGrida : {true, false}) {
        SCOPED_TRACE(izGrida ? "grid" : "filter");
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_PL_List")));
        QWidget* r = prozor(o);
        ASSERT_TRUE(r);
        r->setAttribute(Qt::WA_DeleteOnClose, false);
        r->show();
        rasporedi(r);
        QWidget* fokus = r->findChild<QTableView*>();
        if (!izGrida)
            for (QLineEdit* e : r->findChildren<QLineEdit*>())
                if (e->isVisible()) fokus = e;
        ASSERT_TRUE(fokus);
        fokus->setFocus();
        QTest::keyClick(fokus, Qt::Key_Escape);
        if (r->isVisible()) QTest::keyClick(fokus, Qt::Key_Escape);  // the filter frame first
        EXPECT_FALSE(r->isVisible());
    }
}

// The messages Qt logs while a test types, for the ones of a commit from a stray editor.
QStringList& zapisnik() {
    static QStringList z;
    return z;
}
void zapisi(QtMsgType, const QMessageLogContext&, const QString& poruka) { zapisnik() << poruka; }

// Typing into a grid's cell commits through the grid's own editor: the partner card's phone
// number is written and Qt logs no commit or close of an editor foreign to the view.
TEST_F(DijaloziKorisnikaDb, UnosUCelijuBezTudjegUrednika) {
    const int tel =
        id("INSERT INTO Telefoni (Tt_Id, Pl_Id, Tel_Broj) VALUES (1, :p, '011') "
           "RETURNING Tel_Id",
           {{s("p"), kupac}});
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_PL_Det")));
    QWidget* d = prozor(o);
    ASSERT_TRUE(d);
    d->setProperty("EditMod", 1);
    d->setProperty("Pl_Id", kupac);
    d->show();
    auto* grid = d->findChild<QTableView*>(s("grdTelefoni"));
    auto* kartice = d->findChild<QTabWidget*>(s("SSTab1"));
    ASSERT_TRUE(grid && kartice);
    for (int i = 0; i < kartice->count(); ++i)
        if (kartice->widget(i)->isAncestorOf(grid)) kartice->setCurrentIndex(i);
    ASSERT_TRUE(grid->isVisible());
    const QAbstractItemModel* m = grid->model();
    int broj = -1;
    for (int k = 0; k < m->columnCount(); ++k)
        if (m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString() ==
            s("Tel_Broj"))
            broj = k;
    ASSERT_GE(broj, 0);
    ASSERT_EQ(m->rowCount(), 1);
    zapisnik().clear();
    const QtMessageHandler pre = qInstallMessageHandler(zapisi);
    const bool otkucano = test::KucajUCeliju(grid, m->index(0, broj), s("011/123-456"));
    QCoreApplication::processEvents();
    qInstallMessageHandler(pre);
    ASSERT_TRUE(otkucano);
    for (const QString& z : zapisnik())
        EXPECT_FALSE(z.contains(s("does not belong to this view"))) << z.toStdString();
    EXPECT_EQ(
        Sql::skalar(db(), s("SELECT Tel_Broj FROM Telefoni WHERE Tel_Id = :t"), {{s("t"), tel}})
            .toString(),
        s("011/123-456"));
    d->close();
}

}  // namespace
