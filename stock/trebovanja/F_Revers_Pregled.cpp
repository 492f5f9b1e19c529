/*
 * Shows goods out on loan in three linked grids (goods, debtors, documents) for a chosen period,
 * with text filters, sorting, prints and an Excel export. The radio buttons decide which grid
 * leads: by goods the order is goods, debtors of the current article, documents; by debtors it is
 * debtors, goods of the current debtor, documents. A change of the current row in the goods or
 * debtor grid reloads what follows it in that order. The loaders, filter, sort and prints share
 * the flag spreman_: while it is false the row handlers return at once, so rows moved by code
 * start no nested reloads.
 */
#include "stock/trebovanja/F_Revers_Pregled.h"

#include "core/Izbori.h"
#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/GridKolone.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kImePregleda = QStringLiteral("F_Revers_Pregled");

// The names are fields of the record sets that clsRevers returns. Izdato, Vraceno and Stanje are
// named again in stampaKolicina, and Izdato and Vraceno in StampajDokumente, so a renamed field
// has to change in those places too.
const modRs::KoloneGrida kKoloneRobe{
    {s("Rob_Stara_Sifra"), s("Sifra"), 1000},
    {s("Rob_Naziv"), s("Roba"), 3000},
    {s("Jm_Oznaka"), s("Jm"), 500},
    {s("Izdato"), s("Izdato"), 1000, true, modRs::Poravnanje::Opste, s("##,##0")},
    {s("Vraceno"), s("Vra}e no"), 1000, true, modRs::Poravnanje::Opste, s("##,##0")},
    {s("Stanje"), s("Stanje"), 1000, true, modRs::Poravnanje::Opste, s("##,##0")},
    {s("Vrednost"), s("Vrednost"), 1300, true, modRs::Poravnanje::Opste, s("##,##0.00")},
};
const modRs::KoloneGrida kKoloneDuznika{
    {s("Duznik"), s("Du`nik"), 3000},
    {s("Izdato"), s("Izdato"), 1000, true, modRs::Poravnanje::Opste, s("##,##0.00")},
    {s("Vraceno"), s("Vra}e no"), 1000, true, modRs::Poravnanje::Opste, s("##,##0.00")},
    {s("Stanje"), s("Stanje"), 1000, true, modRs::Poravnanje::Opste, s("##,##0.00")},
    {s("Vrednost"), s("Vrednost"), 1300, true, modRs::Poravnanje::Opste, s("##,##0.00")},
};
const modRs::KoloneGrida kKoloneDokumenata{
    {s("Red_Br"), s("Red br"), 700},
    {s("BR_DOK"), s("Broj- oznaka"), 1200},
    {s("Datum"), s("Datum"), 1100, true, modRs::Poravnanje::Opste, s("dd.mm.yyyy")},
    {s("Dokument"), s("Dokument"), 1500},
    {s("Lager"), s("Lager"), 2000},
    {s("Magacin"), s("Magacin"), 2000},
    {s("Kolicina"), s("Koli~ina"), 1000, true, modRs::Poravnanje::Opste, s("##,##0.00")},
    {s("Cena"), s("Cena"), 1100, true, modRs::Poravnanje::Opste, s("##,##0.00")},
    {s("Vrednost"), s("Vrednost"), 1300, true, modRs::Poravnanje::Opste, s("##,##0.00")},
};

