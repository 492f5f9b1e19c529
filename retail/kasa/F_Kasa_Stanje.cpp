/*
 * Shows today's two amounts, the register's balance and the day's turnover, in a small dialog with
 * one exit button. The constructor only builds the widgets; the amounts are fetched when
 * setVisible first shows the dialog and calls Ucitaj. A flag lets the fetch run once per object,
 * so hiding and showing the same dialog again keeps the first figures.
 */
#include "retail/kasa/F_Kasa_Stanje.h"

#include "core/IzgledForme.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "data/Formatiranje.h"
#include "data/Tekst.h"
#include "retail/kasa/clsKasa.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "ui/forma/RedoviForme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorel {

F_Kasa_Stanje::F_Kasa_Stanje(QWidget* parent)
    : QDialog(parent),
      kasa_(std::make_unique<clsKasa>()),
      z_(std::make_unique<clsZaglavljeMLPracuna>()) {
    setObjectName(s("F_Kasa_Stanje"));
    setWindowTitle(s("Stanje kase"));
    lblDepozit = new QLabel(this);
    lblDepozit->setObjectName(s("lblDepozit"));
    lblPromet = new QLabel(this);
    lblPromet->setObjectName(s("lblPromet"));
    for (QLabel* l : {lblDepozit, lblPromet}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdIzlaz = new QPushButton(s("Izlaz"), this);
    cmdIzlaz->setObjectName(s("cmdIzlaz"));

    auto* polja = new QWidget(this);
    RedoviForme redovi(polja);
    redovi.red(s("Depozit:"), lblDepozit);
    redovi.red(s("Promet:"), lblPromet);
    redovi.zavrsi();
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdIzlaz);
    auto* sve = new QVBoxLayout(this);
    sve->addWidget(polja);
    sve->addLayout(dugmad);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::close);
}

// Defined here because deleting the two unique_ptr members needs the complete classes, which the
// header only forward-declares.
F_Kasa_Stanje::~F_Kasa_Stanje() = default;

void F_Kasa_Stanje::setVisible(bool visible) {
    // Loaded before the base call, so the labels are filled when the window appears.
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Kasa_Stanje::Ucitaj() {
    if (ucitan_) return;
    // Set ahead of the reads, so a further call returns at once.
    ucitan_ = true;
    IzgledForme::PodesiIzgled(this);
    const QString format = s("##,##0.00");
    // One date serves both amounts, even if midnight passes between the reads.
    const QDate danas = Sat::danas();
    lblDepozit->setText(formatiranje::Formatiraj(kasa_->Stanje(danas), format));
    lblPromet->setText(formatiranje::Formatiraj(
        clsZaglavljeMLPracuna::DajVrednostDnevnogPrometa(QDateTime(danas, QTime(0, 0))), format));
}

}  // namespace zorel
