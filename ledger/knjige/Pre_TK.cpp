/*
 * Shows the trade book of one store for a period within the shared register frame. Selekcija
 * settles the store, the period and whether levellings are shown, and stores them in members;
 * Lista then reads those members, so the choice has to come before a useful load. Changes go
 * through the row dialog or cls_, and the print combines the grid's rows with the store name and
 * end date from the last choice.
 */
#include "ledger/knjige/Pre_TK.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "ledger/izvestaji/Firma.h"
#include "ledger/knjige/Pre_TK_Det.h"
#include "ledger/knjige/rptTK.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/modLager.h"
#include "ui/forma/modRs.h"
#include "ui/klase/clsKlase.h"

#include "data/Tekst.h"

namespace zorel {
namespace {
const QString kNaslovPreTK = QStringLiteral("TK");
const QString kIznosPreTK = QStringLiteral("##,##0.00");
const QString kDatum = QStringLiteral("dd.mm.yyyy");

modRs::KolonaGrida iznosPreTK(const char* polje, const char* naslov) {
    return {s(polje), s(naslov), 1400, true, modRs::Poravnanje::Desno, kIznosPreTK};
}
}  // namespace

Pre_TK::Pre_TK(QWidget* parent)
    : RegistarKnjige(
          {.ime = s("Pre_TK"),
           .naslov = s("Trgovacka knjiga - (KEPU od 2010.g.)"),
           .kolone = {{s("Red_Br"), s("Rbr."), 600},
                      {s("Datum"), s("Datum"), 1100, true, modRs::Poravnanje::Opste, kDatum},
                      {s("Opis"), s("Opis knji`enja"), 4500},
                      iznosPreTK("Zaduzenje", "Zadu`enje"),
                      iznosPreTK("Razduzenje", "Razdu`enje"),
                      iznosPreTK("Saldo", "Saldo"),
                      {s("Datum_Uplate"), s("Datum uplate"), 1100, true, modRs::Poravnanje::Opste,
                       kDatum},
                      iznosPreTK("Iznos_Uplate", "Iznos uplate")},
           .filteri = {s("Opis")},
           .sume = s("Zaduzenje,Razduzenje,Iznos_Uplate"),
           .dugmad = dugmadKnjige(),
           .izborKolona = false},
          {.meni = "mnuTK", .natpis = "TK..", .naslovPoruka = kNaslovPreTK}, parent) {}

bool Pre_TK::Selekcija() {
    Sesija& ses = sesija();
    const QString predlog =
        modLager::DajPodrazumevaniZlgId({UslovZLG::jeste(UslovZLG::Kolona::Maloprodaja),
                                         UslovZLG::nije(UslovZLG::Kolona::Komision)});
    // A proposal that is empty or not a number converts to 0 and leads to the chooser. The chooser
    // is narrowed to retail stores only, without the second condition of the proposal.
    if (predlog.toInt() >= 1) {
        lngZlgId = predlog.toInt();
        strZlg = modLager::DajNazivLagera(lngZlgId);
    } else {
        F_Zlg_Izbor izbor(this);
        izbor.strWhere = {UslovZLG::jeste(UslovZLG::Kolona::Maloprodaja)};
        Modalno::PrikaziModalno(&izbor);
        // Closing without a choice, or with an id that is not positive, counts as giving up; the
        // session flag records it besides the false result.
        if (!izbor.blnIzbor || izbor.Zlg_Id <= 0) {
            ses.blnOdustao = true;
            return false;
        }
        lngZlgId = izbor.Zlg_Id;
        strZlg = izbor.Zlg_Naziv;
    }
    if (!IzaberiPeriod()) {
        ses.blnOdustao = true;
        return false;
    }
    if (lngZlgId == 0 || !dtOd.isValid() || !dtDo.isValid()) return false;
    // Levellings are shown unless the session makes them conditional; then the user is asked, and
    // any answer but yes hides them.
    blnNivelacije = true;
    if (ses.blnUslovnaNivelacija)
        blnNivelacije =
            modOpsti::PrikaziPoruku(3, 3, kNaslovPreTK, s("@elite li da se vide i nivelacije?")) ==
            modOpsti::IzlazDa;
    // Reloading comes last, since Lista reads the store, period and levelling choice set above.
    if (isVisible()) Ucitaj();
    return true;
}

RecordSet Pre_TK::Lista() {
    // The questions about earlier turnover depend on the start date and go through Potvrdi as an
    // argument, so they are settled before NapuniListu starts. Without a store or a valid period
    // the list is replaced by praznaLista, so rows of an earlier load do not remain.
    if (lngZlgId > 0 && dtOd.isValid() && dtDo.isValid())
        cls_.NapuniListu(lngZlgId, dtOd, dtDo, blnNivelacije,
                         Potvrdi(clsTK::PitanjaPrethodnogPrometa(dtOd)));
    else
        cls_.rsLista = clsTK::praznaLista();
    return cls_.rsLista;
}

// No current row gives 0, and so does a row whose Tk_Id is Null.
int Pre_TK::tekuciRucniId() const { return tekuciRed() < 0 ? 0 : vrednost(s("Tk_Id")).toInt(); }

int Pre_TK::dijalogReda(int editMod, int tkId) {
    Pre_TK_Det f(this);
    // The dialog serves two books; these flags pick the trade book and must be set before it is
    // shown, as must the mode and the id.
    f.blnTK = true;
    f.blnKepu = false;
    f.EditMod = editMod;
    f.TK_Id = tkId;
    Modalno::PrikaziModalno(&f);
    // Read after the dialog has closed, so an id it assigned on saving reaches the frame.
    return f.TK_Id;
}

bool Pre_TK::brisiRed(int tkId) { return cls_.TK_Brisi(tkId); }

void Pre_TK::Stampaj() {
    // An empty list ends here, before the title parameter and the firm's data are fetched.
    if (brojRedova() == 0) return;
    rptTK::Postavke p;
    p.dtDo = dtDo;
    p.strNaslov = clsKlase().DajSadrzajParametra(s("Pre_TK"), s("NASLOV"));
    // The store name was stored by Selekcija together with the id, so the heading matches the
    // store that was listed.
    p.txtLager = strZlg;
    p.firma = ledger::izvestaji::DajPodatkeFirme();
    rptTK::Prikazi(p, modRs::PrikazaniRedovi(grid()));
    activateWindow();
}

}  // namespace zorel
