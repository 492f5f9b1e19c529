/*
 * Lets the user narrow a count sheet by type, group and supplier, holding the choice in two
 * places: the labels' Tag and text while the dialog is open, and the public members for the
 * caller. The first showing copies the members to the labels, so they must be set before it. The
 * buttons then change only the labels. Selektuj copies the labels back to the members and accepts;
 * Izlaz rejects and leaves the members as they were.
 */
#include "stock/popis/F_SPopis_Sel.h"

#include "data/Tekst.h"
#include "stock/lager/F_Slg_Sel.h"
#include "ui/forma/PoljaSelekcije.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zorel {
namespace {

// A label whose Tag was never set yields an empty string here, the same as a cleared one.
QString tagSel(const QLabel* l) { return l->property("Tag").toString(); }
// A tag "0" counts as empty.
bool popunjenSel(const QLabel* l) {
    const QString t = tagSel(l);
    // PrikaziUslov writes a missing id as "0" while clearing writes an empty tag. Both count as no
    // choice here, but cmdGrupa_Click tells them apart.
    return !t.isEmpty() && t != s("0");
}
void postaviSel(QLabel* l, const QString& tag, const QString& naziv) {
    l->setProperty("Tag", tag);
    l->setText(naziv);
}

}  // namespace

F_SPopis_Sel::F_SPopis_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(s("F_SPopis_Sel"));
    setWindowTitle(s("Selekcija"));
    auto* frame1 = new QWidget;
    frame1->setObjectName(s("Frame1"));
    auto* g = new QGridLayout(frame1);
    int r = 0;
    // The label comes in as a reference to the member pointer, so this call is what sets lblTip,
    // lblGrupa and lblDob. The row counter moves on only with the second addWidget, which keeps
    // caption and field on one row.
    const auto veza = [&](QLabel*& l, const char* ime, const char* dugme, const QString& natpis,
                          void (F_SPopis_Sel::*klik)()) {
        l = PoljaSelekcije::veza(ime, 260);
        QPushButton* b = PoljaSelekcije::dugme(dugme, s("..."));
        g->addWidget(new QLabel(natpis), r, 0);
        g->addWidget(PoljaSelekcije::red(l, b), r++, 1);
        // The method pointer is captured by value because the parameter is gone by the time a
        // click arrives.
        connect(b, &QPushButton::clicked, this, [this, klik] { (this->*klik)(); });
    };
    veza(lblTip, "lblTip", "cmdTip", s("Tip:"), &F_SPopis_Sel::cmdTip_Click);
    veza(lblGrupa, "lblGrupa", "cmdGrupa", s("Grupa:"), &F_SPopis_Sel::cmdGrupa_Click);
    veza(lblDob, "lblDob", "cmdDob", QString::fromUtf8("Dobavljač:"), &F_SPopis_Sel::cmdDob_Click);
    auto* frame2 = new QWidget;
    frame2->setObjectName(s("Frame2"));
    auto* dugmad = new QHBoxLayout(frame2);
    const auto dugme = [&](const char* ime, const QString& tekst, void (F_SPopis_Sel::*klik)()) {
        auto* b = new QPushButton(tekst);
        b->setObjectName(QLatin1String(ime));
        dugmad->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, klik] { (this->*klik)(); });
    };
    dugme("cmdSelektuj", s("Selektuj"), &F_SPopis_Sel::cmdSelektuj_Click);
    dugme("cmdSve", QString::fromUtf8("Poništi uslov"), &F_SPopis_Sel::cmdSve_Click);
    dugme("cmdIzlaz", s("Izlaz"), &F_SPopis_Sel::cmdIzlaz_Click);
    auto* l = new QVBoxLayout(this);
    l->addWidget(frame1);
    l->addWidget(frame2);
}

void F_SPopis_Sel::setVisible(bool visible) {
    // Loading only once keeps the user's picks if the dialog is hidden and shown again; members
    // changed after the first showing are not picked up.
    if (visible && !prikazan_) {
        prikazan_ = true;
        PrikaziUslov();
    }
    QDialog::setVisible(visible);
}

void F_SPopis_Sel::PrikaziUslov() {
    postaviSel(lblTip, QString::number(lngTrId), strTr);
    postaviSel(lblGrupa, QString::number(lngGrpId), strGrp);
    postaviSel(lblDob, QString::number(lngPlId), strPL);
    // Cleared at loading, so a dialog closed without Selektuj reports no selection.
    blnSelektovati = false;
}

void F_SPopis_Sel::cmdTip_Click() {
    if (popunjenSel(lblTip)) return postaviSel(lblTip, QString(), QString());
    QString naziv;
    const int id = IzaberiSifru("F_Tip_Robe_Izbor", "Tr_Id", "Tr_NAZIV", naziv);
    // An id of 0 or less leaves the label as it was.
    if (id > 0) postaviSel(lblTip, QString::number(id), naziv);
}

// Nothing once the type was cleared here; else the groups of the type (0: every type's).
void F_SPopis_Sel::cmdGrupa_Click() {
    if (tagSel(lblTip).isEmpty()) return;
    if (popunjenSel(lblGrupa)) return postaviSel(lblGrupa, QString(), QString());
    QString naziv;
    const int id = IzaberiSifru("F_Grp_Izbor", "Grp_Id", "Grp_NAZIV", naziv,
                                {{s("Tr_Id"), tagSel(lblTip).toInt()}});
    if (id > 0) postaviSel(lblGrupa, QString::number(id), naziv);
}

void F_SPopis_Sel::cmdDob_Click() {
    if (popunjenSel(lblDob)) return postaviSel(lblDob, QString(), QString());
    QString naziv;
    const int id = IzaberiSifru("F_PL_Izbor", "Pl_Id", "Pl_Naziv", naziv);
    if (id > 0) postaviSel(lblDob, QString::number(id), naziv);
}

void F_SPopis_Sel::cmdSve_Click() {
    // The type tag becomes empty, not "0", so the group button does nothing until a type is
    // picked.
    postaviSel(lblTip, QString(), QString());
    postaviSel(lblGrupa, QString(), QString());
}

void F_SPopis_Sel::PreuzmiUslov() {
    // An empty tag converts to 0, which is the caller's value for no selection.
    lngTrId = tagSel(lblTip).toInt();
    strTr = lblTip->text();
    lngGrpId = tagSel(lblGrupa).toInt();
    strGrp = lblGrupa->text();
    lngPlId = tagSel(lblDob).toInt();
    strPL = lblDob->text();
}

void F_SPopis_Sel::cmdSelektuj_Click() {
    PreuzmiUslov();
    blnSelektovati = true;
    accept();
}

void F_SPopis_Sel::cmdIzlaz_Click() {
    blnSelektovati = false;
    reject();
}

}  // namespace zorel
