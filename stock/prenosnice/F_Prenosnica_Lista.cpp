/*
 * Runs the register of transfers: a list of headers, the items of the current one, and the
 * commands that edit, post, print and export them. The constructor hands RegistarDokumenta two
 * descriptions, one of the screen and one of the tables, while the methods here supply rows in the
 * shape those descriptions name. Stored data passes through cls_, whose rsZJedno holds the header
 * last read by procitaj and is valid only after that call succeeds. Commands that change data
 * finish by reading the header or the items again, so that totals and flags on screen follow the
 * database.
 */
#include "stock/prenosnice/F_Prenosnica_Lista.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/Zaokruzi.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/pozicije/clsSLG.h"
#include "stock/prenosnice/CenaPrenosnice.h"
#include "stock/prenosnice/F_Prenosnica_Det.h"
#include "stock/prenosnice/F_Prenosnica_Sel.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"
#include "ui/RecordSetModel.h"
#include "ui/SakrijKolone.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovListePrenosnica = QStringLiteral("Prenosnica");
const QString kIznosListePrenosnica = QStringLiteral("##,##0.00");

// The export functions sit in one static object shared by all windows of this class. It is created
// on first use, so postaviIzvoz may run before any window exists.
F_Prenosnica_Lista::Izvozi& izvozi() {
    static F_Prenosnica_Lista::Izvozi i;
    return i;
}

modRs::KolonaGrida kolonaPrenosnice(const char* polje, const char* naslov, int sirina,
                                    const QString& format = {}) {
    modRs::KolonaGrida k;
    k.polje = QLatin1String(polje);
    k.naslov = QLatin1String(naslov);
    k.sirina = sirina;
    k.format = format;
    return k;
}

// The field names must match those in NoviSkup. The purchase value column reads Zpren_Vrednost,
// which DodajUSkup fills from the field called Vrednost in the stored header.
modRs::KoloneGrida koloneZaglavljaPrenosnice() {
    return {kolonaPrenosnice("Zpren_Red_Br", "Red br", 700),
            kolonaPrenosnice("Zpren_Br_Dok", "Broj- oznaka", 1200),
            kolonaPrenosnice("Zpren_Datum", "Datum", 1100, s("dd.mm.yyyy")),
            kolonaPrenosnice("LagerIzvor", "Lager izvor", 2200),
            kolonaPrenosnice("LagerPonor", "Lager ponor", 2200),
            kolonaPrenosnice("Zpren_Vrednost", "Nabavna vrednost", 1500, kIznosListePrenosnica),
            kolonaPrenosnice("Prodajna_Vrednost", "Prodajna vrednost", 1500, kIznosListePrenosnica),
            kolonaPrenosnice("Zp_Red_Br", "ZP", 600),
            kolonaPrenosnice("Zpren_Proknjizeno_Rob", "Knj. rob.", 700),
            kolonaPrenosnice("Zpren_Proknjizeno_Fin", "Knj. fin.", 700),
            kolonaPrenosnice("Zpren_Storno", "Stor no", 600)};
}

// The order matters beyond the display: StavkaIzmenjena receives a column number and finds the
// edited field by its place in this list.
modRs::KoloneGrida koloneStavkiPrenosnice() {
    return {
        kolonaPrenosnice("Spren_Red_Br", "Rbr", 500),
        kolonaPrenosnice("Rob_Sifra", "[ifra", 800),
        kolonaPrenosnice("Rob_Stara_Sifra", "Stara {ifra", 1000),
        kolonaPrenosnice("Rob_Naziv", "Roba", 3000),
        kolonaPrenosnice("Spren_Kolicina", "Koli~ina", 1000, kIznosListePrenosnica),
        kolonaPrenosnice("Jm_Oznaka", "Jm", 500),
        kolonaPrenosnice("Spren_Pros_Cena", "Prose~na cena", 1200, kIznosListePrenosnica),
        kolonaPrenosnice("Nabavna_Vrednost", "Nabavna vrednost", 1400, kIznosListePrenosnica),
        kolonaPrenosnice("Por_Stopa", "Stopa poreza", 700),
        kolonaPrenosnice("Porez", "Ukalkulisani porez", 1200, kIznosListePrenosnica),
        kolonaPrenosnice("RuC", "RuC", 1200, kIznosListePrenosnica),
        kolonaPrenosnice("Spren_Prod_Cena", "Prodajna cena", 1200, kIznosListePrenosnica),
        kolonaPrenosnice("Prodajna_Vrednost", "Prodajna vrednost", 1400, kIznosListePrenosnica)};
}

