/*
 * Shows the delivery notes offered for one invoice, with the lines of the current note below, and
 * lets the user link or unlink a note and transfer lines to the invoice. The caller must set
 * lngZirId, lngParId and lngBrRac before showing the dialog, because the first showing loads the
 * list. rs_ holds the full list and the upper grid shows it through the filter. The flag stavke_
 * holds back the lower grid while the upper one is being refilled.
 */
#include "sales/register/Izb_IR_Otp.h"

#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "sales/register/OtpremniceRacuna.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "data/Tekst.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajLogickoPolja;

// The table is made without a parent; the layout of the dialog takes it over later, and with it
// the duty to delete it.
QTableView* grid(const char* ime) {
    auto* g = new QTableView;
    g->setObjectName(s(ime));
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

}  // namespace

Izb_IR_Otp::Izb_IR_Otp(QWidget* parent) : QDialog(parent) {
    setObjectName(s("Izb_IR_Otp"));
    setWindowTitle(s("Otpremnice po racunu"));
    resize(760, 520);
    auto* Label1 = new QLabel(modFont::ZaPrikaz(s("Otpremnice po ra~unu br.")));
    lblBrRac = new QLabel;
    lblBrRac->setObjectName(s("lblBrRac"));
    txtFilter = new QLineEdit;
    txtFilter->setObjectName(s("txtFilter"));
    txtFilter->setProperty("Index", 0);
    // NapraviFilter is given just the dialog and the recordset, so the field to search is named on
    // the box itself.
    txtFilter->setProperty("DataField", s("Zo_Br_Dok"));
    grd = grid("grd");
    model_ = new RecordSetModel(this);
    grd->setModel(model_);
    S_Grid = grid("S_Grid");
    stavkeModel_ = new RecordSetModel(this);
    S_Grid->setModel(stavkeModel_);
    auto* cmdPrenos = new QPushButton(modFont::ZaPrikaz(s("Prenos stavki na ra~un")));
    cmdPrenos->setObjectName(s("cmdPrenos"));
    auto* cmdIzlaz = new QPushButton(s("Izlaz"));
    cmdIzlaz->setObjectName(s("cmdIzlaz"));
    // In a QDialog push buttons are auto-default, so Enter in the filter box would otherwise press
    // one of them and could start the transfer.
    for (QPushButton* b : {cmdPrenos, cmdIzlaz}) b->setAutoDefault(false);

    auto* naslov = new QHBoxLayout;
    naslov->addWidget(Label1);
    naslov->addWidget(lblBrRac, 1);
    naslov->addWidget(txtFilter);
    auto* dugmad = new QHBoxLayout;
    dugmad->addWidget(cmdPrenos);
    dugmad->addStretch();
    dugmad->addWidget(cmdIzlaz);
    auto* l = new QVBoxLayout(this);
    l->addLayout(naslov);
    l->addWidget(grd, 1);
    l->addWidget(S_Grid, 1);
    l->addLayout(dugmad);

    connect(cmdPrenos, &QPushButton::clicked, this, &Izb_IR_Otp::cmdPrenos_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtFilter, &QLineEdit::textChanged, this, [this] { filtriraj(); });
    // setModel gives the view a new selection model, so this connection has to come after it. It
    // would also be lost if another model were set later; for that reason the data is changed
    // inside model_.
    connect(grd->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { PrikaziStavke(); });
    // The "Pripada ra~unu" cell is the note's button.
    connect(grd, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid() && model_->imePolja(i.column()) == QLatin1String("Pripada"))
            PrebaciTekucu();
    });
}

// Loads on the first showing only: ucitan_ is set before the work, so hiding and showing again
// keeps the list and the position.
void Izb_IR_Otp::setVisible(bool visible) {
    if (visible && !ucitan_) {
        ucitan_ = true;
        modForm::PodesiIzgled(this, true);
        lblBrRac->setText(QString::number(lngBrRac));
        NapuniOtpremnice();
        if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
    }
    QDialog::setVisible(visible);
}

