/*
 * Runs the sign-off register: the framework asks Lista for the rows that pass the selection and
 * Stavke for the items of the current row, and each command reports its result by rewriting a
 * single row or reading the items again. The current row's id from tekuciId is the key for most
 * commands, with 0 meaning that there is no row. zuo_ and suo_ are shared working objects, so a
 * command loads them with PostaviSvojstva before it uses or saves their fields. Changes to items
 * are followed by OsveziOdjavu, because the header row shows amounts that depend on them, and by
 * naStavku or OsveziStavke for the lower grid.
 */
#include "purchasing/odjave/F_Zuk_Odjava_Lista.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "purchasing/odjave/F_Zuk_Odjava_Det.h"
#include "purchasing/odjave/StampaOdjave.h"
#include "stock/izbor/F_Slg_Izbor_Za_Odjavu.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovOdjavaLista = QStringLiteral("Odjava komitentu");
const char* const kIznosOdjaveLista = "##,##0.00";

modRs::KoloneGrida koloneOdjava() {
    const QString f = QLatin1String(kIznosOdjaveLista);
    return {{s("Zuo_Red_Br"), s("Red br"), 700},
            {s("Zuo_BR_DOK"), s("Broj-oznaka"), 1300},
            {s("Zuo_DAT_DOK"), s("Datum"), 1100, true, 0, s("dd.mm.yyyy")},
            {s("Dobavljac"), s("Dobavlja~"), 3000},
            {s("Zlg_NAZIV"), s("Lager komitenta"), 2200},
            {s("Zuo_Nabavna_Vrednost"), s("Nab. vrednost"), 1400, true, 0, f},
            {s("Rabat"), s("Vrednost rabata"), 1400, true, 0, f},
            {s("Zuo_Prodajna_Vrednost"), s("Prod. vrednost"), 1400, true, 0, f},
            {s("Zuo_Rate"), s("Rate"), 600}};
}

// The field names are also keys: IzmenaCelije and DugmeCelije receive a column's index in this
// list and decide by the name found there. Index 4, for example, is Suo_Kolicina and goes into the
// quantity. Reordering is therefore harmless to them, but a renamed field would no longer match
// its branch.
modRs::KoloneGrida koloneStavkiOdjava() {
    const QString f = QLatin1String(kIznosOdjaveLista);
    return {{s("Suo_Red_Br"), s("Rbr"), 500},
            {s("Rob_Sifra"), s("[ifra"), 1000},
            {s("Rob_Naziv"), s("Roba"), 3000},
            {s("Rob_Jm"), s("Jm"), 500},
            {s("Suo_Kolicina"), s("Koli~ina"), 1100, true, 0, f},
            {s("Suo_Pros_Cen"), s("Nab.cena"), 1100, true, 0, f},
            {s("Suo_Rabat"), s("Rabat"), 800, true, 0, f},
            {s("Suo_Prod_Cen"), s("Prod.cena"), 1100, true, 0, f},
            {s("Suo_Vrednost"), s("Nab. vrednost"), 1200, true, 0, f},
            {s("Rob_Sifra_Dob"), s("[if.dob."), 1200}};
}

}  // namespace

