/*
 * Lets the user spread one payment over open items in a grid where only the paid amount can be
 * edited. The amounts live in the record set of r_; model_ shows that set and proxy_ filters what
 * is visible, so an action on a row first moves the record set to it, then changes it through r_
 * and refreshes the sums. The inputs must be set before the first show, because setVisible() loads
 * the data once from them. While r_ is null nothing is loaded and the handlers do nothing or just
 * close.
 */
#include "finance/kartice/F_IOS_Izbor.h"

#include "core/modStandardneFunkcije.h"
#include "data/Poruke.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "finance/kartice/StampaKartice.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/Detalj.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/modStampa.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kBroj = QStringLiteral("##,##0.00");

QLabel* natpis(const char* ime) {
    auto* l = new QLabel;
    l->setObjectName(QLatin1String(ime));
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

}  // namespace

F_IOS_Izbor::F_IOS_Izbor(QWidget* parent) : QDialog(parent) {
    setObjectName(s("F_IOS_Izbor"));
    setWindowTitle(s(" Izbor otvorenih stavki"));
    resize(960, 480);
    lblUplata = natpis("lblUplata");
    lblRasporedjeno = natpis("lblRasporedjeno");
    lblNerasporedjeno = natpis("lblNerasporedjeno");
    lblBrojIzvoda = natpis("lblBrojIzvoda");
    lblValuta = new QLabel;
    lblValuta->setObjectName(s("lblValuta"));
    // Both boxes have the same object name and differ by Index. The field each one searches
    // travels with it as the DataField property, since filtriraj() hands over only the dialog and
    // the record set.
    const char* const polja[] = {"BR_DOK", "Napomena"};
    for (int i = 0; i < 2; ++i) {
        txtFilter[i] = new QLineEdit;
        txtFilter[i]->setObjectName(s("txtFilter"));
        txtFilter[i]->setProperty("Index", i);
        txtFilter[i]->setProperty("DataField", QLatin1String(polja[i]));
        connect(txtFilter[i], &QLineEdit::textChanged, this, &F_IOS_Izbor::filtriraj);
    }
    Z_Grid = new QTableView;
    Z_Grid->setObjectName(s("Z_Grid"));
    Z_Grid->verticalHeader()->hide();
    Z_Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Z_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Double click is left out of the edit triggers on purpose of the handler below: it runs
    // Dugme() for the row instead of opening an editor.
    Z_Grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                            QAbstractItemView::SelectedClicked);
    model_ = new RecordSetModel(this);
    model_->setIzmenljivaPolja({s("Uplaceno")});
    proxy_ = new ListaProxy(this);
    proxy_->setSourceModel(model_);
    Z_Grid->setModel(proxy_);
    UrednikCelija::postavi(Z_Grid);  // Enter commits the cell, never "Snimi"

    auto* cmdOdaberi = new QPushButton(s("Snimi"));
    cmdOdaberi->setObjectName(s("cmdOdaberi"));
    auto* cmdOdustani = new QPushButton(s("Odustani"));
    cmdOdustani->setObjectName(s("cmdOdustani"));
    auto* cmdStampa = new QPushButton(modFont::ZaPrikaz(s("[tampa")));
    cmdStampa->setObjectName(s("cmdStampa"));
    // In a dialog, push buttons are auto-default and would take Enter for themselves. With that
    // off, Enter goes to keyPressEvent().
    for (QPushButton* b : {cmdOdaberi, cmdOdustani, cmdStampa}) b->setAutoDefault(false);

    auto* iznosi = new QGridLayout;
    const std::pair<const char*, QLabel*> redovi[] = {{"Izvod broj:", lblBrojIzvoda},
                                                      {"Iznos uplate na izvodu:", lblUplata},
                                                      {"Raspoređeno:", lblRasporedjeno},
                                                      {"Neraspoređeno:", lblNerasporedjeno}};
    int k = 0;
    for (const auto& [tekst, l] : redovi) {
        iznosi->addWidget(new QLabel(QString::fromUtf8(tekst)), 0, k++);
        iznosi->addWidget(l, 0, k++);
    }
    iznosi->addWidget(lblValuta, 0, k);
    auto* filteri = new QHBoxLayout;
    filteri->addWidget(txtFilter[0], 1);
    filteri->addWidget(txtFilter[1], 3);
    auto* dugmad = new QHBoxLayout;
    dugmad->addWidget(cmdStampa);
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi);
    dugmad->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addLayout(iznosi);
    l->addLayout(filteri);
    l->addWidget(Z_Grid, 1);
    l->addLayout(dugmad);

    connect(cmdOdaberi, &QPushButton::clicked, this, &F_IOS_Izbor::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &F_IOS_Izbor::cmdOdustani_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &F_IOS_Izbor::cmdStampa_Click);
    // The row here is a row of the proxy, as Dugme() expects. The izmenjeno handler below gets a
    // row of model_ instead, and the two differ as soon as a filter hides something.
    connect(Z_Grid, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { Dugme(i.row()); });
    connect(Z_Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &F_IOS_Izbor::sortiraj);
    // Runs after an amount is changed in the model. The record set must stand on the changed row
    // before Uplaceno is read and given to Unesi(), because both work on the current record.
    connect(model_, &RecordSetModel::izmenjeno, this, [this](int red, int) {
        if (!r_) return;
        r_->rsZ.setBookmark(model_->bookmark(red));
        r_->Unesi(modStandardneFunkcije::DajBrojPolja(r_->rsZ.value(s("Uplaceno"))));
        // Only this row changed; a reset here would pull the model from under the cell's
        // editor while it commits (Tab then moves on to an editor of the old model).
        Q_EMIT model_->dataChanged(model_->index(red, 0),
                                   model_->index(red, model_->columnCount() - 1));
        prikaziIznose();
    });
}

