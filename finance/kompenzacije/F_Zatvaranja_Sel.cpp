#include "finance/kompenzacije/F_Zatvaranja_Sel.h"

#include "masterdata/partneri/F_PL_Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QDate kBezDatumaZatvaranjaSel(1899, 12, 30);

}  // namespace

F_Zatvaranja_Sel::F_Zatvaranja_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(s("F_Zatvaranja_Sel"));
    setWindowTitle(s("Selekcija"));
    dtpOd = new DatumPolje(s("dtpOd"), kBezDatumaZatvaranjaSel);
    dtpDo = new DatumPolje(s("dtpDo"), kBezDatumaZatvaranjaSel);
    pl_ = new VezaPolje("lblPL", "cmdPL", {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    auto* f = new QFormLayout;
    f->addRow(s("Od dana:"), dtpOd);
    f->addRow(s("Do:"), dtpDo);
    f->addRow(s("Poslovni partner:"), pl_);
    auto* cmdSelektuj = new QPushButton(s("Selektuj"));
    cmdSelektuj->setObjectName(s("cmdSelektuj"));
    cmdSelektuj->setDefault(true);
    auto* cmdIzlaz = new QPushButton(QStringLiteral("Izađi"));
    cmdIzlaz->setObjectName(s("cmdIzlaz"));
    cmdIzlaz->setAutoDefault(false);
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(cmdSelektuj);
    h->addWidget(cmdIzlaz);
    auto* v = new QVBoxLayout(this);
    v->addLayout(f);
    v->addLayout(h);
    connect(pl_->dugme(), &QPushButton::clicked, this, &F_Zatvaranja_Sel::cmdPL_Click);
    connect(cmdSelektuj, &QPushButton::clicked, this, &F_Zatvaranja_Sel::cmdSelektuj_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::reject);
}

void F_Zatvaranja_Sel::setVisible(bool visible) {
    if (visible && !ucitan_) {
        ucitan_ = true;
        pl_->postavi(lngPlId, strPlNaziv);
        dtpOd->postavi(dtOd);
        dtpDo->postavi(dtDo);
        blnSelektovati = false;
        modForm::PodesiFormu(this, false);
    }
    QDialog::setVisible(visible);
}

void F_Zatvaranja_Sel::cmdPL_Click() {
    if (pl_->id() > 0) return pl_->obrisi();
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    if (r.Pl_Id > 0) pl_->postavi(r.Pl_Id, pl_->zaPrikaz(r.Pl_Naziv));
}

void F_Zatvaranja_Sel::cmdSelektuj_Click() {
    blnSelektovati = true;
    lngPlId = pl_->id();
    strPlNaziv = lngPlId > 0 ? pl_->natpis()->text() : QString();
    dtOd = dtpOd->vrednost();
    dtDo = dtpDo->vrednost();
    accept();
}

}  // namespace zorel
