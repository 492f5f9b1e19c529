/*
 * Runs the register of VAT calculations: a grid of headers and, below it, a grid with the lines of
 * the current one. Rows come from cls_ and are copied into record sets built here, so the full
 * list and a single reread row have the same columns. Commands that change or post a calculation
 * first reread it to learn its posted flag, act, and then refresh the grid. Posting is handed to
 * clsDokument and the tax return to an object created by name. The helpers share cls_, whose
 * result sets are overwritten by each read.
 */
#include "ledger/pdv/F_Obracun_PDV_Lista.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ledger/pdv/F_Obracun_PDV_Det.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <cmath>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovObracunPDVLista = QStringLiteral("Obracun PDV");
// These names must match columns of praznaLista; the same string serves the register's totals and
// those of the printed list.
const QString kSumeObracunPDVLista = QStringLiteral("Ulazni_Porez,Izlazni_Porez,Porez");
const QString kDatumObracunPDVLista = QStringLiteral("dd.mm.yyyy");
const QString kIznosObracunPDVLista = QStringLiteral("##,##0.00");

// The column order here is the order in which dodajRedObracunPDVLista supplies its values, so a
// column added to one must be added at the same place in the other.
RecordSet praznaLista() {
    return RecordSet::napravi({{QStringLiteral("Zop_ID"), AdoTip::adInteger, 4},
                               {QStringLiteral("Zop_Red_Br"), AdoTip::adInteger, 4},
                               {QStringLiteral("Zop_Br_Dok"), AdoTip::adVarWChar, 15},
                               {QStringLiteral("Zop_Datum_Od"), AdoTip::adDate, 8},
                               {QStringLiteral("Zop_Datum_Do"), AdoTip::adDate, 8},
                               {QStringLiteral("Zop_Datum_Obracuna"), AdoTip::adDate, 8},
                               {QStringLiteral("Ulazni_Porez"), AdoTip::adDouble, 8},
                               {QStringLiteral("Izlazni_Porez"), AdoTip::adDouble, 8},
                               {QStringLiteral("Porez"), AdoTip::adDouble, 8},
                               {QStringLiteral("Zop_Proknjizeno_Fin"), AdoTip::adBoolean, 1}});
}

// Porez is not read but computed as output tax less input tax: 1200 and 450 give 750 to pay, 300
// and 450 give -150. A null amount converts to 0. The posted flag is reduced to -1 or 0, so a
// source value of 1 is stored as -1.
void dodajRedObracunPDVLista(const RecordSet& iz, RecordSet& u) {
    const double ulazni = iz.value(QStringLiteral("Ulazni_Porez")).toDouble();
    const double izlazni = iz.value(QStringLiteral("Izlazni_Porez")).toDouble();
    u.dodajRed({iz.value(QStringLiteral("Zop_Id")), iz.value(QStringLiteral("Zop_Red_Br")),
                iz.value(QStringLiteral("Zop_Br_Dok")), iz.value(QStringLiteral("Zop_Datum_Od")),
                iz.value(QStringLiteral("Zop_Datum_Do")),
                iz.value(QStringLiteral("Zop_Datum_Obracuna")), ulazni, izlazni, izlazni - ulazni,
                iz.value(QStringLiteral("Zop_Proknjizeno_Fin")).toInt() != 0 ? -1 : 0});
}

}  // namespace

