#include "masterdata/artikli/F_Roba_Sel.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/clsGrp.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/modForm.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

namespace zorel {
namespace {

using namespace PoljaSelekcije;

QRadioButton* opcijaRobaSel(const char* ime, const char* tekst) {
    auto* o = new QRadioButton(QString::fromLatin1(tekst));
    o->setObjectName(QLatin1String(ime));
    return o;
}

}  // namespace

F_Roba_Sel::F_Roba_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Roba_Sel"));
    setWindowTitle(QStringLiteral("Selekcija"));
    lblTip = veza("lblTip");
    lblGrupa = veza("lblGrupa");
    lblPL = veza("lblPL");
    QPushButton* cmdTip = dugme("cmdTip", QStringLiteral("..."));
    QPushButton* cmdGrupa = dugme("cmdGrupa", QStringLiteral("..."));
    QPushButton* cmdPL = dugme("cmdPL", QStringLiteral("..."));
    optUgovoriDa = opcijaRobaSel("optUgovoriDa", "Da");
    optUgovoriNe = opcijaRobaSel("optUgovoriNe", "Ne");
    optUgovoriSve = opcijaRobaSel("optUgovoriSve", "Nebitno");
    QPushButton* cmdSelektuj = dugme("cmdSelektuj", QStringLiteral("Selektuj"));
    QPushButton* cmdSve = dugme("cmdSve", QStringLiteral("Poništi uslov"));
    QPushButton* cmdIzlaz = dugme("cmdIzlaz", QStringLiteral("Izlaz"));

    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Tip:"), red(lblTip, cmdTip));
    f->addRow(QStringLiteral("Grupa:"), red(lblGrupa, cmdGrupa));
    f->addRow(QStringLiteral("Proizvođač:"), red(lblPL, cmdPL));
    auto* ugovori = new QGroupBox(QStringLiteral("Ugovori ?:"));
    auto* u = new QHBoxLayout(ugovori);
    for (QRadioButton* o : {optUgovoriDa, optUgovoriNe, optUgovoriSve}) u->addWidget(o);
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    for (QPushButton* b : {cmdSelektuj, cmdSve, cmdIzlaz}) dugmad->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(ugovori);
    l->addLayout(dugmad);

    connect(cmdTip, &QPushButton::clicked, this, &F_Roba_Sel::cmdTip_Click);
    connect(cmdGrupa, &QPushButton::clicked, this, &F_Roba_Sel::cmdGrupa_Click);
    connect(cmdPL, &QPushButton::clicked, this, &F_Roba_Sel::cmdPL_Click);
    connect(cmdSve, &QPushButton::clicked, this, &F_Roba_Sel::cmdSve_Click);
    connect(cmdSelektuj, &QPushButton::clicked, this, &F_Roba_Sel::cmdSelektuj_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &F_Roba_Sel::cmdIzlaz_Click);
}

void F_Roba_Sel::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Roba_Sel::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    using modStandardneFunkcije::DajTekstPolja;
    QString tip, grupa;
    if (lngTrId > 0) {
        clsTipRobe t;
        t.Vidi(lngTrId);
        if (modStandardneFunkcije::ImaTekuciSlog(t.rsJedno))
            tip = modFont::UnicodeUWin(DajTekstPolja(t.rsJedno.value(QStringLiteral("Tr_Naziv"))));
    }
    if (lngGrpId > 0) {
        clsGrp g;
        if (g.PostaviSvojstva(lngGrpId)) grupa = g.strNaziv;
    }
    postavi(lblTip, lngTrId, tip);
    postavi(lblGrupa, lngGrpId, grupa);
    postavi(lblPL, lngPlId, strProizvodjac);
    (bytUgovori == 0   ? optUgovoriDa
     : bytUgovori == 1 ? optUgovoriNe
                       : optUgovoriSve)
        ->setChecked(true);
    blnSelektovati = false;
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

// A set type is cleared with its group; a newly chosen type clears the group.
void F_Roba_Sel::cmdTip_Click() {
    if (idIz(lblTip) > 0) {
        postavi(lblTip, 0, QString());
        postavi(lblGrupa, 0, QString());
        return;
    }
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Tip_Robe_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int trId = izbor->property("Tr_Id").toInt();
    if (trId <= 0 || trId == idIz(lblTip)) return;
    postavi(lblTip, trId, modFont::UnicodeUWin(izbor->property("Tr_NAZIV").toString()));
    postavi(lblGrupa, 0, QString());
}

void F_Roba_Sel::cmdGrupa_Click() {
    const int trId = idIz(lblTip);
    if (trId <= 0) return;
    if (idIz(lblGrupa) > 0) return postavi(lblGrupa, 0, QString());
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Grp_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    izbor->setProperty("Tr_Id", trId);
    Modalno::PrikaziModalno(izbor.get());
    const int grpId = izbor->property("Grp_Id").toInt();
    if (grpId > 0) postavi(lblGrupa, grpId, izbor->property("Grp_NAZIV").toString());
}

void F_Roba_Sel::cmdPL_Click() {
    if (idIz(lblPL) > 0) return postavi(lblPL, 0, QString());
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    if (r.Pl_Id > 0) postavi(lblPL, r.Pl_Id, modFont::UnicodeUWin(r.Pl_Naziv));
}

void F_Roba_Sel::cmdSve_Click() {
    postavi(lblTip, 0, QString());
    postavi(lblGrupa, 0, QString());
}

void F_Roba_Sel::cmdSelektuj_Click() {
    lngTrId = idIz(lblTip);
    lngGrpId = idIz(lblGrupa);
    lngPlId = idIz(lblPL);
    strProizvodjac = lblPL->text();
    bytUgovori = optUgovoriDa->isChecked() ? 0 : optUgovoriNe->isChecked() ? 1 : 2;
    blnSelektovati = true;
    accept();
}

void F_Roba_Sel::cmdIzlaz_Click() {
    blnSelektovati = false;
    reject();
}

}  // namespace zorel
