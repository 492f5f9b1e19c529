/*
 * Shows the customer orders of the chosen period with the lines of the current order, and runs the
 * commands on both. Lista and Stavke feed the two grids from por_ and the filter in selekcija. A
 * change goes to the database through por_ and is then read back by OsveziZaglavlje, OsveziStavke
 * or naStavku, so the grids show what was stored. Line commands find their line with tekucaStavka,
 * read it afresh with stavka, and check quantity and batch before a changed cell is saved. Adding,
 * changing and deleting lines is refused once the order is realized.
 */
#include "sales/porudzbe/F_Porudzba_Kupca_Lista.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/porudzbe/F_Porudzba_Kupca_Det.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/izbor/F_Knjige_Izbor.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
namespace P = modRs::Poravnanje;

const QString kNaslovPorudzbaLista = QStringLiteral("Porudzbenica");
const QString kPorudzbaLista = QStringLiteral("Porud`ba");
const QString kFormatPorudzbe = QStringLiteral("##,##0.00");

// This one test switches the article chooser, the questions for unit and batch, the quantity rule,
// part of the tools menu and the chaining of new lines.
bool farmacijaPorudzbe() { return sesija().strVrstaDelatnosti == QLatin1String("FARM"); }

void upozorenjePorudzbe(const QString& tekst) {
    modOpsti::PrikaziPoruku(2, 2, kPorudzbaLista, tekst);
}

// Only an explicit yes counts; any other answer from the message box is a no.
bool pitanjePorudzbe(const QString& naslov) {
    return modOpsti::PrikaziPoruku(3, 3, naslov, s("Jeste li sigurni?")) == modOpsti::IzlazDa;
}

modRs::KoloneGrida koloneZaglavljaPorudzbe() {
    return {{s("Zipor_Red_Br"), s("Rbr"), 390, true, P::Centar},
            {s("Zipor_Br_Dok"), s("Broj-oznaka"), 1095, true, P::Levo},
            {s("Zipor_Datum"), s("Datum"), 915, true, P::Levo},
            {s("Kupac"), s("Kupac"), 1635, true, P::Levo},
            {s("Pj_Naziv"), s("PJ"), 780, true, P::Levo},
            {s("Prodavac"), s("Komercijalista"), 1200, true, P::Levo},
            {s("Vrednost_Bez_PDV"), s("Vrednost bez PDV "), 1140, true, P::Desno, kFormatPorudzbe},
            {s("Vrednost"), s("Vrednost sa PDV"), 1140, true, P::Desno, kFormatPorudzbe},
            {s("Zipor_Napomena"), s("Napomena"), 1590, true, P::Levo},
            {s("Zipor_Aktivna"), s("Aktivna"), 675, true, P::Centar},
            {s("Zipor_Realizovana"), s("Realizo vana"), 660, true, P::Centar}};
}

modRs::KoloneGrida koloneStavkiPorudzbe() {
    return {{s("Sipor_Red_Br"), s("Rbr"), 360, true, P::Centar},
            {s("Rob_Naziv"), s("Roba / usluga"), 2445, true, P::Levo},
            {s("Sipor_Kolicina"), s("Koli~ina"), 750, true, P::Desno, kFormatPorudzbe},
            {s("Jm_Oznaka"), s("Jm"), 405, true, P::Centar},
            {s("Sipor_Cena"), s("Cena bez poreza"), 945, true, P::Desno, kFormatPorudzbe},
            {s("Sipor_Rabat"), s("Rabat"), 570, true, P::Desno, kFormatPorudzbe},
            {s("Por_Stopa"), s("Por. stopa"), 525, true, P::Desno, kFormatPorudzbe},
            {s("Porez"), s("Porez"), 855, true, P::Desno, kFormatPorudzbe},
            {s("Sipor_Vrednost"), s("Vrednost sa PDV"), 1065, true, P::Desno, kFormatPorudzbe},
            {s("Isporuceno"), s("Isporu~eno"), 990, true, P::Desno, kFormatPorudzbe},
            {s("Pj_Naziv"), s("PJ"), 780, true, P::Levo},
            {s("Sb_Broj"), s("Ser."), 555, true, P::Levo}};
}

}  // namespace

