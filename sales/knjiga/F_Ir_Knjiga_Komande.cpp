// The commands of the outgoing invoice book on its current row (add, change, delete, ledger
// posting and unposting, one or the rest of the view, the buyer's card, IOS and
// correspondence, export), its lower panel over the invoice books' shared one, and its tools.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/izlazne/PaneliUplata.h"
#include "sales/knjiga/AlatiKnjigeIR.h"
#include "sales/knjiga/F_Ir_Knjiga.h"
#include "sales/knjiga/F_Ir_Knjiga_Det.h"
#include "sales/knjiga/PanelKnjige.h"
#include "sales/knjiga/RenumeracijaKnjige.h"
#include "sales/knjiga/clsZirKnjiga.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/Aplikacija.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/Pre_Sume.h"

#include <QAction>
#include <QScopeGuard>
#include <algorithm>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajDatumPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kRacunKomandeIR = s("Izlazni ra~un");
const QString kIznosPanelaIR = s("##,##0.00");
const QString kDatumPanelaIR = s("dd.MM.yy");

// The format decides the alignment: a column given kIznosPanelaIR is set to the right, while one
// with the date format or none keeps the default. A new amount column therefore needs just that
// format and no alignment of its own.
modRs::KolonaGrida kolonaPanelaIR(const char* polje, const char* naslov, int sirina,
                                  const QString& format = {}) {
    modRs::KolonaGrida k{QLatin1String(polje), QLatin1String(naslov), sirina};
    k.format = format;
    if (format == kIznosPanelaIR) k.poravnanje = modRs::Poravnanje::Desno;
    return k;
}

// Builds the list of advances linked to the invoice in a fixed layout of its own. The column names
// matter outside this function: stranaKnjigeIR names Zira_ID, Zia_ID and Zira_Iznos as the panel's
// keys and closed amount, and its grid columns read the others, so a rename has to be made in both
// places.
RecordSet avansiKnjigeIR(int zirId) {
    RecordSet rs = RecordSet::napravi({{s("Zira_ID"), AdoTip::adInteger, 4},
                                       {s("Zia_ID"), AdoTip::adInteger, 4},
                                       {s("Zia_Br_Dok"), AdoTip::adVarChar, 15},
                                       {s("Zia_Datum"), AdoTip::adDate, 8},
                                       {s("Zia_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Zia_Placeno"), AdoTip::adDouble, 8},
                                       {s("Por_Stopa"), AdoTip::adDouble, 8},
                                       {s("Zira_Iznos"), AdoTip::adDouble, 8}});
    // An id of zero or less gives a set without rows but with its columns in place, and nothing is
    // read from the database.
    if (zirId <= 0) return rs;
    clsZirAvansi a;
    a.NapuniListuPoRedovnomRacunuZaKIR(zirId);
    sales::izlazne::prepisiRedove(rs, a.rsLista);
    return rs;
}

