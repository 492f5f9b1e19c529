/*
 * Asks for one masked text and leaves the answer in two public members for the caller to read
 * after the dialog closes. pripremi resets both, and the confirm button fills them before it
 * accepts, so a cancelled prompt leaves strKod empty and blnIzbor false.
 */
#include "stock/lokacije/F_Lozinka_Odrzavanja.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorel {

F_Lozinka_Odrzavanja::F_Lozinka_Odrzavanja(QWidget* parent)
    : IzbDijalog(QStringLiteral("F_Lozinka_Odrzavanja"), QStringLiteral(" Izbor broja"), parent) {
    auto* lblLabela = new QLabel(QStringLiteral("Lozinka:"), this);
    lblLabela->setObjectName(QStringLiteral("lblLabela"));
    txtBroj_ = new QLineEdit(this);
    txtBroj_->setObjectName(QStringLiteral("txtBroj"));
    txtBroj_->setEchoMode(QLineEdit::Password);
    txtBroj_->setMaxLength(20);
    QPushButton* cmdOdaberi = dugme(QStringLiteral("cmdOdaberi"), QStringLiteral("Odaberi"));
    QPushButton* cmdOdustani = dugme(QStringLiteral("cmdOdustani"), QStringLiteral("Iza|i"));
    cmdOdaberi->setDefault(true);
    auto* unos = new QHBoxLayout;
    unos->addWidget(lblLabela);
    unos->addWidget(txtBroj_, 1);
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi);
    dugmad->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addLayout(unos);
    l->addLayout(dugmad);
    // The text is copied to strKod before the box is cleared, and both members are set before
    // accept() ends the dialog, so the caller finds them filled.
    connect(cmdOdaberi, &QPushButton::clicked, this, [this] {
        strKod = txtBroj_->text();
        blnIzbor = true;
        txtBroj_->clear();
        accept();
    });
    connect(cmdOdustani, &QPushButton::clicked, this, &QDialog::reject);
}

F_Lozinka_Odrzavanja::~F_Lozinka_Odrzavanja() { txtBroj_->clear(); }

// Drops an earlier answer, so a reused dialog cannot report it again after a cancel.
void F_Lozinka_Odrzavanja::pripremi() {
    strKod.clear();
    blnIzbor = false;
    txtBroj_->clear();
    txtBroj_->setFocus();
}

}  // namespace zorel
