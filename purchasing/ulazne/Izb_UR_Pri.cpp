/*
 * Shows the receipts in an upper grid and the lines of the current one in a lower grid, and
 * switches a receipt's link from a click in the upper grid. The caller sets the lng members before
 * the first show, because the data is loaded once, on that show or on an earlier call of Ucitaj.
 * The first load, a change of the filter text and a switched link all pass through procitaj, which
 * reads the list again from the database and ends by refilling the lines.
 */
#include "purchasing/ulazne/Izb_UR_Pri.h"

#include "data/Sesija.h"
#include "purchasing/ulazne/KomandeUR.h"
#include "sales/prijemnice/clsZak.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
namespace {

QString SIzbURPri(const char* t) { return QString::fromUtf8(t); }

modRs::KolonaGrida kolonaIzbURPri(const char* polje, const char* naslov, int sirina,
                                  const QString& format = {}) {
    return {QLatin1String(polje),
            QLatin1String(naslov),
            sirina,
            true,
            modRs::Poravnanje::Opste,
            format};
}

// The model is a child of its view and goes with it; the view itself gets its parent when the
// dialog's layout takes it in.
QTableView* tabela(const char* ime) {
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(ime));
    g->setModel(new RecordSetModel(g));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

}  // namespace

Izb_UR_Pri::Izb_UR_Pri(QWidget* parent) : QDialog(parent) {
    setObjectName(SIzbURPri("Izb_UR_Pri"));
    setWindowTitle(SIzbURPri("Prijemnice po racunu"));
    lblBroj = new QLabel;
    lblBroj->setObjectName(SIzbURPri("lblBroj"));
    txtFilter = new QLineEdit;
    txtFilter->setObjectName(SIzbURPri("txtFilter"));
    txtFilter->setProperty("Index", 0);
    txtFilter->setProperty("DataField", SIzbURPri("Zup_Br_Dok"));
    grd = tabela("grd");
    S_Grid = tabela("S_Grid");
    auto* cmdIzlaz = new QPushButton(SIzbURPri("Izlaz"));
    cmdIzlaz->setObjectName(SIzbURPri("cmdIzlaz"));
    // A push button in a QDialog is auto-default, so Enter pressed in the filter field would
    // otherwise trigger it and close the dialog.
    cmdIzlaz->setAutoDefault(false);
    auto* l = new QVBoxLayout(this);
    auto* gore = new QHBoxLayout;
    gore->addWidget(new QLabel(SIzbURPri("Prijemnice po računu br.")));
    gore->addWidget(lblBroj);
    gore->addStretch();
    gore->addWidget(txtFilter);
    l->addLayout(gore);
    l->addWidget(grd, 2);
    l->addWidget(S_Grid, 1);
    auto* d = new QHBoxLayout;
    d->addStretch();
    d->addWidget(cmdIzlaz);
    l->addLayout(d);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::accept);
    // The flag drops text changes that arrive before the first load or while procitaj is still
    // filling the grid.
    connect(txtFilter, &QLineEdit::textChanged, this, [this] {
        if (spreman_) procitaj();
    });
    // The column is recognised by its field name, not its position, so the columns in procitaj can
    // be reordered without changing this handler.
    connect(grd, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.model()->headerData(i.column(), Qt::Horizontal, RecordSetModel::UlogaPolja) ==
            QStringLiteral("Pripada"))
            Pripada();
        else
            prikaziStavke();
    });
}

// Loading comes before the base call, so the dialog is already filled when it appears; hiding it
// loads nothing.
void Izb_UR_Pri::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void Izb_UR_Pri::Ucitaj() {
    if (ucitan_) return;
    // Set before the work, so a nested or later call returns at once.
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    lblBroj->setText(QString::number(lngBrRac));
    procitaj();
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

// `zupId` is the receipt to stay current after the reading; the default 0 names none.
void Izb_UR_Pri::procitaj(int zupId) {
    spreman_ = false;
    lista_ = KomandeUR::PrijemniceZaRacun(lngUlrId, lngParId, lngFlId);
    RecordSet prikaz = modRs::NapraviFilter(this, &lista_).primeni(lista_);
    StavkeRegistra::prikazi(
        grd, prikaz,
        {kolonaIzbURPri("Zup_Red_Br", "Rbr.", 600), kolonaIzbURPri("Zup_Br_Dok", "Br.dok.", 1300),
         kolonaIzbURPri("Zup_Datum", "Datum", 1100, SIzbURPri("dd.mm.yyyy")),
         kolonaIzbURPri("Zup_Vrednost", "Vrednost", 1300, SIzbURPri("##,##0.00")),
         kolonaIzbURPri("Pripada", "Pripada ra~unu", 900)},
        "Zup_Id", zupId);
    spreman_ = true;
    // The filter or the new reading may have changed the current row, so the lines are refilled
    // even when no one clicked.
    prikaziStavke();
}

void Izb_UR_Pri::prikaziStavke() {
    clsSak sak;
    sak.NapuniListu(StavkeRegistra::vrednost(grd, "Zup_Id").toInt());
    StavkeRegistra::prikazi(
        S_Grid, sak.rsLista,
        {kolonaIzbURPri("Sup_Red_Br", "Rbr", 500), kolonaIzbURPri("Rob_Naziv", "Roba", 3000),
         kolonaIzbURPri("Sup_Kolicina", "Koli~ina", 1100, SIzbURPri("##,##0.0000")),
         kolonaIzbURPri("Jm_Oznaka", "Jm", 500),
         kolonaIzbURPri("Sup_Neto_Cen", "Neto cena", 1100, SIzbURPri("##,##0.0000")),
         kolonaIzbURPri("Sup_Vrednost", "Vrednost", 1300, SIzbURPri("##,##0.0000"))});
}

void Izb_UR_Pri::Pripada() {
    const int zupId = StavkeRegistra::vrednost(grd, "Zup_Id").toInt();
    if (zupId <= 0) return;
    KomandeUR::PrebaciPrijemnicu(lngUlrId, zupId);
    // Read again whether or not the switch succeeded, so the cell shows the stored link and not
    // the one asked for.
    procitaj(zupId);
}

}  // namespace zorel
