/*
 * Runs the register window of retail receipts paid by transfer, with the payment links of the
 * current receipt below the list. The constructor builds the menus and the lower panels and
 * connects the toolbar; Show sets the first selection, and the rows come from MlpKnjiga through
 * Lista. Commands that change a receipt or its payments read the data again and replace the row
 * instead of reloading the book. blnDetalji is the shared switch: code that moves or replaces rows
 * turns it off, so that OsveziUplate does nothing meanwhile, then turns it on and refreshes the
 * links once.
 */
#include "retail/knjiga/F_Mlp_Knjiga.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "retail/knjiga/F_Mlp_Knjiga_Sel.h"
#include "retail/racuni/F_MLP_Ir_Det.h"
#include "sales/avansi/StampaKnjigeAvansa.h"
#include "sales/izlazne/PaneliUplata.h"
#include "sales/izlazne/VezeUplata.h"
#include "sales/knjiga/rptKIR_Likvi.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
namespace uplateKnjigeMlp = sales::izlazne;

const QString kNaslovKnjigeMlp = QStringLiteral("Knjiga izlaznih maloprodajnih racuna");
const QString kIznosKnjigeMlp = QStringLiteral("##,##0.00");
const QString kDatumKnjigeMlp = QStringLiteral("dd.mm.yy");

// The names in dugmad come back as object names of the toolbar actions, and the constructor
// compares them case-sensitively, so "stampa" has to keep its small letter. The fields listed in
// sume are the ones that Sume passes on for totalling.
Registar::Opis opisKnjigeMlp() {
    const int d = modRs::Poravnanje::Desno;
    const int o = modRs::Poravnanje::Opste;
    const QString& f = kIznosKnjigeMlp;
    return {.ime = s("F_Mlp_Knjiga"),
            .naslov = kNaslovKnjigeMlp,
            // The captions over the two ordinals as the book has always had them.
            .kolone = {{s("Zim_Red_Br_KIF"), s("Rbr kasa"), 700},
                       {s("Zim_Red_Br"), s("Rbr KIF"), 700},
                       {s("Zim_BR_DOK"), s("Broj - oznaka"), 1400},
                       {s("Zim_Datum"), s("Datum"), 900, true, o, kDatumKnjigeMlp},
                       {s("Zim_VALUTA"), s("Valuta"), 900, true, o, kDatumKnjigeMlp},
                       {s("Kupac"), s("Kupac"), 3000},
                       {s("Zim_Vrednost"), s("Vrednost"), 1300, true, d, f},
                       {s("Placeno"), s("Upla}eno po ra~unu"), 1300, true, d, f},
                       {s("Razlika"), s("Saldo"), 1300, true, d, f}},
            .filteri = {s("ZIM_BR_DOK"), s("Kupac")},
            .sume = s("Zim_Vrednost,Placeno,Razlika"),
            .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                       s("Filter"), s("Trazi"), s("Stavke"), s("stampa"), s("Sum"), s("Prvi"),
                       s("Prethodni"), s("Sledeci"), s("Zadnji")},
            .stavke = true,
            .udeoZaglavlja = 1.9,
            .izborKolona = false};
}

// A frame's grid columns: "Br.dok.", "Datum", "Duguje", "Potra`uje" over these fields.
modRs::KoloneGrida kolonePanelaKnjigeMlp(const char* brDok, const char* datum, const char* duguje,
                                         const char* potrazuje) {
    const int d = modRs::Poravnanje::Desno;
    const int o = modRs::Poravnanje::Opste;
    return {{s(brDok), s("Br.dok."), 1000},
            {s(datum), s("Datum"), 1000, true, o, kDatumKnjigeMlp},
            {s(duguje), s("Duguje"), 1200, true, d, kIznosKnjigeMlp},
            {s(potrazuje), s("Potra`uje"), 1200, true, d, kIznosKnjigeMlp}};
}

}  // namespace

