/*
 * Runs the register of incoming pre-invoices, with two panels below it showing the payments and
 * the invoices tied to the current row. The selection in sel drives the list, its labels and the
 * domestic or foreign caption; changing it takes effect through UcitajListu. Moving to another row
 * refreshes the panels, but only while blnSpremno is true. Code that loads, adds, removes or
 * rewrites rows therefore clears the flag first, sets it again afterwards and then has the panels
 * refreshed once. Commands that change a single document reread just that row instead of the whole
 * list.
 */
#include "purchasing/predracuni/F_UP_Knjiga.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/predracuni/F_UP_Knjiga_Det.h"
#include "purchasing/predracuni/F_UP_Sel.h"
#include "sales/izlazne/PaneliUplata.h"
#include "sales/izlazne/VezeUplata.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
using namespace sales::izlazne;

const QString kKnjigaPredracuna = QStringLiteral("Knjiga ulaznih predracuna");
const QString kPredracun = QStringLiteral("Ulazni predra~un");
const QString kFormatPredracuna = QStringLiteral("##,##0.00");
const QString kDatumPredracuna = QStringLiteral("dd.mm.yyyy");

// The names in dugmad matter beyond this table: the constructor finds "Selekcija", "Stavke" and
// "stampa" by exact, case-sensitive object name, and a renamed one would silently lose its action.
// Stampaj reuses sume, so printed totals follow the columns named here.
Registar::Opis opisKnjigePredracuna() {
    const int d = modRs::Poravnanje::Desno;
    const int o = modRs::Poravnanje::Opste;
    const QString& f = kFormatPredracuna;
    return {
        .ime = s("F_UP_Knjiga"),
        .naslov = kKnjigaPredracuna,
        .kolone = {{s("Zupr_Red_Br"), s("Rbr"), 600},
                   {s("Zupr_Br_Dok"), s("Broj - oznaka"), 1200},
                   {s("Zupr_Datum"), s("Datum"), 1000, true, o, kDatumPredracuna},
                   {s("Zupr_Datum_Prijema"), s("Datum prijema"), 1000, true, o, kDatumPredracuna},
                   {s("Zupr_Valuta"), s("Valuta"), 1000, true, o, kDatumPredracuna},
                   {s("Pl_Naziv"), s("Partner"), 2800},
                   {s("Zupr_Vrednost"), s("Vrednost"), 1300, true, d, f},
                   {s("Pokriveno"), s("Pokriveno ra~unima"), 1300, true, d, f},
                   {s("Zupr_Placeno"), s("Upla}eno"), 1300, true, d, f},
                   {s("Razlika"), s("Razlika"), 1200, true, d, f},
                   {s("Zupr_Storno"), s("Stor no"), 600}},
        .filteri = {s("Zupr_Br_Dok"), s("PL_NAZIV")},
        .sume = s("Zupr_Vrednost,Pokriveno,Zupr_Placeno,Razlika"),
        .naslovExcela = QString::fromUtf8("Knjiga ulaznih računa"),
        .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                   s("Filter"), s("Trazi"), s("Stavke"), s("stampa"), s("Prvi"), s("Prethodni"),
                   s("Sledeci"), s("Zadnji")},
        .stavke = true,
        .udeoZaglavlja = 1.9,
        .izborKolona = false};
}

// The field order is a contract with OsveziPanele, which fills the rows by position. Upl_Duguje
// carries the amount paid on the invoice.
RecordSet skupRacunaPredracuna() {
    return RecordSet::napravi({{s("Zur_ID"), AdoTip::adInteger, 4},
                               {s("Zur_Br_Dok"), AdoTip::adVarWChar, 50},
                               {s("Zur_Datum"), AdoTip::adDate, 8},
                               {s("Upl_Duguje"), AdoTip::adDouble, 8},
                               {s("Zur_Vrednost"), AdoTip::adDouble, 8}});
}

}  // namespace

