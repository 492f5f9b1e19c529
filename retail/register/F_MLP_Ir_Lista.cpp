/*
 * Runs the retail receipt register on top of Registar, whose overridden methods ask this class for
 * the list, the items and the commands. A selection, or lngZimId, becomes the criteria Lista loads
 * by; the current row then decides what Stavke and osveziDetalje load. Edits are written through
 * zim_, sim_ and placanja_, which are shared working objects holding whatever record was loaded
 * last, so methods load the record before they change it. After a write OsveziTekuciRed brings the
 * list row up to date, and JavniPozic reloads items, payments and card. blnDetalji has to be off
 * while rows are loaded, added or removed, and JavniPozic has to follow.
 */
#include "retail/register/F_MLP_Ir_Lista.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/F_Porez_Izbor.h"
#include "retail/racuni/F_MLP_Ir_Det.h"
#include "retail/racuni/F_MLP_Sel.h"
#include "retail/register/ListaMLP.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"
#include "ui/Aplikacija.h"
#include "ui/IzborOkvir.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// Captions come in two spellings: plain letters here, and below the YUSCII manner, in which ~
// stands for č, { for š and } for ć.
const QString kNaslovMlpIrLista = QStringLiteral("Maloprodajni racun");
const QString kRacunMlpIrLista = QStringLiteral("Maloprodajni ra~un");
// The payments and the card beside the list (pixels).
constexpr int kSirinaPlacanjaMlp = 200;
constexpr int kVisinaKarticeMlp = 48;

// True when no criterion at all is set; Lista then falls back on the period. A field added to
// UslovZim has to be tested here too, otherwise a selection by that field alone would count as
// empty and be narrowed by the dates as well.
bool prazanUslovMlp(const UslovZim& u) {
    return !u.od && !u.doDatuma && !u.zimId && !u.plId && !u.flId && !u.flIdProdavac && !u.kasId &&
           !u.korId && !u.nplId && !u.robId && !u.pjIdKomitenta && !u.proknjizeno && !u.odstampan;
}

}  // namespace

// In celijeStavki the first flag marks a cell that is typed into, whose change ends in
// IzmenaCelije; the second marks a cell with a button, handled in DugmeCelije. Polje names tested
// in DugmeCelije have to match the ones given here.
F_MLP_Ir_Lista::F_MLP_Ir_Lista(QWidget* parent)
    : Registar(
          {.ime = s("F_MLP_Ir_Lista"),
           .naslov = kNaslovMlpIrLista,
           .kolone = MlpLista::Kolone(),
           .filteri = {s("ZIM_BR_DOK"), s("Kupac"), s("Prodavac"), s("Kas_Naziv"), s("Smr_Oznaka")},
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                      s("Filter"), s("Trazi"), s("Stavke"), s("Sum"), s("Prvi"), s("Prethodni"),
                      s("Sledeci"), s("Zadnji")},
           .stavke = true,
           .koloneStavki = MlpLista::KoloneStavki(),
           .celijeStavki = {{s("Sim_Red_Br"), true},
                            {s("Sim_Kolicina"), true},
                            {s("Sim_Prod_Cen"), true},
                            {s("Sim_Popust"), true},
                            {s("Rob_Naziv"), false, true},
                            {s("Por_Stopa"), false, true},
                            {s("Sb_Broj"), false, true}}},
          parent) {
    const auto [dodaj, brisi] =
        napraviDugmadStavki({[this] { Selektuj(); }, [this] { DodajStavku(); },
                             [this] { BrisiStavku(); }, [this] { PrikaziSakrijStavke(); }});
    dodaj->setText(s("Dodaj stavku"));
    // The caption is in YUSCII letters, so it goes through ZaPrikaz before it reaches a Qt button.
    brisi->setText(modFont::ZaPrikaz(s("Bri{i stavku")));
    // The register starts with the items hidden; PrikaziSakrijStavke toggles them, and NoviRacun
    // brings them up if they are still hidden.
    findChild<QFrame*>(s("frmStavke"))->hide();
    StavkeRegistra::sortiranjeKlikom(gridStavki());
    // The items' column choice lists every receipt of the firm afterwards.
    if (QAction* a = findChild<QAction*>(s("KoloneStavki"))) {
        // Drops each connection from this action to the form, whatever its slot; without it an
        // earlier handler would run beside the new one and the command would be carried out
        // without the flags KoloneStavki() sets.
        disconnect(a, &QAction::triggered, this, nullptr);
        connect(a, &QAction::triggered, this, [this] { KoloneStavki(); });
    }
    napraviDetalje();
    napraviMenije();
    model()->setOznakaReda(&MlpLista::OznakaReda);
}