// The cells in celijeStavki have to agree with the handlers below: the ones typed into are the
// five fields IzmenaCelije knows, and Rob_Naziv is the one with a button, served by DugmeCelije.
// Another typed cell needs its own branch in IzmenaCelije, which otherwise returns without saving.
F_Zuk_Odjava_Lista::F_Zuk_Odjava_Lista(QWidget* parent)
    : Registar({.ime = s("F_Zuk_Odjava_Lista"),
                .naslov = kNaslovOdjavaLista,
                .kolone = koloneOdjava(),
                .filteri = {s("ZUO_BR_DOK"), s("Dobavljac"), s("ZLG_NAZIV")},
                .sume = s("Zuo_Nabavna_Vrednost,Zuo_Prodajna_Vrednost"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stavke"), s("Prvi"),
                           s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .stavke = true,
                .koloneStavki = koloneStavkiOdjava(),
                .celijeStavki = {{s("Suo_Red_Br"), true},
                                 {s("Suo_Kolicina"), true},
                                 {s("Suo_Pros_Cen"), true},
                                 {s("Suo_Rabat"), true},
                                 {s("Suo_Prod_Cen"), true},
                                 {s("Rob_Naziv"), false, true}}},
               parent) {
    // The four actions go by position: selection, add an item, delete an item, show the items.
    napraviDugmadStavki({[this] { Selekcija(); }, [this] { DodajStavku(); },
                         [this] { BrisiStavku(); }, [this] { PrikaziStavke(); }});
    StavkeRegistra::sortiranjeKlikom(gridStavki());
    napraviMenije();
}

F_Zuk_Odjava_Lista::~F_Zuk_Odjava_Lista() = default;

void F_Zuk_Odjava_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista odjava", [this] { StampajListu(); });
    stavkaMenija(stampa, "Jedna", "2. Jedna odjava", [this] { StampajJednu(); });
    QMenu* odjava = meniDokumenta({"mnuOdjava", "Odjava..", "Nova", [this] { DodajStavku(); },
                                   [this] { BrisiStavku(); }, nullptr});
    // The entries are found by object name, so this has to come after meniDokumenta, which creates
    // them; one that isn't found is simply skipped.
    if (QAction* k = findChild<QAction*>(s("mnuKopiranje"))) k->setVisible(false);
    if (QAction* i = findChild<QAction*>(s("mnuIzmena"))) i->setText(s("Izmena "));
    stavkaMenija(
        odjava, "mnuListaOdjava", "Lista odjava", [this] { StampajListu(); }, PravoKomande::Stampa);
    stavkaMenija(
        odjava, "mnuJednaOdjava", "Jedna odjava", [this] { StampajJednu(); }, PravoKomande::Stampa);
    krajMenija(odjava, false);
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarPar", "Kartica (finansijska) partnera", [this] { KarticaPartnera(); });
    stavkaMenija(izv, "mnuKarRob", "Kartica robe", [this] { KarticaRobe(); });
    stavkaMenija(
        izv, "mnuJednaOdjava", "Jedna odjava", [this] { StampajJednu(); }, PravoKomande::Stampa);
    izlazNaTraci();
}

// ---- The list

RecordSet F_Zuk_Odjava_Lista::Lista() {
    // The old record set is dropped first, so a load that opens nothing is seen as a closed set
    // and not as the previous rows.
    zuo_.rsLista = RecordSet();
    zuo_.NapuniListu();
    RecordSet& l = zuo_.rsLista;
    if (!l.IsOpen()) return l;
    // The whole list is loaded and filtered here in memory. The copy gets the same field
    // definitions, which lets the values be carried over by index.
    RecordSet rs = RecordSet::napravi(l.definicije());
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
        if (!selekcija.propusta(l)) continue;
        rs.AddNew();
        for (int i = 0; i < l.FieldCount(); ++i) rs.setValue(i, l.value(i));
        rs.Update();
    }
    // Adding leaves the position on the last row added, so it is put back to the first; an empty
    // result has no row to move to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// Without a current sign-off the result is a fresh, closed record set, so items of an earlier row
// can't stay on show.
RecordSet F_Zuk_Odjava_Lista::Stavke() {
    suo_.rsLista = RecordSet();
    if (tekuciId() > 0) suo_.NapuniListu(tekuciId());
    return suo_.rsLista;
}

// Items can be entered only while the register has at least one row to own them.
void F_Zuk_Odjava_Lista::StavkePrikazane() { unosStavki(brojRedova() > 0); }

// Gives 0 when no row is current, which callers test as "nothing to do" before they touch the
// database.
int F_Zuk_Odjava_Lista::tekuciId() const {
    return tekuciRed() < 0 ? 0 : int(DajBrojPolja(vrednost(s("Zuo_Id"))));
}

RecordSet& F_Zuk_Odjava_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