F_Porudzba_Kupca_Lista::F_Porudzba_Kupca_Lista(QWidget* parent)
    : Registar({.ime = s("F_Porudzba_Kupca_Lista"),
                .naslov = kNaslovPorudzbaLista,
                .kolone = koloneZaglavljaPorudzbe(),
                .filteri = {s("Zipor_BR_DOK"), s("Kupac"), s("Pj_Naziv"), s("Prodavac")},
                .bezPraznog = s("Zipor_Br_Dok"),
                .sume = s("Vrednost,Placeno,Vrednost_Bez_PDV"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stavke"), s("Sum"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .stavke = true,
                .koloneStavki = koloneStavkiPorudzbe(),
                .udeoZaglavlja = 2,
                .celijeStavki = {{s("Sipor_Red_Br"), true},
                                 {s("Sipor_Kolicina"), true},
                                 {s("Sipor_Cena"), true},
                                 {s("Sipor_Rabat"), true},
                                 {s("Pj_Naziv"), false, true},
                                 {s("Sb_Broj"), false, true}}},
               parent) {
    napraviDugmadStavki({[this] { Selekcija(); }, [this] { DodajStavku(); },
                         [this] { BrisiStavku(); }, [this] { PrikaziStavke(); }});
    StavkeRegistra::sortiranjeKlikom(gridStavki());
    // The starting filter has to be in place before the first load, because Lista reads the
    // article and the period from it.
    selekcija = PorudzbaLista::PocetnaSelekcija();
    napraviMenije();
}

F_Porudzba_Kupca_Lista::~F_Porudzba_Kupca_Lista() = default;

void F_Porudzba_Kupca_Lista::napraviMenije() {
    // Wraps a member function so that the menu command runs through RadnjaKorisnika under the
    // register's name and the command's own. The captures are by value because this lambda has
    // returned long before the click; clan points to a string literal, which stays valid.
    const auto radnja = [this](const char* clan, void (F_Porudzba_Kupca_Lista::*f)()) {
        return [this, clan, f] {
            RadnjaKorisnika(opis().ime, QLatin1String(clan), [this, f] { (this->*f)(); });
        };
    };
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista ", radnja("Stampaj", &F_Porudzba_Kupca_Lista::Stampaj));
    stavkaMenija(stampa, "Jedna", "2. Jedna porudzbenica",
                 radnja("StampajJednu", &F_Porudzba_Kupca_Lista::StampajJednu));
    QMenu* m = meniDokumenta({"mnuPorudzba", "Porudzba..", "Dodaj", [this] { DodajStavku(); },
                              [this] { BrisiStavku(); },
                              radnja("KopirajPorudzbu", &F_Porudzba_Kupca_Lista::KopirajPorudzbu)});
    krajMenijaDokumenta(
        m, {"mnuExcelLista", "Lista ", "mnuExcelJedno", "Pojedinacno", "mnuLista", "mnuPojedinacno",
            radnja("IzveziListu", &F_Porudzba_Kupca_Lista::IzveziListu),
            radnja("IzveziJednu", &F_Porudzba_Kupca_Lista::IzveziJednu),
            radnja("StampajJednu", &F_Porudzba_Kupca_Lista::StampajJednu)});
    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuRabatiRobe", "Ubacivanje predefinisanih rabata po robi",
                 radnja("RabatiPoRobi", &F_Porudzba_Kupca_Lista::RabatiPoRobi));
    stavkaMenija(alati, "mnuRabatKupca", "Ubacivanje rabata definisanog za kupca",
                 radnja("RabatKupca", &F_Porudzba_Kupca_Lista::RabatKupca));
    stavkaMenija(
        alati, "mnuVeleprodajniRacun",
        farmacijaPorudzbe() ? "Pravljenje veleprodajnih racuna" : "Pravljenje veleprodajnog racuna",
        radnja("NapraviVeleprodajniRacun", &F_Porudzba_Kupca_Lista::NapraviVeleprodajniRacun));
    stavkaMenija(alati, "mnuOtpremnice", "Pravljenje otpremnica",
                 radnja("NapraviOtpremnice", &F_Porudzba_Kupca_Lista::NapraviOtpremnice));
    // Outside pharmacy, making all wholesale invoices is a command of its own; in pharmacy the
    // item above carries the plural text instead.
    if (!farmacijaPorudzbe())
        stavkaMenija(alati, "mnuSviVeleprodajni", "Pravljenje SVIH veleprodajnih racuna",
                     radnja("NapraviSveVeleprodajneRacune",
                            &F_Porudzba_Kupca_Lista::NapraviSveVeleprodajneRacune));
    stavkaMenija(
        alati, "mnuMaloprodajniRacun", "Pravljenje maloprodajnog racuna",
        radnja("NapraviMaloprodajniRacun", &F_Porudzba_Kupca_Lista::NapraviMaloprodajniRacun));
    izlazNaTraci();
}

// ---- The list

int F_Porudzba_Kupca_Lista::tekuciId() const {
    // 0 stands for no current order, and the order commands test for it before they do anything.
    return tekuciRed() < 0 ? 0 : int(DajBrojPolja(vrednost(s("Zipor_ID"))));
}