F_MLP_Ir_Lista::~F_MLP_Ir_Lista() = default;

// Runs a handler through RadnjaKorisnika under the register's name and the action's. The action's
// name need not be the method's: grdPlacanja_AfterColUpdate runs IznosPlacanja.
void F_MLP_Ir_Lista::radnja(const char* ime, const std::function<void()>& f) {
    RadnjaKorisnika(opis().ime, s(ime), f);
}

// Builds the payments grid and the card frame without a layout; rasporediDetalje gives them their
// place, which is why the list grid has to be watched for moves and resizes.
void F_MLP_Ir_Lista::napraviDetalje() {
    grdPlacanja_ = new QTableView(this);
    grdPlacanja_->setObjectName(s("grdPlacanja"));
    modelPlacanja_ = new RecordSetModel(this);
    grdPlacanja_->setModel(modelPlacanja_);
    grdPlacanja_->verticalHeader()->hide();
    // The row comes with the signal and is captured by value, so the amount is written for the row
    // that was edited, wherever the cursor of the record set stands.
    connect(modelPlacanja_, &RecordSetModel::izmenjeno, this, [this](int red, int) {
        radnja("grdPlacanja_AfterColUpdate", [this, red] { IznosPlacanja(red); });
    });
    frmKartica_ = new QFrame(this);
    frmKartica_->setObjectName(s("frmKartica"));
    frmKartica_->setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(frmKartica_);
    l->setContentsMargins(4, 2, 4, 2);
    auto* naslov = new QLabel(s("Kartica"), frmKartica_);
    lblKartica_ = new QLabel(frmKartica_);
    lblKartica_->setObjectName(s("lblKartica"));
    cmdKartica_ = new QPushButton(s("..."), frmKartica_);
    cmdKartica_->setObjectName(s("cmdKartica"));
    // In a QDialog an auto-default button can be pressed by Enter; with this off, Enter does not
    // set or clear the card.
    cmdKartica_->setAutoDefault(false);
    cmdKartica_->setMaximumWidth(30);
    l->addWidget(naslov);
    l->addWidget(lblKartica_, 1);
    l->addWidget(cmdKartica_);
    connect(cmdKartica_, &QPushButton::clicked, this,
            [this] { radnja("cmdKartica_Click", [this] { cmdKartica_Click(); }); });
    // The form's own resizeEvent does not tell when the grid alone moves or changes size, as when
    // the items below it appear; the filter catches that.
    grid()->installEventFilter(this);
}

