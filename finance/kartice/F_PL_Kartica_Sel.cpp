/*
 * Asks for the partner, side, period, currency, invoice status and layout of a ledger card. Ucitaj
 * copies the inherited selection fields into the controls, and cmdOdaberi_Click writes them back;
 * cmdOdustani_Click zeroes the partner ids, which the caller takes as no selection. The choices
 * act on each other while the dialog is open: picking a legal person clears the natural one and
 * the reverse, and picking a currency blocks the start date and the extended card.
 */
#include "finance/kartice/F_PL_Kartica_Sel.h"

#include "core/Sat.h"
#include "ui/DatumPolje.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QDate kBezDatumaPLKarticaSel(1899, 12, 30);

QRadioButton* opcijaPLKarticaSel(const char* ime, const QString& tekst) {
    auto* o = new QRadioButton(tekst);
    o->setObjectName(QLatin1String(ime));
    return o;
}

// Puts several controls into one form row. Zero margins add no indent of their own, and the
// stretch holds the controls to the left; the layout makes r their parent, so they are deleted
// with it.
QWidget* uRed(std::initializer_list<QWidget*> w) {
    auto* r = new QWidget;
    auto* h = new QHBoxLayout(r);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* x : w) h->addWidget(x);
    h->addStretch();
    return r;
}

}  // namespace

F_PL_Kartica_Sel::F_PL_Kartica_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(s("F_PL_Kartica_Sel"));
    setWindowTitle(s(" Kartica poslovnih partnera - selekcija"));
    pl_ = new VezaPolje("lblPL", "cmdPL", {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    fl_ = new VezaPolje("lblFL", "cmdFL", {s("F_FL_Izbor"), "Fl_Id", "Fl_Naziv"});
    valuta_ =
        new VezaPolje("lblValuta", "cmdValuta", {s("F_Valute_Izbor"), "Val_Id", "Val_Oznaka"});
    status_ =
        new VezaPolje("lblStatusIR", "cmdStatusIR", {s("F_Ir_Izbor_Statusa"), "Sr_Id", "Sr_NAZIV"});
    optKupci = opcijaPLKarticaSel("optKupci", QString());
    optDobavljaci = opcijaPLKarticaSel("optDobavljaci", QString());
    optZbirno = opcijaPLKarticaSel("optZbirno", QString());
    auto* strane = new QButtonGroup(this);
    for (QRadioButton* o : {optKupci, optDobavljaci, optZbirno}) strane->addButton(o);
    strane->setExclusive(false);  // "none selected" is a state of its own
    // With exclusivity off the group no longer clears the others, so this does it. Clearing a
    // button fires the signal again with on = false, and the early return ends it there.
    connect(strane, &QButtonGroup::buttonToggled, this, [=](QAbstractButton* b, bool on) {
        if (!on) return;
        for (QAbstractButton* o : strane->buttons())
            if (o != b) o->setChecked(false);
    });
    optStatusIRDa = opcijaPLKarticaSel("optStatusIRDa", s("d"));
    optStatusIRNe = opcijaPLKarticaSel("optStatusIRNe", s("n"));
    optStandardna = opcijaPLKarticaSel("optStandardna", s("Standardna kartica"));
    optProsirena = opcijaPLKarticaSel("optProsirena", s("Proširena kartica"));
    auto* smisao = new QButtonGroup(this);
    smisao->addButton(optStatusIRDa);
    smisao->addButton(optStatusIRNe);
    auto* vrsta = new QButtonGroup(this);
    vrsta->addButton(optStandardna);
    vrsta->addButton(optProsirena);
    chkPredracuni = new QCheckBox;
    chkPredracuni->setObjectName(s("chkPredracuni"));
    dtpOd = new DatumPolje(s("dtpOd"), kBezDatumaPLKarticaSel);
    dtpDo = new DatumPolje(s("dtpDo"), kBezDatumaPLKarticaSel);
    auto* cmdOdaberi = new QPushButton(s("Selektuj"));
    cmdOdaberi->setObjectName(s("cmdOdaberi"));
    auto* cmdOdustani = new QPushButton(s("Odustani"));
    cmdOdustani->setObjectName(s("cmdOdustani"));

    auto* okvir = new QWidget;
    RedoviForme r(okvir);
    r.red(s("Pravno lice:"), pl_);
    r.red(s("Fizičko lice:"), fl_);
    r.red(s("Kupac:"), optKupci);
    r.red(s("Dobavljač:"), optDobavljaci);
    r.red(s("I kupac i dobavljač:"), optZbirno);
    r.red(s("Uključiti predračune:"), chkPredracuni);
    r.red(s("Za razdoblje od:"), uRed({dtpOd, new QLabel(s("do:")), dtpDo}));
    r.red(s("Valuta:"), valuta_);
    r.red(s("Status izlaznih računa:"), uRed({status_, optStatusIRDa, optStatusIRNe}));
    r.red(QString(), uRed({optStandardna, optProsirena}));
    r.zavrsi();
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi);
    dugmad->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addWidget(okvir);
    l->addLayout(dugmad);

    connect(pl_->dugme(), &QPushButton::clicked, this, &F_PL_Kartica_Sel::cmdPL_Click);
    connect(fl_->dugme(), &QPushButton::clicked, this, &F_PL_Kartica_Sel::cmdFL_Click);
    connect(status_->dugme(), &QPushButton::clicked, this, &F_PL_Kartica_Sel::cmdStatusIR_Click);
    connect(valuta_->dugme(), &QPushButton::clicked, this, &F_PL_Kartica_Sel::cmdValuta_Click);
    connect(cmdOdaberi, &QPushButton::clicked, this, &F_PL_Kartica_Sel::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &F_PL_Kartica_Sel::cmdOdustani_Click);
    modForm::PodesiIzgled(this, true);
}

