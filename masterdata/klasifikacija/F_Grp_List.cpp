/*
 * Runs the register window for groups or categories, shown as a tree under their article types.
 * The toolbar, the menu and the keys send command names to Komanda, which passes them on to the
 * handlers. A node's key tells what it stands for, "T" with a type's id or "G" with a group's id,
 * and adding depends on that difference. After a command only the affected node is touched; Ucitaj
 * is what rebuilds the whole tree. lngTip has to be set before the first Show, which uses it for
 * the title and the list.
 */
#include "masterdata/klasifikacija/F_Grp_List.h"

#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/F_Grp_Det.h"
#include "masterdata/klasifikacija/StabloGrupa.h"
#include "masterdata/klasifikacija/clsGrp.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "ui/forma/modForm.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zorel {

using namespace klasifikacija;

namespace {
const QString kNaslovGrpList = QStringLiteral("Grupe roba");
}

F_Grp_List::F_Grp_List(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F_Grp_List"));
    setWindowTitle(QStringLiteral(" Grupe"));
    Toolbar1 = new QToolBar;
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    for (const char* k : {"Dodaj", "Izmeni", "Brisi", "Vidi", "Sort", "Selekcija", "Filter",
                          "Trazi", "Stampa", "Prvi", "Prethodni", "Sledeci", "Zadnji"}) {
        QAction* a = Toolbar1->addAction(QLatin1String(k));
        a->setObjectName(QLatin1String(k));
        // k points to a string literal, which lives as long as the program, so capturing the
        // pointer is enough.
        connect(a, &QAction::triggered, this, [this, k] { Komanda(QLatin1String(k)); });
    }
    // A null komanda leaves the action unconnected, so that the caller can attach its own slot, as
    // is done for mnuIzlaz1.
    const auto stavka = [this](QMenu* m, const char* ime, const char* tekst, const char* komanda) {
        QAction* a = m->addAction(QLatin1String(tekst));
        a->setObjectName(QLatin1String(ime));
        if (komanda)
            connect(a, &QAction::triggered, this,
                    [this, komanda] { Komanda(QLatin1String(komanda)); });
        return a;
    };
    auto* grupe = new QMenu(this);
    stavka(grupe, "mnuDodaj", "Dodaj", "Dodaj");
    stavka(grupe, "mnuIzmeni", "Izmeni", "Izmeni");
    stavka(grupe, "mnuBrisi", "Brisi", "Brisi");
    stavka(grupe, "mnuVidi", "Vidi", "Vidi");
    stavka(grupe, "mnuStampa", "Stampa", nullptr);
    connect(stavka(grupe, "mnuIzlaz1", "Izlaz", nullptr), &QAction::triggered, this,
            &QWidget::close);
    QAction* g = Toolbar1->addAction(QStringLiteral("Grupe.."));
    g->setObjectName(QStringLiteral("mnuGrupe"));
    g->setMenu(grupe);
    auto* izvestaji = new QMenu(this);
    stavka(izvestaji, "mnuLagerGrupe", "Lager grupe", nullptr);
    stavka(izvestaji, "mnuPrometPoGrupi", "Promet po grupi", nullptr);
    QAction* iz = Toolbar1->addAction(QStringLiteral("Izvestaji.."));
    iz->setObjectName(QStringLiteral("mnuIzvestaji"));
    iz->setMenu(izvestaji);
    QAction* kraj = Toolbar1->addAction(QStringLiteral("Izlaz.."));
    kraj->setObjectName(QStringLiteral("mnuIzlaz"));
    connect(kraj, &QAction::triggered, this, &QWidget::close);

    treeOj = new QTreeWidget;
    treeOj->setObjectName(QStringLiteral("treeOj"));
    treeOj->setHeaderHidden(true);
    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(Toolbar1);
    v->addWidget(treeOj);
    v->addWidget(StatusBar1);
}

void F_Grp_List::Show() {
    // Title, list and form settings are handled once. Later calls only bring the window to the
    // front, with the tree and the selection as the user left them.
    if (!ucitan_) {
        ucitan_ = true;
        modForm::PodesiIzgled(this, true);
        setWindowTitle(lngTip == 0 ? QStringLiteral("Grupe roba")
                                   : QStringLiteral("Kategorije roba"));
        Ucitaj();
        if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
    }
    show();
    raise();
}