F_IOS_Izbor::~F_IOS_Izbor() = default;

// The data is loaded on the first show, so a caller only sets the inputs and shows the dialog. If
// loading fails the window never appears, and the reject queued by Ucitaj() ends the modal call.
void F_IOS_Izbor::setVisible(bool visible) {
    if (visible && !ucitan_ && !Ucitaj()) return;
    QDialog::setVisible(visible);
}

// Does its work once. ucitan_ is set before anything can fail, so a repeated call neither loads
// again nor repeats the message; it only tells whether the first load left an allocation in r_.
bool F_IOS_Izbor::Ucitaj() {
    if (ucitan_) return bool(r_);
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    blnBiloIzmena = false;
    lblBrojIzvoda->setText(strBrojIzvoda);
    // The inputs are read here, so changing those properties later does not alter the allocation.
    // They are matched by position, and two neighbouring numbers swapped by mistake would still
    // compile.
    r_ = std::make_unique<RaspodelaUplate>(RaspodelaUplate::Ulaz{
        lngPlId, lngFlId, lngSizId, lngSblgId, strBrojIzvoda, dtDatumIzvoda, dblDuguje,
        dblPotrazuje, dblUplDuguje, dblUplPotrazuje, dblKurs, blnDevizni, strTupOznaka, strPL});
    if (!r_->Ucitaj()) {
        // From here on r_ is null, which turns printing, filtering, sorting and row access into
        // no-ops.
        r_.reset();
        Poruke::PrikaziGresku(s("IOS"), s("Gre{ka. Verovatno imate ra~un sa kursom 0!"));
        // Queued because this usually runs inside the show that opens the dialog, before its modal
        // loop has started. The loop has to be running for the reject to end it.
        QMetaObject::invokeMethod(
            this, [this] { reject(); }, Qt::QueuedConnection);
        return false;
    }
    model_->postavi(r_->rsZ);
    const auto k = [](const char* polje, const char* naslov, int sirina, int poravnanje = 0,
                      const char* format = "") {
        return modRs::KolonaGrida{s(polje), QString::fromUtf8(naslov), sirina, true, poravnanje,
                                  s(format)};
    };
    namespace P = modRs::Poravnanje;
    modRs::PostaviKolone(
        Z_Grid,
        {k("Dok", "Dok.", 700, P::Centar), k("Red_Br", "Rbr", 600, P::Centar),
         k("Br_Dok", "Broj oznaka dok.", 1300), k("Datum", "Datum", 900, P::Centar, "dd.mm.yy"),
         k("Valuta", "Valuta", 900, P::Centar, "dd.mm.yy"), k("Napomena", "Napomena", 2200),
         k("Duguje", "Duguje", 1200, P::Desno, "##,##0.00"),
         k("Potrazuje", "Potražuje", 1200, P::Desno, "##,##0.00"),
         k("Saldo", "Saldo", 1200, P::Desno, "##,##0.00"),
         k("Uplaceno", "Uplaćeno sa izvoda", 1400, P::Desno, "##,##0.00")});
    // The record set has more fields than the user should see, so everything not named here is
    // hidden. The comparison is case-sensitive, and a column added to the list above must be added
    // here as well to become visible.
    const QStringList vidljiva{s("Dok"),    s("Red_Br"),   s("Br_Dok"), s("Datum"),
                               s("Valuta"), s("Napomena"), s("Duguje"), s("Potrazuje"),
                               s("Saldo"),  s("Uplaceno")};
    for (int i = 0; i < r_->rsZ.FieldCount(); ++i)
        Z_Grid->setColumnHidden(i, !vidljiva.contains(r_->rsZ.definicija(i).ime));
    // Each time another row becomes current, the record set is moved to it and Zapamti() is called
    // for it. The connection is made before the last row is selected below, so that selection is
    // covered too.
    connect(Z_Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                if (naRed(i.row())) r_->Zapamti();
            });
    prikaziIznose();
    if (brojRedova() > 0) lista::PostaviRed(Z_Grid, brojRedova() - 1);
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
    return true;
}

