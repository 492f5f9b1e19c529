/*
 * Runs the register of exchange-difference calculations, with the headers above and the lines of
 * the current header below. Rows read through cls_ are copied into record sets of a fixed layout,
 * which feed the grids. Changes to a line go through sacuvajStavku, whether they come from a typed
 * amount, a chosen partner or a chosen invoice. Most changes first ask zakljucan, which reads the
 * posted flag afresh. After a write the affected row or lines are read again, so the grids show
 * what is stored.
 */
#include "finance/kompenzacije/F_Obracun_Kursnih_Razlika_Lista.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "finance/kompenzacije/F_Obracun_Kursnih_Razlika_Det.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovObracunKursnihRazlikaLista = QStringLiteral("Obracun");
// Posting and unposting both pass this code, so the two calls must keep using the same one.
const QString kKod = QStringLiteral("OKR");
const QString kIznosObracunKursnihRazlikaLista = QStringLiteral("##,##0.00");

modRs::KolonaGrida kolonaObracunKursnihRazlikaLista(const char* polje, const char* naslov,
                                                    int sirina, int poravnanje,
                                                    const QString& format = {}) {
    return {s(polje), s(naslov), sirina, true, poravnanje, format};
}

// Lista and procitaj share this layout, so a single header read afresh has the same columns as the
// list row it replaces. Rows are filled by position: a column added or moved here needs the same
// change in dodajZObracunKursnihRazlikaLista.
RecordSet noviZObracunKursnihRazlikaLista() {
    using namespace AdoTip;
    return RecordSet::napravi({{s("Zokr_Id"), adInteger, 4},
                               {s("Zokr_Red_Br"), adInteger, 4},
                               {s("Zokr_Br_Dok"), adVarWChar, 8},
                               {s("Zokr_Datum"), adDate, 8},
                               {s("Val_Id"), adInteger, 4},
                               {s("Val_Naziv"), adVarWChar, 100},
                               {s("Zokr_Kurs"), adDouble, 8},
                               {s("Zokr_Napomena"), adVarWChar, 150},
                               {s("Duguje"), adDouble, 8},
                               {s("Potrazuje"), adDouble, 8},
                               {s("Zokr_Proknjizeno_Fin"), adBoolean, 1}});
}

// The values follow the column order of noviZObracunKursnihRazlikaLista. The posted flag is
// brought to -1 or 0 whatever non-zero value the source holds: 1 becomes -1, and a null, which
// toInt reads as 0, stays 0.
void dodajZObracunKursnihRazlikaLista(const RecordSet& z, RecordSet& u) {
    u.dodajRed({z.value(s("Zokr_Id")), z.value(s("Zokr_Red_Br")), z.value(s("Zokr_Br_Dok")),
                z.value(s("Zokr_Datum")), z.value(s("Val_Id")), z.value(s("Val_NAZIV")),
                z.value(s("Zokr_Kurs")), z.value(s("Zokr_Napomena")),
                DajBrojPolja(z.value(s("Duguje"))), DajBrojPolja(z.value(s("Potrazuje"))),
                z.value(s("Zokr_Proknjizeno_Fin")).toInt() != 0 ? -1 : 0});
}

// Red_Br is not read from the source; Stavke counts it while loading. The order of the columns
// must match the list of values in stavka.
RecordSet noveStavkeObracunKursnihRazlikaLista() {
    using namespace AdoTip;
    return RecordSet::napravi({{s("Sokr_Id"), adInteger, 4},
                               {s("Red_Br"), adInteger, 4},
                               {s("Pl_Id"), adInteger, 4},
                               {s("Pl_Naziv"), adVarWChar, 100},
                               {s("Zur_Id"), adInteger, 4},
                               {s("Zur_Red_Br"), adInteger, 4},
                               {s("Zir_Id"), adInteger, 4},
                               {s("Zir_Red_Br"), adInteger, 4},
                               {s("Sokr_Duguje"), adDouble, 8},
                               {s("Sokr_Potrazuje"), adDouble, 8}});
}

// redBr comes from the caller because it is the line's place in the grid, not part of the stored
// line. Sokr_Id is what identifies a line when it is written or deleted.
QVariantList stavka(const RecordSet& l, const QVariant& redBr) {
    return {l.value(s("Sokr_Id")),     redBr,
            l.value(s("Pl_Id")),       l.value(s("Pl_Naziv")),
            l.value(s("Zur_Id")),      l.value(s("Zur_Red_Br")),
            l.value(s("Zir_Id")),      l.value(s("Zir_Red_Br")),
            l.value(s("Sokr_Duguje")), l.value(s("Sokr_Potrazuje"))};
}

