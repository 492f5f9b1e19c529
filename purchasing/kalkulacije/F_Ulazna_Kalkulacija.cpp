/*
 * Feeds a register form with the calculations of one location and year and sends them to print.
 * The confirmed choice fills lngZlgId, strZlg and lngGodina, from which Lista() builds the rows;
 * the five ids carried by a row then let Stavke() load its lines. Both steps share kalk_, and so
 * does the single print: StampajJednu() takes the lines left in kalk_.rsSlista, so Stavke() must
 * have run for the current row first. The list print instead starts from the rows the grid shows
 * and loads its own data.
 */
#include "purchasing/kalkulacije/F_Ulazna_Kalkulacija.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "purchasing/kalkulacije/ListaPoStopama.h"
#include "purchasing/kalkulacije/StampaKalkulacije.h"
#include "sales/stampa/OkvirStampe.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "ui/dijalozi/Izbori.h"

#include <QMenu>
#include <algorithm>
#include "data/Tekst.h"

namespace zorel {
namespace {

namespace msf = modStandardneFunkcije;
using namespace AdoTip;
const QString kIznos = QStringLiteral("##,##0.00");

modRs::KolonaGrida kolona(const char* polje, const char* naslov, int sirina,
                          const QString& format = {}) {
    return {s(polje), s(naslov), sirina, true, modRs::Poravnanje::Opste, format};
}

// The order matches the arguments of IzlistajStavke, because Stavke() reads these fields by
// position; swapping two names would ask for the lines of another kind of document. Lista() has to
// carry all five into its table.
const char* const kIdovi[] = {"Zur_Id", "Zpren_Id", "Zp_Id", "Zip_Id", "Zup_Id"};

}  // namespace

F_Ulazna_Kalkulacija::F_Ulazna_Kalkulacija(QWidget* parent)
    : Registar(
          {.ime = s("F_Ulazna_Kalkulacija"),
           .naslov = s("Ulazna kalkulacija"),
           .kolone = {kolona("Red_Br", "Rbr", 500), kolona("Datum", "Datum", 1000, s("dd.mm.yyyy")),
                      kolona("Osnov", "Osnov", 3000), kolona("Lager", "Lager ponor", 1800),
                      kolona("Nabavna_Vrednost", "Nabavna vrednost", 1300, kIznos),
                      kolona("RuC", "RuC", 1100, kIznos), kolona("Porez", "Porez", 1100, kIznos),
                      kolona("Prodajna_Vrednost", "Prodajna vrednost", 1300, kIznos)},
           .filteri = {s("Osnov")},
           .bezPraznog = s("Osnov"),
           .sume = s("Nabavna_Vrednost,RuC,Porez,Prodajna_Vrednost"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                      s("Filter"), s("Trazi"), s("Stavke"), s("Stampa"), s("Sum"), s("Prvi"),
                      s("Prethodni"), s("Sledeci"), s("Zadnji")},
           .stavke = true,
           .koloneStavki = {kolona("Red_Br", "Rbr", 500), kolona("Rob_Sifra", "Sifra", 800),
                            kolona("Rob_Naziv", "Roba", 3000), kolona("JM_Oznaka", "Jm", 500),
                            kolona("Kolicina", "Koli~ina", 900, kIznos),
                            kolona("Pros_Cena", "Pros.cena", 1000, kIznos),
                            kolona("Por_Stopa", "Stopa PDV", 700),
                            kolona("Porez", "Iznos PDV", 1000, kIznos),
                            kolona("RuC", "RuC", 1000, kIznos),
                            kolona("Prod_Cena", "Prod.cena", 1000, kIznos),
                            kolona("Prodajna_Vrednost", "Prodajna vrednost", 1200, kIznos)},
           .udeoZaglavlja = 2},
          parent) {
    // The year first offered by the dialog; izaberi() replaces it with the confirmed one, which is
    // then the next offer.
    lngGodina = Sat::danas().year();
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbLista", "1. Lista", [this] { StampajListu(); });
    stavkaMenija(stampa, "tlbPojedinacno", "2. Pojedinacno", [this] { StampajJednu(); });
    QMenu* m = meniNaTraci("mnuKalkulacija", "Kalkulacija..", PravoKomande::Stampa);
    stavkaMenija(m, "mnuListaPoStopama", "Lista po stopama", [this] { StampajListu(); });
    stavkaMenija(m, "mnuPojedinacna", "Pojedinacna", [this] { StampajJednu(); });
    stavkaMenija(
        m, "mnuIzlazKalk", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    izlazNaTraci();
    // The action is looked up by its object name, the same text as in dugmad; when no such action
    // is found, nothing is connected.
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, [this] { Selekcija(); });
}

// Writes the location and the year only after both dialogs are confirmed, so cancelling the second
// one leaves the earlier pair together. The expression !(blnOdustao = true) is an assignment, not
// a comparison: it raises the flag and returns false in one step.
bool F_Ulazna_Kalkulacija::izaberi() {
    F_Zlg_Izbor z(this);
    z.strWhere = {UslovZLG::jeste(UslovZLG::Kolona::ProdCen)};
    Modalno::PrikaziModalno(&z);
    if (!z.blnIzbor || z.Zlg_Id <= 0) return !(blnOdustao = true);
    izbori::Godine& g = izbori::godine();
    g.lngGodina = lngGodina;
    // The dialog's state object outlives this call and may still hold an earlier confirmation, so
    // the flag is cleared before showing and read after.
    g.Izbor = false;
    izbori::Prikazi(g);
    if (!g.Izbor) return !(blnOdustao = true);
    blnOdustao = false;
    lngZlgId = z.Zlg_Id;
    strZlg = z.Zlg_Naziv;
    lngGodina = g.lngGodina;
    return true;
}

void F_Ulazna_Kalkulacija::Show() {
    if (!izaberi()) return void(close());
    Registar::Show();
}

void F_Ulazna_Kalkulacija::Selekcija() {
    if (izaberi()) Ucitaj();
}

// Copies the loaded rows into a table of its own, finding each source field by the name in the
// definition, so a field added here must exist in rsZlista under the same name.
RecordSet F_Ulazna_Kalkulacija::Lista() {
    kalk_.Izlistaj(lngZlgId, lngGodina);
    RecordSet t = RecordSet::napravi({{s("Zur_Id"), adInteger, 4},
                                      {s("Zpren_Id"), adInteger, 4},
                                      {s("Zp_Id"), adInteger, 4},
                                      {s("Zip_Id"), adInteger, 4},
                                      {s("Zup_Id"), adInteger, 4},
                                      {s("Red_Br"), adInteger, 4},
                                      {s("Osnov"), adVarWChar, 150},
                                      {s("Datum"), adDate, 8},
                                      {s("Lager"), adVarWChar, 100},
                                      {s("Nabavna_Vrednost"), adDouble, 8},
                                      {s("RuC"), adDouble, 8},
                                      {s("Porez"), adDouble, 8},
                                      {s("Prodajna_Vrednost"), adDouble, 8}});
    std::vector<QVector<QVariant>> redovi;
    for (RecordSet r = kalk_.rsZlista.Clone(); r.IsOpen() && !r.Eof(); r.MoveNext()) {
        // A row without a valid date has year 0, so it drops out for any real year.
        if (r.value(s("Datum")).toDateTime().date().year() != lngGodina) continue;
        QVector<QVariant> red;
        for (int i = 0; i < t.FieldCount(); ++i) red << r.value(t.definicija(i).ime);
        redovi.push_back(red);
    }
    // Index 5 is Red_Br in the definition above; moving that field means changing the index too.
    // Rows with equal ordinals keep their loaded order.
    std::stable_sort(redovi.begin(), redovi.end(),
                     [](const auto& a, const auto& b) { return a[5].toInt() < b[5].toInt(); });
    for (auto& r : redovi) t.dodajRed(std::move(r));
    t.zavrsiUcitavanje();
    return t;
}

RecordSet F_Ulazna_Kalkulacija::Stavke() {
    // With no current row there are no ids to read; the empty source still gives a table with its
    // line columns and no rows.
    if (brojRedova() == 0) return kalkulacijaUR::LinijeMaloprodaje(RecordSet(), true);
    int id[5];
    // A Null id becomes 0, the value the prints of one invoice or receipt pass for the other kinds
    // of document.
    for (int i = 0; i < 5; ++i) id[i] = vrednost(s(kIdovi[i])).toInt();
    kalk_.IzlistajStavke(id[0], id[1], id[2], id[3], id[4]);
    return kalkulacijaUR::LinijeMaloprodaje(kalk_.rsSlista, true);
}

void F_Ulazna_Kalkulacija::StampajJednu() {
    if (brojRedova() == 0) return;
    const RecordSet linije = kalkulacijaUR::LinijeMaloprodaje(kalk_.rsSlista);
    kalkulacijaUR::StampajKalkulaciju(linije, vrednost(s("Red_Br")).toInt(),
                                      vrednost(s("Datum")).toDateTime(),
                                      msf::DajTekstPolja(vrednost(s("Osnov"))), strZlg);
    OsveziStavke();
}

void F_Ulazna_Kalkulacija::StampajListu() {
    if (brojRedova() == 0) return;
    // The browser's filter: the bases of the rows it shows.
    QStringList osnovi;
    for (RecordSet r = modRs::PrikazaniRedovi(grid()); r.IsOpen() && !r.Eof(); r.MoveNext())
        osnovi << msf::DajTekstPolja(r.value(s("Osnov")));
    // The lambda keeps its own copy of the texts and passes a row whose Osnov is among them. With
    // only "A" and "C" shown, a loaded row of "B" is dropped before it can take a running number.
    kalkulacijaUR::StampajListuPoStopama(lngZlgId, strZlg, lngGodina, [osnovi](const RecordSet& r) {
        return osnovi.contains(msf::DajTekstPolja(r.value(s("Osnov"))));
    });
}

}  // namespace zorel
