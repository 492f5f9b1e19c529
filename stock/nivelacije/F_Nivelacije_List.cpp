/*
 * Runs the register of price levellings: a list of headers, the item grid of the current one, and
 * the commands, tools, postings and prints on them. RegistarDokumenta drives the common work and
 * calls back here for the rows, while cls_ does the reading and writing. Most commands take the
 * current row's id, check that the levelling is not posted to stock, call cls_ and then read the
 * header or the items again. Item edits arrive in StavkaIzmenjena after the grid's row set has
 * taken the typed value, and the other price is computed from it.
 */
#include "stock/nivelacije/F_Nivelacije_List.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/firme/UslugeFirme.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/Etikete.h"
#include "masterdata/knjige/clsKnjige.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/izbor/F_Slg_Izbor_Za_Knjizaru.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/nivelacije/CeneNivelacije.h"
#include "stock/nivelacije/F_Nivelacije_Det.h"
#include "stock/nivelacije/F_Nivelacije_Sel.h"
#include "stock/nivelacije/KoloneNivelacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovNivelacija = QStringLiteral("Nivelacija");

// The number a user types in Izb_Broj; izabran tells whether it was confirmed.
double procenat(bool& izabran) {
    // The number object is held by reference and its value is returned even when the user gave up,
    // so a caller that cares must look at izabran.
    izbori::Broj& b = izbori::broj();
    izbori::Prikazi(b);
    izabran = b.Izbor;
    return b.dblBroj;
}

// The id a chooser gives back (0: none), `presetIme` set on it first.
int izaberiSifru(const QString& forma, const QString& id, const char* presetIme = nullptr,
                 int preset = 0) {
    // The form is created by name and spoken to through Qt properties, so its class need not be
    // known here. An unknown name gives 0, the same as choosing nothing.
    std::unique_ptr<QObject> f = sifarnici::napraviIzbor(forma);
    if (!f) return 0;
    if (presetIme) f->setProperty(presetIme, preset);
    Modalno::PrikaziModalno(f.get());
    // Read after the modal run has ended and before the unique_ptr destroys the form.
    return f->property(id.toLatin1().constData()).toInt();
}

// Bookshops get their own article chooser, article form, first typing column and the discount
// tool; each of those places asks here.
bool knjizara() { return sesija().strVrstaDelatnosti == QLatin1String("KNJIZARA"); }

RegistarDokumenta::Dokument opisRegistraNivelacija() {
    RegistarDokumenta::Dokument d =
        RegistarDokumenta::poPrefiksima("NIV", "Zag_Niv", "Zniv", "Stv_Niv", "Sniv");
    // A levelling has no storno, which is also why Show hides that menu command.
    d.storno.clear();
    d.zlgIzvor = s("Zlg_Id");
    d.oznakaLagera = s("Lager:");
    // A copy is a levelling by hand with both flags cleared, so that it can be posted.
    d.kopijaCisti = {
        {s("Zniv_Dok_Osnov"), s("")}, {s("Zniv_Ident"), 0}, {s("Zniv_Proknjizeno_Fin"), 0}};
    d.finTekPosleRobnog = true;
    d.rasknjiziSveFinTiho = true;
    d.naslov = kNaslovNivelacija;
    d.naslovListe = s("Lista nivelacija");
    d.naslovIzvozaListe = s("Lista Nivelacija");
    d.meniSvih = "Knjizenje SVIH nivelacija u robno";
    // These names must be fields of the set built in NoviSkup, where the values carry the Zniv_
    // prefix and the taxes do not.
    d.sumeListe = s("Zniv_Vrednost_18,Porez_18,Zniv_Vrednost_8,Porez_8");
    d.poruke = {.vecProknjizen = s("Nivelacija je ve} proknji`ena"),
                .nijeProknjizen = s("Nivelacija nije proknji`ena"),
                .proknjizitiBr = s("@elite li proknji`iti nivelaciju br. "),
                .sveFinBezPotvrde = s("@elite li proknji`iti SVE bez potvr|ivanja?"),
                .naslovKnjizenja = kNaslovNivelacija};
    return d;
}

// The shown basis: its code, " rbr. " and the basis document's ordinal; empty by hand.
QString osnovNivelacije(const RecordSet& z) {
    // A code X with ordinal 12 reads "X rbr. 12". The empty result for a levelling by hand matters
    // beyond display: izvedena takes a filled text as the sign that the levelling belongs to
    // another document.
    const QString kod = DajTekstPolja(z.value(s("Zniv_Dok_Osnov"))).trimmed();
    if (kod.isEmpty()) return {};
    return kod + s(" rbr. ") + DajTekstPolja(z.value(s("Red_Br_Osnov")));
}

}  // namespace

