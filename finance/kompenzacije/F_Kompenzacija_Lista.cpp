/*
 * Shows the register of set-offs and, under the current row, the supplier's incoming and the
 * buyer's outgoing invoices offered for it. Lista() fills the register, and Stavke(), asked for at
 * each move, refills the two grids through osveziPonude(). An amount typed in or set by a click is
 * stored by sacuvaj(), after which osveziTekuci() reads the set-off again into its row. The
 * posting commands follow the same pattern of acting on tekuciId() and then refreshing that row.
 * These reads share one cls_, so each overwrites the record sets left by the previous read of its
 * kind.
 */
#include "finance/kompenzacije/F_Kompenzacija_Lista.h"

#include "stock/dokumenti/FinansijskoKnjizenje.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "finance/kompenzacije/F_Kompenzacija_Det.h"
#include "finance/kompenzacije/rptKompenzacija.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/modRs.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QTableView>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
using StavkeKompenzacije::Strana;

const QString kNaslovKompenzacijaLista = QStringLiteral("Kompenzacija");
const QString kIznosKompenzacijaLista = QStringLiteral("##,##0.00");

modRs::KolonaGrida kolonaKompenzacijaLista(const char* polje, const char* naslov, int sirina,
                                           const QString& format = {}) {
    return {s(polje), s(naslov), sirina, true, modRs::Poravnanje::Opste, format};
}

RecordSet noviZKompenzacijaLista() {
    using namespace AdoTip;
    return RecordSet::napravi({{s("Zkp_ID"), adInteger, 4},
                               {s("Pl_ID_Dobavljac"), adInteger, 4},
                               {s("Pl_ID_Kupac"), adInteger, 4},
                               {s("Zkp_Red_Br"), adInteger, 4},
                               {s("Zkp_Br_Dok"), adVarWChar, 30},
                               {s("Dobavljac"), adVarWChar, 300},
                               {s("Kupac"), adVarWChar, 300},
                               {s("Zkp_Datum"), adDate, 8},
                               {s("Vrednost_UR"), adDouble, 8},
                               {s("Vrednost_IR"), adDouble, 8},
                               {s("Razlika"), adDouble, 8},
                               {s("Zkp_Proknjizeno_Fin"), adBoolean, 1},
                               {s("Zkp_Proknjizeno"), adBoolean, 1}});
}

// Used for the whole list and for a single row read again, so both have the same fields; the
// values must follow the order in noviZKompenzacijaLista(). Razlika is computed here: 1200 against
// 1000 gives 200, 800 against 1000 gives -200.
void dodajZKompenzacijaLista(const RecordSet& z, RecordSet& u) {
    const double ur = DajBrojPolja(z.value(s("Vrednost_Ur")));
    const double ir = DajBrojPolja(z.value(s("Vrednost_Ir")));
    // A null flag reads as 0; a set one becomes -1, whatever non-zero value was stored.
    const auto flag = [&](const char* p) { return z.value(s(p)).toInt() != 0 ? -1 : 0; };
    u.dodajRed({z.value(s("Zkp_Id")), z.value(s("Pl_Id_Dobavljac")), z.value(s("Pl_Id_Kupac")),
                z.value(s("Zkp_Red_Br")), z.value(s("Zkp_Br_Dok")), z.value(s("Dobavljac")),
                z.value(s("Kupac")), z.value(s("Zkp_Datum")), ur, ir, ur - ir,
                flag("Zkp_Proknjizeno_Fin"), flag("Zkp_Proknjizeno")});
}

// One side's offer, field by field; a NULL line id becomes 0.
RecordSet ponuda(RecordSet izvor, Strana st) {
    using namespace AdoTip;
    // Only the name of the document id differs between the two sides; sacuvaj() makes the same
    // choice to read it back.
    const char* dok = st == Strana::Ulazna ? "Zur_Id" : "Zir_Id";
    RecordSet r = RecordSet::napravi({{s("Skp_Id"), adInteger, 4},
                                      {QLatin1String(dok), adInteger, 4},
                                      {s("Pis_Id"), adInteger, 4},
                                      {s("Dok"), adVarWChar, 15},
                                      {s("Red_Br"), adInteger, 4},
                                      {s("Br_Dok"), adVarWChar, 50},
                                      {s("Datum"), adDate, 8},
                                      {s("Duguje"), adDouble, 8},
                                      {s("Potrazuje"), adDouble, 8},
                                      {s("Skp_Iznos"), adDouble, 8}});
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext())
            r.dodajRed({izvor.value(s("Skp_Id")).toInt(), izvor.value(QLatin1String(dok)),
                        izvor.value(s("Pis_Id")), izvor.value(s("Dok")), izvor.value(s("Red_Br")),
                        izvor.value(s("Br_Dok")), izvor.value(s("Datum")),
                        DajBrojPolja(izvor.value(s("Duguje"))),
                        DajBrojPolja(izvor.value(s("Potrazuje"))),
                        DajBrojPolja(izvor.value(s("Skp_Iznos")))});
    r.zavrsiUcitavanje();
    return r;
}

