/*
 * Runs a register of advance invoices with a grid of the current invoice's items, and ties menus,
 * toolbar and buttons to commands on the current row. Rows come from the robniAvansi functions,
 * narrowed by sel and poRobi_; editing is left to modal dialogs, after which the changed row is
 * read again by its id instead of reloading the list. The flag blnSpremno is shared by nearly all
 * of this: while it is false, PrikaziStavke does nothing and Stavke hands back the rows already
 * shown. Code that reloads or moves through the list therefore lowers it first, raises it
 * afterwards, and only then refreshes the items.
 */
#include "sales/avansi/F_Ir_Avansi_Lista.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "sales/avansi/F_IR_Avans_Stavka_Det.h"
#include "sales/avansi/F_Ir_Avansi_Rob_Sel.h"
#include "sales/avansi/F_Ir_Avansni_Rob_Det.h"
#include "sales/avansi/Zajednicko.h"
#include "sales/avansi/clsSirAvansni.h"
#include "sales/avansi/clsZirAvansniRob.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
#define S QStringLiteral

const QString kNaslovIrAvansiLista =
    S("Avansni Izlazni racun");  // caption, and "Dokument je proknji`en"
const QString kAvansIrAvansiLista = S("Avansni izlazni ra~un");
// Carries the YUSCII code ~ for č, so the export and print commands pass it through
// modFont::ZaPrikaz before use.
const QString kLista = S("Lista izlaznih avansnih ra~una");
const QString kFormatIrAvansiLista = S("##,##0.00");

// Each column made here has the same fixed true; alignment and format fall back to general and
// none, so the tables below give them just where they matter.
modRs::KolonaGrida kolona(const char* polje, const char* naslov, int sirina,
                          const QString& format = {}, int poravnanje = modRs::Poravnanje::Opste) {
    return {QLatin1String(polje), QLatin1String(naslov), sirina, true, poravnanje, format};
}

// The field names are also read by the commands below, as with Zia_Proknjizeno_Fin. The button
// names matter too: the constructor finds the actions Selekcija and Stavke by them, and a renamed
// one would stay unconnected without an error, because that lookup is guarded.
Registar::Opis opisRegistra() {
    const int d = modRs::Poravnanje::Desno;
    return {.ime = S("F_Ir_Avansi_Lista"),
            .naslov = kNaslovIrAvansiLista,
            .kolone = {kolona("Zia_Red_Br", "Rbr", 600),
                       kolona("Zia_Br_Dok", "Broj - oznaka", 1200), kolona("Kupac", "Kupac", 3500),
                       kolona("Zia_Datum", "Datum", 1000, S("dd.mm.yyyy")),
                       kolona("Zia_Vrednost", "Vrednost", 1300, kFormatIrAvansiLista, d),
                       kolona("Zia_Ima_Porez", "Porez", 600),
                       kolona("Zia_Proknjizeno_Fin", "Knj. fin.", 700)},
            .filteri = {S("ZIA_BR_DOK"), S("Kupac")},
            .bezPraznog = S("Kupac"),
            .bezPraznogPosleSkrivanja = true,
            .sume = S("Zia_Vrednost"),
            .naslovExcela = kLista,
            .dugmad = {S("Dodaj"), S("Izmeni"), S("Brisi"), S("Vidi"), S("Sort"), S("Selekcija"),
                       S("Filter"), S("Trazi"), S("Stavke"), S("Prvi"), S("Prethodni"),
                       S("Sledeci"), S("Zadnji")},
            .stavke = true,
            .koloneStavki = {kolona("Sia_Red_Br", "Rbr", 500), kolona("Rob_NAZIV", "Roba", 2500),
                             kolona("Sia_Opis", "Opis", 2500),
                             kolona("Sia_Kolicina", "Koli~ina", 900, S("##,##0.00"), d),
                             kolona("Jm_Oznaka", "Jm", 500),
                             kolona("Sia_Cena", "Cena", 1100, S("##,##0.0000"), d),
                             kolona("Sia_Rabat", "Rab   % ", 800, S("#0.000000"), d),
                             kolona("Por_Stopa", "Stopa   %", 700),
                             kolona("Sia_Porez", "Porez", 1000, kFormatIrAvansiLista, d),
                             kolona("Sia_Vrednost", "Vrednost", 1100, kFormatIrAvansiLista, d)},
            .udeoZaglavlja = 2.1,
            .izborKolona = false};
}

}  // namespace