// This is the model's own set, not a copy: moving its cursor also moves the position that
// tekucaStavka reads when poKursoru is false.
RecordSet& F_Porudzba_Kupca_Lista::rsStavke() {
    return modRs::ModelGrida(gridStavki())->recordSet();
}

// Only the first showing jumps to the last order; showing the register again doesn't move the
// current row from here. The title is set after the base class has run, so this text is the one
// that stays.
void F_Porudzba_Kupca_Lista::Show() {
    const bool prvi = !prikazan_;
    prikazan_ = true;
    Registar::Show();
    setWindowTitle(kNaslovPorudzbaLista);
    if (prvi) Zadnji();
}

void F_Porudzba_Kupca_Lista::OsveziListu() {
    Ucitaj();
    Zadnji();
}

// The article and the period go to the procedure, while the buyer is passed as 0; the whole
// selection goes to NapuniZaglavlja, which builds the rows the grid shows.
RecordSet F_Porudzba_Kupca_Lista::Lista() {
    // Only the period's orders are read.
    por_.Izlistaj(selekcija.lngRobId, 0, selekcija.dtOd, selekcija.dtDo);
    RecordSet rs = PorudzbaLista::NapuniZaglavlja(por_.rsZlista, selekcija);
    // Three lines (two breaks) with the addresses, else one.
    StavkeRegistra::visinaRedova(grid(), selekcija.blnPrikazatiAdrese ? 2 : 0);
    return rs;
}

RecordSet F_Porudzba_Kupca_Lista::Stavke() {
    const int id = tekuciId();
    // Without a current order the set is replaced by an empty one, so the lines of the order shown
    // before don't linger. It still passes through NapuniStavke, as a filled one does.
    if (id <= 0) return PorudzbaLista::NapuniStavke(por_.rsSlista = RecordSet());
    por_.IzlistajStavke(id);
    return PorudzbaLista::NapuniStavke(por_.rsSlista);
}

// Lines can be entered only while the list holds at least one order.
void F_Porudzba_Kupca_Lista::StavkePrikazane() { unosStavki(brojRedova() > 0); }

// Reads the one current order again and overwrites its row, so the sums follow a change of lines
// without reloading the list or losing the position. If the order can't be read, the row stays as
// it was.
void F_Porudzba_Kupca_Lista::OsveziZaglavlje() {
    const int id = tekuciId();
    if (id <= 0) return;
    por_.Vidi(id);
    if (!por_.rsZJedno.IsOpen() || por_.rsZJedno.RecordCount() == 0) return;
    por_.rsZJedno.MoveFirst();
    OsveziRed(PorudzbaLista::RedZaglavlja(por_.rsZJedno, selekcija.blnPrikazatiAdrese));
}

void F_Porudzba_Kupca_Lista::Selekcija() {
    auto sel = modMetod::PrikaziIzbor(s("F_Porudzbenica_Sel"),
                                      {{"lngPlId", selekcija.lngPlId},
                                       {"strPL", selekcija.strPL},
                                       {"lngRobId", selekcija.lngRobId},
                                       {"strRob", selekcija.strRob},
                                       {"dtOd", selekcija.dtOd},
                                       {"dtDo", selekcija.dtDo},
                                       {"blnPrikazatiAdrese", selekcija.blnPrikazatiAdrese}});
    // A cancelled dialog, or one closed without blnSelektovati, leaves the filter and the list
    // untouched.
    if (!sel || !sel->property("blnSelektovati").toBool()) return;
    selekcija.lngPlId = sel->property("lngPlId").toInt();
    selekcija.strPL = sel->property("strPL").toString();
    selekcija.lngRobId = sel->property("lngRobId").toInt();
    selekcija.strRob = sel->property("strRob").toString();
    selekcija.dtOd = sel->property("dtOd").toDateTime();
    selekcija.dtDo = sel->property("dtDo").toDateTime();
    selekcija.blnPrikazatiAdrese = sel->property("blnPrikazatiAdrese").toBool();
    OsveziListu();
}

void F_Porudzba_Kupca_Lista::PrikaziStavke() {
    StavkeRegistra::prebaci(this);
    OsveziStavke();
}

// ---- The order commands

void F_Porudzba_Kupca_Lista::dodajNovu(int id) {
    // Appends a row for the new order from a fresh read instead of reloading the list. The buyer,
    // article and period of the selection aren't asked, so an order outside them gets its row too.
    por_.Vidi(id);
    if (por_.rsZJedno.IsOpen() && por_.rsZJedno.RecordCount() > 0) {
        por_.rsZJedno.MoveFirst();
        DodajRed(PorudzbaLista::RedZaglavlja(por_.rsZJedno, selekcija.blnPrikazatiAdrese));
    }
    // A text filter that hides it gives way; it is the last row.
    if (tekuciId() != id) {
        if (filterPrikazan()) PrikaziFilter(false);
        Zadnji();
    }
}