// Both ends of the period go to the queries as midnight of their day. An invalid date becomes an
// invalid QDateTime, not some default day.
QDateTime danPregleda(const QDate& d) {
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

// The field of a grid's current row; invalid when it has none.
QVariant tekuceVrednost(const QTableView* grid, const char* polje) {
    const QModelIndex i = grid->currentIndex();
    const RecordSetModel* m = modRs::ModelGrida(grid);
    if (!i.isValid() || !m) return QVariant();
    // The index is looked up in the record set, not among the grid's columns, so fields without a
    // column, such as Rob_Id, Oj_Id and Fl_Id, can be read as well.
    const int k = m->recordSet().indeksPolja(QLatin1String(polje));
    if (k < 0) return QVariant();
    const QVariant v = lista::Vrednost(grid, i.row(), k);
    // An empty cell of an existing row comes back as a null int: still valid, with isNull() true
    // and toInt() 0. The invalid QVariant is left for a missing row, model or field.
    return v.isValid() ? v : QVariant(QMetaType::fromType<int>());
}

bool imaTekuci(const QTableView* grid) { return grid->currentIndex().isValid(); }
// Counts the rows of the grid's own model, so for the goods grid it counts what the filter proxy
// lets through, not what was loaded.
int redova(const QTableView* grid) { return grid->model() ? grid->model()->rowCount() : 0; }

// Builds the label set of a print from pairs of row number and (caption, value). The numbers may
// have gaps, as in StampajDokumente with 1, 2, 4 and 5; an empty list gives a set without rows.
RecordSet labele(const std::vector<std::pair<int, std::pair<QString, QString>>>& linije) {
    RecordSet l = modStampa::NoviRsLabele();
    for (const auto& [rbr, lt] : linije) l.dodajRed({rbr, lt.first, lt.second});
    l.zavrsiUcitavanje();
    return l;
}

// A print of the goods or the debtors: their quantities out, back and on loan print as typed.
modStampa::ParametriListe stampaKolicina(const QString& naslov, const RecordSet& opis,
                                         const QString& sume) {
    return {.naslov = naslov, .labele = opis, .sume = sume, .kolicine = s("Izdato,Vraceno,Stanje")};
}

QString nazivRobe(const QTableView* grid) {
    return DajTekstPolja(tekuceVrednost(grid, "Rob_Naziv")) + s(" (") +
           DajTekstPolja(tekuceVrednost(grid, "Jm_Oznaka")) + s(")");
}

}  // namespace

F_Revers_Pregled::F_Revers_Pregled(QWidget* parent) : QWidget(parent) {
    setObjectName(kImePregleda);
    setWindowTitle(s("Roba na reversu"));
    // Closing only hides the widget; the object and its members stay until the owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    const QDate danas = Sat::danas();
    // The period starts as the whole current calendar year: on any day of 2026 it runs from 1
    // January to 31 December 2026.
    datOd = QDate(danas.year(), 1, 1);
    datDo = QDate(danas.year(), 12, 31);
    napravi();
}

F_Revers_Pregled::~F_Revers_Pregled() = default;