F_UP_Knjiga::F_UP_Knjiga(QWidget* parent) : Registar(opisKnjigePredracuna(), parent) {
    // The menu's "Vidi" opens the current pre-invoice for viewing, as the toolbar's does.
    QMenu* racun = meniRegistra("mnuRacun", "Racun..");
    krajMenija(racun);
    if (auto* word = findChild<QAction*>(s("mnuWord"))) {
        word->setEnabled(false);
        // The cast gives null unless the action's parent is a menu, and then the two disabled
        // export entries are simply not added.
        if (auto* izvoz = qobject_cast<QMenu*>(word->parent()))
            for (const auto& [ime, tekst] : {std::pair{"mnuHTML", "U HTML"}, {"mnuXML", "U XML"}})
                stavkaMenija(izvoz, ime, tekst)->setEnabled(false);
    }
    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izvestaji, "mnuKarPar", "Kartica (finansijska) partnera",
                 [this] { radnja("KarticaPartnera", [this] { KarticaPartnera(); }); });
    izlazNaTraci();
    for (QAction* a : findChild<QToolBar*>(s("Toolbar1"))->actions()) {
        if (a->objectName() == QLatin1String("Selekcija"))
            connect(a, &QAction::triggered, this,
                    [this] { radnja("Selekcija", [this] { Selekcija(); }); });
        else if (a->objectName() == QLatin1String("Stavke"))
            connect(a, &QAction::triggered, this, [this] { PrikaziStavke(); });
        else if (a->objectName() == QLatin1String("stampa"))
            connect(a, &QAction::triggered, this, [this] { Komanda(s("Stampa")); });
    }
    postaviKomandeStavki({[this] { Selekcija(); }, {}, {}});

    // The two panels in the items frame, in place of its own grid; "Dodaj" and "Bri{i" under
    // them carry no action.
    auto* frmStavke = findChild<QFrame*>(s("frmStavke"));
    // The grid is hidden, not deleted, so it can still be found by name.
    findChild<QTableView*>(s("S_Grid"))->hide();
    grdUplate = noviGridPanela("grdUplate");
    grdRacuni = noviGridPanela("grdRacuni");
    // Both models are children of the form and stay for its lifetime; a refresh only swaps the
    // record set inside them.
    modelUplata_ = new RecordSetModel(this);
    modelRacuna_ = new RecordSetModel(this);
    grdUplate->setModel(modelUplata_);
    grdRacuni->setModel(modelRacuna_);
    auto* cmdDodajUplatu = dugmePanela("cmdDodajUplatu", "Dodaj");
    auto* cmdIzmeniUplatu = dugmePanela("cmdIzmeniUplatu", "Izmeni");
    auto* paneli = new QHBoxLayout;
    paneli->addWidget(panelGrida("frmUplate", "Uplate po predra~unu", grdUplate,
                                 {cmdDodajUplatu, cmdIzmeniUplatu}),
                      1);
    paneli->addWidget(panelGrida("frmPisma", "Ulazni ra~uni po predra~unu", grdRacuni, {}), 1);
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(dugmePanela("cmdDodajStavku", "Dodaj"));
    dugmad->addWidget(dugmePanela("cmdBrisiStavku", "Bri{i"));
    // Qt accepts one layout per widget, so this relies on the frame having none yet.
    auto* l = new QVBoxLayout(frmStavke);
    l->addLayout(paneli, 1);
    l->addLayout(dugmad);
    // The panels start closed; PrikaziStavke toggles them.
    frmStavke->hide();
    connect(cmdDodajUplatu, &QPushButton::clicked, this,
            [this] { radnja("DodajUplatu", [this] { DodajUplatu(); }); });
    connect(cmdIzmeniUplatu, &QPushButton::clicked, this,
            [this] { radnja("IzmeniUplatu", [this] { IzmeniUplatu(); }); });
    // This is bound to the selection model the grid has now. Giving the grid another model later
    // would replace that selection model, and the panels would stop following the row.
    connect(grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (blnSpremno) OsveziPanele();
    });
}

F_UP_Knjiga::~F_UP_Knjiga() = default;

// Passes the action to RadnjaKorisnika under the form's name and its own, so ime should identify
// the action uniquely within this form.
void F_UP_Knjiga::radnja(const char* ime, const std::function<void()>& f) {
    RadnjaKorisnika(opis().ime, QLatin1String(ime), f);
}

// On the first call blnSpremno is cleared before the base loads the list, so row changes during
// loading don't query the panels; they are filled once, after Prvi. A later call with the flag set
// does only the base's part.
void F_UP_Knjiga::Show() {
    if (!otvoren_) {
        otvoren_ = true;
        setWindowTitle(kKnjigaPredracuna);
        blnSpremno = false;
    }
    Registar::Show();
    if (!blnSpremno) {
        Prvi();
        blnSpremno = true;
        OsveziPanele();
        panelSerije();
    }
}

RecordSet F_UP_Knjiga::Lista() { return knjigaPredracuna::Lista(sel); }

// The set is empty only while UExcel runs. Stampaj asks knjigaPredracuna for the labels directly
// and is not affected by bezLabela_.
RecordSet F_UP_Knjiga::Labele() { return bezLabela_ ? RecordSet() : knjigaPredracuna::Labele(sel); }

