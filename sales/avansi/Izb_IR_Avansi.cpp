/*
 * Lists the advances tied to one final invoice and lets the user tie, untie and change the amount
 * each one closes. The caller sets lngZirId for a regular invoice or lngZimId for a retail one
 * before the first show, and lngZirId wins if both are set. Changes go to the database at once
 * through clsZirAvansi, so there is no save or cancel step. After tying, untying or a refused
 * amount, napuni reads everything again and the grid shows what is stored.
 */
#include "sales/avansi/Izb_IR_Avansi.h"

#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "sales/avansi/clsZirAvansi.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
#define S QStringLiteral

const QString kBroj = S("##,##0.00");

// Builds an empty set for either kind of invoice. Only the id column is named by kind; the amounts
// have common names, so the grid and the checks need no separate versions.
RecordSet noviSkup(bool maloprodajni) {
    return RecordSet::napravi({{maloprodajni ? S("Zima_ID") : S("Zira_ID"), AdoTip::adInteger, 4},
                               {S("Zia_ID"), AdoTip::adInteger, 4},
                               {S("Zia_Br_Dok"), AdoTip::adVarWChar, 15},
                               {S("Zia_Datum"), AdoTip::adDate, 8},
                               {S("Zia_Vrednost"), AdoTip::adDouble, 8},
                               {S("Zia_Placeno"), AdoTip::adDouble, 8},
                               {S("Iznos"), AdoTip::adDouble, 8},
                               {S("Zatvoreno_Drugim_Racunima"), AdoTip::adDouble, 8}});
}

}  // namespace

Izb_IR_Avansi::Izb_IR_Avansi(QWidget* parent) : QDialog(parent) {
    setObjectName(S("Izb_IR_Avansi"));
    setWindowTitle(S("Avansni racuni po konacnom racunu"));
    resize(640, 360);
    auto* Label1 = new QLabel(QString::fromUtf8("Avansni računi po konačnom računu br.:"));
    Label1->setObjectName(S("Label1"));
    lblBrRac = new QLabel;
    lblBrRac->setObjectName(S("lblBrRac"));
    grd = new QTableView;
    grd->setObjectName(S("grd"));
    grd->verticalHeader()->hide();
    grd->setSelectionBehavior(QAbstractItemView::SelectRows);
    grd->setSelectionMode(QAbstractItemView::SingleSelection);
    grd->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                         QAbstractItemView::DoubleClicked);
    model_ = new RecordSetModel(this);
    // Iznos is the only field that can be edited, whatever cell the edit triggers start on.
    model_->setIzmenljivaPolja({S("Iznos")});
    grd->setModel(model_);
    auto* cmdDodajAvans = new QPushButton(S("Dodaj"));
    cmdDodajAvans->setObjectName(S("cmdDodajAvans"));
    auto* cmdBrisiAvans = new QPushButton(modFont::ZaPrikaz(S("Bri{i")));
    cmdBrisiAvans->setObjectName(S("cmdBrisiAvans"));
    auto* cmdIzlaz = new QPushButton(S("Izlaz"));
    cmdIzlaz->setObjectName(S("cmdIzlaz"));
    // In a QDialog Enter presses an auto-default button; without this, finishing an amount with
    // Enter could also set off a button such as "Dodaj".
    for (QPushButton* b : {cmdDodajAvans, cmdBrisiAvans, cmdIzlaz}) b->setAutoDefault(false);

    auto* naslov = new QHBoxLayout;
    naslov->addWidget(Label1);
    naslov->addWidget(lblBrRac, 1);
    auto* Frame1 = new QHBoxLayout;
    Frame1->addWidget(cmdDodajAvans);
    Frame1->addWidget(cmdBrisiAvans);
    Frame1->addStretch();
    Frame1->addWidget(cmdIzlaz);
    auto* l = new QVBoxLayout(this);
    l->addLayout(naslov);
    l->addWidget(grd, 1);
    l->addLayout(Frame1);

    connect(cmdDodajAvans, &QPushButton::clicked, this, &Izb_IR_Avansi::cmdDodajAvans_Click);
    connect(cmdBrisiAvans, &QPushButton::clicked, this, &Izb_IR_Avansi::cmdBrisiAvans_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::reject);
    // Every edit reported by the model is checked and stored by posleIzmene; the column is ignored
    // because only one can change.
    connect(model_, &RecordSetModel::izmenjeno, this, [this](int red, int) { posleIzmene(red); });
}

// show() and exec() both pass through here, so the data is loaded before the window appears.
// Hiding comes this way too and must not load.
void Izb_IR_Avansi::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void Izb_IR_Avansi::Ucitaj() {
    // Loads once per instance; ids set after the first show have no effect on the list by
    // themselves.
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    lblBrRac->setText(QString::number(lngBrRac));
    napuni();
}