// Built once and shared by both grids. The ids Skp_Id, Zur_Id or Zir_Id, and Pis_Id are not among
// the columns but stay in the record set, where sacuvaj() needs them.
const modRs::KoloneGrida& kolonePonude() {
    static const modRs::KoloneGrida k{
        kolonaKompenzacijaLista("Dok", "Dok", 500),
        kolonaKompenzacijaLista("Red_Br", "Rbr", 600),
        kolonaKompenzacijaLista("Datum", "Datum", 1100, s("dd.mm.yyyy")),
        kolonaKompenzacijaLista("Duguje", "Duguje", 1300, kIznosKompenzacijaLista),
        kolonaKompenzacijaLista("Potrazuje", "Potra`uje", 1300, kIznosKompenzacijaLista),
        kolonaKompenzacijaLista("Skp_Iznos", "Iznos za komp.", 1300, kIznosKompenzacijaLista)};
    return k;
}

}  // namespace

F_Kompenzacija_Lista::F_Kompenzacija_Lista(QWidget* parent)
    : Registar(
          {.ime = s("F_Kompenzacija_Lista"),
           .naslov = s("Kompenzacije"),
           .kolone = {kolonaKompenzacijaLista("Zkp_Red_Br", "Rbr", 600),
                      kolonaKompenzacijaLista("Zkp_Br_Dok", "Broj - oznaka", 1200),
                      kolonaKompenzacijaLista("Zkp_Datum", "Datum", 900, s("dd.mm.yy")),
                      kolonaKompenzacijaLista("Dobavljac", "Dobavlja~", 2500),
                      kolonaKompenzacijaLista("Kupac", "Kupac", 2500),
                      kolonaKompenzacijaLista("Vrednost_UR", "Vrednost po UR", 1300,
                                              kIznosKompenzacijaLista),
                      kolonaKompenzacijaLista("Vrednost_IR", "Vrednost po IR", 1300,
                                              kIznosKompenzacijaLista),
                      kolonaKompenzacijaLista("Razlika", "Razlika", 1300, kIznosKompenzacijaLista),
                      kolonaKompenzacijaLista("Zkp_Proknjizeno", "Knj.", 500),
                      kolonaKompenzacijaLista("Zkp_Proknjizeno_Fin", "Knj fin", 600)},
           .filteri = {s("Zkp_Red_Br"), s("Zkp_Br_Dok"), s("Dobavljac"), s("Kupac")},
           .bezPraznog = s("Dobavljac"),
           .bezPraznogPosleSkrivanja = true,
           .sume = s("Zkp_Vrednost,Zkp_Porez,Zkp_Placeno,Razlika,Zatvoreno"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                      s("Filter"), s("Trazi"), s("Stavke"), s("Sum"), s("Prvi"), s("Prethodni"),
                      s("Sledeci"), s("Zadnji")},
           .stavke = true,
           .udeoZaglavlja = 1.9},
          parent) {
    // The lines pane holds the two offers side by side in place of the single lines grid.
    if (gridStavki()) gridStavki()->hide();
    grdUR_ = napraviGrid("grdUR", Strana::Ulazna);
    grdIR_ = napraviGrid("grdIR", Strana::Izlazna);
    napraviMenije();
}

QTableView* F_Kompenzacija_Lista::napraviGrid(const char* ime, Strana st) {
    // The frame gets the same parent as the hidden lines grid, because resizeEvent() places it by
    // that grid's geometry, which is relative to the parent.
    QWidget* okvir = gridStavki() ? gridStavki()->parentWidget() : this;
    auto* frm =
        new QGroupBox(st == Strana::Ulazna ? s("Ulazni racuni") : s("Izlazni racuni"), okvir);
    frm->setObjectName(st == Strana::Ulazna ? s("frmUR") : s("frmIR"));
    auto* g = new QTableView(frm);
    g->setObjectName(QLatin1String(ime));
    auto* m = new RecordSetModel(g);
    g->setModel(m);
    UrednikCelija::postavi(g);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Typing edits the amount; a click on it is the line's button.
    g->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    auto* l = new QHBoxLayout(frm);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(g);
    // The column is ignored: osveziPonude() names Skp_Iznos as the one editable field, so an edit
    // is a change of the amount.
    connect(m, &RecordSetModel::izmenjeno, this, [this, st](int red, int) {
        RadnjaKorisnika(opis().ime, s("grd_AfterColUpdate"), [&] { sacuvaj(st, red); });
    });
    connect(g, &QTableView::clicked, this, [this, st, m](const QModelIndex& i) {
        if (m->imePolja(i.column()) != QLatin1String("Skp_Iznos")) return;
        RadnjaKorisnika(opis().ime, s("grd_ButtonClick"), [&] { DugmeStavke(st); });
    });
    return g;
}

