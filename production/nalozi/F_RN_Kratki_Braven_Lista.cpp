/*
 * Builds the work order register on top of Registar: the constructor lays out columns, menus and
 * toolbar, Show asks for the period, and Lista fills the grid with the orders between dtOd and
 * dtDo. The actions find their order through tekuciId; changing, deleting, posting and unposting
 * first look at the posted flag of the displayed row. After a change that one order is read again
 * through procitaj and PrepisiRed and put into the grid, without reloading the whole list. rn_ is
 * shared by listing, rereading, copying, deleting and printing, while posting works on a separate
 * clsRadniNalogKratki.
 */
#include "production/nalozi/F_RN_Kratki_Braven_Lista.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "production/nalozi/F_RN_Kratki_Braven_Det.h"
#include "production/nalozi/KratkiNalozi.h"
#include "production/nalozi/clsRadniNalogKratki.h"
#include "production/nalozi/rptRadniNalog_Braven.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QMenu>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovRNKratkiBravenLista = QStringLiteral("Radni nalog");
const QString kIznos = QStringLiteral("##,##0.00");

// An empty set with the register's columns. PrepisiRed and Lista append their values by position,
// so a field added, moved or removed here needs the same change in both of them.
RecordSet noviSkupRNKratkiBravenLista() {
    using namespace AdoTip;
    return RecordSet::napravi({{s("Znl_ID"), adInteger, 4},
                               {s("Zlg_ID"), adInteger, 4},
                               {s("Znl_Red_Br"), adInteger, 4},
                               {s("Znl_Br_Dok"), adVarWChar, 30},
                               {s("Rob_Naziv"), adVarWChar, 255},
                               {s("Zlg_Naziv"), adVarWChar, 150},
                               {s("Znl_Datum"), adDate, 8},
                               {s("Znl_Kolicina"), adDouble, 8},
                               {s("Znl_Cena"), adDouble, 8},
                               {s("Vrednost_Materijala"), adDouble, 8},
                               {s("Vrednost_Rada"), adDouble, 8},
                               {s("Vrednost"), adDouble, 8},
                               {s("Znl_Proknjizeno_Rob"), adBoolean, 1}});
}

// A right-aligned number column with thousands separators and two decimals, used for the quantity
// as well as for the amounts.
modRs::KolonaGrida brojRNKratkiBravenLista(const char* polje, const char* naslov, int sirina) {
    return {s(polje), s(naslov), sirina, true, modRs::Poravnanje::Desno, kIznos};
}

}  // namespace