// The whole register is described as data for the base class. The column names must exist in the
// record sets built by praznaLista and Stavke. Sop_Id is left out of koloneStavki although Stavke
// supplies it, because cmdBrisiStavku_Click needs it but the user does not.
F_Obracun_PDV_Lista::F_Obracun_PDV_Lista(QWidget* parent)
    : Registar(
          {.ime = QStringLiteral("F_Obracun_PDV_Lista"),
           .naslov = kNaslovObracunPDVLista,
           .kolone = {{QStringLiteral("Zop_Red_Br"), QStringLiteral("Red br"), 700},
                      {QStringLiteral("Zop_Br_Dok"), QStringLiteral("Broj- oznaka"), 1300},
                      {QStringLiteral("Zop_Datum_Od"), QStringLiteral("Datum od"), 1100, true,
                       modRs::Poravnanje::Opste, kDatumObracunPDVLista},
                      {QStringLiteral("Zop_Datum_Do"), QStringLiteral("Datum do"), 1100, true,
                       modRs::Poravnanje::Opste, kDatumObracunPDVLista},
                      {QStringLiteral("Zop_Datum_Obracuna"), QStringLiteral("Datum obra~una"), 1300,
                       true, modRs::Poravnanje::Opste, kDatumObracunPDVLista},
                      {QStringLiteral("Ulazni_Porez"), QStringLiteral("Ulazni porez"), 1500, true,
                       modRs::Poravnanje::Opste, kIznosObracunPDVLista},
                      {QStringLiteral("Izlazni_Porez"), QStringLiteral("Izlazni porez"), 1500, true,
                       modRs::Poravnanje::Opste, kIznosObracunPDVLista},
                      {QStringLiteral("Porez"), QStringLiteral("Porez za uplatu"), 1500, true,
                       modRs::Poravnanje::Opste, kIznosObracunPDVLista},
                      {QStringLiteral("Zop_Proknjizeno_Fin"), QStringLiteral("Knj. fin."), 700}},
           .filteri = {QStringLiteral("Zop_Br_Dok")},
           .sume = kSumeObracunPDVLista,
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Vidi"), QStringLiteral("Sort"), QStringLiteral("Selekcija"),
                      QStringLiteral("Filter"), QStringLiteral("Trazi"), QStringLiteral("Stavke"),
                      QStringLiteral("Sum"), QStringLiteral("Prvi"), QStringLiteral("Prethodni"),
                      QStringLiteral("Sledeci"), QStringLiteral("Zadnji")},
           .stavke = true,
           .koloneStavki = {{QStringLiteral("Sop_Red_Br"), QStringLiteral("Rbr"), 600},
                            {QStringLiteral("Sop_Dokument"), QStringLiteral("Dokument"), 1200},
                            {QStringLiteral("Sop_Element"), QStringLiteral("Element"), 3500},
                            {QStringLiteral("Sop_Osnovica"), QStringLiteral("Osnovica"), 1500, true,
                             modRs::Poravnanje::Opste, kIznosObracunPDVLista},
                            {QStringLiteral("Sop_Porez"), QStringLiteral("Porez"), 1500, true,
                             modRs::Poravnanje::Opste, kIznosObracunPDVLista}}},
          parent) {
    // The frame is found by its object name, not through a member, so it has to exist under this
    // name once the base constructor has run.
    auto* frm = findChild<QFrame*>(QStringLiteral("frmStavke"));
    cmdBrisiStavku = StavkeRegistra::dugme(frm, "cmdBrisiStavku", "Bri{i");
    // "Dodaj" beside the lines has no action: lines come only from "Pravljenje stavki".
    cmdDodajStavku = StavkeRegistra::dugme(frm, "cmdDodajStavku", "Dodaj");
    connect(cmdBrisiStavku, &QPushButton::clicked, this,
            &F_Obracun_PDV_Lista::cmdBrisiStavku_Click);
    // Without a "Stavke" action the connection is skipped and the lines can still be opened by
    // Dodaj, which calls PrikaziStavke itself.
    if (auto* a = findChild<QAction*>(QStringLiteral("Stavke")))
        connect(a, &QAction::triggered, this, &F_Obracun_PDV_Lista::PrikaziStavke);
    napraviMenije();
}

F_Obracun_PDV_Lista::~F_Obracun_PDV_Lista() = default;