// The order matters: napraviDetalje sets grdUplate and modelUplata_, which OsveziUplate uses as
// soon as a row change reaches it. Toolbar1 and frmStavke are expected to exist once the Registar
// constructor has run, since both are used without a null check.
F_Mlp_Knjiga::F_Mlp_Knjiga(QWidget* parent) : Registar(opisKnjigeMlp(), parent) {
    napraviMenije();
    napraviDetalje();
    // The actions are told apart by object name. Selekcija, Stavke and stampa get handlers here,
    // while Sort and Trazi lose every receiver of triggered, since null for receiver and slot
    // disconnects them all.
    for (QAction* a : findChild<QToolBar*>(s("Toolbar1"))->actions()) {
        const QString ime = a->objectName();
        if (ime == QLatin1String("Selekcija"))
            connect(a, &QAction::triggered, this,
                    [this] { radnja("Selekcija", [this] { Selekcija(); }); });
        else if (ime == QLatin1String("Stavke"))
            connect(a, &QAction::triggered, this, [this] { PrikaziStavke(); });
        else if (ime == QLatin1String("stampa"))
            connect(a, &QAction::triggered, this, [this] { Komanda(s("Stampa")); });
        // Sorting is by the column headings.
        else if (ime == QLatin1String("Sort") || ime == QLatin1String("Trazi"))
            disconnect(a, &QAction::triggered, nullptr, nullptr);
    }
    postaviKomandeStavki({[this] { Selekcija(); }, {}, {}});
    // The connection belongs to the selection model the grid has at this moment. A later setModel
    // on the grid would create another selection model without it, and the payments would stop
    // following the row.
    connect(grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (blnDetalji) OsveziUplate();
    });
}

F_Mlp_Knjiga::~F_Mlp_Knjiga() = default;

// Passes the action on together with the register's name and its own, so that RadnjaKorisnika
// knows which command of which form is being run.
void F_Mlp_Knjiga::radnja(const char* ime, const std::function<void()>& f) {
    RadnjaKorisnika(opis().ime, QLatin1String(ime), f);
}

// The last argument decides what an entry does: a text is the name of a register command, as with
// "Stampa", which the toolbar button also sends through Komanda; a function is run directly.
void F_Mlp_Knjiga::napraviMenije() {
    QMenu* racun = meniNaTraci("mnuRacun", "..Racun..");
    stavkaMenija(racun, "mnuDodaj", "Dodaj", "Dodaj");
    // "Izmeni" and "Vidi" of the menu have no action: the toolbar and F6, F8 have.
    stavkaMenija(racun, "mnuIzmeni", "Izmeni");
    stavkaMenija(racun, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(racun, "mnuVidi", "Vidi");
    QMenu* izvoz = racun->addMenu(s("Izvoz podataka"));
    // addMenu on a QMenu gives its action no object name, so the submenu is named by hand; the
    // menus on the bar get theirs through meniNaTraci.
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    stavkaMenija(izvoz, "mnuExcel", "U Excel", "Excel");
    stavkaMenija(izvoz, "mnuWord", "U Word");
    stavkaMenija(racun, "mnuStampa", "Stampa", "Stampa");
    stavkaMenija(
        racun, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* knj = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knj, "mnuKnjizenjeFin", "Knjizenje u finansijsko");
    stavkaMenija(knj, "mnuRasknjizavanjeFin", "Rasknjizavanje iz finansijskog");
    stavkaMenija(knj, "mnuProknjiziSve", "Proknjizi sve");
    stavkaMenija(knj, "mnuRasknjiziSve", "Rasknjizi sve");
    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuSabiranjePrihoda", "Sabiranje prihoda");
    stavkaMenija(alati, "mnuProveraUnosa", "Provera unosa");
    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarPar", "Kartica (finansijska) partnera",
                 [this] { radnja("KarticaPartnera", [this] { KarticaPartnera(); }); });
    izlazNaTraci();
}

