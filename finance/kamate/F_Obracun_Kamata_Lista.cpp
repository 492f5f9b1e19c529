/*
 * Shows the register of interest calculations with the items of the current one, and runs the work
 * on them: editing, computing, printing and export. A window holds one kind, internal or service,
 * in blnInterni, which must be set before the first load. Lista reads that kind through cls_ and
 * keeps the rows within the chosen period and debtor, and Stavke reads the items of the current
 * row. Actions on a single calculation reread just that row with procitaj and then refresh the
 * items, while a new selection or a run for a whole customer reloads the list.
 */
#include "finance/kamate/F_Obracun_Kamata_Lista.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "finance/kamate/F_Obracun_Kamata_Det.h"
#include "finance/kamate/F_Obracun_Kamata_Sel.h"
#include "finance/kamate/rptObracunKamata.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <cmath>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovObracunKamataLista = QStringLiteral("Obracun kamata");
// The names must be fields of praznaLista. The same list gives the register's totals and those of
// the printed list.
const QString kSume = QStringLiteral("Zok_Dugovanje,Zok_Placeno,Zok_Osnova,Kamata");
const QString kDatumObracunKamataLista = QStringLiteral("dd.mm.yyyy");
const QString kIznosObracunKamataLista = QStringLiteral("##,##0.00");

modRs::KolonaGrida kolonaObracunKamataLista(const char* polje, const char* naslov, int sirina,
                                            const QString& format = {}) {
    return {s(polje), s(naslov), sirina, true, modRs::Poravnanje::Opste, format};
}

// Lista and procitaj both start from this set, so a single reread row has the same shape as the
// rows already shown. The field order is the one in which dodajRed lists its values; a field added
// here needs its value at the same place there.
RecordSet praznaLista() {
    return RecordSet::napravi({{s("Zok_ID"), AdoTip::adInteger, 4},
                               {s("Pl_ID"), AdoTip::adInteger, 4},
                               {s("Fl_ID"), AdoTip::adInteger, 4},
                               {s("Zir_ID"), AdoTip::adInteger, 4},
                               {s("Rata_ID"), AdoTip::adInteger, 4},
                               {s("Zok_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zok_Br_Dok"), AdoTip::adVarWChar, 15},
                               {s("Zok_Datum"), AdoTip::adDate, 8},
                               {s("Br_Dok"), AdoTip::adVarWChar, 15},
                               {s("Korisnik"), AdoTip::adVarWChar, 150},
                               {s("Zok_Datum_Racuna"), AdoTip::adDate, 8},
                               {s("Zok_Datum_Valute"), AdoTip::adDate, 8},
                               {s("Zok_Datum_Do"), AdoTip::adDate, 8},
                               {s("Zok_Dugovanje"), AdoTip::adDouble, 8},
                               {s("Zok_Placeno"), AdoTip::adDouble, 8},
                               {s("Zok_Osnova"), AdoTip::adDouble, 8},
                               {s("Kamata"), AdoTip::adDouble, 8}});
}

// Turns a row read through cls_ into a register row, matching praznaLista by position and not by
// name.
void dodajRed(const RecordSet& z, RecordSet& u) {
    const auto v = [&](const char* k) { return z.value(QLatin1String(k)); };
    const QString pl = DajTekstPolja(v("Pl_Naziv"));
    u.dodajRed({v("Zok_Id"), v("Pl_Id"), v("Fl_Id"), v("Zir_Id"), v("Rata_Id"), v("Zok_Red_Br"),
                v("Zok_Br_Dok"), v("Zok_Datum"),
                QString(DajTekstPolja(v("Zir_Br_Dok")) + DajTekstPolja(v("Kre_Partija"))).left(15),
                (pl.isEmpty() ? DajTekstPolja(v("Fl_Naziv")) : pl).left(150), v("Zok_Datum_Racuna"),
                v("Zok_Datum_Valute"), v("Zok_Datum_Do"), DajBrojPolja(v("Zok_Dugovanje")),
                DajBrojPolja(v("Zok_Placeno")), DajBrojPolja(v("Zok_Osnova")),
                DajBrojPolja(v("Kamata"))});
}