F_Nivelacije_List::F_Nivelacije_List(QWidget* parent)
    : RegistarDokumenta({.ime = s("F_Nivelacije_List"),
                         .naslov = kNaslovNivelacija,
                         .kolone = KoloneNivelacija::Zaglavlje(),
                         .filteri = {s("Zniv_Br_Dok"), s("Zlg_Naziv"), s("Osnov")},
                         .sume = s("Zniv_Vrednost_18,Porez_18,Zniv_Vrednost_8,Porez_8"),
                         .naslovExcela = s("Lista Nivelacija"),
                         .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                                    s("Selekcija"), s("Filter"), s("Trazi"), s("Stavke"), s("Sum"),
                                    s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
                         .stavke = true,
                         .koloneStavki = KoloneNivelacija::Stavke(),
                         .celijeStavki = {{s("Sniv_Red_Br"), true},
                                          {s("Sniv_Kolicina"), true},
                                          {s("Sniv_Stara_Cena"), true},
                                          {s("srp"), true},
                                          {s("Sniv_Nova_Cena"), true}}},
                        opisRegistraNivelacija(), parent) {
    napraviDugmadStavki({.selekcija = [this] { Selektuj(); },
                         .dodajStavku = [this] { DodajStavku(); },
                         .brisiStavku = [this] { BrisiStavku(); },
                         .prikaziStavke = [this] { PrikaziStavke(); }});
    napraviMenije();
}

F_Nivelacije_List::~F_Nivelacije_List() { lngId = 0; }

