#include "sales/avansi/F_Ir_Avansi_Rob_Sel.h"

#include "data/Sesija.h"
#include "data/modFont.h"
#include "sales/avansi/Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/modForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zorel {
namespace {

#define S QStringLiteral

using avansi::IzaberiIliObrisi;

}  // namespace

F_Ir_Avansi_Rob_Sel::F_Ir_Avansi_Rob_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(S("F_Ir_Avansi_Rob_Sel"));
    setWindowTitle(S("Selekcija"));
    dtpOd = new DatumPolje(S("dtpOd"), QDate(1899, 12, 30));
    dtpDo = new DatumPolje(S("dtpDo"), QDate(1899, 12, 30));
    lblPL = PoljaSelekcije::veza("lblPL", 250);
    cmdPL = PoljaSelekcije::dugme("cmdPL", S("..."));
    lblPodrucje = PoljaSelekcije::veza("lblPodrucje", 250);
    cmdPodrucje = PoljaSelekcije::dugme("cmdPodrucje", S("..."));
    lblRoba = PoljaSelekcije::veza("lblRoba", 250);
    cmdRoba = PoljaSelekcije::dugme("cmdRoba", S("..."));
    optPDVsa = avansi::opcija("optPDVsa", "Sa PDV-om");
    optPDVbez = avansi::opcija("optPDVbez", "Bez PDV-a");
    optPDVsvi = avansi::opcija("optPDVsvi", "Svi");
    optInostrani = avansi::opcija("optInostrani", "Inostrani racuni");
    optDomaci = avansi::opcija("optDomaci", "Domaci racuni");
    chkPrikazatiAdrese = new QCheckBox;
    chkPrikazatiAdrese->setObjectName(S("chkPrikazatiAdrese"));

    auto* frame1 = new QGroupBox;
    frame1->setObjectName(S("Frame1"));
    RedoviForme r(frame1);
    r.red(S("Kupac:"), PoljaSelekcije::red(lblPL, cmdPL));
    r.red(S("Od dana:"), dtpOd);
    r.red(S("Do:"), dtpDo);
    r.red(S("Područje:"), PoljaSelekcije::red(lblPodrucje, cmdPodrucje));
    r.red(QString(), avansi::okvir("Frame4", {optPDVsa, optPDVbez, optPDVsvi}));
    r.red(QString(), avansi::okvir("Frame5", {optInostrani, optDomaci}));
    r.red(S("Roba:"), PoljaSelekcije::red(lblRoba, cmdRoba));
    r.red(S("Prikazati adrese:"), chkPrikazatiAdrese);
    r.zavrsi();

    auto* cmdSelektuj = avansi::RasporedSelekcije(this, frame1);

    connect(cmdPL, &QPushButton::clicked, this, &F_Ir_Avansi_Rob_Sel::cmdPL_Click);
    connect(cmdPodrucje, &QPushButton::clicked, this, &F_Ir_Avansi_Rob_Sel::cmdPodrucje_Click);
    connect(cmdRoba, &QPushButton::clicked, this, &F_Ir_Avansi_Rob_Sel::cmdRoba_Click);
    connect(cmdSelektuj, &QPushButton::clicked, this, &F_Ir_Avansi_Rob_Sel::cmdSelektuj_Click);
}

void F_Ir_Avansi_Rob_Sel::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Ir_Avansi_Rob_Sel::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    PoljaSelekcije::postavi(lblPL, sel.lngPlId, sel.strPlNaziv);
    dtpOd->postavi(sel.dtOd);
    dtpDo->postavi(sel.dtDo);
    PoljaSelekcije::postavi(lblPodrucje, lngPodId, strPodrucje);
    if (strPDV.isEmpty())
        optPDVsvi->setChecked(true);
    else if (strPDV == QLatin1String("sa"))
        optPDVsa->setChecked(true);
    else if (strPDV == QLatin1String("bez"))
        optPDVbez->setChecked(true);
    optInostrani->setChecked(sel.blnInostrani);
    PoljaSelekcije::postavi(lblRoba, sel.lngRobId, sel.strRobNaziv);
    chkPrikazatiAdrese->setChecked(sel.blnPrikazatiAdrese);
    blnSelektovati = false;
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

void F_Ir_Avansi_Rob_Sel::cmdPL_Click() {
    IzaberiIliObrisi(lblPL, "F_PL_Izbor", "Pl_Id", "Pl_Naziv");
}
void F_Ir_Avansi_Rob_Sel::cmdPodrucje_Click() {
    IzaberiIliObrisi(lblPodrucje, "F_Podrucja_Izbor", "Pod_Id", "Pod_NAZIV");
}
void F_Ir_Avansi_Rob_Sel::cmdRoba_Click() {
    IzaberiIliObrisi(lblRoba, "F_Roba_Izbor", "Rob_Id", "Rob_NAZIV");
}

void F_Ir_Avansi_Rob_Sel::cmdSelektuj_Click() {
    blnSelektovati = true;
    sel.lngPlId = PoljaSelekcije::idIz(lblPL);
    sel.strPlNaziv = lblPL->text();
    sel.dtOd = avansi::datum(dtpOd);
    sel.dtDo = avansi::datum(dtpDo);
    lngPodId = PoljaSelekcije::idIz(lblPodrucje);
    strPodrucje = lblPodrucje->text();
    if (optPDVsvi->isChecked())
        strPDV.clear();
    else if (optPDVsa->isChecked())
        strPDV = S("sa");
    else if (optPDVbez->isChecked())
        strPDV = S("bez");
    sel.blnInostrani = optInostrani->isChecked();
    sel.lngRobId = PoljaSelekcije::idIz(lblRoba);
    sel.strRobNaziv = lblRoba->text();
    sel.blnPrikazatiAdrese = chkPrikazatiAdrese->isChecked();
    accept();
}

}  // namespace zorel

#undef S