void Izb_IR_Otp::NapuniOtpremnice() {
    // Filling the model and moving the row fire currentRowChanged, which calls PrikaziStavke. With
    // the flag off those calls return at once, and the lines are read a single time at the end.
    stavke_ = false;
    rs_ = OtpremniceRacuna::Lista(lngZirId, lngParId);
    // A list that did not open is replaced by an empty recordset, so the model and the filter
    // still have something valid to work on.
    if (!rs_.IsOpen()) rs_ = RecordSet::napravi({});
    model_->postavi(rs_);
    model_->setPrekidaci({s("Pripada")});
    modRs::PostaviKolone(
        grd, {{s("Zo_Red_Br"), s("Rbr."), 600},
              {s("Zo_Br_Dok"), s("Br.dok."), 1400},
              {s("Zo_Datum"), s("Datum"), 1100, true, modRs::Poravnanje::Opste, s("dd.mm.yyyy")},
              {s("Vrednost"), s("Vrednost"), 1400, true, modRs::Poravnanje::Desno, s("##,##0.00")},
              {s("Pripada"), s("Pripada ra~unu"), 1300}});
    filtriraj();
    stavke_ = true;
    if (brojRedova() > 0) postaviRed(0);
    PrikaziStavke();
}

void Izb_IR_Otp::filtriraj() {
    // The filter is applied to the full rs_ and not to the rows now shown, so shortening the text
    // brings rows back.
    const modRs::Filter f = modRs::NapraviFilter(this, &rs_);
    model_->postavi(f.prazan() ? rs_ : f.primeni(rs_));
    if (brojRedova() > 0) postaviRed(0);
    PrikaziStavke();
}

int Izb_IR_Otp::brojRedova() const { return model_->rowCount(); }

int Izb_IR_Otp::tekuciRed() const {
    const QModelIndex i = grd->currentIndex();
    // Without a current cell the first row counts as current; -1 is returned only for an empty
    // list.
    return i.isValid() ? i.row() : (brojRedova() > 0 ? 0 : -1);
}

void Izb_IR_Otp::postaviRed(int red) { grd->setCurrentIndex(model_->index(red, 0)); }

// A negative red stands for the current row. The record is found by the model's bookmark, since
// under a filter the row number need not match the position in the full list. Outside the range
// the result is an empty QVariant.
QVariant Izb_IR_Otp::vrednost(const QString& polje, int red) const {
    if (red < 0) red = tekuciRed();
    if (red < 0 || red >= brojRedova()) return {};
    RecordSet r = model_->recordSet();
    r.setBookmark(model_->bookmark(red));
    return r.value(polje);
}

void Izb_IR_Otp::PrikaziStavke() {
    if (!stavke_) return;
    clsOtpremnica o;
    // With no note shown nothing is read, rsSlista stays unopened and the lower grid is emptied
    // instead of keeping the lines of the previous note.
    if (brojRedova() > 0) o.IzlistajStavke(int(DajBrojPolja(vrednost(s("Zo_Id")))));
    stavkeModel_->postavi(o.rsSlista.IsOpen() ? o.rsSlista : RecordSet::napravi({}));
    const QString cena = s("##,##0.0000");
    modRs::PostaviKolone(
        S_Grid, {{s("So_Red_Br"), s("Rbr"), 500},
                 {s("Rob_Naziv"), s("Roba"), 3000},
                 {s("So_Kolicina"), s("Koli~ina"), 1200, true, modRs::Poravnanje::Desno, cena},
                 {s("Jm_Oznaka"), s("Jm"), 500},
                 {s("So_Prod_Cena"), s("Cena"), 1200, true, modRs::Poravnanje::Desno, cena},
                 {s("So_Vrednost"), s("Vrednost"), 1300, true, modRs::Poravnanje::Desno, cena}});
}

// Switches the link of the current note. Its id and present state are read first, because the
// reload replaces the rows and makes the first one current.
void Izb_IR_Otp::PrebaciTekucu() {
    if (brojRedova() == 0) return;
    const int zoId = int(DajBrojPolja(vrednost(s("Zo_Id"))));
    const bool pripada = DajLogickoPolja(vrednost(s("Pripada")));
    stavke_ = false;
    OtpremniceRacuna::Prebaci(zoId, pripada, lngZirId);
    NapuniOtpremnice();
    // Returns to the same note by id. If the third note was clicked, the reload goes to row 0 and
    // the loop stops at r = 2. If the filter no longer shows the note, the first row stays
    // current.
    for (int r = 0; r < brojRedova(); ++r)
        if (int(DajBrojPolja(vrednost(s("Zo_Id"), r))) == zoId) {
            postaviRed(r);
            break;
        }
    PrikaziStavke();
}

void Izb_IR_Otp::cmdPrenos_Click() {
    // Works on the invoice and the partner, not on the current note. The dialog stays open
    // afterwards; the invoice's own amounts are refreshed by the register once it closes.
    OtpremniceRacuna::PrenosStavki(lngZirId, lngParId);
    if (brojRedova() > 0) postaviRed(0);
    PrikaziStavke();
}

}  // namespace zorel