// Replaces the register's own item grid with three panels side by side. The item grid is hidden,
// not deleted, so code that looks it up by name still finds it.
void F_Mlp_Knjiga::napraviDetalje() {
    auto* frmStavke = findChild<QFrame*>(s("frmStavke"));
    findChild<QTableView*>(s("S_Grid"))->hide();
    grdUplate = uplateKnjigeMlp::noviGridPanela("grdUplate");
    QTableView* grdPisma = uplateKnjigeMlp::noviGridPanela("grdPisma");
    QTableView* grdAvansi = uplateKnjigeMlp::noviGridPanela("grdAvansi");
    // Kept as a member because OsveziUplate puts a new record set into it for each receipt. The
    // columns of grdUplate are set there too, after the set is in place.
    modelUplata_ = new RecordSetModel(this);
    grdUplate->setModel(modelUplata_);
    auto* cmdDodajUplatu = uplateKnjigeMlp::dugmePanela("cmdDodajUplatu", "Dodaj");
    auto* cmdIzmeniUplatu = uplateKnjigeMlp::dugmePanela("cmdIzmeniUplatu", "Izmeni");
    // The panels share the width as 28 : 38 : 35, so of 1010 units they get about 280, 380 and
    // 350, before spacing and minimum sizes are counted.
    auto* paneli = new QHBoxLayout;
    paneli->addWidget(uplateKnjigeMlp::panelGrida("frmUplate", "Uplate po ra~unu", grdUplate,
                                                  {cmdDodajUplatu, cmdIzmeniUplatu}),
                      28);
    paneli->addWidget(
        uplateKnjigeMlp::panelGrida("frmPisma", "Knji`na pisma po ra~unu", grdPisma, {}), 38);
    paneli->addWidget(
        uplateKnjigeMlp::panelGrida("frmAvansi", "Avansni ra~uni po ra~unu", grdAvansi,
                                    {uplateKnjigeMlp::dugmePanela("cmdDodajAvans", "Dodaj"),
                                     uplateKnjigeMlp::dugmePanela("cmdBrisiAvans", "Bri{i")}),
        35);
    // Qt installs this layout only if the frame has none yet; a widget does not accept a second
    // one.
    auto* l = new QVBoxLayout(frmStavke);
    l->addLayout(paneli, 1);
    // The panels start hidden; PrikaziStavke is the command that switches them.
    frmStavke->hide();
    // The letters and the advances are laid out, not filled.
    auto* pisma = new RecordSetModel(this);
    // A set with fields but no rows gives the grid columns to show headings for. The field names
    // have to match those handed to kolonePanelaKnjigeMlp just below.
    pisma->postavi(RecordSet::napravi({{s("Pis_Br_Dok"), AdoTip::adVarWChar, 50},
                                       {s("Pis_Datum"), AdoTip::adDate, 8},
                                       {s("Pis_Duguje"), AdoTip::adDouble, 8},
                                       {s("Upl_Potrazuje"), AdoTip::adDouble, 8}}));
    grdPisma->setModel(pisma);
    modRs::PostaviKolone(
        grdPisma, kolonePanelaKnjigeMlp("Pis_Br_Dok", "Pis_Datum", "Pis_Duguje", "Upl_Potrazuje"));
    auto* avansi = new RecordSetModel(this);
    avansi->postavi(RecordSet::napravi({{s("Zia_Br_Dok"), AdoTip::adVarWChar, 50},
                                        {s("Zia_Datum"), AdoTip::adDate, 8},
                                        {s("Zia_Placeno"), AdoTip::adDouble, 8},
                                        {s("Zia_Vrednost"), AdoTip::adDouble, 8}}));
    grdAvansi->setModel(avansi);
    modRs::PostaviKolone(
        grdAvansi, kolonePanelaKnjigeMlp("Zia_Br_Dok", "Zia_Datum", "Zia_Placeno", "Zia_Vrednost"));
    connect(cmdDodajUplatu, &QPushButton::clicked, this,
            [this] { radnja("DodajUplatu", [this] { DodajUplatu(); }); });
    connect(cmdIzmeniUplatu, &QPushButton::clicked, this,
            [this] { radnja("IzmeniUplatu", [this] { IzmeniUplatu(); }); });
}