// The text is written with substitute signs for accented letters, so it has to pass through
// modFont::ZaPrikaz before the label shows it.
void F_UP_Knjiga::panelSerije() {
    if (auto* p = findChild<QLabel*>(s("Panel2")))
        p->setText(modFont::ZaPrikaz(sel.blnInostrani ? s("INOSTRANI PREDRA^UNI")
                                                      : s("DOMA]I PREDRA^UNI")));
}

// Reloads after sel has changed. The flag stays off until the first row is current, so the panels
// are read once, for that row; the caption comes last because the selection may have switched
// between domestic and foreign.
void F_UP_Knjiga::UcitajListu() {
    blnSpremno = false;
    Ucitaj();
    Prvi();
    blnSpremno = true;
    OsveziPanele();
    panelSerije();
}

// Returns 0 when there is no current row, which the callers treat as "no document". The row is
// tested before any value is read.
int F_UP_Knjiga::tekuciId() const { return tekuciRed() < 0 ? 0 : vrednost(s("Zupr_ID")).toInt(); }

RecordSet& F_UP_Knjiga::rsUplate() { return modelUplata_->recordSet(); }
RecordSet& F_UP_Knjiga::rsRacuni() { return modelRacuna_->recordSet(); }

void F_UP_Knjiga::OsveziPanele() {
    if (!blnSpremno) return;
    // With no row both lists are emptied.
    const int id = tekuciId();
    // The empty set is built first, so the model gets its fields even when no row follows.
    RecordSet u = SkupUplataPanela();
    if (id > 0) prepisiRedove(u, VezeDokumenta({s("Zupr_Id"), id}));
    modelUplata_->postavi(u);
    const int d = modRs::Poravnanje::Desno;
    const int o = modRs::Poravnanje::Opste;
    modRs::PostaviKolone(grdUplate,
                         {{s("Ziz_Br_Dok"), s("Br.dok."), 1000},
                          {s("Ziz_Datum"), s("Datum"), 1000, true, o, kDatumPredracuna},
                          {s("Upl_Duguje"), s("Duguje"), 1200, true, d, kFormatPredracuna},
                          {s("Upl_Potrazuje"), s("Potra`uje"), 1200, true, d, kFormatPredracuna}});
    RecordSet r = skupRacunaPredracuna();
    if (id > 0) {
        clsZurKnjiga k;
        k.NapuniListu(0, {.zuprId = id});
        // z refers to k's own set, so k must outlive the loop. For an invoice of 1,000 with 400
        // paid, the row gets 400 in Upl_Duguje and 1,000 in Zur_Vrednost, shown under the debit
        // and credit headings. A set that is not open adds no rows.
        for (RecordSet& z = k.rsLista; z.IsOpen() && !z.Eof(); z.MoveNext())
            r.dodajRed({z.value(s("Zur_Id")), z.value(s("Zur_Br_Dok")), z.value(s("Zur_Datum")),
                        DajBrojPolja(z.value(s("Zur_Placeno"))),
                        DajBrojPolja(z.value(s("Zur_Vrednost")))});
        r.zavrsiUcitavanje();
    }
    modelRacuna_->postavi(r);
    modRs::PostaviKolone(grdRacuni,
                         {{s("Zur_Br_Dok"), s("Br.dok."), 1000},
                          {s("Zur_Datum"), s("Datum"), 1000, true, o, kDatumPredracuna},
                          {s("Upl_Duguje"), s("Duguje"), 1200, true, d, kFormatPredracuna},
                          {s("Zur_Vrednost"), s("Potra`uje"), 1200, true, d, kFormatPredracuna}});
}

// Rereads one row so that its amounts follow a change. If the document is no longer found, the old
// row stays as it was. The panels are not touched here, so callers refresh them separately. The
// flag is always true on return when a row was current.
void F_UP_Knjiga::OsveziTekuciRed() {
    const int id = tekuciId();
    if (id <= 0) return;
    blnSpremno = false;
    const RecordSet red = knjigaPredracuna::Red(id);
    if (red.IsOpen() && red.RecordCount() > 0) OsveziRed(red);
    blnSpremno = true;
}

// Loads the current document into cls_ and is false without a row or when the load fails. Izmeni
// and Brisi use it to stop before opening a dialog or asking for confirmation.
bool F_UP_Knjiga::citljiv() { return tekuciRed() >= 0 && cls_.PostaviSvojstva(tekuciId()); }

// ---- Commands

void F_UP_Knjiga::Selekcija() {
    // The dialog works on its own copy of the selection, so leaving it without confirming changes
    // neither sel nor the list.
    F_UP_Sel d(this);
    d.sel = sel;
    Modalno::PrikaziModalno(&d);
    if (!d.blnSelektovati) return;
    sel = d.sel;
    UcitajListu();
}