// Tells the general register which tables and fields make up a transfer, so that shared work such
// as posting and copying needs no code of its own here. The names are those of the database and
// must follow any change in Zag_Pren and Stv_Pren.
RegistarDokumenta::Dokument opisRegistraPrenosnica() {
    RegistarDokumenta::Dokument d;
    d.kod = s("PREN");
    d.tabela = s("Zag_Pren");
    d.kljuc = s("Zpren_Id");
    d.tabelaStavki = s("Stv_Pren");
    d.kljucStavke = s("Spren_Id");
    d.redBr = s("Zpren_Red_Br");
    d.redBrStavke = s("Spren_Red_Br");
    d.brDok = s("Zpren_Br_Dok");
    d.datum = s("Zpren_Datum");
    d.proknjizenoRob = s("Zpren_Proknjizeno_Rob");
    d.proknjizenoFin = s("Zpren_Proknjizeno_Fin");
    d.storno = s("Zpren_Storno");
    d.kolicina = s("Spren_Kolicina");
    d.zlgIzvor = s("Zlg_Id_Izvor");
    d.magIzvor = s("Mag_Id_Izvor");
    d.zlgPonor = s("Zlg_Id_Ponor");
    d.magPonor = s("Mag_Id_Ponor");
    // A copy belongs to no retail invoice nor summary, has no calculation number yet and repeats
    // nothing.
    d.kopijaCisti = {{s("Zim_Id"), QVariant()},
                     {s("Zp_Id"), QVariant()},
                     {s("Zpren_Rbr_Kalk"), 0},
                     {s("Zpren_Red_Br_Ponovljen"), 0},
                     {s("Zpren_Br_Dok_Ponovljen"), 0}};
    // The numbers of a copy are asked for when the copy is made, from the id of the transfer and
    // whether the copy is a reversal, and are not fixed in this description.
    d.brojeviKopije = [](int id, bool storno) {
        const clsPrenosnica::BrojeviKopije b = clsPrenosnica::UzmiBrojeveKopije(id, storno);
        return std::optional(RegistarDokumenta::Dokument::BrojeviKopije{b.redBr, b.brDok});
    };
    d.vezaMlp = s("Zim_Id");
    d.zbirna = s("Zp_Id");
    d.naslov = kNaslovListePrenosnica;
    d.naslovListe = s("Lista prenosnica");
    d.meniSvih = "Knjizenje SVIH prenosnica u robno";
    d.sumeListe = s("Zpren_Vrednost,Prodajna_Vrednost");
    d.izostaviListe = s("Zpren_Proknjizeno_Fin,Zpren_Storno");
    d.poruke = {.vecProknjizen = s("Prenosnica je ve} proknji`ena"),
                .nijeProknjizen = s("Prenosnica nije proknji`ena"),
                .sve = s("ZOREL }e sada proknji`iti SVE prenosnice. Jeste li sigurni?"),
                .proknjizitiBr = s("@elite li proknji`iti prenosnicu br. "),
                .rasknjizitiBr = s("@elite li rasknji`iti prenosnicu br. "),
                .naslovKnjizenja = s("Knji`enje prenosnice"),
                .vezanMlp = s("Prenosnica je vezana za MLP ra~un!"),
                .deoZbirne = s("Ova prenosnica je deo zbirne prenosnice!")};
    return d;
}

// The declared columns with those the grid now hides hidden for good.
modRs::KoloneGrida sakriveneKolone(modRs::KoloneGrida k, const QTableView* g) {
    // Matches columns by field name without regard to case, so a different order in the grid does
    // no harm. Columns are only switched off here; one already hidden in the declaration stays
    // hidden.
    for (const modRs::KolonaGrida& p : modRs::Kolone(g))
        if (!p.vidljiva)
            for (modRs::KolonaGrida& c : k)
                if (c.polje.compare(p.polje, Qt::CaseInsensitive) == 0) c.vidljiva = false;
    return k;
}

// Turns an id of 0 into null, so "no warehouse" has one form in the list whether the database held
// 0 or null.
QVariant id0(const QVariant& v) { return v.isNull() || v.toInt() == 0 ? QVariant() : v; }

}  // namespace

// Returns the previous set of exports, which lets a caller install its own for a while and put the
// old one back.
F_Prenosnica_Lista::Izvozi F_Prenosnica_Lista::postaviIzvoz(Izvozi i) {
    return std::exchange(izvozi(), std::move(i));
}

F_Prenosnica_Lista::F_Prenosnica_Lista(QWidget* parent)
    : RegistarDokumenta({.ime = s("F_Prenosnica_Lista"),
                         .naslov = kNaslovListePrenosnica,
                         .kolone = koloneZaglavljaPrenosnice(),
                         .filteri = {s("Zpren_Br_Dok"), s("LagerIzvor"), s("LagerPonor")},
                         .sume = s("Zpren_Vrednost,Prodajna_Vrednost"),
                         .naslovExcela = s("Lista prenosnica"),
                         .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                                    s("Selekcija"), s("Filter"), s("Trazi"), s("Stavke"), s("Prvi"),
                                    s("Prethodni"), s("Sledeci"), s("Zadnji")},
                         .stavke = true,
                         .koloneStavki = koloneStavkiPrenosnice(),
                         .celijeStavki = {{s("Spren_Red_Br"), true},
                                          {s("Rob_Naziv"), false, true},
                                          {s("Spren_Kolicina"), true},
                                          {s("Spren_Pros_Cena"), true},
                                          {s("Spren_Prod_Cena"), true}}},
                        opisRegistraPrenosnica(), parent) {
    // The item buttons and menus are made in the body, after the base class has been built from
    // the two descriptions. Their handlers capture this and so are valid only while the window
    // exists.
    napraviDugmadStavki({.selekcija = [this] { Selekcija(); },
                         .dodajStavku = [this] { DodajStavku(); },
                         .brisiStavku = [this] { BrisiStavku(); },
                         .prikaziStavke = [this] { PrikaziStavke(); }});
    napraviMenije();
}