QTableView* F_Kompenzacija_Lista::grid(Strana st) const {
    return st == Strana::Ulazna ? grdUR_ : grdIR_;
}

void F_Kompenzacija_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbLista", "1. Lista", "Stampa");
    stavkaMenija(stampa, "tlbPojedinacno", "2. Pojedinacno", [this] { StampajIzjavu(); });

    QMenu* m = meniRegistra("mnuKompenzacija", "Kompenzacija..");
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    stavkaMenija(izvoz, "mnuHTML", "U HTML");
    stavkaMenija(izvoz, "mnuXML", "U XML");
    QMenu* st = m->addMenu(s("Stampa"));
    postaviPravo(st, PravoKomande::Stampa);
    st->menuAction()->setObjectName(s("mnuStampa"));
    stavkaMenija(st, "mnuStampaLista", "1. Lista", "Stampa");
    stavkaMenija(st, "mnuStampaPojedinacno", "2. Pojedinacno", [this] { StampajIzjavu(); });
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    // The button is found by its object name, the one listed among the register's buttons; if the
    // two stop matching, nothing is connected and no error appears.
    if (QAction* a = findChild<QAction*>(s("Stavke")))
        connect(a, &QAction::triggered, this, [this] { PrikaziStavke(); });
    QMenu* knj = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knj, "mnuProknjizi", "Proknjizi", [this] { Proknjizi(); });
    stavkaMenija(knj, "mnuRasknjizi", "Rasknjizi", [this] { Rasknjizi(); });
    stavkaMenija(knj, "mnuProknjiziFin", "Proknjizi u finansijsko", [this] { ProknjiziFin(); });
    stavkaMenija(knj, "mnuRasknjiziFin", "Rasknjizi iz finansijskog", [this] { RasknjiziFin(); });
    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKartica", "Kartica (finansijska) partnera",
                 [this] { KarticaPartnera(); });
    izlazNaTraci();
}

void F_Kompenzacija_Lista::Show() {
    // Sorting by ordinal and going to the last row belong to the first showing only; later calls
    // leave the order and the current row as this method finds them.
    const bool prvi = !prikazan_;
    prikazan_ = true;
    Registar::Show();
    if (prvi) {
        setWindowTitle(s("Kompenzacije"));
        rsZ().setSort(s("Zkp_Red_Br"));
        Zadnji();
    }
}

// 0 stands for no current row, and the commands that need a row test for it before doing anything.
int F_Kompenzacija_Lista::tekuciId() const {
    return tekuciRed() < 0 ? 0 : vrednost(s("Zkp_ID")).toInt();
}

RecordSet F_Kompenzacija_Lista::Lista() {
    cls_.Izlistaj();
    RecordSet z = noviZKompenzacijaLista();
    RecordSet& l = cls_.rsZlista;
    if (l.IsOpen())
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) dodajZKompenzacijaLista(l, z);
    z.zavrsiUcitavanje();
    return z;
}

// The frame asks for the lines at every move: the two offers are filled here.
RecordSet F_Kompenzacija_Lista::Stavke() {
    // The invoices go straight into the two grids, so the set returned for the hidden single grid
    // stays empty.
    osveziPonude();
    return RecordSet();
}

void F_Kompenzacija_Lista::osveziPonude() {
    if (!grdUR_ || !grdIR_) return;
    const int id = tekuciId();
    // With no current row both grids are emptied, so they do not keep the invoices of the row that
    // was left.
    if (id <= 0) {
        modRs::ModelGrida(grdUR_)->postavi(RecordSet());
        modRs::ModelGrida(grdIR_)->postavi(RecordSet());
        return;
    }
    // Each side is read for its own partner, so a set-off with a different supplier and buyer
    // offers the invoices of two partners.
    cls_.IzlistajUlazneRacuneZaObracun(vrednost(s("Pl_ID_Dobavljac")).toInt(), id);
    cls_.IzlistajIzlazneRacuneZaObracun(vrednost(s("Pl_ID_Kupac")).toInt(), id);
    for (Strana st : {Strana::Ulazna, Strana::Izlazna}) {
        QTableView* g = grid(st);
        StavkeRegistra::prikazi(g, ponuda(st == Strana::Ulazna ? cls_.rsUR : cls_.rsIR, st),
                                kolonePonude());
        modRs::ModelGrida(g)->setIzmenljivaPolja({s("Skp_Iznos")});
    }
}

