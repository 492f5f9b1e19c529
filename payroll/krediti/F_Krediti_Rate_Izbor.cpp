/*
 * Lets the user set this month's instalment for each open loan of one employee and saves them with
 * their total. Showing the dialog triggers Ucitaj once, which reads the pay, its payroll run and
 * the loans into the grid's record set. An edit of the instalment column goes through
 * rataIzmenjena, which limits it by the remaining debt and moves the total. The total lives in the
 * text of lblUplata, and zapamceno_ holds the current row's last accepted amount; both must stay
 * in step with the grid. Saving hands all rows to RateKredita::Snimi and closes the dialog if that
 * does not throw.
 */
#include "payroll/krediti/F_Krediti_Rate_Izbor.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Poruke.h"
#include "data/Zaokruzi.h"
#include "data/modFont.h"
#include "payroll/krediti/RateKredita.h"
#include "payroll/krediti/clsKreditiRadnika.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/plate/clsPlata_BUS.h"
#include "payroll/plate/clsStavkePlata_BUS.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <exception>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
// The one column that can be edited; the change signal is compared with this name before the total
// is touched.
const QString kPoljeRate = QStringLiteral("Urk_Iznos");

// One visible grid column: its field, heading, width and whether it takes the amount format.
// Widths are divided by 15 when applied, so 900 becomes 60 pixels.
struct KolonaRata {
    const char* polje;
    const char* naslov;
    int sirina;
    bool iznos;
};
// The order here is the order on screen. The entry at index 7 has no field name and stands for the
// narrow empty column, so the constructor treats that index specially; inserting an entry before
// it means changing the 7 there.
constexpr KolonaRata kKoloneRata[] = {{"Kr_Red_Br", "Red.br. kredita", 900, false},
                                      {"Kr_Datum", "Datum", 1100, false},
                                      {"Kreditor", "Kreditor", 2200, false},
                                      {"Gkr_Naziv", "Grupni kredit", 1800, false},
                                      {"Kr_Partija", "Partija", 1400, false},
                                      {"Kr_Ukupan_Dug", "Ukupan dug", 1300, true},
                                      {"Kr_Preostali_Dug", "Preostali dug", 1300, true},
                                      {"", "", 200, false},
                                      {"Urk_Iznos", "Rata", 1200, true}};

// Field positions matter. "Prazno" must stay last, at index 10, because the constructor addresses
// it by that number and Ucitaj copies every field but the last from the source.
RecordSet noviSkupRata() {
    return RecordSet::napravi({{QStringLiteral("Urk_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Kr_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Kr_Red_Br"), AdoTip::adInteger, 4},
                               {QStringLiteral("Kr_Datum"), AdoTip::adDate, 8},
                               {QStringLiteral("Kreditor"), AdoTip::adVarWChar, 70},
                               {QStringLiteral("Gkr_Naziv"), AdoTip::adVarWChar, 70},
                               {QStringLiteral("Kr_Partija"), AdoTip::adVarWChar, 70},
                               {QStringLiteral("Kr_Ukupan_Dug"), AdoTip::adDouble, 8},
                               {QStringLiteral("Kr_Preostali_Dug"), AdoTip::adDouble, 8},
                               {QStringLiteral("Urk_Iznos"), AdoTip::adDouble, 8},
                               // the narrow column without a field
                               {QStringLiteral("Prazno"), AdoTip::adVarWChar, 1}});
}

double brojIz(const RecordSet& rs, const char* polje) {
    return DajBrojPolja(rs.value(QLatin1String(polje)));
}

QLabel* natpis(const char* ime) {
    auto* l = new QLabel;
    l->setObjectName(QLatin1String(ime));
    return l;
}

}  // namespace