// Reads one row through clsZukOdjava::RedListe instead of the whole list, so the other rows and
// the position stay. The selection isn't applied: a sign-off changed so that it no longer passes
// remains visible until the next full load. If the row can't be read, the old one is left as it
// is.
void F_Zuk_Odjava_Lista::OsveziOdjavu(int zuoId) {
    const RecordSet red = clsZukOdjava::RedListe(zuoId);
    if (red.IsOpen() && red.RecordCount() > 0) OsveziRed(red);
}

// "Izlaz" changes nothing; a selection or "Osve`i sve" reads the list again and keeps the
// sign-offs that pass.
void F_Zuk_Odjava_Lista::Selekcija() {
    F_Zuk_Odjava_Sel d(this);
    d.sel = selekcija;
    Modalno::PrikaziModalno(&d);
    if (!d.blnSelektovati) return;
    // Taken over only after the dialog was accepted; the dialog works on its own copy until then.
    // Lista reads this field during Ucitaj, so it must be set first.
    selekcija = d.sel;
    Ucitaj();
}

void F_Zuk_Odjava_Lista::PrikaziStavke() {
    StavkeRegistra::prebaci(this);
    OsveziStavke();
}

// ---- The sign-off commands

void F_Zuk_Odjava_Lista::Dodaj() {
    const int id = F_Zuk_Odjava_Det::Prikazi(2, 0, this);
    if (id > 0) {
        // The new row is added without asking the selection, so the user sees what was just saved
        // even if the next full load would leave it out.
        const RecordSet red = clsZukOdjava::RedListe(id);
        if (red.IsOpen() && red.RecordCount() > 0) DodajRed(red);
        // A text filter that hides it gives way; it is the last row.
        if (tekuciId() != id) {
            if (filterPrikazan()) PrikaziFilter(false);
            Zadnji();
        }
    }
    // prebaci switches between shown and hidden, hence the test: called on an open item pane, it
    // would close it.
    if (!StavkeRegistra::prikazane(this)) StavkeRegistra::prebaci(this);
    OsveziStavke();
}

void F_Zuk_Odjava_Lista::Izmeni() {
    // The id is kept from before the dialog, so the row rewritten afterwards is that of the
    // sign-off that was opened.
    const int id = tekuciId();
    if (id <= 0) return;
    F_Zuk_Odjava_Det::Prikazi(1, id, this);
    OsveziOdjavu(id);
}

void F_Zuk_Odjava_Lista::Vidi() {
    if (tekuciId() > 0) F_Zuk_Odjava_Det::Prikazi(0, tekuciId(), this);
}

void F_Zuk_Odjava_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    // Each question must be answered with yes; the first other answer ends the command before
    // anything is deleted. The number in each pair is the icon passed to the message.
    const std::pair<int, const char*> pitanja[] = {
        {3, "Jeste li sigurni?"},
        {4, "CELA odjava }e biti obrisana!!! Jeste li STVARNO sigurni!!?"},
        {4, "Jeste li U@ASNO STVARNO sigurni?"}};
    for (const auto& [ikona, tekst] : pitanja)
        if (modOpsti::PrikaziPoruku(3, ikona, kNaslovOdjavaLista, QLatin1String(tekst)) !=
            modOpsti::IzlazDa)
            return;
    // The row leaves the grid only after the delete succeeded. The items are then read again for
    // whichever row has become current.
    if (!zuo_.Brisi(id))
        return modOpsti::PrikaziGresku(kNaslovOdjavaLista, s("Neuspe{no brisanje"));
    UkloniRed();
    OsveziStavke();
}

// ---- Items

bool F_Zuk_Odjava_Lista::tekucaStavka(int& suoId) {
    // suoId is always set, to 0 when there is no current row or item, and the result says whether
    // it can be used.
    suoId = tekuciRed() < 0 ? 0 : StavkeRegistra::tekuca(gridStavki(), "Suo_Id");
    return suoId > 0;
}