F_Prenosnica_Lista::~F_Prenosnica_Lista() { lngId = 0; }

// Several commands are reachable from two places: the list and single prints hang both on the
// toolbar's print menu and on the document menu. Both entries call the same method, so a change
// there affects both.
void F_Prenosnica_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista ", [this] { Stampaj(); });
    stavkaMenija(stampa, "Jedna", "2. Jedna prenosnica", [this] { StampajJednu(); });
    stavkaMenija(stampa, "tlbKalkulacija", "3. Ulazna kalkulacija",
                 [this] { StampajKalkulaciju(); });
    stavkaMenija(stampa, "tlbZaduzenje", "4. Zaduzenje", [this] { StampajZaduzenje(); });

    QMenu* m =
        meniDokumenta({"mnuPrenosnica", "Prenosnica..", "Novi dokument", [this] { DodajStavku(); },
                       [this] { BrisiStavku(); }, [this] { Kopiraj(); }});
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuAccess", "U Access", [this] { UAccess(); });
    QMenu* excel = izvoz->addMenu(s("U Excel"));
    // The Excel submenu is given its own right, separate from the print right set on the submenu
    // below.
    postaviPravo(excel, PravoKomande::Slobodno);
    excel->menuAction()->setObjectName(s("mnuExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Lista", [this] { IzveziListu(); });
    stavkaMenija(excel, "mnuExcelJedno", "Jedno", [this] { IzveziJednu(); });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    QMenu* st = m->addMenu(s("Stampa"));
    postaviPravo(st, PravoKomande::Stampa);
    st->menuAction()->setObjectName(s("mnuStampa"));
    stavkaMenija(st, "mnuLista", "Lista", [this] { Stampaj(); });
    stavkaMenija(st, "mnuPojedinacno", "Pojedinacno", [this] { StampajJednu(); });
    stavkaMenija(m, "mnuIzlaz1", "Izlaz");

    napraviMeniKnjizenja();
    QMenu* alati = meniNaTraci("mnuAlati", "Programski alati");
    stavkaMenija(alati, "mnuPostavljanjeNovihMLPCena", "Postavljanje novih MLP cena",
                 [this] { PostavljanjeNovihMLPCena(); });
    stavkaMenija(alati, "mnuKopiPrenUPrij", "Kopiranje prenosnice u prijemnicu",
                 [this] { KopirajUPrijemnicu(); });
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarRob", "Kartica robe", [this] { KarticaRobe(); });
    izlazNaTraci();
}

// The base class shows the list first, because the choice of columns below needs its rows and its
// grid. The items are loaded last, after bezProdajnihCena_ is settled, since StavkePrikazane uses
// it to hide columns.
void F_Prenosnica_Lista::Show() {
    primeniRezim();
    RegistarDokumenta::Show();
    setWindowTitle(kNaslovListePrenosnica);
    // Decided once: a transfer into a location at purchase prices shows no selling prices.
    if (!koloneOdlucene_) {
        koloneOdlucene_ = true;
        // The row that is current at the first showing decides for the life of the window. With an
        // empty list the flag stays false and the selling columns remain.
        bezProdajnihCena_ = brojRedova() > 0 && !DajLogickoPolja(vrednost(s("Zlg_Prod_Cen")));
    }
    if (blnSakritiCene) {
        modOpsti::SakrijKoloneVrednosti(grid(), nullptr);
        // The grid's columns are hidden first and the declaration is then rebuilt from what the
        // grid shows. In the reverse order sakriveneKolone would find nothing newly hidden.
        postaviKolone(sakriveneKolone(opis().kolone, grid()));
    }
    ucitajStavke();
}

// Applies two independent reasons for hiding item columns: a destination at purchase prices
// removes the tax, margin and selling columns, and blnSakritiCene hides the value columns. Without
// a model there are no columns to test and nothing is done.
void F_Prenosnica_Lista::StavkePrikazane() {
    QTableView* g = gridStavki();
    RecordSetModel* m = modRs::ModelGrida(g);
    if (!m) return;
    if (bezProdajnihCena_)
        for (int k = 0; k < m->columnCount(); ++k)
            for (const char* p :
                 {"Por_Stopa", "Porez", "RuC", "Spren_Prod_Cena", "Prodajna_Vrednost"})
                if (m->imePolja(k).compare(QLatin1String(p), Qt::CaseInsensitive) == 0)
                    g->setColumnHidden(k, true);
    if (blnSakritiCene) modOpsti::SakrijKoloneVrednosti(nullptr, g);
}