// Builds the widgets and connects them, but loads no data; the first load comes from Show. The
// order matters in places: models are set before the selection models are connected, and the
// default radio button is checked before its signal is.
void F_Revers_Pregled::napravi() {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    // Makes a named action and adds it to the menu or toolbar. With an empty function the entry is
    // shown but nothing is connected to it. The name is captured as a bare pointer and read at
    // each click, so it must be a string that outlives the call, such as a literal.
    const auto akcija = [this](QWidget* m, const char* ime, const char* tekst,
                               std::function<void()> f) {
        auto* a = new QAction(modFont::ZaPrikaz(QLatin1String(tekst)), m);
        a->setObjectName(QLatin1String(ime));
        m->addAction(a);
        if (f)
            connect(a, &QAction::triggered, this, [f = std::move(f), ime] {
                RadnjaKorisnika(kImePregleda, QLatin1String(ime), f);
            });
        return a;
    };

    auto* traka = new QMenuBar(this);
    traka->setObjectName(s("mnuTraka"));
    QMenu* rev = traka->addMenu(s("Reversi.."));
    rev->setObjectName(s("mnuRevers"));
    QMenu* izvoz = rev->addMenu(s("Izvoz podataka"));
    izvoz->setObjectName(s("mnuIzvoz"));
    akcija(izvoz, "mnuExcel", "U Excel", [this] { IzveziRobu(); });
    akcija(izvoz, "mnuWord", "U Word", {});
    QMenu* st = rev->addMenu(s("Stampa"));
    st->setObjectName(s("mnuStampa"));
    akcija(st, "mnuRoba", "Roba", [this] { StampajRobu(); });
    akcija(st, "mnuDuznici", "Duznici", [this] { StampajDuznike(); });
    akcija(st, "mnuDokumenti", "Dokumenti", [this] { StampajDokumente(); });
    akcija(rev, "mnuIzlaz1", "Izlaz", [this] { close(); });
    QAction* izlaz = traka->addAction(s("Izlaz.."));
    izlaz->setObjectName(s("mnuIzlaz"));
    connect(izlaz, &QAction::triggered, this, &QWidget::close);
    l->setMenuBar(traka);

    // Only "Selekcija" and the print entries act on this screen.
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(s("Toolbar1"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const char* ime : {"Dodaj", "Izmeni", "Brisi", "Vidi", "Sort"})
        akcija(toolbar, ime, ime, {});
    akcija(toolbar, "Selekcija", "Selekcija", [this] { IzaberiPeriod(); });
    akcija(toolbar, "Filter", "Filter", {});
    akcija(toolbar, "Trazi", "Trazi", {});
    auto* stampa = new QToolButton(toolbar);
    stampa->setObjectName(s("Stampa"));
    stampa->setText(s("Stampa"));
    stampa->setPopupMode(QToolButton::InstantPopup);
    auto* meniStampe = new QMenu(stampa);
    akcija(meniStampe, "tlbRoba", "1. Roba", [this] { StampajRobu(); });
    akcija(meniStampe, "tlbDuznici", "2. Duznici", [this] { StampajDuznike(); });
    akcija(meniStampe, "tlbDokumenti", "3. Dokumenti", [this] { StampajDokumente(); });
    stampa->setMenu(meniStampe);
    toolbar->addWidget(stampa);
    l->addWidget(toolbar);

    auto* gore = new QHBoxLayout;
    frmFilter_ = new QGroupBox(this);
    frmFilter_->setObjectName(s("frmFilter"));
    auto* lf = new QHBoxLayout(frmFilter_);
    optDuznici_ = new QRadioButton(modFont::ZaPrikaz(s("Izve{taj po du`nicima")), frmFilter_);
    optDuznici_->setObjectName(s("optDuznici"));
    optRoba_ = new QRadioButton(modFont::ZaPrikaz(s("Izve{taj po robi")), frmFilter_);
    optRoba_->setObjectName(s("optRoba"));
    // Checked before toggled is connected below, so setting the default starts no load while the
    // grids do not exist yet.
    optRoba_->setChecked(true);
    lf->addWidget(optDuznici_);
    lf->addWidget(optRoba_);
    gore->addWidget(frmFilter_);
    auto* frmRoba = new QGroupBox(this);
    frmRoba->setObjectName(s("frmFikterZaRobu"));
    auto* lr = new QHBoxLayout(frmRoba);
    txtNaziv_ = new QLineEdit(frmRoba);
    txtNaziv_->setObjectName(s("txtNaziv"));
    txtSifra_ = new QLineEdit(frmRoba);
    txtSifra_->setObjectName(s("txtSifra"));
    lr->addWidget(new QLabel(s("Naziv:"), frmRoba));
    lr->addWidget(txtNaziv_);
    lr->addWidget(new QLabel(s("Sifra:"), frmRoba));
    lr->addWidget(txtSifra_);
    gore->addWidget(frmRoba, 1);
    l->addLayout(gore);

    // Only the goods grid has a proxy between view and model, because the text boxes filter only
    // goods. Its row numbers therefore differ from those of mRoba_ under a filter and must be
    // mapped; the other two grids show their models directly.
    mRoba_ = new RecordSetModel(this);
    proxyRoba_ = new ListaProxy(this);
    proxyRoba_->setSourceModel(mRoba_);
    grdRoba_ = forma::gridListe("grdRoba", proxyRoba_, false);
    mDuznici_ = new RecordSetModel(this);
    grdDuznici_ = forma::gridListe("grdDuznici", mDuznici_, false);
    mDokumenti_ = new RecordSetModel(this);
    grdDokumenti_ = forma::gridListe("grdDokumenti", mDokumenti_, false);
    for (QTableView* g : {grdRoba_, grdDuznici_, grdDokumenti_})
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* sredina = new QHBoxLayout;
    sredina->addWidget(grdRoba_, 3);
    sredina->addWidget(grdDuznici_, 2);
    l->addLayout(sredina, 2);
    l->addWidget(grdDokumenti_, 1);

    auto* status = new QStatusBar(this);
    status->setObjectName(s("StatusBar1"));
    panel1_ = new QLabel(status);
    panel1_->setObjectName(s("Panel1"));
    status->addWidget(panel1_, 1);
    l->addWidget(status);

    // One switch toggles both buttons, one off and one on. Reacting only to the one turned on
    // gives one reload instead of two.
    for (QRadioButton* o : {optRoba_, optDuznici_})
        connect(o, &QRadioButton::toggled, this, [this](bool ukljucen) {
            if (ukljucen) RadnjaKorisnika(kImePregleda, s("opt_Click"), [this] { Osvezi(); });
        });
    // Qt gives a view a new selection model on setModel, so this connection holds only as long as
    // the grid keeps the model set above.
    connect(grdRoba_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { naRobu(); });
    connect(grdDuznici_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { naDuznika(); });
    // textEdited fires for the user's typing but not for changes made by code, which lets
    // filtriraj clear the other box without starting a second filter.
    connect(txtNaziv_, &QLineEdit::textEdited, this,
            [this] { filtriraj(txtNaziv_, txtSifra_, "Rob_Naziv"); });
    connect(txtSifra_, &QLineEdit::textEdited, this,
            [this] { filtriraj(txtSifra_, txtNaziv_, "Rob_Sifra"); });
    connect(grdRoba_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int k) { sortiraj(grdRoba_, mRoba_, k); });
    connect(grdDuznici_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int k) { sortiraj(grdDuznici_, mDuznici_, k); });
    resize(modRs::uPiksele(11000), modRs::uPiksele(7500));
}

