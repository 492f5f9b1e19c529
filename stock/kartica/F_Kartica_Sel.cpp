#include "stock/kartica/F_Kartica_Sel.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "ui/Aplikacija.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/modForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

namespace zorel {
namespace {

using namespace PoljaSelekcije;

}  // namespace

F_Kartica_Sel::F_Kartica_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Kartica_Sel"));
    setWindowTitle(QStringLiteral("Kartica - SELEKCIJA"));
    lblLager = veza("lblLager", 260);
    lblRoba = veza("lblRoba", 260);
    QPushButton* cmdLager = dugme("cmdLager", QStringLiteral("..."));
    QPushButton* cmdRoba = dugme("cmdRoba", QStringLiteral("..."));
    cmbGodina = new QComboBox;
    cmbGodina->setObjectName(QStringLiteral("cmbGodina"));
    optPoDatumu = new QRadioButton(QStringLiteral("po datumu"));
    optPoDatumu->setObjectName(QStringLiteral("optPoDatumu"));
    optPoRedosledu = new QRadioButton(QStringLiteral("po redu"));
    optPoRedosledu->setObjectName(QStringLiteral("optPoRedosledu"));
    QPushButton* cmdSelektuj = dugme("cmdSelektuj", QStringLiteral("Selektuj"));
    QPushButton* cmdOdustani = dugme("cmdOdustani", QStringLiteral("Odustani"));

    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Lager:"), red(lblLager, cmdLager));
    f->addRow(QStringLiteral("Roba:"), red(lblRoba, cmdRoba));
    f->addRow(QStringLiteral("Godina:"), cmbGodina);
    auto* red = new QWidget;
    auto* h = new QHBoxLayout(red);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(optPoDatumu);
    h->addWidget(optPoRedosledu);
    f->addRow(QStringLiteral("Sortirano:"), red);
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdSelektuj);
    dugmad->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(dugmad);

    connect(cmdLager, &QPushButton::clicked, this, [this] {
        RadnjaKorisnika(objectName(), QStringLiteral("cmdLager_Click"),
                        [this] { cmdLager_Click(); });
    });
    connect(cmdRoba, &QPushButton::clicked, this, [this] {
        RadnjaKorisnika(objectName(), QStringLiteral("cmdRoba_Click"), [this] { cmdRoba_Click(); });
    });
    connect(cmdSelektuj, &QPushButton::clicked, this, &F_Kartica_Sel::cmdSelektuj_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &F_Kartica_Sel::cmdOdustani_Click);
}

void F_Kartica_Sel::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Kartica_Sel::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    blnIzbor = false;
    cmbGodina->clear();
    cmbGodina->addItem(QStringLiteral("Sve godine"));
    const int tekuca = Sat::danas().year();
    for (int g = tekuca - 10; g <= tekuca; ++g) cmbGodina->addItem(QString::number(g));
    cmbGodina->setCurrentText(lngGodina != 0 ? QString::number(lngGodina)
                                             : QStringLiteral("Sve godine"));
    if (lngZlgId > 0) {
        clsZLG zlg;
        if (zlg.PostaviSvojstva(lngZlgId)) postavi(lblLager, lngZlgId, zlg.strNaziv);
    }
    optPoDatumu->setChecked(blnPoDatumu);
    optPoRedosledu->setChecked(!blnPoDatumu);
    lngRobId = 0;
    const int podrazumevani = modLager::DajPodrazumevaniZlgId().toInt();
    postavi(lblLager, podrazumevani, modLager::DajPodrazumevaniNazivLagera());
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

void F_Kartica_Sel::postaviLager(int id, const QString& naziv) { postavi(lblLager, id, naziv); }
void F_Kartica_Sel::postaviRobu(int id, const QString& naziv) { postavi(lblRoba, id, naziv); }

// The location chooser, limited to the register's retail location when one is numbered.
void F_Kartica_Sel::cmdLager_Click() {
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(QStringLiteral("F_Zlg_Izbor")));
    auto* izbor = qobject_cast<F_Zlg_Izbor*>(o.get());
    if (!izbor) return modMetod::MeniNijeDefinisan();
    izbor->Tip.clear();
    if (sesija().lngZlgRedBr >= 1)
        izbor->strWhere = {UslovZLG::lagerIliDiskont(sesija().lngZlgRedBr)};
    Modalno::PrikaziModalno(izbor);
    if (izbor->Zlg_Id <= 0) return;
    postavi(lblLager, izbor->Zlg_Id, modFont::UnicodeUWin(izbor->Zlg_Naziv));
    blnProdCena = izbor->blnProdCen;
}

void F_Kartica_Sel::cmdRoba_Click() {
    const int zlgId = idIz(lblLager);
    if (zlgId <= 0) {
        modOpsti::PrikaziPoruku(1, 1, QStringLiteral("Izbor robe"),
                                QStringLiteral("Odaberite prvo lager"));
        return;
    }
    F_Slg_Izbor::Ulaz ulaz;
    ulaz.lngZlgId = zlgId;
    ulaz.lngMagId = -1;
    const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(ulaz);
    if (r.Rob_Id > 0) postavi(lblRoba, r.Rob_Id, modFont::UnicodeUWin(r.Rob_NAZIV));
}

void F_Kartica_Sel::cmdSelektuj_Click() {
    blnIzbor = true;
    lngZlgId = idIz(lblLager);
    lngRobId = idIz(lblRoba);
    strLager = lblLager->text();
    strRoba = lblRoba->text();
    bool broj = false;
    const int g = cmbGodina->currentText().toInt(&broj);
    lngGodina = broj ? g : 0;
    blnPoDatumu = optPoDatumu->isChecked();
    accept();
}

void F_Kartica_Sel::cmdOdustani_Click() {
    lngZlgId = 0;
    lngRobId = 0;
    blnIzbor = false;
    reject();
}

}  // namespace zorel