// The default selection is set on the first call only, so a window closed and shown again keeps
// the selection last chosen. closeEvent turns blnDetalji off, which is why a reopened window goes
// to its first row, while a call on a window that is still open leaves the row where it is.
void F_Mlp_Knjiga::Show() {
    if (!otvoren_) {
        otvoren_ = true;
        setWindowTitle(s(" ") + kNaslovKnjigeMlp);
        const int godina = Sat::sada().date().year();
        // In 2025 this gives 1 January to 31 December 2025, both at midnight; MlpKnjiga::Lista
        // stretches the end to the last millisecond of that day. The final 0 means no restriction
        // to one buyer.
        sel = {QDateTime(QDate(godina, 1, 1), QTime(0, 0)),
               QDateTime(QDate(godina, 12, 31), QTime(0, 0)), 0};
        strPlNaziv.clear();
        blnDetalji = false;
    }
    Registar::Show();
    // Set again so that the title with its leading space holds whatever the base Show does to it.
    setWindowTitle(s(" ") + kNaslovKnjigeMlp);
    if (!blnDetalji) {
        Prvi();
        blnDetalji = true;
        OsveziUplate();
    }
}

// Turned off before the base handles the event, so that row changes during closing do not read
// payments, and so that the next Show starts from the first row.
void F_Mlp_Knjiga::closeEvent(QCloseEvent* e) {
    blnDetalji = false;
    Registar::closeEvent(e);
}

// A failed read is reported and answered with an empty set of the same fields, so the register
// still gets the columns it was described with.
RecordSet F_Mlp_Knjiga::Lista() {
    try {
        return MlpKnjiga::Lista(sel);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, opis().ime, s("NapuniListuZaKnjigu"));
        return MlpKnjiga::NoviSkup();
    }
}

// Loading and going to the first row can both change the current row. With the switch off these
// changes read nothing, and the payments are fetched once, for the row that ends up current.
void F_Mlp_Knjiga::UcitajListu() {
    blnDetalji = false;
    Ucitaj();
    Prvi();
    blnDetalji = true;
    OsveziUplate();
}

// Gives 0 when no row is current, and callers treat anything below 1 as no receipt. The id names
// the receipt, not the row: a receipt with two transfer payments has two rows with the same id.
int F_Mlp_Knjiga::tekuciId() const {
    return tekuciRed() < 0 ? 0 : int(DajBrojPolja(vrednost(s("Zim_ID"))));
}

// Refers to the set inside the model, whose content changes with each OsveziUplate, so do not
// count on its rows after a refresh.
RecordSet& F_Mlp_Knjiga::rsUplate() { return modelUplata_->recordSet(); }

// The links are written into a fresh set from SkupUplataPanela, so the panel has its columns even
// for a receipt without payments.
void F_Mlp_Knjiga::OsveziUplate() {
    if (!blnDetalji) return;
    const int id = tekuciId();
    RecordSet u = uplateKnjigeMlp::SkupUplataPanela();
    // Without a receipt the set stays empty but is still shown, which clears the links of the row
    // that was current before.
    if (id > 0)
        uplateKnjigeMlp::prepisiRedove(u, uplateKnjigeMlp::VezeDokumenta({s("Zim_Id"), id}));
    // The columns are set after the new set is in the model, each time, because this is the one
    // place where grdUplate gets them.
    modelUplata_->postavi(u);
    modRs::PostaviKolone(
        grdUplate, kolonePanelaKnjigeMlp("Ziz_Br_Dok", "Ziz_Datum", "Upl_Duguje", "Upl_Potrazuje"));
}

// Reads the receipt again and replaces just its row; if it can't be read, the row stays as it was.
// The switch is put back to its former value instead of simply on, so a caller that had turned it
// off is not overruled.
void F_Mlp_Knjiga::OsveziTekuciRed() {
    const int id = tekuciId();
    if (id < 1 || !zim_.PostaviSvojstvaZaKnjigu(id)) return;
    const bool bilo = blnDetalji;
    blnDetalji = false;
    OsveziRed(MlpKnjiga::Red(zim_));
    blnDetalji = bilo;
}

