/*
 * Shows the groups as a tree and hands back one that has no subgroups. The tree is filled before
 * the window first appears; cmdOdaberi_Click is the way to a result, while reject clears it, so
 * the caller can rely on Grp_Id alone. New groups can be added from here through F_Grp_Det, after
 * which the tree is read again. Tr_Id both narrows the tree and becomes the type offered for a new
 * group.
 */
#include "masterdata/klasifikacija/F_Grp_Izbor.h"

#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "masterdata/klasifikacija/F_Grp_Det.h"
#include "masterdata/klasifikacija/StabloGrupa.h"
#include "masterdata/klasifikacija/clsGrp.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/modForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zorel {

using namespace klasifikacija;

F_Grp_Izbor::F_Grp_Izbor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Grp_Izbor"));
    setWindowTitle(QStringLiteral(" Izbor grupe roba"));
    treeOj = new QTreeWidget;
    treeOj->setObjectName(QStringLiteral("treeOj"));
    treeOj->setHeaderHidden(true);
    const auto dugme = [this](const char* ime, const char* tekst) {
        auto* b = new QPushButton(QLatin1String(tekst));
        b->setObjectName(QLatin1String(ime));
        b->setAutoDefault(false);
        return b;
    };
    cmdGrupe = dugme("cmdGrupe", "Unos nove grupe roba");
    cmdOdaberi = dugme("cmdOdaberi", "Odaberi");
    cmdOdustani = dugme("cmdOdustani", "Odustani");
    connect(cmdGrupe, &QPushButton::clicked, this, &F_Grp_Izbor::cmdGrupe_Click);
    connect(cmdOdaberi, &QPushButton::clicked, this, &F_Grp_Izbor::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &F_Grp_Izbor::reject);
    auto* d = new QHBoxLayout;
    d->addWidget(cmdGrupe);
    d->addStretch();
    d->addWidget(cmdOdaberi);
    d->addWidget(cmdOdustani);
    auto* v = new QVBoxLayout(this);
    v->addWidget(treeOj);
    v->addLayout(d);
    resize(420, 480);
}

// Both exec() and show() pass through setVisible, so the tree is filled whichever way the dialog
// is opened, and before it appears.
void F_Grp_Izbor::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Grp_Izbor::Ucitaj() {
    if (ucitan_) return;
    // Set before the work, so that a call made during loading cannot start it again. Showing the
    // dialog a second time keeps the tree and the earlier Grp_Id.
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    Grp_Id = 0;
    napuni();
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

void F_Grp_Izbor::napuni() {
    clsGrp g;
    clsGrp::Uslov u;
    if (Tr_Id >= 1) u = {.tip = lngTip, .trId = Tr_Id};
    g.NapuniListuZaIzborPoGrupama(u);
    napuniStabloGrupa(treeOj, g.rsLista);
    // A node is made current so that Enter and Odaberi have something to act on straight away.
    if (treeOj->topLevelItemCount() > 0) treeOj->setCurrentItem(treeOj->topLevelItem(0));
    treeOj->setFocus();
}

void F_Grp_Izbor::cmdOdaberi_Click() {
    QTreeWidgetItem* c = treeOj->currentItem();
    if (treeOj->topLevelItemCount() == 0 || !c) return;
    Grp_Id = grupaCvora(c);
    Grp_NAZIV = c->text(0);
    // clsGrp is asked instead of counting the node's children, as the tree may be narrowed to one
    // type. A refused pick is cleared before the message, so no result is left behind.
    if (clsGrp().ImaPodgrupa(Grp_Id)) {
        Grp_Id = 0;
        Grp_NAZIV.clear();
        modOpsti::PrikaziPoruku(2, 2, QStringLiteral("Grupe roba"),
                                QStringLiteral("Ova grupa ima podgrupe!!!"));
        return;
    }
    accept();
}

// Cancel, Esc and closing the window all end here, so none of them leaves a half-made choice for
// the caller.
void F_Grp_Izbor::reject() {
    Grp_Id = 0;
    Grp_NAZIV.clear();
    QDialog::reject();
}

void F_Grp_Izbor::cmdGrupe_Click() {
    QTreeWidgetItem* c = treeOj->currentItem();
    // With no group to stand on (an empty tree) the new group is a root group.
    if (!c) {
        F_Grp_Det::Prikazi(2, 0, 0, Tr_Id, 0, this);
        return napuni();
    }
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = 2;
    o.strNaziv1 = QStringLiteral("Korenska grupa");
    o.strNaziv2 = QStringLiteral("Podgrupa");
    // The options object is obtained by reference, so the answer is reset first; closing the
    // question without choosing then can't pass for an earlier choice.
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    if (o.lngOpcija != 1 && o.lngOpcija != 2) return;
    // "Podgrupa" takes the current node as parent, "Korenska grupa" takes 0. When Tr_Id is 0,
    // F_Grp_Det gives a subgroup its parent's type.
    const int roditelj = o.lngOpcija == 2 ? grupaCvora(c) : 0;
    F_Grp_Det::Prikazi(2, 0, roditelj, Tr_Id, 0, this);
    napuni();
}

void F_Grp_Izbor::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        cmdOdaberi_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace zorel
