/*
 * Provides two dialogs with at most five captions each, one with radio buttons and one with check
 * boxes. rasporedi creates all the controls hidden, and pripremi shows as many as lngBrojOpcija
 * asks for and fills in their texts and ticks. The buttons write the result to the state object
 * shared with the caller.
 */
#include "ui/dijalozi/Izb_Opcije.h"

#include "data/modFont.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zorel {
namespace {

// The five controls of an array named `ime`_0 .. `ime`_4, all hidden, above the two buttons.
template <class Kontrola>
void rasporedi(IzbDijalog* d, Kontrola* (&niz)[5], const QString& ime, QPushButton* odaberi,
               QPushButton* odustani) {
    // The array is taken by reference with its size, so only an array of exactly five pointers
    // compiles. The dialog is the parent of each control, which also makes the radio buttons
    // exclude one another.
    auto* l = new QVBoxLayout(d);
    for (int i = 0; i < 5; ++i) {
        niz[i] = new Kontrola(d);
        niz[i]->setObjectName(ime + QLatin1Char('_') + QString::number(i));
        niz[i]->hide();
        l->addWidget(niz[i]);
    }
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(odaberi);
    dugmad->addWidget(odustani);
    l->addLayout(dugmad);
    odaberi->setDefault(true);
}

}  // namespace

Izb_Opcije::Izb_Opcije(izbori::Opcije& stanje, QWidget* parent)
    : IzbDijalog(QStringLiteral("Izb_Opcije"), QStringLiteral("Izbor"), parent), s_(stanje) {
    QPushButton* cmdOdaberi = dugme(QStringLiteral("cmdOdaberi"), QStringLiteral("Odaberi"));
    QPushButton* cmdOdustani = dugme(QStringLiteral("cmdOdustani"), QStringLiteral("Iza|i"));
    rasporedi(this, optIzbor_, QStringLiteral("optIzbor"), cmdOdaberi, cmdOdustani);
    optIzbor_[0]->setChecked(true);
    connect(cmdOdaberi, &QPushButton::clicked, this, &Izb_Opcije::odaberi);
    connect(cmdOdustani, &QPushButton::clicked, this, &Izb_Opcije::odustani);
}

// The caption serves one opening only, because the state object lives on after the dialog.
Izb_Opcije::~Izb_Opcije() { s_.Caption.clear(); }

void Izb_Opcije::pripremi() {
    if (!s_.Caption.isEmpty()) setWindowTitle(modFont::ZaPrikaz(s_.Caption));
    for (int i = 0; i < 5; ++i) {
        // With lngBrojOpcija at 3, controls 0 to 2 are shown while 3 and 4 stay hidden.
        optIzbor_[i]->setVisible(i < s_.lngBrojOpcija);
        optIzbor_[i]->setText(modFont::ZaPrikaz(s_.naziv(i)));
    }
    // Every opening starts on the first option, whatever was chosen before.
    optIzbor_[0]->setChecked(true);
}

void Izb_Opcije::odaberi() {
    for (int i = 0; i < 5; ++i) {
        if (optIzbor_[i]->isChecked()) {
            // Options are numbered from 1 for the caller: the third button gives lngOpcija 3 and
            // the name naziv(2). That leaves 0 free for odustani to report a cancel.
            s_.lngOpcija = i + 1;
            s_.strNaziv = s_.naziv(i);
        }
    }
    accept();
}

void Izb_Opcije::odustani() {
    s_.lngOpcija = 0;
    reject();
}

Izb_Opcije_Chk::Izb_Opcije_Chk(izbori::OpcijeChk& stanje, QWidget* parent)
    : IzbDijalog(QStringLiteral("Izb_Opcije_Chk"), QStringLiteral("Izbor"), parent), s_(stanje) {
    QPushButton* cmdOdaberi = dugme(QStringLiteral("cmdOdaberi"), QStringLiteral("Odaberi"));
    QPushButton* cmdOdustani = dugme(QStringLiteral("cmdOdustani"), QStringLiteral("Iza|i"));
    rasporedi(this, chkIzbor_, QStringLiteral("chkIzbor"), cmdOdaberi, cmdOdustani);
    connect(cmdOdaberi, &QPushButton::clicked, this, &Izb_Opcije_Chk::odaberi);
    connect(cmdOdustani, &QPushButton::clicked, this, &Izb_Opcije_Chk::odustani);
}

Izb_Opcije_Chk::~Izb_Opcije_Chk() { s_.Caption.clear(); }

void Izb_Opcije_Chk::pripremi() {
    if (!s_.Caption.isEmpty()) setWindowTitle(modFont::ZaPrikaz(s_.Caption));
    for (int i = 0; i < 5; ++i) {
        chkIzbor_[i]->setVisible(i < s_.lngBrojOpcija);
        chkIzbor_[i]->setText(modFont::ZaPrikaz(s_.naziv(i)));
        chkIzbor_[i]->setChecked(s_.opcija(i));
    }
    s_.blnOdustani = false;
}

void Izb_Opcije_Chk::odaberi() {
    // Hidden boxes are written back too, with the value pripremi loaded into them.
    for (int i = 0; i < 5; ++i) s_.opcija(i) = chkIzbor_[i]->isChecked();
    accept();
}

void Izb_Opcije_Chk::odustani() {
    // Cancelling also wipes the ticks the caller passed in. blnOdustani then separates a cancel
    // from a confirmed choice with nothing ticked.
    for (int i = 0; i < 5; ++i) s_.opcija(i) = false;
    s_.blnOdustani = true;
    reject();
}

}  // namespace zorel
