/*
 * Asks the user for one number and returns it through the izbori::Broj given by the caller. On the
 * first show pripremi takes the texts from that state and resets the result; odaberi then fills in
 * the number, the typed text and Izbor, while odustani leaves Izbor false. The dialog keeps using
 * the state until its destructor, so the state must outlive it.
 */
#include "ui/dijalozi/Izb_Broj.h"

#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorel {

Izb_Broj::Izb_Broj(izbori::Broj& stanje, QWidget* parent)
    : IzbDijalog(QStringLiteral("Izb_Broj"), QStringLiteral(" Izbor broja"), parent), s_(stanje) {
    lblNaslov_ = new QLabel(this);
    lblNaslov_->setObjectName(QStringLiteral("lblNaslov"));
    // The caller's text is shown literally, so a "<" in it is not taken as markup.
    lblNaslov_->setTextFormat(Qt::PlainText);
    lblNaslov_->setWordWrap(true);
    auto* lblLabela = new QLabel(QStringLiteral("Broj:"), this);
    lblLabela->setObjectName(QStringLiteral("lblLabela"));
    txtBroj_ = new QLineEdit(this);
    txtBroj_->setObjectName(QStringLiteral("txtBroj"));
    auto* lblPrimer = new QLabel(QStringLiteral("(npr. 45.023,34)"), this);
    lblPrimer->setObjectName(QStringLiteral("lblPrimer"));
    QPushButton* cmdOdaberi = dugme(QStringLiteral("cmdOdaberi"), QStringLiteral("Odaberi"));
    QPushButton* cmdOdustani = dugme(QStringLiteral("cmdOdustani"), QStringLiteral("Iza|i"));

    auto* unos = new QHBoxLayout;
    unos->addWidget(lblLabela);
    unos->addWidget(txtBroj_, 1);
    unos->addWidget(lblPrimer);
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi);
    dugmad->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lblNaslov_);
    l->addLayout(unos);
    l->addLayout(dugmad);

    connect(cmdOdaberi, &QPushButton::clicked, this, &Izb_Broj::odaberi);
    connect(cmdOdustani, &QPushButton::clicked, this, &Izb_Broj::odustani);
}

// Empties the optional texts, so the next use of the same state falls back to the defaults unless
// it sets its own. The result fields are left alone, because the caller may read them after the
// dialog is gone.
Izb_Broj::~Izb_Broj() {
    s_.Caption.clear();
    s_.strLabela.clear();
    s_.strPredlog.clear();
    s_.strPrimer.clear();
}

void Izb_Broj::pripremi() {
    if (!s_.Caption.isEmpty()) setWindowTitle(modFont::ZaPrikaz(s_.Caption));
    // The old result is wiped before the user can act, so a window closed in any other way than by
    // choosing leaves 0, an empty text and Izbor false.
    s_.dblBroj = 0;
    s_.strBroj.clear();
    lblNaslov_->setText(modFont::ZaPrikaz(s_.strNaslov));
    findChild<QLabel*>(QStringLiteral("lblLabela"))
        ->setText(s_.strLabela.isEmpty() ? QStringLiteral("Broj:")
                                         : modFont::ZaPrikaz(s_.strLabela));
    findChild<QLabel*>(QStringLiteral("lblPrimer"))
        ->setText(s_.strPrimer.isEmpty() ? QStringLiteral("(npr. 45.023,34)") : s_.strPrimer);
    txtBroj_->setText(s_.strPredlog);
    s_.Izbor = false;
    txtBroj_->setFocus();
}

// Enter anywhere in the window chooses.
void Izb_Broj::keyPressEvent(QKeyEvent* e) {
    // Enter on the numeric keypad arrives with KeypadModifier, so that one is ignored in the test.
    // With Ctrl, Shift or Alt held, the key goes to the base class.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        !(e->modifiers() & ~Qt::KeypadModifier)) {
        odaberi();
        return;
    }
    IzbDijalog::keyPressEvent(e);
}

void Izb_Broj::odaberi() {
    const QString tekst = txtBroj_->text();
    // Text that JeBroj does not accept gives 0, yet still counts as a choice with Izbor true. A
    // caller that must tell it from a typed 0 has to look at strBroj, which keeps the text as
    // entered.
    s_.dblBroj =
        modStandardneFunkcije::JeBroj(tekst) ? modStandardneFunkcije::TekstUBroj(tekst) : 0;
    s_.strBroj = tekst;
    s_.Izbor = true;
    accept();
}

void Izb_Broj::odustani() {
    s_.Izbor = false;
    reject();
}

}  // namespace zorel
