/*
 * Asks for the period, the date basis and the grouping of a report in a modal dialog and leaves
 * the answer in an IzborDatuma. The dialog holds that struct by reference: pripremi fills the
 * widgets with defaults, odaberi copies them into the struct, and odustani changes just its Izbor
 * flag. The code that called Prikazi therefore reads the choice from the struct after the dialog
 * has closed.
 */
#include "ledger/izvestaji/Izb_Datum.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/modFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zorel {

namespace ledger::izvestaji {
// A single instance created on the first call and kept until the program ends; it is also the
// dialog's default argument, so code that passes nothing shares it.
IzborDatuma& izborDatuma() {
    static IzborDatuma s;
    return s;
}
void Prikazi(IzborDatuma& s) {
    Izb_Datum f(s, QApplication::activeWindow());
    Modalno::PrikaziModalno(&f);
}
}  // namespace ledger::izvestaji

namespace {
// W needs a constructor taking a text and a parent. The text goes through modFont::ZaPrikaz first,
// so the literals below keep signs such as ` and { as input for it.
template <class W>
W* kontrola(QWidget* roditelj, const char* ime, const char* tekst) {
    auto* w = new W(modFont::ZaPrikaz(QLatin1String(tekst)), roditelj);
    w->setObjectName(QLatin1String(ime));
    return w;
}
QDateEdit* datum(QWidget* roditelj, const char* ime) {
    auto* d = new QDateEdit(roditelj);
    d->setObjectName(QLatin1String(ime));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return d;
}
}  // namespace

Izb_Datum::Izb_Datum(ledger::izvestaji::IzborDatuma& stanje, QWidget* parent)
    : IzbDijalog(QStringLiteral("Izb_Datum"), QStringLiteral(" Stampa bruto bilansa"), parent),
      s_(stanje) {
    dtpOd_ = datum(this, "dtpOd");
    dtpDo_ = datum(this, "dtpDo");
    auto* okvir = kontrola<QGroupBox>(this, "Frame1", "Podesite {tampu BRUTO BILANSA:");
    // Both radio buttons have the group box as parent; Qt makes them exclude each other because
    // they are siblings.
    optDatKnj_ = kontrola<QRadioButton>(okvir, "optDatKnj", "Po datumu knji`enja");
    optDatDok_ = kontrola<QRadioButton>(okvir, "optDatDok", "Po datumu dokumenta");
    auto* lblGrupe = kontrola<QLabel>(okvir, "lblGrupe", "@elim da bruto bilans bude grupisan po:");
    chkKlasa_ = kontrola<QCheckBox>(okvir, "chkKlasa", "Klasi");
    chkDvocifreni_ = kontrola<QCheckBox>(okvir, "chkDvocifreni", "Dvocifrenim kontima");
    chkTrocifreni_ = kontrola<QCheckBox>(okvir, "chkTrocifreni", "Trocifrenim kontima");
    QPushButton* cmdOdaberi = dugme(QStringLiteral("cmdOdaberi"), QStringLiteral("Odaberi"));
    QPushButton* cmdOdustani = dugme(QStringLiteral("cmdOdustani"), QStringLiteral("Odustani"));
    cmdOdaberi->setDefault(true);

    auto* datumi = new QFormLayout;
    datumi->addRow(kontrola<QLabel>(this, "lblOd", "Od dana:"), dtpOd_);
    datumi->addRow(kontrola<QLabel>(this, "lblDo", "Do dana:"), dtpDo_);
    auto* ok = new QVBoxLayout(okvir);
    for (QWidget* w : std::initializer_list<QWidget*>{optDatKnj_, optDatDok_, lblGrupe, chkKlasa_,
                                                      chkDvocifreni_, chkTrocifreni_})
        ok->addWidget(w);
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi);
    dugmad->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addLayout(datumi);
    l->addWidget(okvir);
    l->addLayout(dugmad);

    connect(cmdOdaberi, &QPushButton::clicked, this, &Izb_Datum::odaberi);
    connect(cmdOdustani, &QPushButton::clicked, this, &Izb_Datum::odustani);
}

// Sets fixed defaults and does not read s_, so an earlier choice is not shown again. The end is
// the last day of the year, not today: on 15.03.2024 the period is 01.01.2024 to 31.12.2024.
void Izb_Datum::pripremi() {
    const int godina = Sat::danas().year();
    dtpOd_->setDate(QDate(godina, 1, 1));
    dtpDo_->setDate(QDate(godina, 12, 31));
    optDatKnj_->setChecked(true);
    chkKlasa_->setChecked(true);
    chkDvocifreni_->setChecked(false);
    chkTrocifreni_->setChecked(true);
}

// The struct is filled before accept, so the values are in place when the modal call returns.
void Izb_Datum::odaberi() {
    s_.Klasa = chkKlasa_->isChecked();
    s_.Dvocifreni = chkDvocifreni_->isChecked();
    s_.Trocifreni = chkTrocifreni_->isChecked();
    s_.DatOd = dtpOd_->date();
    s_.DatDo = dtpDo_->date();
    // One flag covers both buttons: false means the document date.
    s_.blnDatKnj = optDatKnj_->isChecked();
    s_.Izbor = true;
    accept();
}

void Izb_Datum::odustani() {
    s_.Izbor = false;
    reject();
}

}  // namespace zorel