const modRs::KoloneGrida& koloneStavkiObracunKursnihRazlikaLista() {
    namespace P = modRs::Poravnanje;
    // Built once, on the first call, and then kept, so the returned reference stays valid. The
    // constructor and DodajStavku both use it and thus see the same columns.
    static const modRs::KoloneGrida k{
        kolonaObracunKursnihRazlikaLista("Red_Br", "Rbr", 600, P::Centar),
        kolonaObracunKursnihRazlikaLista("Pl_Naziv", "Pravno lice", 3000, P::Levo),
        kolonaObracunKursnihRazlikaLista("Zur_Red_Br", "Ulazni ra~un", 1200, P::Centar),
        kolonaObracunKursnihRazlikaLista("Zir_Red_Br", "Izlazni ra~un", 1200, P::Centar),
        kolonaObracunKursnihRazlikaLista("Sokr_Duguje", "Duguje", 1400, P::Desno,
                                         kIznosObracunKursnihRazlikaLista),
        kolonaObracunKursnihRazlikaLista("Sokr_Potrazuje", "Potra`uje", 1400, P::Desno,
                                         kIznosObracunKursnihRazlikaLista)};
    return k;
}

}  // namespace

// The frame gets its columns, filters, sums and buttons as one description. The body then wires
// the lines grid, where amounts are typed in place while the partner and the invoices are picked
// by a click. The menus are built last.
F_Obracun_Kursnih_Razlika_Lista::F_Obracun_Kursnih_Razlika_Lista(QWidget* parent)
    : Registar(
          {.ime = s("F_Obracun_Kursnih_Razlika_Lista"),
           .naslov = s("Obracun"),
           .kolone = {kolonaObracunKursnihRazlikaLista("Zokr_Red_Br", "Red br", 700,
                                                       modRs::Poravnanje::Centar),
                      kolonaObracunKursnihRazlikaLista("Zokr_Br_Dok", "Broj oznaka", 1200,
                                                       modRs::Poravnanje::Levo),
                      kolonaObracunKursnihRazlikaLista("Zokr_Datum", "Datum", 900,
                                                       modRs::Poravnanje::Centar, s("dd.mm.yy")),
                      kolonaObracunKursnihRazlikaLista("Val_Naziv", "Valuta", 1500,
                                                       modRs::Poravnanje::Levo),
                      kolonaObracunKursnihRazlikaLista("Zokr_Kurs", "Kurs", 1200,
                                                       modRs::Poravnanje::Desno, s("##,##0.0000")),
                      kolonaObracunKursnihRazlikaLista("Duguje", "Duguje", 1400,
                                                       modRs::Poravnanje::Desno,
                                                       kIznosObracunKursnihRazlikaLista),
                      kolonaObracunKursnihRazlikaLista("Potrazuje", "Potra`uje", 1400,
                                                       modRs::Poravnanje::Desno,
                                                       kIznosObracunKursnihRazlikaLista),
                      kolonaObracunKursnihRazlikaLista("Zokr_Proknjizeno_Fin", "Knj.", 500,
                                                       modRs::Poravnanje::Centar)},
           .filteri = {s("Zokr_Br_Dok"), s("Val_Naziv")},
           .sume = s("Duguje,Potrazuje"),
           .naslovExcela = s("Lista obra~una kursnih razlika"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                      s("Filter"), s("Trazi"), s("Stavke"), s("Sum"), s("Prvi"), s("Prethodni"),
                      s("Sledeci"), s("Zadnji")},
           .stavke = true,
           .koloneStavki = koloneStavkiObracunKursnihRazlikaLista(),
           .udeoZaglavlja = 2.2},
          parent) {
    napraviDugmadStavki(
        {{}, [this] { DodajStavku(); }, [this] { BrisiStavku(); }, [this] { PrikaziStavke(); }});
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    // Only the two amounts can be typed. Partner and invoice ids must come from a chooser, so
    // their columns stay closed to the editor and react to the click handler below.
    m->setIzmenljivaPolja({s("Sokr_Duguje"), s("Sokr_Potrazuje")});
    gridStavki()->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    // The signal gives the edited row, which need not be the current one any more; stavkaIzmenjena
    // therefore receives it and selects it again.
    connect(m, &RecordSetModel::izmenjeno, this, [this](int red, int) {
        RadnjaKorisnika(opis().ime, s("S_Grid_AfterColUpdate"), [&] { stavkaIzmenjena(red); });
    });
    connect(gridStavki(), &QTableView::clicked, this, [this, m](const QModelIndex& i) {
        // The column is recognised by its field name, not its index, so reordering
        // koloneStavkiObracunKursnihRazlikaLista does not break the clicks. A click on any other
        // column does nothing here.
        const QString polje = m->imePolja(i.column());
        RadnjaKorisnika(opis().ime, s("S_Grid_ButtonClick"), [&] {
            if (polje == QLatin1String("Pl_Naziv"))
                DugmePartnera();
            else if (polje == QLatin1String("Zur_Red_Br"))
                DugmeRacuna(true);
            else if (polje == QLatin1String("Zir_Red_Br"))
                DugmeRacuna(false);
        });
    });
    napraviMenije();
}