void F_UP_Knjiga::PrikaziStavke() {
    auto* frmStavke = findChild<QFrame*>(s("frmStavke"));
    // The row is remembered because it is set again after the layout has changed.
    const int red = tekuciRed();
    frmStavke->setVisible(frmStavke->isHidden());
    // The window keeps its size when the frame is toggled, so Qt sends it no resize event of its
    // own; this one, with equal old and new sizes, makes the form's resize code run anyway.
    QResizeEvent e(size(), size());
    resizeEvent(&e);
    PostaviRed(red);
    OsveziPanele();
}

// The new row is fetched by id alone, without sel, so it joins the list even if the current
// selection would not include it. An id of 0 or less means there is nothing to add.
void F_UP_Knjiga::Dodaj() {
    const int id = F_UP_Knjiga_Det::Prikazi(2, 0, sel.blnInostrani, this);
    if (id <= 0) return;
    blnSpremno = false;
    DodajRed(knjigaPredracuna::Red(id));
    blnSpremno = true;
    OsveziPanele();
}

void F_UP_Knjiga::Izmeni() {
    if (!citljiv()) return;
    F_UP_Knjiga_Det::Prikazi(1, tekuciId(), sel.blnInostrani, this);
    // The row is read again whether or not the dialog saved.
    OsveziTekuciRed();
    OsveziPanele();
}

// Nothing is reread afterwards, unlike in Izmeni.
void F_UP_Knjiga::Vidi() {
    if (tekuciRed() < 0) return;
    F_UP_Knjiga_Det::Prikazi(0, tekuciId(), sel.blnInostrani, this);
}

void F_UP_Knjiga::Brisi() {
    if (!citljiv()) return;
    if (modOpsti::PrikaziPoruku(3, 3, kPredracun, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    // The document is deleted first and the grid row only after success, so a failed delete leaves
    // the list unchanged. When the last row goes, tekuciId gives 0 and the panels are emptied.
    if (!cls_.Brisi(tekuciId()))
        return modOpsti::PrikaziGresku(kPredracun, s("Neuspe{no brisanje"));
    blnSpremno = false;
    UkloniRed();
    blnSpremno = true;
    OsveziPanele();
}

void F_UP_Knjiga::Stampaj() {
    if (brojRedova() == 0) return;
    blnSpremno = false;
    // The rows come from the grid, not from a new query. Printing ends on the first row, whichever
    // was current before.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), s("Knjiga ulaznih predra~una"),
                            knjigaPredracuna::Labele(sel), opis().sume);
    Prvi();
    blnSpremno = true;
    OsveziPanele();
}

void F_UP_Knjiga::UExcel() {
    blnSpremno = false;
    // Holds only for the base's export, which would otherwise get the labels through Labele().
    bezLabela_ = true;
    Registar::UExcel();
    bezLabela_ = false;
    blnSpremno = true;
    OsveziPanele();
}

void F_UP_Knjiga::DodajUplatu() {
    if (tekuciRed() < 0) return;
    // Opens by partner, not by document, and no result is checked, so both the panels and the
    // row's amounts are reread every time.
    AvansneUplatePartnera(int(DajBrojPolja(vrednost(s("Pl_ID")))));
    OsveziPanele();
    OsveziTekuciRed();
}

void F_UP_Knjiga::IzmeniUplatu() {
    const int red = tekuciRedPanela(grdUplate);
    if (tekuciRed() < 0 || red < 0) return;
    // This needs a current row in the register and one in the payments panel. The panel's row
    // number is turned into a bookmark to reach its record, and Siz_ID is read from there although
    // the grid has no column for it.
    RecordSet u = rsUplate();
    u.setBookmark(modelUplata_->bookmark(red));
    // On false the method ends without refreshing anything.
    if (!RaspodeliStavkuIzvoda(u.value(s("Siz_ID")).toInt(),
                               int(DajBrojPolja(vrednost(s("Pl_ID")))), 0))
        return;
    OsveziPanele();
    OsveziTekuciRed();
}

void F_UP_Knjiga::KarticaPartnera() {
    if (tekuciRed() < 0) return;
    // The qualified name is required: inside the class, plain KarticaPartnera would find this
    // method and not the namespace function.
    sales::izlazne::KarticaPartnera(int(DajBrojPolja(vrednost(s("Pl_ID")))),
                                    DajTekstPolja(vrednost(s("Pl_Naziv"))));
}

}  // namespace zorel