// Describes the outgoing side to the shared panel: the keys, the grid columns and the calls that
// read, link, unlink and close. The panel itself stays free of outgoing-book details, so a
// difference between the books belongs in this description. The calls on advances each make a
// fresh clsZirAvansi, so no state is carried from one to the next.
sales::knjiga::StranaKnjige stranaKnjigeIR() {
    const QString& f = kIznosPanelaIR;
    const QString& d = kDatumPanelaIR;
    return {
        .imeRegistra = s("F_Ir_Knjiga"),
        .kljucVeze = s("Zir_Id"),
        .koloneUplata = {kolonaPanelaIR("Br_Dok", "Br.dok.", 1000),
                         kolonaPanelaIR("Datum", "Datum", 800, d),
                         kolonaPanelaIR("Upl_Duguje", "Duguje", 1100, f),
                         kolonaPanelaIR("Upl_Potrazuje", "Potra`uje", 1100, f)},
        .kolonePisama = {kolonaPanelaIR("Pis_Br_Dok", "Br.dok.", 1000),
                         kolonaPanelaIR("Pis_Datum", "Datum", 800, d),
                         kolonaPanelaIR("Pis_Duguje", "Duguje", 1100, f),
                         kolonaPanelaIR("Upl_Potrazuje", "Potra`uje", 1100, f)},
        .koloneAvansa = {kolonaPanelaIR("Zia_Br_Dok", "Br.dok.", 1000),
                         kolonaPanelaIR("Zia_Datum", "Datum", 800, d),
                         kolonaPanelaIR("Zia_Vrednost", "Vrednost", 1100, f),
                         kolonaPanelaIR("Zia_Placeno", "Pla}eno", 1100, f),
                         kolonaPanelaIR("Por_Stopa", "Stopa", 700, f),
                         kolonaPanelaIR("Zira_Iznos", "Zatvoreno ra~unima", 1100, f)},
        .pisma = [](int zirId) { return sales::knjiga::PanelKnjige::NapuniPisma(0, zirId); },
        .avansi = avansiKnjigeIR,
        .kljucZatvaranja = s("Zira_ID"),
        .kljucAvansa = s("Zia_ID"),
        .poljeZatvoreno = s("Zira_Iznos"),
        .izborAvansa = s("F_IR_Avansi_Izbor"),
        .idIzbora = s("Zia_Id"),
        .vrednostIzbora = s("Zia_Vrednost"),
        .povezi =
            [](int ziaId, int zirId, double iznos) {
                return clsZirAvansi().PoveziSaRedovnimRacunom(ziaId, zirId, iznos);
            },
        // The link row alone: no invoice or advance id.
        .razvezi =
            [](const RecordSet& red, int) {
                return clsZirAvansi().RazveziSaRedovnimRacunom(red.value(s("Zira_ID")).toInt(), 0,
                                                               0);
            },
        .zatvori = [](int ziraId,
                      double iznos) { return clsZirAvansi().ZatvoriAvans(ziraId, iznos); },
        .raspodelaBlagajne = true,
    };
}

void porukaKomandeIR(int vrsta, const QString& naslov, const char* tekst) {
    modOpsti::PrikaziPoruku(vrsta, vrsta, naslov, QString::fromUtf8(tekst));
}

}  // namespace

// Hands the panel two ways back into the book: one reads the current row again, the other
// refreshes the panel. tekuciId() is evaluated when the callback runs and not here, so it follows
// whichever row is current at that moment.
void F_Ir_Knjiga::napraviPanel() {
    panel_ = sales::knjiga::PanelKnjige::UgradiURegistar(
        this, stranaKnjigeIR(), s("Zir_ID"), s("Zir_Vrednost"), [this] { OsveziRed(tekuciId()); },
        [this] { PrikaziStavke(); });
}

void F_Ir_Knjiga::PrikaziStavke() {
    // blnUcitano doubles as a brake: methods that move through or rebuild the rows set it to
    // false, and the panel is then not read again for each row passed. They set it back and call
    // PrikaziStavke once at the end. Before napraviPanel has run, or with an empty book, the call
    // does nothing.
    if (blnUcitano && panel_ && brojRedova() > 0) panel_->Osvezi();
}

// ---- Add, change, delete

void F_Ir_Knjiga::Dodaj() {
    F_Ir_Knjiga_Det d(this);
    d.blnInostrani = sel.blnInostrani;
    d.EditMod = 2;
    d.Zir_Id = 0;
    Modalno::PrikaziModalno(&d);
    // The dialog reports through Zir_Id: still 0 means that no entry was saved, so the book has
    // nothing to add.
    if (d.Zir_Id <= 0) return;
    DodajRed(d.Zir_Id);
    // The column filter hides the new row: every row shown again, the new one current.
    if (brojRedova() == 0 || tekuciRed() < 0) {
        // Dropping the filter and moving to the last row would each be able to refresh the panel.
        // The flag holds that back, and the single call at the end shows the documents of the row
        // finally current.
        blnUcitano = false;
        PrikaziFilter(false);
        Zadnji();
        blnUcitano = true;
    }
    PrikaziStavke();
}

// Returns true when the change is to be refused, after telling the user so. The posting flag is
// read from the database and not from the grid row, which may be older. An entry that can't be
// read gives false and is not stopped here.
bool F_Ir_Knjiga::proknjizenZaIzmenu(int zirId) {
    clsZirKnjiga k;
    if (!k.PostaviSvojstva(zirId) || !k.blnProknjizenoFin) return false;
    modOpsti::PrikaziGresku(s("IR"), s("Ra~un je proknji`en!"));
    modOpsti::PrikaziGresku(s("IR"), s("Izmena nije dozvoljena!"));
    return true;
}