void F_Prenosnica_Lista::JavniPozic() { ucitajStavke(); }

// Returns a reference to the grid's own record set, not a copy. It needs a grid with a model, and
// references to its rows should not be relied on after the items are reloaded.
RecordSet& F_Prenosnica_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

// Dates become midnight at the start of the day. A date that is not set is passed as an invalid
// QDateTime, which keeps "no limit" distinct from a real day.
RecordSet F_Prenosnica_Lista::Izlistaj(const Uslovi& sel) {
    const auto dan = [](const QDate& d) {
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    };
    cls_.rsZlista = RecordSet();
    cls_.Izlistaj(dan(sel.od), dan(sel.doDana), sel.trId);
    return cls_.rsZlista;
}

// Defines the 19 columns of a list row. DodajUSkup fills them by position, so a column added,
// removed or moved here needs the same change there.
RecordSet F_Prenosnica_Lista::NoviSkup() const {
    return RecordSet::napravi({{s("Zpren_ID"), AdoTip::adInteger, 4},
                               {s("Zlg_Id_Izvor"), AdoTip::adInteger, 4},
                               {s("Mag_Id_Izvor"), AdoTip::adInteger, 4},
                               {s("Zlg_Id_Ponor"), AdoTip::adInteger, 4},
                               {s("Mag_Id_Ponor"), AdoTip::adInteger, 4},
                               {s("Zpren_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zpren_Br_Dok"), AdoTip::adVarWChar, 15},
                               {s("LagerIzvor"), AdoTip::adVarWChar, 70},
                               {s("MagacinIzvor"), AdoTip::adVarWChar, 70},
                               {s("LagerPonor"), AdoTip::adVarWChar, 70},
                               {s("MagacinPonor"), AdoTip::adVarWChar, 70},
                               {s("Zpren_Datum"), AdoTip::adDate, 8},
                               {s("Zpren_Vrednost"), AdoTip::adDouble, 8},
                               {s("Prodajna_Vrednost"), AdoTip::adDouble, 8},
                               {s("Zpren_Proknjizeno_Rob"), AdoTip::adBoolean, 1},
                               {s("Zpren_Proknjizeno_Fin"), AdoTip::adBoolean, 1},
                               {s("Zpren_Storno"), AdoTip::adBoolean, 1},
                               {s("Zlg_Prod_Cen"), AdoTip::adBoolean, 1},
                               {s("Zp_Red_Br"), AdoTip::adInteger, 4}});
}

void F_Prenosnica_Lista::DodajUSkup(const RecordSet& z, RecordSet& u) const {
    // Flags are written as -1 and 0, the ADO form of true and false, whatever form the source
    // field had.
    const auto logicko = [&](const char* p) {
        return DajLogickoPolja(z.value(QLatin1String(p))) ? -1 : 0;
    };
    const auto tekst = [&](const char* p) { return DajTekstPolja(z.value(QLatin1String(p))); };
    // The values follow the column order of NoviSkup exactly. Names are not checked here, so a
    // swapped pair would simply land in the wrong columns.
    u.dodajRed({z.value(s("Zpren_Id")), z.value(s("Zlg_Id_Izvor")), id0(z.value(s("Mag_Id_Izvor"))),
                z.value(s("Zlg_Id_Ponor")), id0(z.value(s("Mag_Id_Ponor"))),
                z.value(s("Zpren_Red_Br")), tekst("Zpren_Br_Dok"), tekst("LagerIzvor"),
                tekst("MagacinIzvor"), tekst("LagerPonor"), tekst("MagacinPonor"),
                z.value(s("Zpren_Datum")), DajBrojPolja(z.value(s("Vrednost"))),
                DajBrojPolja(z.value(s("Prodajna_Vrednost"))), logicko("Zpren_Proknjizeno_Rob"),
                logicko("Zpren_Proknjizeno_Fin"), logicko("Zpren_Storno"), logicko("Zlg_Prod_Cen"),
                z.value(s("Zp_Red_Br"))});
}

// Loads one transfer into cls_.rsZJedno and puts it on its first row. The old record set is
// dropped beforehand, so false really means that this id gave no row. Callers read rsZJedno
// directly and must stop on false.
bool F_Prenosnica_Lista::procitaj(int id) {
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(id);
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return false;
    cls_.rsZJedno.MoveFirst();
    return true;
}

// Gives a single row in the same shape as the whole list, so it can replace a row there or serve
// as the header of a print. A transfer that cannot be read gives a closed record set, which
// callers can test with IsOpen().
RecordSet F_Prenosnica_Lista::ProcitajJedan(int id) {
    if (!procitaj(id)) return RecordSet();
    RecordSet red = NoviSkup();
    DodajUSkup(cls_.rsZJedno, red);
    red.zavrsiUcitavanje();
    return red;
}

