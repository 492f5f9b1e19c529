/*
 * Moves a location and a period between the caller's fields and the dialog's controls: uKontrole()
 * writes them out, izKontrola() takes the result back. The location name is Unicode in strZlg and
 * Win-coded in the link control, so it is converted in both directions.
 */
#include "reports/pregledi/Pre_DPU_Sel.h"

#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/lokacije/clsZLG.h"

namespace zorel {
namespace {

OpisSelekcije opisDPUSel() {
    OpisSelekcije o = kratkaSelekcija(
        "Pre_DPU_Sel",
        {vezaSelekcije("lblLag", "cmdLag", s("Lager:"), {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"},
                       klikDijaloga(&Pre_DPU_Sel::cmdLag_Click, "cmdLag_Click")),
         PoljeSelekcije{VrstaSelekcije::Datumi, "dtpOd", "dtpDo", s("Od:"), s("Do:")}});
    o.natpisIzlaza = s("Izađi");
    return o;
}

// A date in 1900 or earlier counts as no date, just as an invalid one does: 30.12.1899 becomes an
// invalid QDateTime, 01.01.1901 passes unchanged.
QDateTime danDPUSel(const QDateTime& t) {
    return t.isValid() && t.date().year() > 1900 ? t : QDateTime();
}

}  // namespace

Pre_DPU_Sel::Pre_DPU_Sel(QWidget* parent) : OkvirSelekcije(opisDPUSel(), parent) {}

void Pre_DPU_Sel::uKontrole() {
    if (lngZlgId > 0)
        postaviVezu("lblLag", lngZlgId, modFont::UnicodeUWin(strZlg));
    else
        postaviVezu("lblLag", 0, QString());
    postaviDatume("dtpOd", danDPUSel(dtOd), danDPUSel(dtDo));
    // Cleared at filling, so an earlier confirmation can't be taken for a new one.
    blnSelektovati = false;
}

void Pre_DPU_Sel::cmdLag_Click() {
    // Only the locations linked to the register's location, when one is set.
    int diskont = 0;
    if (sesija().lngZlgRedBr >= 1)
        diskont = clsZLG().NadjiZlgIdPoRednomBroju(sesija().lngZlgRedBr, false, 0);
    veza("lblLag")->izaberiSa([diskont](QObject* o) {
        auto* izbor = qobject_cast<F_Zlg_Izbor*>(o);
        if (!izbor) return;
        // A condition left from before is dropped first; without a register number the chooser
        // then gets none.
        izbor->strWhere.clear();
        if (sesija().lngZlgRedBr >= 1)
            izbor->strWhere.push_back(
                {UslovZLG::Kolona::IdDiskont, UslovZLG::Op::Jednako, diskont});
    });
}

void Pre_DPU_Sel::izKontrola(const RezultatSelekcije& r) {
    lngZlgId = r.id("lblLag");
    strZlg = lngZlgId > 0 ? modFont::WinUUnicode(r.naziv("lblLag")) : QString();
    dtOd = r.datumi("dtpOd").od;
    dtDo = r.datumi("dtpOd").do_;
}

}  // namespace zorel