int F_IOS_Izbor::brojRedova() const { return proxy_->rowCount(); }

// Moves the record set to a row as the user sees it, going from the proxy row to the model row to
// its bookmark. If a filter hides the first two rows, shown row 0 is model row 2. Returns false
// and moves nothing when there is no data or the row is out of range, so callers must check it
// before touching the current record.
bool F_IOS_Izbor::naRed(int red) {
    if (!r_ || red < 0 || red >= brojRedova()) return false;
    r_->rsZ.setBookmark(model_->bookmark(proxy_->mapToSource(proxy_->index(red, 0)).row()));
    return true;
}

// Const only on the surface: reading a value moves the current record of the shared record set,
// hence the cast. A row out of range gives an empty QVariant.
QVariant F_IOS_Izbor::vrednost(int red, const QString& polje) const {
    auto* self = const_cast<F_IOS_Izbor*>(this);
    return self->naRed(red) ? r_->rsZ.value(polje) : QVariant();
}

void F_IOS_Izbor::prikaziIznose() {
    if (!r_) return;
    lblUplata->setText(modRs::Formatiraj(r_->U, kBroj));
    lblRasporedjeno->setText(modRs::Formatiraj(r_->R, kBroj));
    lblNerasporedjeno->setText(modRs::Formatiraj(r_->N, kBroj));
}

// Zapamti() is called here as well because the row may come from code and need not be the current
// one. The whole model is refreshed afterwards, so the row is selected again at the end.
void F_IOS_Izbor::Dugme(int red) {
    if (!naRed(red)) return;
    r_->Zapamti();
    r_->Dugme();
    model_->osvezi();
    prikaziIznose();
    lista::PostaviRed(Z_Grid, red);
}

// Writes through the model rather than calling Unesi() directly, so the amount takes the same path
// as one typed into the cell. The row of the proxy is turned into a model row by way of the
// bookmark.
void F_IOS_Izbor::Upisi(int red, double iznos) {
    if (!naRed(red)) return;
    model_->setData(
        model_->index(model_->red(r_->rsZ.bookmark()), r_->rsZ.indeksPolja(s("Uplaceno"))), iznos);
}

// The filter goes to the proxy and is not set on the record set, so rows hidden from view remain
// part of the allocation.
void F_IOS_Izbor::filtriraj() {
    if (!r_) return;
    // An empty box set keeps every row with a document number.
    modRs::Filter f = modRs::NapraviFilter(this, &r_->rsZ);
    if (f.prazan()) f.uslovi = {{.polje = s("Br_Dok"), .vrsta = modRs::Uslov::Vrsta::Neprazan}};
    f.vezi(r_->rsZ);
    proxy_->postavi(f);
}

