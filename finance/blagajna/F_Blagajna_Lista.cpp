/*
 * Runs the register of cash documents: a grid of documents and, below it, the lines of the current
 * one. Lista and Stavke read through cls_ and copy the rows into recordsets of a fixed shape,
 * which the grids show. Changing or deleting a document or its lines first asks otvoren whether
 * the stored document is still unposted, then writes through cls_ and reads the result back with
 * osvezi or ucitajStavke. The flag bonova_ picks the cash desk, and dtOd and dtDo limit the list.
 */
#include "finance/blagajna/F_Blagajna_Lista.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "finance/blagajna/F_Blagajna_Det.h"
#include "finance/blagajna/F_Blagajna_Sel.h"
#include "finance/blagajna/RacuniBlagajne.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovBlagajnaLista = QStringLiteral("Blagajna");
const QString kDatum = QStringLiteral("dd.mm.yyyy");
const QString kIznos = QStringLiteral("##,##0.00");

modRs::KolonaGrida kolona(const char* polje, const char* naslov, int sirina,
                          const QString& format = {}) {
    return {s(polje), s(naslov), sirina, true, modRs::Poravnanje::Opste, format};
}

// The shape of a document row in the grid. dodajZ fills it by position, so a column added or moved
// here must be added or moved there too.
RecordSet noviZ() {
    return RecordSet::napravi({{s("Zblg_ID"), AdoTip::adInteger, 4},
                               {s("Pl_ID"), AdoTip::adInteger, 4},
                               {s("Fl_ID"), AdoTip::adInteger, 4},
                               {s("Zblg_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zblg_Br_Dok"), AdoTip::adVarWChar, 15},
                               {s("Pl_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Fl_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Zblg_Opis"), AdoTip::adVarWChar, 150},
                               {s("Zblg_Datum"), AdoTip::adDate, 8},
                               {s("Zblg_Vreme"), AdoTip::adDate, 8},
                               {s("Zblg_Uplata"), AdoTip::adDouble, 8},
                               {s("Zblg_Isplata"), AdoTip::adDouble, 8},
                               {s("Zblg_Proknjizeno_Fin"), AdoTip::adBoolean, 1},
                               {s("Partner"), AdoTip::adVarWChar, 150}});
}

// Copies the current row of z to the end of u. Partner has no column of its own in the source: it
// is the legal person's name followed by the natural person's, and since a header holds one of
// them, "Alfa" and an empty name give "Alfa".
void dodajZ(const RecordSet& z, RecordSet& u) {
    const QString pl = DajTekstPolja(z.value(s("Pl_Naziv")));
    const QString fl = DajTekstPolja(z.value(s("Fl_Naziv")));
    // The posted flag is brought to -1 or 0, and Null stays Null, because Rasknjizi treats Null
    // differently from 0.
    const QVariant knj = z.value(s("Zblg_Proknjizeno_Fin"));
    u.dodajRed({z.value(s("Zblg_Id")), z.value(s("Pl_Id")), z.value(s("Fl_Id")),
                z.value(s("Zblg_Red_Br")), z.value(s("Zblg_Br_Dok")), z.value(s("Pl_Naziv")),
                z.value(s("Fl_Naziv")), z.value(s("Zblg_Opis")), z.value(s("Zblg_Datum")),
                z.value(s("Zblg_Vreme")), DajBrojPolja(z.value(s("Zblg_Uplata"))),
                DajBrojPolja(z.value(s("Zblg_Isplata"))),
                knj.isNull() ? QVariant() : QVariant(knj.toInt() != 0 ? -1 : 0), QString(pl + fl)});
}

// The shape of a line in the lower grid, filled by position in dodajStavku. Without rows it also
// serves as the empty list when no document is current.
RecordSet noveStavke() {
    return RecordSet::napravi({{s("Sblg_ID"), AdoTip::adInteger, 4},
                               {s("Vbp_ID"), AdoTip::adInteger, 4},
                               {s("Pl_ID"), AdoTip::adInteger, 4},
                               {s("Fl_ID"), AdoTip::adInteger, 4},
                               {s("Sblg_Red_Br"), AdoTip::adInteger, 4},
                               {s("Vbp_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Partner"), AdoTip::adVarWChar, 250},
                               {s("Sblg_Uplata"), AdoTip::adDouble, 8},
                               {s("Sblg_Isplata"), AdoTip::adDouble, 8},
                               {s("Sblg_Napomena"), AdoTip::adVarWChar, 150},
                               {s("Racun"), AdoTip::adVarWChar, 150},
                               {s("Upl_Duguje"), AdoTip::adDouble, 8},
                               {s("Upl_Potrazuje"), AdoTip::adDouble, 8},
                               {s("Veze"), AdoTip::adInteger, 4}});
}