// Printing is offered both on the toolbar and inside the "Obracun PDV.." menu. Both entries call
// the same methods, so a change in behaviour belongs in the method and not in one of the lambdas.
void F_Obracun_PDV_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Printer2", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista ", [this] { Stampaj(); });
    stavkaMenija(stampa, "tlbPojedinacno", "2. Pojedinacan obracun", [this] { StampajJedan(); });
    stavkaMenija(stampa, "tlbPrijava", "3. PDV prijava", [this] { PDVPrijava(); });

    QMenu* m = meniRegistra("mnuObracun", "Obracun PDV..");
    QMenu* izvoz = m->addMenu(QStringLiteral("Izvoz podataka"));
    // The right is set on each submenu separately: the export menus are marked Slobodno, the print
    // menu Stampa.
    postaviPravo(izvoz, PravoKomande::Slobodno);
    // The name goes on the menu's action, which is what represents a submenu inside its parent
    // menu.
    izvoz->menuAction()->setObjectName(QStringLiteral("mnuIzvoz"));
    QMenu* excel = izvoz->addMenu(QStringLiteral("U Excel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    excel->menuAction()->setObjectName(QStringLiteral("mnuExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Lista", [this] { UExcel(); });
    stavkaMenija(excel, "mnuExcelPojedinacno", "Pojedinacno", [this] { IzveziJedan(); });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    QMenu* st = m->addMenu(QStringLiteral("Stampa"));
    postaviPravo(st, PravoKomande::Stampa);
    st->menuAction()->setObjectName(QStringLiteral("mnuStampa"));
    stavkaMenija(st, "mnuStampaLista", "Lista", [this] { Stampaj(); });
    stavkaMenija(st, "mnuStampaPojedinacno", "Pojedinacno", [this] { StampajJedan(); });
    stavkaMenija(m, "mnuIzlaz1", "Izlaz");

    QMenu* knj = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knj, "mnuKnjizenje", "Knjizenje u finansijsko",
                 [this] { KnjizenjeUFinansijsko(); });
    stavkaMenija(knj, "mnuRasknjizavanje", "Rasknjizavanje iz finansijskog",
                 [this] { RasknjizavanjeIzFinansijskog(); });
    QMenu* alati = meniNaTraci("mnuAlati", ".. Programski alati..");
    stavkaMenija(alati, "mnuPravljenjeStavki", "Pravljenje stavki", [this] { PravljenjeStavki(); });
    izlazNaTraci();
}

// The title and the jump to the last row belong to the first showing only; a later Show leaves the
// user's position as it was. As Lista sorts by ordinal, the last row is the end of that order.
void F_Obracun_PDV_Lista::Show() {
    const bool prvi = !prikazan_;
    prikazan_ = true;
    Registar::Show();
    if (prvi) {
        setWindowTitle(kNaslovObracunPDVLista);
        Zadnji();
    }
}

// Text or null that does not convert to a number gives 0, as QVariant::toInt does.
int F_Obracun_PDV_Lista::tekuciZopId() const { return vrednost(QStringLiteral("Zop_ID")).toInt(); }

// Returns the model's own record set, not a copy, so a change made through it reaches the grid's
// data. The lines grid must already have a model.
RecordSet& F_Obracun_PDV_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

// If the query leaves no open set, the result is still a set with all columns and no rows, so the
// grid keeps its structure. Rows are added first, then loading is closed, then the sort is set;
// keep that order.
RecordSet F_Obracun_PDV_Lista::Lista() {
    cls_.Izlistaj();
    RecordSet rs = praznaLista();
    if (cls_.rsZlista.IsOpen())
        for (RecordSet z = cls_.rsZlista.Clone(); !z.Eof(); z.MoveNext())
            dodajRedObracunPDVLista(z, rs);
    rs.zavrsiUcitavanje();
    rs.setSort(QStringLiteral("Zop_Red_Br"));
    return rs;
}

// The current calculation's lines, without those whose base and tax are both 0.
RecordSet F_Obracun_PDV_Lista::Stavke() {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Sop_Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Sop_Red_Br"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Sop_Dokument"), AdoTip::adVarWChar, 10},
                                       {QStringLiteral("Sop_Element"), AdoTip::adVarWChar, 100},
                                       {QStringLiteral("Sop_Osnovica"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Sop_Porez"), AdoTip::adDouble, 8}});
    const int zop = tekuciZopId();
    // Cleared before the read, so that a read that yields nothing cannot show the lines of the
    // calculation loaded before it.
    cls_.rsSlista = RecordSet();
    cls_.IzlistajStavke(zop);
    if (cls_.rsSlista.IsOpen())
        for (RecordSet s = cls_.rsSlista.Clone(); !s.Eof(); s.MoveNext()) {
            const double osnovica = s.value(QStringLiteral("Sop_Osnovica")).toDouble();
            const double porez = s.value(QStringLiteral("Sop_Porez")).toDouble();
            // Amounts below half a hundredth would show as 0.00 and count as zero. Base 0.004 with
            // tax 0 is dropped; base 0 with tax 0.01 stays, and so does base -10 with tax 0,
            // because the absolute value is compared.
            if (std::fabs(osnovica) < 0.005 && std::fabs(porez) < 0.005) continue;
            rs.dodajRed({s.value(QStringLiteral("Sop_Id")), s.value(QStringLiteral("Sop_Red_Br")),
                         s.value(QStringLiteral("Sop_Dokument")),
                         s.value(QStringLiteral("Sop_Element")), osnovica, porez});
        }
    rs.zavrsiUcitavanje();
    rs.setSort(QStringLiteral("Sop_Red_Br"));
    return rs;
}

// With no current row an unopened set is shown instead of querying lines for an id that does not
// exist.
void F_Obracun_PDV_Lista::ucitajStavke() {
    StavkeRegistra::prikazi(gridStavki(), tekuciRed() < 0 ? RecordSet() : Stavke(),
                            opis().koloneStavki);
}

// Reads one calculation afresh and returns it as a one-row set shaped like the list, ready for
// DodajRed or OsveziRed. The old result is dropped first, so a failed read cannot pass for the
// previous calculation. When nothing is found the returned set is not open, which callers test
// with IsOpen.
RecordSet F_Obracun_PDV_Lista::procitaj(int zopId) {
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(zopId);
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.Eof()) return RecordSet();
    RecordSet red = praznaLista();
    dodajRedObracunPDVLista(cls_.rsZJedno, red);
    red.zavrsiUcitavanje();
    return red;
}