void F_Ir_Knjiga::Izmeni() {
    const int id = tekuciId();
    if (id < 1) return;
    // Just the full-locking setting turns this check on; without it a posted invoice still opens
    // in the dialog.
    if (sesija().blnPotpunoZakljucavanje && proknjizenZaIzmenu(id)) return;
    F_Ir_Knjiga_Det d(this);
    d.blnInostrani = sel.blnInostrani;
    d.EditMod = 1;
    d.Zir_Id = id;
    Modalno::PrikaziModalno(&d);
    // The row is read again however the dialog was closed, because its revenue lines are written
    // at once and may have changed the invoice even if the header was not saved afterwards.
    OsveziRed(d.Zir_Id);
    PrikaziStavke();
}

void F_Ir_Knjiga::Brisi() {
    const int id = tekuciId();
    if (id < 1) return;
    // A quick answer from the row on screen. The same flag is tested again below on freshly read
    // data, since the row may have been posted elsewhere after the book was loaded.
    if (DajLogickoPolja(vrednost(s("Zir_Proknjizeno_Fin"))))
        return porukaKomandeIR(4, s("Knjiga izlaznih racuna"), "Dokument je proknji`en");
    // The book's loader: the invoice's own one needs a stock location, which an entry of value
    // only has not.
    clsZirKnjiga z;
    if (!z.PostaviSvojstva(id)) return;
    // Three things stop the deletion: either posting flag, or a positive lngZlgId when serial
    // numbers are in use or the activity is FARM. Without those two settings, a positive lngZlgId
    // alone does not stop it.
    if (z.blnProknjizenoRob || z.blnProknjizenoFin ||
        (z.lngZlgId > 0 &&
         (sesija().blnSerijskiBrojevi || sesija().strVrstaDelatnosti == QLatin1String("FARM"))))
        return porukaKomandeIR(4, s("Brisanje"), "Ovo je robni ra~un!");
    // Any answer other than yes leaves the invoice as it is.
    if (modOpsti::PrikaziPoruku(3, 3, kRacunKomandeIR, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (!clsZirKnjiga().Brisi(id)) return porukaKomandeIR(4, kRacunKomandeIR, "Neuspe{no brisanje");
    // The old flag is kept and put back, not simply set to true, so a caller that had already
    // switched refreshing off finds it still off. While the row is being removed the panel must
    // not follow the cursor.
    const bool ucitano = std::exchange(blnUcitano, false);
    UkloniRed();
    blnUcitano = ucitano;
    PrikaziStavke();
}

// ---- Posting

void F_Ir_Knjiga::ProknjiziRed(bool blnPitajZaNalog) {
    // Serves both the single command and the walk of ProknjiziSve. Each refusal shows its message
    // and returns, so in a walk one refused invoice does not keep the following ones from being
    // posted.
    const int id = tekuciId();
    if (id < 1) return;
    if (DajLogickoPolja(vrednost(s("Zir_Proknjizeno_Fin"))))
        return porukaKomandeIR(2, kRacunKomandeIR, "Dokument je ve} proknji`en");
    // A voucher that would post nothing (the invoice's booking values come from its goods
    // lines) is refused before anything is written.
    if (!KnjizneVrednosti::imaIznos(s("IR"), id))
        return porukaKomandeIR(2, kRacunKomandeIR, "Dokument nema iznosa za knji`enje.");
    clsDokument d;
    d.Proknjizi_U_Finansijsko(s("IR"), id, DajTekstPolja(vrednost(s("Zir_Br_Dok"))), s("Zir_Id"),
                              s("Zir_Proknjizeno_Fin"), DajDatumPolja(vrednost(s("Zir_Datum"))), 0,
                              blnPitajZaNalog, QString(), QDateTime(), QString());
    // Read back whatever the outcome, so that the posting flag on screen comes from the database.
    // During odTekuceg the row is put aside in odlozeniRedovi_ and read later with the others.
    OsveziRed(id);
    // The decision is passed on just for a posting that asks about the voucher; the walk over many
    // rows passes false and skips this step.
    if (blnPitajZaNalog) FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
}

void F_Ir_Knjiga::RasknjiziRed() {
    const int id = tekuciId();
    if (id < 1) return;
    // The mirror of the test in ProknjiziRed: an invoice without the ledger flag has nothing to
    // take back.
    if (!DajLogickoPolja(vrednost(s("Zir_Proknjizeno_Fin"))))
        return porukaKomandeIR(2, kRacunKomandeIR, "Dokument nije proknji`en");
    clsDokument d;
    d.Rasknjizi_Iz_Finansijskog(s("IR"), id, DajTekstPolja(vrednost(s("Zir_Br_Dok"))), s("Zir_Id"),
                                s("Zir_Proknjizeno_Fin"));
    OsveziRed(id);
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
}

// The rows the walk changes are read back after it, all at once, and the view rebuilt once, so that
// the walk visits every row it started with, under the filter in force.
void F_Ir_Knjiga::odTekuceg(const std::function<void()>& radnja) {
    if (tekuciRed() < 0) return;
    blnUcitano = false;
    std::vector<std::pair<int, int>> odlozeni;
    {
        // The member points at a vector on this function's stack. The guard clears it when the
        // block is left, also by an exception from radnja; otherwise a later refresh would write
        // into a vector that no longer exists.
        odlozeniRedovi_ = &odlozeni;
        const auto vrati = qScopeGuard([this] { odlozeniRedovi_ = nullptr; });
        // The end is fixed at the start, so rows that appear during the walk are not visited, and
        // it is compared with the present count on each step, so a shrinking view can't send the
        // walk past its last row.
        for (int red = tekuciRed(), poslednji = brojRedova();
             red >= 0 && red < std::min(poslednji, brojRedova()); ++red) {
            PostaviRed(red);
            radnja();
        }
    }
    const int tekuci = tekuciRed();
    QList<int> ids;
    for (const auto& o : odlozeni) ids << o.second;
    // One reading serves all the changed invoices. With 200 posted rows this replaces 200 separate
    // reads of an invoice and its rates.
    const knjigaIzlaznih::RedoviKnjige procitani(ids, sel.blnInostrani);
    // The view's rows by id, found once (each row is rewritten in place).
    QHash<int, RecordSet::Bookmark> mesta;
    if (!odlozeni.empty()) {
        // The search runs on a clone, which leaves the book's own cursor where it is. If Zir_ID is
        // not among the columns, k is negative and the map stays empty.
        RecordSet r = rsZ().Clone();
        const int k = r.indeksPolja(s("Zir_ID"));
        for (r.MoveFirst(); k >= 0 && !r.Eof(); r.MoveNext())
            if (!mesta.contains(r.value(k).toInt())) mesta.insert(r.value(k).toInt(), r.bookmark());
    }
    for (const auto& [red, zirId] : odlozeni) {
        PostaviRed(red);
        osveziRedKnjige(zirId, false, &procitani, &mesta);
    }
    if (!odlozeni.empty()) {
        // Rewriting the rows moved the cursor, so it goes back to the row where the walk ended
        // before the view is rebuilt. A walk that changed nothing skips both.
        PostaviRed(tekuci);
        ObnoviPogled();
    }
    blnUcitano = true;
    PrikaziStavke();
}

void F_Ir_Knjiga::ProknjiziSve() {
    // False means that no voucher question is asked, so a long run is not halted at each row.
    odTekuceg([this] { ProknjiziRed(false); });
}

void F_Ir_Knjiga::RasknjiziSve() {
    odTekuceg([this] { RasknjiziRed(); });
}

// ---- The buyer's documents

void F_Ir_Knjiga::KarticaPartnera() {
    if (tekuciRed() < 0) return;
    const int plId = int(DajBrojPolja(vrednost(s("Pl_Id"))));
    const int flId = int(DajBrojPolja(vrednost(s("Fl_Id"))));
    // The foreign series has a card form of its own, and that form is not given lngFlId. A
    // negative id is passed as 0 in both cases.
    QObject* k =
        modMetod::NapraviFormu(sel.blnInostrani ? s("F_PL_Devizna_Kartica") : s("F_PL_Kartica"));
    if (!k) return modMetod::MeniNijeDefinisan();
    // The form is known just by its registered name, so its inputs are set as properties by name.
    // Qt does not fail on a misspelt one: setProperty then adds a dynamic property, and the form
    // never sees the value.
    k->setProperty("lngPlId", std::max(plId, 0));
    if (!sel.blnInostrani) k->setProperty("lngFlId", std::max(flId, 0));
    k->setProperty("strPlNaziv", DajTekstPolja(vrednost(s("Pl_Naziv"))));
    if (auto* w = qobject_cast<QWidget*>(k)) modMetod::Prikazi(w);
}

void F_Ir_Knjiga::IOS() {
    if (tekuciRed() < 0) return;
    QObject* f = modMetod::NapraviFormu(s("F_PL_IOS"));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngPlId", int(DajBrojPolja(vrednost(s("Pl_Id")))));
    f->setProperty("strPlNaziv", DajTekstPolja(vrednost(s("Pl_Naziv"))));
    if (auto* w = qobject_cast<QWidget*>(f)) modMetod::Prikazi(w);
}

void F_Ir_Knjiga::PoslovnaKorespodencija() {
    if (tekuciRed() < 0) return;
    // No such form is registered: nothing happens.
    QObject* f = modMetod::DajObjekat(s("F_Predmeti_Lista"));
    if (!f) return;
    f->setProperty("lngPlId", int(DajBrojPolja(vrednost(s("Pl_Id")))));
    f->setProperty("strPL", DajTekstPolja(vrednost(s("Pl_Naziv"))));
    // Set to zero and empty on purpose, so that nothing left in these two properties from before
    // stays beside the new lngPlId.
    f->setProperty("lngFlId", 0);
    f->setProperty("strFl", QString());
    if (auto* w = qobject_cast<QWidget*>(f)) modMetod::Prikazi(w);
}

void F_Ir_Knjiga::UExcel() {
    // The standard view's columns, whichever view is shown.
    blnUcitano = false;
    // The export works on the grid's columns, so another view is switched to the standard ones for
    // its duration and put back afterwards. The flag keeps these column changes from refreshing
    // the panel.
    const Prikaz p = prikaz_;
    if (p != Prikaz::Standardni)
        modRs::PostaviKolone(grid(), kolone(Prikaz::Standardni, sel.blnInostrani));
    Registar::UExcel();
    if (p != Prikaz::Standardni) modRs::PostaviKolone(grid(), kolone(p, sel.blnInostrani));
    blnUcitano = true;
    PrikaziStavke();
}

// ---- Tools

void F_Ir_Knjiga::ProveraUnosa() {
    if (brojRedova() == 0) return;
    blnUcitano = false;
    // The check covers the rows the grid shows, so a filter in force narrows it. The cursor
    // returns to the first row before the findings appear.
    const RecordSet rez = alatiKnjigeIR::ProveraUnosa(modRs::PrikazaniRedovi(grid()));
    blnUcitano = true;
    Prvi();
    Pre_Sume::Prikazi(rez, false, RecordSet());
}

void F_Ir_Knjiga::Renumeracija() {
    // The entry is the service mode's, whatever reached it.
    if (!sesija().blnServisniRezim) return;
    if (!sales::knjiga::PitajZaRenumeraciju(s("Renumeracija IR"), true)) return;
    blnUcitano = false;
    QList<int> ids;
    const RecordSet prikazani = modRs::PrikazaniRedovi(grid());
    // The ids are collected in the order of the grid and limited to its visible rows, so both the
    // sort and the filter decide what Renumerisi receives.
    for (RecordSet r = prikazani.Clone(); !r.Eof(); r.MoveNext())
        ids << int(DajBrojPolja(r.value(s("Zir_ID"))));
    const bool uspeh = sales::knjiga::Renumerisi(sales::knjiga::KnjigaRenumeracije::Izlazna, ids);
    blnUcitano = true;
    // A failure, reported, changed nothing: the view stays as it is.
    if (uspeh) UcitajKnjigu();
}

}  // namespace zorel