F_RN_Kratki_Braven_Lista::F_RN_Kratki_Braven_Lista(QWidget* parent)
    : Registar(
          {.ime = s("F_RN_Kratki_Braven_Lista"),
           .naslov = kNaslovRNKratkiBravenLista,
           .kolone = {{s("Znl_Red_Br"), s("Rbr"), 600},
                      {s("Znl_BR_DOK"), s("Broj - oznaka"), 1200},
                      {s("Znl_Datum"), s("Datum"), 1100, true, modRs::Poravnanje::Opste,
                       s("dd.mm.yyyy")},
                      {s("Rob_Naziv"), s("Proizvod/usluga"), 2800},
                      {s("Zlg_Naziv"), s("Lager"), 1600},
                      brojRNKratkiBravenLista("Znl_Kolicina", "Koli~ina", 1000),
                      brojRNKratkiBravenLista("Znl_Cena", "Cena ko{tanja", 1200),
                      brojRNKratkiBravenLista("Vrednost_Materijala", "Vrednost materijala", 1400),
                      brojRNKratkiBravenLista("Vrednost_Rada", "Vrednost rada", 1300),
                      brojRNKratkiBravenLista("Vrednost", "Vrednost", 1300),
                      {s("Znl_Proknjizeno_Rob"), s("Knj."), 500}},
           .filteri = {s("Znl_BR_DOK"), s("Rob_Naziv"), s("Zlg_Naziv")},
           .sume = s("Vrednost_Rada,Vrednost_Materijala,Vrednost"),
           .naslovExcela = s("Lista radnih naloga"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Selekcija"), s("Filter"),
                      s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")}},
          parent) {
    // The period starts as the whole current year by the program's clock, 1 January to 31
    // December, and is what the dialog offers first.
    const int godina = Sat::danas().year();
    dtOd = QDate(godina, 1, 1);
    dtDo = QDate(godina, 12, 31);
    // The button is known here only as an action with the object name "Selekcija", so that name
    // has to match the entry in the button list above. Giving up from here only sets blnOdustao:
    // the register stays open with its old period and rows, unlike in Show.
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, [this] {
            if (!Selekcija()) sesija().blnOdustao = true;
        });
    QMenu* meni = meniRegistra("mnuRadniNalog", "Radni nalog..");
    stavkaMenija(meni, "mnuKopiranje", "Kopiranje naloga", [this] { Kopiraj(); });
    stavkaMenija(meni, "mnuFakturisanje", "Fakturisanje radnih naloga");
    QMenu* stampa = meni->addMenu(s("Stampa"));
    // This submenu is made directly with addMenu, so its right and object name are set by hand.
    postaviPravo(stampa, PravoKomande::Stampa);
    stampa->menuAction()->setObjectName(s("mnuStampa"));
    stavkaMenija(stampa, "mnuStampaLista", "Lista", [this] { Stampaj(); });
    stavkaMenija(stampa, "mnuStampaJedan", "Pojedinacno", [this] { StampajJedan(); });
    stavkaMenija(
        meni, "mnuUExcel", "U Excel", [this] { UExcel(); }, PravoKomande::Slobodno);
    stavkaMenija(meni, "mnuUWord", "U Word");
    QMenu* knj = meniNaTraci("mnuKnjizenja", "Knjizenja..");
    stavkaMenija(knj, "mnuProknjizi", "Proknjizi", [this] { Proknjizi(); });
    stavkaMenija(knj, "mnuRasknjizi", "Rasknjizi", [this] { Rasknjizi(); });
    // The separator is collected together with the two forced entries, so that Show hides or shows
    // the whole group and no stray line remains in the menu.
    nasilne_ << knj->addSeparator();
    nasilne_ << stavkaMenija(knj, "mnuNasilnoKnjizenje", "Nasilno knjizenje",
                             [this] { NasilnoKnjizenje(); });
    nasilne_ << stavkaMenija(knj, "mnuNasilnoRasknjizavanje", "Nasilno rasknjizavanje",
                             [this] { NasilnoRasknjizavanje(); });
    QMenu* traka = meniNaTraci("stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(traka, "tlbLista", "1. Lista", [this] { Stampaj(); });
    stavkaMenija(traka, "tlbJedan", "1. Pojedinacno", [this] { StampajJedan(); });
    izlazNaTraci();
}

// The period first; giving it up closes the register.
void F_RN_Kratki_Braven_Lista::Show() {
    // Decided at each Show, so the entries follow the session's service mode at that moment and
    // not the one at construction.
    for (QAction* a : nasilne_) a->setVisible(sesija().blnServisniRezim);
    if (!Selekcija()) {
        sesija().blnOdustao = true;
        close();
        return;
    }
    Registar::Show();
    // Set after the base has shown the window, so the plural title is the one that stays in place
    // of the singular one from the description.
    setWindowTitle(s(" Radni nalozi"));
}

// Exchanges the period with the dialog through the shared izbori::dana() object. blnIzbor is
// cleared before the dialog opens, so a choice left by an earlier use cannot pass for a new one.
// When the user gives up, the method returns before dtOd and dtDo are touched.
bool F_RN_Kratki_Braven_Lista::Selekcija() {
    izbori::Dana& d = izbori::dana();
    d.strTip = s("11");
    d.dtOd = dtOd.isValid() ? QDateTime(dtOd, QTime(0, 0)) : QDateTime();
    d.dtDo = dtDo.isValid() ? QDateTime(dtDo, QTime(0, 0)) : QDateTime();
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor) return false;
    // A date not later than NultiDan counts as blank and becomes an invalid QDate, which Lista
    // takes as no limit on that side. With only the end left blank, the register shows everything
    // from dtOd on.
    const auto dan = [](const QDateTime& t) {
        return t.isValid() && t.date() > NultiDan() ? t.date() : QDate();
    };
    dtOd = dan(d.dtOd);
    dtDo = dan(d.dtDo);
    // Show calls this before the window is visible; then only the period is stored and nothing is
    // loaded here.
    if (isVisible()) Ucitaj();
    return true;
}

// The result is 0 for an empty grid or when no row is current; actions such as Izmeni and Brisi
// stop on it.
int F_RN_Kratki_Braven_Lista::tekuciId() const {
    return brojRedova() > 0 && tekuciRed() >= 0 ? vrednost(s("Znl_ID")).toInt() : 0;
}

// Read from the displayed row, so it is as fresh as the last load or osveziRed.
bool F_RN_Kratki_Braven_Lista::proknjizen() const {
    return DajLogickoPolja(vrednost(s("Znl_Proknjizeno_Rob")));
}

// The cost price is the materials' value per piece (none without a quantity); the value is
// that of the materials and the work.
void F_RN_Kratki_Braven_Lista::PrepisiRed(const RecordSet& iz, RecordSet& u) {
    // For 4 pieces with materials of 1000 and work of 200 the price is 1000 / 4 = 250 and the
    // value 1200. With quantity 0 the price stays empty instead of dividing by zero, and the value
    // is still 1200.
    const double kolicina = DajBrojPolja(iz.value(s("Znl_Kolicina")));
    const double mat = DajBrojPolja(iz.value(s("Vrednost_Materijala")));
    const double rad = DajBrojPolja(iz.value(s("Vrednost_Rada")));
    u.dodajRed({iz.value(s("Znl_Id")), iz.value(s("Zlg_Id")), iz.value(s("Znl_Red_Br")),
                DajTekstPolja(iz.value(s("Znl_Br_Dok"))), DajTekstPolja(iz.value(s("Rob_NAZIV"))),
                DajTekstPolja(iz.value(s("Zlg_Naziv"))), iz.value(s("Znl_Datum")), kolicina,
                kolicina != 0 ? QVariant(mat / kolicina) : QVariant(), mat, rad, mat + rad,
                DajLogickoPolja(iz.value(s("Znl_Proknjizeno_Rob"))) ? -1 : 0});
}

// The period is applied here, row by row, after rn_ has fetched its list. The loop walks a clone
// and leaves rsZlista itself unmoved.
RecordSet F_RN_Kratki_Braven_Lista::Lista() {
    rn_.Izlistaj();
    RecordSet rs = noviSkupRNKratkiBravenLista();
    if (rn_.rsZlista.IsOpen())
        for (RecordSet z = rn_.rsZlista.Clone(); !z.Eof(); z.MoveNext()) {
            // Only the day is compared and both limits are included: with dtDo on 31 December, an
            // order of that day at 15:30 stays in the list.
            const QDate d = DajDatumPolja(z.value(s("Znl_Datum"))).date();
            if (dtOd.isValid() && d < dtOd) continue;
            if (dtDo.isValid() && d > dtDo) continue;
            // The values follow the field order of noviSkupRNKratkiBravenLista. Price and value
            // are taken as the list delivers them, while PrepisiRed calculates both from quantity,
            // materials and work.
            const QVector<QVariant> red{
                z.value(s("Znl_Id")),
                z.value(s("Zlg_Id")),
                z.value(s("Znl_Red_Br")),
                DajTekstPolja(z.value(s("Znl_Br_Dok"))),
                DajTekstPolja(z.value(s("Rob_NAZIV"))),
                DajTekstPolja(z.value(s("Zlg_Naziv"))),
                z.value(s("Znl_Datum")),
                z.value(s("Znl_Kolicina")),
                z.value(s("Znl_Cena")),
                z.value(s("Vrednost_Materijala")),
                z.value(s("Vrednost_Rada")),
                z.value(s("Vrednost")),
                DajLogickoPolja(z.value(s("Znl_Proknjizeno_Rob"))) ? -1 : 0};
            rs.dodajRed(red);
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// Reads one order afresh into a set with the register's columns. The set has no rows when the
// order is not found, so callers test RecordCount before they touch the grid.
RecordSet F_RN_Kratki_Braven_Lista::procitaj(int znlId) {
    rn_.Vidi(znlId);
    RecordSet red = noviSkupRNKratkiBravenLista();
    if (rn_.rsZJedno.IsOpen() && rn_.rsZJedno.RecordCount() > 0) {
        rn_.rsZJedno.MoveFirst();
        PrepisiRed(rn_.rsZJedno, red);
    }
    red.zavrsiUcitavanje();
    return red;
}

// Relies on the changed order still being the current row, since the id is taken from the grid
// again. If the order can no longer be read, the row keeps its old contents.
void F_RN_Kratki_Braven_Lista::osveziRed() {
    const RecordSet red = procitaj(tekuciId());
    if (red.RecordCount() > 0) OsveziRed(red);
}

void F_RN_Kratki_Braven_Lista::Dodaj() {
    // Mode 2 adds an order, 1 changes one and 0 only shows it. The dialog starts with id 0, so an
    // id below 1 coming back means that there is no new order to append.
    const int id = F_RN_Kratki_Braven_Det::Prikazi(2, 0, false, this);
    if (id < 1) return;
    const RecordSet red = procitaj(id);
    // The row is appended without the period test of Lista: an order dated outside dtOd to dtDo is
    // visible now and disappears at the next load.
    if (red.RecordCount() > 0) Registar::DodajRed(red);
}

void F_RN_Kratki_Braven_Lista::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (proknjizen())
        return modOpsti::PrikaziGresku(kNaslovRNKratkiBravenLista, s("Dokument je proknji`en"));
    F_RN_Kratki_Braven_Det::Prikazi(1, id, proknjizen(), this);
    // The row is reread whatever the dialog returns, because changes can be saved in it before it
    // is closed.
    osveziRed();
}

void F_RN_Kratki_Braven_Lista::Vidi() {
    if (tekuciId() > 0) F_RN_Kratki_Braven_Det::Prikazi(0, tekuciId(), proknjizen(), this);
}

// The row stays unless the order was deleted.
void F_RN_Kratki_Braven_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    // Tested before the question, so that the user is not asked to confirm a deletion that is then
    // refused.
    if (proknjizen())
        return modOpsti::PrikaziGresku(kNaslovRNKratkiBravenLista, s("Dokument je proknji`en"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovRNKratkiBravenLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!rn_.Brisi(id))
        return modOpsti::PrikaziGresku(kNaslovRNKratkiBravenLista, s("Neuspe{no brisanje"));
    UkloniRed();
}

void F_RN_Kratki_Braven_Lista::Kopiraj() {
    const int id = tekuciId();
    if (id <= 0) return;
    // An id below 1 means that no copy was made, and the grid stays as it is. Otherwise the copy
    // gets a row of its own, read back from the database.
    const int novi = rn_.Kopiraj(id);
    if (novi < 1) return;
    const RecordSet red = procitaj(novi);
    if (red.RecordCount() > 0) Registar::DodajRed(red);
}

void F_RN_Kratki_Braven_Lista::Proknjizi() {
    int id = tekuciId();
    if (id <= 0) return;
    if (proknjizen())
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovRNKratkiBravenLista,
                                            s("Radni nalog je ve} proknji`eno")));
    // The row is reread only after a successful posting, so the flag shown changes together with
    // the stored one.
    if (clsRadniNalogKratki().Proknjizi(id)) osveziRed();
}