// Searches downwards from the current row, or from row 0 if none is current, and stops at the
// first match. With ids 7, 9, 9, 12 and row 0 current, looking for 9 selects row 1. Without a
// match the row doesn't change.
void F_Mlp_Knjiga::naRacun(int zimId) {
    const int k = rsZ().indeksPolja(s("Zim_ID"));
    for (int r = std::max(tekuciRed(), 0); r < brojRedova(); ++r)
        if (int(DajBrojPolja(lista::Vrednost(grid(), r, k))) == zimId) return PostaviRed(r);
}

// ---- Commands

void F_Mlp_Knjiga::Selekcija() {
    // The dialog starts from the selection in force, so the user changes it instead of entering it
    // anew.
    F_Mlp_Knjiga_Sel d(this);
    d.dtOd = sel.dtOd;
    d.dtDo = sel.dtDo;
    d.lngPlId = sel.lngPlId;
    d.strPlNaziv = strPlNaziv;
    Modalno::PrikaziModalno(&d);
    // Without a confirmed choice neither the selection nor the list is touched.
    if (!d.blnSelektovati) return;
    sel = {d.dtOd, d.dtDo, d.lngPlId};
    // The name is kept just to be shown when the dialog opens again; the list is filtered by
    // lngPlId.
    strPlNaziv = d.strPlNaziv;
    UcitajListu();
}

// The row number is taken before the panels are switched and set again afterwards, so the same
// receipt stays current. OsveziUplate then fills the panel even if the row never changed.
void F_Mlp_Knjiga::PrikaziStavke() {
    const int red = tekuciRed();
    StavkeRegistra::prebaci(this);
    PostaviRed(red);
    OsveziUplate();
}

void F_Mlp_Knjiga::Dodaj() {
    // The dialog works on its own Zim_Id, which starts at 0 for a new receipt. If it is still
    // below 1 on return, nothing was stored and no row is added.
    F_MLP_Ir_Det d(this);
    d.EditMod = 2;
    d.Zim_Id = 0;
    Modalno::PrikaziModalno(&d);
    // Until the book is loaded again the row shows the whole value and the payment rows.
    if (d.Zim_Id < 1 || !zim_.PostaviSvojstva(d.Zim_Id)) return;
    blnDetalji = false;
    DodajRed(MlpKnjiga::Red(zim_));
    blnDetalji = true;
    OsveziUplate();
}

// Mode 1 changes and mode 0 views; Dodaj uses 2. After mode 1 the row is read again however the
// dialog was left, since no result of it is examined here; viewing needs no such reading.
void F_Mlp_Knjiga::otvoriRacun(int editMod) {
    if (tekuciRed() < 0) return;
    F_MLP_Ir_Det d(this);
    d.EditMod = editMod;
    d.Zim_Id = tekuciId();
    Modalno::PrikaziModalno(&d);
    if (editMod == 1) OsveziTekuciRed();
}

void F_Mlp_Knjiga::Izmeni() { otvoriRacun(1); }
void F_Mlp_Knjiga::Vidi() { otvoriRacun(0); }