void F_MLP_Ir_Lista::napraviMenije() {
    // Turns a name and a member function into a menu handler that runs through radnja. The name is
    // captured as a bare pointer, so it must be a string literal or other text that outlives the
    // menu.
    const auto komanda = [this](const char* ime, void (F_MLP_Ir_Lista::*m)()) {
        return [this, ime, m] { radnja(ime, [this, m] { (this->*m)(); }); };
    };
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbLista", "1. Lista racuna",
                 komanda("StampajListuRacuna", &F_MLP_Ir_Lista::StampajListuRacuna));
    stavkaMenija(stampa, "tlbKupac", "2. Pojedinacna stampa za kupca",
                 komanda("StampajZaKupca", &F_MLP_Ir_Lista::StampajZaKupca));
    stavkaMenija(stampa, "tlbKnjigovodstvo", "3. Pojedinacno za knjigovodstvo",
                 komanda("StampajZaKnjigovodstvo", &F_MLP_Ir_Lista::StampajZaKnjigovodstvo));

    QMenu* racun = meniNaTraci("mnuRacun", "Racun..");
    stavkaMenija(racun, "mnuNova", "Novi", "Dodaj");
    stavkaMenija(racun, "mnuIzmena", "Izmena ", "Izmeni");
    stavkaMenija(racun, "mnuBrisi", "Brisanje", "Brisi");
    stavkaMenija(racun, "mnuDodajStavku", "Dodaj stavku");
    stavkaMenija(racun, "mnuBrisiStavku", "Brisi stavku");
    stavkaMenija(racun, "mnuKopiranje", "Kopiranje",
                 komanda("Kopiranje", &F_MLP_Ir_Lista::Kopiranje));
    QMenu* st = racun->addMenu(s("Stampa"));
    postaviPravo(st, PravoKomande::Stampa);
    st->menuAction()->setObjectName(s("mnuStampa"));
    stavkaMenija(st, "mnuLista", "Lista racuna");
    stavkaMenija(st, "mnuJedan", "Pojedinacna stampa",
                 komanda("StampajZaKupca", &F_MLP_Ir_Lista::StampajZaKupca));
    QMenu* izvoz = racun->addMenu(s("Izvoz"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    QMenu* excel = izvoz->addMenu(s("U Excel"));
    excel->menuAction()->setObjectName(s("mnuExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Lista",
                 komanda("ExcelLista", &F_MLP_Ir_Lista::ExcelLista));
    stavkaMenija(excel, "mnuExcelJedan", "Jedan");
    stavkaMenija(
        racun, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* knj = meniNaTraci("mnuKnjizenja", "Knjizenja..");
    stavkaMenija(knj, "mnuKnjizenje", "Knjizenje",
                 komanda("ProknjiziRacun", &F_MLP_Ir_Lista::ProknjiziRacun));
    stavkaMenija(knj, "mnuRasknjizavanje", "Rasknjizavanje",
                 komanda("RasknjiziRacun", &F_MLP_Ir_Lista::RasknjiziRacun));
    QAction* crta = knj->addSeparator();
    // Show looks up this separator and the two forced commands by object name to hide them outside
    // service mode, so a name changed here has to be changed there too.
    crta->setObjectName(s("mnuNasilnaCrta"));
    stavkaMenija(knj, "mnuKnjizenjeSvih", "Knjizenje svih racuna",
                 komanda("ProknjiziSve", &F_MLP_Ir_Lista::ProknjiziSve));
    stavkaMenija(knj, "mnuNasilnoKnjizenje", "Nasilno knjizenje",
                 komanda("NasilnoKnjizenje", &F_MLP_Ir_Lista::NasilnoKnjizenje));
    stavkaMenija(knj, "mnuNasilnoRasknjizavanje", "Nasilno rasknjizavanje",
                 komanda("NasilnoRasknjizavanje", &F_MLP_Ir_Lista::NasilnoRasknjizavanje));

    QMenu* veza = meniNaTraci("mnuVeza", "..Povezani dokumenti..");
    stavkaMenija(veza, "mnuAvansi", "Avansni racuni",
                 komanda("AvansniRacuni", &F_MLP_Ir_Lista::AvansniRacuni));

    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuPopust", "Povecanje/smanjenje popusta",
                 komanda("PromenaPopusta", &F_MLP_Ir_Lista::PromenaPopusta));
    stavkaMenija(alati, "mnuKontrolaPlacanja", "Kontrola placanja",
                 komanda("KontrolaPlacanja", &F_MLP_Ir_Lista::KontrolaPlacanja));

    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarPar", "Kartica (finansijska) partnera",
                 komanda("KarticaPartnera", &F_MLP_Ir_Lista::KarticaPartnera));
    stavkaMenija(izv, "mnuKarRob", "Kartica robe",
                 komanda("KarticaRobe", &F_MLP_Ir_Lista::KarticaRobe));

    QMenu* postavka = meniNaTraci("mnuPostavka", "Postavka", PravoKomande::Slobodno);
    stavkaMenija(postavka, "mnuKoloneZaglavlja", "Kolone zaglavlja", "KoloneZaglavlja");
    // Calls the method and not the command by name, as the entry above does, because the command
    // has to run between the flags that KoloneStavki() sets and clears.
    stavkaMenija(
        postavka, "mnuKoloneStavki", "Kolone stavki", [this] { KoloneStavki(); },
        PravoKomande::Slobodno);
    izlazNaTraci();
}

// ---- State

int F_MLP_Ir_Lista::tekuciId() const {
    // 0 stands for no current receipt; callers test for an id below 1 before they load or write.
    return tekuciRed() < 0 ? 0 : int(DajBrojPolja(vrednost(s("Zim_ID"))));
}

bool F_MLP_Ir_Lista::proknjizen() const {
    // Also false when there is no current row, so false alone does not mean that there is a
    // receipt open for change.
    return tekuciRed() >= 0 && DajLogickoPolja(vrednost(s("Zim_Proknjizeno")));
}

// A reference to the set behind the grid: what UpisiStavku or Delete does to it acts on the rows
// on screen. JavniPozic may put another set in its place, so ask for it again after that call.
RecordSet& F_MLP_Ir_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }
RecordSet& F_MLP_Ir_Lista::rsPlacanja() { return modelPlacanja_->recordSet(); }

// ---- Opening, the list and the details