// Builds the menus on top of those the base class makes. The object names matter, because Show and
// the lines below find actions by them; a renamed action would silently keep its old text or
// visibility, as a failed findChild is skipped.
void F_Nivelacije_List::napraviMenije() {
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista ", [this] { Stampaj(); });
    stavkaMenija(stampa, "Jedna", "2. Jedne nivelacije", [this] { StampajDokument(); });
    stampa->addSeparator()->setObjectName(s("tlbCrta"));
    stavkaMenija(stampa, "tlbPopis", "3. Popis", [this] { StampajPopis(); });

    // meniDokumenta has to run before the lookup of mnuKopiranje, which is one of the actions
    // looked for by name and given this register's wording.
    QMenu* m = meniDokumenta({"mnuNivelacija", "Nivelacija..", "Dodaj", [this] { DodajStavku(); },
                              [this] { BrisiStavku(); }, [this] { Kopiraj(); }});
    if (QAction* a = findChild<QAction*>(s("mnuKopiranje"))) a->setText(s("Kopiranje nivelacije"));
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    QMenu* excel = izvoz->addMenu(s("U Excel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    excel->menuAction()->setObjectName(s("mnuExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Lista ", [this] { IzveziListu(); });
    stavkaMenija(excel, "mnuExcelJedno", "Jedna ", [this] { IzveziJedno(); });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    QMenu* st = m->addMenu(s("Stampa"));
    postaviPravo(st, PravoKomande::Stampa);
    st->menuAction()->setObjectName(s("mnuStampa"));
    stavkaMenija(st, "mnuLista", "Lista", [this] { Stampaj(); });
    stavkaMenija(st, "mnuPojedinacno", "Pojedinacno", [this] { StampajDokument(); });
    stavkaMenija(m, "mnuIzlaz1", "Izlaz");

    // The same pattern as above: the posting menu is made first, then its title and two of its
    // actions get their texts.
    QMenu* knj = napraviMeniKnjizenja();
    knj->menuAction()->setText(s("..Knjizenja.."));
    if (QAction* a = findChild<QAction*>(s("mnuKnjizenjeFin")))
        a->setText(s("Knjizenje u finansijsko"));
    if (QAction* a = findChild<QAction*>(s("mnuRasknjiziSveIzFin")))
        a->setText(s("Rasknjizi SVE iz finansijskog"));

    // Except for the one on commission lagers, these tools work on the current levelling and do
    // nothing once it is posted to stock.
    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuIzracunavanjeCena",
                 "Izracunavanje cena knjiga na osnovu rabata i popusta",
                 [this] { IzracunavanjeCena(); });
    stavkaMenija(alati, "mnuProcentualnoCene", "Procentualno povecanje/smanjenje cena CELOG lagera",
                 [this] { ProcentualnoCene(); });
    stavkaMenija(alati, "mnuPromenaCenaNaStavkama",
                 "Procentualno povecanje/smanjenje cena na STAVKAMA nivelacije",
                 [this] { PromenaCenaNaStavkama(); });
    stavkaMenija(alati, "mnuKomisionari", "Promena cena kod komisionara",
                 [this] { Komisionari(); });
    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarRob", "Kartica robe", [this] { KarticaRobe(); });
    stavkaMenija(izv, "mnuRobaDetaljno", "Maticni podaci o robi", [this] { RobaDetaljno(); });
    izv->addSeparator();
    stavkaMenija(izv, "mnuGestra", "Gestra", [this] { Gestra(); });
    izlazNaTraci();
}

void F_Nivelacije_List::Show() {
    // In print-only use neither the opening selection nor the window comes up from here.
    if (blnSamoStampa) return;
    primeniRezim();
    // Neither posting every levelling to stock nor storno is a command of this register.
    for (const char* ime : {"mnuProknjiziSveURobno", "mnuStorniranje"})
        if (QAction* a = findChild<QAction*>(QLatin1String(ime))) a->setVisible(false);
    // Decided again on every Show from the session's kind of business.
    if (QAction* a = findChild<QAction*>(s("mnuIzracunavanjeCena"))) a->setVisible(knjizara());
    if (!otvoren_) {
        // Set before the chooser runs, so that the question is asked at most once, however often
        // Show is called. An lngId of 1 or more, set beforehand, skips the question altogether.
        otvoren_ = true;
        // A cancelled opening selection closes the register unshown.
        if (lngId < 1 && !izaberi()) {
            close();
            return;
        }
    }
    RegistarDokumenta::Show();
    setWindowTitle(QLatin1Char(' ') + kNaslovNivelacija);
    // Comes after the base class has shown the register, because the items are those of the
    // current header row.
    ucitajStavke();
}

bool F_Nivelacije_List::izaberi() {
    F_Nivelacije_Sel d(this);
    // The dialog starts from the selection in force, and that selection is replaced only when the
    // user confirms; giving up leaves both it and lngId as they were.
    d.sel = selekcija;
    Modalno::PrikaziModalno(&d);
    if (!d.blnSelektovati) return false;
    selekcija = d.sel;
    // A confirmed selection ends the tie to a single levelling given by lngId.
    lngId = 0;
    return true;
}

bool F_Nivelacije_List::Selektuj() {
    // Giving up leaves the list untouched. Otherwise the headers load first, since the items
    // depend on which header is current.
    if (!izaberi()) return false;
    Ucitaj();
    ucitajStavke();
    return true;
}

// Gives a reference to the set inside the grid's model, not a copy. StavkaIzmenjena reads the
// typed values through it, and a loop should walk a clone, as ProcentualnoCene does, to leave the
// grid's own position alone.
RecordSet& F_Nivelacije_List::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

// ---- Lists

RecordSet F_Nivelacije_List::Izlistaj(const Uslovi&) {
    // Emptied first, so that a call that fills nothing gives back an empty set and not the
    // previous list.
    cls_.rsZlista = RecordSet();
    cls_.Izlistaj();
    return cls_.rsZlista;
}

// The shape of a list row. DodajUSkup fills it by position, so a field added, removed or moved
// here needs the same change there, in the same place.
RecordSet F_Nivelacije_List::NoviSkup() const {
    return RecordSet::napravi({{s("Zniv_Id"), AdoTip::adInteger, 4},
                               {s("Zlg_Id"), AdoTip::adInteger, 4},
                               {s("Zniv_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zniv_Br_Dok"), AdoTip::adVarWChar, 20},
                               {s("Zlg_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Zniv_Datum"), AdoTip::adDate, 8},
                               {s("Zniv_Datum_Knjizenja"), AdoTip::adDate, 8},
                               {s("Zniv_Vrednost_18"), AdoTip::adDouble, 8},
                               {s("Porez_18"), AdoTip::adDouble, 8},
                               {s("Zniv_Vrednost_8"), AdoTip::adDouble, 8},
                               {s("Porez_8"), AdoTip::adDouble, 8},
                               {s("Zniv_Proknjizeno_Rob"), AdoTip::adBoolean, 1},
                               {s("Zniv_Proknjizeno_Fin"), AdoTip::adBoolean, 1},
                               {s("Zniv_Dok_Osnov"), AdoTip::adVarWChar, 10},
                               {s("Zniv_Ident"), AdoTip::adInteger, 4},
                               {s("Osnov"), AdoTip::adVarWChar, 70},
                               {s("Zlg_Finansijski"), AdoTip::adBoolean, 1}});
}

void F_Nivelacije_List::DodajUSkup(const RecordSet& z, RecordSet& u) const {
    // Flags are stored as -1 and 0, the numeric form of True and False in ADO.
    const auto logicko = [&](const char* p) {
        return DajLogickoPolja(z.value(QLatin1String(p))) ? -1 : 0;
    };
    const auto broj = [&](const char* p) { return DajBrojPolja(z.value(QLatin1String(p))); };
    // Seventeen values in the order of NoviSkup. The amounts are read under shorter names than
    // they are stored: Vrednost_18 of the source becomes Zniv_Vrednost_18 of the list. Osnov is
    // not read but composed by osnovNivelacije.
    u.dodajRed({z.value(s("Zniv_Id")), z.value(s("Zlg_Id")), z.value(s("Zniv_Red_Br")),
                DajTekstPolja(z.value(s("Zniv_Br_Dok"))), DajTekstPolja(z.value(s("Zlg_Naziv"))),
                z.value(s("Zniv_Datum")), z.value(s("Zniv_Datum_Knjizenja")), broj("Vrednost_18"),
                broj("Porez_18"), broj("Vrednost_8"), broj("Porez_8"),
                logicko("Zniv_Proknjizeno_Rob"), logicko("Zniv_Proknjizeno_Fin"),
                DajTekstPolja(z.value(s("Zniv_Dok_Osnov"))), z.value(s("Zniv_Ident")).toInt(),
                osnovNivelacije(z), logicko("Zlg_Finansijski")});
}

RecordSet F_Nivelacije_List::ProcitajJedan(int id) {
    // Reads one levelling into a fresh one-row set of the list's shape. When nothing is found the
    // set returned is not open, which callers test with IsOpen; when found, they own a set they
    // may change without touching the list.
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(id);
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return RecordSet();
    cls_.rsZJedno.MoveFirst();
    RecordSet red = NoviSkup();
    DodajUSkup(cls_.rsZJedno, red);
    red.zavrsiUcitavanje();
    return red;
}

// ---- Stock posting: a levelling made for a document goes with that document.

bool F_Nivelacije_List::izvedena(int id) {
    // True means refused, with the message already shown, so callers just stop. A levelling that
    // cannot be read counts as not derived and the decision passes to cls_.
    const RecordSet r = ProcitajJedan(id);
    if (!r.IsOpen() || DajTekstPolja(r.value(s("Osnov"))).isEmpty()) return false;
    modOpsti::PrikaziPoruku(2, 2, kNaslovNivelacija, s("Nivelacija je izvedena iz dokumenta!"));
    return true;
}

bool F_Nivelacije_List::Proknjizi(int id) {
    if (izvedena(id)) return false;
    return cls_.Proknjizi(id, true, 0);
}

bool F_Nivelacije_List::Rasknjizi(int id) {
    if (izvedena(id)) return false;
    return cls_.Rasknjizi(id);
}

// ---- Items

RecordSet F_Nivelacije_List::Stavke() {
    // Builds the item grid's rows for the current levelling. dodajRed below fills these fields by
    // position, so the two lists must stay in step; srp is filled from Sniv_Nova_Cena_Bez_PDV.
    RecordSet rs = RecordSet::napravi({{s("Sniv_Id"), AdoTip::adInteger, 4},
                                       {s("Rob_Id"), AdoTip::adInteger, 4},
                                       {s("Sniv_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                                       {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                                       {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                                       {s("Sniv_Kolicina"), AdoTip::adDouble, 8},
                                       {s("Sniv_Stara_Cena"), AdoTip::adDouble, 8},
                                       {s("srp"), AdoTip::adDouble, 8},
                                       {s("Sniv_Nova_Cena"), AdoTip::adDouble, 8},
                                       {s("Sniv_Nab_Cena"), AdoTip::adDouble, 8},
                                       {s("Vrednost"), AdoTip::adDouble, 8},
                                       {s("Por_Stopa"), AdoTip::adDouble, 8},
                                       {s("Porez"), AdoTip::adDouble, 8}});
    const int id = tekuciId();
    // Loading the items also decides whether the grid takes input: only with a current levelling
    // that is not posted to stock.
    unosStavki(id > 0 && !DajLogickoPolja(vrednost(s("Zniv_Proknjizeno_Rob"))));
    cls_.rsSlista = RecordSet();
    // Without a current levelling rsSlista stays as emptied above, and the grid gets an open set
    // with no rows.
    if (id > 0) cls_.IzlistajStavke(id);
    if (cls_.rsSlista.IsOpen())
        for (RecordSet l = cls_.rsSlista.Clone(); !l.Eof(); l.MoveNext()) {
            const auto v = [&](const char* p) { return l.value(QLatin1String(p)); };
            const auto b = [&](const char* p) { return DajBrojPolja(v(p)); };
            rs.dodajRed({v("Sniv_Id"), v("Rob_Id"), v("Sniv_Red_Br"), DajTekstPolja(v("Rob_Sifra")),
                         DajTekstPolja(v("Rob_NAZIV")), DajTekstPolja(v("Jm_Oznaka")),
                         b("Sniv_Kolicina"), b("Sniv_Stara_Cena"), b("Sniv_Nova_Cena_Bez_PDV"),
                         b("Sniv_Nova_Cena"), b("Sniv_Nab_Cena"), b("Vrednost"), b("Por_Stopa"),
                         b("Porez")});
        }
    rs.zavrsiUcitavanje();
    return rs;
}

int F_Nivelacije_List::otvorena() {
    // The common guard of the tools: the current id, or 0 when there is none or it is posted to
    // stock. It shows no message, so a tool on a posted levelling simply does nothing.
    const int id = tekuciId();
    if (id <= 0 || zastavica(id, dokument().proknjizenoRob)) return 0;
    return id;
}

void F_Nivelacije_List::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovNivelacija, s("Nivelacija je proknji`ena!"));
    // The chooser is limited to the levelling's own lager.
    const int zlg = vrednost(s("Zlg_Id")).toInt();
    int robId = 0;
    double stanje = 0, prodCen = 0, prosCen = 0;
    // Both choosers give the same four values, so everything after this branch is shared.
    if (knjizara()) {
        F_Slg_Izbor_Za_Knjizaru::Ulaz u;
        u.lngZlgId = zlg;
        const auto r = F_Slg_Izbor_Za_Knjizaru::Izaberi(u);
        robId = r.Rob_Id, stanje = r.Stanje, prodCen = r.Prod_Cen, prosCen = r.Pros_cen;
    } else {
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = zlg;
        const auto r = F_Slg_Izbor::Izaberi(u);
        robId = r.Rob_Id, stanje = r.Stanje, prodCen = r.Prod_Cen, prosCen = r.Pros_cen;
    }
    // No article chosen, so nothing has been written yet and nothing needs undoing.
    if (robId < 1) return;
    // The ordinal counts within this levelling only, by the condition on Zniv_Id.
    const int redBr =
        DajSledeciBroj(s("Stv_Niv"), s("Sniv_Red_Br"), {Uslov{s("Zniv_Id"), id}}, true);
    // The line starts from the chooser's stanje, prodCen and prosCen, with a plain 0 between the
    // two prices; the new price is typed in the grid afterwards.
    const int sniv = cls_.DodajStavku(id, robId, redBr, stanje, prodCen, 0, prosCen, false);
    if (sniv <= 0) return;
    // The reload is given the new line's id and must come before naKolonu, which works on
    // whichever row is current.
    ucitajStavke(sniv);
    // Typing goes on in "Nova cena" (the quantity in a bookshop).
    naKolonu(knjizara() ? s("Sniv_Kolicina") : s("Sniv_Nova_Cena"), false);
}

void F_Nivelacije_List::naKolonu(const QString& polje, bool uredi) {
    QTableView* g = gridStavki();
    g->setFocus();
    // The column is found by field name in the row set, so the move does not depend on the grid's
    // visible order. With no current row or an unknown field the index is invalid and only the
    // focus has moved.
    const QModelIndex i = g->model()->index(g->currentIndex().row(), rsStavke().indeksPolja(polje));
    if (!i.isValid()) return;
    g->setCurrentIndex(i);
    if (uredi) g->edit(i);
}

void F_Nivelacije_List::BrisiStavku() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (!m || m->rowCount() == 0 || tekuciId() <= 0) return;
    // Checked before the question, so the user is not asked to confirm a deletion that would be
    // refused.
    if (zastavica(tekuciId(), dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovNivelacija, s("Nivelacija je proknji`ena"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovNivelacija, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.BrisiStavku(StavkeRegistra::vrednost(gridStavki(), "Sniv_Id").toInt(), false))
        return modOpsti::PrikaziGresku(kNaslovNivelacija, s("Neuspe{no brisanje"));
    // Reached only after a successful deletion, as the header's sums depend on the items.
    OsveziZaglavlje();
}

// The typed price with or without VAT gives the other (the rate 0 in a wholesale lager, the
// book's discount), and the line is saved with the row's other values; the quantity is taken
// only in service mode or for a financial lager. The line is read again either way, the header's
// values too unless the ordinal changed.
void F_Nivelacije_List::StavkaIzmenjena(int kolona) {
    RecordSet& l = rsStavke();
    if (tekuciId() <= 0 || !l.IsOpen() || l.Eof() || l.BOF()) return;
    // The grid reports a column number; the field name behind it decides which rule applies below.
    const QString polje = opis().koloneStavki.value(kolona).polje;
    // Copied out as plain numbers, because l refers to the grid's own set and the reloads below
    // work on that grid.
    const int sniv = l.value(s("Sniv_Id")).toInt();
    const int robId = l.value(s("Rob_Id")).toInt();
    const auto je = [&](const char* p) {
        return polje.compare(QLatin1String(p), Qt::CaseInsensitive) == 0;
    };
    // The typed quantity is dropped by reading the line again before anything is saved.
    if (je("Sniv_Kolicina") && !sesija().blnServisniRezim &&
        !DajLogickoPolja(vrednost(s("Zlg_Finansijski"))))
        return ucitajStavke(sniv);
    double stopa = DajBrojPolja(l.value(s("Por_Stopa")));
    clsZLG zlg;
    // With the rate at 0 the two prices differ only by the discount, and IzBezPDV does not round.
    if (zlg.PostaviElementarnaSvojstva(vrednost(s("Zlg_Id")).toInt()) && zlg.blnVeleprodaja)
        stopa = 0;
    // Stays 0 for an article with no book record, so srp is then the net price itself.
    double popust = 0;
    clsKnjige knjige;
    if (knjige.Vidi(robId) > 0 && knjige.rsJedno.IsOpen() && !knjige.rsJedno.Eof())
        popust = DajBrojPolja(knjige.rsJedno.value(s("Knj_Popust")));
    // Both prices come from the row, the typed one included. An edit in another column matches
    // neither branch and saves them unchanged. Typing srp 100 at 10 % VAT and a 20 % discount
    // gives net 80 and a new price of 88.
    nivelacije::CeneStavke c{DajBrojPolja(l.value(s("srp"))),
                             DajBrojPolja(l.value(s("Sniv_Nova_Cena")))};
    if (je("srp"))
        c = nivelacije::IzBezPDV(c.bezPDV, stopa, popust);
    else if (je("Sniv_Nova_Cena"))
        c = nivelacije::IzNoveCene(c.nova, c.bezPDV, stopa, popust);
    // The ordinal is rounded before the conversion, because int alone would cut 2.9 down to 2.
    cls_.IzmeniStavku(sniv, robId, int(ZaokruziNaParno(DajBrojPolja(l.value(s("Sniv_Red_Br"))), 0)),
                      DajBrojPolja(l.value(s("Sniv_Kolicina"))),
                      DajBrojPolja(l.value(s("Sniv_Stara_Cena"))), c.bezPDV, c.nova,
                      DajBrojPolja(l.value(s("Sniv_Nab_Cena"))), false);
    if (je("Sniv_Red_Br")) return ucitajStavke(sniv);
    OsveziZaglavlje();
    // A replaced article goes on in its old price.
    if (je("Rob_Naziv")) naKolonu(s("Sniv_Stara_Cena"), true);
    // In this kind of business a typed new price leads straight to the chooser for the next line,
    // after the current one has been saved and the header refreshed.
    if (je("Sniv_Nova_Cena") && sesija().strVrstaDelatnosti == QLatin1String("FARM")) DodajStavku();
}

void F_Nivelacije_List::GreskaStavke() {
    modOpsti::PrikaziGresku(s("Stavka nivelacije"), s("Greska"));
}

// ---- Header

void F_Nivelacije_List::Dodaj() {
    // Mode 2 with id 0 opens an empty header. When the user gives up, the 0 comes back and goes to
    // DodajNov as it is.
    DodajNov(F_Nivelacije_Det::Prikazi(2, 0, this));
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

void F_Nivelacije_List::Kopiraj() {
    if (tekuciRed() < 0) return;
    int novi = 0;
    try {
        // Taking the numbers and writing the copy share one transaction, so the numbers are worked
        // out and used in the same unit of work.
        Transakcija t;
        int redBr = 0;
        QString broj;
        // The class supplies both numbers; when it declines, nothing is copied and novi stays 0.
        if (cls_.BrojeviKopije(tekuciId(), redBr, broj)) {
            modRs::KopijaDokumenta k{.kljuc = s("Zniv_Id"),
                                     .kljucStavke = s("Sniv_Id"),
                                     .zaglavlje = s("Zag_Niv"),
                                     .stavke = s("Stv_Niv"),
                                     .rbrZaglavlja = s("Zniv_Red_Br"),
                                     .rbrStavke = s("Sniv_Red_Br"),
                                     .proknjizeno = s("Zniv_Proknjizeno_Rob"),
                                     .sledeciRbr = [redBr] { return redBr; },
                                     .ocisti = dokument().kopijaCisti};
            // The list of cleared fields also serves to set values: the copy gets its own document
            // number here instead of the source's.
            k.ocisti.emplace_back(s("Zniv_Br_Dok"), broj);
            novi = modRs::KopirajDokument(k, tekuciId());
        }
        t.Potvrdi();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kNaslovNivelacija, s("Kopiraj"));
    }
    DodajNov(novi);
    // The copy is opened for change at once, so the user can adjust its header.
    if (tekuciRed() >= 0) Izmeni();
}

void F_Nivelacije_List::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    // A posted header may still be opened for change unless full locking is on; deletion below is
    // refused for a posted levelling in either case.
    if (sesija().blnPotpunoZakljucavanje && zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovNivelacija, s("Dokument je proknji`en"));
    F_Nivelacije_Det::Prikazi(1, id, this);
    // The result of the dialog is not needed, since the id stays the same; the header is read
    // again even if the user gave up.
    OsveziZaglavlje();
}

void F_Nivelacije_List::Vidi() {
    // No refresh follows, because mode 0 saves nothing.
    if (tekuciId() > 0) F_Nivelacije_Det::Prikazi(0, tekuciId(), this);
}

void F_Nivelacije_List::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    // Deleting is refused first, confirmed second and carried out last.
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovNivelacija, s("Dokument je proknji`en"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovNivelacija, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.Brisi(id)) return modOpsti::PrikaziGresku(kNaslovNivelacija, s("Neuspe{no brisanje"));
    // The row leaves the list only after the class has deleted the levelling; the items are then
    // loaded for the row that is current afterwards.
    UkloniRed();
    ucitajStavke();
}