// Joins a stored line with the summary of its payment links: Racun is the text shown, and Veze is
// the count that later locks the amounts and the partner.
void dodajStavku(const RecordSet& l, const RacuniBlagajne::Veze& v, RecordSet& u) {
    u.dodajRed({l.value(s("Sblg_Id")), l.value(s("Vbp_Id")), l.value(s("Pl_Id")),
                l.value(s("Fl_Id")), l.value(s("Sblg_Red_Br")), l.value(s("Vbp_NAZIV")),
                l.value(s("Partner")), DajBrojPolja(l.value(s("Sblg_Uplata"))),
                DajBrojPolja(l.value(s("Sblg_Isplata"))), l.value(s("Sblg_Napomena")), v.racun,
                l.value(s("Upl_Duguje")), l.value(s("Upl_Potrazuje")), v.broj});
}

// Built once, on the first call, and shared by every window. The click handler in the constructor
// looks for the field names Vbp_Naziv, Partner and Racun, so renaming one here disconnects its
// action.
const modRs::KoloneGrida& koloneStavki() {
    static const modRs::KoloneGrida k{kolona("Sblg_Red_Br", "Rbr", 600),
                                      kolona("Vbp_Naziv", "Vrsta uplate/isplate", 2500),
                                      kolona("Partner", "Pravno/fizi~ko lice", 2500),
                                      kolona("Sblg_Uplata", "Uplata", 1300, kIznos),
                                      kolona("Sblg_Isplata", "Isplata", 1300, kIznos),
                                      kolona("Racun", "Broj ra~una", 1500),
                                      kolona("Sblg_Napomena", "Napomena", 2500)};
    return k;
}

// The fields that can be typed in place. The type, the partner and the invoice are set by clicking
// their cells instead.
const QStringList& kucani() {
    static const QStringList k{s("Sblg_Red_Br"), s("Sblg_Uplata"), s("Sblg_Isplata"),
                               s("Sblg_Napomena")};
    return k;
}

// A Null flag counts as not posted, since it converts to 0. A closed or empty recordset also gives
// false, which is why otvoren tests for those itself.
bool jeProknjizen(const RecordSet& r) {
    return r.IsOpen() && !r.Eof() && r.value(s("Zblg_Proknjizeno_Fin")).toInt() != 0;
}

}  // namespace

F_Blagajna_Lista::F_Blagajna_Lista(QWidget* parent)
    : Registar(
          {.ime = s("F_Blagajna_Lista"),
           .naslov = kNaslovBlagajnaLista,
           .kolone = {kolona("Zblg_Red_Br", "Rbr", 600), kolona("Zblg_Br_Dok", "Br.dok.", 1000),
                      kolona("Zblg_Opis", "Opis", 2500),
                      kolona("Zblg_Datum", "Datum", 1100, kDatum),
                      kolona("Zblg_Vreme", "Vreme", 1000, s("HH:mm:ss")),
                      kolona("Zblg_Uplata", "Uplata", 1300, kIznos),
                      kolona("Zblg_Isplata", "Isplata", 1300, kIznos),
                      kolona("Partner", "Pravno/fizi~ko lice", 2500),
                      kolona("Zblg_Proknjizeno_Fin", "Knj.", 500)},
           .filteri = {s("Zblg_BR_DOK"), s("Zblg_Opis"), s("Partner")},
           .sume = s("Zblg_Uplata,Zblg_Isplata"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                      s("Filter"), s("Trazi"), s("Stavke"), s("Prvi"), s("Prethodni"), s("Sledeci"),
                      s("Zadnji")},
           .stavke = true,
           .koloneStavki = koloneStavki()},
          parent) {
    const auto [dodaj, brisi] =
        napraviDugmadStavki({[this] { Selekcija(); }, [this] { DodajStavku(); },
                             [this] { BrisiStavku(); }, [this] { PrikaziStavke(); }});
    cmdDodajStavku = dodaj;
    cmdBrisiStavku = brisi;

    // The grid's model serves for the window's whole life; Stavke later narrows its editable
    // fields for each document.
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    m->setIzmenljivaPolja(kucani());
    gridStavki()->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    // A fresh list of lines stands on its first line.
    connect(m, &QAbstractItemModel::modelReset, this, [this, m] {
        // A line that is already current is kept, and an empty list has no row to stand on.
        if (!gridStavki()->currentIndex().isValid() && m->rowCount() > 0)
            lista::PostaviRed(gridStavki(), 0);
    });
    // A typed cell is saved as soon as it is left changed; there is no separate save for the
    // lines.
    connect(m, &RecordSetModel::izmenjeno, this, [this](int red, int k) {
        RadnjaKorisnika(opis().ime, s("S_Grid_AfterColUpdate"), [&] { stavkaIzmenjena(red, k); });
    });
    // Cells of three columns act as buttons. The field is asked from the header by name, not by
    // column number, so the columns can be reordered without changing this handler.
    connect(gridStavki(), &QTableView::clicked, this, [this](const QModelIndex& i) {
        const QString polje =
            i.model()
                ->headerData(i.column(), Qt::Horizontal, RecordSetModel::UlogaPolja)
                .toString();
        const auto dugme = [&](void (F_Blagajna_Lista::*f)()) {
            RadnjaKorisnika(opis().ime, s("S_Grid_ButtonClick"), [&] { (this->*f)(); });
        };
        if (polje == QLatin1String("Vbp_Naziv"))
            dugme(&F_Blagajna_Lista::DugmeVrste);
        else if (polje == QLatin1String("Partner"))
            dugme(&F_Blagajna_Lista::DugmePartnera);
        else if (polje == QLatin1String("Racun"))
            dugme(&F_Blagajna_Lista::DugmeRacuna);
    });
    napraviMenije();
}