void F_Revers_Pregled::Show() {
    // The appearance and the first load run once; ucitan_ is set before they begin, and later
    // calls go straight to show().
    if (!ucitan_) {
        ucitan_ = true;
        modForm::PodesiIzgled(this, true);
        setWindowTitle(s("Roba na reversu"));
        Osvezi();
        if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
    }
    show();
}

bool F_Revers_Pregled::poRobi() const { return optRoba_->isChecked(); }

// Goes through click() so that the toggled signal does the reload. Asking for the mode already in
// force toggles nothing and so reloads nothing.
void F_Revers_Pregled::postaviPoRobi(bool robom) { (robom ? optRoba_ : optDuznici_)->click(); }

QString F_Revers_Pregled::tekstStatusa() const { return panel1_->text(); }

// Turns the current rows into the ids for the documents query. Without a row, the ids keep their
// initial values from Ids. With a debtor row, a null id becomes 0, which the query takes as every
// one: Oj_Id null and Fl_Id 7 give ojId 0 and flId 7.
F_Revers_Pregled::Ids F_Revers_Pregled::IdsDokumenata(const QVariant& robId, bool imaRobu,
                                                      const QVariant& ojId, const QVariant& flId,
                                                      bool imaDuznika) {
    Ids ids;
    if (imaRobu) ids.robId = robId.toInt();
    if (imaDuznika) {
        ids.ojId = ojId.isNull() ? 0 : ojId.toInt();
        ids.flId = flId.isNull() ? 0 : flId.toInt();
    }
    return ids;
}

// Fills a grid, gives it the columns that belong to it and makes its first row current. That last
// step can fire currentRowChanged, so callers keep spreman_ false around it.
void F_Revers_Pregled::postavi(QTableView* grid, RecordSetModel* model, const RecordSet& rs) {
    model->postavi(rs);
    modRs::PostaviKolone(grid, grid == grdRoba_      ? kKoloneRobe
                               : grid == grdDuznici_ ? kKoloneDuznika
                                                     : kKoloneDokumenata);
    lista::PostaviRed(grid, 0);
}