// Asks cls_ again instead of trusting the flag in the grid, which may be out of date if the
// calculation was posted elsewhere after the list was loaded. A calculation that is not found
// counts as not posted.
bool F_Obracun_PDV_Lista::proknjizen(int zopId) {
    const RecordSet r = procitaj(zopId);
    return r.IsOpen() && r.value(QStringLiteral("Zop_Proknjizeno_Fin")).toInt() != 0;
}

// Rereads the header row as well as the lines, because the tax totals in the header are delivered
// by the same read and may have changed with them.
void F_Obracun_PDV_Lista::osveziRed() {
    if (tekuciRed() < 0) return;
    OsveziRed(procitaj(tekuciZopId()));
    ucitajStavke();
}

// Searches the grid rows in their present order and stops at the first match; if the id is not
// there, the current row does not move. The field's index in the record set is used as the grid
// column, so the two must keep the same order.
void F_Obracun_PDV_Lista::staniNa(int zopId) {
    const int k = rsZ().indeksPolja(QStringLiteral("Zop_ID"));
    for (int r = 0; r < brojRedova(); ++r)
        if (lista::Vrednost(grid(), r, k).toInt() == zopId) return PostaviRed(r);
}

void F_Obracun_PDV_Lista::Dodaj() {
    F_Obracun_PDV_Det d(this);
    d.EditMod = 2;
    // Starts at 0, so a value above 0 after the dialog closes means that something was saved.
    d.Zop_Id = 0;
    Modalno::PrikaziModalno(&d);
    if (d.Zop_Id > 0) {
        DodajRed(procitaj(d.Zop_Id));
        // If the grid still has no rows after the addition, the whole list is loaded instead.
        if (brojRedova() == 0) Ucitaj();
        // Sorting again can move the new row away from the end, so after the model is refreshed it
        // is looked up by id and only then are its lines loaded.
        rsZ().setSort(QStringLiteral("Zop_Red_Br"));
        modRs::ModelGrida(grid())->osvezi();
        staniNa(d.Zop_Id);
        ucitajStavke();
    }
    // PrikaziStavke switches the lines on or off, so without this test it would hide lines already
    // shown. It runs after a cancelled dialog too.
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

void F_Obracun_PDV_Lista::Izmeni() {
    const int id = tekuciZopId();
    // Checked before the dialog opens, so the user does not fill in changes that would then be
    // turned down.
    if (proknjizen(id))
        return modOpsti::PrikaziGresku(kNaslovObracunPDVLista,
                                       QStringLiteral("Dokument je proknji`en"));
    F_Obracun_PDV_Det d(this);
    d.EditMod = 1;
    d.Zop_Id = id;
    Modalno::PrikaziModalno(&d);
    // Done after a cancelled dialog as well, which also brings in changes made elsewhere in the
    // meantime.
    osveziRed();
}

void F_Obracun_PDV_Lista::Vidi() {
    F_Obracun_PDV_Det d(this);
    // No posted check is needed here: with EditMod 0 the dialog's Snimi writes nothing.
    d.EditMod = 0;
    d.Zop_Id = tekuciZopId();
    Modalno::PrikaziModalno(&d);
}

void F_Obracun_PDV_Lista::Brisi() {
    const int id = tekuciZopId();
    if (proknjizen(id))
        return modOpsti::PrikaziGresku(kNaslovObracunPDVLista,
                                       QStringLiteral("Dokument je proknji`en"));
    // Any answer other than IzlazDa, including closing the question, leaves the calculation in
    // place.
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovObracunPDVLista,
                                QStringLiteral("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (!cls_.Brisi(id))
        return modOpsti::PrikaziGresku(kNaslovObracunPDVLista,
                                       QStringLiteral("Neuspe{no brisanje"));
    // The row leaves the grid only after the deletion has succeeded. The lines are then reloaded
    // for whichever row is now current, or emptied if none is left.
    UkloniRed();
    ucitajStavke();
}

void F_Obracun_PDV_Lista::cmdBrisiStavku_Click() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    // Nothing happens without a lines model, without lines or without a current header, so the
    // Sop_Id read further down comes from a filled grid.
    if (!m || m->rowCount() == 0 || tekuciRed() < 0) return;
    if (proknjizen(tekuciZopId()))
        return modOpsti::PrikaziGresku(kNaslovObracunPDVLista,
                                       QStringLiteral("Obracun PDV je proknji`eno"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovObracunPDVLista,
                                QStringLiteral("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (!cls_.BrisiStavku(StavkeRegistra::vrednost(gridStavki(), "Sop_Id").toInt()))
        return modOpsti::PrikaziGresku(kNaslovObracunPDVLista,
                                       QStringLiteral("Neuspe{no brisanje"));
    // Refreshes the header too, since its input and output tax may differ once a line is gone.
    osveziRed();
}

// Refused while posted: the lines would no longer match what the ledger holds.
void F_Obracun_PDV_Lista::PravljenjeStavki() {
    if (tekuciRed() < 0) return;
    const int id = tekuciZopId();
    if (proknjizen(id))
        return modOpsti::PrikaziGresku(kNaslovObracunPDVLista,
                                       QStringLiteral("Dokument je proknji`en"));
    // The lines are made by cls_ from the calculation's id alone; the refresh that follows shows
    // them together with the new totals.
    cls_.NapraviStavke(id);
    osveziRed();
}

void F_Obracun_PDV_Lista::KnjizenjeUFinansijsko() {
    if (tekuciRed() < 0) return;
    // The row is read anew, and this one copy supplies the flag, the document number and the
    // posting date, so the three agree with each other.
    const RecordSet r = procitaj(tekuciZopId());
    if (!r.IsOpen()) return;
    if (r.value(QStringLiteral("Zop_Proknjizeno_Fin")).toInt() != 0) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovObracunPDVLista,
                                QStringLiteral("Dokument je ve} proknji`en"));
        // The grid evidently showed an old state, so the row is refreshed before leaving.
        return osveziRed();
    }
    // clsDokument works on documents in general, so it is told the kind "PDV", the id, and the
    // names of the key and posted-flag fields. A renamed field must be changed here and in the
    // reverse posting below. The calculation date, not today's, is passed as the document's date.
    clsDokument d;
    d.Proknjizi_U_Finansijsko(QStringLiteral("PDV"), tekuciZopId(),
                              DajTekstPolja(r.value(QStringLiteral("Zop_Br_Dok"))),
                              QStringLiteral("Zop_Id"), QStringLiteral("Zop_Proknjizeno_Fin"),
                              DajDatumPolja(r.value(QStringLiteral("Zop_Datum_Obracuna"))), 0, true,
                              QString(), QDateTime(), QString());
    // The outcome left in d is handled before the row is reread, so the grid shows the flag as it
    // stands afterwards.
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    osveziRed();
}

void F_Obracun_PDV_Lista::RasknjizavanjeIzFinansijskog() {
    if (tekuciRed() < 0) return;
    const RecordSet r = procitaj(tekuciZopId());
    if (!r.IsOpen()) return;
    // The reverse of the test for posting: an unposted calculation is only reported and its row
    // refreshed. Unlike posting, the call below needs no date.
    if (r.value(QStringLiteral("Zop_Proknjizeno_Fin")).toInt() == 0) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovObracunPDVLista,
                                QStringLiteral("Dokument nije proknji`en"));
        return osveziRed();
    }
    clsDokument d;
    d.Rasknjizi_Iz_Finansijskog(QStringLiteral("PDV"), tekuciZopId(),
                                DajTekstPolja(r.value(QStringLiteral("Zop_Br_Dok"))),
                                QStringLiteral("Zop_Id"), QStringLiteral("Zop_Proknjizeno_Fin"));
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    osveziRed();
}