bool F_Prenosnica_Lista::Proknjizi(int id) { return cls_.Proknjizi(id, true, true); }
bool F_Prenosnica_Lista::Rasknjizi(int id) { return cls_.Rasknjizi(id); }

// The items of the current transfer; typed into only while it is not posted.
RecordSet F_Prenosnica_Lista::Stavke() {
    RecordSet rs = RecordSet::napravi({{s("Spren_ID"), AdoTip::adInteger, 4},
                                       {s("Rob_ID"), AdoTip::adInteger, 4},
                                       {s("Por_ID"), AdoTip::adInteger, 4},
                                       {s("Spren_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                                       {s("Rob_Stara_Sifra"), AdoTip::adVarWChar, 30},
                                       {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                                       {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                                       {s("Spren_Kolicina"), AdoTip::adDouble, 8},
                                       {s("Spren_Pros_Cena"), AdoTip::adDouble, 8},
                                       {s("Nabavna_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Por_Stopa"), AdoTip::adInteger, 4},
                                       {s("Porez"), AdoTip::adDouble, 8},
                                       {s("RuC"), AdoTip::adDouble, 8},
                                       {s("Spren_Prod_Cena"), AdoTip::adDouble, 8},
                                       {s("Prodajna_Vrednost"), AdoTip::adDouble, 8}});
    const int id = tekuciId();
    // With no current transfer the id is not positive and entry is switched off as well, so
    // nothing can be typed into an empty item grid.
    unosStavki(id > 0 && !DajLogickoPolja(vrednost(s("Zpren_Proknjizeno_Rob"))));
    cls_.rsSlista = RecordSet();
    cls_.IzlistajStavke(id);
    if (cls_.rsSlista.IsOpen())
        for (RecordSet l = cls_.rsSlista.Clone(); !l.Eof(); l.MoveNext()) {
            const auto v = [&](const char* p) { return l.value(QLatin1String(p)); };
            const auto b = [&](const char* p) { return DajBrojPolja(v(p)); };
            // One rounding of each value: the selling value's VAT to the cent, the margin the
            // rest, so purchase value + margin + VAT = the selling value as printed.
            const double nabavna = ZaokruziNaParno(b("Nabavna_Vrednost"), 2);
            const double prodajna = ZaokruziNaParno(b("Prodajna_Vrednost"), 2);
            const double stopa = b("Por_Stopa");
            // The selling value already contains the tax, hence the division by 100 + stopa. For a
            // selling value of 120.00, a rate of 20 and a purchase value of 70.00, the tax is 120
            // * 20 / 120 = 20.00 and the margin 120 - 20 - 70 = 30.00.
            const double porez = ZaokruziNaParno(prodajna * stopa / (100 + stopa), 2);
            // The values are matched to the columns declared at the top by position, not by name.
            rs.dodajRed({v("Spren_Id"), v("Rob_Id"), v("Por_Id"), v("Spren_Red_Br"),
                         DajTekstPolja(v("Rob_Sifra")), DajTekstPolja(v("Rob_Stara_Sifra")),
                         DajTekstPolja(v("Rob_NAZIV")), DajTekstPolja(v("Jm_Oznaka")),
                         b("Spren_Kolicina"), b("Spren_Pros_Cena"), nabavna, v("Por_Stopa"), porez,
                         ZaokruziNaParno(prodajna - porez - nabavna, 2), b("Spren_Prod_Cena"),
                         prodajna});
        }
    // Runs also when the query gave nothing, so the grid then gets its columns with no rows.
    rs.zavrsiUcitavanje();
    return rs;
}

// ---- Header

void F_Prenosnica_Lista::Dodaj() {
    // A cancelled dialog passes 0 on to DodajNov. The item panel is then opened if it is not yet
    // shown, so that lines can be entered straight away.
    DodajNov(F_Prenosnica_Det::Prikazi(2, 0, this));
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

void F_Prenosnica_Lista::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    // A posted transfer is refused here only under full locking. Otherwise the dialog opens, and
    // there the location buttons are hidden, so the remaining header fields can still be changed.
    if (sesija().blnPotpunoZakljucavanje && zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovListePrenosnica, s("Dokument je proknji`en"));
    F_Prenosnica_Det::Prikazi(1, id, this);
    // The header is read again even when the dialog was cancelled.
    OsveziZaglavlje();
}

void F_Prenosnica_Lista::Vidi() {
    if (tekuciId() > 0) F_Prenosnica_Det::Prikazi(0, tekuciId(), this);
}

// Unlike Izmeni, this refuses a posted transfer whatever the locking setting. The row leaves the
// list only after the database delete succeeded, and the items are then reloaded because another
// transfer may have become current.
void F_Prenosnica_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovListePrenosnica, s("Dokument je proknji`en"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovListePrenosnica, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.Brisi(id))
        return modOpsti::PrikaziGresku(kNaslovListePrenosnica, s("Neuspe{no brisanje"));
    UkloniRed();
    ucitajStavke();
}

void F_Prenosnica_Lista::Selekcija() {
    F_Prenosnica_Sel d(this);
    // The dialog works on a copy of the criteria. When the user gives up, the old criteria and the
    // loaded list stay as they were.
    d.sel = selekcija;
    Modalno::PrikaziModalno(&d);
    if (!d.blnSelektovati) return;
    selekcija = d.sel;
    lngId = 0;
    Ucitaj();
    ucitajStavke();
}

// ---- Items

void F_Prenosnica_Lista::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovListePrenosnica, s("Prenosnica je proknji`eno!"));
    // The full header is read because the price proposal needs fields that a list row does not
    // carry, such as Izvor_Prod_Cen and the wholesale flags of both locations.
    if (!procitaj(id)) return;
    // This is a reference into cls_, so procitaj must not run again before the price has been
    // proposed from it.
    const RecordSet& z = cls_.rsZJedno;
    F_Slg_Izbor::Ulaz u;
    u.lngZprenIdZaSve = id;
    u.lngZlgId = z.value(s("Zlg_Id_Izvor")).toInt();
    u.lngMagId = z.value(s("Mag_Id_Izvor")).toInt();
    // The destination location is passed to the chooser only under the "MARVOK" layout; elsewhere
    // it gets 0.
    u.lngZlgIdMlp =
        sesija().strTipIR == QLatin1String("MARVOK") ? z.value(s("Zlg_Id_Ponor")).toInt() : 0;
    const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
    int novi = 0;
    if (r.Rob_Id > 0) {
        const double cena = prenosnice::PredloziCenu(z, r.Rob_Id, r.Por_Stopa, r.Rob_Cena);
        // The next line number is counted among the items of this transfer only, so each transfer
        // has its own sequence.
        const int redBr =
            DajSledeciBroj(s("Stv_Pren"), s("Spren_Red_Br"), {Uslov{s("Zpren_Id"), id}}, true);
        // The line is stored with quantity 0, the purchase price of the chosen position and the
        // proposed selling price. The real quantity is typed into the grid afterwards and tested
        // in StavkaIzmenjena.
        novi = cls_.DodajStavku(id, r.Rob_Id, r.Por_Id > 0 ? r.Por_Id : 0, redBr, 0, r.Pros_cen,
                                cena, 0);
    }
    // Reloads with the new line as the current one, which the cursor placement below depends on.
    // When nothing was chosen novi is 0 and the method ends after the reload.
    ucitajStavke(novi);
    if (novi <= 0) return;
    // The quantity is typed at once.
    QTableView* g = gridStavki();
    g->setFocus();
    // The column is found through the field's index in the record set and the row from the current
    // line. If either is missing the index is invalid and the cursor stays where it is.
    const QModelIndex i =
        g->model()->index(g->currentIndex().row(), rsStavke().indeksPolja(s("Spren_Kolicina")));
    if (i.isValid()) g->setCurrentIndex(i);
}

void F_Prenosnica_Lista::BrisiStavku() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (!m || m->rowCount() == 0 || tekuciId() <= 0) return;
    // The posted flag is tested before the question, so the user is not asked to confirm something
    // that will be refused.
    if (zastavica(tekuciId(), dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovListePrenosnica, s("Prenosnica je proknji`ena"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovListePrenosnica, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.BrisiStavku(StavkeRegistra::vrednost(gridStavki(), "Spren_ID").toInt()))
        return modOpsti::PrikaziGresku(kNaslovListePrenosnica, s("Neuspe{no brisanje"));
    // Removing a line changes the transfer's totals, so the header is refreshed as well.
    OsveziZaglavlje();
}

// A typed value is tested against the whole source balance, whatever the column, and saved;
// the line is read again either way.
void F_Prenosnica_Lista::StavkaIzmenjena(int kolona) {
    RecordSet& l = rsStavke();
    if (tekuciId() <= 0 || !l.IsOpen() || l.Eof() || l.BOF()) return;
    // QList's value() gives a default column for a number out of range. Its field name is empty,
    // so such an edit takes the general path at the end.
    const QString polje = opis().koloneStavki.value(kolona).polje;
    // The line's id is copied out now, because the reload at the end replaces the rows that l
    // refers to and the id is needed to return to the same line.
    const int spren = l.value(s("Spren_ID")).toInt();
    const int rob = l.value(s("Rob_ID")).toInt();
    const double kolicina = DajBrojPolja(l.value(s("Spren_Kolicina")));
    const double stanje = clsSLG().DajStanje(vrednost(s("Zlg_Id_Izvor")).toInt(),
                                             vrednost(s("Mag_Id_Izvor")).toInt(), rob);
    // The quantity is rounded to three decimals for the comparison: with 5 in stock, 5.0004 counts
    // as 5.000 and passes, while 5.001 is refused. On refusal nothing is saved and the reload
    // brings the stored value back.
    if (stanje < ZaokruziNaParno(kolicina, 3)) {
        modOpsti::PrikaziGresku(kNaslovListePrenosnica, s("Na lageru imate ") +
                                                            QString::number(stanje) + s(" ") +
                                                            DajTekstPolja(l.value(s("Jm_Oznaka"))));
    } else {
        cls_.IzmeniStavku(spren, rob, l.value(s("Por_ID")).toInt(),
                          int(ZaokruziNaParno(DajBrojPolja(l.value(s("Spren_Red_Br"))), 0)),
                          kolicina, DajBrojPolja(l.value(s("Spren_Pros_Cena"))),
                          DajBrojPolja(l.value(s("Spren_Prod_Cena"))), 0);
    }
    // A new line number changes the order of the items but no amount, so the header is left alone.
    if (polje.compare(s("Spren_Red_Br"), Qt::CaseInsensitive) == 0) return ucitajStavke(spren);
    // Other edits can change the totals, so the header row is read again and replaced in place
    // before the items are reloaded on the same line.
    const RecordSet red = ProcitajJedan(tekuciId());
    if (red.IsOpen()) OsveziRed(red);
    ucitajStavke(spren);
}

// The column number is ignored: a button in any item cell opens the replacement of the article.
void F_Prenosnica_Lista::DugmeStavke(int) { ZameniRobu(); }

// The article replaced keeping price and quantity; no stock test.
void F_Prenosnica_Lista::ZameniRobu() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovListePrenosnica, s("Dokument je proknji`en"));
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (!m || m->rowCount() == 0) return;
    const auto polje = [this](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    F_Slg_Izbor::Ulaz u;
    // The article is chosen from the same source location and warehouse as when a line is added,
    // but without the transfer's id or the destination.
    u.lngZlgId = vrednost(s("Zlg_Id_Izvor")).toInt();
    u.lngMagId = vrednost(s("Mag_Id_Izvor")).toInt();
    const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
    // Giving up and choosing the same article again both end here, with nothing written.
    if (r.Rob_Id < 1 || r.Rob_Id == polje("Rob_ID").toInt()) return;
    // Line number, quantity and selling price come from the grid, while the tax rate id and the
    // average purchase price come from the newly chosen position. The old selling price is
    // therefore kept even if the new article has another one.
    cls_.IzmeniStavku(polje("Spren_ID").toInt(), r.Rob_Id, r.Por_Id > 0 ? r.Por_Id : 0,
                      polje("Spren_Red_Br").toInt(), polje("Spren_Kolicina").toDouble(), r.Pros_cen,
                      polje("Spren_Prod_Cena").toDouble(), 0);
    OsveziZaglavlje();
}

void F_Prenosnica_Lista::GreskaStavke() {
    modOpsti::PrikaziGresku(kNaslovListePrenosnica, s("Greska"));
}

// ---- Tools

void F_Prenosnica_Lista::PostavljanjeNovihMLPCena() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovListePrenosnica,
                                s("Program }e sada formirati nove MLP cene na osnovu VP cena?")) ==
        modOpsti::IzlazDa)
        cls_.PostavljanjeNovihMLPCena(id);
    // The header is read again whatever the answer was.
    OsveziZaglavlje();
}

