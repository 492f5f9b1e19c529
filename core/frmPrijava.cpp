/*
 * Builds the sign-in dialog in code and connects its two buttons. The sign-in button answers with
 * a message and leaves the dialog open, while the exit button ends the whole program through
 * modStart.
 */
#include "core/frmPrijava.h"

#include "core/modFont.h"
#include "core/modOpsti.h"
#include "core/modStart.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorel {

frmPrijava::frmPrijava(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrijava"));
    setWindowTitle(QStringLiteral("Prijava"));
    txtKorisnickoIme = new QLineEdit(this);
    txtKorisnickoIme->setObjectName(QStringLiteral("txtKorisnickoIme"));
    txtLozinka = new QLineEdit(this);
    txtLozinka->setObjectName(QStringLiteral("txtLozinka"));
    txtLozinka->setEchoMode(QLineEdit::Password);
    cmdPrijava = new QPushButton(QStringLiteral("Prijava"), this);
    cmdPrijava->setObjectName(QStringLiteral("cmdPrijava"));
    // As the default button it is also pressed by Enter in either text field.
    cmdPrijava->setDefault(true);
    cmdIzlaz = new QPushButton(QStringLiteral("Izlaz"), this);
    cmdIzlaz->setObjectName(QStringLiteral("cmdIzlaz"));

    auto* polja = new QFormLayout;
    // The label is written in YUSCII, where ~ stands for č, so it has to pass through ZaPrikaz
    // before it is shown.
    polja->addRow(modFont::ZaPrikaz(QStringLiteral("Korisni~ko ime")), txtKorisnickoIme);
    polja->addRow(QStringLiteral("Lozinka"), txtLozinka);
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdPrijava);
    dugmad->addWidget(cmdIzlaz);
    // Constructed with the dialog as parent, this layout becomes the dialog's own and takes over
    // the two nested layouts added below.
    auto* sve = new QVBoxLayout(this);
    sve->addLayout(polja);
    sve->addLayout(dugmad);

    connect(cmdPrijava, &QPushButton::clicked, this, &frmPrijava::cmdPrijava_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &frmPrijava::cmdIzlaz_Click);
}

void frmPrijava::cmdPrijava_Click() {
    modOpsti::PrikaziPoruku(1, 1, QStringLiteral("Prijava"),
                            QStringLiteral("Prijava korisnika jo{ nije dostupna."));
}

void frmPrijava::cmdIzlaz_Click() { modStart::ZavrsiProgram(); }

}  // namespace zorel