void F_Grp_List::Ucitaj() {
    clsGrp g;
    g.NapuniListu({.tip = lngTip});
    clsTipRobe t;
    t.Izlistaj();
    napuniStabloTipova(treeOj, t.rsLista, g.rsLista);
    // A selection that already exists after filling is respected; otherwise the first node is
    // taken, so the commands have a node to work on.
    if (treeOj->topLevelItemCount() > 0 && !treeOj->currentItem())
        treeOj->setCurrentItem(treeOj->topLevelItem(0));
}

void F_Grp_List::Komanda(const QString& kljuc) {
    if (kljuc == QLatin1String("Dodaj")) return Dodaj();
    // Change and view share one handler; the number is the EditMod given to F_Grp_Det.
    if (kljuc == QLatin1String("Izmeni")) return Izmeni(1);
    if (kljuc == QLatin1String("Vidi")) return Izmeni(0);
    if (kljuc == QLatin1String("Brisi")) return Brisi();
}

void F_Grp_List::Dodaj() {
    QTreeWidgetItem* c = treeOj->currentItem();
    if (!c) return;
    const QString k = kljucCvora(c);
    const bool tip = k.startsWith(QLatin1Char('T'));
    // On "T7" the dialog gets parent 0 and type 7. On "G12" it gets parent 12 and type 0, and then
    // takes the type from the parent.
    const int id =
        F_Grp_Det::Prikazi(2, 0, tip ? 0 : grupaCvora(c), tip ? k.mid(1).toInt() : 0, lngTip, this);
    if (id <= 0) return;
    // The dialog returns only an id, so the name for the new node is read from the database.
    clsGrp g;
    g.PostaviSvojstva(id);
    QTreeWidgetItem* novi = noviCvor(QStringLiteral("G%1").arg(id), g.strNaziv);
    c->addChild(novi);
    c->setExpanded(true);
    // The new node becomes current, so a further Dodaj would create a subgroup of it; to add a
    // sibling, the user has to select the parent again.
    treeOj->setCurrentItem(novi);
}

// The node shows the group's name as stored, whether or not the dialog saved.
void F_Grp_List::Izmeni(int editMod) {
    QTreeWidgetItem* c = treeOj->currentItem();
    const int id = grupaCvora(c);
    // A node without a group id, such as an article type, has nothing to open.
    if (id <= 0) return;
    // The zeros for parent, type and kind do no harm here: the dialog uses them for a new group
    // only.
    F_Grp_Det::Prikazi(editMod, id, 0, 0, 0, this);
    clsGrp g;
    // If the group can no longer be read, the node keeps its old caption.
    if (g.PostaviSvojstva(id)) c->setText(0, modFont::UnicodeUWin(g.strNaziv));
}

// The node goes with the nodes under it; the subgroups themselves stay in the database.
void F_Grp_List::Brisi() {
    QTreeWidgetItem* c = treeOj->currentItem();
    const int id = grupaCvora(c);
    if (id <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovGrpList, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!clsGrp().Brisi(id))
        return modOpsti::PrikaziGresku(kNaslovGrpList, QStringLiteral("Neuspe{no brisanje"));
    // Done only after the database deletion succeeded. Deleting a QTreeWidgetItem also takes it
    // out of the tree, so no separate removal is needed, and c must not be used afterwards.
    delete c;
}

// Esc is handled by hand because a plain QWidget, unlike a QDialog, does not close on it. Other
// keys go to the base class, which lets them travel on to the parent.
void F_Grp_List::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_F5:
            return Komanda(QStringLiteral("Dodaj"));
        case Qt::Key_F6:
            return Komanda(QStringLiteral("Izmeni"));
        case Qt::Key_F7:
        case Qt::Key_Delete:
            return Komanda(QStringLiteral("Brisi"));
        case Qt::Key_F8:
            return Komanda(QStringLiteral("Vidi"));
        case Qt::Key_Escape:
            close();
            return;
        default:
            QWidget::keyPressEvent(e);
    }
}

}  // namespace zorel