// The goods-receipt dialog in add mode, then the transfer's lines; nothing when the dialog is
// cancelled. Offers to open the new receipt.
void F_Prenosnica_Lista::KopirajUPrijemnicu() {
    const PrijemnicaIzPrenosnice::Prijemnica& pr = PrijemnicaIzPrenosnice::prijemnica();
    // The receipt dialog is reached through functions set elsewhere, so this class does not depend
    // on it directly. When none is set the command does nothing.
    if (tekuciId() <= 0 || !pr.nova) return;
    const int zupId = pr.nova();
    // The offer to open the receipt is made only after the lines were copied; any other result
    // ends the command without it.
    if (!cls_.IskopirajStavkeUPrijemnicu(tekuciId(), zupId)) return;
    if (modOpsti::PrikaziPoruku(3, 3, s("Prenosnica"), s("@elite li otvoriti novu prijemnicu?")) ==
            modOpsti::IzlazDa &&
        pr.otvori)
        pr.otvori(zupId);
}

// The exported transfer counts as posted to the ledger, once its file was written.
void F_Prenosnica_Lista::UAccess() {
    const int id = tekuciId();
    if (id <= 0) return;
    const bool knjizara = sesija().strVrstaDelatnosti == QLatin1String("KNJIZARA");
    // Bookshops ("KNJIZARA") have an export of their own, and the other activities share the
    // Access one. If the chosen function is not set, the user is told that the menu item is not
    // defined.
    const Izvoz& f = knjizara ? izvozi().zaKnjizare : izvozi().zaAccess;
    if (!f) return modMetod::MeniNijeDefinisan();
    // Stays empty when the export throws or returns no file name. In both cases the transfer is
    // not marked and no success message appears.
    QString fajl;
    try {
        fajl = f(id);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, opis().ime, s("UAccess"));
    }
    if (!fajl.isEmpty()) {
        // The bookshop export leaves the ledger flag as it was; the other export sets it after the
        // file name has come back.
        if (!knjizara)
            Sql::izvrsi(modBaza::cnBaza(),
                        s("UPDATE Zag_Pren SET Zpren_Proknjizeno_Fin = 1 WHERE Zpren_Id = :Id"),
                        {{s(":Id"), id}});
        modOpsti::PrikaziPoruku(1, 1, kNaslovListePrenosnica, s("Gotovo."));
    }
    OsveziZaglavlje();
}