void F_Obracun_Kursnih_Razlika_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Printer2", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbLista", "1. Lista", "Stampa");
    // Printing one calculation is offered here and again in the Obracun menu, as adding and
    // deleting a line are offered both there and on the line buttons. Each pair calls the same
    // method, so behaviour belongs in the method and not in the menu entry.
    stavkaMenija(stampa, "tlbJedan", "2. Jedan obracun", [this] { StampajJedan(); });

    QMenu* m = meniRegistra("mnuObracun", "Obracun..");
    stavkaMenija(m, "mnuDodajStavku", "Dodaj stavku", [this] { DodajStavku(); });
    stavkaMenija(m, "mnuBrisiStavku", "Brisi stavku", [this] { BrisiStavku(); });
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    QMenu* excel = izvoz->addMenu(s("U Excel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    excel->menuAction()->setObjectName(s("mnuExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Lista", [this] { UExcel(); });
    stavkaMenija(excel, "mnuExcelPojedinacno", "Pojedinacno", [this] { IzveziJedan(); });
    QMenu* st = m->addMenu(s("Stampa"));
    postaviPravo(st, PravoKomande::Stampa);
    st->menuAction()->setObjectName(s("mnuStampa"));
    stavkaMenija(st, "mnuStampaLista", "Lista", "Stampa");
    stavkaMenija(st, "mnuStampaPojedinacno", "Pojedinacno", [this] { StampajJedan(); });
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* knj = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knj, "mnuKnjizenje", "Knjizenje u finansijsko", [this] { Proknjizi(); });
    stavkaMenija(knj, "mnuRasknjizavanje", "Rasknizavanje", [this] { Rasknjizi(); });
    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuPravljenje", "Pravljenje stavki", [this] { NapraviStavke(); });
    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKartica", "Kartica (finansijska) partnera",
                 [this] { KarticaPartnera(); });
    izlazNaTraci();
}

void F_Obracun_Kursnih_Razlika_Lista::Show() {
    // The first call is noted before the frame is shown, and the jump to the last row follows it.
    // Later calls leave the user on the row where he was.
    const bool prvi = !prikazan_;
    prikazan_ = true;
    Registar::Show();
    if (prvi) {
        setWindowTitle(s("Obracun"));
        Zadnji();
    }
}

int F_Obracun_Kursnih_Razlika_Lista::tekuciId() const {
    // 0 stands for no current row. Callers test for a value above 0 before they read or write
    // anything.
    return tekuciRed() < 0 ? 0 : vrednost(s("Zokr_Id")).toInt();
}

int F_Obracun_Kursnih_Razlika_Lista::tekucaStavka() const {
    // A missing value becomes 0 through toInt, which callers treat as no line.
    return StavkeRegistra::vrednost(gridStavki(), "Sokr_Id").toInt();
}

RecordSet F_Obracun_Kursnih_Razlika_Lista::Lista() {
    cls_.IzlistajZaglavljaKursnihRazlika();
    RecordSet z = noviZObracunKursnihRazlikaLista();
    RecordSet& l = cls_.rsZokrLista;
    // A closed source gives an open but empty list rather than a closed one. The rows are copied,
    // so the list does not change when cls_ fills its own record set again.
    if (l.IsOpen())
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) dodajZObracunKursnihRazlikaLista(l, z);
    z.zavrsiUcitavanje();
    return z;
}

