/*
 * Builds a small dialog of centred lines and an OK button; the constructor leaves the maker line
 * hidden and Ucitaj reveals it before the standard set-up, so Ucitaj has to run for the dialog to
 * be complete.
 */
#include "ui/glavni/frmOProgramu.h"

#include "core/IzgledForme.h"
#include "data/RecordSet.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorel {

frmOProgramu::frmOProgramu(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOProgramu"));
    setWindowTitle(QStringLiteral(" O programu"));
    auto* v = new QVBoxLayout(this);
    auto* naziv = new QLabel(QStringLiteral("Poslovni informacioni sistem"), this);
    naziv->setObjectName(QStringLiteral("lblNaziv"));
    // The heading takes the label's own font at twice its point size (9 pt becomes 18 pt), so it
    // follows the application font.
    QFont f = naziv->font();
    f.setPointSizeF(f.pointSizeF() * 2);
    f.setBold(true);
    naziv->setFont(f);
    naziv->setAlignment(Qt::AlignCenter);
    v->addWidget(naziv);
    auto* opis = new QLabel(
        QStringLiteral(
            "Programski paket namenjen malim i srednjim preduzećima i knjigovodstvenim agencijama"),
        this);
    opis->setObjectName(QStringLiteral("lblOpis"));
    opis->setAlignment(Qt::AlignCenter);
    opis->setWordWrap(true);
    v->addWidget(opis);
    lblProizvodjac = new QLabel(QStringLiteral("Zorel softver"), this);
    lblProizvodjac->setObjectName(QStringLiteral("lblProizvodjac"));
    lblProizvodjac->setAlignment(Qt::AlignCenter);
    lblProizvodjac->setVisible(false);
    v->addWidget(lblProizvodjac);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    v->addWidget(ok, 0, Qt::AlignCenter);
}

// On a dialog not yet open, setVisible(true) only clears the label's hidden state; the label
// appears together with the dialog.
void frmOProgramu::Ucitaj() {
    lblProizvodjac->setVisible(true);
    IzgledForme::PodesiFormu(this);
}

}  // namespace zorel