// The model starts with an empty set that already has all its fields, so headings, widths and
// formats can be assigned before any loan is read.
F_Krediti_Rate_Izbor::F_Krediti_Rate_Izbor(QWidget* parent)
    : QDialog(parent), model_(new RecordSetModel(noviSkupRata(), this)) {
    setObjectName(QStringLiteral("F_Krediti_Rate_Izbor"));
    setWindowTitle(QStringLiteral(" Izbor kredita radnika"));
    lblObracun = natpis("lblObracun");
    lblRadnik = natpis("lblRadnik");
    lblUplata = natpis("lblUplata");
    auto* frame2 = new QGroupBox;
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* g = new QGridLayout(frame2);
    g->addWidget(new QLabel(QStringLiteral("Obra\u010Dun za mesec:")), 0, 0);
    g->addWidget(lblObracun, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Radnik:")), 1, 0);
    g->addWidget(lblRadnik, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Ukupno za sve kredite:")), 2, 0);
    g->addWidget(lblUplata, 2, 1);

    Z_Grid = new QTableView;
    Z_Grid->setObjectName(QStringLiteral("Z_Grid"));
    Z_Grid->setModel(model_);
    Z_Grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    for (int i = 0; i < int(std::size(kKoloneRata)); ++i) {
        const KolonaRata& k = kKoloneRata[i];
        model_->setNaslov(i == 7 ? 10 : model_->recordSet().indeksPolja(QLatin1String(k.polje)),
                          QLatin1String(k.naslov));
    }
    // The grid's columns in their order, the row ids hidden.
    QHeaderView* h = Z_Grid->horizontalHeader();
    const RecordSet& rs = model_->recordSet();
    for (int i = 0; i < int(std::size(kKoloneRata)); ++i) {
        const KolonaRata& k = kKoloneRata[i];
        const int kol = i == 7 ? 10 : rs.indeksPolja(QLatin1String(k.polje));
        // The visual position is looked up afresh each time because earlier moves shift the
        // remaining columns. Filling positions from the left leaves those already placed
        // undisturbed and pushes the two id columns to the end.
        h->moveSection(h->visualIndex(kol), i);
        if (k.iznos) model_->setFormat(kol, QStringLiteral("##,##0.00"));
        Z_Grid->setColumnWidth(kol, k.sirina / 15);
    }
    for (const char* skriveno : {"Urk_Id", "Kr_Id"})
        Z_Grid->setColumnHidden(rs.indeksPolja(QLatin1String(skriveno)), true);
    connect(h, &QHeaderView::sectionClicked, this, [this](int kol) {
        RecordSet& z = rsZ();
        const QString polje = model_->imePolja(kol);
        if (polje.isEmpty() || polje == QLatin1String("Prazno")) return;
        // The first click on a column sorts it descending, and a click while it is descending
        // turns it ascending. The empty column does not sort.
        const bool opadajuce = z.Sort() == polje + QStringLiteral(" DESC");
        z.setSort(opadajuce ? polje : polje + QStringLiteral(" DESC"));
        model_->osvezi();
    });

    cmdOdaberi = new QPushButton(QStringLiteral("Snimi"));
    cmdOdaberi->setObjectName(QStringLiteral("cmdOdaberi"));
    cmdOdustani = new QPushButton(QStringLiteral("Odustani"));
    cmdOdustani->setObjectName(QStringLiteral("cmdOdustani"));
    // Keeps the buttons from taking Enter as dialog defaults; keyPressEvent decides what Enter
    // does.
    for (QPushButton* b : {cmdOdaberi, cmdOdustani}) b->setAutoDefault(false);
    auto* frame1 = new QGroupBox;
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* d = new QHBoxLayout(frame1);
    d->addStretch();
    d->addWidget(cmdOdaberi);
    d->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addWidget(frame2);
    l->addWidget(Z_Grid, 1);
    l->addWidget(frame1);
    resize(760, 420);

    connect(cmdOdaberi, &QPushButton::clicked, this, [this] { cmdOdaberi_Click(); });
    connect(cmdOdustani, &QPushButton::clicked, this, &QDialog::reject);
    // Must follow setModel, since the view gets a new selection model there and a connection to
    // the former one would not report row changes.
    connect(Z_Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { redPostaoTekuci(); });
    connect(model_, &RecordSetModel::izmenjeno, this, [this](int red, int kolona) {
        if (model_->imePolja(kolona) == kPoljeRate) rataIzmenjena(red);
    });
}

F_Krediti_Rate_Izbor::~F_Krediti_Rate_Izbor() = default;

RecordSet& F_Krediti_Rate_Izbor::rsZ() { return model_->recordSet(); }

// Loading happens just before the dialog appears, so the caller has to set lngPltId and blnKnj
// before showing it.
void F_Krediti_Rate_Izbor::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Krediti_Rate_Izbor::Ucitaj() {
    // Hiding and showing the dialog again does not reload it, so edited instalments are not
    // overwritten.
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    blnBiloIzmena = false;
    {
        clsStavkePlata_BUS stavke;
        // The opening total is the pay's stored "KREDITI" item, not a sum over the rows; later
        // edits move it by differences.
        postaviUkupno(stavke.DajVrednostPoNazivu(lngPltId, QStringLiteral("KREDITI")));
    }
    int flId = 0;
    if (lngPltId > 0) {
        clsPlata_BUS plata;
        plata.Vidi(lngPltId);
        const RecordSet& p = plata.rsJedno;
        if (p.IsOpen() && !p.Eof()) {
            opId_ = int(brojIz(p, "Op_Id"));
            flId = int(brojIz(p, "Fl_Id"));
            clsObracunPlata_BUS obracun;
            obracun.Vidi(opId_);
            const RecordSet& o = obracun.rsJedno;
            if (o.IsOpen() && !o.Eof()) {
                // A valid date is formatted; otherwise the field's own text is displayed.
                const QDateTime mesec = DajDatumPolja(o.value(QStringLiteral("Mesec")));
                lblObracun->setText(mesec.isValid()
                                        ? mesec.date().toString(QStringLiteral("dd.MM.yyyy"))
                                        : DajTekstPolja(o.value(QStringLiteral("Mesec"))));
            }
            lblRadnik->setText(modFont::UnicodeUWin(
                DajTekstPolja(p.value(QStringLiteral("FL_PREZIME"))) + QLatin1Char(' ') +
                DajTekstPolja(p.value(QStringLiteral("FL_IME")))));
        }
    }
    // With blnKnj set the dialog is for viewing: no column can be edited and saving is disabled,
    // which also stops the Enter key from saving.
    model_->setIzmenljivaPolja(blnKnj ? QStringList() : QStringList{kPoljeRate});
    cmdOdaberi->setEnabled(!blnKnj);
    RecordSet z = noviSkupRata();
    if (lngPltId > 0) {
        clsKreditiRadnika krediti;
        krediti.IzlistajKrediteZaIzbor(flId, opId_);
        RecordSet& r = krediti.rsRate;
        if (r.IsOpen())
            for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
                // Loans with nothing left to pay are left out: a remaining debt of 0 is skipped,
                // 0.01 is kept.
                if (!(brojIz(r, "Kr_Preostali_Dug") > 0)) continue;
                z.AddNew();
                // Copies by name the ten fields at indexes 0 to 9; the empty column at the end has
                // no counterpart in the source.
                for (int i = 0; i < z.FieldCount() - 1; ++i)
                    z.setValue(i, r.value(z.definicija(i).ime));
                z.Update();
            }
    }
    model_->postavi(z);
    if (model_->rowCount() > 0) {
        const int kol = rsZ().indeksPolja(kPoljeRate);
        // Puts the cursor in the instalment cell of the last loan.
        Z_Grid->setCurrentIndex(model_->index(model_->rowCount() - 1, kol));
    }
    // Called directly so that the remembered amount is also set when there are no rows, in which
    // case it becomes 0.
    redPostaoTekuci();
}

// Rounds to two decimals and writes the total into the label, from which rataIzmenjena and
// cmdOdaberi_Click read it back. The format must therefore remain one that TekstUBroj can parse.
void F_Krediti_Rate_Izbor::postaviUkupno(double iznos) {
    lblUplata->setText(QLocale().toString(ZaokruziNaParno(iznos, 2), 'g', 15));
}

// Remembers the instalment of the row just entered, before any edit, so that rataIzmenjena can
// restore it or compute the difference.
void F_Krediti_Rate_Izbor::redPostaoTekuci() {
    const QModelIndex i = Z_Grid->currentIndex();
    if (!i.isValid()) {
        zapamceno_ = 0;
        return;
    }
    RecordSet& z = rsZ();
    z.setBookmark(model_->bookmark(i.row()));
    zapamceno_ = brojIz(z, "Urk_Iznos");
}

// The edited row's instalment: put back when above the remaining debt, then the total moves by
// the difference from the remembered amount.
void F_Krediti_Rate_Izbor::rataIzmenjena(int red) {
    RecordSet& z = rsZ();
    z.setBookmark(model_->bookmark(red));
    // With a remaining debt of 5000, a remembered 1000 and a total of 3000, typing 6000 puts 1000
    // back and leaves the total at 3000.
    if (brojIz(z, "Kr_Preostali_Dug") < brojIz(z, "Urk_Iznos")) {
        z.setValue(kPoljeRate, zapamceno_);
        z.Update();
        model_->osvezi();
        // The refresh comes between the write and the reads below, so the set is placed on the
        // edited row again.
        z.setBookmark(model_->bookmark(red));
    }
    const double rata = brojIz(z, "Urk_Iznos");
    // In the same example, typing 1500 gives 1500 - 1000 + 3000 = 3500.
    postaviUkupno(rata - zapamceno_ + TekstUBroj(lblUplata->text()));
    // The accepted amount becomes the new base, so a second edit in the same row, from 1500 to
    // 1200, lowers the total by 300 and not from the old 1000.
    zapamceno_ = rata;
}

void F_Krediti_Rate_Izbor::cmdOdaberi_Click() {
    // Also reached from the keyboard. With no loans listed nothing is saved and the dialog stays
    // open.
    if (!cmdOdaberi->isEnabled() || model_->rowCount() == 0) return;
    std::vector<RateKredita::Rata> rate;
    RecordSet& z = rsZ();
    for (int red = 0; red < model_->rowCount(); ++red) {
        z.setBookmark(model_->bookmark(red));
        // Every listed loan is passed on, changed or not, together with its remaining debt as it
        // was loaded.
        rate.push_back({int(brojIz(z, "Urk_Id")), int(brojIz(z, "Kr_Id")), brojIz(z, "Urk_Iznos"),
                        brojIz(z, "Kr_Preostali_Dug")});
    }
    try {
        RateKredita::Snimi(opId_, lngPltId, rate, TekstUBroj(lblUplata->text()));
    } catch (const std::exception& e) {
        // Reported once, after the rollback; the dialog stays open.
        Poruke::PrijaviGresku(e, QStringLiteral("DAL.Krediti_Radnika"), QStringLiteral("Snimi"));
        return;
    }
    // Set after a successful save, so the caller can tell a saved change from a cancelled dialog.
    blnBiloIzmena = true;
    accept();
}

void F_Krediti_Rate_Izbor::keyPressEvent(QKeyEvent* e) {
    // Enter saves while saving is enabled; in view mode it falls through to QDialog.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && cmdOdaberi->isEnabled()) {
        cmdOdaberi_Click();
        return e->accept();
    }
    if (e->key() == Qt::Key_Escape) {
        reject();
        return e->accept();
    }
    QDialog::keyPressEvent(e);
}

}  // namespace zorel