void F_MLP_Ir_Lista::Show() {
    // A register already on screen keeps its period and criteria and does not ask for a selection
    // again.
    if (isVisible()) return Registar::Show();
    blnDetalji = false;
    dtOd = dtDo = QDateTime(Sat::sada().date(), QTime(0, 0));
    otkazano_ = false;
    uslov_ = {};
    // Cleared before the selection and set by izaberi on cancel, so after Show the flag tells
    // whether this opening was given up.
    sesija().blnOdustao = false;
    const bool servis = sesija().blnServisniRezim;
    for (const char* ime : {"mnuNasilnaCrta", "mnuNasilnoKnjizenje", "mnuNasilnoRasknjizavanje"})
        if (QAction* a = findChild<QAction*>(s(ime))) a->setVisible(servis);
    // With one-way posting in force, a posted receipt cannot be reversed from this menu entry.
    if (QAction* a = findChild<QAction*>(s("mnuRasknjizavanje")))
        a->setEnabled(!sesija().blnJednosmernoKnjizenje);
    // A selection cancelled at opening closes the register unseen.
    if (lngZimId == 0 && !izaberi()) return void(close());
    // blnDetalji is still off here, so rows becoming current during the first load do not load
    // details; JavniPozic loads them once at the end.
    Registar::Show();
    setWindowTitle(kNaslovMlpIrLista);
    blnDetalji = true;
    JavniPozic();
}

void F_MLP_Ir_Lista::closeEvent(QCloseEvent* e) {
    blnDetalji = false;
    // Forgets the single receipt, so that the next Show asks for a selection instead of opening on
    // the old one.
    lngZimId = 0;
    Registar::closeEvent(e);
}

// Asks for the period and criteria; false means cancelled, with the previous criteria left in
// force.
bool F_MLP_Ir_Lista::izaberi() {
    F_MLP_Sel d(this);
    d.dtOd = dtOd;
    d.dtDo = dtDo;
    Modalno::PrikaziModalno(&d);
    // The dates are taken back before the cancel test, so a period changed in a cancelled dialog
    // is what the next one starts from.
    dtOd = d.dtOd;
    dtDo = d.dtDo;
    if (!d.blnSelektovati) {
        otkazano_ = true;
        sesija().blnOdustao = true;
        return false;
    }
    // An accepted selection ends the single-receipt view; were the id kept, Lista would go on
    // adding it to the new criteria.
    lngZimId = 0;
    uslov_ = d.uslov;
    return true;
}

void F_MLP_Ir_Lista::Selektuj() {
    if (izaberi()) osveziListu();
}

// Builds the criteria afresh on each load, in a copy, so uslov_ stays as the user chose it. The
// period is a fallback: with lngZimId = 5 the criteria are not empty, no dates are added and
// receipt 5 appears whatever its date; with nothing chosen, dtOd and dtDo apply. With bezUslova_
// on, neither criteria nor period is set.
RecordSet F_MLP_Ir_Lista::Lista() {
    UslovZim u;
    if (!bezUslova_) {
        u = uslov_;
        if (lngZimId > 0) u.zimId = lngZimId;
        if (prazanUslovMlp(u)) {
            if (dtOd.isValid()) u.od = dtOd;
            if (dtDo.isValid()) u.doDatuma = dtDo;
        }
    }
    // Emptied first, so a load that fails does not pass off the previous rows as the new list; the
    // error is reported and the register stays open.
    zim_.rsLista = RecordSet();
    try {
        zim_.NapuniListu(u);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, opis().ime, s("NapuniListu"));
    }
    return MlpLista::Lista(zim_.rsLista);
}

void F_MLP_Ir_Lista::osveziListu() {
    blnDetalji = false;
    Ucitaj();
    blnDetalji = true;
    JavniPozic();
}

RecordSet F_MLP_Ir_Lista::Stavke() {
    // With the flag off the set already shown is handed back, without a query, even though it may
    // belong to another receipt until JavniPozic runs.
    if (!blnDetalji) return rsStavke();
    const int id = tekuciId();
    // Items can be entered just on an existing receipt that is not posted; this is set again for
    // each receipt that becomes current.
    unosStavki(id > 0 && !proknjizen());
    sim_.rsLista = RecordSet();
    if (id > 0) sim_.NapuniListu(id);
    return MlpLista::Stavke(sim_.rsLista);
}

void F_MLP_Ir_Lista::StavkePrikazane() {
    if (blnDetalji) osveziDetalje();
}

