/*
 * Shows the movements of one asset as a read-only register and gathers the texts for its printed
 * card. The pair lngOsId and lngOjId drives everything: Show or Izaberi settles it, Lista reads
 * the movements for it, and PostavkeStampe reads the asset's data for the same pair. Choosing
 * another asset therefore has to be followed by Ucitaj, or the grid would show one asset and the
 * print describe another. An accepted close sets both ids back to 0.
 */
#include "assets/os/F_OS_Kartica.h"

#include "assets/aktivnosti/clsAktivnosti_OS.h"
#include "assets/os/F_OS_Izbor.h"
#include "assets/os/Kartica.h"
#include "assets/os/clsOS_BUS.h"
#include "assets/promene/clsPromeneLokacijaOS.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/Sesija.h"
#include "masterdata/organizacija/F_OJ_Izbor.h"
#include "masterdata/organizacija/clsOJ.h"
#include "ui/forma/SelekcijaOtvaranja.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

namespace zorel {
namespace {

#define S QStringLiteral

using namespace modStandardneFunkcije;
using ledger::izvestaji::uYu;

const char* const kIznosOS = "##,##0.00";

QString iznosOS(const QVariant& v) {
    return formatiranje::Formatiraj(DajBrojPolja(v), S("##,##0.00"));
}

}  // namespace

F_OS_Kartica::F_OS_Kartica(QWidget* parent)
    : Registar(
          {.ime = S("F_OS_Kartica"),
           .naslov = S("Kartica osnovnog sredstva"),
           .kolone = {{S("Red_Br"), S("Rbr"), 500},
                      {S("Datum"), S("Datum"), 900, true, modRs::Poravnanje::Opste, S("dd.MM.yy")},
                      {S("Kolicina"), S("Koli~ina"), 800, true, modRs::Poravnanje::Opste,
                       QLatin1String(kIznosOS)},
                      {S("Opis"), S("Opis"), 2800},
                      {S("Nabavna_Vrednost"), S("Nabavna vrednost"), 1400, true,
                       modRs::Poravnanje::Opste, QLatin1String(kIznosOS)},
                      {S("Otpisana_Vrednost"), S("Otpisana vrednost"), 1400, true,
                       modRs::Poravnanje::Opste, QLatin1String(kIznosOS)},
                      {S("Stopa"), S("Stopa amort."), 900, true, modRs::Poravnanje::Opste,
                       QLatin1String(kIznosOS)},
                      {S("Amortizacija"), S("Amortizacija"), 1300, true, modRs::Poravnanje::Opste,
                       QLatin1String(kIznosOS)},
                      {S("Trenutna_Vrednost"), S("Nova vrednost"), 1400, true,
                       modRs::Poravnanje::Opste, QLatin1String(kIznosOS)}},
           .filteri = {S("Red_Br"), S("Opis")},
           .dugmad = {S("Dodaj"), S("Izmeni"), S("Brisi"), S("Vidi"), S("Prvi"), S("Prethodni"),
                      S("Sledeci"), S("Zadnji"), S("Stampa"), S("Filter"), S("Selekcija"),
                      S("Sort"), S("Trazi")},
           .izborKolona = false},
          parent) {
    // The register offers these commands, but a card has nothing to add, edit or filter. Cutting
    // each action's connections to this window leaves the button in place with no effect here.
    for (const char* nista : {"Dodaj", "Izmeni", "Brisi", "Vidi", "Filter", "Sort", "Trazi"})
        if (auto* a = findChild<QAction*>(QLatin1String(nista))) {
            postaviPravo(a, PravoKomande::Slobodno);
            a->disconnect(this);
        }
    if (auto* a = findChild<QAction*>(S("Selekcija"))) {
        postaviPravo(a, PravoKomande::Slobodno);
        // Izaberi changes the ids only when an asset is picked, so a cancelled choice needs no new
        // reading and the grid stays as it was.
        connect(a, &QAction::triggered, this, [this] {
            izvrsi(PravoKomande::Slobodno, S("Selekcija"), [this] {
                if (Izaberi()) Ucitaj();
            });
        });
    }
    QMenu* m = meniNaTraci("mnuKartica", "Kartica OS..");
    stavkaMenija(m, "mnuStampa", "Stampa", "Stampa");
    stavkaMenija(
        m, "mnuExcel", "U Excel", [] {}, PravoKomande::Slobodno);
    izlazNaTraci();
}

void F_OS_Kartica::Show() {
    // An asset id set by the caller counts as a choice already made, so OtvoriPoSelekciji is told
    // so and the chooser is not needed.
    if (!izabrano_ && lngOsId != 0) izabrano_ = true;
    OtvoriPoSelekciji(*this, izabrano_, [this] {
        // The lambda returns nothing, so a cancelled choice is reported through the session's
        // blnOdustao flag.
        if (!Izaberi()) sesija().blnOdustao = true;
    });
}

// Asks for the asset first and the unit second. Cancelling the asset chooser returns before
// anything is assigned, so the ids and the status panel keep the previous asset. The unit chooser
// has no say in the result: once an asset is picked the method returns true, whatever unit id
// comes back.
bool F_OS_Kartica::Izaberi() {
    F_OS_Izbor izbor(this);
    Modalno::PrikaziModalno(&izbor);
    if (izbor.Os_Id < 1) return false;
    lngOsId = izbor.Os_Id;
    // A Panel2 label that already exists is reused, and panelStatusa is called only when none is
    // found, so repeated choices change one label's text.
    QLabel* p = findChild<QLabel*>(S("Panel2"));
    (p ? p : panelStatusa("Panel2"))->setText(izbor.Os_Naziv);
    // Without transfers between units there is nothing to choose, and 0 makes the card cover all
    // units.
    lngOjId = clsPromeneLokacijaOS().ImaPrenosaPoOJ() ? F_OJ_Izbor::Izaberi().Oj_Id : 0;
    return true;
}

RecordSet F_OS_Kartica::Lista() {
    // With no asset an empty record set still goes through NapuniKarticu, so both paths return a
    // set prepared by the same function.
    if (lngOsId == 0) return assets::NapuniKarticu(RecordSet());
    clsOS_BUS os;
    os.IzlistajKarticu(lngOsId, lngOjId);
    return assets::NapuniKarticu(os.rsKartica);
}

// Reads the asset for the same unit as the card and fills the report's texts by field name. If no
// row is found, v gives null values and the texts are built from those.
rptOSKartica::Postavke F_OS_Kartica::PostavkeStampe() {
    rptOSKartica::Postavke p;
    p.firma = ledger::izvestaji::DajPodatkeFirme();
    clsOS_BUS os;
    os.Vidi(lngOsId, QDateTime(), lngOjId);
    clsAktivnosti_OS akt;
    akt.IzlistajZaProveru(lngOsId);
    const bool aktivnosti = akt.rsLista.IsOpen() && akt.rsLista.RecordCount() > 0;
    RecordSet& a = os.rsJedno;
    const bool ima = a.IsOpen() && !a.Eof();
    const auto v = [&](const char* polje) {
        return ima ? a.value(QLatin1String(polje)) : QVariant();
    };
    const auto t = [&](const char* polje) { return uYu(DajTekstPolja(v(polje))); };
    // A null date prints as an empty text instead of being converted.
    const auto dan = [&](const char* polje) {
        const QVariant d = v(polje);
        return d.isNull() ? QString() : DajDatumPolja(d).toString(S("dd.MM.yyyy"));
    };
    auto& x = p.tekstovi;
    x[S("txtNaslov")] =
        S("Kartica osnovnog sredstva na dan: ") + Sat::danas().toString(S("dd.MM.yyyy"));
    // The unit line is set only for a chosen unit that can be read; otherwise the key txtOJZaIzbor
    // is not added to the texts.
    if (lngOjId != 0) {
        clsOJ oj;
        if (oj.Vidi(lngOjId) && oj.rsJedan.IsOpen() && !oj.rsJedan.Eof())
            x[S("txtOJZaIzbor")] = uYu(DajTekstPolja(oj.rsJedan.value(S("Oj_Sifra"))) + S(" ") +
                                       DajTekstPolja(oj.rsJedan.value(S("Oj_Naziv"))));
    }
    x[S("txtInventarniBroj")] = t("Os_Inventarni_Broj");
    x[S("txtOSNaziv")] = t("Os_Naziv");
    // Fields with the Os_ prefix fill the first block of amounts; those without it, such as
    // Kolicina below, fill the texts ending in Trenutna or Trenutni. Swapping two similar names
    // would print one block's figure in the other.
    x[S("txtKolicina")] = DajTekstPolja(v("Os_Kolicina"));
    x[S("txtAmortizacionaGrupa")] = t("Amgr_Naziv");
    x[S("txtOrganizacionaJedinica")] = t("Oj_Naziv");
    x[S("txtKategorija")] = t("Kaos_Naziv");
    x[S("txtKonto")] = uYu(DajTekstPolja(v("Kon_Konto")) + S(":") + DajTekstPolja(v("Kon_Naziv")));
    // An asset with at least one activity is printed as "U funkciji" here, whatever its status;
    // txtStatusTrenutni below keeps the status name that was read.
    x[S("txtStatus")] = aktivnosti ? S("U funkciji") : t("Stos_Naziv");
    x[S("txtDatumNabavke")] = dan("Os_Datum_Nabavke");
    x[S("txtStopaAmortizacije")] = iznosOS(v("Os_Stopa_Amortizacije"));
    x[S("txtLokacija")] = t("Los_NAZIV");
    x[S("txtZaduzenoLice")] = t("Fl_Naziv");
    x[S("txtFakturnaVrednost")] = iznosOS(v("Os_Fakturna_Vrednost"));
    x[S("txtNabavnaVrednost")] = iznosOS(v("Os_Nabavna_Vrednost"));
    x[S("txtOtpisanaVrednost")] = iznosOS(v("Os_Otpisana_Vrednost"));
    x[S("txtTrenutnaVrednost")] = iznosOS(v("Os_Trenutna_Vrednost"));
    x[S("txtKolicinaTrenutna")] = DajTekstPolja(v("Kolicina"));
    x[S("txtStatusTrenutni")] = t("Stos_Naziv");
    x[S("txtNabavnaVrednostTrenutna")] = iznosOS(v("Nabavna_Vrednost"));
    x[S("txtOtpisanaVrednostTrenutna")] = iznosOS(v("Otpisana_Vrednost"));
    x[S("txtTrenutnaVrednostTrenutna")] = iznosOS(v("Trenutna_Vrednost"));
    return p;
}

void F_OS_Kartica::Stampaj() {
    if (lngOsId == 0) return;
    rptOSKartica::Prikazi(PostavkeStampe(), rsZ().Clone());
}

void F_OS_Kartica::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_F10:
            if (Izaberi()) Ucitaj();
            return e->accept();
        // These keys are accepted here so that Registar does not get to handle them; keys not
        // listed go on to it.
        case Qt::Key_F5:
        case Qt::Key_F6:
        case Qt::Key_F7:
        case Qt::Key_F8:
        case Qt::Key_F11:
            return e->accept();
        default:
            Registar::keyPressEvent(e);
    }
}

void F_OS_Kartica::closeEvent(QCloseEvent* e) {
    Registar::closeEvent(e);
    // The base class may refuse the close, and then the card stays open and still needs its ids.
    if (e->isAccepted()) lngOsId = lngOjId = 0;
}

#undef S

}  // namespace zorel