// After a cancelled add no row is added, but the lines are still switched on and refreshed.
void F_Porudzba_Kupca_Lista::Dodaj() {
    const int id = F_Porudzba_Kupca_Det::Prikazi(2, 0, this);
    if (id > 0) dodajNovu(id);
    if (!StavkeRegistra::prikazane(this)) StavkeRegistra::prebaci(this);
    OsveziStavke();
}

void F_Porudzba_Kupca_Lista::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    F_Porudzba_Kupca_Det::Prikazi(1, id, this);
    // The dialog's outcome isn't asked: after a cancel this just shows the stored order again.
    OsveziZaglavlje();
    OsveziStavke();
}

void F_Porudzba_Kupca_Lista::Vidi() {
    if (tekuciId() > 0) F_Porudzba_Kupca_Det::Prikazi(0, tekuciId(), this);
}

// Only an inactive order is deleted; the class says why a delete was refused.
void F_Porudzba_Kupca_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0 || DajLogickoPolja(vrednost(s("Zipor_Aktivna")))) return;
    if (!pitanjePorudzbe(kNaslovPorudzbaLista)) return;
    // The row leaves the grid only after the database delete succeeded. Another order may then be
    // current, so the lines are filled again.
    if (!por_.Brisi(id)) return;
    UkloniRed();
    OsveziStavke();
}

// ---- Lines

bool F_Porudzba_Kupca_Lista::realizovana() const {
    // Takes the flag from the current row as last loaded, not from a new read of the order.
    return DajLogickoPolja(vrednost(s("Zipor_Realizovana")));
}

// A changed cell and a cell button find the set on their row; the other commands take the
// grid's current row.
bool F_Porudzba_Kupca_Lista::tekucaStavka(int& siporId, bool poKursoru) {
    // Gives false when there is no current order, no line, or the set stands past either end. A
    // line id of 0 or less also counts as no line.
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (!m || tekuciRed() < 0) return false;
    RecordSet& rs = m->recordSet();
    // The set's cursor and the grid's current row are separate positions. The model's bookmark for
    // the grid row brings the set to the same line before its id is read.
    if (const QModelIndex i = gridStavki()->currentIndex(); poKursoru && i.isValid())
        rs.setBookmark(m->bookmark(i.row()));
    if (!rs.IsOpen() || rs.RecordCount() == 0 || rs.Eof() || rs.BOF()) return false;
    siporId = int(DajBrojPolja(rs.value(s("Sipor_ID"))));
    return siporId > 0;
}

// Refills the lines and then finds the line again by its id, since the refill may change the row
// it is on. If the id is gone, the current cell stays where the refill left it. The field's index
// in the set serves as the model's column.
void F_Porudzba_Kupca_Lista::naStavku(int siporId) {
    OsveziStavke();
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (!m) return;
    const int k = m->recordSet().indeksPolja(s("Sipor_ID"));
    for (int r = 0; k >= 0 && r < m->rowCount(); ++r)
        if (int(DajBrojPolja(m->data(m->index(r, k), Qt::EditRole))) == siporId)
            return gridStavki()->setCurrentIndex(m->index(r, 0));
}

// Reads the whole stored line, so a caller that changes one field writes the others back as they
// are in the database, not as the grid shows them. On false, st is left as the caller passed it.
bool F_Porudzba_Kupca_Lista::stavka(int siporId, StavkaPorudzbe& st) {
    por_.VidiStavku(siporId);
    RecordSet& rs = por_.rsSJedno;
    if (!rs.IsOpen() || rs.RecordCount() == 0) return false;
    rs.MoveFirst();
    st = zapis::izReda(rs, kSipor);
    st.siporId = siporId;
    return true;
}

