#include "ui/forma/Detalj.h"

#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "ui/forma/modForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorel {

Detalj::Detalj(const QString& ime, const QString& naslov, QWidget* parent) : QDialog(parent) {
    setObjectName(ime);
    setWindowTitle(naslov);
    frmOsn = new QGroupBox;
    frmOsn->setObjectName(QStringLiteral("frmOsn"));
    cmdSnimi = new QPushButton(QStringLiteral("Snimi"));
    cmdOdustani = new QPushButton(QStringLiteral("Odustani"));
    cmdIzlaz = new QPushButton(QStringLiteral("Izlaz"));
    cmdSnimi->setObjectName(QStringLiteral("cmdSnimi"));
    cmdOdustani->setObjectName(QStringLiteral("cmdOdustani"));
    cmdIzlaz->setObjectName(QStringLiteral("cmdIzlaz"));
    connect(cmdSnimi, &QPushButton::clicked, this, [this] { Snimi(); });
    connect(cmdOdustani, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::reject);
}

void Detalj::postaviTelo(QWidget* telo) {
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    for (QPushButton* b : {cmdSnimi, cmdOdustani, cmdIzlaz}) {
        b->setAutoDefault(false);
        dugmad->addWidget(b);
    }
    auto* l = new QVBoxLayout(this);
    l->addWidget(telo);
    l->addLayout(dugmad);
}

QLineEdit* Detalj::polje(const char* ime, int najvise) {
    auto* t = new QLineEdit;
    t->setObjectName(QLatin1String(ime));
    t->setMaxLength(najvise);
    return t;
}

void Detalj::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void Detalj::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    Procitaj();
    const bool pregled = EditMod == 0;
    // A dialog may have locked its frame while filling it (a posted document): view mode only
    // adds to that.
    if (pregled) frmOsn->setEnabled(false);
    cmdSnimi->setVisible(!pregled);
    cmdOdustani->setVisible(!pregled);
    cmdIzlaz->setVisible(pregled);
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

}  // namespace zorel