// An order posted to the ledger is unposted from it first, as in the short orders' register.
void F_RN_Kratki_Braven_Lista::Rasknjizi() {
    int id = tekuciId();
    if (id <= 0) return;
    if (!proknjizen())
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovRNKratkiBravenLista,
                                            s("Radni nalog nije proknji`eno")));
    // The ledger flag is not among the register's columns, so the order is read again before the
    // decision. The local object leaves the recordsets of rn_ alone.
    clsRadniNalogKratki rn;
    rn.Vidi(id);
    if (rn.rsZJedno.IsOpen() && rn.rsZJedno.RecordCount() > 0) {
        rn.rsZJedno.MoveFirst();
        if (DajLogickoPolja(rn.rsZJedno.value(s("Znl_Proknjizeno_Fin"))))
            return void(modOpsti::PrikaziPoruku(2, 2, kNaslovRNKratkiBravenLista,
                                                s("Radni nalog je proknji`eno u finansijsko")));
    }
    if (rn.Rasknjizi(id)) osveziRed();
}

// The posted flag alone, in service mode only.
void F_RN_Kratki_Braven_Lista::NasilnoKnjizenje() {
    const int id = tekuciId();
    // The result of the call alone decides whether the row is reread.
    if (production::nalozi::NasilnoPostavi(id, true)) osveziRed();
}

