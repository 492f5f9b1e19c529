#include "ui/forma/StabloRegistar.h"

#include "core/modOpsti.h"
#include "data/Sesija.h"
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

namespace zorel {

StabloRegistar::StabloRegistar(Opis opis, QWidget* parent)
    : QWidget(parent), opis_(std::move(opis)) {
    setObjectName(opis_.ime);
    setWindowTitle(opis_.naslov);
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

void StabloRegistar::napraviMeni() {
    const auto akcija = [this](QMenu* m, const char* ime, const char* tekst, const QString& kljuc) {
        QAction* a = m->addAction(QLatin1String(tekst));
        a->setObjectName(QLatin1String(ime));
        connect(a, &QAction::triggered, this, [this, kljuc] { Komanda(kljuc); });
        return a;
    };
    auto* traka = new QMenuBar(this);
    traka->setObjectName(QStringLiteral("mnuTraka"));
    QMenu* meni = traka->addMenu(opis_.meni);
    meni->setObjectName(opis_.imeMenija);
    QMenu* dodaj = meni->addMenu(QStringLiteral("Dodaj"));
    dodaj->setObjectName(QStringLiteral("mnuDodaj"));
    akcija(dodaj, "mnuIstiNivo", "..u isti nivo", QStringLiteral("IstiNivo"));
    akcija(dodaj, "mnuNiziNivo", "..u nizi nivo", QStringLiteral("NiziNivo"));
    akcija(meni, "mnuIzmeni", "Izmeni", QStringLiteral("Izmeni"));
    if (opis_.vidiPreBrisanja) {
        akcija(meni, "mnuVidi", "Vidi", QStringLiteral("Vidi"));
        akcija(meni, "mnuBrisi", "Brisi", QStringLiteral("Brisi"));
    } else {
        akcija(meni, "mnuBrisi", "Brisi", QStringLiteral("Brisi"));
        akcija(meni, "mnuVidi", "Vidi", QStringLiteral("Vidi"));
    }
    meni->addSeparator();
    QAction* izlaz1 = meni->addAction(QStringLiteral("Izlaz"));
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
    QStringList kljucevi{QStringLiteral("Izmeni"), QStringLiteral("Brisi"), QStringLiteral("Vidi")};
    if (opis_.pomeranja)
        kljucevi << QStringLiteral("Prvi") << QStringLiteral("Prethodni")
                 << QStringLiteral("Sledeci") << QStringLiteral("Zadnji");
    for (const QString& kljuc : kljucevi) {
        QAction* a = toolbar->addAction(kljuc);
        a->setObjectName(kljuc);
        connect(a, &QAction::triggered, this, [this, kljuc] { Komanda(kljuc); });
    }
}

void StabloRegistar::Show() {
    if (!ucitan_) {
        modForm::PodesiIzgled(this, true);
        Ucitaj();
        if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
    }
    show();
}

void StabloRegistar::Ucitaj() {
    ucitan_ = true;
    setWindowTitle(opis_.naslov);
    napraviStablo();
    if (TreeView1->topLevelItemCount() > 0) TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
}

// Depth first from the top level, each level in the order of the nodes given.
void StabloRegistar::napraviStablo() {
    TreeView1->clear();
    std::map<int, std::vector<Cvor>> deca;
    for (Cvor& c : Cvorovi()) deca[c.roditelj].push_back(std::move(c));
    std::set<int> dodati;  // a broken parent link never loops
    const std::function<void(int, QTreeWidgetItem*)> grana = [&](int roditelj,
                                                                 QTreeWidgetItem* gore) {
        const auto it = deca.find(roditelj);
        if (it == deca.end()) return;
        for (const Cvor& c : it->second)
            if (dodati.insert(c.id).second) grana(c.id, noviCvor(c.id, c.tekst, gore));
    };
    grana(0, nullptr);
}

QTreeWidgetItem* StabloRegistar::noviCvor(int id, const QString& tekst, QTreeWidgetItem* roditelj) {
    auto* c = roditelj ? new QTreeWidgetItem(roditelj) : new QTreeWidgetItem(TreeView1);
    c->setData(0, Qt::UserRole, QString(QStringLiteral("K") + QString::number(id)));
    c->setText(0, tekst);
    QIcon slika;
    slika.addPixmap(style()->standardIcon(QStyle::SP_DirClosedIcon).pixmap(16), QIcon::Normal);
    slika.addPixmap(style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(16), QIcon::Selected);
    c->setIcon(0, slika);
    return c;
}

int StabloRegistar::idCvora(const QTreeWidgetItem* c) {
    return c ? c->data(0, Qt::UserRole).toString().mid(1).toInt() : 0;
}

QTreeWidgetItem* StabloRegistar::cvor(int id) const {
    const QString kljuc = QStringLiteral("K") + QString::number(id);
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == kljuc) return *it;
    return nullptr;
}

int StabloRegistar::izabran() const { return idCvora(TreeView1->currentItem()); }

void StabloRegistar::izaberi(int id) {
    if (QTreeWidgetItem* c = cvor(id)) TreeView1->setCurrentItem(c);
}

void StabloRegistar::Komanda(const QString& kljuc) {
    const bool prazno = TreeView1->topLevelItemCount() == 0;
    QTreeWidgetItem* c = TreeView1->currentItem();
    if (kljuc == QLatin1String("IstiNivo") || kljuc == QLatin1String("tlbIstiNivo")) {
        // The menu adds beside the selected node, the toolbar at the top level.
        const bool meni = kljuc == QLatin1String("IstiNivo");
        dodaj(meni && c ? idCvora(c->parent()) : 0);
    } else if (kljuc == QLatin1String("NiziNivo") || kljuc == QLatin1String("tlbNizi")) {
        if (prazno || !c)
            return void(modOpsti::PrikaziPoruku(2, 2, opis_.naslovPoruke, opis_.prviUnos));
        dodaj(idCvora(c));
    } else if (kljuc == QLatin1String("Prvi") || kljuc == QLatin1String("Prethodni") ||
               kljuc == QLatin1String("Sledeci") || kljuc == QLatin1String("Zadnji")) {
        pomeri(kljuc);
    } else if (prazno || !c) {
        return;
    } else if (kljuc == QLatin1String("Izmeni")) {
        otvori(1);
    } else if (kljuc == QLatin1String("Vidi")) {
        otvori(0);
    } else if (kljuc == QLatin1String("Brisi")) {
        brisi();
    }
}

// The new node becomes the last child of its parent and the selected node.
void StabloRegistar::dodaj(int roditelj) {
    const int id = Dodaj(roditelj);
    if (id <= 0) return;
    QTreeWidgetItem* gore = roditelj != 0 ? cvor(roditelj) : nullptr;
    TreeView1->setCurrentItem(noviCvor(id, Tekst(id), gore));
}

void StabloRegistar::otvori(int editMod) {
    QTreeWidgetItem* c = TreeView1->currentItem();
    const int id = idCvora(c);
    Otvori(editMod, id, idCvora(c->parent()));
    if (editMod != 1) return;
    const QString t = Tekst(id);
    if (!t.isEmpty()) c->setText(0, t);
}

void StabloRegistar::brisi() {
    if (modOpsti::PrikaziPoruku(3, 3, opis_.naslovPoruke, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    QTreeWidgetItem* c = TreeView1->currentItem();
    if (!Obrisi(idCvora(c)))
        return modOpsti::PrikaziGresku(opis_.naslovPoruke, QStringLiteral("Neuspe{no brisanje"));
    delete c;
}

// Moves over the nodes in the order the tree shows them.
void StabloRegistar::pomeri(const QString& kljuc) {
    std::vector<QTreeWidgetItem*> svi;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) svi.push_back(*it);
    if (svi.empty()) return;
    const auto tekuci = std::find(svi.begin(), svi.end(), TreeView1->currentItem());
    const long i = tekuci == svi.end() ? 0 : long(tekuci - svi.begin());
    long n = 0;
    if (kljuc == QLatin1String("Zadnji"))
        n = long(svi.size()) - 1;
    else if (kljuc == QLatin1String("Prethodni"))
        n = std::max(0L, i - 1);
    else if (kljuc == QLatin1String("Sledeci"))
        n = std::min(long(svi.size()) - 1, i + 1);
    TreeView1->setCurrentItem(svi[size_t(n)]);
}

void StabloRegistar::keyPressEvent(QKeyEvent* e) {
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

void StabloRegistar::closeEvent(QCloseEvent* e) {
    Zatvori();
    QWidget::closeEvent(e);
}

}  // namespace zorel