// Adds a line in one run: choose the article, in pharmacy also the unit and the batch, store the
// line with quantity 0, then open its quantity cell. The quantity typed there goes through
// SnimiIzmenuStavke and so through the same checks as a later change.
void F_Porudzba_Kupca_Lista::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (realizovana()) return upozorenjePorudzbe(s("Porud`ba je realizovana!"));
    if (!StavkeRegistra::prikazane(this)) StavkeRegistra::prebaci(this);
    StavkaPorudzbe st;
    st.ziporId = id;
    // strTipIR is tested first, in upper case so that the spelling of the setting doesn't matter.
    // Those types take the article and its discount from F_Knjige_Izbor; the other choosers leave
    // the line's discount at its default.
    const QString tip = sesija().strTipIR.toUpper();
    const bool farm = farmacijaPorudzbe();
    if (tip == QLatin1String("BRENVIK") || tip == QLatin1String("ABREL") ||
        tip == QLatin1String("HOLMI")) {
        F_Knjige_Izbor f(F_Knjige_Izbor::Ulaz(), this);
        Modalno::PrikaziModalno(&f);
        st.robId = f.rez.Rob_Id;
        st.porId = f.rez.Por_Id;
        st.cena = f.rez.Rob_Cena;
        st.rabat = f.rez.Knj_Rabat;
    } else if (!farm) {
        clsZLG zlg;
        zlg.NapuniListu();
        // With exactly one row in the list, the article is chosen from that entry's stock at its
        // selling price. With none or several, the general article chooser is used, limited to
        // active articles.
        if (zlg.rsLista.IsOpen() && zlg.rsLista.RecordCount() == 1) {
            zlg.rsLista.MoveFirst();
            F_Slg_Izbor::Ulaz u;
            u.lngZlgId = zlg.rsLista.value(s("Zlg_Id")).toInt();
            u.blnPorudzba = true;
            const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
            st.robId = r.Rob_Id;
            st.porId = r.Por_Id;
            st.cena = r.Prod_Cen;
        } else {
            F_Roba_Izbor::Ulaz u;
            u.uslov.samoAktivne = true;
            const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi(u);
            st.robId = r.Rob_Id;
            st.porId = r.Por_Id;
            st.cena = r.Rob_Cena;
        }
    } else {
        const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi({});
        st.robId = r.Rob_Id;
        st.porId = r.Por_Id;
        st.cena = r.Prod_Cen;
    }
    // Nothing has been written yet, so a cancelled chooser simply ends the command.
    if (st.robId <= 0) return;
    if (st.porId < 0) st.porId = 0;
    // The buyer's unit is asked for only when the order itself names none and the buyer has units.
    // Cancelling the unit or the batch doesn't stop the add: both then become 0, and std::max
    // turns a negative id into 0 as well.
    if (farm) {
        const int pl = int(DajBrojPolja(vrednost(s("Pl_ID"))));
        clsPravnaLica_BUS pravno;
        // The class's list call reports false whatever it read: its list says.
        if (DajBrojPolja(vrednost(s("Pj_ID"))) <= 0 && pl > 0 &&
            (pravno.IzlistajPoslovneJedinice(pl, false), pravno.rsPJLista.IsOpen()) &&
            pravno.rsPJLista.RecordCount() > 0) {
            auto pj = modMetod::PrikaziIzbor(s("F_PL_Izbor_PJ"), {{"Pl_Id", pl}});
            st.pjIdKupac = pj ? std::max(0, pj->property("Pj_Id").toInt()) : 0;
        }
        auto sb = modMetod::PrikaziIzbor(s("F_Serijski_Brojevi_Izbor"), {{"blnCistIzbor", true},
                                                                         {"lngSbId", 0},
                                                                         {"strDok", s("IPOR")},
                                                                         {"lngIdent", 0},
                                                                         {"lngRobId", st.robId}});
        st.sbId = sb ? std::max(0, sb->property("lngSbId").toInt()) : 0;
    }
    // Asked for after the choosers have closed, so a line stored while they were open is counted.
    st.redBr = clsPorudzbaKupca::SledeciRedBrStavke(id);
    st.kolicina = 0;
    const int novi = por_.DodajStavku(st);
    if (novi <= 0) return;
    OsveziZaglavlje();
    naStavku(novi);
    gridStavki()->setFocus();
    StavkeRegistra::urediPolje(gridStavki(), "Sipor_Kolicina");
}

// ProveraKolicine holds the rule and answers with a message; empty text means the quantity passes.
// This method adds the stock lookup and the warning, while rabati asks the same rule with stock it
// has read beforehand.
bool F_Porudzba_Kupca_Lista::proveriKolicinu(const StavkaPorudzbe& st, double nova, double stara) {
    const QString poruka = PorudzbaLista::ProveraKolicine(PorudzbaLista::Raspolozivo(st.robId),
                                                          farmacijaPorudzbe(), nova, stara);
    if (poruka.isEmpty()) return true;
    upozorenjePorudzbe(poruka);
    return false;
}