// The remembered selection is just a starting point: the first Show replaces its dates.
F_Ir_Avansi_Lista::F_Ir_Avansi_Lista(QWidget* parent)
    : Registar(opisRegistra(), parent), sel(robniAvansi::Zapamcena()) {
    // Wraps a method so that it runs through radnja under a name. The lambda keeps the bare
    // pointer ime, so the name must outlive the connection, as a string literal does.
    const auto komanda = [this](const char* ime, void (F_Ir_Avansi_Lista::*m)()) {
        return std::function<void()>([this, ime, m] { radnja(ime, [this, m] { (this->*m)(); }); });
    };
    QMenu* racun = meniNaTraci("mnuRacun", "Racun..");
    stavkaMenija(racun, "mnuNova", "Dodaj");
    stavkaMenija(racun, "mnuIzmena", "Izmeni", "Izmeni");
    stavkaMenija(racun, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(racun, "mnuVidi", "Vidi");
    stavkaMenija(racun, "mnuDodajStavku", "Dodaj stavku");
    stavkaMenija(racun, "mnuBrisiStavku", "Brisi stavku");
    stavkaMenija(racun, "mnuKopiranje", "Kopiranje",
                 komanda("Kopiranje", &F_Ir_Avansi_Lista::Kopiranje));
    QMenu* izvoz = racun->addMenu(S("Izvoz podataka"));
    // A submenu made with addMenu gets its right and object name by hand, while meniNaTraci takes
    // both as arguments.
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(S("mnuIzvoz"));
    QMenu* excel = izvoz->addMenu(S("U Excel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    excel->menuAction()->setObjectName(S("mnuExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Lista",
                 komanda("ExcelLista", &F_Ir_Avansi_Lista::ExcelLista));
    stavkaMenija(excel, "mnuExcelJedan", "Pojedinacno",
                 komanda("ExcelJedan", &F_Ir_Avansi_Lista::ExcelJedan));
    stavkaMenija(izvoz, "mnuWord", "U Word");
    QMenu* stampa = racun->addMenu(S("Stampa"));
    postaviPravo(stampa, PravoKomande::Stampa);
    stampa->menuAction()->setObjectName(S("mnuStampa"));
    stavkaMenija(stampa, "mnuLista", "Lista izlaznih racuna",
                 komanda("StampaListe", &F_Ir_Avansi_Lista::StampaListe));
    stavkaMenija(stampa, "mnuJedan", "Pojedinacna stampa",
                 komanda("StampajAvansniRacun", &F_Ir_Avansi_Lista::StampajAvansniRacun));
    stavkaMenija(racun, "mnuIzlaz1", "Izlaz");
    QMenu* knjizenja = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knjizenja, "mnuProknjiziFin", "Proknjizi u finansijsko",
                 komanda("ProknjiziFin", &F_Ir_Avansi_Lista::ProknjiziFin));
    // Kept in a member because Show enables or disables it, and RasknjiziFin checks that state
    // again.
    mnuRasknjiziFin = stavkaMenija(knjizenja, "mnuRasknjiziFin", "Rasknjizi iz finansijskog",
                                   komanda("RasknjiziFin", &F_Ir_Avansi_Lista::RasknjiziFin));
    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuFormiranjePrihoda", "Formiranje prihoda",
                 komanda("FormiranjePrihoda", &F_Ir_Avansi_Lista::FormiranjePrihoda));
    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izvestaji, "mnuKarPar", "Kartica (finansijska) partnera",
                 komanda("KarticaPartnera", &F_Ir_Avansi_Lista::KarticaPartnera));
    stavkaMenija(izvestaji, "mnuKarRob", "Kartica robe");
    QMenu* dugmeStampe = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    // The same two print commands as in the menu above, under the same action names, so both ways
    // run the same code.
    stavkaMenija(dugmeStampe, "Lista", "1. Lista izlaznih racuna",
                 komanda("StampaListe", &F_Ir_Avansi_Lista::StampaListe));
    stavkaMenija(dugmeStampe, "Jedan", "2. Pojedinacna stampa",
                 komanda("StampajAvansniRacun", &F_Ir_Avansi_Lista::StampajAvansniRacun));
    izlazNaTraci();
    if (QAction* a = findChild<QAction*>(S("Selekcija")))
        connect(a, &QAction::triggered, this, komanda("Selekcija", &F_Ir_Avansi_Lista::Selekcija));
    if (QAction* a = findChild<QAction*>(S("Stavke")))
        connect(a, &QAction::triggered, this,
                komanda("PrikaziSakrijStavke", &F_Ir_Avansi_Lista::PrikaziSakrijStavke));

    auto* frm = findChild<QFrame*>(S("frmStavke"));
    cmdDodajStavku = StavkeRegistra::dugme(frm, "cmdDodajStavku", "Dodaj");
    cmdIzmeniStavku = StavkeRegistra::dugme(frm, "cmdIzmeniStavku", "Izmeni");
    cmdBrisiStavku = StavkeRegistra::dugme(frm, "cmdBrisiStavku", "Bri{i");
    // The { is the YUSCII code for š, so this caption needs converting; the other two are plain
    // letters.
    cmdBrisiStavku->setText(modFont::ZaPrikaz(cmdBrisiStavku->text()));
    postaviKomandeStavki({[this] { Selekcija(); },
                          [this] { DodajStavku(); },
                          {cmdDodajStavku, cmdIzmeniStavku, cmdBrisiStavku}});
    connect(cmdDodajStavku, &QPushButton::clicked, this,
            komanda("DodajStavku", &F_Ir_Avansi_Lista::DodajStavku));
    connect(cmdIzmeniStavku, &QPushButton::clicked, this,
            komanda("IzmeniStavku", &F_Ir_Avansi_Lista::IzmeniStavku));
    connect(cmdBrisiStavku, &QPushButton::clicked, this,
            komanda("BrisiStavku", &F_Ir_Avansi_Lista::BrisiStavku));
    StavkeRegistra::sortiranjeKlikom(gridStavki());
}

