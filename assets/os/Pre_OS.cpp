/*
 * Shows one selection of assets in several views, each a row of prikaziPreOS with its own list
 * method, columns, filters, print title and orientation. lngTip is the index of the current view,
 * and Lista, the title and the orientation all look it up there. Show takes the selection and
 * loads the first view, while Izbor and Osvezi go through UcitajPregled, which sets up the grid
 * before it reads. The grouped prints read their own lists from the same izbor and do not depend
 * on the view shown.
 */
#include "assets/os/Pre_OS.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "ui/forma/SelekcijaOtvaranja.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <memory>

namespace zorel {
namespace {

#define S QStringLiteral

// These fields must be in every view, since the same sum list is used whichever view is shown.
const QString kSumePreOS = S("Nabavna_Vrednost,Otpisana_Vrednost,Trenutna_Vrednost");

struct KolonaPreOS {
    const char* polje;
    const char* naslov;
    int sirina;
    const char* format;
};

// One view: its option, list, columns (the first `filtera` filtered, in this order), title
// and orientation of the list print.
struct PrikazPreOS {
    const char* opcija;
    bool (clsOS_BUS::*lista)(IzborOS);
    std::vector<KolonaPreOS> kolone;
    std::vector<const char*> filteri;
    const char* naslov;
    int orijentacija;
};

// The three value columns are shared by the views, so they keep the field names that kSumePreOS
// expects.
const KolonaPreOS kNabavnaPreOS{"Nabavna_Vrednost", "Nabavna vrednost", 1400, "##,##0.00"};
const KolonaPreOS kOtpisanaPreOS{"Otpisana_Vrednost", "Otpisana vrednost", 1400, "##,##0.00"};
const KolonaPreOS kTrenutnaPreOS{"Trenutna_Vrednost", "Trenutna vrednost", 1400, "##,##0.00"};

// The position in this table is the value of lngTip. The per-asset view must stay first, because
// Kartica and keyPressEvent recognise it by index 0, and the constructor builds the grid from it.
const std::vector<PrikazPreOS>& prikaziPreOS() {
    static const std::vector<PrikazPreOS> p{
        {"Po osnovnim sredstvima",
         &clsOS_BUS::IzlistajPoGrupamaIKontimaAnaliticki,
         {{"Os_Inventarni_Broj", "Inv. broj", 900, ""},
          {"Os_Naziv", "Naziv osnovnog sredstva", 2600, ""},
          {"Os_Datum_Nabavke", "Datum nabavke", 900, "dd.MM.yy"},
          {"Kon_Konto", "Konto", 800, ""},
          {"Kon_Naziv", "Naziv konta", 1800, ""},
          {"Amgr_Sifra", "[ifra", 600, ""},
          {"Amgr_Naziv", "Amortizaciona grupa", 1800, ""},
          {"Kolicina", "Kol", 700, "##,##0.00"},
          kNabavnaPreOS,
          kOtpisanaPreOS,
          kTrenutnaPreOS},
         {"Os_Inventarni_Broj", "Os_Naziv", "Kon_Konto", "Kon_Naziv", "Amgr_Sifra", "Amgr_Naziv"},
         "Stanje osnovnih sredstava",
         2},
        {"Po grupama",
         &clsOS_BUS::IzlistajPoGrupama,
         {{"Amgr_Sifra", "[ifra", 1000, ""},
          {"Amgr_Naziv", "Naziv amortizacione grupe", 3600, ""},
          kNabavnaPreOS,
          kOtpisanaPreOS,
          kTrenutnaPreOS},
         {"Amgr_Sifra", "Amgr_Naziv"},
         "Stanje osnovnih sredstava - po grupama",
         1},
        {"Po kontima",
         &clsOS_BUS::IzlistajPoKontima,
         {{"Kon_Konto", "Konto", 1000, ""},
          {"Kon_Naziv", "Naziv", 3600, ""},
          kNabavnaPreOS,
          kOtpisanaPreOS,
          kTrenutnaPreOS},
         {"Kon_Konto", "Kon_Naziv"},
         "Stanje osnovnih sredstava - po kontima",
         1},
        {"Po kontima i OJ",
         &clsOS_BUS::IzlistajPoKontimaIOJ,
         {{"Kon_Konto", "Konto", 900, ""},
          {"Kon_Naziv", "Naziv", 2400, ""},
          {"Oj_Sifra", "[ifra OJ", 800, ""},
          {"Oj_Naziv", "Naziv OJ", 2000, ""},
          kNabavnaPreOS,
          kOtpisanaPreOS,
          kTrenutnaPreOS},
         {"Kon_Konto", "Kon_Naziv", "Oj_Sifra", "Oj_Naziv"},
         "Stanje osnovnih sredstava - po kontima i OJ",
         1},
    };
    return p;
}

modRs::KoloneGrida kolonePreOS(const PrikazPreOS& p) {
    modRs::KoloneGrida k;
    for (const KolonaPreOS& c : p.kolone)
        k.push_back({QLatin1String(c.polje), QLatin1String(c.naslov), c.sirina, true,
                     modRs::Poravnanje::Opste, QLatin1String(c.format)});
    return k;
}

QStringList filteriPreOS(const PrikazPreOS& p) {
    QStringList f;
    for (const char* c : p.filteri) f << QLatin1String(c);
    return f;
}

}  // namespace

Pre_OS::Pre_OS(QWidget* parent)
    : RegistarStanjaOS(
          {.ime = S("Pre_OS"),
           .naslov = S("Pregled osnovnih sredstava - presecno"),
           .kolone = kolonePreOS(prikaziPreOS()[0]),
           .filteri = filteriPreOS(prikaziPreOS()[0]),
           .sume = kSumePreOS,
           .dugmad = {S("Dodaj"), S("Izmeni"), S("Brisi"), S("Vidi"), S("Prvi"), S("Prethodni"),
                      S("Sledeci"), S("Zadnji"), S("Stampa"), S("Filter"), S("Selekcija"), S("Sum"),
                      S("Izbor"), S("Trazi"), S("Sort")}},
          parent) {
    // The button keeps its object name "Izbor" and changes only its caption. If no such action is
    // found, the step is skipped.
    if (auto* a = findChild<QAction*>(S("Izbor"))) {
        a->setText(S("Tip"));
        connect(a, &QAction::triggered, this,
                [this] { izvrsi(PravoKomande::Slobodno, S("Izbor"), [this] { Izbor(); }); });
    }
    QMenu* stampa = meniStampe("mnuStampaPregleda");
    stavkaMenija(stampa, "tlbLista", "1. Lista", "Stampa");
    stavkaMenija(
        stampa, "tlbGrupe", "2. Grupisano po amortizacionim grupama",
        [this] { StampajGrupno(rptOSStanje::Vrsta::PoGrupama); }, PravoKomande::Stampa);
    stavkaMenija(
        stampa, "tlbKonta", "3. Grupisano po kontima",
        [this] { StampajGrupno(rptOSStanje::Vrsta::PoKontima); }, PravoKomande::Stampa);
    stavkaMenija(
        stampa, "tlbOJ", "4. Grupisano po kontima i OJ",
        [this] { StampajGrupno(rptOSStanje::Vrsta::PoKontimaIOJ); }, PravoKomande::Stampa);
    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Slobodno);
    stavkaMenija(izvestaji, "mnuKartica", "Kartica osnovnog sredstva", [this] { Kartica(); });
}