F_Blagajna_Lista::~F_Blagajna_Lista() = default;

// The two cash desks open in separate windows, told apart by object name. Otvori searches by this
// name and setBlnBlagajnaBonova sets it, so both must use this method.
QString F_Blagajna_Lista::ImeProzora(bool bonova) {
    return bonova ? s("F_Blagajna_Lista_Bonova") : s("F_Blagajna_Lista");
}

// Keeps one window for each cash desk: an open one is shown again, otherwise a new one is made.
// The desk is set before showing, so that the first load already reads the right documents.
// Nothing here keeps ownership, hence the deletion on close.
F_Blagajna_Lista* F_Blagajna_Lista::Otvori(bool bonova) {
    auto* f = qobject_cast<F_Blagajna_Lista*>(modMetod::OtvorenaForma(ImeProzora(bonova)));
    if (!f) {
        f = new F_Blagajna_Lista;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->setBlnBlagajnaBonova(bonova);
    }
    modMetod::Prikazi(f);
    return f;
}

// Before the first Show this only stores the desk and the window name; on a window already shown,
// a change of desk reads the documents again and then their lines.
void F_Blagajna_Lista::setBlnBlagajnaBonova(bool bonova) {
    const bool drugi = bonova != bonova_;
    bonova_ = bonova;
    setObjectName(ImeProzora(bonova));
    if (drugi && prikazan_) {
        Ucitaj();
        ucitajStavke();
    }
}