RecordSet F_Obracun_Kursnih_Razlika_Lista::Stavke() {
    // Without a current header the query still runs, with -1, an id treated as none throughout
    // this class, and the grid gets the empty layout.
    cls_.IzlistajStavkeKursnihRazlika(tekuciId() > 0 ? tekuciId() : -1);
    RecordSet r = noveStavkeObracunKursnihRazlikaLista();
    RecordSet& l = cls_.rsSokrLista;
    int rb = 0;
    // Lines are numbered from 1 at each load. When the second of three lines is deleted, the
    // former third shows 2 after the refresh.
    if (l.IsOpen())
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) r.dodajRed(stavka(l, ++rb));
    r.zavrsiUcitavanje();
    return r;
}

// Reads one header from the database in the layout of the list. A closed record set means the
// calculation is gone, so callers must test IsOpen before taking values. The set is left on its
// first row, ready for value().
RecordSet F_Obracun_Kursnih_Razlika_Lista::procitaj(int zokrId) {
    cls_.VidiZaglavljeKursneRazlike(zokrId);
    if (!cls_.rsZokrJedan.IsOpen() || cls_.rsZokrJedan.Eof()) return RecordSet();
    RecordSet z = noviZObracunKursnihRazlikaLista();
    dodajZObracunKursnihRazlikaLista(cls_.rsZokrJedan, z);
    z.zavrsiUcitavanje();
    z.MoveFirst();
    return z;
}

void F_Obracun_Kursnih_Razlika_Lista::osveziTekuci() {
    // Used where the header's totals or posted flag may have changed without a need to load the
    // whole list. If the header is gone, the row stays as it was.
    const RecordSet r = procitaj(tekuciId());
    if (r.IsOpen()) OsveziRed(r);
}

// Tells whether the current calculation is posted, and shows the message itself, so callers just
// return on true. The flag is read from the database because the row in the grid may be older than
// a posting done elsewhere. A header that is gone counts as not locked.
bool F_Obracun_Kursnih_Razlika_Lista::zakljucan() {
    const RecordSet r = procitaj(tekuciId());
    if (!r.IsOpen() || r.value(s("Zokr_Proknjizeno_Fin")).toInt() == 0) return false;
    modOpsti::PrikaziGresku(kNaslovObracunKursnihRazlikaLista, s("Dokument je proknji`en"));
    return true;
}

void F_Obracun_Kursnih_Razlika_Lista::Dodaj() {
    F_Obracun_Kursnih_Razlika_Det d(this);
    d.EditMod = 2;
    d.Zokr_Id = 0;
    Modalno::PrikaziModalno(&d);
    // A cancelled dialog leaves Zokr_Id at 0 and the list is not loaded again. The lines are
    // opened in either case if they are hidden.
    if (d.Zokr_Id > 0) {
        Ucitaj();
        Zadnji();
    }
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

// There is no lock test here, because the dialog refuses to save a posted header on its own. The
// row is read again even after a cancel, which also brings in changes made elsewhere.
void F_Obracun_Kursnih_Razlika_Lista::Izmeni() {
    if (tekuciId() <= 0) return;
    F_Obracun_Kursnih_Razlika_Det d(this);
    d.EditMod = 1;
    d.Zokr_Id = tekuciId();
    Modalno::PrikaziModalno(&d);
    osveziTekuci();
}

void F_Obracun_Kursnih_Razlika_Lista::Vidi() {
    if (tekuciId() <= 0) return;
    F_Obracun_Kursnih_Razlika_Det d(this);
    // With 0 the dialog reads the stored header, and its Snimi returns before any write, so the
    // row needs no refresh.
    d.EditMod = 0;
    d.Zokr_Id = tekuciId();
    Modalno::PrikaziModalno(&d);
}

void F_Obracun_Kursnih_Razlika_Lista::Brisi() {
    // The lock is tested before the question, so the user is not asked to confirm something that
    // would then be refused.
    if (tekuciId() <= 0 || zakljucan()) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovObracunKursnihRazlikaLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.BrisiZaglavljeKursneRazlike(tekuciId()))
        return modOpsti::PrikaziGresku(kNaslovObracunKursnihRazlikaLista, s("Neuspe{no brisanje"));
    UkloniRed();
    Ucitaj();
}

void F_Obracun_Kursnih_Razlika_Lista::NapraviStavke() {
    if (tekuciId() <= 0) return;
    cls_.NapraviStavkeObracunaKursnihRazlika(tekuciId());
    OsveziStavke();
}