void Pre_OS::Show() {
    // Whether this is the first showing is noted before OtvoriPoSelekciji is handed otvoren_,
    // because the move to the first row below is meant for that showing alone.
    const bool prvi = !otvoren_;
    if (!OtvoriPoSelekciji(*this, otvoren_, [this] {
            // The selection starts from the per-asset view, which matches the columns set in the
            // constructor. Leaving it is reported through the session's blnOdustao flag, as the
            // lambda returns nothing.
            lngTip = 0;
            if (!IzaberiStanje()) sesija().blnOdustao = true;
        }))
        return;
    if (prvi && brojRedova() > 0) Prvi();
}

RecordSet Pre_OS::Lista() {
    if (!izabrano_) return RecordSet();
    // The method is picked by lngTip and called on os_. If it fails, a grid that was already
    // loaded keeps its rows, and one that was not gets an empty set.
    if (!(os_.*prikaziPreOS()[std::size_t(lngTip)].lista)(izbor))
        return ucitan() ? rsZ() : RecordSet();
    return os_.rsLista;
}

// Switches the grid to a view and loads it. lngTip has to be set before Ucitaj, because Lista
// chooses its method by it, and the filters and columns are replaced first so that the new rows
// meet the fields they belong to. tip is used as an index without a check, so callers must pass a
// valid one.
void Pre_OS::UcitajPregled(int tip) {
    PrikaziFilter(false);
    lngTip = tip;
    const PrikazPreOS& p = prikaziPreOS()[std::size_t(tip)];
    postaviFiltere(filteriPreOS(p));
    postaviKolone(kolonePreOS(p));
    Ucitaj();
    if (brojRedova() > 0) Prvi();
}