// True means the caller may save the line: it has no batch, or its batch covers the quantity.
// False means the caller must not save, even after a successful split, because the split has
// already stored the line with a smaller share. st is a copy that carries the caller's change,
// such as a new discount, so the split writes that too.
bool F_Porudzba_Kupca_Lista::proveriSeriju(StavkaPorudzbe st, double nova, double stara) {
    if (st.sbId <= 0) return true;
    clsSerijskiBrojevi sb;
    sb.Izlistaj(st.robId, clsDokument().NadjiPoOznaci(s("IPOR")), st.siporId);
    RecordSet& rs = sb.rsZlista;
    double stanje = 0;
    std::vector<std::pair<QDateTime, PorudzbaLista::Serija>> ostale;
    if (rs.IsOpen())
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const int id = rs.value(s("Sb_Id")).toInt();
            // The balance, or what came in less what went out.
            const double k =
                rs.indeksPolja(s("Stanje")) >= 0
                    ? DajBrojPolja(rs.value(s("Stanje")))
                    : DajBrojPolja(rs.value(s("Ulaz"))) - DajBrojPolja(rs.value(s("Izlaz")));
            // The line's own batch is kept apart from the others; if the list doesn't hold it, its
            // balance counts as 0. Other batches with nothing left are passed over.
            if (id == st.sbId)
                stanje = k;
            else if (k > 0)
                ostale.push_back({DajDatumPolja(rs.value(s("Sb_Rok_Vazenja"))), {id, k}});
        }
    // What the line already holds is added to the balance. With a balance of 3 and a stored
    // quantity of 5, a new quantity of 8 passes and 9 leads to the question about a split.
    if (nova <= stanje + stara) return true;
    upozorenjePorudzbe(s("Trenutna raspolo`iva koli~ina po seriji: ") +
                       formatiranje::Formatiraj(stanje + stara, kFormatPorudzbe));
    if (modOpsti::PrikaziPoruku(3, 3, kPorudzbaLista,
                                s("@elite li da program automatski rasporedi koli~inu po "
                                  "serijama?")) == modOpsti::IzlazDa) {
        // Earliest expiry first, then the smallest balance.
        std::stable_sort(ostale.begin(), ostale.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : a.second.stanje < b.second.stanje;
        });
        std::vector<PorudzbaLista::Serija> serije;
        for (const auto& o : ostale) serije.push_back(o.second);
        const PorudzbaLista::Raspored r =
            PorudzbaLista::RasporediPoSerijama(nova, stara, stanje, serije);
        // The order calls report failure by their result, so a failure is turned into an exception
        // here. It leaves the block before Potvrdi, and the lines written so far are undone
        // together.
        try {
            Transakcija t;
            st.kolicina = r.kolicina;
            if (!por_.IzmeniStavku(st.siporId, st)) throw std::runtime_error("IzmeniStavku");
            for (const PorudzbaLista::Serija& n : r.nove) {
                // A new line is a copy of the original, so it keeps the article, price, tax and
                // discount; only the id, batch, quantity and ordinal differ. Inside this loop the
                // name nova means the line and hides the quantity parameter.
                StavkaPorudzbe nova = st;
                nova.siporId = 0;
                nova.sbId = n.sbId;
                // In the plan's result, stanje is the share given to this batch, and it becomes
                // the quantity of the new line.
                nova.kolicina = n.stanje;
                // Asked for again on each pass, so that the line added just before is counted and
                // two new lines don't get the same ordinal.
                nova.redBr = clsPorudzbaKupca::SledeciRedBrStavke(st.ziporId);
                if (por_.DodajStavku(nova) <= 0) throw std::runtime_error("DodajStavku");
            }
            t.Potvrdi();
            if (r.ostatak > 0)
                upozorenjePorudzbe(s("Neraspore|ena koli~ina: ") +
                                   formatiranje::Formatiraj(r.ostatak, kFormatPorudzbe) +
                                   s(". To je verovatno neki problem!"));
        } catch (const std::exception&) {
            // The class has reported the failed call; nothing of the split stays.
        }
        OsveziZaglavlje();
    }
    // Also runs when the user declined the split, so the refused quantity disappears from the grid
    // and the stored one returns.
    OsveziStavke();
    return false;
}

// Takes the stored line, replaces the one field of the edited column with the grid's value, and
// saves it after the checks. A column other than the four named here isn't saved.
bool F_Porudzba_Kupca_Lista::snimiStavku(int siporId, int kolona) {
    StavkaPorudzbe st;
    if (!stavka(siporId, st)) return false;
    // Must be taken before the edited value is laid over the line, because both checks compare the
    // new quantity with the stored one.
    const double stara = st.kolicina;
    const QString polje = opis().koloneStavki.value(kolona).polje.toUpper();
    // Reading the stored line fills por_.rsSJedno and leaves the grid's set alone, so that set
    // still stands on the edited row.
    const double x = DajBrojPolja(rsStavke().value(opis().koloneStavki.value(kolona).polje));
    // The cast drops a fraction: an ordinal typed as 3.7 is saved as 3.
    if (polje == QLatin1String("SIPOR_RED_BR"))
        st.redBr = int(x);
    else if (polje == QLatin1String("SIPOR_KOLICINA"))
        st.kolicina = x;
    else if (polje == QLatin1String("SIPOR_CENA"))
        st.cena = x;
    else if (polje == QLatin1String("SIPOR_RABAT"))
        st.rabat = x;
    else
        return false;
    if (realizovana()) {
        upozorenjePorudzbe(s("Porud`ba je realizovana!"));
        return false;
    }
    // Both checks also run for a changed price, discount or ordinal, with the new and old quantity
    // equal, so stock can refuse those changes as well. The batch check has to be the last one,
    // because it may itself store a split.
    if (!proveriKolicinu(st, st.kolicina, stara)) return false;
    if (!proveriSeriju(st, st.kolicina, stara)) return false;
    return por_.IzmeniStavku(siporId, st);
}