// The receipt is read again first, so the checks below see its stored state and not what the list
// showed when it was loaded. They come before the question, so the user isn't asked to confirm a
// deletion that would be refused.
void F_Mlp_Knjiga::Brisi() {
    if (tekuciRed() < 0) return;
    const int id = tekuciId();
    if (!zim_.PostaviSvojstva(id)) return;
    if (zim_.blnProknjizeno)
        return void(
            modOpsti::PrikaziPoruku(4, 4, s("Brisanje"), s("Ovo je proknji`en robni ra~un!")));
    // A fiscalised sale stays in the books, as the register keeps it.
    if (zim_.blnOdstampan && !sesija().blnServisniRezim)
        return void(modOpsti::PrikaziPoruku(4, 4, s("Brisanje"), s("Dokument je od{tampan!")));
    if (modOpsti::PrikaziPoruku(3, 3, s("Izlazni ra~un"), s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // On failure the row stays in the list; it is removed only after the receipt itself has been
    // deleted.
    if (!zim_.Brisi(id))
        return void(modOpsti::PrikaziPoruku(4, 4, s("Izlazni ra~un"), s("Neuspe{no brisanje")));
    blnDetalji = false;
    UkloniRed();
    blnDetalji = true;
    OsveziUplate();
}

// Borrows the layout of rptKIR_Likvi and overwrites its texts by object name; a name the layout
// doesn't have is skipped. The rows are taken from the grid, not read again, and ZaStampu
// rearranges them for that layout.
void F_Mlp_Knjiga::Stampaj() {
    if (brojRedova() == 0) return;
    blnDetalji = false;
    report::Izvestaj r = rptKIR_Likvi::napravi();
    const auto tekst = [&r](const char* ime, const QString& t) {
        if (report::Objekat* o = r.objekat(QLatin1String(ime))) o->tekst = t;
    };
    tekst("txtNaslov", s("Knjiga izlaznih maloprodajnih ra~una"));
    tekst("txtRazdoblje", knjigaAvansa::Razdoblje(sel.dtOd, sel.dtDo));
    tekst("txtInostrani", QString());
    Izv_Opsti::PrikaziIzvestaj(r.slozi(MlpKnjiga::ZaStampu(modRs::PrikazaniRedovi(grid()))),
                               modStampa::TrenutniStampac());
    raise();
    blnDetalji = true;
    Prvi();
    OsveziUplate();
}

void F_Mlp_Knjiga::UExcel() {
    if (brojRedova() == 0) return;
    blnDetalji = false;
    // The title is real UTF-8 with its accented letter, unlike the screen captions, which write
    // such letters as "~" or "`".
    modExcel::IzveziListu(grid(), QString::fromUtf8("Knjiga izlaznih maloprodajnih računa"));
    blnDetalji = true;
    OsveziUplate();
}

// The receipt is remembered by id and looked up again by naRacun afterwards, in case showing the
// totals has moved the current row.
void F_Mlp_Knjiga::Sume() {
    if (brojRedova() == 0) return;
    const int id = tekuciId();
    blnDetalji = false;
    modRs::PrikaziSume(modRs::PrikazaniRedovi(grid()), grid(), opis().sume, false);
    blnDetalji = true;
    naRacun(id);
    OsveziUplate();
}

// Needs a partner: a row whose Pl_ID is empty, as Red leaves it for a buyer without one, ends
// here. Afterwards both the links and the row are refreshed, because a new link also changes
// Placeno and Razlika.
void F_Mlp_Knjiga::DodajUplatu() {
    if (tekuciRed() < 0 || DajBrojPolja(vrednost(s("Pl_ID"))) < 1) return;
    uplateKnjigeMlp::AvansneUplatePartnera(int(DajBrojPolja(vrednost(s("Pl_ID")))));
    OsveziUplate();
    OsveziTekuciRed();
}

void F_Mlp_Knjiga::IzmeniUplatu() {
    const int red = uplateKnjigeMlp::tekuciRedPanela(grdUplate);
    if (tekuciRed() < 0 || red < 0 || DajBrojPolja(vrednost(s("Pl_ID"))) < 1) return;
    // The record set is positioned by the model's bookmark for the selected panel row, so that
    // Siz_ID is read from the payment the user picked.
    RecordSet u = rsUplate();
    u.setBookmark(modelUplata_->bookmark(red));
    // A false result ends the command without refreshing anything.
    if (!uplateKnjigeMlp::RaspodeliStavkuIzvoda(int(DajBrojPolja(u.value(s("Siz_ID")))),
                                                int(DajBrojPolja(vrednost(s("Pl_ID")))), 0))
        return;
    OsveziUplate();
    OsveziTekuciRed();
}

// Takes the name from the Kupac column as shown, together with the id, so nothing is read again
// for the heading.
void F_Mlp_Knjiga::KarticaPartnera() {
    if (tekuciRed() < 0 || DajBrojPolja(vrednost(s("Pl_ID"))) < 1) return;
    uplateKnjigeMlp::KarticaPartnera(int(DajBrojPolja(vrednost(s("Pl_ID")))),
                                     DajTekstPolja(vrednost(s("Kupac"))));
}

}  // namespace zorel
