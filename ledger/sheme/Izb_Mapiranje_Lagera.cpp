/*
 * Lets the user give each source location a target in a two-column grid. The grid only displays:
 * each row remembers its record's bookmark, and grdZ_ButtonClick follows it to write the target
 * into the record set received by postaviMapu. Until that call the record set is not open, so the
 * grid stays empty and clicks do nothing. The two buttons only set blnUredu and close, since the
 * targets are written at once.
 */
#include "ledger/sheme/Izb_Mapiranje_Lagera.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

namespace zorel {
namespace {
// Lies above Qt::UserRole, clear of Qt's own item roles; the bookmark is kept on the "Izvor" cell
// of each row.
constexpr int kUlogaBookmark = Qt::UserRole + 1;
}

Izb_Mapiranje_Lagera::Izb_Mapiranje_Lagera(QWidget* parent)
    : IzbDijalog(QStringLiteral("Izb_Mapiranje_Lagera"), QStringLiteral("Mapiranje lagera"),
                 parent) {
    grdZ = new QTableWidget(0, 2, this);
    grdZ->setObjectName(QStringLiteral("grdZ"));
    grdZ->setHorizontalHeaderLabels({QStringLiteral("Izvor"), QStringLiteral("Ponor")});
    grdZ->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdZ->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click chooses or clears a target, so it must not open a cell editor as well.
    grdZ->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdZ->verticalHeader()->hide();
    grdZ->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    QPushButton* cmdOdaberi = dugme(QStringLiteral("cmdOdaberi"), QStringLiteral("U redu"));
    QPushButton* cmdOdustani = dugme(QStringLiteral("cmdOdustani"), QStringLiteral("Odustani"));
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi);
    dugmad->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grdZ);
    l->addLayout(dugmad);
    resize(460, 320);
    connect(grdZ, &QTableWidget::cellDoubleClicked, this,
            [this](int red, int) { grdZ_ButtonClick(red); });
    connect(cmdOdaberi, &QPushButton::clicked, this, &Izb_Mapiranje_Lagera::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &Izb_Mapiranje_Lagera::cmdOdustani_Click);
}

Izb_Mapiranje_Lagera::~Izb_Mapiranje_Lagera() = default;

void Izb_Mapiranje_Lagera::postaviMapu(const RecordSet& rsMapLag) {
    rs_ = rsMapLag;
    prikazi();
}

// Starts from false, so closing the window without using either button doesn't count as "U redu".
void Izb_Mapiranje_Lagera::pripremi() {
    blnUredu = false;
    prikazi();
}

void Izb_Mapiranje_Lagera::prikazi() {
    // Both postaviMapu and pripremi draw the grid; without emptying it first the rows would appear
    // twice.
    grdZ->setRowCount(0);
    if (!rs_.IsOpen()) return;
    RecordSet c = rs_;
    for (c.MoveFirst(); !c.Eof(); c.MoveNext()) {
        const int red = grdZ->rowCount();
        grdZ->insertRow(red);
        auto* izvor = new QTableWidgetItem(
            modStandardneFunkcije::DajTekstPolja(c.value(QStringLiteral("Zlg_Naziv_Izvor"))));
        // With a filter on the records, the grid row number need not match the record's position,
        // so the bookmark is what leads back to it.
        izvor->setData(kUlogaBookmark, c.bookmark());
        grdZ->setItem(red, 0, izvor);
        grdZ->setItem(red, 1,
                      new QTableWidgetItem(modStandardneFunkcije::DajTekstPolja(
                          c.value(QStringLiteral("Zlg_Naziv_Ponor")))));
    }
    if (grdZ->rowCount() > 0) grdZ->setCurrentCell(0, 0);
}

// A row without a target takes the chosen location; a row with one is cleared.
void Izb_Mapiranje_Lagera::grdZ_ButtonClick(int red) {
    if (!rs_.IsOpen() || red < 0 || red >= grdZ->rowCount()) return;
    RecordSet c = rs_;
    c.setBookmark(grdZ->item(red, 0)->data(kUlogaBookmark).toInt());
    if (c.value(QStringLiteral("Zlg_Id_Ponor")).toInt() > 0) {
        // Id and name change together: the scheme copy reads the id, the grid shows the name.
        c.setValue(QStringLiteral("Zlg_Id_Ponor"), QVariant());
        c.setValue(QStringLiteral("Zlg_Naziv_Ponor"), QVariant());
    } else {
        std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(QStringLiteral("F_Zlg_Izbor")));
        if (!izbor) return modMetod::MeniNijeDefinisan();
        Modalno::PrikaziModalno(izbor.get());
        // Needs both a confirmed choice and a positive id; otherwise it leaves before the record
        // is touched.
        if (!izbor->property("blnIzbor").toBool() || izbor->property("Zlg_Id").toInt() <= 0) return;
        c.setValue(QStringLiteral("Zlg_Id_Ponor"), izbor->property("Zlg_Id").toInt());
        c.setValue(QStringLiteral("Zlg_Naziv_Ponor"), izbor->property("Zlg_Naziv").toString());
    }
    c.Update();
    // Rewrites only this cell, which keeps the selected row and the scroll position.
    grdZ->item(red, 1)->setText(
        modStandardneFunkcije::DajTekstPolja(c.value(QStringLiteral("Zlg_Naziv_Ponor"))));
}

void Izb_Mapiranje_Lagera::cmdOdaberi_Click() {
    blnUredu = true;
    accept();
}

void Izb_Mapiranje_Lagera::cmdOdustani_Click() {
    blnUredu = false;
    reject();
}

}  // namespace zorel