// Until the window is fully taken down, a late call to PrikaziStavke or Stavke then starts no new
// query.
F_Ir_Avansi_Lista::~F_Ir_Avansi_Lista() { blnSpremno = false; }

void F_Ir_Avansi_Lista::radnja(const char* ime, const std::function<void()>& f) {
    RadnjaKorisnika(opis().ime, QLatin1String(ime), f);
}

void F_Ir_Avansi_Lista::Show() {
    // The setup below belongs to the first showing. Later ones go straight to the base class, so
    // the user's selection is not reset.
    if (otvoren_) return Registar::Show();
    otvoren_ = true;
    blnSpremno = false;
    const int godina = Sat::danas().year();
    // Covers the current year: in 2024 the selection runs from 1 January 2024 to 31 December 2024.
    sel.dtOd = QDateTime(QDate(godina, 1, 1), QTime(0, 0));
    sel.dtDo = QDateTime(QDate(godina, 12, 31), QTime(0, 0));
    sel.blnPrikazatiAdrese = false;
    poRobi_ = false;
    // With one-way posting set for the session, a posted advance cannot be taken back from here.
    mnuRasknjiziFin->setEnabled(!sesija().blnJednosmernoKnjizenje);
    Registar::Show();
    setWindowTitle(QLatin1Char(' ') + kNaslovIrAvansiLista);
    // Goes to the first row and then looks for the wanted id, so an id that is not in the list
    // leaves the first row current.
    if (brojRedova() > 0 && lngZiaId > 0) {
        Prvi();
        idiNa(lngZiaId);
    }
    // The flag has to be up before the call, or PrikaziStavke would return at once and the items
    // would stay empty.
    blnSpremno = true;
    PrikaziStavke();
}

RecordSet F_Ir_Avansi_Lista::Lista() { return robniAvansi::Lista(sel, poRobi_); }

RecordSet F_Ir_Avansi_Lista::Stavke() {
    // While the list is being loaded or moved through, the present items are returned and no query
    // is made for each row passed.
    if (!blnSpremno) return rsS();
    const RecordSet rs = robniAvansi::Stavke(tekuciId(), sesija().strTipIR);
    // One height serves all item rows, set by the tallest: if NajviseRedova gives 2, it is 255 * 3
    // = 765, converted to pixels.
    gridStavki()->verticalHeader()->setDefaultSectionSize(
        modRs::uPiksele(255 * (robniAvansi::NajviseRedova(rs) + 1)));
    return rs;
}

RecordSet F_Ir_Avansi_Lista::Labele() { return robniAvansi::Labele(sel); }

