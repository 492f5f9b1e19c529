/*
 * Takes typed SQL, passes it to IzvrsenjeSkripta::Izvrsi and shows the returned rows or just a
 * closing message. Show and Izvrsi each ask PravoServisa::Proveri before doing anything. Standard
 * exceptions from the run end here as a message, and the typed text stays in its box.
 */
#include "ui/admin/katalog/F_Skript.h"

#include "core/modOpsti.h"
#include "core/prava/PravoServisa.h"
#include "data/Sesija.h"
#include "data/TehnickaGreska.h"
#include "ui/RecordSetModel.h"
#include "ui/admin/katalog/IzvrsenjeSkripta.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
namespace {

QPushButton* dugme(QWidget* roditelj, const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst, roditelj);
    b->setObjectName(QString::fromLatin1(ime));
    return b;
}

}  // namespace

F_Skript::F_Skript(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F_Skript"));
    setWindowTitle(QStringLiteral(" Skript"));
    // Keeps this a separate window even when a parent is given; without the flag it would be drawn
    // inside the parent.
    setWindowFlag(Qt::Window);

    auto* lblSkript = new QLabel(QStringLiteral("Skript:"), this);
    lblSkript->setObjectName(QStringLiteral("lblSkript"));
    txtSkript_ = new QPlainTextEdit(this);
    txtSkript_->setObjectName(QStringLiteral("txtSkript"));
    chkGrid_ = new QCheckBox(QStringLiteral("Prikaži rezultat u tabeli"), this);
    chkGrid_->setObjectName(QStringLiteral("chkGrid"));
    lblNaslovGrida_ = new QLabel(this);
    lblNaslovGrida_->setObjectName(QStringLiteral("lblNaslovGrida"));
    model_ = new RecordSetModel(this);
    sGrid_ = new QTableView(this);
    sGrid_->setObjectName(QStringLiteral("S_Grid"));
    sGrid_->setModel(model_);
    // The grid only displays a result; typing in a cell must not look like a change to the
    // database.
    sGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    QPushButton* cmdSnimi = dugme(this, "cmdSnimi", QStringLiteral("Izvrši"));
    QPushButton* cmdOdustani = dugme(this, "cmdOdustani", QStringLiteral("Odustani"));
    QPushButton* cmdIzlaz = dugme(this, "cmdIzlaz", QStringLiteral("Izlaz"));
    connect(cmdSnimi, &QPushButton::clicked, this, &F_Skript::Izvrsi);
    connect(cmdOdustani, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QWidget::close);

    auto* dugmad = new QHBoxLayout;
    dugmad->addWidget(chkGrid_);
    dugmad->addStretch();
    dugmad->addWidget(cmdSnimi);
    dugmad->addWidget(cmdOdustani);
    dugmad->addWidget(cmdIzlaz);
    auto* raspored = new QVBoxLayout(this);
    raspored->addWidget(lblSkript);
    raspored->addWidget(txtSkript_, 2);
    raspored->addLayout(dugmad);
    raspored->addWidget(lblNaslovGrida_);
    raspored->addWidget(sGrid_, 3);
    resize(modRs::uPiksele(10000), modRs::uPiksele(8000));
}

void F_Skript::Show() {
    if (!PravoServisa::Proveri()) return;
    if (!ucitan_) {
        // Set before the set-up calls, so the look is arranged once and later calls just show the
        // window.
        ucitan_ = true;
        modForm::PodesiIzgled(this, true);
        // With blnOdustao set only this step is skipped; the window is still shown.
        if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
    }
    show();
}

QString F_Skript::naslovGrida() const { return lblNaslovGrida_->text(); }

void F_Skript::Izvrsi() {
    // Asked again on every run, because the window can stay open long after the check in Show.
    if (!PravoServisa::Proveri()) return;
    const QString tekst = txtSkript_->toPlainText();
    try {
        if (chkGrid_->isChecked()) {
            // This also throws when the script was carried out and committed but had no statement
            // returning rows, so running it again repeats its changes.
            RecordSet rs = IzvrsenjeSkripta::Izvrsi(tekst, true);
            // A query that finds nothing is still a result: the caption reads "Ukupno: 0" and the
            // rewind is skipped.
            if (rs.RecordCount() > 0) rs.MoveFirst();
            lblNaslovGrida_->setText(QStringLiteral("Ukupno: ") +
                                     QString::number(rs.RecordCount()));
            model_->postavi(rs);
        } else {
            // Cleared before the run, so a failing script leaves no old rows here. In the branch
            // above the old rows and caption stay on an error, since they are replaced only after
            // the run returns.
            model_->postavi(RecordSet());
            lblNaslovGrida_->clear();
            IzvrsenjeSkripta::Izvrsi(tekst, false);
        }
    } catch (const std::exception& e) {
        // The driver's message is shown as it stands.
        modOpsti::PrikaziOpisGreske(e);
        // Without this return the completion message would follow the error.
        return;
    }
    modOpsti::PrikaziObavestenje(QStringLiteral("Gotovo !"));
}

}  // namespace zorel