// ---- Tools: only on a levelling not posted to stock; a question answered other than "Da"
// changes nothing.

void F_Nivelacije_List::IzracunavanjeCena() {
    // The menu command is hidden outside bookshops, and this check keeps the rule for any other
    // way of calling.
    if (!knjizara()) return;
    const int id = otvorena();
    if (id <= 0) return;
    cls_.IzracunavanjeCena(id, vrednost(s("Zlg_Id")).toInt(), UslugeFirme::IzaberiPravnoLice().id);
    OsveziZaglavlje();
}

void F_Nivelacije_List::ProcentualnoCene() {
    const int id = otvorena();
    if (id <= 0) return;
    // A levelling without items goes straight to the choosers, as there is nothing to lose and
    // nothing to ask.
    if (rsStavke().IsOpen() && rsStavke().RecordCount() > 0) {
        if (modOpsti::PrikaziPoruku(3, 3, kNaslovNivelacija,
                                    s("Stare stavke }e biti obrisane. Jeste li sigurni?")) !=
            modOpsti::IzlazDa)
            return;
        // The items go through the class, all or none.
        try {
            Transakcija t;
            // The ids are gathered before the first deletion, so the walk does not depend on rows
            // that are being removed.
            std::vector<int> stavke;
            for (RecordSet l = rsStavke().Clone(); !l.Eof(); l.MoveNext())
                stavke.push_back(l.value(s("Sniv_Id")).toInt());
            // One refused deletion leaves the function before Potvrdi, so the earlier ones are not
            // committed either, and the values are read again to show the real state.
            for (int sniv : stavke)
                if (!cls_.BrisiStavku(sniv, false)) return OsveziZaglavlje();
            t.Potvrdi();
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, kNaslovNivelacija, s("ProcentualnoCene"));
            return OsveziZaglavlje();
        }
    }
    // The article type, its group and the percentage, taken whether confirmed or not.
    const int trId = izaberiSifru(s("F_Tip_Robe_Izbor"), s("Tr_Id"));
    const int grpId = trId >= 1 ? izaberiSifru(s("F_Grp_Izbor"), s("Grp_Id"), "Tr_Id", trId) : 0;
    bool izabran = false;
    const double p = procenat(izabran);
    cls_.ProcentualnaPromenaCenaCelogLagera(id, vrednost(s("Zlg_Id")).toInt(), trId, grpId, p);
    OsveziZaglavlje();
}