// Reloads everything from the leading grid down. The leading list is asked for with 0, meaning no
// restriction by unit, worker or article.
void F_Revers_Pregled::Osvezi() {
    spreman_ = false;
    if (poRobi()) {
        postavi(grdRoba_, mRoba_,
                cls_.IzlistajRobuSumarno(0, 0, danPregleda(datOd), danPregleda(datDo)));
        // Must be true again before the next step, since OsveziPoRobi returns at once while it is
        // false.
        spreman_ = true;
        OsveziPoRobi();
    } else {
        postavi(grdDuznici_, mDuznici_,
                cls_.IzlistajDuznike(0, danPregleda(datOd), danPregleda(datDo)));
        spreman_ = true;
        OsveziPoDuznicima();
    }
    spreman_ = true;
    pozicija();
}

void F_Revers_Pregled::ucitajDokumente() {
    const Ids ids = IdsDokumenata(tekuceVrednost(grdRoba_, "Rob_Id"), imaTekuci(grdRoba_),
                                  tekuceVrednost(grdDuznici_, "Oj_Id"),
                                  tekuceVrednost(grdDuznici_, "Fl_Id"), imaTekuci(grdDuznici_));
    postavi(grdDokumenti_, mDokumenti_,
            cls_.IzlistajDokumente(ids.robId, ids.ojId, ids.flId, danPregleda(datOd),
                                   danPregleda(datDo)));
}

// The step after the goods grid. By goods it loads the debtors of the current article and passes
// on to OsveziPoDuznicima; by debtors the goods grid is the second in line, so only the documents
// are left to load. The two functions test the mode in opposite ways, so the chain ends after one
// pass.
void F_Revers_Pregled::OsveziPoRobi() {
    if (!spreman_) return;
    spreman_ = false;
    if (poRobi()) {
        // An empty goods list asks for article -1, which means none, and so empties the debtors.
        // Passing 0 here would list the debtors of every article.
        const int rob = imaTekuci(grdRoba_) ? tekuceVrednost(grdRoba_, "Rob_Id").toInt() : -1;
        postavi(grdDuznici_, mDuznici_,
                cls_.IzlistajDuznike(rob, danPregleda(datOd), danPregleda(datDo)));
        spreman_ = true;
        OsveziPoDuznicima();
    } else {
        ucitajDokumente();
    }
    spreman_ = true;
}

// The mirror of OsveziPoRobi: by debtors it loads the current debtor's goods and passes on, by
// goods it loads only the documents.
void F_Revers_Pregled::OsveziPoDuznicima() {
    if (!spreman_) return;
    spreman_ = false;
    if (!poRobi()) {
        const bool ima = imaTekuci(grdDuznici_);
        // Both ids are -1 without a current debtor, so the goods come back empty. With a row, a
        // null id reads as 0 and does not restrict the list.
        const int oj = ima ? tekuceVrednost(grdDuznici_, "Oj_Id").toInt() : -1;
        const int fl = ima ? tekuceVrednost(grdDuznici_, "Fl_Id").toInt() : -1;
        postavi(grdRoba_, mRoba_,
                cls_.IzlistajRobuSumarno(oj, fl, danPregleda(datOd), danPregleda(datDo)));
        spreman_ = true;
        OsveziPoRobi();
    } else {
        ucitajDokumente();
    }
    spreman_ = true;
}

void F_Revers_Pregled::naRobu() {
    if (!spreman_) return;
    OsveziPoRobi();
    pozicija();
}

// The status text counts within the filtered goods: with 3 of 50 rows left by the filter, the
// total passed on is 3. Without a current row it is emptied.
void F_Revers_Pregled::pozicija() {
    const QModelIndex i = grdRoba_->currentIndex();
    panel1_->setText(i.isValid() ? lista::TekstPozicije(i.row(), redova(grdRoba_)) : QString());
}

void F_Revers_Pregled::naDuznika() {
    if (spreman_) OsveziPoDuznicima();
}

// Ends a print or an export: turns the row handlers on again, even for an empty grid, and returns
// to the first row.
void F_Revers_Pregled::prvi(QTableView* grid) {
    spreman_ = true;
    if (redova(grid) == 0) return;
    // Setting row 0 again would not change the current row, so no signal would come; the handler
    // is called directly instead.
    if (grid->currentIndex().row() == 0) {
        // Already there: the move still reloads what follows it.
        if (grid == grdRoba_)
            naRobu();
        else
            naDuznika();
        return;
    }
    lista::PostaviRed(grid, 0);
}

