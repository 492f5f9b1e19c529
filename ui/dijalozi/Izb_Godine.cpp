/*
 * Offers seven consecutive years in a one-column grid and returns the chosen one in the
 * izbori::Godine object. pripremi builds the years in an in-memory record set, hands it to the
 * model and selects the last row. odaberi reads the current row back into lngGodina, and Izbor
 * tells the caller whether the choice was confirmed.
 */
#include "ui/dijalozi/Izb_Godine.h"

#include "core/Sat.h"
#include "ui/RecordSetModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {

Izb_Godine::Izb_Godine(izbori::Godine& stanje, QWidget* parent)
    : IzbDijalog(QStringLiteral("Izb_Godine"), QStringLiteral(" Izbor godine"), parent),
      s_(stanje),
      model_(new RecordSetModel(this)),
      grdZ_(new QTableView(this)) {
    grdZ_->setObjectName(QStringLiteral("grdZ"));
    grdZ_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdZ_->setSelectionMode(QAbstractItemView::SingleSelection);
    grdZ_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdZ_->verticalHeader()->hide();
    grdZ_->horizontalHeader()->setStretchLastSection(true);
    grdZ_->setModel(model_);
    QPushButton* cmdOdaberi = dugme(QStringLiteral("cmdOdaberi"), QStringLiteral("Odaberi"));
    QPushButton* cmdOdustani = dugme(QStringLiteral("cmdOdustani"), QStringLiteral("Iza|i"));
    cmdOdaberi->setDefault(true);

    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi);
    dugmad->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grdZ_);
    l->addLayout(dugmad);
    resize(220, 260);

    connect(cmdOdaberi, &QPushButton::clicked, this, &Izb_Godine::odaberi);
    connect(cmdOdustani, &QPushButton::clicked, this, &Izb_Godine::odustani);
}

void Izb_Godine::pripremi() {
    s_.Izbor = false;
    // The default year is written into the state itself, so it remains there after a cancel;
    // callers have to test Izbor.
    if (s_.lngGodina < 2000) s_.lngGodina = Sat::danas().year();
    rsGodine_ = RecordSet::napravi({{QStringLiteral("Godina"), AdoTip::adInteger, 4}});
    // For 2024 the rows run from 2018 to 2024, oldest first, which puts the proposed year at the
    // bottom.
    for (int g = s_.lngGodina - 6; g <= s_.lngGodina; ++g) rsGodine_.dodajRed({g});
    rsGodine_.zavrsiUcitavanje();
    rsGodine_.MoveLast();
    model_->postavi(rsGodine_);
    // The row count is right only once the model holds the new record set.
    grdZ_->setCurrentIndex(model_->index(model_->rowCount() - 1, 0));
}

void Izb_Godine::odaberi() {
    const QModelIndex i = grdZ_->currentIndex();
    // Without a current row lngGodina keeps the year from pripremi, and the choice still counts as
    // confirmed.
    if (i.isValid()) s_.lngGodina = model_->data(model_->index(i.row(), 0), Qt::EditRole).toInt();
    s_.Izbor = true;
    accept();
}

void Izb_Godine::odustani() {
    s_.Izbor = false;
    rsGodine_.Close();
    reject();
}

}  // namespace zorel