void F_IOS_Izbor::sortiraj(int kolona) {
    if (!r_) return;
    const QString polje = model_->imePolja(kolona);
    if (polje.isEmpty()) return;
    // The direction flips on the previous sort, whichever column that was. From an unsorted list a
    // click on Datum gives "Datum DESC"; a click on Saldo then gives "Saldo" ascending, and the
    // next click on any column is descending again.
    r_->rsZ.setSort(r_->rsZ.Sort().endsWith(s("DESC"), Qt::CaseInsensitive) ? polje
                                                                            : polje + s(" DESC"));
    model_->postavi(r_->rsZ);
}

void F_IOS_Izbor::cmdOdaberi_Click() {
    if (!r_) return reject();
    if (!r_->Snimi()) return;  // reported; the dialog stays with the allocation as it was
    // Set whenever the save succeeds, even if no amount was altered, so for the caller it means
    // "saved".
    blnBiloIzmena = true;
    accept();
}

void F_IOS_Izbor::cmdOdustani_Click() { reject(); }

void F_IOS_Izbor::cmdStampa_Click() {
    if (!r_) return;
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = 3;
    o.strNaziv1 = s("Upla}eno sa izvoda (povezano) > 0");
    o.strNaziv2 = s("Upla}eno sa izvoda (povezano) = 0");
    o.strNaziv3 = s("Nebitno - prikazati sve");
    // The options object is shared between callers, so the choice is cleared before the question.
    // If the user closes it without choosing, the value stays below 1 and nothing is printed.
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    if (o.lngOpcija < 1) return;
    // The print filter is put on a clone, so the grid and the allocation keep their own rows and
    // position.
    RecordSet rs = r_->rsZ.Clone();
    rs.setFilter(o.lngOpcija == 1   ? s("Uplaceno > 0")
                 : o.lngOpcija == 2 ? s("Uplaceno = 0")
                                    : s("Dok <> ''"));
    RecordSet labele = modStampa::NoviRsLabele();
    labele.dodajRed({1, s("Broj izvoda:"), strBrojIzvoda});
    labele.dodajRed({2, s("Pravno lice: "), StampaKartice::uYu(strPL)});
    labele.dodajRed({3, s("Iznos uplate na izvodu: "), report::formatirajBroj(r_->U, kBroj)});
    labele.dodajRed({4, s("Raspore|eno:"), report::formatirajBroj(r_->R, kBroj)});
    labele.dodajRed({5, s("Neraspore|eno:"), report::formatirajBroj(r_->N, kBroj)});
    labele.zavrsiUcitavanje();
    modStampa::StampajListu(
        rs, Z_Grid, modStampa::ParametriListe{.naslov = s("Uplata sa izvoda"), .labele = labele});
    // The typed filter is not kept.
    for (QLineEdit* e : txtFilter) {
        e->blockSignals(true);
        e->clear();
        e->blockSignals(false);
    }
    proxy_->postavi({});
    if (brojRedova() > 0) lista::PostaviRed(Z_Grid, 0);
}

// Enter and Esc are taken here, before QDialog can apply its own handling of them, and follow the
// same paths as the two buttons. An open cell editor uses its Enter first.
void F_IOS_Izbor::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return cmdOdaberi_Click();
    if (e->key() == Qt::Key_Escape) return cmdOdustani_Click();
    QDialog::keyPressEvent(e);
}

// Esc, the cancel button and the close box all end up here, since QDialog turns a close into a
// reject. Returning without calling the base keeps the dialog open. That happens when the user
// chooses to stay, and also when he chooses to save and the save fails.
void F_IOS_Izbor::reject() {
    if (r_ && isVisible() && r_->Izmenjena()) {
        const PosleIzmena p = PitajZaIzmene(this);
        if (p == PosleIzmena::Snimi) return cmdOdaberi_Click();
        if (p == PosleIzmena::Ostani) return;
    }
    QDialog::reject();
}

// Both accept and reject pass through here, so strTupOznaka is empty after any closing and a
// caller can't read it back.
void F_IOS_Izbor::done(int r) {
    strTupOznaka.clear();
    QDialog::done(r);
}

}  // namespace zorel