// A row passes the selection: its partner when one is chosen, its date within the period.
bool uSelekciji(const RecordSet& z, const F_Obracun_Kamata_Lista& f) {
    // An id of 0 does not narrow the list. If both a legal and a natural person are set, a row
    // must match the two of them.
    if (f.lngPlId > 0 && int(DajBrojPolja(z.value(s("Pl_Id")))) != f.lngPlId) return false;
    if (f.lngFlId > 0 && int(DajBrojPolja(z.value(s("Fl_Id")))) != f.lngFlId) return false;
    const QVariant d = z.value(s("Zok_Datum"));
    const QDate datum = d.isNull() ? QDate() : DajDatumPolja(d).date();
    // Days are compared, not times, and both bounds are included: with dtDo at midnight on 31
    // March, a row stamped 15:20 that day still passes. A row without a date fails as soon as
    // either bound is set, and passes when there is none.
    if (f.dtOd.isValid() && (!datum.isValid() || datum < f.dtOd.date())) return false;
    if (f.dtDo.isValid() && (!datum.isValid() || datum > f.dtDo.date())) return false;
    return true;
}

}  // namespace

// Hands the base register its description and then connects the commands that are this register's
// own. The columns name fields of praznaLista, and the item columns name fields of the set built
// in Stavke, so a field renamed there must be renamed here too.
F_Obracun_Kamata_Lista::F_Obracun_Kamata_Lista(QWidget* parent)
    : Registar(
          {.ime = s("F_Obracun_Kamata_Lista"),
           .naslov = kNaslovObracunKamataLista,
           .kolone =
               {kolonaObracunKamataLista("Zok_Red_Br", "Red br", 700),
                kolonaObracunKamataLista("Zok_Br_Dok", "Broj - oznaka", 1200),
                kolonaObracunKamataLista("Zok_Datum", "Datum obra~una", 1200,
                                         kDatumObracunKamataLista),
                kolonaObracunKamataLista("Zok_Datum_Racuna", "Datum ra~una / kredita ", 1300,
                                         kDatumObracunKamataLista),
                kolonaObracunKamataLista("Zok_Datum_Valute", "Datum valute / rate ", 1300,
                                         kDatumObracunKamataLista),
                kolonaObracunKamataLista("Zok_Datum_Do", "Do", 1100, kDatumObracunKamataLista),
                kolonaObracunKamataLista("Korisnik", "Pravno/fizi~ko lice", 2800),
                kolonaObracunKamataLista("Br_Dok", "Ra~un/ partija", 1300),
                kolonaObracunKamataLista("Zok_Dugovanje", "Dugovanje", 1300,
                                         kIznosObracunKamataLista),
                kolonaObracunKamataLista("Zok_Placeno", "Pla}eno", 1300, kIznosObracunKamataLista),
                kolonaObracunKamataLista("Zok_Osnova", "Osnova", 1300, kIznosObracunKamataLista),
                kolonaObracunKamataLista("Kamata", "Kamata", 1300, kIznosObracunKamataLista)},
           .filteri = {s("Zok_Br_Dok"), s("Korisnik")},
           .bezPraznog = s("Zok_Br_Dok"),
           .sume = kSume,
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                      s("Filter"), s("Trazi"), s("Stavke"), s("Kamata"), s("Prvi"), s("Prethodni"),
                      s("Sledeci"), s("Zadnji")},
           .stavke = true,
           .koloneStavki = {kolonaObracunKamataLista("Sok_Red_Br", "Rbr", 500),
                            kolonaObracunKamataLista("Sok_Opis", "Opis", 3000),
                            kolonaObracunKamataLista("Sok_Od", "Od", 900, s("dd.mm.yy")),
                            kolonaObracunKamataLista("Sok_Do", "Do", 900, s("dd.mm.yy")),
                            kolonaObracunKamataLista("Sok_Stanje_Staro", "Prethodno stanje ", 1300,
                                                     kIznosObracunKamataLista),
                            kolonaObracunKamataLista("Sok_Uplata", "Promena / uplata", 1300,
                                                     kIznosObracunKamataLista),
                            kolonaObracunKamataLista("Sok_Stanje_Novo", "Novo stanje", 1300,
                                                     kIznosObracunKamataLista),
                            kolonaObracunKamataLista("Sok_Broj_Dana", "Broj dana", 800),
                            kolonaObracunKamataLista("Sok_Kamatna_Stopa", "Kamatna stopa", 1100,
                                                     s("##,##0.0000")),
                            kolonaObracunKamataLista("Sok_Konformna_Stopa", "Konf. stopa", 1300,
                                                     s("##,##0.00000000")),
                            kolonaObracunKamataLista("Sok_Kamata", "Obra~un kamata", 1300,
                                                     s("##,##0.000"))}},
          parent) {
    // The command is looked up by the name given in the button list above, and only its caption
    // becomes "Napravi". A name changed in just one of the two places would leave the button
    // without effect and without an error.
    if (auto* a = findChild<QAction*>(s("Kamata"))) {
        a->setText(s("Napravi"));
        connect(a, &QAction::triggered, this,
                [this] { RadnjaKorisnika(opis().ime, s("Kamata"), [this] { Napravi(); }); });
    }
    // Showing or hiding the items is connected directly, while computing and selecting go through
    // RadnjaKorisnika under this register's name.
    if (auto* a = findChild<QAction*>(s("Stavke")))
        connect(a, &QAction::triggered, this, &F_Obracun_Kamata_Lista::PrikaziStavke);
    if (auto* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this,
                [this] { RadnjaKorisnika(opis().ime, s("Selekcija"), [this] { Selekcija(); }); });
    postaviKomandeStavki({[this] { Selekcija(); }, {}, {}});
    // The first period runs from 1 January of the current year to today: opened on 14 March, the
    // list covers 1 January to 14 March. It is set here so that it already holds at the first
    // load.
    const QDate danas = Sat::danas();
    dtOd = QDateTime(QDate(danas.year(), 1, 1), QTime(0, 0));
    dtDo = QDateTime(danas, QTime(0, 0));
    napraviMenije();
}