// ---- One transfer's print and export

void F_Prenosnica_Lista::jedan(bool zaduzenje) {
    // Prepares one transfer for printing in three layouts: a charge sheet, a transfer with selling
    // values, and one with purchase values only. The texts needed from the stored header are
    // copied out first, because ProcitajJedan below loads cls_.rsZJedno anew.
    const int id = tekuciId();
    if (id <= 0 || !procitaj(id)) return;
    QString napomena = DajTekstPolja(cls_.rsZJedno.value(s("Zpren_Napomena")));
    // Line breaks are removed without putting a space in their place, so a note of several lines
    // prints as one running text.
    napomena.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    const QString brDok = DajTekstPolja(cls_.rsZJedno.value(s("Zpren_Br_Dok")));
    const bool prodCen = DajLogickoPolja(cls_.rsZJedno.value(s("Zlg_Prod_Cen")));
    RecordSet z = ProcitajJedan(id);
    // Blanks the fields that should not appear in the printed header. The row is a separate one
    // made by ProcitajJedan, so neither the list nor the database is changed.
    for (const char* p : {"Zpren_Red_Br", "Zpren_Proknjizeno_Rob", "Zpren_Proknjizeno_Fin",
                          "Zpren_Storno", "Zpren_Vrednost"})
        z.setValue(QLatin1String(p), QVariant());
    z.Update();
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    if (zaduzenje) {
        // A charge sheet is printed only for a destination kept at selling prices. For other
        // destinations nothing is printed and just the header is refreshed.
        if (prodCen)
            modStampa::NapuniLabeleFiltera(
                z, stavke, grid(), gridStavki(), s("Zadu`enje br. ") + brDok,
                s("Prodajna_Vrednost"), s("Spren_Pros_Cena,Nabavna_Vrednost,Por_Stopa,Porez,RuC"),
                true, napomena, s("Robu izdao"), s("Robu primio"), false, s("Broj lk."), 2, true,
                s("Na~in zadu`ivanja:li~no."));
    } else if (prodCen) {
        // Totals the purchase value, margin, tax and selling value; the layout without selling
        // prices below totals the purchase value alone.
        modStampa::NapuniLabeleFiltera(
            z, stavke, grid(), gridStavki(), s("Prenosnica br. ") + brDok,
            s("Nabavna_Vrednost,Ruc,Porez,Prodajna_Vrednost"), QString(), true, napomena, s("x"),
            s("x"), false, s("x"), 2, true, s("x"));
    } else {
        // For the "BREM" activity the two signature captions change places and a third, "Odobrio",
        // is added.
        const bool brem = sesija().strVrstaDelatnosti == QLatin1String("BREM");
        modStampa::NapuniLabeleFiltera(
            z, stavke, grid(), gridStavki(), s("Prenosnica br. ") + brDok, s("Nabavna_Vrednost"),
            QString(), true, napomena, brem ? s("Primio") : s("Predao"),
            brem ? s("Predao") : s("Primio"), false, brem ? s("Odobrio") : s("x"), 2, true, s("x"));
    }
    OsveziZaglavlje();
}