void F_Revers_Pregled::IzaberiPeriod() {
    izbori::Dana& d = izbori::dana();
    d.strTip = s("1100");
    d.dtOd = danPregleda(datOd);
    d.dtDo = danPregleda(datDo);
    // The dialog's data is a shared object, so a choice left from an earlier use has to be cleared
    // first. After the call false means cancelled, and the period and the grids stay as they were.
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor) return;
    datOd = d.dtOd.isValid() ? d.dtOd.date() : QDate();
    datDo = d.dtDo.isValid() ? d.dtDo.date() : QDate();
    Osvezi();
}

void F_Revers_Pregled::filtriraj(QLineEdit* txt, QLineEdit* drugi, const char* polje) {
    // Only one of the two boxes filters at a time; typing in one drops the text of the other.
    drugi->clear();
    modRs::Uslov u;
    u.polje = QLatin1String(polje);
    u.tekst = txt->text().trimmed();
    u.vrsta = u.tekst.isEmpty() ? modRs::Uslov::Vrsta::Neprazan : modRs::Uslov::Vrsta::Sadrzi;
    // Trimming only decides whether the box counts as empty. Text that is not blank is searched as
    // typed, spaces included: \" ab\" keeps its leading space, while a box with only spaces gets
    // the Neprazan condition.
    if (!u.tekst.isEmpty()) u.tekst = txt->text();
    modRs::Filter f;
    f.uslovi = {u};
    f.vezi(mRoba_->recordSet());
    // Changing the filter and then the row may move the current row more than once. The handlers
    // stay off until both are done, and naRobu then reloads the following grids once.
    spreman_ = false;
    proxyRoba_->postavi(f);
    lista::PostaviRed(grdRoba_, 0);
    spreman_ = true;
    naRobu();
}