// Keeps the line's id from before the refresh, because naStavku needs it to return to the same
// line. The refresh runs after a refused save too, so the grid drops the value that wasn't stored.
void F_Porudzba_Kupca_Lista::SnimiIzmenuStavke(int kolona) {
    int siporId = 0;
    if (kolona < 0 || kolona >= opis().koloneStavki.size() || !tekucaStavka(siporId, false)) return;
    const bool kolicina = opis().koloneStavki[kolona].polje == QLatin1String("Sipor_Kolicina");
    const bool sacuvano = snimiStavku(siporId, kolona);
    OsveziZaglavlje();
    naStavku(siporId);
    if (!sacuvano || !kolicina) return;
    gridStavki()->setFocus();
    StavkeRegistra::urediPolje(gridStavki(), "Sipor_Rabat");
    // In pharmacy a saved quantity leads straight on to the next line; the chain ends when the
    // article chooser is closed without a choice.
    if (farmacijaPorudzbe()) DodajStavku();
}

void F_Porudzba_Kupca_Lista::GreskaStavke() {
    modOpsti::PrikaziGresku(kNaslovPorudzbaLista, s("Greska"));
}

// The unit or batch of a line: a set one is cleared, an empty one chosen.
void F_Porudzba_Kupca_Lista::DugmeCelije(int kolona) {
    int siporId = 0;
    if (kolona < 0 || kolona >= opis().koloneStavki.size() || !tekucaStavka(siporId, false)) return;
    if (realizovana()) return upozorenjePorudzbe(s("Porud`ba je realizovana!"));
    StavkaPorudzbe st;
    if (!stavka(siporId, st)) return;
    const QString polje = opis().koloneStavki[kolona].polje;
    if (polje == QLatin1String("Sb_Broj")) {
        if (st.sbId > 0) {
            st.sbId = 0;
        } else {
            // The batch chooser gets the line's own id and quantity here, while a line just being
            // added passes 0 as its id, since it isn't stored yet.
            auto sb = modMetod::PrikaziIzbor(s("F_Serijski_Brojevi_Izbor"),
                                             {{"blnCistIzbor", true},
                                              {"strDok", s("IPOR")},
                                              {"lngIdent", st.siporId},
                                              {"lngRobId", st.robId},
                                              {"dblKolicina", st.kolicina}});
            // Closing the chooser without a choice leaves the line as stored; the same holds for
            // the unit below.
            if (!sb || sb->property("lngSbId").toInt() <= 0) return;
            st.sbId = sb->property("lngSbId").toInt();
        }
    } else if (polje == QLatin1String("Pj_Naziv")) {
        if (st.pjIdKupac > 0) {
            st.pjIdKupac = 0;
        } else {
            // The choice is limited to the units of the order's buyer, taken from the current
            // header row.
            const int pl = int(DajBrojPolja(vrednost(s("Pl_ID"))));
            auto pj = modMetod::PrikaziIzbor(s("F_PL_Izbor_PJ"), {{"Pl_Id", pl}});
            if (!pj || pj->property("Pj_Id").toInt() <= 0) return;
            st.pjIdKupac = pj->property("Pj_Id").toInt();
        }
    } else {
        return;
    }
    por_.IzmeniStavku(siporId, st);
    // Reads the lines again, so the cell shows what is stored after the save.
    naStavku(siporId);
}

void F_Porudzba_Kupca_Lista::BrisiStavku() {
    int siporId = 0;
    if (!tekucaStavka(siporId, true)) return;
    if (realizovana()) return upozorenjePorudzbe(s("Porud`ba je realizovana!"));
    if (!pitanjePorudzbe(kNaslovPorudzbaLista)) return;
    // On failure both grids stay as they are; after a delete the header is read again first,
    // because its sums depend on the lines.
    if (!por_.BrisiStavku(siporId))
        return modOpsti::PrikaziGresku(kNaslovPorudzbaLista, s("Neuspe{no brisanje"));
    OsveziZaglavlje();
    OsveziStavke();
}