void F_Obracun_PDV_Lista::PrikaziStavke() {
    StavkeRegistra::prebaci(this);
    // Loaded after the switch, so lines that have just become visible belong to the current row.
    ucitajStavke();
}

// The id is remembered before the base class computes the totals and the row is found again by it,
// so the user stays on the same calculation even if the base moves the selection.
void F_Obracun_PDV_Lista::Sume() {
    const int id = tekuciZopId();
    Registar::Sume();
    staniNa(id);
}

void F_Obracun_PDV_Lista::Stampaj() {
    if (brojRedova() == 0) return;
    // Takes the rows from the grid and not from a new query, so the printout follows what the user
    // has on screen.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), QStringLiteral("Lista obra~una "), RecordSet(),
                            kSumeObracunPDVLista);
    Prvi();
}

void F_Obracun_PDV_Lista::UExcel() {
    if (brojRedova() == 0) return;
    modExcel::IzveziListu(grid(), QStringLiteral("Lista obra~una PDV"));
    Prvi();
}

// The current row without its ordinal and posted flag, which stay out of a printed header.
RecordSet F_Obracun_PDV_Lista::zaglavljeZaIzlaz() {
    // procitaj builds a new set, so blanking the two fields changes neither the grid nor the
    // stored calculation.
    RecordSet z = procitaj(tekuciZopId());
    if (!z.IsOpen()) return z;
    z.setValue(QStringLiteral("Zop_Red_Br"), QVariant());
    z.setValue(QStringLiteral("Zop_Proknjizeno_Fin"), QVariant());
    z.Update();
    return z;
}

