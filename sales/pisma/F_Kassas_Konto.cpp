/*
 * Puts the shared cash-discount grid into a dialog of its own and binds its add and delete actions
 * to keys. The constructor builds and wires; reading the rules waits for setVisible, which calls
 * Ucitaj.
 */
#include "sales/pisma/F_Kassas_Konto.h"

#include "data/Sesija.h"
#include "masterdata/partneri/KassaSkontoOkvir.h"
#include "ui/forma/modForm.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {

F_Kassas_Konto::F_Kassas_Konto(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Kassas_Konto"));
    setWindowTitle(QStringLiteral("Kassas konto"));
    resize(520, 360);
    okvir_ = new KassaSkontoOkvir(this);
    okvir_->setTitle(QString());
    okvir_->grid()->setObjectName(QStringLiteral("Z_Grid"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(okvir_);

    const auto tipka = [this](QKeySequence k, void (KassaSkontoOkvir::*radnja)()) {
        auto* s = new QShortcut(k, this);
        connect(s, &QShortcut::activated, this, [this, radnja] { (okvir_->*radnja)(); });
    };
    tipka(QKeySequence(Qt::Key_F5), &KassaSkontoOkvir::cmdDodajKassu_Click);
    tipka(QKeySequence(Qt::Key_F7), &KassaSkontoOkvir::cmdBrisiKassu_Click);
    tipka(QKeySequence(Qt::Key_Delete), &KassaSkontoOkvir::cmdBrisiKassu_Click);
}

void F_Kassas_Konto::setVisible(bool visible) {
    // Loads before the base class shows the window, so it comes up already filled.
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Kassas_Konto::Ucitaj() {
    // The flag is set before the work starts, so later shows, or a call made during the load,
    // return at once.
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    okvir_->postaviFirmu();
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

}  // namespace zorel