// Every line through the checks of a discount change, from one read of the order's lines and
// one of its articles' stock; the lines that pass are saved together, a line that fails a check
// keeps its stored discount.
void F_Porudzba_Kupca_Lista::rabati(const std::function<double(const RecordSet&)>& rabat) {
    // rabat is called with the grid's set standing on a line and gives that line's new discount;
    // RabatiPoRobi and RabatKupca differ only in this function. The steps are: compute the
    // discounts, read the stored lines and the stock, check each line, save those that pass,
    // refresh.
    const int ziporId = tekuciId();
    if (ziporId <= 0) return;
    if (realizovana()) return upozorenjePorudzbe(s("Porud`ba je realizovana"));
    if (!pitanjePorudzbe(kPorudzbaLista)) return;
    // The new discount of each line, in the grid's order.
    std::vector<std::pair<int, double>> nove;
    // This pass must be finished before the checks begin: proveriSeriju can refill the lines,
    // which would pull the set out from under a loop still walking it.
    RecordSet& rs = rsStavke();
    if (rs.IsOpen())
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            nove.push_back({int(DajBrojPolja(rs.value(s("Sipor_ID")))), rabat(rs)});
    // A separate object, so that reading the lines here doesn't replace por_.rsSlista, which
    // Stavke fills for the grid.
    clsPorudzbaKupca linije;
    linije.IzlistajStavke(ziporId);
    std::map<int, StavkaPorudzbe> procitane;
    if (RecordSet& l = linije.rsSlista; l.IsOpen())
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
            StavkaPorudzbe st = zapis::izReda(l, kSipor);
            st.siporId = int(DajBrojPolja(l.value(s("Sipor_Id"))));
            procitane[st.siporId] = st;
        }
    const bool farm = farmacijaPorudzbe();
    // Outside pharmacy only whether an article has a position counts.
    std::map<int, double> raspolozivo = PorudzbaLista::RaspolozivoPorudzbe(ziporId, farm);
    std::vector<std::pair<int, double>> sacuvati;
    for (const auto& [id, novi] : nove) {
        const auto procitana = procitane.find(id);
        // The line is in the grid but no longer among the stored ones, so there is nothing to
        // change.
        if (procitana == procitane.end()) continue;
        StavkaPorudzbe st = procitana->second;
        st.rabat = novi;
        const auto r = raspolozivo.find(st.robId);
        // The stored quantity is passed as both new and old, since only the discount changes. An
        // article missing from the map is passed as no value at all, which is different from a
        // stock of 0.
        const QString poruka = PorudzbaLista::ProveraKolicine(
            r == raspolozivo.end() ? std::nullopt : std::optional<double>(r->second), farm,
            st.kolicina, st.kolicina);
        if (!poruka.isEmpty()) {
            upozorenjePorudzbe(poruka);
            continue;
        }
        // Either way the line isn't put on the list to save: a split has already stored it with
        // the new discount, and a declined split leaves its stored discount in force.
        if (!proveriSeriju(st, st.kolicina, st.kolicina)) {
            // A split over batches changes what the order holds back.
            raspolozivo = PorudzbaLista::RaspolozivoPorudzbe(ziporId, farm);
            continue;
        }
        sacuvati.push_back({id, novi});
    }
    por_.IzmeniRabateStavki(sacuvati);
    // The header's row is written back without filling the lines, which follow once.
    zadrziStavke(true);
    OsveziZaglavlje();
    zadrziStavke(false);
    OsveziStavke();
    // The refill doesn't bring back the line that was current before, so the first one is
    // selected.
    if (brojRedova() > 0 && rsStavke().RecordCount() > 0)
        gridStavki()->setCurrentIndex(gridStavki()->model()->index(0, 0));
}

// Looks up each line's article and takes its predefined discount. An article that can't be read
// gives 0, which then replaces the line's discount. The literal has to be 0.0, because both
// returns of the lambda must have the same type.
void F_Porudzba_Kupca_Lista::RabatiPoRobi() {
    rabati([](const RecordSet& r) {
        clsRoba roba;
        if (!roba.PostaviSvojstva(int(DajBrojPolja(r.value(s("Rob_ID")))), false)) return 0.0;
        return DajBrojPolja(roba.rsJedno.value(s("Rob_Rabat")));
    });
}

// An order without a legal-person buyer takes 0.
void F_Porudzba_Kupca_Lista::RabatKupca() {
    // The buyer's discount is read once, before the lines are walked, and the same figure goes to
    // each of them.
    const int pl = int(DajBrojPolja(vrednost(s("Pl_ID"))));
    double rabat = 0;
    clsPravnaLica_BUS pravno;
    if (pl > 0 && pravno.Vidi(pl) && pravno.rsJedno.IsOpen() && pravno.rsJedno.RecordCount() > 0) {
        pravno.rsJedno.MoveFirst();
        rabat = DajBrojPolja(pravno.rsJedno.value(s("Pl_Rabat")));
    }
    rabati([rabat](const RecordSet&) { return rabat; });
}

}  // namespace zorel