// The payments and the card of the current receipt.
void F_MLP_Ir_Lista::osveziDetalje() {
    const int id = tekuciId();
    // Payments and card are closed only when full locking is on and the receipt is posted. Without
    // full locking they stay open on a posted receipt, unlike its items.
    const bool otvoreno = !sesija().blnPotpunoZakljucavanje || !proknjizen();
    frmKartica_->setEnabled(otvoreno);
    grdPlacanja_->setEnabled(otvoreno);
    placanja_.rsLista = RecordSet();
    if (id > 0) placanja_.Izlistaj(id);
    RecordSet rs = placanja_.rsLista;
    // Without a receipt the set was never opened, so it is neither sorted nor moved; the empty set
    // still goes to the model and clears the old payments.
    if (rs.IsOpen()) {
        rs.setSort(s("Npl_Id"));
        if (rs.RecordCount() > 0) rs.MoveFirst();
    }
    modelPlacanja_->postavi(rs);
    modRs::PostaviKolone(grdPlacanja_, {{s("Npl_Naziv"), s("Na~in pla}anja"), 1500},
                                        {s("Zrp_Iznos"), s("Iznos"), 1100, true,
                                         modRs::Poravnanje::Desno, s("##,##0.00")}});
    modelPlacanja_->setIzmenljivaPolja({s("Zrp_Iznos")});
    if (id < 1) {
        lblKartica_->setProperty("Tag", QString());
        lblKartica_->setText(QString());
    } else {
        const QVariant vpk = vrednost(s("Vpk_ID"));
        // The Tag holds the card kind's id as text and is empty for none; cmdKartica_Click reads
        // it to decide between clearing and choosing.
        lblKartica_->setProperty("Tag", vpk.isNull() ? QString() : QString::number(vpk.toInt()));
        lblKartica_->setText(DajTekstPolja(vrednost(s("Vpk_NAZIV"))));
    }
}

void F_MLP_Ir_Lista::JavniPozic() {
    // The flag is forced on for the reload and then put back, so a caller that had it off still
    // has it off afterwards.
    const bool bilo = blnDetalji;
    blnDetalji = true;
    OsveziStavke();
    // With an empty list there is no receipt to lead the reload, so item entry is closed and the
    // payments and card are cleared directly.
    if (tekuciRed() < 0) {
        unosStavki(false);
        osveziDetalje();
    }
    blnDetalji = bilo;
}

void F_MLP_Ir_Lista::PrikaziSakrijStavke() {
    StavkeRegistra::prebaci(this);
    blnDetalji = true;
    JavniPozic();
}

void F_MLP_Ir_Lista::KoloneStavki() {
    // Lista reads this flag while the command runs. uslov_ is left untouched, so the next ordinary
    // reload returns to the user's selection.
    bezUslova_ = true;
    blnDetalji = false;
    Komanda(s("KoloneStavki"));
    bezUslova_ = false;
    blnDetalji = true;
    JavniPozic();
}

// ---- List rows

void F_MLP_Ir_Lista::DodajRed(int zimId) {
    // Loads the receipt into zim_, from which the row is built; an id below 1 or a receipt that
    // cannot be loaded leaves the list as it was.
    if (zimId < 1 || !zim_.PostaviSvojstva(zimId)) return;
    const bool bilo = blnDetalji;
    blnDetalji = false;
    Registar::DodajRed(MlpLista::Red(zim_, true));
    blnDetalji = bilo;
}

void F_MLP_Ir_Lista::OsveziTekuciRed() {
    const int id = tekuciId();
    if (id < 1 || !zim_.PostaviSvojstva(id)) return;
    // The former value is restored, not simply true, since the caller may itself be working with
    // the details off. Reloading them is left to the caller.
    const bool bilo = blnDetalji;
    blnDetalji = false;
    OsveziRed(MlpLista::Red(zim_, false));
    blnDetalji = bilo;
}

// ---- Whole receipts

void F_MLP_Ir_Lista::NoviRacun() {
    F_MLP_Ir_Det d(this);
    // EditMod is 2 for a new receipt, 1 for a change and 0 for viewing.
    d.EditMod = 2;
    d.Zim_Id = 0;
    Modalno::PrikaziModalno(&d);
    // The dialog leaves the new receipt's id in Zim_Id; still 0 means none was made and no row is
    // added.
    if (d.Zim_Id > 0) {
        DodajRed(d.Zim_Id);
        JavniPozic();
    }
    if (!StavkeRegistra::prikazane(this)) PrikaziSakrijStavke();
}

void F_MLP_Ir_Lista::IzmeniRacun() {
    if (tekuciRed() < 0) return;
    // A posted receipt is refused here only under full locking; otherwise the dialog opens on it.
    if (sesija().blnPotpunoZakljucavanje && proknjizen())
        return modOpsti::PrikaziGresku(kNaslovMlpIrLista, s("Dokument je proknji`en"));
    F_MLP_Ir_Det d(this);
    d.EditMod = 1;
    d.Zim_Id = tekuciId();
    Modalno::PrikaziModalno(&d);
    // The row is read again however the dialog was closed, so it shows what is stored.
    OsveziTekuciRed();
    JavniPozic();
}

