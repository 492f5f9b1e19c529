/*
 * Runs the register of payment batches: headers in the main grid and the items of the current
 * header in a second one. Selekcija sets the type and period that Lista filters by, and Stavke
 * follows the header on which the grid stands. A change to an item goes to the database through
 * isplate_, is read back into the items grid, and then osveziZaglavlje re-reads the header so that
 * its totals agree. Grid rows can be re-read while this goes on, so the code returns to an item by
 * its Ifl_Id and not by its position.
 */
#include "payroll/isplate/F_Isplate_Fizickim_Licima_List.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/osobe/F_FL_Izbor.h"
#include "payroll/clsStampa.h"
#include "payroll/isplate/F_Isplate_Fizickim_Licima_Det.h"
#include "payroll/isplate/F_Isplate_Fizickim_Licima_Kartica.h"
#include "payroll/isplate/F_Isplate_Fizickim_Licima_Sel.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/GridKolone.h"
#include "ui/forma/SelekcijaOtvaranja.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/report/modStampa.h"

#include <QLabel>
#include <QMenu>
#include <QTableView>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovIsplataFLList = s("Isplate fizickim licima");
const QString kNaslovIsplateFL = s("Isplate");
const QString kNaslovIsplataFL = s("Isplata");

// Lista and red both build their sets from this table, so a single header read by red fits the
// grid's rows. A field listed here but not returned by the class's set is filled with Null.
constexpr forma::PoljeKopije kPoljaListeIsplataFL[] = {
    {"Zifl_Id", AdoTip::adInteger, 4},      {"Zifl_Red_Br", AdoTip::adInteger, 4},
    {"Zifl_Datum", AdoTip::adDate, 8},      {"Zifl_Datum_Isplate", AdoTip::adDate, 8},
    {"Vifl_Id", AdoTip::adInteger, 4},      {"Vifl_NAZIV", AdoTip::adVarWChar, 100},
    {"Npl_Id", AdoTip::adInteger, 4},       {"Npl_NAZIV", AdoTip::adVarWChar, 50},
    {"Vifl_Doprinos", AdoTip::adDouble, 8}, {"Vifl_Doprinos_Zdravstvo", AdoTip::adDouble, 8},
    {"Vifl_Porez", AdoTip::adDouble, 8},    {"Vifl_Procenat_Normiranja", AdoTip::adDouble, 8},
    {"Vifl_OPJ", AdoTip::adInteger, 4},     {"Isplata_Neto", AdoTip::adDouble, 8},
    {"Broj_Isplata", AdoTip::adInteger, 4}, {"Vifl_Bruto_Koeficijent", AdoTip::adDouble, 8},
};

// Ifl_Red_Br has to stay in this table: Stavke looks up its index and writes the position there
// without testing for -1.
constexpr forma::PoljeKopije kPoljaStavkiIsplataFL[] = {
    {"Ifl_Id", AdoTip::adInteger, 4},       {"Fl_Id", AdoTip::adInteger, 4},
    {"Ifl_Red_Br", AdoTip::adInteger, 4},   {"Fl_Naziv", AdoTip::adVarWChar, 100},
    {"Ops_NAZIV", AdoTip::adVarWChar, 100}, {"MES_NAZIV", AdoTip::adVarWChar, 150},
    {"Ifl_Kolicina", AdoTip::adInteger, 4}, {"Ifl_Iznos", AdoTip::adDouble, 8},
    {"Ifl_Zaposlen", AdoTip::adBoolean, 1},
};

// Makes an empty set with the fields of the table; the array's length is deduced from the
// argument, so a table can grow without a count to maintain.
template <size_t N>
RecordSet skupIsplataFL(const forma::PoljeKopije (&polja)[N]) {
    QVector<PoljeDefinicija> p;
    for (const forma::PoljeKopije& f : polja)
        p.push_back({QLatin1String(f.ime), f.tip, f.velicina});
    return RecordSet::napravi(p);
}

// One row of the class's set in the fields of `polja`; a missing field is Null.
template <size_t N>
QVector<QVariant> redIsplateFL(const forma::PoljeKopije (&polja)[N], const RecordSet& izvor) {
    QVector<QVariant> red;
    for (const forma::PoljeKopije& f : polja) {
        const int i = izvor.indeksPolja(QLatin1String(f.ime));
        red << (i >= 0 ? izvor.value(i) : QVariant());
    }
    return red;
}