// A refresh sets the current view up again as well, so it also hides the filter row and goes to
// the first row.
void Pre_OS::Osvezi() { UcitajPregled(lngTip); }

// Offers the views by name and loads the chosen one. Options count from 1 and views from 0, so
// option 3, "Po kontima", loads view 2.
void Pre_OS::Izbor() {
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = int(prikaziPreOS().size());
    for (int i = 0; i < o.lngBrojOpcija; ++i)
        o.naziv(i) = QLatin1String(prikaziPreOS()[std::size_t(i)].opcija);
    // The options object is shared, so the choice is cleared first and an earlier answer cannot
    // pass for a new one.
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    // A value outside the list, such as the 0 set above, means no choice was made and the current
    // view stays.
    if (o.lngOpcija < 1 || o.lngOpcija > o.lngBrojOpcija) return;
    UcitajPregled(o.lngOpcija - 1);
}

void Pre_OS::Kartica() {
    // In the other views a row stands for a group or an account, so there is no single asset whose
    // card could be opened.
    if (lngTip != 0 || tekuciRed() < 0) return;
    const int osId = vrednost(S("Os_Id")).toInt();
    if (osId == 0) return;
    // The form is made by name and may come back null. The unique_ptr owns it and deletes it when
    // this method ends, after the modal showing.
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_OS_Kartica")));
    if (!f) return;
    // The properties go in before the form is shown, since PrikaziModalno is the last step here.
    f->setProperty("lngOsId", osId);
    f->setProperty("lngOjId", 0);
    Modalno::PrikaziModalno(f.get());
}

// Totals through the base class, then makes the first row current, whereas an empty grid is left
// alone.
void Pre_OS::Sume() {
    if (brojRedova() == 0) return;
    Registar::Sume();
    Prvi();
}

QString Pre_OS::NaslovStampe() const {
    return QLatin1String(prikaziPreOS()[std::size_t(lngTip)].naslov);
}

// The per-asset view, which has the most columns, uses 2 and the others use 1.
int Pre_OS::OrijentacijaStampe() const { return prikaziPreOS()[std::size_t(lngTip)].orijentacija; }

RecordSet Pre_OS::Labele() { return stanjeOS::LinijeIzbora(izbor, true, S("Za datum nabavke:")); }

void Pre_OS::Stampaj() {
    if (brojRedova() == 0) return;
    // The print takes its rows from the grid, with the title and orientation of the current view.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), NaslovStampe(), Labele(), kSumePreOS, true, {}, {},
                            OrijentacijaStampe(), true);
    Prvi();
}

void Pre_OS::UExcel() {
    RegistarStanjaOS::UExcel();
    if (brojRedova() > 0) Prvi();
}

// Only the print by account and unit gets a status caption; the other two pass an empty string.
rptOSStanje::Postavke Pre_OS::PostavkeGrupne(rptOSStanje::Vrsta v) const {
    return stanjeOS::PostavkeStampe(
        izbor, true, v == rptOSStanje::Vrsta::PoKontimaIOJ ? S("Status : ") : QString());
}

// Reads the list that fits the requested grouping, whichever view is on screen. The local object
// keeps os_ and the grid's rows untouched, and a failed read prints nothing.
void Pre_OS::StampajGrupno(rptOSStanje::Vrsta v) {
    clsOS_BUS os;
    const bool procitano =
        v == rptOSStanje::Vrsta::PoGrupama   ? os.IzlistajPoGrupamaAnaliticki(izbor)
        : v == rptOSStanje::Vrsta::PoKontima ? os.IzlistajPoKontimaAnaliticki(izbor)
                                             : os.IzlistajPoKontimaIOJ(izbor);
    if (!procitano) return;
    rptOSStanje::Prikazi(v, PostavkeGrupne(v), os.rsLista);
}

void Pre_OS::keyPressEvent(QKeyEvent* e) {
    // Only the per-asset view hides its filter row on Esc.
    if (e->key() == Qt::Key_Escape && (lngTip != 0 || !filterPrikazan())) {
        // In the per-asset view with the filter row open, the key goes on to the base class
        // instead, so it takes another Esc to close the form. In the other views the first Esc
        // closes it even with the filter open.
        close();
        return e->accept();
    }
    RegistarStanjaOS::keyPressEvent(e);
}

#undef S

}  // namespace zorel