F_Obracun_Kamata_Lista::~F_Obracun_Kamata_Lista() = default;

// Brings back the visible window of the wanted kind, or makes one when there is none. The internal
// and the service register can therefore be open side by side, each in its own window.
F_Obracun_Kamata_Lista* F_Obracun_Kamata_Lista::Otvori(bool interni) {
    F_Obracun_Kamata_Lista* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* r = qobject_cast<F_Obracun_Kamata_Lista*>(w);
        // A closed window can remain among the top-level widgets until its delayed deletion, so
        // only a visible one is reused.
        if (r && r->isVisible() && r->blnInterni == interni) f = r;
    }
    if (!f) {
        f = new F_Obracun_Kamata_Lista;
        // The window frees itself when closed, so a caller must not keep the returned pointer
        // beyond that.
        f->setAttribute(Qt::WA_DeleteOnClose);
        // Must come before the window is shown, because Lista reads the kind when it loads.
        f->blnInterni = interni;
    }
    modMetod::Prikazi(f);
    return f;
}

// An item given a command's name as its last text repeats that toolbar command, while an item with
// a lambda runs a method of this class.
void F_Obracun_Kamata_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbLista", "1. Lista", [this] { Stampaj(); });
    stavkaMenija(stampa, "tlbJedan", "2. Pojedinacna stampa", [this] { StampajJedan(); });

    QMenu* m = meniNaTraci("mnuObracun", "Obracun..");
    stavkaMenija(m, "mnuNovi", "Novi", "Dodaj");
    stavkaMenija(m, "mnuIzmeni", "Izmeni", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(m, "mnuVidi", "Vidi", "Vidi");
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    // A submenu made with addMenu gets its right separately, whereas meniNaTraci takes it as an
    // argument.
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    QMenu* excel = izvoz->addMenu(s("U Excel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    excel->menuAction()->setObjectName(s("mnuExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Listu", [this] { UExcel(); });
    stavkaMenija(excel, "mnuExcelPojedinacno", "Pojedinacno", [this] { IzveziJedan(); });
    // Deliberately plain entry under the export menu, next to the Excel submenu.
    stavkaMenija(izvoz, "mnuWord", "U Word");
    // From this menu printing means the current calculation alone; the whole list is printed from
    // the "Stampa" menu.
    stavkaMenija(
        m, "mnuStampa", "Stampa", [this] { StampajJedan(); }, PravoKomande::Stampa);
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz..", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* alati = meniNaTraci("mnuAlati", "Programski alati");
    stavkaMenija(alati, "mnuObracunPoKupcu", "Obracun po kupcu", [this] { ObracunPoKupcu(); });
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKartica", "Kartica (finansijska) partnera", [this] { Kartica(); });
    stavkaMenija(izv, "mnuIOS", "IOS kupca", [this] { IOS(); });
    izlazNaTraci();
}

void F_Obracun_Kamata_Lista::Show() {
    // The title is set on the first showing only, and later calls go straight to the base.
    if (!prikazan_) {
        prikazan_ = true;
        setWindowTitle(modFont::ZaPrikaz(kNaslovObracunKamataLista));
    }
    Registar::Show();
}

void F_Obracun_Kamata_Lista::closeEvent(QCloseEvent* e) {
    Registar::closeEvent(e);
    // The base decides first whether the window may close. If it refuses, the register must keep
    // its kind, or the next load would read the other one.
    if (e->isAccepted()) blnInterni = false;
}

// Read from the current grid row at each call, so the answer changes when the cursor moves or the
// row is removed. Code that needs one id across a refresh should take it once beforehand, as
// Napravi does.
int F_Obracun_Kamata_Lista::tekuciZokId() const { return int(DajBrojPolja(vrednost(s("Zok_ID")))); }

// All calculations of the kind are read and the selection is applied here, row by row. A changed
// period or debtor therefore shows only after the list is loaded again.
RecordSet F_Obracun_Kamata_Lista::Lista() {
    // Dropped before the read so that rows of an earlier load cannot stay. If nothing opens, the
    // register gets an empty set that still has all its columns.
    cls_.rsLista = RecordSet();
    cls_.Izlistaj(blnInterni);
    RecordSet rs = praznaLista();
    if (cls_.rsLista.IsOpen())
        for (RecordSet z = cls_.rsLista.Clone(); !z.Eof(); z.MoveNext())
            if (uSelekciji(z, *this)) dodajRed(z, rs);
    rs.zavrsiUcitavanje();
    return rs;
}

// Builds the items of the current calculation. The order of fields here differs from the order of
// the grid's columns, which go by name, but the values added below must follow the fields exactly.
RecordSet F_Obracun_Kamata_Lista::Stavke() {
    RecordSet rs = RecordSet::napravi({{s("Sok_ID"), AdoTip::adInteger, 4},
                                       {s("Upl_Id"), AdoTip::adInteger, 4},
                                       {s("Sok_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Sok_Opis"), AdoTip::adVarWChar, 50},
                                       {s("Sok_Od"), AdoTip::adDate, 8},
                                       {s("Sok_Do"), AdoTip::adDate, 8},
                                       {s("Sok_Stanje_Staro"), AdoTip::adDouble, 8},
                                       {s("Sok_Stanje_Novo"), AdoTip::adDouble, 8},
                                       {s("Sok_Broj_Dana"), AdoTip::adInteger, 4},
                                       {s("Sok_Kamatna_Stopa"), AdoTip::adDouble, 8},
                                       {s("Sok_Uplata"), AdoTip::adDouble, 8},
                                       {s("Sok_Konformna_Stopa"), AdoTip::adDouble, 8},
                                       {s("Sok_Kamata"), AdoTip::adDouble, 8}});
    cls_.rsStavke = RecordSet();
    cls_.IzlistajStavke(tekuciZokId());
    if (cls_.rsStavke.IsOpen())
        for (RecordSet l = cls_.rsStavke.Clone(); !l.Eof(); l.MoveNext()) {
            // Numbers pass through DajBrojPolja, and whole ones are cut to int. The description
            // and the two dates go in as read, so a missing date stays missing.
            const auto v = [&](const char* k) { return l.value(QLatin1String(k)); };
            const auto ceo = [&](const char* k) { return int(DajBrojPolja(v(k))); };
            const auto broj = [&](const char* k) { return DajBrojPolja(v(k)); };
            rs.dodajRed({ceo("Sok_Id"), ceo("Upl_Id"), ceo("Sok_Red_Br"), v("Sok_Opis"),
                         v("Sok_Od"), v("Sok_Do"), broj("Sok_Stanje_Staro"),
                         broj("Sok_Stanje_Novo"), ceo("Sok_Broj_Dana"), broj("Sok_Kamatna_Stopa"),
                         broj("Sok_Uplata"), broj("Sok_Konformna_Stopa"), broj("Sok_Kamata")});
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// Reads one calculation in the shape of a register row. The selection is not applied, so a
// calculation just changed stays in view even if its new date falls outside the period. When no
// row is found, a set that is not open is returned.
RecordSet F_Obracun_Kamata_Lista::procitaj(int zokId) {
    cls_.rsJedno = RecordSet();
    cls_.Vidi(zokId);
    if (!cls_.rsJedno.IsOpen() || cls_.rsJedno.Eof()) return RecordSet();
    RecordSet red = praznaLista();
    dodajRed(cls_.rsJedno, red);
    red.zavrsiUcitavanje();
    return red;
}

// Opens the dialog in the given mode: 0 views, 1 changes, 2 adds. The kind, the mode and the id
// must be set before it is shown, because it fills itself from them. The id is read back
// afterwards, since a first save sets it there.
int F_Obracun_Kamata_Lista::otvoriDetalj(int editMod, int zokId) {
    F_Obracun_Kamata_Det d(this);
    d.blnInterni = blnInterni;
    d.EditMod = editMod;
    d.Zok_Id = zokId;
    Modalno::PrikaziModalno(&d);
    return d.Zok_Id;
}

// A new calculation is shown whether or not it passes the selection.
void F_Obracun_Kamata_Lista::Dodaj() {
    // The id tells whether something was stored, not how the dialog was closed. A service
    // calculation saved once and then closed without a further save still comes back with its id
    // and gets its row.
    const int id = otvoriDetalj(2, 0);
    if (id <= 0) return;
    DodajRed(procitaj(id));
    // If the list still has no row after the insert, it is read again as a whole.
    if (brojRedova() == 0) Ucitaj();
    OsveziStavke();
}

void F_Obracun_Kamata_Lista::Izmeni() {
    otvoriDetalj(1, tekuciZokId());
    // The row is reread even when the header was not saved, because payments and rates are written
    // while they are typed and may have changed already.
    OsveziRed(procitaj(tekuciZokId()));
    OsveziStavke();
}

void F_Obracun_Kamata_Lista::Vidi() { otvoriDetalj(0, tekuciZokId()); }

void F_Obracun_Kamata_Lista::Brisi() {
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovObracunKamataLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The row leaves the list only after the deletion has succeeded, so a failed one stays
    // visible. The items are then refreshed for whichever row became current.
    if (!cls_.Brisi(tekuciZokId()))
        return modOpsti::PrikaziGresku(kNaslovObracunKamataLista, s("Neuspe{no brisanje"));
    UkloniRed();
    OsveziStavke();
}

// The dialog starts from the present selection, and the values come back only when it was
// confirmed. A cancelled dialog leaves the filter and the list as they were.
void F_Obracun_Kamata_Lista::Selekcija() {
    F_Obracun_Kamata_Sel sel(this);
    sel.dtOd = dtOd;
    sel.dtDo = dtDo;
    sel.lngPlId = lngPlId;
    sel.strPlNaziv = strPlNaziv;
    sel.lngFlId = lngFlId;
    sel.strFlNaziv = strFlNaziv;
    Modalno::PrikaziModalno(&sel);
    if (!sel.blnSelektovati) return;
    // All six values are taken together, so the names always belong to the ids that filter the
    // list.
    dtOd = sel.dtOd;
    dtDo = sel.dtDo;
    lngPlId = sel.lngPlId;
    strPlNaziv = sel.strPlNaziv;
    lngFlId = sel.lngFlId;
    strFlNaziv = sel.strFlNaziv;
    Ucitaj();
    Prvi();
}

// Computes the interest of the current calculation. Both the row, which shows the total interest,
// and the items depend on the result, so both are refreshed.
void F_Obracun_Kamata_Lista::Napravi() {
    if (tekuciRed() < 0) return;
    // Taken once, so that computing and rereading surely concern the same calculation.
    const int id = tekuciZokId();
    cls_.Obracunaj(id);
    OsveziRed(procitaj(id));
    OsveziStavke();
}

// Computes for one customer over a period. The customer is asked for first, and giving up at
// either question leaves everything unchanged.
void F_Obracun_Kamata_Lista::ObracunPoKupcu() {
    const F_PL_Izbor::Rezultat kupac = F_PL_Izbor::Izaberi();
    if (kupac.Pl_Id <= 0) return;
    // A reference to an object shared with other callers, so it may still hold their last answer.
    // The dates and blnIzbor are reset before it is shown; otherwise an old confirmation could
    // pass for a new one.
    izbori::Dana& d = izbori::dana();
    d.strTip = s("11");
    d.dtOd = QDateTime();
    d.dtDo = QDateTime();
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor) return;
    cls_.ObracunajPoKupcu(kupac.Pl_Id, d.dtOd, d.dtDo);
    // The run is not tied to the current row, so the whole list is read again instead of a single
    // row.
    Ucitaj();
    Prvi();
}

void F_Obracun_Kamata_Lista::PrikaziStavke() {
    StavkeRegistra::prebaci(this);
    // Comes after the switch, so the items match the current row when their part of the window
    // appears.
    OsveziStavke();
}

// Prints the rows taken from the grid and not a fresh read, with totals for the same columns as
// the register.
void F_Obracun_Kamata_Lista::Stampaj() {
    if (brojRedova() == 0) return;
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), s("Lista obra~una."), RecordSet(), kSume);
    Prvi();
}

// Prints one calculation: the heading comes from the current register row and the lines from the
// items grid. A calculation without items has nothing to print, so it ends quietly.
void F_Obracun_Kamata_Lista::StampajJedan() {
    if (tekuciRed() < 0) return;
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    if (!stavke.IsOpen() || stavke.RecordCount() == 0) return;
    rptObracunKamata::Zaglavlje z;
    z.broj = DajTekstPolja(vrednost(s("Zok_Br_Dok")));
    z.kupac = DajTekstPolja(vrednost(s("Korisnik")));
    // An internal calculation is headed by the document it rests on, taken from Br_Dok, and a
    // service one by its own number.
    z.osnov = blnInterni
                  ? s("Izlazni ra~un br. ") +
                        modFont::WinUYu(modFont::UnicodeUWin(DajTekstPolja(vrednost(s("Br_Dok")))))
                  : s("Uslu`ni obra~un br. ") + modFont::WinUYu(modFont::UnicodeUWin(z.broj));
    z.datum = s("Datum {tampe: ") + Sat::danas().toString(s("dd.MM.yyyy"));
    rptObracunKamata::Prikazi(z, stavke);
    lista::PostaviRed(gridStavki(), 0);
}

// Exports the grid of the list, and afterwards the cursor goes to the last row, whereas after
// printing it goes to the first.
void F_Obracun_Kamata_Lista::UExcel() {
    if (brojRedova() == 0) return;
    modExcel::IzveziListu(grid(), QStringLiteral("Obračuni kamata "));
    Zadnji();
}

void F_Obracun_Kamata_Lista::IzveziJedan() {
    if (tekuciRed() < 0) return;
    // The items grid holds no heading data, so the number and the customer from the register row
    // go into the title.
    modExcel::IzveziListu(gridStavki(), QStringLiteral("Obračun kamata br. ") +
                                            DajTekstPolja(vrednost(s("Zok_Br_Dok"))) +
                                            s(", kupac: ") +
                                            DajTekstPolja(vrednost(s("Korisnik"))));
}

// The debtor's card, shown without waiting.
void F_Obracun_Kamata_Lista::Kartica() {
    if (tekuciRed() < 0) return;
    // The card is not deleted here, because it stays open after this method returns.
    QObject* k = modMetod::NapraviFormu(s("F_PL_Kartica"));
    if (!k) return modMetod::MeniNijeDefinisan();
    const QString korisnik = DajTekstPolja(vrednost(s("Korisnik")));
    // Both ids and both names are passed. The name is the same for the two, since Korisnik already
    // holds whichever debtor the row has, so the ids tell the legal from the natural person.
    k->setProperty("lngPlId", int(DajBrojPolja(vrednost(s("Pl_ID")))));
    k->setProperty("strPlNaziv", korisnik);
    k->setProperty("lngFlId", int(DajBrojPolja(vrednost(s("Fl_ID")))));
    k->setProperty("strFlNaziv", korisnik);
    if (auto* w = qobject_cast<QWidget*>(k)) modMetod::Prikazi(w);
}

// The statement of open items, for a legal person only.
void F_Obracun_Kamata_Lista::IOS() {
    if (tekuciRed() < 0) return;
    const int pl = int(DajBrojPolja(vrednost(s("Pl_ID"))));
    // A row whose debtor is a natural person has no Pl_ID above 0, and the command then does
    // nothing.
    if (pl <= 0) return;
    const QString ime = s("F_PL_IOS");
    // Must be asked before the form is made, since afterwards it could no longer be told whether
    // the window had been open already.
    const bool bilaOtvorena = modMetod::OtvorenaForma(ime) != nullptr;
    // The form may delete itself while it is shown. The QPointer then turns null, and the deletion
    // below is skipped instead of hitting a dead object.
    QPointer<QObject> f = modMetod::NapraviFormu(ime);
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngPlId", pl);
    f->setProperty("strPlNaziv", DajTekstPolja(vrednost(s("Korisnik"))));
    Modalno::PrikaziModalno(f.data());
    // A form that was open before belongs to whoever opened it, so only one first made here is
    // deleted.
    if (f && !bilaOtvorena) delete f.data();
}

}  // namespace zorel