void F_Obracun_PDV_Lista::StampajJedan() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    const QString broj = DajTekstPolja(vrednost(QStringLiteral("Zop_Br_Dok")));
    const RecordSet z = zaglavljeZaIzlaz();
    // The lines come from the lines grid, while the header is read again; osveziRed at the end
    // brings both grids up to date.
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    modStampa::NapuniLabeleFiltera(z, stavke, grid(), gridStavki(),
                                   QStringLiteral("Obracun PDV br. ") + broj, QString(), QString(),
                                   true, QString(), QStringLiteral("x"), QStringLiteral("x"), false,
                                   QStringLiteral("x"), 2, true, QStringLiteral("x"));
    osveziRed();
}

void F_Obracun_PDV_Lista::IzveziJedan() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    // Read from the grid row because zaglavljeZaIzlaz blanks the ordinal. The title here carries
    // the ordinal, whereas the printed one carries the document number.
    const QString rbr = DajTekstPolja(vrednost(QStringLiteral("Zop_Red_Br")));
    modExcel::NapuniLabeleFiltera(zaglavljeZaIzlaz(), grid(), gridStavki(),
                                  QStringLiteral("Obracun PDV br. ") + rbr);
    osveziRed();
}

// The return is printed by the statutory forms' clsStampa, reached through the dispatcher.
void F_Obracun_PDV_Lista::PDVPrijava() {
    if (tekuciRed() < 0) return;
    // The object is created by class name, so this form does not depend on the class at compile
    // time; a null result means the name is not available and is reported to the user.
    QObject* stampa = modMetod::NapraviFormu(QStringLiteral("clsStampa"));
    if (!stampa) return modMetod::MeniNijeDefinisan();
    // The method is also found by name at run time. Renaming it or changing its int parameter
    // would still compile, but the call would no longer reach it.
    QMetaObject::invokeMethod(stampa, "Odstampaj_PDV", Q_ARG(int, tekuciZopId()));
    // A plain object is deleted here once the call has returned; a widget is left alone, as it may
    // still be on screen.
    if (!stampa->isWidgetType()) delete stampa;
}

void F_Obracun_PDV_Lista::resizeEvent(QResizeEvent* e) {
    // The base class lays out the grids first, because the two buttons are then arranged by the
    // lines grid.
    Registar::resizeEvent(e);
    StavkeRegistra::rasporedi(gridStavki(), {cmdDodajStavku, cmdBrisiStavku});
}

}  // namespace zorel