void F_Revers_Pregled::sortiraj(QTableView* grid, RecordSetModel* model, int kolona) {
    RecordSet& rs = model->recordSet();
    const QString polje =
        model->headerData(kolona, Qt::Horizontal, RecordSetModel::UlogaPolja).toString();
    if (polje.isEmpty() || !rs.IsOpen()) return;
    // The current row stays current: nothing that follows it is read again.
    const QModelIndex i = grid->currentIndex();
    // The bookmark below needs a row of the model, so a goods row is first mapped back through the
    // filter proxy.
    const QModelIndex izvor = grid == grdRoba_ && i.isValid() ? proxyRoba_->mapToSource(i) : i;
    const bool imaRed = izvor.isValid();
    // Taken before the sort, because row numbers change with it while the bookmark keeps pointing
    // at the same record. If the record in row 4 moves to row 0, red(b) then answers 0 and that
    // row is made current.
    const RecordSet::Bookmark b = imaRed ? model->bookmark(izvor.row()) : 0;
    spreman_ = false;
    const bool opadajuce = StavkeRegistra::prebaciSort(rs, polje);
    model->osvezi();
    grid->horizontalHeader()->setSortIndicator(
        kolona, opadajuce ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (imaRed) {
        // Should the bookmark not be found, a negative row becomes 0 and the first record is used.
        const QModelIndex novi = model->index(std::max(model->red(b), 0), 0);
        lista::PostaviRed(grid,
                          grid == grdRoba_ ? proxyRoba_->mapFromSource(novi).row() : novi.row());
    }
    spreman_ = true;
}

// ---- Prints

void F_Revers_Pregled::StampajRobu() {
    if (redova(grdDuznici_) == 0) return;
    // Keeps the grids still while the print reads them; prvi turns the handlers on again. The
    // check for rows comes first, so an early return leaves the flag untouched.
    spreman_ = false;
    RecordSet rs = modRs::PrikazaniRedovi(grdRoba_);
    if (poRobi())
        modStampa::StampajListu(
            rs, grdRoba_,
            stampaKolicina(s("Ukupne koli~ine robe izdate na revers"), labele({}), s("Vrednost")));
    else
        modStampa::StampajListu(
            rs, grdRoba_,
            stampaKolicina(
                s("Roba izdata na revers "),
                labele({{1, {s("Du`nik:"), DajTekstPolja(tekuceVrednost(grdDuznici_, "Duznik"))}}}),
                QString()));
    prvi(grdRoba_);
}

void F_Revers_Pregled::StampajDuznike() {
    if (redova(grdRoba_) == 0) return;
    spreman_ = false;
    // The debtor list is printed only in the report by goods, where it belongs to the one article
    // named in the label. By debtors the call only returns to the first debtor.
    if (poRobi()) {
        RecordSet rs = modRs::PrikazaniRedovi(grdDuznici_);
        modStampa::StampajListu(
            rs, grdDuznici_,
            stampaKolicina(s("Lista radnika koji du`e robu"),
                           labele({{1, {s("Roba:"), nazivRobe(grdRoba_)}}}), s("Vrednost")));
    }
    prvi(grdDuznici_);
}

void F_Revers_Pregled::StampajDokumente() {
    if (redova(grdRoba_) == 0 || redova(grdDuznici_) == 0) return;
    spreman_ = false;
    // The totals of the row the documents follow: the goods row by debtors, the debtor by goods.
    const QTableView* zbir = poRobi() ? grdDuznici_ : grdRoba_;
    // Reads a total from the current row of the chosen grid. It must run before prvi at the end,
    // which moves the debtor grid to its first row and reloads what follows.
    const auto iznos = [&](const char* polje) {
        return formatiranje::Formatiraj(DajBrojPolja(tekuceVrednost(zbir, polje)), s("##,##0.00"));
    };
    RecordSet rs = modRs::PrikazaniRedovi(grdDokumenti_);
    modStampa::StampajListu(
        rs, grdDokumenti_, s("Izdato(vra}eno) robe"),
        labele({{1, {s("Du`nik:"), DajTekstPolja(tekuceVrednost(grdDuznici_, "Duznik"))}},
                {2, {s("Roba:"), nazivRobe(grdRoba_)}},
                {4, {s("Ukupno izdato:"), iznos("Izdato")}},
                {5, {s("Ukupno vra}eno:"), iznos("Vraceno")}}}),
        QString());
    prvi(grdDuznici_);
}

void F_Revers_Pregled::IzveziRobu() {
    spreman_ = false;
    modExcel::IzveziListu(grdRoba_, s("Roba na reversu"), modStampa::NoviRsLabele());
    prvi(grdRoba_);
}

// ---- Keys and closing

void F_Revers_Pregled::keyPressEvent(QKeyEvent* e) {
    // The keys steer the goods grid from the form, when the focused widget has not used them
    // itself. Moves stop at both ends: with 5 rows, Down on row 4 gives min(5, 4) = 4. Without a
    // current row red is -1, so both Up and Down go to row 0.
    const int n = redova(grdRoba_);
    const int red = grdRoba_->currentIndex().row();
    switch (e->key()) {
        case Qt::Key_Home:
            if (n > 0) lista::PostaviRed(grdRoba_, 0);
            return;
        case Qt::Key_End:
            if (n > 0) lista::PostaviRed(grdRoba_, n - 1);
            return;
        case Qt::Key_Up:
            if (n > 0) lista::PostaviRed(grdRoba_, std::max(red - 1, 0));
            return;
        case Qt::Key_Down:
            if (n > 0) lista::PostaviRed(grdRoba_, std::min(red + 1, n - 1));
            return;
        case Qt::Key_F10:
            RadnjaKorisnika(kImePregleda, s("Selekcija"), [this] { IzaberiPeriod(); });
            return;
        case Qt::Key_Escape:
            if (!frmFilter_->isVisible()) close();
            return;
        default:
            QWidget::keyPressEvent(e);
    }
}

void F_Revers_Pregled::closeEvent(QCloseEvent* e) {
    // Emptying the models drops the current rows; with the flag off this starts no queries while
    // the form closes.
    spreman_ = false;
    for (RecordSetModel* m : {mRoba_, mDuznici_, mDokumenti_}) m->postavi(RecordSet());
    QWidget::closeEvent(e);
}

}  // namespace zorel