// Gives back a set that is not open when the set-off cannot be read, so callers test IsOpen()
// before handing it to the list. Otherwise it holds one row in the list's own form, with the
// position on it.
RecordSet F_Kompenzacija_Lista::procitaj(int zkpId) {
    cls_.Vidi(zkpId);
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.Eof()) return RecordSet();
    RecordSet z = noviZKompenzacijaLista();
    dodajZKompenzacijaLista(cls_.rsZJedno, z);
    z.zavrsiUcitavanje();
    z.MoveFirst();
    return z;
}

// If the set-off can no longer be read, the listed row stays as it was.
void F_Kompenzacija_Lista::osveziTekuci() {
    const RecordSet r = procitaj(tekuciId());
    if (r.IsOpen()) OsveziRed(r);
}

void F_Kompenzacija_Lista::sacuvaj(Strana st, int red) {
    QTableView* g = grid(st);
    RecordSet& rs = modRs::ModelGrida(g)->recordSet();
    if (red < 0 || red >= rs.RecordCount()) return;
    rs.MoveFirst();
    rs.Move(red);
    const int skp = rs.value(s("Skp_Id")).toInt();
    const int dok = rs.value(st == Strana::Ulazna ? s("Zur_Id") : s("Zir_Id")).toInt();
    const int novi =
        StavkeKompenzacije::Sacuvaj(cls_, tekuciId(), st, skp, dok, rs.value(s("Pis_Id")).toInt(),
                                    DajBrojPolja(rs.value(s("Skp_Iznos"))));
    // The id must be written back: a new line starts with 0, and without this its next change
    // would again be sent as a line not yet stored. A result of 0 or less clears the id, and the
    // null then reads as 0 at the next save.
    rs.setValue(s("Skp_Id"), novi > 0 ? QVariant(novi) : QVariant());
    osveziTekuci();
}

void F_Kompenzacija_Lista::DugmeStavke(Strana st) {
    QTableView* g = grid(st);
    RecordSetModel* m = modRs::ModelGrida(g);
    if (!m || m->rowCount() == 0 || tekuciId() <= 0) return;
    // Without a current cell row() is -1, and the first row is taken instead.
    const int red = qMax(g->currentIndex().row(), 0);
    RecordSet& rs = m->recordSet();
    rs.MoveFirst();
    rs.Move(red);
    const double iznos = StavkeKompenzacije::Dugme(st, DajBrojPolja(rs.value(s("Skp_Iznos"))),
                                                   DajBrojPolja(rs.value(s("Duguje"))),
                                                   DajBrojPolja(rs.value(s("Potrazuje"))));
    // The amount goes straight into the record set, not through the grid's editing, so the save is
    // called here by hand. Both offers are read again only after it, otherwise the new amount
    // would be lost from the grid before it was stored.
    rs.setValue(s("Skp_Iznos"), iznos);
    sacuvaj(st, red);
    osveziPonude();
}

void F_Kompenzacija_Lista::Dodaj() {
    F_Kompenzacija_Det d(this);
    d.EditMod = 2;
    d.Zkp_Id = 0;
    Modalno::PrikaziModalno(&d);
    // The dialog sets Zkp_Id only after a successful add, so 0 here means there is nothing to
    // show.
    if (d.Zkp_Id <= 0) return;
    const RecordSet r = procitaj(d.Zkp_Id);
    // An empty register is loaded as a whole; otherwise only the new row is added. Both counts are
    // checked, because a filter can leave no visible rows while rsZ() still holds some.
    if (brojRedova() == 0 && rsZ().RecordCount() == 0) {
        Ucitaj();
        Zadnji();
    } else if (r.IsOpen()) {
        DodajRed(r);
    }
    // A new row that the filter hides can leave the register without a current row; the filters
    // are then cleared and the last row is taken. The loop ends at the first index that has no
    // filter field.
    if (tekuciRed() < 0 && filterPrikazan()) {
        for (int i = 0; txtFilter(i); ++i) txtFilter(i)->clear();
        Filtriraj();
        Zadnji();
    }
    osveziPonude();
}

