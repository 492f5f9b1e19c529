#include "masterdata/organizacija/F_Oj_List.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/organizacija/F_OJ_Det.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace zorel {
namespace {
using namespace modStandardneFunkcije;
const QString kNaslovOjList = QStringLiteral("OJ");
const QString kNaslovForme = QStringLiteral(" Struktura preduzeca - organizacione jedinice");
}  // namespace

F_Oj_List::F_Oj_List(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F_Oj_List"));
    setWindowTitle(kNaslovForme);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    napraviMeni();
    l->setMenuBar(findChild<QMenuBar*>(QStringLiteral("mnuTraka")));
    l->addWidget(findChild<QToolBar*>(QStringLiteral("Toolbar1")));
    TreeView1 = new QTreeWidget;
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    l->addWidget(TreeView1, 1);
    resize(modRs::uPiksele(7000), modRs::uPiksele(8000));
}

void F_Oj_List::napraviMeni() {
    const auto akcija = [this](QMenu* m, const char* ime, const char* tekst, const QString& kljuc) {
        QAction* a = m->addAction(QLatin1String(tekst));
        a->setObjectName(QLatin1String(ime));
        connect(a, &QAction::triggered, this, [this, kljuc] { Komanda(kljuc); });
        return a;
    };
    auto* traka = new QMenuBar(this);
    traka->setObjectName(QStringLiteral("mnuTraka"));
    QMenu* oj = traka->addMenu(QStringLiteral("Org.jed..."));
    oj->setObjectName(QStringLiteral("mnuOJ"));
    QMenu* dodaj = oj->addMenu(QStringLiteral("Dodaj"));
    dodaj->setObjectName(QStringLiteral("mnuDodaj"));
    akcija(dodaj, "mnuIstiNivo", "..u isti nivo", QStringLiteral("IstiNivo"));
    akcija(dodaj, "mnuNiziNivo", "..u nizi nivo", QStringLiteral("NiziNivo"));
    akcija(oj, "mnuIzmeni", "Izmeni", QStringLiteral("Izmeni"));
    akcija(oj, "mnuVidi", "Vidi", QStringLiteral("Vidi"));
    akcija(oj, "mnuBrisi", "Brisi", QStringLiteral("Brisi"));
    oj->addSeparator();
    QAction* izlaz1 = oj->addAction(QStringLiteral("Izlaz"));
    izlaz1->setObjectName(QStringLiteral("mnuIzlaz1"));
    connect(izlaz1, &QAction::triggered, this, &QWidget::close);
    QAction* izlaz = traka->addAction(QStringLiteral("Izlaz.."));
    izlaz->setObjectName(QStringLiteral("mnuIzlaz"));
    connect(izlaz, &QAction::triggered, this, &QWidget::close);

    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The button itself does nothing; its drop-down adds.
    QAction* d = toolbar->addAction(QStringLiteral("Dodaj"));
    d->setObjectName(QStringLiteral("Dodaj"));
    auto* padajuci = new QMenu(this);
    akcija(padajuci, "tlbIstiNivo", "Dodaj u isti nivo", QStringLiteral("tlbIstiNivo"));
    akcija(padajuci, "tlbNizi", "Dodaj u nizi nivo", QStringLiteral("tlbNizi"));
    d->setMenu(padajuci);
    if (auto* b = qobject_cast<QToolButton*>(toolbar->widgetForAction(d)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    for (const char* k : {"Izmeni", "Brisi", "Vidi"}) {
        const QString kljuc = QLatin1String(k);
        QAction* a = toolbar->addAction(kljuc);
        a->setObjectName(kljuc);
        connect(a, &QAction::triggered, this, [this, kljuc] { Komanda(kljuc); });
    }
}

void F_Oj_List::Show() {
    if (!ucitan_) {
        modForm::PodesiIzgled(this, true);
        Ucitaj();
        if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
    }
    show();
}

void F_Oj_List::Ucitaj() {
    ucitan_ = true;
    setWindowTitle(kNaslovForme);
    oj_.Izlistaj();
    napraviStablo();
    if (TreeView1->topLevelItemCount() > 0) TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
}

// Depth first from the top level; under each parent its units by ascending id.
void F_Oj_List::napraviStablo() {
    TreeView1->clear();
    RecordSet rs = oj_.rsLista.Clone();
    if (!rs.IsOpen()) return;
    struct Jedinica {
        int id;
        QString naziv;
    };
    std::map<int, std::vector<Jedinica>> deca;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        deca[int(DajBrojPolja0(rs.value(QStringLiteral("OJ_Id_Roditelj"))))].push_back(
            {int(DajBrojPolja0(rs.value(QStringLiteral("Oj_Id")))),
             DajTekstPolja(rs.value(QStringLiteral("Oj_Naziv")))});
    for (auto& [roditelj, d] : deca)
        std::sort(d.begin(), d.end(),
                  [](const Jedinica& a, const Jedinica& b) { return a.id < b.id; });
    std::set<int> dodate;  // a broken parent link never loops
    const std::function<void(int, QTreeWidgetItem*)> grana = [&](int roditelj,
                                                                 QTreeWidgetItem* cvor) {
        const auto it = deca.find(roditelj);
        if (it == deca.end()) return;
        for (const Jedinica& j : it->second)
            if (dodate.insert(j.id).second) grana(j.id, noviCvor(j.id, j.naziv, cvor));
    };
    grana(0, nullptr);
}

QTreeWidgetItem* F_Oj_List::noviCvor(int ojId, const QString& naziv, QTreeWidgetItem* roditelj) {
    auto* c = roditelj ? new QTreeWidgetItem(roditelj) : new QTreeWidgetItem(TreeView1);
    c->setData(0, Qt::UserRole, QString(QStringLiteral("K") + QString::number(ojId)));
    c->setText(0, modFont::UnicodeUWin(naziv));
    QIcon slika;
    slika.addPixmap(style()->standardIcon(QStyle::SP_DirClosedIcon).pixmap(16), QIcon::Normal);
    slika.addPixmap(style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(16), QIcon::Selected);
    c->setIcon(0, slika);
    return c;
}

int F_Oj_List::idCvora(const QTreeWidgetItem* c) {
    return c ? c->data(0, Qt::UserRole).toString().mid(1).toInt() : 0;
}

QTreeWidgetItem* F_Oj_List::cvor(int ojId) const {
    const QString kljuc = QStringLiteral("K") + QString::number(ojId);
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == kljuc) return *it;
    return nullptr;
}

int F_Oj_List::izabranaJedinica() const { return idCvora(TreeView1->currentItem()); }

void F_Oj_List::izaberi(int ojId) {
    if (QTreeWidgetItem* c = cvor(ojId)) TreeView1->setCurrentItem(c);
}

void F_Oj_List::Komanda(const QString& kljuc) {
    const bool prazno = TreeView1->topLevelItemCount() == 0;
    QTreeWidgetItem* izabran = TreeView1->currentItem();
    if (kljuc == QLatin1String("IstiNivo") || kljuc == QLatin1String("tlbIstiNivo")) {
        // The menu adds beside the selected unit, the toolbar at the top level.
        const bool meni = kljuc == QLatin1String("IstiNivo");
        dodaj(meni && izabran ? idCvora(izabran->parent()) : 0);
    } else if (kljuc == QLatin1String("NiziNivo") || kljuc == QLatin1String("tlbNizi")) {
        if (prazno || !izabran)
            return void(modOpsti::PrikaziPoruku(
                2, 2, kNaslovOjList,
                QStringLiteral("Za unos prve OJ-e iskoristite opciju 'Ubaci u isti nivo'")));
        dodaj(idCvora(izabran));
    } else if (prazno || !izabran) {
        return;
    } else if (kljuc == QLatin1String("Izmeni")) {
        izmeni(1);
    } else if (kljuc == QLatin1String("Vidi")) {
        izmeni(0);
    } else if (kljuc == QLatin1String("Brisi")) {
        brisi();
    }
}

// The new unit becomes the last child of its parent and the selected node.
void F_Oj_List::dodaj(int roditelj) {
    const int id = F_OJ_Det::Prikazi(2, 0, roditelj, this);
    if (id <= 0) return;
    oj_.Vidi(id);
    RecordSet& rs = oj_.rsJedan;
    const QString naziv =
        rs.IsOpen() && !rs.Eof() ? DajTekstPolja(rs.value(QStringLiteral("Oj_Naziv"))) : QString();
    QTreeWidgetItem* gore = roditelj != 0 ? cvor(roditelj) : nullptr;
    TreeView1->setCurrentItem(noviCvor(id, naziv, gore));
}

// A change keeps the node where it is and shows the name read again.
void F_Oj_List::izmeni(int editMod) {
    QTreeWidgetItem* c = TreeView1->currentItem();
    const int id = idCvora(c);
    F_OJ_Det::Prikazi(editMod, id, idCvora(c->parent()), this);
    if (editMod != 1) return;
    oj_.Vidi(id);
    RecordSet& rs = oj_.rsJedan;
    if (rs.IsOpen() && !rs.Eof())
        c->setText(0, modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Oj_Naziv")))));
}

void F_Oj_List::brisi() {
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovOjList, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    QTreeWidgetItem* c = TreeView1->currentItem();
    if (!oj_.Brisi(idCvora(c)))
        return modOpsti::PrikaziGresku(kNaslovOjList, QStringLiteral("Neuspe{no brisanje"));
    delete c;
}

void F_Oj_List::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_F6:
            return Komanda(QStringLiteral("Izmeni"));
        case Qt::Key_F7:
            return Komanda(QStringLiteral("Brisi"));
        case Qt::Key_F8:
            return Komanda(QStringLiteral("Vidi"));
        default:
            QWidget::keyPressEvent(e);
    }
}

void F_Oj_List::closeEvent(QCloseEvent* e) {
    ZatvoriRs(oj_.rsLista);
    QWidget::closeEvent(e);
}

}  // namespace zorel