// Refers to the records inside the grid's model, not to a copy, so callers take the item id from
// it before they refresh the items.
RecordSet& F_Ir_Avansi_Lista::rsS() { return modRs::ModelGrida(gridStavki())->recordSet(); }

// Gives 0 when there is no current row; commands that need a row test tekuciRed first.
int F_Ir_Avansi_Lista::tekuciId() const {
    return tekuciRed() < 0 ? 0 : int(DajBrojPolja(vrednost(S("Zia_Id"))));
}

void F_Ir_Avansi_Lista::PrikaziStavke() {
    if (blnSpremno) OsveziStavke();
}

// The refresh after the switch fills a panel that has just become visible.
void F_Ir_Avansi_Lista::PrikaziSakrijStavke() {
    StavkeRegistra::prebaci(this);
    PrikaziStavke();
}

// Searches the rows as shown, so an id hidden by the filter is not found and the current row
// stays.
void F_Ir_Avansi_Lista::idiNa(int ziaId) {
    const int k = rsZ().indeksPolja(S("Zia_Id"));
    for (int r = 0; r < brojRedova(); ++r)
        if (int(DajBrojPolja(lista::Vrednost(grid(), r, k))) == ziaId) return PostaviRed(r);
}

void F_Ir_Avansi_Lista::idiNaStavku(int siaId) {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    const int k = m->recordSet().indeksPolja(S("Sia_Id"));
    // EditRole gives the stored value, where the display text could be formatted; an id that is
    // not found leaves the selection alone.
    for (int r = 0; r < m->rowCount(); ++r)
        if (int(DajBrojPolja(m->data(m->index(r, k), Qt::EditRole))) == siaId)
            return gridStavki()->setCurrentIndex(m->index(r, 0));
}

void F_Ir_Avansi_Lista::OsveziTekuciRed() {
    if (tekuciRed() < 0) return;
    const RecordSet red = robniAvansi::Red(tekuciId());
    // The advance no longer exists or cannot be read, so the row is left as it is.
    if (red.RecordCount() == 0) return;
    // The earlier state is put back, not simply true, so a caller that had lowered the flag finds
    // it still lowered. The items are not refreshed here; callers that need that call
    // PrikaziStavke next.
    const bool spremno = blnSpremno;
    blnSpremno = false;
    OsveziRed(red);
    blnSpremno = spremno;
}

void F_Ir_Avansi_Lista::DodajAvans(int ziaId) {
    const RecordSet red = robniAvansi::Red(ziaId);
    if (red.RecordCount() == 0) return;
    // Adding and moving would otherwise load items for rows passed on the way; one refresh at the
    // end is enough.
    blnSpremno = false;
    Registar::DodajRed(red);
    if (brojRedova() == 0) {
        // A filter hides it: the list again without the article's condition.
        poRobi_ = false;
        Ucitaj();
        // Widening goes in steps: the article's condition is dropped first, and the register's
        // filter is given up only if the list is still empty.
        if (brojRedova() == 0) PrikaziFilter(false);
        Zadnji();
    }
    blnSpremno = true;
    PrikaziStavke();
}

void F_Ir_Avansi_Lista::Selekcija() {
    F_Ir_Avansi_Rob_Sel d(this);
    d.sel = sel;
    Modalno::PrikaziModalno(&d);
    // Taken back whichever button closed it ("Iza|i" leaves them as they were set).
    sel = d.sel;
    // From here on Lista applies the article's condition, until DodajAvans drops it to show a new
    // advance.
    poRobi_ = true;
    blnSpremno = false;
    Ucitaj();
    blnSpremno = true;
    PrikaziStavke();
}

void F_Ir_Avansi_Lista::Dodaj() {
    const int id = F_Ir_Avansni_Rob_Det::Prikazi(2, 0, this);
    if (id > 0) DodajAvans(id);
    // The items panel is opened if it was hidden, even when the dialog returned no id.
    if (!StavkeRegistra::prikazane(this)) PrikaziSakrijStavke();
}

void F_Ir_Avansi_Lista::Izmeni() {
    if (tekuciRed() < 0) return;
    // A posted advance is closed to changes only when the session asks for full locking. Brisi and
    // the item commands refuse it in either case.
    if (sesija().blnPotpunoZakljucavanje && DajLogickoPolja(vrednost(S("Zia_Proknjizeno_Fin"))))
        return modOpsti::PrikaziGresku(kNaslovIrAvansiLista, S("Dokument je proknji`en"));
    F_Ir_Avansni_Rob_Det::Prikazi(1, tekuciId(), this);
    OsveziTekuciRed();
}

