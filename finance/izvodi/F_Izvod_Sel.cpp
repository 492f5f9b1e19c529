#include "finance/izvodi/F_Izvod_Sel.h"

#include "core/modStandardneFunkcije.h"
#include "finance/izvodi/F_Izvod_Det.h"
#include "ui/DatumPolje.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorel {
namespace {
const QDate kBezDatumaIzvodSel(1899, 12, 30);

QPushButton* dugmeIzvodSel(const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst);
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    return b;
}
}  // namespace

F_Izvod_Sel::F_Izvod_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Izvod_Sel"));
    setWindowTitle(QStringLiteral("Selekcija"));
    auto* v = new QVBoxLayout(this);
    auto* okvir = new QWidget;
    v->addWidget(okvir);
    dtpOd = new DatumPolje(QStringLiteral("dtpOd"), kBezDatumaIzvodSel);
    dtpDo = new DatumPolje(QStringLiteral("dtpDo"), kBezDatumaIzvodSel);
    tr_ =
        new VezaPolje("lblTR", "cmdTR", {QStringLiteral("F_Tekuci_Racun_Izbor"), "Tr_Id", "Banka"});
    RedoviForme r(okvir);
    r.red(QStringLiteral("Od dana:"), dtpOd);
    r.red(QStringLiteral("Do:"), dtpDo);
    r.red(QStringLiteral("Tekući račun:"), tr_);
    r.zavrsi();
    auto* dugmad = new QHBoxLayout;
    QPushButton* cmdSelektuj = dugmeIzvodSel("cmdSelektuj", QStringLiteral("Selektuj"));
    QPushButton* cmdIzlaz = dugmeIzvodSel("cmdIzlaz", QStringLiteral("Izađi"));
    cmdSelektuj->setDefault(true);
    dugmad->addStretch();
    dugmad->addWidget(cmdSelektuj);
    dugmad->addWidget(cmdIzlaz);
    v->addLayout(dugmad);
    connect(tr_->dugme(), &QPushButton::clicked, this, &F_Izvod_Sel::cmdTR_Click);
    connect(cmdSelektuj, &QPushButton::clicked, this, &F_Izvod_Sel::cmdSelektuj_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::reject);
}

void F_Izvod_Sel::setVisible(bool visible) {
    if (visible && !ucitan_) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Izvod_Sel::Ucitaj() {
    ucitan_ = true;
    blnSelektovati = false;
    tr_->postavi(lngTrId, strTrNaziv);
    dtpOd->postavi(dtOd);
    dtpDo->postavi(dtDo);
    modForm::PodesiFormu(this, false);
}

// A chosen account is cleared; an empty one chosen.
void F_Izvod_Sel::cmdTR_Click() {
    if (tr_->id() > 0) return tr_->obrisi();
    QString naziv;
    const int tr = IzaberiRacunFirme(naziv);
    if (tr > 0) tr_->postavi(tr, tr_->zaPrikaz(naziv));
}

void F_Izvod_Sel::cmdSelektuj_Click() {
    blnSelektovati = true;
    lngTrId = tr_->id();
    strTrNaziv = lngTrId > 0 ? tr_->natpis()->text() : QString();
    dtOd = dtpOd->vrednost();
    dtDo = dtpDo->vrednost();
    accept();
}

}  // namespace zorel