void Izb_IR_Avansi::napuni() {
    const bool mp = maloprodajni();
    RecordSet rs = noviSkup(mp);
    clsZirAvansi a;
    if (lngZirId > 0)
        a.NapuniListuPoRedovnomRacunuZaPovezivanje(lngZirId);
    else if (lngZimId > 0)
        a.NapuniListuPoMaloprodajnomRacunuZaPovezivanje(lngZimId);
    RecordSet& l = a.rsLista;
    // With neither id set no list is requested, and a list that is not open leaves an empty grid
    // that still gets its columns. The values below must follow the column order of noviSkup.
    if (l.IsOpen())
        for (l.MoveFirst(); !l.Eof(); l.MoveNext())
            rs.dodajRed({l.value(mp ? S("Zima_Id") : S("Zira_Id")), l.value(S("Zia_Id")),
                         l.value(S("Zia_Br_Dok")), l.value(S("Zia_Datum")),
                         l.value(S("Zia_Vrednost")), l.value(S("Zia_Placeno")),
                         l.value(mp ? S("Zima_Iznos") : S("Zira_Iznos")),
                         l.value(mp ? S("Zatvoreno_Drugim_MPR") : S("Zatvoreno_Drugim_IR"))});
    rs.zavrsiUcitavanje();
    rs_ = rs;
    model_->postavi(rs_);
    modRs::PostaviKolone(
        grd, {{S("Zia_Br_Dok"), S("Br.dok."), 1200},
              {S("Zia_Datum"), S("Datum"), 1000, true, modRs::Poravnanje::Opste, S("dd.mm.yy")},
              {S("Zia_Vrednost"), S("Vrednost"), 1400, true, modRs::Poravnanje::Desno, kBroj},
              {S("Zatvoreno_Drugim_Racunima"), S("Zatvoreno drugim ra~unima"), 1800, true,
               modRs::Poravnanje::Desno, kBroj},
              {S("Iznos"), S("Zatvoreno ra~unom"), 1600, true, modRs::Poravnanje::Desno, kBroj}});
}

int Izb_IR_Avansi::brojRedova() const { return model_->rowCount(); }

QVariant Izb_IR_Avansi::vrednost(int red, const QString& polje) const {
    // A row outside the list gives an empty value, which reads as 0 when turned into a number. The
    // model's bookmark leads from the grid row to its record.
    if (red < 0 || red >= brojRedova()) return {};
    RecordSet r = rs_;
    r.setBookmark(model_->bookmark(red));
    return r.value(polje);
}

void Izb_IR_Avansi::cmdDodajAvans_Click() {
    // The pointer owns the picker, so its properties can still be read after it closes and it is
    // freed on every return.
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_IR_Avansi_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngPlId", lngPlId);
    f->setProperty("lngFlId", lngFlId);
    Modalno::PrikaziModalno(f.get());
    const int ziaId = f->property("Zia_Id").toInt();
    if (ziaId <= 0) return;
    const double vrednost = f->property("Zia_Vrednost").toString().toDouble();
    const double zatvoreno = f->property("Zatvoreno").toString().toDouble();
    // Proposes the smaller of the invoice amount and what is still open on the advance. For an
    // invoice of 500 and an advance of 1000 with 700 closed, that is min(500, 300) = 300.
    const double predlog = std::min(dblZirVrednost, vrednost - zatvoreno);
    clsZirAvansi a;
    if (lngZirId > 0)
        a.PoveziSaRedovnimRacunom(ziaId, lngZirId, predlog);
    else if (lngZimId > 0)
        a.PoveziSaMaloprodajnimRacunom(ziaId, lngZimId, predlog);
    napuni();
}

void Izb_IR_Avansi::cmdBrisiAvans_Click() {
    if (brojRedova() == 0) return;
    const QModelIndex i = grd->currentIndex();
    // Without a current cell the first row is taken. The row count was checked above, so that row
    // exists.
    const int ziaId = vrednost(i.isValid() ? i.row() : 0, S("Zia_ID")).toInt();
    clsZirAvansi a;
    if (lngZirId > 0)
        a.RazveziSaRedovnimRacunom(0, lngZirId, ziaId);
    else if (lngZimId > 0)
        a.RazveziSaMaloprodajnimRacunom(0, lngZimId, ziaId);
    napuni();
}

void Izb_IR_Avansi::UpisiIznos(int red, double iznos) {
    // Goes through the model's setData, as a typed amount does, so the same check and saving
    // follow.
    model_->setData(model_->index(red, rs_.indeksPolja(S("Iznos"))), iznos);
}

// The row's own check (this kind's other invoices and the row) comes first; the class then
// holds the amount to what every other closing row of the advance leaves. A refused amount
// shows the stored one again.
void Izb_IR_Avansi::posleIzmene(int red) {
    // The row already holds the new amount at this point, so the old one can be recovered only by
    // reading the list again.
    const double iznos = DajBrojPolja(vrednost(red, S("Iznos")));
    // What the advance has left after the other invoices and this amount: 1000 - 700 - 300 = 0 is
    // accepted, 300.01 gives -0.01 and is not. Rounding to two places matters at the limit,
    // because in doubles 0.3 - 0.1 - 0.2 comes out slightly below zero and an exact fit would be
    // refused.
    const double ostatak =
        ZaokruziNaParno(DajBrojPolja(vrednost(red, S("Zia_Vrednost"))) -
                            DajBrojPolja(vrednost(red, S("Zatvoreno_Drugim_Racunima"))) - iznos,
                        2);
    bool sacuvano = false;
    if (ostatak >= 0) {
        clsZirAvansi a;
        // The id passed is that of the closing row, not of the advance or the invoice.
        sacuvano = maloprodajni()
                       ? a.ZatvoriMaloprodajniAvans(vrednost(red, S("Zima_ID")).toInt(), iznos)
                       : a.ZatvoriAvans(vrednost(red, S("Zira_ID")).toInt(), iznos);
    }
    if (!sacuvano) napuni();
}

// The Izlaz button and closing the window both end here. The ids are cleared before the base class
// hides the dialog, so code that runs on its finished signal already finds them 0.
void Izb_IR_Avansi::done(int r) {
    lngZirId = lngZimId = 0;
    QDialog::done(r);
}

}  // namespace zorel

#undef S