void F_Prenosnica_Lista::StampajJednu() { jedan(false); }
void F_Prenosnica_Lista::StampajZaduzenje() { jedan(true); }

void F_Prenosnica_Lista::IzveziJednu() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The export is titled with the ordinal number, whereas the print uses the document number.
    // The ordinal is read from the list, so blanking it in the copied row below does not affect
    // the title.
    const QString naslov = s("Prenosnica br. ") + DajTekstPolja(vrednost(s("Zpren_Red_Br")));
    RecordSet z = ProcitajJedan(id);
    if (!z.IsOpen()) return;
    // Unlike the print, the export keeps the purchase value in the header; just the ordinal and
    // the three flags are blanked.
    for (const char* p :
         {"Zpren_Red_Br", "Zpren_Proknjizeno_Rob", "Zpren_Proknjizeno_Fin", "Zpren_Storno"})
        z.setValue(QLatin1String(p), QVariant());
    z.Update();
    modExcel::NapuniLabeleFiltera(z, grid(), gridStavki(), naslov);
    OsveziZaglavlje();
}

// Gives the columns as declared, without the hiding that Show applies to the window's own
// description for users who may not see prices.
modRs::KoloneGrida F_Prenosnica_Lista::koloneZaglavljaRegistra() {
    return koloneZaglavljaPrenosnice();
}
modRs::KoloneGrida F_Prenosnica_Lista::koloneStavkiRegistra() { return koloneStavkiPrenosnice(); }

}  // namespace zorel
