/*
 * Shows totals as names and values in a read-only grid and prints them on request. Prikazi fills
 * the public members of a local window and shows it modally; the first setVisible(true) runs
 * Ucitaj, which hands rsZbir to the grid's model. The members therefore have to be set before the
 * window is shown. Printing reads the same rsZbir and blnSakritiSumu, which done resets at
 * closing.
 */
#include "ui/izvoz/Pre_Sume.h"

#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modForm.h"
#include "ui/report/modStampa.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {

Pre_Sume::Pre_Sume(QWidget* parent)
    : QDialog(parent), model_(new RecordSetModel(this)), grdZbir_(new QTableView(this)) {
    setObjectName(QStringLiteral("Pre_Sume"));
    setWindowTitle(QStringLiteral("Zbirne vrednosti"));
    grdZbir_->setObjectName(QStringLiteral("grdZbir"));
    grdZbir_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdZbir_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdZbir_->verticalHeader()->hide();
    grdZbir_->horizontalHeader()->setStretchLastSection(true);
    grdZbir_->setModel(model_);
    auto* cmdStampaMasina = new QPushButton(modFont::ZaPrikaz(QStringLiteral("[tampa")), this);
    cmdStampaMasina->setObjectName(QStringLiteral("cmdStampaMasina"));
    // Without auto-default, Enter pressed in the grid triggers neither button.
    cmdStampaMasina->setAutoDefault(false);
    auto* cmdIzlaz = new QPushButton(QStringLiteral("Izlaz"), this);
    cmdIzlaz->setObjectName(QStringLiteral("cmdIzlaz"));
    cmdIzlaz->setAutoDefault(false);

    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdStampaMasina);
    dugmad->addWidget(cmdIzlaz);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grdZbir_);
    l->addLayout(dugmad);
    resize(420, 300);

    connect(cmdStampaMasina, &QPushButton::clicked, this, &Pre_Sume::stampaj);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::accept);
}

void Pre_Sume::Ucitaj() {
    if (ucitan_) return;
    // Set before the work starts, so a nested call returns at once.
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    // A caller that set no totals still gets a grid with both columns and no rows.
    if (!rsZbir.IsOpen())
        rsZbir = RecordSet::napravi({{QStringLiteral("Naziv"), AdoTip::adVarWChar, 70},
                                     {QStringLiteral("Vrednost"), AdoTip::adDouble, 8}});
    model_->postavi(rsZbir);
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

void Pre_Sume::setVisible(bool visible) {
    // The set-up runs before the base class makes the window visible; hiding skips it.
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

// QDialog's accept and reject both end here, so "Izlaz", Esc and the close box share this
// clean-up.
void Pre_Sume::done(int r) {
    blnSakritiSumu = false;
    rsZbir.Close();
    QDialog::done(r);
}

void Pre_Sume::stampaj() {
    modStampa::ParametriListe p;
    p.naslov = QStringLiteral("Zbirne vrednosti");
    p.labele = rsLabele;
    // An empty name asks for no summed column; otherwise "Vrednost" is summed.
    p.sume = blnSakritiSumu ? QString() : QStringLiteral("Vrednost");
    p.decimala = 4;
    modStampa::StampajListu(rsZbir, grdZbir_, p);
    if (rsZbir.IsOpen() && rsZbir.RecordCount() > 0) rsZbir.MoveFirst();
}

void Pre_Sume::Prikazi(const RecordSet& zbir, bool sakritiSumu, const RecordSet& labele,
                       const QString& naslov) {
    Pre_Sume f(QApplication::activeWindow());
    if (!naslov.isEmpty()) f.setWindowTitle(modFont::ZaPrikaz(naslov));
    f.rsZbir = zbir;
    f.rsLabele = labele;
    f.blnSakritiSumu = sakritiSumu;
    Modalno::PrikaziModalno(&f);
}

}  // namespace zorel