void F_Obracun_Kursnih_Razlika_Lista::DodajStavku() {
    if (tekuciId() <= 0 || zakljucan()) return;
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    if (r.Pl_Id <= 0) return;
    // The new line has a partner but no invoices and zero amounts. It adds nothing to the header's
    // totals, so only the lines are read again.
    const int sokr = cls_.DodajStavkuKursneRazlike(tekuciId(), r.Pl_Id, 0, 0, 0, 0);
    if (sokr <= 0) return;
    OsveziStavke();
    // The reload loses the position, so the new line is found again by its id.
    StavkeRegistra::prikazi(gridStavki(), modRs::ModelGrida(gridStavki())->recordSet(),
                            koloneStavkiObracunKursnihRazlikaLista(), "Sokr_Id", sokr);
}

void F_Obracun_Kursnih_Razlika_Lista::BrisiStavku() {
    const int sokr = tekucaStavka();
    if (sokr <= 0 || zakljucan()) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovObracunKursnihRazlikaLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.BrisiStavkuKursneRazlike(sokr))
        return modOpsti::PrikaziGresku(kNaslovObracunKursnihRazlikaLista, s("Neuspe{no brisanje"));
    // The header row is read again too, since its totals can change with the deleted line.
    osveziTekuci();
    OsveziStavke();
}

// Writes the whole current line: the ids come from the caller, the amounts from the grid as they
// stand. A change of partner or invoice therefore keeps the amounts. The caller must make the
// intended line current and test the lock beforehand, as neither is done here.
void F_Obracun_Kursnih_Razlika_Lista::sacuvajStavku(int plId, int zurId, int zirId) {
    const int sokr = tekucaStavka();
    if (sokr <= 0) return;
    const auto v = [&](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    cls_.IzmeniStavkuKursneRazlike(sokr, plId, zurId, zirId, DajBrojPolja(v("Sokr_Duguje")),
                                   DajBrojPolja(v("Sokr_Potrazuje")));
    // The row is remembered before the reload, which rebuilds the lines. Selecting it afterwards
    // lets the user go on from the same place; -1 means there was none.
    const int red = gridStavki()->currentIndex().row();
    OsveziStavke();
    if (red >= 0) gridStavki()->selectRow(red);
}

void F_Obracun_Kursnih_Razlika_Lista::stavkaIzmenjena(int red) {
    // Reading the stored lines again drops the amount just typed into a posted calculation.
    if (zakljucan()) return OsveziStavke();
    // sacuvajStavku works on the current line, and finishing an edit can move the current line on.
    // Without this selection, an amount typed in row 2 could lead to row 3 being written.
    gridStavki()->selectRow(red);
    const auto v = [&](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p).toInt(); };
    sacuvajStavku(v("Pl_Id"), v("Zur_Id"), v("Zir_Id"));
    // Comes after the write, so that the header's totals are read with the new amount. The partner
    // and invoice buttons skip this step because they leave the amounts alone.
    osveziTekuci();
}

void F_Obracun_Kursnih_Razlika_Lista::DugmePartnera() {
    if (tekucaStavka() <= 0 || zakljucan()) return;
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    if (r.Pl_Id <= 0 || r.Pl_Id == StavkeRegistra::vrednost(gridStavki(), "Pl_Id").toInt()) return;
    // Both invoices are cleared, since they were chosen for the former partner. Choosing the same
    // partner again returns above and keeps them.
    sacuvajStavku(r.Pl_Id, 0, 0);
}

// The invoice the line has is cleared; otherwise the chooser of the line's partner.
void F_Obracun_Kursnih_Razlika_Lista::DugmeRacuna(bool ulazni) {
    if (tekucaStavka() <= 0 || zakljucan()) return;
    const auto v = [&](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p).toInt(); };
    const int pl = v("Pl_Id");
    const int ima = v(ulazni ? "Zur_Id" : "Zir_Id");
    if (ima > 0) return sacuvajStavku(pl, 0, 0);
    // The chooser is made by name and known only as a QObject, so the partner goes in and the
    // choice comes out through properties. The partner must be set before the form is shown, and
    // the pointer keeps the form alive until the result has been read.
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(ulazni ? s("F_UR_Izbor") : s("F_IR_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngPlId", pl);
    Modalno::PrikaziModalno(f.get());
    const int izabran = f->property(ulazni ? "Zur_Id" : "Zir_Id").toInt();
    if (izabran <= 0 || izabran == ima) return;
    // Choosing an invoice on one side sets the other side to 0. With invoice 42, the incoming
    // column writes (pl, 42, 0) and the outgoing one (pl, 0, 42).
    sacuvajStavku(pl, ulazni ? izabran : 0, ulazni ? 0 : izabran);
}