void F_Ir_Avansi_Lista::Vidi() {
    if (tekuciRed() < 0) return;
    F_Ir_Avansni_Rob_Det::Prikazi(0, tekuciId(), this);
}

void F_Ir_Avansi_Lista::Brisi() {
    if (tekuciRed() < 0) return;
    if (DajLogickoPolja(vrednost(S("Zia_Proknjizeno_Fin"))))
        return modOpsti::PrikaziGresku(kNaslovIrAvansiLista, S("Dokument je proknji`en"));
    if (modOpsti::PrikaziPoruku(3, 3, kAvansIrAvansiLista, S("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    clsZirAvansniRob z;
    // The row leaves the grid only after the delete has succeeded, so a failure keeps the list in
    // step with the data.
    if (!z.Brisi(tekuciId()))
        return modOpsti::PrikaziGresku(kAvansIrAvansiLista, S("Neuspe{no brisanje"));
    blnSpremno = false;
    UkloniRed();
    blnSpremno = true;
    PrikaziStavke();
}

// Not a plain test: it shows the message itself. Callers put it last in their conditions, so that
// with no row or no item nothing is reported.
bool F_Ir_Avansi_Lista::proknjizen() {
    if (!DajLogickoPolja(vrednost(S("Zia_Proknjizeno_Fin")))) return false;
    modOpsti::PrikaziGresku(kNaslovIrAvansiLista, S("Dokument je proknji`en"));
    return true;
}

void F_Ir_Avansi_Lista::DodajStavku() {
    if (tekuciRed() < 0 || proknjizen()) return;
    // The buyer's id goes along for a new item; IzmeniStavku passes 0 in its place.
    const int plId = int(DajBrojPolja(vrednost(S("Pl_Id"))));
    const int id = F_IR_Avans_Stavka_Det::Prikazi(2, tekuciId(), 0, plId, this);
    if (id <= 0) return;
    // The order matters: the header row is read again, the items are reloaded, and only then can
    // the new item be found and selected.
    OsveziTekuciRed();
    PrikaziStavke();
    idiNaStavku(id);
}

void F_Ir_Avansi_Lista::IzmeniStavku() {
    if (tekuciRed() < 0 || rsS().RecordCount() == 0 || proknjizen()) return;
    // Read before the dialog opens, because the refresh afterwards replaces the item rows and the
    // selection with them.
    const int siaId = int(DajBrojPolja(StavkeRegistra::vrednost(gridStavki(), "Sia_Id")));
    if (siaId <= 0) return;
    F_IR_Avans_Stavka_Det::Prikazi(1, tekuciId(), siaId, 0, this);
    OsveziTekuciRed();
    PrikaziStavke();
    idiNaStavku(siaId);
}

void F_Ir_Avansi_Lista::BrisiStavku() {
    if (tekuciRed() < 0 || rsS().RecordCount() == 0 || proknjizen()) return;
    const int siaId = int(DajBrojPolja(StavkeRegistra::vrednost(gridStavki(), "Sia_Id")));
    if (siaId <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kAvansIrAvansiLista, S("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    clsSirAvansni sir;
    // After a failed delete the row and items are still read again, so the screen shows what is
    // stored.
    if (!sir.Brisi(siaId)) modOpsti::PrikaziGresku(kAvansIrAvansiLista, S("Neuspe{no brisanje"));
    OsveziTekuciRed();
    PrikaziStavke();
}

// Does not refuse a posted advance itself, but hands the flag to avansi::KnjiziFin along with the
// number and date. The row is then read again to show the resulting state.
void F_Ir_Avansi_Lista::ProknjiziFin() {
    if (tekuciRed() < 0) return;
    avansi::KnjiziFin(true, tekuciId(), DajLogickoPolja(vrednost(S("Zia_Proknjizeno_Fin"))),
                      DajTekstPolja(vrednost(S("Zia_Br_Dok"))),
                      DajDatumPolja(vrednost(S("Zia_Datum"))));
    OsveziTekuciRed();
}

void F_Ir_Avansi_Lista::RasknjiziFin() {
    // The menu entry's state is checked here as well, so a call that does not come from the menu
    // obeys the one-way posting setting too.
    if (tekuciRed() < 0 || !mnuRasknjiziFin->isEnabled()) return;
    avansi::KnjiziFin(false, tekuciId(), DajLogickoPolja(vrednost(S("Zia_Proknjizeno_Fin"))),
                      DajTekstPolja(vrednost(S("Zia_Br_Dok"))), QDateTime());
    OsveziTekuciRed();
}

void F_Ir_Avansi_Lista::FormiranjePrihoda() {
    if (tekuciRed() < 0) return;
    // The current row and those after it, in the list's order and filter.
    QVector<int> ids;
    const int k = rsZ().indeksPolja(S("Zia_Id"));
    // The ids are collected before anything is changed or moved. With five rows and the fourth
    // current, the fourth and fifth are taken.
    for (int r = tekuciRed(); r < brojRedova(); ++r)
        ids.push_back(int(DajBrojPolja(lista::Vrednost(grid(), r, k))));
    blnSpremno = false;
    robniAvansi::FormirajPrihode(ids);
    Zadnji();
    blnSpremno = true;
    PrikaziStavke();
}

void F_Ir_Avansi_Lista::Kopiranje() {
    if (tekuciRed() < 0) return;
    const int id = robniAvansi::Kopiraj(tekuciId());
    if (id > 0) DodajAvans(id);
    // Izmeni opens whichever row is current, so it has to follow DodajAvans, which brings the copy
    // into the list.
    Izmeni();
}

void F_Ir_Avansi_Lista::ExcelLista() {
    blnSpremno = false;
    // Exports the rows and columns as shown in the grid, with the labels of the current selection.
    // The flag is raised again before Prvi, so the items can follow the move to the first row.
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                          modFont::ZaPrikaz(kLista), robniAvansi::Labele(sel));
    blnSpremno = true;
    Prvi();
}

void F_Ir_Avansi_Lista::ExcelJedan() {
    if (tekuciRed() < 0) return;
    RecordSet z = robniAvansi::Red(tekuciId());
    if (z.RecordCount() == 0) return;
    // The ordinal is read before it is blanked, because it moves from the header record into the
    // title: 15 gives a title ending in "br. 15".
    const QString rbr = DajTekstPolja(z.value(S("Zia_Red_Br")));
    z.setValue(S("Zia_Red_Br"), QVariant());
    z.Update();
    naslovIzvoza = modFont::ZaPrikaz(S("Avansni izlazni ra~un br. ")) + rbr;
    modExcel::NapuniLabeleFiltera(z, modRs::Kolone(grid()), rsS(), modRs::Kolone(gridStavki()),
                                  naslovIzvoza);
    OsveziTekuciRed();
}

void F_Ir_Avansi_Lista::StampaListe() {
    blnSpremno = false;
    // Prints what the grid shows, filter included, and asks for the sum of Zia_Vrednost alone.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::ParametriListe p;
    p.naslov = modFont::ZaPrikaz(kLista);
    p.labele = robniAvansi::Labele(sel);
    p.sume = S("Zia_Vrednost");
    modStampa::StampajListu(rs, modRs::Kolone(grid()), p);
    blnSpremno = true;
    Prvi();
}

void F_Ir_Avansi_Lista::KarticaPartnera() {
    if (tekuciRed() < 0) return;
    const int plId = int(DajBrojPolja(vrednost(S("Pl_Id"))));
    if (plId <= 0) return;  // a natural person has no card here
    // The form is created by name and filled through properties, so its class need not be known
    // here. They are set before it is shown, and a name that yields no form ends in the message.
    QObject* k = modMetod::NapraviFormu(S("F_PL_Kartica"));
    if (!k) return modMetod::MeniNijeDefinisan();
    k->setProperty("lngPlId", plId);
    k->setProperty("strPlNaziv", DajTekstPolja(vrednost(S("Kupac"))));
    if (auto* w = qobject_cast<QWidget*>(k)) modMetod::Prikazi(w);
}

// Replaces iznos but appends to tekst, so text the caller has already built stays in front of the
// dates.
void F_Ir_Avansi_Lista::UplateAvansa(QString& tekst, double& iznos) {
    const robniAvansi::Uplate u = robniAvansi::UplateAvansa(tekuciId());
    iznos = u.iznos;
    tekst += u.datumi;
}

}  // namespace zorel

#undef S