// Reads the items again and finds the wanted one by Suo_Id, since row positions may have changed.
// If no row has that id, as with the 0 that DodajStavku passes when nothing was added, the
// selection isn't moved here.
void F_Zuk_Odjava_Lista::naStavku(int suoId) {
    OsveziStavke();
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (!m) return;
    // A missing field gives a negative index, and the loop condition then skips the search.
    // EditRole is used to compare the stored value rather than the formatted text.
    const int k = m->recordSet().indeksPolja(s("Suo_Id"));
    for (int r = 0; k >= 0 && r < m->rowCount(); ++r)
        if (int(DajBrojPolja(m->data(m->index(r, k), Qt::EditRole))) == suoId)
            return gridStavki()->setCurrentIndex(m->index(r, 0));
}

// The chooser of sold consignment goods of the sign-off's location and consignor, up to its
// date (today without one); one article becomes an item, "Odaberi sve" adds them itself.
void F_Zuk_Odjava_Lista::DodajStavku() {
    const int id = tekuciId();
    // Loads the header into zuo_, from which the location, consignor, instalment flag and date for
    // the chooser are taken below.
    if (id <= 0 || !zuo_.PostaviSvojstva(id)) return;
    F_Slg_Izbor_Za_Odjavu::Ulaz u;
    u.lngZlgId = zuo_.lngZlgId;
    u.lngZuoID = id;
    // A negative id counts as no consignor: -1 becomes 0.
    u.lngPlId = std::max(0, zuo_.lngPlId);
    u.lngFlId = std::max(0, zuo_.lngFlId);
    u.blnRate = zuo_.blnRate;
    u.dtDo = zuo_.datDatum;
    const F_Slg_Izbor_Za_Odjavu::Rezultat r = F_Slg_Izbor_Za_Odjavu::Izaberi(u);
    int novi = 0;
    if (r.Rob_Id >= 1) {
        clsSukOdjava st;
        // Adding and the following Izmeni form one unit. If the defaults can't be set, or either
        // step fails, novi is 0 and the transaction is rolled back, so no half-written item
        // remains.
        Transakcija t;
        if (st.PostaviInicijalneVrednosti(id)) {
            st.lngRobId = r.Rob_Id;
            st.dblKolicina = r.Kolicina;
            st.dblRabat = r.Rabat;
            st.dblProdCen = r.Rob_Cena;
            st.dblProsCen = r.Neto_cen;
            st.lngSupId = r.Sup_Id;
            novi = st.Dodaj(id);
            // Izmeni reports success by returning the id it was given; any other result cancels
            // the new item too.
            if (novi > 0 && st.Izmeni(novi) != novi) novi = 0;
        }
        if (novi > 0)
            t.Potvrdi();
        else
            t.Odbaci();
    }
    // Done even when no single article came back, because "Odaberi sve" may have added items from
    // within the chooser.
    OsveziOdjavu(id);
    naStavku(novi);
}

void F_Zuk_Odjava_Lista::BrisiStavku() {
    int suoId = 0;
    if (!tekucaStavka(suoId)) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovOdjavaLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!suo_.Brisi(suoId)) modOpsti::PrikaziGresku(kNaslovOdjavaLista, s("Neuspe{no brisanje"));
    // Both refreshes also run after a failed delete, so the screen shows what is really stored.
    OsveziOdjavu(tekuciId());
    OsveziStavke();
}