void F_MLP_Ir_Lista::VidiRacun() {
    if (tekuciRed() < 0) return;
    F_MLP_Ir_Det d(this);
    d.EditMod = 0;
    d.Zim_Id = tekuciId();
    Modalno::PrikaziModalno(&d);
}

void F_MLP_Ir_Lista::BrisiRacun() {
    if (tekuciRed() < 0) return;
    if (proknjizen())
        return modOpsti::PrikaziGresku(kNaslovMlpIrLista, s("Dokument je proknji`en"));
    const int id = tekuciId();
    // Posting and printing are checked on a fresh read, as the list row may be older than the
    // record: a receipt posted elsewhere since the load is refused and its row brought up to date.
    clsZaglavljeMLPracuna z;
    z.PostaviElementarnaSvojstva(id);
    if (z.blnProknjizeno) {
        modOpsti::PrikaziGresku(kNaslovMlpIrLista, s("Dokument je proknji`en!"));
        OsveziTekuciRed();
        return JavniPozic();
    }
    // A printed receipt can be deleted in service mode alone.
    if (z.blnOdstampan && !sesija().blnServisniRezim)
        return modOpsti::PrikaziGresku(kNaslovMlpIrLista, s("Dokument je od{tampan!"));
    if (modOpsti::PrikaziPoruku(3, 3, kRacunMlpIrLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!zim_.Brisi(id)) return modOpsti::PrikaziGresku(kRacunMlpIrLista, s("Neuspe{no brisanje"));
    // Removing the row makes another one current; with the flag off that does not load details,
    // and the one reload follows below.
    blnDetalji = false;
    UkloniRed();
    blnDetalji = true;
    JavniPozic();
}

void F_MLP_Ir_Lista::Kopiranje() {
    if (tekuciRed() < 0) return;
    const int novi = MlpLista::Kopiraj(tekuciId());
    if (novi > 0) {
        // The copy's row has to be in the list first, because IzmeniRacun below works on the
        // current row.
        DodajRed(novi);
        JavniPozic();
    }
    IzmeniRacun();
}

// ---- Items

bool F_MLP_Ir_Lista::tekucaStavka(int& simId) {
    // Without a current receipt the result is 0 even if the items grid still has a selected line.
    simId = tekuciRed() < 0 ? 0 : StavkeRegistra::tekuca(gridStavki(), "Sim_ID");
    return simId > 0;
}

void F_MLP_Ir_Lista::naStavku(int simId) {
    StavkeRegistra::naLiniju(gridStavki(), "Sim_ID", simId);
}

void F_MLP_Ir_Lista::DodajStavku() {
    if (tekuciRed() < 0) return;
    if (proknjizen())
        return modOpsti::PrikaziGresku(kNaslovMlpIrLista, s("Dokument je proknji`en"));
    const int zimId = tekuciId();
    F_Slg_Izbor_Za_MLP::Ulaz u;
    // Given the receipt's id, the chooser can add several lines by itself; it then returns no
    // article, just as on cancel, and both cases end in a reload.
    u.lngZimIdZaSve = zimId;
    const F_Slg_Izbor_Za_MLP::Rezultat izbor = F_Slg_Izbor_Za_MLP::Izaberi(u);
    if (izbor.Rob_Id < 1) {
        // Cancelled, or the chooser added its lines itself.
        OsveziTekuciRed();
        return JavniPozic();
    }
    const int novi = MlpLista::DodajStavku(zimId, izbor, u.lngMagId);
    OsveziTekuciRed();
    if (novi < 1) return;
    // Serial numbers are picked before the item is loaded into sim_, so the row written below is
    // built from the item as it stands after that choice.
    modMetod::PrikaziIzbor(s("F_Serijski_Brojevi_Izbor"),
                           {{"strDok", s("MPR")}, {"lngIdent", novi}, {"lngRobId", izbor.Rob_Id}});
    if (!sim_.PostaviSvojstva(novi)) return;
    RecordSet& rs = rsStavke();
    // With no open set there is no place to append the line, so the items are loaded whole.
    if (!rs.IsOpen()) return JavniPozic();
    MlpLista::UpisiStavku(rs, sim_, true);
    naStavku(novi);
    gridStavki()->setFocus();
    StavkeRegistra::urediPolje(gridStavki(), "Sim_Kolicina");
}

void F_MLP_Ir_Lista::IzmenaCelije(int kolona) {
    int simId = 0;
    if (kolona < 0 || kolona >= opis().koloneStavki.size() || !tekucaStavka(simId)) return;
    // kolona indexes koloneStavki; the value typed is already in the current row and is read from
    // there by its field name.
    const QString polje = opis().koloneStavki[kolona].polje;
    MlpLista::IzmenaCelije(sim_, simId, polje, rsStavke().value(polje));
    // The row is rewritten from sim_ and not left as typed, so it shows the item as the change
    // left it, other fields included.
    MlpLista::UpisiStavku(rsStavke(), sim_, false);
    naStavku(simId);
    OsveziTekuciRed();
}

void F_MLP_Ir_Lista::GreskaStavke() {
    modOpsti::PrikaziGresku(s("Stavka izlaznog ra~una"), s("Greska"));
}

// Opens the chooser that belongs to the clicked column: serial numbers, article or tax rate.
// prepisati records whether the item's row has to be rewritten.
void F_MLP_Ir_Lista::DugmeCelije(int kolona) {
    int simId = 0;
    if (kolona < 0 || kolona >= opis().koloneStavki.size() || !tekucaStavka(simId)) return;
    const QString polje = opis().koloneStavki[kolona].polje;
    RecordSet& rs = rsStavke();
    const int robId = int(DajBrojPolja(rs.value(s("Rob_ID"))));
    const bool serijski = polje == QLatin1String("Sb_Broj");
    // Serial numbers can be opened on a posted receipt too; article and tax rate cannot.
    if (!serijski && proknjizen())
        return modOpsti::PrikaziGresku(kNaslovMlpIrLista, s("Dokument je proknji`en"));
    bool prepisati = false;
    if (serijski) {
        modMetod::PrikaziIzbor(s("F_Serijski_Brojevi_Izbor"),
                               {{"strDok", s("MPR")},
                                {"lngIdent", simId},
                                {"lngRobId", robId},
                                {"dblKolicina", DajBrojPolja(rs.value(s("Sim_Kolicina")))}});
        prepisati = true;
    } else if (polje == QLatin1String("Rob_Naziv")) {
        // An item with a serial number keeps its article, since the number belongs to that
        // article.
        if (DajTekstPolja(rs.value(s("Sb_Broj"))).isEmpty()) {
            const F_Slg_Izbor_Za_MLP::Rezultat izbor = F_Slg_Izbor_Za_MLP::Izaberi({});
            // The item is loaded last, and only for a different article; Izmeni then saves it with
            // its other fields as stored.
            if (izbor.Rob_Id > 0 && izbor.Rob_Id != robId && sim_.PostaviSvojstva(simId)) {
                sim_.lngRobId = izbor.Rob_Id;
                sim_.dblProdCen = izbor.Prod_Cen;
                sim_.Izmeni(simId);
                prepisati = true;
            }
        }
    } else if (polje == QLatin1String("Por_Stopa")) {
        IzborOkvir izbor(F_Porez_Izbor(), this);
        Modalno::PrikaziModalno(&izbor);
        // Read from the frame after it closes; a property never set gives 0, which counts as no
        // choice.
        const int por = izbor.property("Por_Id").toInt();
        if (por > 0 && por != int(DajBrojPolja(rs.value(s("Por_ID")))) &&
            sim_.PostaviSvojstva(simId)) {
            sim_.lngPorId = por;
            sim_.Izmeni(simId);
            prepisati = true;
        }
    }
    // Loads the item once more, because the chooser or Izmeni may have changed what is stored.
    if (prepisati && sim_.PostaviSvojstva(simId)) {
        MlpLista::UpisiStavku(rsStavke(), sim_, false);
        naStavku(simId);
    }
    OsveziTekuciRed();
}

void F_MLP_Ir_Lista::BrisiStavku() {
    int simId = 0;
    if (!tekucaStavka(simId)) return;
    if (proknjizen())
        return modOpsti::PrikaziGresku(kNaslovMlpIrLista, s("Dokument je proknji`en"));
    if (modOpsti::PrikaziPoruku(3, 3, kRacunMlpIrLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The record goes first and the grid line after it, so a failed deletion leaves the line on
    // screen.
    if (sim_.Brisi(simId)) {
        rsStavke().Delete();
        modRs::ModelGrida(gridStavki())->osvezi();
    } else {
        modOpsti::PrikaziGresku(kRacunMlpIrLista, s("Neuspe{no brisanje"));
    }
    OsveziTekuciRed();
}

void F_MLP_Ir_Lista::PromenaPopusta() {
    if (tekuciRed() < 0) return;
    if (proknjizen())
        return void(modOpsti::PrikaziPoruku(2, 2, s("Ra~un"), s("Ra~un je proknji`en!")));
    // Only "Da" goes on: a closed question shifts nothing.
    if (modOpsti::PrikaziPoruku(3, 3, s("Ra~un"), s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    const double razlika = izbori::Razlika();
    MlpLista::PomeriPopuste(rsStavke(), razlika);
    OsveziTekuciRed();
    JavniPozic();
    // The reload may have replaced the items' set, so it is fetched again here; the first line is
    // made current only if there is one.
    if (rsStavke().IsOpen() && rsStavke().RecordCount() > 0)
        gridStavki()->setCurrentIndex(gridStavki()->model()->index(0, 0));
}

// ---- Payments and card

void F_MLP_Ir_Lista::IznosPlacanja(int red) {
    RecordSet rs = rsPlacanja();
    if (!rs.IsOpen() || red < 0) return;
    rs.setBookmark(modelPlacanja_->bookmark(red));
    placanja_.Izmeni(int(DajBrojPolja(rs.value(s("Zrp_Id")))),
                     ZaokruziNaParno(DajBrojPolja(rs.value(s("Zrp_Iznos"))), 11));
    JavniPozic();
}

void F_MLP_Ir_Lista::cmdKartica_Click() {
    const int id = tekuciId();
    if (id < 1) return;
    QString tag = lblKartica_->property("Tag").toString();
    if (tag == QLatin1String("0")) tag.clear();
    RecordSet red = RecordSet::napravi(
        {{s("Vpk_ID"), AdoTip::adInteger, 4}, {s("Vpk_NAZIV"), AdoTip::adVarWChar, 250}});
    red.AddNew();
    if (!tag.isEmpty()) {
        lblKartica_->setProperty("Tag", QString());
        lblKartica_->setText(QString());
        if (!MlpLista::PostaviKarticu(id, 0)) return;
        red.setValue(0, QVariant());
        red.setValue(1, QString());
    } else {
        const std::unique_ptr<QObject> f =
            modMetod::PrikaziIzbor(s("F_Vrste_Platnih_Kartica_Izbor"));
        const int vpk = f ? f->property("Vpk_Id").toInt() : 0;
        if (vpk < 1) return;
        const QString naziv = f->property("Vpk_NAZIV").toString();
        lblKartica_->setProperty("Tag", QString::number(vpk));
        lblKartica_->setText(naziv);
        if (!MlpLista::PostaviKarticu(id, vpk)) return;
        red.setValue(0, vpk);
        red.setValue(1, naziv);
    }
    red.Update();
    red.MoveFirst();
    const bool bilo = blnDetalji;
    blnDetalji = false;
    OsveziRed(red);
    blnDetalji = bilo;
}

// ---- Keys and layout

void F_MLP_Ir_Lista::keyPressEvent(QKeyEvent* e) {
    // F9 and F12 have no action here.
    if (e->key() == Qt::Key_F9 || e->key() == Qt::Key_F12) return e->accept();
    Registar::keyPressEvent(e);
}

void F_MLP_Ir_Lista::resizeEvent(QResizeEvent* e) {
    Registar::resizeEvent(e);
    rasporediDetalje();
}

bool F_MLP_Ir_Lista::eventFilter(QObject* o, QEvent* e) {
    if (o == grid() && (e->type() == QEvent::Resize || e->type() == QEvent::Move))
        rasporediDetalje();
    return Registar::eventFilter(o, e);
}

// The payments beside the list, the card below them; the list narrowed to leave them room.
void F_MLP_Ir_Lista::rasporediDetalje() {
    if (rasporedjuje_ || !grdPlacanja_) return;
    rasporedjuje_ = true;
    QTableView* g = grid();
    const int desno = width() - kSirinaPlacanjaMlp - 8;
    if (g->x() + g->width() > desno) g->resize(std::max(100, desno - g->x()), g->height());
    const int x = g->x() + g->width() + 4;
    const int visina = std::max(kVisinaKarticeMlp * 2, g->height());
    grdPlacanja_->setGeometry(x, g->y(), kSirinaPlacanjaMlp, visina - kVisinaKarticeMlp);
    frmKartica_->setGeometry(x, g->y() + visina - kVisinaKarticeMlp, kSirinaPlacanjaMlp,
                             kVisinaKarticeMlp);
    rasporedjuje_ = false;
}

}  // namespace zorel