void F_Nivelacije_List::PromenaCenaNaStavkama() {
    const int id = otvorena();
    if (id <= 0) return;
    // The question is asked only when there are items whose prices would change.
    if (rsStavke().IsOpen() && rsStavke().RecordCount() > 0 &&
        modOpsti::PrikaziPoruku(3, 3, kNaslovNivelacija,
                                s("Nove cene na stavkama }e biti promenjene. Jeste li sigurni?")) !=
            modOpsti::IzlazDa)
        return;
    bool izabran = false;
    const double p = procenat(izabran);
    // An unconfirmed percentage leaves the prices as they are; only the values are read again.
    if (izabran) cls_.ProcentualnaPromenaCenaStavki(id, p);
    OsveziZaglavlje();
}

void F_Nivelacije_List::Komisionari() {
    // Needs no current levelling and does not look at the posted flag, because it makes new
    // levellings instead of changing the shown one.
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovNivelacija,
                                s("Program }e napraviti nivelacije za SVE komisione lagere kod "
                                  "kupaca. Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    cls_.ProcentualnaPromenaCenaZaSveKomisionare();
    // New headers have appeared, so the whole list is loaded, not just the current row as after
    // the other tools.
    Ucitaj();
    ucitajStavke();
}

// ---- Reports

void F_Nivelacije_List::RobaDetaljno() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    // Needs both a current header and at least one item, because the article id comes from the
    // item grid.
    if (tekuciRed() < 0 || !m || m->rowCount() == 0) return;
    // EditMod 0 opens the article for viewing only.
    PrikaziIzbor(
        knjizara() ? "F_Knjige_Det" : "F_Rob_Det",
        {{"EditMod", 0}, {"Rob_Id", StavkeRegistra::vrednost(gridStavki(), "Rob_Id").toInt()}});
}