template <size_t N>
void prepisiIsplatuFL(const forma::PoljeKopije (&polja)[N], const RecordSet& izvor, RecordSet& rs) {
    rs.dodajRed(redIsplateFL(polja, izvor));
}

}  // namespace

// Ifl_Zaposlen is declared differently from the three other item cells: its flag is turned over in
// DugmeStavke, while edited values go through StavkaIzmenjena.
F_Isplate_Fizickim_Licima_List::F_Isplate_Fizickim_Licima_List(QWidget* parent)
    : Registar({.ime = s("F_Isplate_Fizickim_Licima_List"),
                .naslov = kNaslovIsplataFLList,
                .kolone = forma::koloneDokumenta(dokument::opisi(kZaglavljeIsplateFL)),
                .filteri = {s("Npl_NAZIV"), s("Vifl_NAZIV")},
                .sume = s("Isplata_Neto,Broj_Isplata"),
                .naslovExcela = s("Vanobra~unske isplate fizi~kim licima"),
                .naslovStampe = s("Vanobra~unske isplate fizi~kim licima"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stavke"), s("Sum"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .stavke = true,
                .koloneStavki = forma::koloneDokumenta(dokument::opisi(kStavkaIsplateFL)),
                .celijeStavki = {{s("Ifl_Red_Br"), true},
                                 {s("Ifl_Kolicina"), true},
                                 {s("Ifl_Iznos"), true},
                                 {s("Ifl_Zaposlen"), false, true}}},
               parent) {
    napraviDugmadStavki({.selekcija = [this] { Selekcija(); },
                         .dodajStavku = [this] { DodajStavku(); },
                         .brisiStavku = [this] { BrisiStavku(); },
                         .prikaziStavke = [this] { PrikaziStavke(); }});
    panel2_ = panelStatusa("Panel2");
    napraviMenije();
}

void F_Isplate_Fizickim_Licima_List::napraviMenije() {
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbLista", "1. Lista ", [this] { Stampaj(); });
    stavkaMenija(stampa, "tlbPojedinacno", "2. Pojedinacno", [this] { StampajJedan(); });
    stavkaMenija(stampa, "tlbMUNK", "3. M-UN", [this] { StampajMUNK(); });
    stavkaMenija(stampa, "tlbOPJSvi", "4. OPJ", [this] { StampajOPJ(); });
    stavkaMenija(stampa, "tlbZarade", "5. Virmani - za zarade",
                 [this] { StampajVirmaneZaIsplate(); });
    stavkaMenija(stampa, "tlbDoprinosi", "6. Virmani - porezi i doprinosi",
                 [this] { StampajVirmaneZaDoprinose(); });

    QMenu* m = meniRegistra("mnuIsplate", "Isplate..", "mnuIzmena");
    m->addSeparator();
    QMenu* izvoz = m->addMenu(modFont::ZaPrikaz(s("Izvoz podataka")));
    izvoz->setObjectName(s("mnuIzvoz"));
    // Excel export asks for the same right as printing, not the default of the entries around it.
    stavkaMenija(
        izvoz, "mnuExcel", "U Excel", [this] { UExcel(); }, PravoKomande::Stampa);
    izvoz->addSeparator();
    stavkaMenija(izvoz, "mnuFXZaIsplate", "FX virmani za isplate",
                 [this] { FxVirmaniZaIsplate(); });
    stavkaMenija(izvoz, "mnuVirmaniZaDoprinose", "FX virmani za doprinose i porez",
                 [this] { FxVirmaniZaDoprinose(); });
    izvoz->addSeparator();
    stavkaMenija(izvoz, "mnuHalkomZaIsplate", "Halkom - virmani za isplate",
                 [this] { HalkomVirmaniZaIsplate(); });
    stavkaMenija(izvoz, "mnuHalkomZaDoprinose", "Halkom - virmani za doprinose i porez",
                 [this] { HalkomVirmaniZaDoprinose(); });
    m->addSeparator();
    stavkaMenija(
        m, "mnuStampa", "Stampa", [this] { Stampaj(); }, PravoKomande::Stampa);
    m->addSeparator();
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKartica", "Kartica fizickog lica", [this] { Kartica(); });
    izlazNaTraci();
}

// The period of the current year at opening; leaving the selection closes the register.
void F_Isplate_Fizickim_Licima_List::Show() {
    // The whole current year is only the starting proposal: an opening on any day of 2024 gives
    // 01.01.2024 to 31.12.2024. Once a selection has been made, a later Show keeps the chosen
    // dates.
    if (!izabrano_) {
        const int godina = Sat::danas().year();
        dtOd = QDateTime(QDate(godina, 1, 1), QTime(0, 0));
        dtDo = QDateTime(QDate(godina, 12, 31), QTime(0, 0));
    }
    // The state is remembered before OtvoriPoSelekciji receives the flag, so the jump to the last
    // row happens only on an opening that began without a selection.
    const bool prvi = !izabrano_;
    if (OtvoriPoSelekciji(*this, izabrano_, [this] { Selekcija(); }) && prvi) Zadnji();
}

// The dialog starts from the current conditions and works on its own copies. Giving up therefore
// leaves the type and period unchanged and only sets blnOdustao in the session.
void F_Isplate_Fizickim_Licima_List::Selekcija() {
    F_Isplate_Fizickim_Licima_Sel sel(this);
    sel.lngViflId = lngViflId;
    sel.strVifl = strVifl;
    sel.dtOd = dtOd;
    sel.dtDo = dtDo;
    Modalno::PrikaziModalno(&sel);
    if (!sel.blnSelektovati) {
        sesija().blnOdustao = true;
        return;
    }
    lngViflId = sel.lngViflId;
    strVifl = sel.strVifl;
    dtOd = sel.dtOd;
    dtDo = sel.dtDo;
    panel2_->setText(modFont::UnicodeUWin(strVifl));
    // During the first opening the list is not loaded yet, so only the conditions are stored here
    // and the reading is left to the opening itself.
    if (!ucitan()) return;
    Ucitaj();
    Zadnji();
}

// 0 stands for no current header, and the callers test for it before they use the id.
int F_Isplate_Fizickim_Licima_List::tekuciId() const {
    return tekuciRed() < 0 ? 0 : int(DajBrojPolja(vrednost(s("Zifl_Id"))));
}

// Returns the set inside the grid's model, not a copy. Changes made through the reference are
// therefore changes to the shown data, and code that edits or deletes a row calls osvezi on the
// model afterwards where the view must follow.
RecordSet& F_Isplate_Fizickim_Licima_List::rsStavke() {
    return modRs::ModelGrida(gridStavki())->recordSet();
}

// The class reads the headers without conditions and the selection is applied here, row by row. A
// type id of 0 means all types, and an invalid bound leaves that side of the period open.
RecordSet F_Isplate_Fizickim_Licima_List::Lista() {
    RecordSet rs = skupIsplataFL(kPoljaListeIsplataFL);
    isplate_.IzlistajZaglavlja();
    if (isplate_.rsZlista.IsOpen())
        for (RecordSet r = isplate_.rsZlista.Clone(); !r.Eof(); r.MoveNext()) {
            if (lngViflId > 0 && int(DajBrojPolja(r.value(s("Vifl_Id")))) != lngViflId) continue;
            // Only the day is compared, so both ends of the period are included: with dtDo on
            // 31.12. a header from that day stays in, whatever its time. An invalid date sorts
            // before every valid one and so drops out when dtOd is set.
            const QDate dan = DajDatumPolja(r.value(s("Zifl_Datum"))).date();
            if (dtOd.isValid() && dan < dtOd.date()) continue;
            if (dtDo.isValid() && dan > dtDo.date()) continue;
            prepisiIsplatuFL(kPoljaListeIsplataFL, r, rs);
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// Reads one header in the same fields as the list, without applying the selection. If the header
// can't be read the set is empty, so callers that change the grid look at RecordCount first.
RecordSet F_Isplate_Fizickim_Licima_List::red(int ziflId) {
    RecordSet rs = skupIsplataFL(kPoljaListeIsplataFL);
    isplate_.VidiZaglavlje(ziflId);
    if (isplate_.rsZJedno.IsOpen() && !isplate_.rsZJedno.Eof())
        prepisiIsplatuFL(kPoljaListeIsplataFL, isplate_.rsZJedno, rs);
    rs.zavrsiUcitavanje();
    return rs;
}

// The items in the procedure's order, each shown with its position as its ordinal.
RecordSet F_Isplate_Fizickim_Licima_List::Stavke() {
    RecordSet rs = skupIsplataFL(kPoljaStavkiIsplataFL);
    const int id = tekuciId();
    // Item entry is switched on only when there is a header to attach items to.
    unosStavki(id > 0);
    if (id > 0) isplate_.Izlistaj(id);
    if (id > 0 && isplate_.rsLista.IsOpen()) {
        int rbr = 0;
        const int k = rs.indeksPolja(s("Ifl_Red_Br"));
        for (RecordSet r = isplate_.rsLista.Clone(); !r.Eof(); r.MoveNext()) {
            QVector<QVariant> red = redIsplateFL(kPoljaStavkiIsplataFL, r);
            // The position replaces the stored ordinal: items stored as 2, 5 and 9 show 1, 2 and
            // 3. sacuvajStavku later passes this shown number on to Izmeni.
            red[k] = ++rbr;
            rs.dodajRed(red);
        }
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// One line per condition that is set: the type (1) and the period (4).
RecordSet F_Isplate_Fizickim_Licima_List::Labele() {
    RecordSet rs = modStampa::NoviRsLabele();
    const auto red = [&](int rbr, const char* labela, const QString& tekst) {
        rs.AddNew();
        rs.setValue(s("Rbr"), rbr);
        rs.setValue(s("Labela"), QLatin1String(labela));
        rs.setValue(s("Tekst"), tekst);
        rs.Update();
    };
    if (lngViflId > 0) red(1, "Vrsta isplate:", strVifl);
    if (dtOd.isValid() || dtDo.isValid()) {
        QString period;
        if (dtOd.isValid()) period += s(" Od: ") + dtOd.toString(s("dd.MM.yyyy"));
        // The two leading spaces separate the parts and trimmed() drops the ones in front. Both
        // bounds give "Od: 01.01.2024  Do: 31.12.2024"; an upper bound alone gives "Do:
        // 31.12.2024".
        if (dtDo.isValid()) period += s("  Do: ") + dtDo.toString(s("dd.MM.yyyy"));
        red(4, "Za razdoblje:", period.trimmed());
    }
    // The set stands on the last added row, so it is taken back to the first one; an empty set has
    // no row to go to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// Gives back the id the dialog ends with. That is the id passed in unless something was saved, so
// a cancelled add yields 0 and a cancelled change yields the same header.
int F_Isplate_Fizickim_Licima_List::otvoriDetalj(int editMod, int ziflId) {
    F_Isplate_Fizickim_Licima_Det d(this);
    d.EditMod = editMod;
    d.Zifl_Id = ziflId;
    Modalno::PrikaziModalno(&d);
    return d.Zifl_Id;
}

// Shown whatever the selection until the list is read again, with its items area.
void F_Isplate_Fizickim_Licima_List::Dodaj() {
    const int id = otvoriDetalj(2, 0);
    if (id <= 0) return;
    const RecordSet r = red(id);
    if (r.RecordCount() > 0) DodajRed(r);
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

void F_Isplate_Fizickim_Licima_List::Izmeni() {
    if (tekuciRed() < 0) return;
    // The header is read again even if the dialog was cancelled, because the id comes back either
    // way; the row then shows what the database holds now.
    const RecordSet r = red(otvoriDetalj(1, tekuciId()));
    if (r.RecordCount() > 0) OsveziRed(r);
    OsveziStavke();
}

void F_Isplate_Fizickim_Licima_List::Vidi() {
    if (tekuciRed() < 0) return;
    otvoriDetalj(0, tekuciId());
}

void F_Isplate_Fizickim_Licima_List::Brisi() {
    if (tekuciRed() < 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovIsplateFL, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The row leaves the grid only after the class reports success, so a refused deletion keeps it
    // on screen.
    if (isplate_.BrisiZaglavlje(tekuciId()))
        UkloniRed();
    else
        modOpsti::PrikaziGresku(kNaslovIsplateFL, s("Neuspe{no brisanje"));
}

void F_Isplate_Fizickim_Licima_List::PrikaziStavke() {
    StavkeRegistra::prebaci(this);
    OsveziStavke();
}

// Called after items change, since the header row carries their total and count. The items are
// held while the row is replaced, so that they are not reloaded on account of it. Both early
// returns come before the hold begins, which keeps the true and false calls in balance; a new
// return between them would leave the items held.
void F_Isplate_Fizickim_Licima_List::osveziZaglavlje() {
    const int id = tekuciId();
    if (id <= 0) return;
    const RecordSet r = red(id);
    if (r.RecordCount() == 0) return;
    zadrziStavke(true);
    OsveziRed(r);
    zadrziStavke(false);
}

// Leaves out Ifl_Red_Br on purpose of the display: the line keeps its shown position when the
// stored item is read back. The caller has to put the row in edit or add state and call Update.
void F_Isplate_Fizickim_Licima_List::prepisiStavku(RecordSet& red, const RecordSet& izvor) {
    for (const char* polje : {"Ifl_Id", "Fl_Id", "Fl_Naziv", "Ops_NAZIV", "Ifl_Kolicina",
                              "Ifl_Iznos", "MES_NAZIV", "Ifl_Zaposlen"})
        red.setValue(QLatin1String(polje), izvor.value(QLatin1String(polje)));
}

void F_Isplate_Fizickim_Licima_List::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0) return;
    const F_FL_Izbor::Rezultat fl = F_FL_Izbor::Izaberi();
    if (fl.Fl_Id <= 0) return;
    // The next ordinal is sought only among the items of this header, through the condition on
    // Zifl_Id.
    const int redBr =
        DajSledeciBroj(s("Isplate_Fizickim_Licima"), s("Ifl_Red_Br"), {Uslov{s("Zifl_Id"), id}});
    // Type, payment method and date are taken from the current header row, and the item starts
    // with quantity 1 and amount 0. That is why the amount is opened for editing at the end.
    const int ifl = isplate_.Dodaj(
        id, int(DajBrojPolja(vrednost(s("Vifl_Id")))), int(DajBrojPolja(vrednost(s("Npl_Id")))),
        fl.Fl_Id, redBr, DajDatumPolja(vrednost(s("Zifl_Datum"))), 1, 0, QString(), fl.FL_Zaposlen);
    if (ifl <= 0) return;
    isplate_.Vidi(ifl);
    RecordSet& l = rsStavke();
    if (isplate_.rsJedno.IsOpen() && !isplate_.rsJedno.Eof() && l.IsOpen()) {
        const int n = l.RecordCount();
        l.AddNew();
        prepisiStavku(l, isplate_.rsJedno);
        // The shown ordinal continues the lines on screen, so after three lines the new one is 4,
        // whatever redBr was stored.
        l.setValue(s("Ifl_Red_Br"), n + 1);
        l.Update();
        StavkeRegistra::naLiniju(gridStavki(), "Ifl_Id", ifl);
    }
    osveziZaglavlje();
    // The line is sought again because the header refresh comes in between, and the editor must
    // open on the new item.
    StavkeRegistra::naLiniju(gridStavki(), "Ifl_Id", ifl);
    StavkeRegistra::urediPolje(gridStavki(), "Ifl_Iznos");
}

// Writes the current line with the type, method and date of the header row and the rest from the
// line itself. The flag zaposlen comes as a parameter because DugmeStavke passes the opposite of
// what the set still holds. With zaglavlje false the header row is not read again.
void F_Isplate_Fizickim_Licima_List::sacuvajStavku(bool zaposlen, bool zaglavlje) {
    const int ifl = StavkeRegistra::tekuca(gridStavki(), "Ifl_Id");
    if (ifl <= 0 || tekuciId() <= 0) return;
    RecordSet& l = rsStavke();
    isplate_.Izmeni(
        ifl, int(DajBrojPolja(vrednost(s("Vifl_Id")))), int(DajBrojPolja(vrednost(s("Npl_Id")))),
        int(DajBrojPolja(l.value(s("Fl_Id")))), int(DajBrojPolja(l.value(s("Ifl_Red_Br")))),
        DajDatumPolja(vrednost(s("Zifl_Datum"))), int(DajBrojPolja(l.value(s("Ifl_Kolicina")))),
        DajBrojPolja(l.value(s("Ifl_Iznos"))), QString(), zaposlen);
    // The item is read back whatever Izmeni returned, so the line shows the stored values and not
    // merely the typed ones.
    isplate_.Vidi(ifl);
    if (isplate_.rsJedno.IsOpen() && !isplate_.rsJedno.Eof()) {
        prepisiStavku(l, isplate_.rsJedno);
        l.Update();
    }
    modRs::ModelGrida(gridStavki())->osvezi();
    if (zaglavlje) osveziZaglavlje();
    StavkeRegistra::naLiniju(gridStavki(), "Ifl_Id", ifl);
}

void F_Isplate_Fizickim_Licima_List::StavkaIzmenjena(int kolona) {
    if (StavkeRegistra::tekuca(gridStavki(), "Ifl_Id") <= 0) return;
    // A change in column 0 is saved without refreshing the header; a change in another column also
    // re-reads it.
    sacuvajStavku(DajLogickoPolja(rsStavke().value(s("Ifl_Zaposlen"))), kolona != 0);
}

void F_Isplate_Fizickim_Licima_List::DugmeStavke(int kolona) {
    // compare gives 0 for equal names, so this leaves for every column except Ifl_Zaposlen.
    if (opis().koloneStavki.value(kolona).polje.compare(s("Ifl_Zaposlen"), Qt::CaseInsensitive))
        return;
    if (StavkeRegistra::tekuca(gridStavki(), "Ifl_Id") <= 0) return;
    sacuvajStavku(!DajLogickoPolja(rsStavke().value(s("Ifl_Zaposlen"))), true);
}

void F_Isplate_Fizickim_Licima_List::GreskaStavke() {
    modOpsti::PrikaziGresku(s("Stavka interne otpremnice"), s("Greska"));
}

// The row leaves the list as it stands: the others keep their shown ordinals until reloaded.
void F_Isplate_Fizickim_Licima_List::BrisiStavku() {
    const int ifl = StavkeRegistra::tekuca(gridStavki(), "Ifl_Id");
    if (ifl <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovIsplataFL, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (isplate_.Brisi(ifl)) {
        // Delete acts on the set's current row, so the current line is taken again right before
        // it, after the question and the database call.
        StavkeRegistra::tekuca(gridStavki(), "Ifl_Id");
        rsStavke().Delete();
        modRs::ModelGrida(gridStavki())->osvezi();
    } else {
        modOpsti::PrikaziGresku(kNaslovIsplataFL, s("Neuspe{no brisanje"));
    }
    // Reached after a failed deletion as well, so the header row is re-read in both cases.
    osveziZaglavlje();
}

void F_Isplate_Fizickim_Licima_List::Stampaj() {
    if (brojRedova() == 0) return;
    // The base class's print runs with the items held, so its work on the header grid does not
    // reload them. The test for an empty grid stands before the hold, and the release must follow
    // the call.
    zadrziStavke(true);
    Registar::Stampaj();
    zadrziStavke(false);
    Prvi();
}

void F_Isplate_Fizickim_Licima_List::UExcel() {
    zadrziStavke(true);
    Registar::UExcel();
    zadrziStavke(false);
    Prvi();
}

void F_Isplate_Fizickim_Licima_List::Sume() {
    if (brojRedova() == 0) return;
    // The row is remembered because the summing may move the grid; PostaviRed puts the user back
    // where they were.
    const int red = tekuciRed();
    zadrziStavke(true);
    Registar::Sume();
    zadrziStavke(false);
    PostaviRed(red);
}

void F_Isplate_Fizickim_Licima_List::StampajJedan() {
    if (tekuciRed() < 0) return;
    // Takes the items as the grid shows them, while the header is read anew by red, so the print
    // has the current header over the visible lines.
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    modStampa::NapuniLabeleFiltera(
        red(tekuciId()), stavke, grid(), gridStavki(),
        s("Vanobra~unska isplata br. ") + DajTekstPolja(vrednost(s("Zifl_Red_Br"))).trimmed(),
        s("Ifl_Iznos"), QString(), true, QString(), s("x"), s("x"), false, s("x"), 2, true, s("x"));
    osveziZaglavlje();
}

// Opens the card for the person on the current item. Since lngFlId is set above 0 beforehand, the
// card does not ask for a person; without an item there is nothing to open.
void F_Isplate_Fizickim_Licima_List::Kartica() {
    const int fl = int(DajBrojPolja(StavkeRegistra::vrednost(gridStavki(), "Fl_Id")));
    if (fl <= 0) return;
    F_Isplate_Fizickim_Licima_Kartica k;
    k.lngFlId = fl;
    k.strFl = DajTekstPolja(StavkeRegistra::vrednost(gridStavki(), "Fl_Naziv"));
    Modalno::PrikaziModalno(&k);
}

void F_Isplate_Fizickim_Licima_List::StampajOPJ() {
    if (tekuciRed() < 0) return;
    const int opj = int(DajBrojPolja(vrednost(s("Vifl_OPJ"))));
    // Types with a form number outside 1 to 8 print nothing and show no message.
    if (opj < 1 || opj > 8) return;
    clsStampa st;
    // The method is found by name at run time: form 3 calls Odstampaj_OPJ_3 with the header's id.
    // It must be known to Qt's meta-object system and take a single int. Otherwise invokeMethod
    // returns false and the user is told through MeniNijeDefinisan, and a renamed method would
    // show up only here, not when compiling.
    const QByteArray clan = "Odstampaj_OPJ_" + QByteArray::number(opj);
    if (!QMetaObject::invokeMethod(&st, clan.constData(), Q_ARG(int, tekuciId())))
        modMetod::MeniNijeDefinisan();
}

}  // namespace zorel
