/*
 * Shows and prints asset values summed by whatever its OpisStanjaOS names. opisStanjaOS builds the
 * grid layout, and the two factory functions pair it with pointers to clsOS_BUS methods, one for
 * the grid and one for the per-asset print. Show asks for the selection before the first load, and
 * Lista then reads through the pointer once izabrano_ is set. The list, the title, the label lines
 * and the prints all work from the same izbor.
 */
#include "assets/os/F_OS_Stanje.h"

#include "data/Sesija.h"
#include "ui/report/modStampa.h"

#include <QMenu>

namespace zorel {
namespace {

#define S QStringLiteral

const QString kSumeStanjaOS = S("Nabavna_Vrednost,Otpisana_Vrednost,Trenutna_Vrednost");

modRs::KolonaGrida vrednostOS(const char* polje, const char* naslov) {
    return {QLatin1String(polje),     QLatin1String(naslov), 1800, true,
            modRs::Poravnanje::Opste, S("##,##0.00")};
}

// The code and name fields serve both as the first two columns and as the filters, so a new
// variant passes each field only once.
Registar::Opis opisStanjaOS(const char* ime, const char* naslov, const char* sifra,
                            const char* naslovSifre, const char* naziv, const char* naslovNaziva) {
    return {.ime = QLatin1String(ime),
            .naslov = QLatin1String(naslov),
            .kolone = {{QLatin1String(sifra), QLatin1String(naslovSifre), 1200},
                       {QLatin1String(naziv), QLatin1String(naslovNaziva), 3800},
                       vrednostOS("Nabavna_Vrednost", "Nabavna vrednost"),
                       vrednostOS("Otpisana_Vrednost", "Otpisana vrednost"),
                       vrednostOS("Trenutna_Vrednost", "Trenutna vrednost")},
            .filteri = {QLatin1String(sifra), QLatin1String(naziv)},
            .sume = kSumeStanjaOS,
            .dugmad = {S("Dodaj"), S("Izmeni"), S("Brisi"), S("Vidi"), S("Prvi"), S("Prethodni"),
                       S("Sledeci"), S("Zadnji"), S("Stampa"), S("Filter"), S("Selekcija"),
                       S("Sum"), S("Trazi"), S("Sort")}};
}

}  // namespace

// The description is built on the first call and lives until the program ends, which the form
// relies on because it keeps only a reference to it.
const OpisStanjaOS& StanjePoGrupama() {
    static const OpisStanjaOS o{
        opisStanjaOS("F_OS_Po_Grupama_List", "Stanje osnovnih sredstava po amortizacionim grupama",
                     "Amgr_Sifra", "[ifra", "Amgr_Naziv", "Naziv amortizacione grupe"),
        S("Stanje osnovnih sredstava po amortizacionim grupama"), &clsOS_BUS::IzlistajPoGrupama,
        &clsOS_BUS::IzlistajPoGrupamaAnaliticki, rptOSStanje::Vrsta::PoGrupama};
    return o;
}

const OpisStanjaOS& StanjePoKontima() {
    static const OpisStanjaOS o{
        opisStanjaOS("F_OS_Po_Kontima_List", "Stanje osnovnih sredstava po kontima", "Kon_Konto",
                     "Konto", "Kon_Naziv", "Naziv"),
        S("Osnovna sredstva"), &clsOS_BUS::IzlistajPoKontima,
        &clsOS_BUS::IzlistajPoKontimaAnaliticki, rptOSStanje::Vrsta::PoKontima};
    return o;
}

// o_ refers to the caller's description and does not copy it, so a temporary must not be passed
// here.
F_OS_Stanje::F_OS_Stanje(const OpisStanjaOS& o, QWidget* parent)
    : RegistarStanjaOS(o.opis, parent), o_(o) {
    QMenu* stampa = meniStampe("mnuStampaStanja");
    stavkaMenija(stampa, "tlbKonto", "Lista po kontima", "Stampa");
    stavkaMenija(
        stampa, "tlbKontoOS", "Lista po kontima i osnovnim sredstvima",
        [this] { StampajAnaliticki(); }, PravoKomande::Stampa);
}

void F_OS_Stanje::Show() {
    // The flag is set before the selection opens, so leaving the selection does not bring it up
    // again on a later Show.
    if (!prikazan_) {
        prikazan_ = true;
        IzaberiStanje();
    }
    Registar::Show();
    if (brojRedova() > 0) Zadnji();
}

RecordSet F_OS_Stanje::Lista() {
    // Until a selection is confirmed nothing is read and the grid gets a closed, empty set.
    if (!izabrano_) return RecordSet();
    const bool procitano = (os_.*o_.lista)(izbor);
    // With "RADI XML" on, or after a failed call, the grid keeps what it shows.
    if (!procitano || sesija().blnRadiXML) return ucitan() ? rsZ() : RecordSet();
    return os_.rsLista;
}

void F_OS_Stanje::Osvezi() {
    Ucitaj();
    if (brojRedova() > 0) Zadnji();
}

// The base class does the totalling, then the last row is made current again. An empty grid has
// nothing to total.
void F_OS_Stanje::Sume() {
    if (brojRedova() == 0) return;
    Registar::Sume();
    Zadnji();
}

// With small inventory chosen, the account screen's title becomes "Osnovna sredstva - sitan
// inventar do 5 god.".
QString F_OS_Stanje::NaslovStampe() const {
    return o_.naslovStampe + (izbor.blnDo5god ? S(" - sitan inventar do 5 god.") : QString());
}

RecordSet F_OS_Stanje::Labele() { return stanjeOS::LinijeIzbora(izbor, false, S("Za razdoblje:")); }

void F_OS_Stanje::Stampaj() {
    if (brojRedova() == 0) return;
    // The rows come from the grid, so the print does not read the list again.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    RecordSet labele = Labele();
    modStampa::StampajListu(rs, grid(), NaslovStampe(), labele, kSumeStanjaOS, true, {}, {}, 0,
                            true);
    // The label set is closed only after StampajListu has used it.
    labele.Close();
    Prvi();
}

rptOSStanje::Postavke F_OS_Stanje::PostavkeAnalitickog() const {
    return stanjeOS::PostavkeStampe(izbor, false, S("Status:"));
}

void F_OS_Stanje::StampajAnaliticki() {
    // A separate data object keeps this list apart from os_, whose rsLista feeds the grid. When
    // the read fails, nothing is shown.
    clsOS_BUS os;
    if (!(os.*o_.analiticki)(izbor)) return;
    rptOSStanje::Prikazi(o_.izgled, PostavkeAnalitickog(), os.rsLista);
}

#undef S

}  // namespace zorel