void F_Kompenzacija_Lista::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    F_Kompenzacija_Det d(this);
    d.EditMod = 1;
    d.Zkp_Id = id;
    Modalno::PrikaziModalno(&d);
    // Runs after a cancel too, so the row also picks up changes stored meanwhile from elsewhere.
    osveziTekuci();
    osveziPonude();
}

void F_Kompenzacija_Lista::Vidi() {
    const int id = tekuciId();
    if (id <= 0) return;
    F_Kompenzacija_Det d(this);
    // With EditMod 0 the dialog's Snimi() returns without storing, so no refresh follows.
    d.EditMod = 0;
    d.Zkp_Id = id;
    Modalno::PrikaziModalno(&d);
}

void F_Kompenzacija_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The set-off is read again so that the posting check uses the stored flag and not the one
    // last listed. The ", void()" drops the message's result, which lets the return stand in a
    // void method.
    cls_.Vidi(id);
    if (cls_.rsZJedno.IsOpen() && !cls_.rsZJedno.Eof() &&
        cls_.rsZJedno.value(s("Zkp_Proknjizeno_Fin")).toInt() != 0)
        return modOpsti::PrikaziPoruku(2, 2, kNaslovKompenzacijaLista, s("Dokument je proknji`en")),
               void();
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovKompenzacijaLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (cls_.Brisi(id))
        UkloniRed();
    else
        modOpsti::PrikaziGresku(kNaslovKompenzacijaLista, s("Neuspe{no brisanje"));
}

void F_Kompenzacija_Lista::Proknjizi() {
    if (tekuciId() <= 0) return;
    // The outcome is not examined here; the row read again shows whether the flag has changed.
    cls_.Proknjizi(tekuciId());
    osveziTekuci();
}

void F_Kompenzacija_Lista::Rasknjizi() {
    if (tekuciId() <= 0) return;
    cls_.Rasknjizi(tekuciId());
    osveziTekuci();
}

void F_Kompenzacija_Lista::ProknjiziFin() {
    if (tekuciId() <= 0) return;
    // The outcome of the financial posting is handed to Odluci(), and the row is read again
    // whatever it was.
    FinansijskoKnjizenje::Odluci(cls_.ProknjiziFin(tekuciId(), true));
    osveziTekuci();
}

void F_Kompenzacija_Lista::RasknjiziFin() {
    if (tekuciId() <= 0) return;
    FinansijskoKnjizenje::Odluci(cls_.RasknjiziFin(tekuciId()));
    osveziTekuci();
}

void F_Kompenzacija_Lista::KarticaPartnera() {
    if (tekuciId() <= 0) return;
    // The card form is created by name and filled through properties, so the property names must
    // match the form's exactly. It is opened for the buyer, not the supplier, with the natural
    // person's id and name cleared so that only the legal person is given.
    QObject* k = modMetod::NapraviFormu(s("F_PL_Kartica"));
    if (!k) return modMetod::MeniNijeDefinisan();
    k->setProperty("lngFlId", 0);
    k->setProperty("strFlNaziv", QString());
    k->setProperty("lngPlId", vrednost(s("Pl_ID_Kupac")).toInt());
    k->setProperty("strPlNaziv", DajTekstPolja(vrednost(s("Kupac"))));
    if (auto* w = qobject_cast<QWidget*>(k)) modMetod::Prikazi(w);
}

void F_Kompenzacija_Lista::StampajIzjavu() {
    if (tekuciId() <= 0) return;
    // Both totals come from the listed row and are not read again for the print; osveziTekuci()
    // after each saved amount keeps them up to date.
    rptKompenzacija::Stampaj(tekuciId(), DajBrojPolja(vrednost(s("Vrednost_UR"))),
                             DajBrojPolja(vrednost(s("Vrednost_IR"))));
}

void F_Kompenzacija_Lista::PrikaziStavke() { StavkeRegistra::prebaci(this); }

// The two offers share the lines pane, each half as wide.
void F_Kompenzacija_Lista::resizeEvent(QResizeEvent* e) {
    // The base class goes first, since the geometry of its hidden grid is what gets divided. For a
    // width of 1001 pola is 500: the left frame takes 498, the right one starts 502 from the left
    // edge and takes 499, with a gap of 4 between them.
    Registar::resizeEvent(e);
    QTableView* s = gridStavki();
    if (!s || !grdUR_) return;
    const QRect r = s->geometry();
    const int pola = r.width() / 2;
    grdUR_->parentWidget()->setGeometry(r.x(), r.y(), pola - 2, r.height());
    grdIR_->parentWidget()->setGeometry(r.x() + pola + 2, r.y(), r.width() - pola - 2, r.height());
}

}  // namespace zorel