void F_Nivelacije_List::Gestra() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    const int id = tekuciId();
    if (id <= 0 || !m || m->rowCount() == 0) return;
    // Unlike the tools, this command requires a levelling already posted to stock. The cast to
    // void lets the message call stand in the return of a void function.
    if (!zastavica(id, dokument().proknjizenoRob))
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovNivelacija,
                                            s("Nivelacija treba da bude proknji`ena!")));
    modStampa::StampajEtikete(0, 0, 0, id, 0);
    // Brings the register back to the front after printing, as jedan does too.
    raise();
}

// ---- Prints and exports

RecordSet F_Nivelacije_List::LinijeSelekcije() const {
    // An empty set of labels: the selection adds no lines to the printed list.
    RecordSet l = modStampa::NoviRsLabele();
    l.zavrsiUcitavanje();
    return l;
}

// Serves both prints of one levelling: the document itself and, with popis, the count sheet. The
// item rows are taken as the grid shows them, so they must already be loaded for the current
// levelling.
void F_Nivelacije_List::jedan(bool popis) {
    const int id = tekuciId();
    if (id <= 0) return;
    RecordSet z = ProcitajJedan(id);
    if (!z.IsOpen()) return;
    // Read before the loop below blanks the field, because the title still needs the number.
    const QString brDok = DajTekstPolja(z.value(s("Zniv_Br_Dok")));
    // These fields are emptied so that they carry no value among the header labels; the number is
    // already in the title. The posting date is kept for the count sheet only. The set is the
    // private copy from ProcitajJedan, so the list keeps its values.
    QStringList prazne{s("Zniv_Red_Br"), s("Zniv_Br_Dok"), s("Zniv_Proknjizeno_Rob"),
                       s("Zniv_Proknjizeno_Fin")};
    if (!popis) prazne << s("Zniv_Datum_Knjizenja");
    for (const QString& p : prazne) z.setValue(p, QVariant());
    z.Update();
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    if (popis)
        modStampa::NapuniLabeleFiltera(z, stavke, grid(), gridStavki(),
                                       s("Popis robe zbog promene cena ") + brDok, QString(),
                                       s("srp"), true, QString(), s("Ovla{}eno lice"), s(" "),
                                       false, s(" "), 2, true, s("Popis izvr{ili"));
    else
        modStampa::NapuniLabeleFiltera(
            z, stavke, grid(), gridStavki(), s("Nivelacija br. ") + brDok, s("Vrednost"), s("srp"),
            false, QString(), s("x"), s("Sastavio"), false, s("x"), 2, true, s("x"));
    raise();
    OsveziZaglavlje();
}

void F_Nivelacije_List::StampajDokument() { jedan(false); }
void F_Nivelacije_List::StampajPopis() { jedan(true); }

void F_Nivelacije_List::IzveziJedno() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The export's title uses the ordinal, while the print's title uses the document number. It
    // comes from the list row, so blanking the fields of z does not affect it.
    const QString naslov = s("Nivelacija br. ") + DajTekstPolja(vrednost(s("Zniv_Red_Br")));
    RecordSet z = ProcitajJedan(id);
    if (!z.IsOpen()) return;
    // Here the document number and the posting date stay among the labels, unlike in the printed
    // document.
    for (const char* p : {"Zniv_Red_Br", "Zniv_Proknjizeno_Rob", "Zniv_Proknjizeno_Fin"})
        z.setValue(QLatin1String(p), QVariant());
    z.Update();
    modExcel::NapuniLabeleFiltera(z, grid(), gridStavki(), naslov);
    OsveziZaglavlje();
}

}  // namespace zorel