// Builds the menus on the bar and the register's own menu. Several commands appear in both under
// different object names, so a changed action has to be changed in each place, as with
// StampajListu.
void F_Blagajna_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbLista", "1. Lista", [this] { StampajListu(); });
    stavkaMenija(stampa, "tlbUplata", "2. Nalog za uplatu", [this] { NalogZaUplatu(); });
    stavkaMenija(stampa, "tlbIsplata", "3. Nalog za isplatu", [this] { NalogZaIsplatu(); });
    stavkaMenija(stampa, "tlbDnevnik", "4. Dnevnik Blagajne", [this] { DnevnikBlagajne(); });

    QMenu* m = meniRegistra("mnuBlagajna", "Blagajna..");
    stavkaMenija(m, "mnuDodajStavku", "Dodaj stavku", [this] { DodajStavku(); });
    stavkaMenija(m, "mnuBrisiStavku", "Brisi stavku", [this] { BrisiStavku(); });
    stavkaMenija(m, "mnuKopiranje", "Kopiranje", [this] { Kopiraj(); });
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    QMenu* excel = izvoz->addMenu(s("U Excel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    excel->menuAction()->setObjectName(s("mnuExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Lista ", [this] { IzveziListu(); });
    stavkaMenija(excel, "mnuExcelPojedinacno", "Pojedinacno", [this] { IzveziJedan(); });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    QMenu* st = m->addMenu(s("Stampa"));
    postaviPravo(st, PravoKomande::Stampa);
    st->menuAction()->setObjectName(s("mnuStampa"));
    stavkaMenija(st, "mnuStampaLista", "Lista", [this] { StampajListu(); });
    stavkaMenija(st, "mnuStampaPojedinacno", "Pojedinacno");
    stavkaMenija(m, "mnuIzlaz1", "Izlaz");

    QMenu* knj = meniNaTraci("mnuKnjizenja", "Knjizenja..");
    stavkaMenija(knj, "mnuKnjizenje", "Knjizenje u finansijsko", [this] { Proknjizi(); });
    // Kept in a member because Show enables or disables it by the session's posting mode.
    mnuRasknjizi = stavkaMenija(knj, "mnuRasknjizavanje", "Rasknjizavanje iz finansijskog",
                                [this] { Rasknjizi(); });
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKartica", "Finansijska kartica", [this] { FinansijskaKartica(); });
    izlazNaTraci();
}

// Sets the unposting item at each showing, since the session decides whether posting is one-way.
// The title is set only the first time, after the base class has shown the window.
void F_Blagajna_Lista::Show() {
    if (mnuRasknjizi) mnuRasknjizi->setEnabled(!sesija().blnJednosmernoKnjizenje);
    const bool prvi = !prikazan_;
    prikazan_ = true;
    Registar::Show();
    if (prvi) setWindowTitle(kNaslovBlagajnaLista);
}

// Gives 0 when no row is current, and procitaj and otvoren take 0 as no document.
int F_Blagajna_Lista::tekuciId() const {
    return tekuciRed() < 0 ? 0 : vrednost(s("Zblg_ID")).toInt();
}

// Callers take a result of 0 or less as no current line.
int F_Blagajna_Lista::tekucaStavka() const {
    return StavkeRegistra::vrednost(gridStavki(), "Sblg_ID").toInt();
}

// Refers to the recordset inside the model, not to a copy, so it must not be held across a reload
// of the lines.
RecordSet& F_Blagajna_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

// The documents of the cash desk within the period (whole date-times compared).
RecordSet F_Blagajna_Lista::Lista() {
    RecordSet rs = noviZ();
    if (cls_.Izlistaj(bonova_))
        for (RecordSet z = cls_.rsZlista.Clone(); !z.Eof(); z.MoveNext()) {
            // An invalid bound leaves its side open, and both bounds are included. With dtDo at 31
            // March 00:00, a document stored as 31 March 00:00 stays, while one at 31 March 08:00
            // drops out.
            const QDateTime d = z.value(s("Zblg_Datum")).toDateTime();
            if (dtOd.isValid() && d < dtOd) continue;
            if (dtDo.isValid() && d > dtDo) continue;
            dodajZ(z, rs);
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// The current document's lines with their links, read in one query for the document; typing
// only while it is open for changes.
RecordSet F_Blagajna_Lista::Stavke() {
    RecordSet rs = noveStavke();
    const int id = tekuciId();
    // Taken from the grid's row, which may be older than the database. It only governs typing;
    // stavkaIzmenjena asks the stored document again before it writes.
    const bool otvoreno = tekuciRed() >= 0 && vrednost(s("Zblg_Proknjizeno_Fin")).toInt() == 0;
    modRs::ModelGrida(gridStavki())->setIzmenljivaPolja(otvoreno ? kucani() : QStringList());
    // Emptied first, so that the lines of the previous document do not remain in the class when
    // there is nothing to read.
    cls_.rsSlista = RecordSet();
    if (id > 0 && cls_.IzlistajStavke(id)) {
        // The links are keyed by line id; a line without any gets a default Veze from the hash.
        const QHash<int, RacuniBlagajne::Veze> veze = RacuniBlagajne::ZaDokument(id);
        for (RecordSet l = cls_.rsSlista.Clone(); !l.Eof(); l.MoveNext())
            dodajStavku(l, veze.value(l.value(s("Sblg_Id")).toInt()), rs);
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// Reloads the lower grid and stands on the line sblgId if it is given. With no current document it
// shows an empty list instead of asking the database.
void F_Blagajna_Lista::ucitajStavke(int sblgId) {
    StavkeRegistra::prikazi(gridStavki(), tekuciRed() < 0 ? noveStavke() : Stavke(), koloneStavki(),
                            "Sblg_ID", sblgId);
}

// Reads one document from the database into a single row of the grid's shape, ready for DodajRed
// and OsveziRed. A closed recordset means that the id was not positive or the document was not
// found, so callers test IsOpen before using it.
RecordSet F_Blagajna_Lista::procitaj(int zblgId) {
    // Cleared so that a row from an earlier read cannot be taken for this document.
    cls_.rsZJedno = RecordSet();
    if (zblgId <= 0 || !cls_.Vidi(zblgId) || cls_.rsZJedno.Eof()) return RecordSet();
    RecordSet red = noviZ();
    dodajZ(cls_.rsZJedno, red);
    red.zavrsiUcitavanje();
    return red;
}

// Asks the database rather than the grid, so a posting made from another workstation since the
// list was read is noticed. A document that cannot be read counts as not open, and the change is
// refused.
bool F_Blagajna_Lista::otvoren(int zblgId) {
    const RecordSet r = procitaj(zblgId);
    return r.IsOpen() && !r.Eof() && !jeProknjizen(r);
}

// Refreshes the current document after a change: first its own row, whose totals come from the
// lines, then the lines, standing on sblgId. The rest of the list is not read again.
void F_Blagajna_Lista::osvezi(int sblgId) {
    if (tekuciRed() < 0) return;
    const RecordSet r = procitaj(tekuciId());
    if (r.IsOpen()) OsveziRed(r);
    ucitajStavke(sblgId);
}

// Searches the rows as the grid shows them; when the id is not among them the current row stays.
void F_Blagajna_Lista::staniNa(int zblgId) {
    const int k = rsZ().indeksPolja(s("Zblg_ID"));
    for (int r = 0; r < brojRedova(); ++r)
        if (lista::Vrednost(grid(), r, k).toInt() == zblgId) return PostaviRed(r);
}

// A new or copied document appended and made current; the list is read again when its filter
// hides it.
void F_Blagajna_Lista::dodajNovi(int zblgId) {
    const RecordSet r = procitaj(zblgId);
    if (!r.IsOpen()) return;
    DodajRed(r);
    if (brojRedova() == 0) Ucitaj();
    staniNa(zblgId);
    ucitajStavke();
}

// ---- documents ----

void F_Blagajna_Lista::Dodaj() {
    F_Blagajna_Det d(this);
    d.EditMod = 2;
    d.Zblg_Id = 0;
    d.blnBlagajnaBonova = bonova_;
    Modalno::PrikaziModalno(&d);
    // The id is still 0 when the dialog was left without saving, and then nothing is appended.
    if (d.Zblg_Id > 0) dodajNovi(d.Zblg_Id);
    // The test is needed because PrikaziStavke switches the pane over: called with the lines
    // visible, it would hide them.
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

// Serves both the Izmeni command and the copy just made by Kopiraj. The row and its lines are
// refreshed even after a cancelled dialog, which also picks up changes made elsewhere.
void F_Blagajna_Lista::izmeniTekuci() {
    const int id = tekuciId();
    if (!otvoren(id))
        return modOpsti::PrikaziGresku(kNaslovBlagajnaLista, s("Dokument je proknji`en"));
    F_Blagajna_Det d(this);
    d.EditMod = 1;
    d.Zblg_Id = id;
    Modalno::PrikaziModalno(&d);
    osvezi(tekucaStavka());
}

void F_Blagajna_Lista::Izmeni() { izmeniTekuci(); }

// Opens posted documents too, since mode 0 never saves; for the same reason nothing is refreshed
// afterwards.
void F_Blagajna_Lista::Vidi() {
    F_Blagajna_Det d(this);
    d.EditMod = 0;
    d.Zblg_Id = tekuciId();
    Modalno::PrikaziModalno(&d);
}

// The posted state is checked before the question, so the user is not asked about a document that
// cannot be deleted.
void F_Blagajna_Lista::Brisi() {
    const int id = tekuciId();
    if (!otvoren(id))
        return modOpsti::PrikaziGresku(kNaslovBlagajnaLista, s("Dokument je proknji`en"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovBlagajnaLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // For one kind of installation a document that still has lines is kept. The lines are read
    // only there, because the other conditions are not evaluated once the first one fails.
    if (sesija().strTipIR == QLatin1String("NORVO TIM") && cls_.IzlistajStavke(id) &&
        cls_.rsSlista.RecordCount() > 0)
        return;
    if (!cls_.Brisi(id))
        return modOpsti::PrikaziGresku(kNaslovBlagajnaLista, s("Neuspe{no brisanje"));
    // The row is taken out without reading the list again; the lines then follow whichever
    // document has become current.
    UkloniRed();
    ucitajStavke();
}

// Copies number over both cash desks of the firm's year, at save; links are not copied; the
// change dialog opens on the copy.
void F_Blagajna_Lista::Kopiraj() {
    const int id = tekuciId();
    if (id <= 0) return;
    int novi = 0;
    try {
        // The copy is made in the database, and an exception from it is reported here, leaving the
        // list as it was.
        novi = cls_.Kopiraj(id);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, opis().ime, s("Kopiranje"));
        return;
    }
    if (novi <= 0) return;
    // This must come first: it makes the copy the current row, and izmeniTekuci opens whatever is
    // current. In the opposite order the dialog would show the source document.
    dodajNovi(novi);
    izmeniTekuci();
}

// Posts the current document after reading it afresh. If it has been posted in the meantime, the
// user is told and the row is refreshed to show it.
void F_Blagajna_Lista::Proknjizi() {
    if (tekuciRed() < 0) return;
    const RecordSet r = procitaj(tekuciId());
    if (!r.IsOpen()) return;
    if (jeProknjizen(r)) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovBlagajnaLista, s("Dokument je ve} proknji`en"));
        return osvezi(tekucaStavka());
    }
    clsDokument d;
    // The posting class is shared by other kinds of documents, so it gets the code "B", the key
    // column and the flag column by name. Rasknjizi must pass the same three.
    d.Proknjizi_U_Finansijsko(s("B"), tekuciId(), DajTekstPolja(r.value(s("Zblg_Br_Dok"))),
                              s("Zblg_Id"), s("Zblg_Proknjizeno_Fin"),
                              DajDatumPolja(r.value(s("Zblg_Datum"))), 0, true, QString(),
                              QDateTime(), QString());
    // The refresh comes after this call, so the grid shows the flag as it stands once the outcome
    // has been dealt with.
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    osvezi(tekucaStavka());
}

// Not under one-way posting; a flag left Null is unposted as a posted one.
void F_Blagajna_Lista::Rasknjizi() {
    // The menu item is disabled under one-way posting as well, but it is set only in Show; this
    // test holds however the method is called.
    if (tekuciRed() < 0 || sesija().blnJednosmernoKnjizenje) return;
    const RecordSet r = procitaj(tekuciId());
    if (!r.IsOpen()) return;
    const QVariant knj = r.value(s("Zblg_Proknjizeno_Fin"));
    // Written out instead of calling jeProknjizen, which takes Null as not posted and would turn
    // such a document away.
    if (!knj.isNull() && knj.toInt() == 0) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovBlagajnaLista, s("Dokument nije proknji`en"));
        return osvezi(tekucaStavka());
    }
    clsDokument d;
    d.Rasknjizi_Iz_Finansijskog(s("B"), tekuciId(), DajTekstPolja(r.value(s("Zblg_Br_Dok"))),
                                s("Zblg_Id"), s("Zblg_Proknjizeno_Fin"));
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    osvezi(tekucaStavka());
}

// The dialog starts from the period in use. The window's own bounds change only when the selection
// is confirmed, so a cancelled dialog leaves the list alone.
void F_Blagajna_Lista::Selekcija() {
    F_Blagajna_Sel sel(this);
    sel.dtOd = dtOd;
    sel.dtDo = dtDo;
    Modalno::PrikaziModalno(&sel);
    if (!sel.blnSelektovati) return;
    dtOd = sel.dtOd;
    dtDo = sel.dtDo;
    Ucitaj();
    ucitajStavke();
}

// Switches the lines pane between shown and hidden, then reloads the lines on the line that was
// current.
void F_Blagajna_Lista::PrikaziStavke() {
    StavkeRegistra::prebaci(this);
    ucitajStavke(tekucaStavka());
}

// The partner card of the current line, shown without waiting.
void F_Blagajna_Lista::FinansijskaKartica() {
    if (tekuciRed() < 0 || tekucaStavka() <= 0) return;
    QObject* k = modMetod::NapraviFormu(s("F_PL_Kartica"));
    if (!k) return modMetod::MeniNijeDefinisan();
    const auto v = [&](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    const QString partner = DajTekstPolja(v("Partner"));
    // The form is reached by name and filled through properties, so its header is not needed. Both
    // name properties get the same text; the ids tell which kind of partner it is.
    k->setProperty("lngFlId", v("Fl_ID").toInt());
    k->setProperty("strFlNaziv", partner);
    k->setProperty("lngPlId", v("Pl_ID").toInt());
    k->setProperty("strPlNaziv", partner);
    if (auto* w = qobject_cast<QWidget*>(k)) modMetod::Prikazi(w);
}

// ---- lines ----

void F_Blagajna_Lista::DodajStavku() {
    // A line needs a current document to belong to.
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    const int id = tekuciId();
    if (!otvoren(id))
        return modOpsti::PrikaziGresku(kNaslovBlagajnaLista, s("Blagajna je proknji`ena!"));
    // The pointer owns the chooser and deletes it on every way out, so the chosen id is read from
    // it before the method ends.
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(s("F_Blagajna_Vp_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int vbp = izbor->property("Vbp_Id").toInt();
    if (vbp < 1) return;
    // Numbered within this document: the Zblg_Id condition keeps the lines of other documents out
    // of the count.
    const int rbr = DajSledeciBroj(s("Stv_Blag"), s("Sblg_Red_Br"), {{s("Zblg_Id"), id}}, true);
    // The line is stored at once with its type alone, without partner and with both amounts 0; the
    // rest is typed or picked in the grid.
    const int sblg = cls_.DodajStavku(id, vbp, 0, 0, rbr, 0, 0, QString());
    if (sblg <= 0) return;
    ucitajStavke(sblg);
    // Typing goes on in the receipt of the new line.
    QTableView* g = gridStavki();
    g->setFocus();
    // The model's columns follow the fields of the recordset, not the order in koloneStavki, so
    // the column is looked up in the recordset.
    const QModelIndex i =
        g->model()->index(g->currentIndex().row(), rsStavke().indeksPolja(s("Sblg_Uplata")));
    if (i.isValid()) {
        g->setCurrentIndex(i);
        g->edit(i);
    }
}

// A line with payment links can be deleted: its links go with it.
void F_Blagajna_Lista::BrisiStavku() {
    const int sblg = tekucaStavka();
    // Tested before the question and the deletion, because id 0 means no line is current.
    if (tekuciRed() < 0 || sblg <= 0) return;
    if (!otvoren(tekuciId()))
        return modOpsti::PrikaziGresku(kNaslovBlagajnaLista, s("Blagajna je proknji`ena"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovBlagajnaLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.BrisiStavku(sblg))
        return modOpsti::PrikaziGresku(kNaslovBlagajnaLista, s("Neuspe{no brisanje"));
    // The deleted line cannot be stood on, hence 0. The document's row is read again too, as its
    // totals have changed.
    osvezi(0);
}

// Saves a line after a cell was typed. The new value is already in the grid's recordset at this
// point, so a refusal has to reload the lines to bring the stored value back.
void F_Blagajna_Lista::stavkaIzmenjena(int red, int kolonaModela) {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    RecordSet l = m->recordSet();
    // The record is found by the row's bookmark, since the row number in the model need not be its
    // position in the recordset.
    l.setBookmark(m->bookmark(red));
    const int sblg = l.value(s("Sblg_ID")).toInt();
    if (!otvoren(tekuciId())) {
        modOpsti::PrikaziGresku(kNaslovBlagajnaLista, s("Blagajna je proknji`ena"));
        return ucitajStavke(sblg);
    }
    const QString polje = m->imePolja(kolonaModela);
    const bool iznos =
        polje == QLatin1String("Sblg_Uplata") || polje == QLatin1String("Sblg_Isplata");
    // Only the two amounts are locked by payment links; the ordinal and the note of a linked line
    // can still be changed.
    if (iznos && l.value(s("Veze")).toInt() > 0) {
        modOpsti::PrikaziPoruku(4, 4, kNaslovBlagajnaLista, s("Stavka je povezana s ra~unom!"));
        return ucitajStavke(sblg);
    }
    // The update writes the whole line, so the untouched fields are passed along as they stand.
    // Leaving one out would overwrite it.
    cls_.IzmeniStavku(
        sblg, qRound(DajBrojPolja(l.value(s("Vbp_ID")))), qRound(DajBrojPolja(l.value(s("Pl_ID")))),
        qRound(DajBrojPolja(l.value(s("Fl_ID")))), qRound(DajBrojPolja(l.value(s("Sblg_Red_Br")))),
        DajBrojPolja(l.value(s("Sblg_Uplata"))), DajBrojPolja(l.value(s("Sblg_Isplata"))),
        modFont::WinUUnicode(DajTekstPolja(l.value(s("Sblg_Napomena"))).trimmed()));
    // An ordinal does not touch the document's totals, so only the lines are read again; other
    // changes refresh the document's row as well.
    if (polje == QLatin1String("Sblg_Red_Br"))
        ucitajStavke(sblg);
    else
        osvezi(sblg);
}

// Saves the current line with a new type or partner and its other fields as the grid has them. It
// checks nothing itself: callers must first make sure that the document is open and that a line is
// current.
void F_Blagajna_Lista::sacuvajStavku(int vbpId, int plId, int flId) {
    const auto v = [&](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    const int sblg = tekucaStavka();
    cls_.IzmeniStavku(sblg, vbpId, plId, flId, qRound(DajBrojPolja(v("Sblg_Red_Br"))),
                      DajBrojPolja(v("Sblg_Uplata")), DajBrojPolja(v("Sblg_Isplata")),
                      modFont::WinUUnicode(DajTekstPolja(v("Sblg_Napomena")).trimmed()));
    osvezi(sblg);
}

void F_Blagajna_Lista::DugmeVrste() {
    if (tekuciRed() < 0) return;
    if (!otvoren(tekuciId()))
        return modOpsti::PrikaziGresku(kNaslovBlagajnaLista, s("Dokument je proknji`en"));
    if (tekucaStavka() <= 0) return;
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(s("F_Blagajna_Vp_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int vbp = izbor->property("Vbp_Id").toInt();
    const auto v = [&](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    // Leaving the chooser or picking the type already set writes nothing. Otherwise the line keeps
    // its partner.
    if (vbp <= 0 || vbp == v("Vbp_ID").toInt()) return;
    sacuvajStavku(vbp, v("Pl_ID").toInt(), v("Fl_ID").toInt());
}

// A line with payment links keeps its partner; a set partner is cleared without asking.
void F_Blagajna_Lista::DugmePartnera() {
    if (tekuciRed() < 0) return;
    if (!otvoren(tekuciId()))
        return modOpsti::PrikaziGresku(kNaslovBlagajnaLista, s("Dokument je proknji`en"));
    if (tekucaStavka() <= 0) return;
    const auto v = [&](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    if (v("Veze").toInt() > 0) return;
    const int vbp = v("Vbp_ID").toInt();
    // The first click on a set partner only clears it, and the next one opens the chooser. The
    // type is passed on unchanged.
    if (v("Pl_ID").toInt() > 0 || v("Fl_ID").toInt() > 0) return sacuvajStavku(vbp, 0, 0);
    const F_PLFL_Izbor::Rezultat r = F_PLFL_Izbor::Izaberi({2, QString()});
    // One id is stored and the other set to 0, so a line never gets both kinds of partner from
    // here.
    if (r.Pl_Id > 0)
        sacuvajStavku(vbp, r.Pl_Id, 0);
    else if (r.Fl_Id > 0)
        sacuvajStavku(vbp, 0, r.Fl_Id);
}

// The allocation of the line's payment links: its payout as the debit, its receipt as the
// claim, in the home currency.
void F_Blagajna_Lista::DugmeRacuna() {
    if (tekuciRed() < 0) return;
    if (!otvoren(tekuciId()))
        return modOpsti::PrikaziGresku(kNaslovBlagajnaLista, s("Dokument je proknji`en"));
    const int sblg = tekucaStavka();
    const auto v = [&](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    // The links are made for a partner, so a line without one does not open the form.
    if (sblg <= 0 || DajTekstPolja(v("Partner")).isEmpty()) return;
    const QString ime = s("F_IOS_Izbor");
    // Must be asked before NapraviFormu, after which the form exists in any case. It decides
    // whether the form is deleted at the end: one that was already open belongs to someone else.
    const bool bilaOtvorena = modMetod::OtvorenaForma(ime) != nullptr;
    // The pointer turns null if the form is destroyed while it is shown, so the later reads test
    // it first.
    QPointer<QObject> ios = modMetod::NapraviFormu(ime);
    if (!ios) return modMetod::MeniNijeDefinisan();
    ios->setProperty("strBrojIzvoda", DajTekstPolja(vrednost(s("Zblg_Br_Dok"))));
    // The line is given as a cash line: lngSizId is 0 and lngSblgId carries the id.
    ios->setProperty("lngSizId", 0);
    ios->setProperty("lngSblgId", sblg);
    ios->setProperty("lngPlId", v("Pl_ID").toInt());
    ios->setProperty("lngFlId", v("Fl_ID").toInt());
    ios->setProperty("blnDevizni", false);
    ios->setProperty("dblKurs", 1.0);
    // A line that pays out 500 and receives nothing passes 500 as dblDuguje and 0 as dblPotrazuje.
    ios->setProperty("dblDuguje", DajBrojPolja(v("Sblg_Isplata")));
    ios->setProperty("dblPotrazuje", DajBrojPolja(v("Sblg_Uplata")));
    ios->setProperty("dblUplDuguje", DajBrojPolja(v("Upl_Duguje")));
    ios->setProperty("dblUplPotrazuje", DajBrojPolja(v("Upl_Potrazuje")));
    if (auto* l = ios->findChild<QLabel*>(s("lblValuta"))) l->setText(s("Valuta: rsd "));
    Modalno::PrikaziModalno(ios.data());
    // Read before the form is deleted in the next step.
    const bool izmena = ios && ios->property("blnBiloIzmena").toBool();
    if (ios && !bilaOtvorena) delete ios.data();
    // The invoice text and the linked sums come with the lines, so reloading them is enough; the
    // document's own row is unchanged.
    if (izmena) ucitajStavke(sblg);
}

}  // namespace zorel
