/*
 * Lets the user pick an installed printer from a grid with one column. The first show loads the
 * names, cmdSnimi_Click either switches the current printer or hands the name back, and done
 * empties the dialog however it ends. Grid rows and imena_ keep the same order, so a row number is
 * also the index of the device name.
 */
#include "ui/admin/stampac/F_Promena_Prinera.h"

#include "data/Sesija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modForm.h"
#include "ui/report/modStampa.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
namespace {

// One source shared by all instances, created on first use. It starts empty, which makes
// instalirani ask the system.
F_Promena_Prinera::IzvorStampaca& izvor() {
    static F_Promena_Prinera::IzvorStampaca i;
    return i;
}

QStringList instalirani() {
    if (izvor()) return izvor()();
    QStringList imena;
    for (const QPrinterInfo& p : QPrinterInfo::availablePrinters()) imena << p.printerName();
    return imena;
}

}  // namespace

void F_Promena_Prinera::postaviIzvor(IzvorStampaca i) { izvor() = std::move(i); }

F_Promena_Prinera::F_Promena_Prinera(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Promena_Prinera"));
    setWindowTitle(QStringLiteral(" Promena printera"));
    model_ = new RecordSetModel(this);
    grdPrn = new QTableView(this);
    grdPrn->setObjectName(QStringLiteral("grdPrn"));
    grdPrn->setModel(model_);
    grdPrn->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPrn->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPrn->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPrn->horizontalHeader()->setStretchLastSection(true);
    cmdSnimi = new QPushButton(QStringLiteral("Odaberi"), this);
    cmdSnimi->setObjectName(QStringLiteral("cmdSnimi"));
    cmdOdustani = new QPushButton(QStringLiteral("Odustani"), this);
    cmdOdustani->setObjectName(QStringLiteral("cmdOdustani"));
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    for (QPushButton* b : {cmdSnimi, cmdOdustani}) {
        b->setAutoDefault(false);
        dugmad->addWidget(b);
    }
    auto* l = new QVBoxLayout(this);
    l->addWidget(grdPrn);
    l->addLayout(dugmad);
    resize(360, 300);
    connect(cmdSnimi, &QPushButton::clicked, this, &F_Promena_Prinera::cmdSnimi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &QDialog::reject);
}

void F_Promena_Prinera::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Promena_Prinera::Ucitaj() {
    if (ucitan_) return;
    // Set before the work starts, so a repeated call during the load returns at once.
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    imena_ = instalirani();
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Naziv"), AdoTip::adVarWChar, 100}});
    // The cell is cut to the column's 100 characters while imena_ keeps the full name. A name of
    // 120 characters is shown shortened but still chosen whole.
    for (const QString& ime : imena_) rs.dodajRed({ime.left(100)});
    rs.zavrsiUcitavanje();
    model_->postavi(rs);
    // The current printer's row, found by comparing names as values (an apostrophe is a letter).
    if (!imena_.isEmpty()) {
        // indexOf gives -1 when the current printer is not in the list, and then row 0 is
        // selected.
        const qsizetype tekuci = imena_.indexOf(modStampa::TrenutniStampac());
        grdPrn->setCurrentIndex(model_->index(tekuci >= 0 ? int(tekuci) : 0, 0));
    }
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

void F_Promena_Prinera::cmdSnimi_Click() {
    const QModelIndex i = grdPrn->currentIndex();
    // Keeps imena_.at in range: with three names only rows 0 to 2 pass, and without a current row
    // the click does nothing.
    if (model_->rowCount() == 0 || !i.isValid() || i.row() >= imena_.size()) return;
    const QString ime = imena_.at(i.row());
    if (blnZaIzbor) {
        pPrinter = ime;
    } else {
        modStampa::PostaviStampac(ime);
        // A direct switch leaves pPrinter empty, so a name in it comes only from choosing mode.
        pPrinter.clear();
    }
    accept();
}

// pPrinter is not cleared here, because the caller in choosing mode reads it after the dialog has
// closed.
void F_Promena_Prinera::done(int r) {
    model_->postavi(RecordSet());
    imena_.clear();
    blnZaIzbor = false;
    QDialog::done(r);
}

}  // namespace zorel