void F_PL_Kartica_Sel::Ucitaj() {
    dtpOd->postavi(dtOd);
    dtpDo->postavi(dtDo);
    // A strTip that fits none of the three leaves all unchecked, which works only because the
    // group is not exclusive.
    optKupci->setChecked(strTip == QLatin1String("kupci"));
    optDobavljaci->setChecked(strTip == QLatin1String("dobavljaci"));
    optZbirno->setChecked(strTip == QLatin1String("zbirno"));
    pl_->postavi(lngPlId, strPlNaziv);
    fl_->postavi(lngFlId, strFlNaziv);
    valuta_->postavi(lngValId, strValOznaka);
    status_->postavi(lngSrId, strStatusIR);
    optStatusIRDa->setChecked(blnStatusIR);
    optStatusIRNe->setChecked(!blnStatusIR);
    chkPredracuni->setChecked(blnPredracuni);
    optStandardna->setChecked(blnStandardna);
    optProsirena->setChecked(!blnStandardna);
    // Tests the currency just loaded, so it must follow valuta_->postavi; the start date put in at
    // the top is then emptied and locked.
    if (valuta_->id() > 0) {
        dtpOd->postavi({});
        dtpOd->setEnabled(false);
    }
}

void F_PL_Kartica_Sel::cmdPL_Click() {
    // The other person is cleared only after a real choice; a chooser closed without one keeps
    // both fields as they were.
    if (pl_->izaberi()) fl_->obrisi();
}

void F_PL_Kartica_Sel::cmdFL_Click() {
    if (fl_->izaberi()) pl_->obrisi();
}

void F_PL_Kartica_Sel::cmdStatusIR_Click() { status_->izaberiIliObrisi(); }

// A card in a currency runs from the partner's first line and only as the standard card.
void F_PL_Kartica_Sel::bezValute(bool bez) {
    // bez = true means the currency is gone: the start becomes 1 January of the current year, not
    // the date that stood there before, and can be edited again. bez = false empties and locks it.
    dtpOd->postavi(bez ? QDateTime(QDate(Sat::danas().year(), 1, 1), QTime(0, 0)) : QDateTime());
    dtpOd->setEnabled(bez);
    // Standard is selected in both cases, so the extended option is not left checked when it gets
    // locked.
    optStandardna->setChecked(true);
    optProsirena->setEnabled(bez);
}

void F_PL_Kartica_Sel::cmdValuta_Click() {
    // With a currency set the button removes it, so changing from one currency to another takes
    // two clicks. Closing the chooser without a choice changes nothing.
    if (valuta_->id() > 0) {
        valuta_->obrisi();
        bezValute(true);
    } else if (valuta_->izaberi()) {
        bezValute(false);
    }
}

void F_PL_Kartica_Sel::cmdOdaberi_Click() {
    // Without a partner the click is ignored and the dialog stays open, with no field written.
    if (pl_->id() <= 0 && fl_->id() <= 0) return;
    // With no side checked, strTip keeps the value the caller gave.
    if (optKupci->isChecked()) strTip = s("kupci");
    if (optDobavljaci->isChecked()) strTip = s("dobavljaci");
    if (optZbirno->isChecked()) strTip = s("zbirno");
    dtOd = dtpOd->vrednost();
    dtDo = dtpDo->vrednost();
    lngPlId = pl_->id();
    // A name is kept only beside an id above 0; otherwise it becomes empty, whatever the label
    // reads. The same holds for the natural person, currency and status below.
    strPlNaziv = lngPlId > 0 ? pl_->natpis()->text() : QString();
    lngFlId = fl_->id();
    strFlNaziv = lngFlId > 0 ? fl_->natpis()->text() : QString();
    lngValId = valuta_->id();
    strValOznaka = lngValId > 0 ? valuta_->natpis()->text() : QString();
    lngSrId = status_->id();
    strStatusIR = lngSrId > 0 ? status_->natpis()->text() : QString();
    blnStatusIR = optStatusIRDa->isChecked();
    blnPredracuni = chkPredracuni->isChecked();
    blnStandardna = optStandardna->isChecked();
    accept();
}

void F_PL_Kartica_Sel::cmdOdustani_Click() {
    // These are the dialog's own copies; the card keeps its selection because the caller copies
    // back only when an id is above 0.
    strTip.clear();
    lngPlId = 0;
    lngFlId = 0;
    reject();
}

}  // namespace zorel