// The typed cell saved into the item, the rest of the item as stored; an emptied cell is 0.
// A rebate of 100 or more is refused and the row shows the stored item again.
void F_Zuk_Odjava_Lista::IzmenaCelije(int kolona) {
    int suoId = 0;
    if (kolona < 0 || kolona >= opis().koloneStavki.size() || !tekucaStavka(suoId)) return;
    // The stored item is loaded first and one field is replaced, because Izmeni saves the whole
    // item.
    if (!suo_.PostaviSvojstva(suoId)) return;
    const QString polje = opis().koloneStavki[kolona].polje.toUpper();
    const double x = DajBrojPolja(rsStavke().value(opis().koloneStavki[kolona].polje));
    // The ordinal is cut to a whole number: 2.7 typed is saved as 2.
    if (polje == QLatin1String("SUO_RED_BR"))
        suo_.lngRedBr = int(x);
    else if (polje == QLatin1String("SUO_KOLICINA"))
        suo_.dblKolicina = x;
    else if (polje == QLatin1String("SUO_PROS_CEN"))
        suo_.dblProsCen = x;
    else if (polje == QLatin1String("SUO_RABAT"))
        suo_.dblRabat = x;
    else if (polje == QLatin1String("SUO_PROD_CEN"))
        suo_.dblProdCen = x;
    else
        return;
    // The rebate is checked whichever cell was typed, so a price change on an item also passes
    // through this test.
    if (!clsSukOdjava::IspravanRabat(suo_.dblRabat))
        modOpsti::PrikaziGresku(s("Stavka odjave"), s("Rabat mora biti manji od 100!"));
    else if (suo_.Izmeni(suoId) != suoId)
        GreskaStavke();
    // The ordinal has no part in the amounts, so only the other fields call for a new header row.
    if (polje != QLatin1String("SUO_RED_BR")) OsveziOdjavu(tekuciId());
    // Reading the items again also replaces a refused or unsaved value in the grid with the stored
    // one.
    naStavku(suoId);
}

void F_Zuk_Odjava_Lista::GreskaStavke() {
    modOpsti::PrikaziGresku(s("Stavka odjave"), s("Greska"));
}

void F_Zuk_Odjava_Lista::DugmeCelije(int kolona) {
    int suoId = 0;
    if (kolona < 0 || kolona >= opis().koloneStavki.size() || !tekucaStavka(suoId)) return;
    if (opis().koloneStavki[kolona].polje.compare(QLatin1String("Rob_Naziv"),
                                                  Qt::CaseInsensitive) != 0)
        return;
    const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi();
    // Cancelling, or choosing the article the item already has, saves nothing.
    if (r.Rob_Id <= 0 || r.Rob_Id == int(DajBrojPolja(rsStavke().value(s("Rob_Id"))))) return;
    if (!suo_.PostaviSvojstva(suoId)) return;
    // Only the article is replaced; quantity, prices and rebate go back as they were loaded.
    suo_.lngRobId = r.Rob_Id;
    if (suo_.Izmeni(suoId) != suoId) GreskaStavke();
    naStavku(suoId);
}

// ---- Cards and prints

// A natural-person consignor has no financial card to open.
void F_Zuk_Odjava_Lista::KarticaPartnera() {
    if (tekuciRed() < 0 || DajBrojPolja(vrednost(s("Pl_Id"))) <= 0) return;
    StavkeRegistra::KarticaPartnera(int(DajBrojPolja(vrednost(s("Pl_Id")))),
                                    DajTekstPolja(vrednost(s("Pl_Naziv"))));
}

void F_Zuk_Odjava_Lista::KarticaRobe() {
    RecordSet& st = rsStavke();
    const int zlg = int(DajBrojPolja(vrednost(s("Zlg_Id"))));
    // A stock card needs a location as well as an article, so a sign-off without one opens
    // nothing.
    if (tekuciRed() < 0 || !st.IsOpen() || st.RecordCount() == 0 || zlg <= 0) return;
    StavkeRegistra::KarticaRobe(gridStavki(), "Rob_Id", zlg);
}

void F_Zuk_Odjava_Lista::StampajListu() {
    if (brojRedova() == 0) return;
    // Takes the rows as the grid shows them, not a new query, so the print matches the screen.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), modFont::ZaPrikaz(s("Lista odjava")), RecordSet(),
                            opis().sume);
    Prvi();
}

void F_Zuk_Odjava_Lista::StampajJednu() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The items come from the grid's record set, while the header is loaded again by id inside
    // StampaOdjave.
    StampaOdjave::Stampaj(id, rsStavke());
    OsveziStavke();
}

}  // namespace zorel
