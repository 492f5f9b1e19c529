#include "sales/avansi/F_Ir_Avansi_Sel1.h"

#include "sales/avansi/Izbor.h"

#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/DatumPolje.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/modForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

namespace zorel {
namespace {

#define S QStringLiteral

using avansi::datum;
using avansi::okvir;
using avansi::opcija;

}  // namespace

F_Ir_Avansi_Sel1::F_Ir_Avansi_Sel1(QWidget* parent) : QDialog(parent) {
    setObjectName(S("F_Ir_Avansi_Sel1"));
    setWindowTitle(S("Selekcija"));
    dtpOd = new DatumPolje(S("dtpOd"), QDate(1899, 12, 30));
    dtpDo = new DatumPolje(S("dtpDo"), QDate(1899, 12, 30));
    lblPL = PoljaSelekcije::veza("lblPL", 250);
    cmdPL = PoljaSelekcije::dugme("cmdPL", S("..."));
    lblPodrucje = PoljaSelekcije::veza("lblPodrucje", 250);
    cmdPodrucje = PoljaSelekcije::dugme("cmdPodrucje", S("..."));
    lblPorez = PoljaSelekcije::veza("lblPorez", 250);
    cmdPorez = PoljaSelekcije::dugme("cmdPorez", S("..."));
    optPDVsa = opcija("optPDVsa", "Sa PDV-om");
    optPDVbez = opcija("optPDVbez", "Bez PDV-a");
    optPDVsvi = opcija("optPDVsvi", "Svi");
    optInostrani = opcija("optInostrani", "Inostrani racuni");
    optDomaci = opcija("optDomaci", "Domaci racuni");
    optPDVsa->setChecked(true);
    optDomaci->setChecked(true);

    auto* frame1 = new QGroupBox;
    frame1->setObjectName(S("Frame1"));
    RedoviForme r(frame1);
    r.red(S("Od dana:"), dtpOd);
    r.red(S("Do:"), dtpDo);
    r.red(S("Kupac:"), PoljaSelekcije::red(lblPL, cmdPL));
    r.red(S("Područje:"), PoljaSelekcije::red(lblPodrucje, cmdPodrucje));
    r.red(S("Poreska stopa:"), PoljaSelekcije::red(lblPorez, cmdPorez));
    r.red(QString(), okvir("Frame4", {optPDVsa, optPDVbez, optPDVsvi}));
    r.red(QString(), okvir("Frame5", {optInostrani, optDomaci}));
    r.zavrsi();

    auto* cmdSelektuj = avansi::RasporedSelekcije(this, frame1);

    connect(cmdPL, &QPushButton::clicked, this, &F_Ir_Avansi_Sel1::cmdPL_Click);
    connect(cmdPodrucje, &QPushButton::clicked, this, &F_Ir_Avansi_Sel1::cmdPodrucje_Click);
    connect(cmdPorez, &QPushButton::clicked, this, &F_Ir_Avansi_Sel1::cmdPorez_Click);
    connect(cmdSelektuj, &QPushButton::clicked, this, &F_Ir_Avansi_Sel1::cmdSelektuj_Click);
    for (QRadioButton* o : {optPDVsa, optPDVbez, optPDVsvi})
        connect(o, &QRadioButton::toggled, this, [this](bool da) {
            if (da) pdvPromenjen();
        });
}

void F_Ir_Avansi_Sel1::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Ir_Avansi_Sel1::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    PoljaSelekcije::postavi(lblPL, sel.lngPlId, sel.strPlNaziv);
    dtpOd->postavi(sel.dtOd);
    dtpDo->postavi(sel.dtDo);
    PoljaSelekcije::postavi(lblPorez, sel.lngPorId, sel.strPorez);
    PoljaSelekcije::postavi(lblPodrucje, sel.lngPodId, sel.strPodrucje);
    // The preset option empties the rate unless it is "Sa PDV-om".
    if (sel.strPDV.isEmpty())
        optPDVsvi->setChecked(true);
    else if (sel.strPDV == QLatin1String("bez"))
        optPDVbez->setChecked(true);
    else
        optPDVsa->setChecked(true);
    pdvPromenjen();
    if (sel.blnInostrani) optInostrani->setChecked(true);
    blnSelektovati = false;
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

void F_Ir_Avansi_Sel1::pdvPromenjen() {
    const bool sa = optPDVsa->isChecked();
    if (!sa) PoljaSelekcije::postavi(lblPorez, 0, QString());
    cmdPorez->setVisible(sa);
}

void F_Ir_Avansi_Sel1::cmdPL_Click() {
    avansi::IzaberiIliObrisi(lblPL, "F_PL_Izbor", "Pl_Id", "Pl_Naziv", true);
}

void F_Ir_Avansi_Sel1::cmdPodrucje_Click() {
    avansi::IzaberiIliObrisi(lblPodrucje, "F_Podrucja_Izbor", "Pod_Id", "Pod_NAZIV", true);
}

void F_Ir_Avansi_Sel1::cmdPorez_Click() {
    if (PoljaSelekcije::idIz(lblPorez) != 0) {
        PoljaSelekcije::postavi(lblPorez, 0, QString());
        sel.dblStopa = 0;
        return;
    }
    const auto f = avansi::PrikaziIzbor("F_Porez_Izbor");
    if (!f || f->property("Por_Id").toInt() <= 0) return;
    const double stopa = modStandardneFunkcije::DajBrojPolja(f->property("Por_Stopa"));
    PoljaSelekcije::postavi(lblPorez, f->property("Por_Id").toInt(),
                            QString::number(stopa) + S("%:") + f->property("Por_Opis").toString());
    sel.dblStopa = int(ZaokruziNaParno(stopa, 0));
}

void F_Ir_Avansi_Sel1::cmdSelektuj_Click() {
    blnSelektovati = true;
    sel.lngPlId = PoljaSelekcije::idIz(lblPL);
    sel.lngPodId = PoljaSelekcije::idIz(lblPodrucje);
    sel.lngPorId = PoljaSelekcije::idIz(lblPorez);
    sel.strPlNaziv = lblPL->text();
    sel.strPodrucje = lblPodrucje->text();
    sel.strPorez = lblPorez->text();
    sel.dtOd = datum(dtpOd);
    sel.dtDo = datum(dtpDo);
    sel.strPDV = optPDVsvi->isChecked() ? QString() : optPDVsa->isChecked() ? S("sa") : S("bez");
    sel.blnInostrani = optInostrani->isChecked();
    accept();
}

}  // namespace zorel

#undef S