void F_RN_Kratki_Braven_Lista::NasilnoRasknjizavanje() {
    const int id = tekuciId();
    if (production::nalozi::NasilnoPostavi(id, false)) osveziRed();
}

void F_RN_Kratki_Braven_Lista::Stampaj() {
    if (brojRedova() == 0) return;
    // The printed rows come from the grid and not from a new Lista call; the totals are those of
    // the columns named in the description's `sume`.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), s("Radni nalozi"), RecordSet(), opis().sume);
    Prvi();
}

void F_RN_Kratki_Braven_Lista::StampajJedan() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The lines go into a variable of their own before the header is read. From here on z refers
    // to the recordset inside rn_, so another rn_.Vidi must not come before all fields are copied
    // into p.
    const RecordSet stavke = rn_.IzlistajStavkeZaStampu(id);
    rn_.Vidi(id);
    if (!rn_.rsZJedno.IsOpen() || rn_.rsZJedno.RecordCount() == 0) return;
    rn_.rsZJedno.MoveFirst();
    const RecordSet& z = rn_.rsZJedno;
    rptRadniNalog_Braven::Podaci p;
    p.broj = DajTekstPolja(z.value(s("Znl_Br_Dok")));
    p.datum = DajDatumPolja(z.value(s("Znl_Datum"))).date().toString(s("dd.MM.yyyy"));
    p.proizvod = DajTekstPolja(z.value(s("Rob_NAZIV")));
    p.kolicina = DajBrojPolja(z.value(s("Znl_Kolicina")));
    // The stored price is printed here, not the materials per piece that PrepisiRed works out.
    p.cena = DajBrojPolja(z.value(s("Znl_Cena")));
    p.kupac = DajTekstPolja(z.value(s("Pl_Naziv")));
    Izv_Opsti::PrikaziIzvestaj(rptRadniNalog_Braven::Slozi(stavke, p),
                               modStampa::TrenutniStampac());
}

}  // namespace zorel
