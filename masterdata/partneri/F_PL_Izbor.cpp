#include "masterdata/partneri/F_PL_Izbor.h"

#include "core/modFont.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "ui/RecordSetModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {

IzborPravnogLica::IzborPravnogLica(const QString& ime, const QString& naslov,
                                   const QString& poljeNaziva, QWidget* parent)
    : QDialog(parent), poljeNaziva_(poljeNaziva) {
    setObjectName(ime);
    setWindowTitle(naslov);
    txtNaziv = new QLineEdit(this);
    txtNaziv->setObjectName(QStringLiteral("txtNaziv"));
    model_ = new RecordSetModel(this);
    Z_Grid = new QTableView(this);
    Z_Grid->setObjectName(QStringLiteral("Z_Grid"));
    Z_Grid->setModel(model_);
    Z_Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Z_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Z_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Z_Grid->verticalHeader()->hide();
    Z_Grid->horizontalHeader()->setStretchLastSection(true);
    cmdOdaberi = new QPushButton(QStringLiteral("Odaberi"), this);
    cmdOdaberi->setObjectName(QStringLiteral("cmdOdaberi"));
    cmdOdustani = new QPushButton(QStringLiteral("Odustani"), this);
    cmdOdustani->setObjectName(QStringLiteral("cmdOdustani"));
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi);
    dugmad->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addWidget(txtNaziv);
    l->addWidget(Z_Grid);
    l->addLayout(dugmad);
    resize(520, 380);
    connect(txtNaziv, &QLineEdit::textChanged, this, [this] { filtriraj(); });
    connect(cmdOdaberi, &QPushButton::clicked, this, &IzborPravnogLica::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &IzborPravnogLica::reject);
    connect(Z_Grid, &QTableView::doubleClicked, this, &IzborPravnogLica::cmdOdaberi_Click);
    txtNaziv->installEventFilter(this);
}

void IzborPravnogLica::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void IzborPravnogLica::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    nista();
    model_->postavi(procitaj());
    for (int k = 0; k < model_->columnCount(); ++k)
        Z_Grid->setColumnHidden(
            k, model_->imePolja(k).endsWith(QLatin1String("_Id"), Qt::CaseInsensitive));
    if (model_->rowCount() > 0) Z_Grid->selectRow(0);
}

void IzborPravnogLica::filtriraj() {
    RecordSet& rs = model_->recordSet();
    if (!rs.IsOpen()) return;
    const QString t = txtNaziv->text();
    try {
        rs.setFilter(t.isEmpty() ? QString()
                                 : poljeNaziva_ + QStringLiteral(" LIKE '%") +
                                       modFont::WinUUnicode(t) + QStringLiteral("%'"));
    } catch (const std::exception&) {
        return;
    }
    model_->osvezi();
    if (model_->rowCount() > 0) Z_Grid->selectRow(0);
}

void IzborPravnogLica::cmdOdaberi_Click() {
    const QModelIndex i = Z_Grid->currentIndex();
    const int red = i.isValid() ? i.row() : (model_->rowCount() > 0 ? 0 : -1);
    if (red < 0) return;
    RecordSet rs = model_->recordSet();
    rs.setBookmark(model_->bookmark(red));
    uzmi(rs);
    accept();
}

void IzborPravnogLica::reject() {
    nista();
    QDialog::reject();
}

bool IzborPravnogLica::eventFilter(QObject* o, QEvent* e) {
    if (o == txtNaziv && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if ((k == Qt::Key_Up || k == Qt::Key_Down) && model_->rowCount() > 0) {
            const int red = std::clamp(Z_Grid->currentIndex().row() + (k == Qt::Key_Up ? -1 : 1), 0,
                                       model_->rowCount() - 1);
            Z_Grid->selectRow(red);
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            cmdOdaberi_Click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---- the legal person ----

F_PL_Izbor::F_PL_Izbor(QWidget* parent)
    : IzborPravnogLica(QStringLiteral("F_PL_Izbor"), QStringLiteral(" Izbor pravnog lica"),
                       QStringLiteral("Pl_Naziv"), parent) {}

RecordSet F_PL_Izbor::procitaj() {
    clsPravnaLica_BUS pl;
    pl.Izlistaj();
    return pl.rsLista;
}

void F_PL_Izbor::uzmi(RecordSet& red) {
    Pl_Id = red.value(QStringLiteral("Pl_Id")).toInt();
    Pl_Naziv = modStandardneFunkcije::DajTekstPolja(red.value(QStringLiteral("Pl_Naziv")));
}

void F_PL_Izbor::nista() {
    Pl_Id = 0;
    Pl_Naziv.clear();
}

// ---- a business unit ----

F_PL_Izbor_PJ::F_PL_Izbor_PJ(QWidget* parent)
    : IzborPravnogLica(QStringLiteral("F_PL_Izbor_PJ"), QStringLiteral(" Izbor poslovne jedinice"),
                       QStringLiteral("Pj_Naziv"), parent) {}

RecordSet F_PL_Izbor_PJ::procitaj() {
    clsPravnaLica_BUS pl;
    pl.IzlistajPoslovneJedinice(Pl_Id);
    return pl.rsPJLista;
}

void F_PL_Izbor_PJ::uzmi(RecordSet& red) {
    Pj_Id = red.value(QStringLiteral("Pj_Id")).toInt();
    Pj_Naziv = modStandardneFunkcije::DajTekstPolja(red.value(QStringLiteral("Pj_Naziv")));
}

void F_PL_Izbor_PJ::nista() {
    Pj_Id = 0;
    Pj_Naziv.clear();
}

}  // namespace zorel
