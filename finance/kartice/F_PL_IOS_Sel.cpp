/*
 * Asks for the side, dates, pre-invoices and partner of an open-items list and hands them back
 * through the dialog's public fields. The caller fills the fields, Ucitaj copies them into the
 * controls, and cmdOdaberi_Click writes them back on acceptance. The label's Tag property, shared
 * by Ucitaj, cmdPL_Click and cmdOdaberi_Click, tells an opening without a partner from a choice
 * left unfinished.
 */
#include "finance/kartice/F_PL_IOS_Sel.h"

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

// 30 December 1899 is day zero of OLE dates; here it counts as no date, like an invalid QDateTime.
const QDate kBezDatumaPLIOSSel(1899, 12, 30);
const char* const kTagPLIOSSel = "Tag";

bool nultiPLIOSSel(const QDateTime& d) { return !d.isValid() || d.date() == kBezDatumaPLIOSSel; }

}  // namespace

F_PL_IOS_Sel::F_PL_IOS_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(s("F_PL_IOS_Sel"));
    setWindowTitle(s(" IOS - selekcija"));
    pl_ = new VezaPolje("lblPL", "cmdPL", {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    optKupci = new QRadioButton(s("Kupac"));
    optKupci->setObjectName(s("optKupci"));
    optDobavljaci = new QRadioButton(s("Dobavljač"));
    optDobavljaci->setObjectName(s("optDobavljaci"));
    auto* strane = new QButtonGroup(this);
    strane->addButton(optKupci);
    strane->addButton(optDobavljaci);
    chkPredracuni = new QCheckBox(s("Uključiti predračune"));
    chkPredracuni->setObjectName(s("chkPredracuni"));
    dtpValuta = new DatumPolje(s("dtpValuta"), kBezDatumaPLIOSSel);
    dtpDo = new DatumPolje(s("dtpDo"), kBezDatumaPLIOSSel);
    auto* cmdOdaberi = new QPushButton(s("Selektuj"));
    cmdOdaberi->setObjectName(s("cmdOdaberi"));
    auto* cmdOdustani = new QPushButton(s("Odustani"));
    cmdOdustani->setObjectName(s("cmdOdustani"));

    auto* okvir = new QWidget;
    RedoviForme r(okvir);
    r.red(QString(), optKupci);
    r.red(QString(), optDobavljaci);
    r.red(s("Valuta:"), dtpValuta);
    r.red(s("Na dan:"), dtpDo);
    r.red(QString(), chkPredracuni);
    r.red(s("Poslovni partner:"), pl_);
    r.zavrsi();
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi);
    dugmad->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addWidget(okvir);
    l->addLayout(dugmad);

    connect(pl_->dugme(), &QPushButton::clicked, this, &F_PL_IOS_Sel::cmdPL_Click);
    connect(cmdOdaberi, &QPushButton::clicked, this, &F_PL_IOS_Sel::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &F_PL_IOS_Sel::cmdOdustani_Click);
    modForm::PodesiIzgled(this, true);
}

void F_PL_IOS_Sel::Ucitaj() {
    blnIzbor = false;
    const QDate danas = Sat::danas();
    dtpValuta->postavi(nultiPLIOSSel(dtValuta) ? QDateTime(danas.addDays(7), QTime(0, 0))
                                               : dtValuta);
    dtpDo->postavi(nultiPLIOSSel(dtDo) ? QDateTime(danas, QTime(0, 0)) : dtDo);
    pl_->postavi(lngPlId, strPlNaziv);
    // Without a partner the tag is set to "0" by hand, because cmdOdaberi_Click refuses an empty
    // tag. This follows postavi so that these values are the last written.
    if (lngPlId <= 0) {
        pl_->natpis()->setProperty(kTagPLIOSSel, s("0"));
        pl_->natpis()->setText(strPlNaziv);
    }
    optKupci->setChecked(strTip == QLatin1String("kupci"));
    // Any strTip other than "kupci", an empty one included, selects the supplier.
    optDobavljaci->setChecked(strTip != QLatin1String("kupci"));
    chkPredracuni->setChecked(blnPredracuni);
}

void F_PL_IOS_Sel::cmdPL_Click() {
    // Opening the chooser withdraws the "0"; if nothing is picked the tag stays empty and Selektuj
    // no longer closes the dialog.
    if (pl_->natpis()->property(kTagPLIOSSel).toString() == QLatin1String("0"))
        pl_->natpis()->setProperty(kTagPLIOSSel, QString());
    pl_->izaberi();
}

void F_PL_IOS_Sel::cmdOdaberi_Click() {
    blnIzbor = true;
    if (pl_->natpis()->property(kTagPLIOSSel).toString().isEmpty()) return;
    strTip = optDobavljaci->isChecked() ? s("dobavljaci") : s("kupci");
    dtValuta = dtpValuta->vrednost();
    // The time is cut to midnight: 31 March 14:20 becomes 31 March 00:00. dtValuta is taken as the
    // field gives it.
    dtDo = QDateTime(dtpDo->vrednost().date(), QTime(0, 0));
    lngPlId = pl_->id();
    strPlNaziv = pl_->natpis()->text();
    blnPredracuni = chkPredracuni->isChecked();
    accept();
}

void F_PL_IOS_Sel::cmdOdustani_Click() {
    strTip.clear();
    // A Selektuj refused for lack of a partner has already set blnIzbor, so it is taken back here;
    // the caller reads false as giving up.
    blnIzbor = false;
    reject();
}

}  // namespace zorel