void F_Obracun_Kursnih_Razlika_Lista::Proknjizi() {
    if (tekuciId() <= 0) return;
    const RecordSet r = procitaj(tekuciId());
    if (!r.IsOpen()) return;
    // The flag comes from the fresh read, so a calculation posted elsewhere is not posted twice
    // from an old row. The comma with void() drops the message box's result, letting a method
    // without a return value end in one statement.
    if (r.value(s("Zokr_Proknjizeno_Fin")).toInt() != 0)
        return modOpsti::PrikaziPoruku(2, 2, s("Obra~un kursnih razlika"),
                                       s("Dokument je ve} proknji`en")),
               void();
    clsDokument d;
    d.Proknjizi_U_Finansijsko(kKod, tekuciId(), DajTekstPolja(r.value(s("Zokr_Br_Dok"))),
                              s("Zokr_Id"), s("Zokr_Proknjizeno_Fin"),
                              r.value(s("Zokr_Datum")).toDateTime(), 0, true, QString(),
                              QDateTime(), QString());
    // The outcome of the call is left in OdlukaKnjizenja and handled here. The row is read again
    // after that, whatever the outcome, so the flag shown is the stored one.
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    osveziTekuci();
}

void F_Obracun_Kursnih_Razlika_Lista::Rasknjizi() {
    if (tekuciId() <= 0) return;
    const RecordSet r = procitaj(tekuciId());
    if (!r.IsOpen()) return;
    // The reverse test of Proknjizi: only a posted calculation goes on. The same code, key and
    // flag column names are passed as in posting.
    if (r.value(s("Zokr_Proknjizeno_Fin")).toInt() == 0)
        return modOpsti::PrikaziPoruku(2, 2, kNaslovObracunKursnihRazlikaLista,
                                       s("Dokument nije proknji`en")),
               void();
    clsDokument d;
    d.Rasknjizi_Iz_Finansijskog(kKod, tekuciId(), DajTekstPolja(r.value(s("Zokr_Br_Dok"))),
                                s("Zokr_Id"), s("Zokr_Proknjizeno_Fin"));
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    osveziTekuci();
}

void F_Obracun_Kursnih_Razlika_Lista::KarticaPartnera() {
    if (tekuciId() <= 0) return;
    // The partner is that of the current line, not of the header, which has none. Without a
    // current line the command does nothing.
    const int pl = StavkeRegistra::vrednost(gridStavki(), "Pl_Id").toInt();
    if (pl <= 0) return;
    QObject* k = modMetod::NapraviFormu(s("F_PL_Devizna_Kartica"));
    if (!k) return modMetod::MeniNijeDefinisan();
    k->setProperty("lngFlId", 0);
    k->setProperty("strFlNaziv", QString());
    k->setProperty("lngPlId", pl);
    k->setProperty("strPlNaziv", DajTekstPolja(StavkeRegistra::vrednost(gridStavki(), "Pl_Naziv")));
    if (auto* w = qobject_cast<QWidget*>(k)) modMetod::Prikazi(w);
}

void F_Obracun_Kursnih_Razlika_Lista::StampajJedan() {
    if (tekuciId() <= 0) return;
    RecordSet z = procitaj(tekuciId());
    if (!z.IsOpen()) return;
    // The header is read afresh, but the lines are the very record set behind the grid, taken by
    // reference. The print thus gets the lines as they are shown.
    RecordSet& stavke = modRs::ModelGrida(gridStavki())->recordSet();
    modStampa::NapuniLabeleFiltera(
        z, stavke, grid(), gridStavki(),
        s("Obra~un kursnih razlika br. ") + DajTekstPolja(z.value(s("Zokr_Br_Dok"))), QString(),
        QString(), true, QString(), s("x"), s("x"), false, s("x"), 2, true, s("x"));
    osveziTekuci();
}

void F_Obracun_Kursnih_Razlika_Lista::IzveziJedan() {
    if (tekuciId() <= 0) return;
    RecordSet z = procitaj(tekuciId());
    if (!z.IsOpen()) return;
    // Unlike the print, the export receives just the header's record set; the lines are reached
    // through their grid.
    modExcel::NapuniLabeleFiltera(
        z, grid(), gridStavki(),
        s("Obra~un kursnih razlika br. ") + DajTekstPolja(z.value(s("Zokr_Br_Dok"))));
    osveziTekuci();
}

void F_Obracun_Kursnih_Razlika_Lista::PrikaziStavke() {
    StavkeRegistra::prebaci(this);
    // The lines are read after the switch, so the panel shows those of the current header.
    OsveziStavke();
}

}  // namespace zorel
