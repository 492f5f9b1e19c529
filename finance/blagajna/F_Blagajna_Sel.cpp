/*
 * Carries the period and movement kind between the public fields and the dialog's controls.
 * uKontrole fills the controls from the fields and izKontrola reads them back. The button in the
 * frame and cmdPromena_Click run the same routine, so both treat a set kind alike.
 */
#include "finance/blagajna/F_Blagajna_Sel.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/modFont.h"
#include "masterdata/sifarnici/Sifarnik.h"

#include <QLabel>
#include "data/Tekst.h"

namespace zorel {
namespace {

// Replacing a kind takes two calls, the first only clearing it. A chooser closed with no positive
// Vbp_Id leaves the field empty.
void izaberiPromenuBlagajnaSel(VezaPolje* v) {
    if (v->id() != 0) return v->obrisi();
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(s("F_Blagajna_Vp_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int vbp = izbor->property("Vbp_Id").toInt();
    if (vbp <= 0) return;
    v->postavi(vbp, modFont::UnicodeUWin(izbor->property("Vbp_NAZIV").toString()));
}

OpisSelekcije opisBlagajnaSel() {
    return kratkaSelekcija(
        "F_Blagajna_Sel",
        {periodSelekcije(), vezaSelekcije("lblPromena", "cmdPromena", s("Vrsta promene:"), {},
                                          izaberiPromenuBlagajnaSel)});
}

}  // namespace

F_Blagajna_Sel::F_Blagajna_Sel(QWidget* parent) : OkvirSelekcije(opisBlagajnaSel(), parent) {}

// The kind's tag is its id as handed in, "0" included, its name shown as given.
void F_Blagajna_Sel::uKontrole() {
    postaviOznaku("lblPromena", QString::number(lngVbpId), strVbp);
    postaviDatume("dtpOd", dtOd, dtDo);
}

void F_Blagajna_Sel::cmdPromena_Click() { izaberiPromenuBlagajnaSel(veza("lblPromena")); }

// Overwrites all four fields, so a cleared kind or date replaces what the caller had set.
void F_Blagajna_Sel::izKontrola(const RezultatSelekcije& r) {
    lngVbpId = r.id("lblPromena");
    strVbp = r.naziv("lblPromena");
    dtOd = r.datumi("dtpOd").od;
    dtDo = r.datumi("dtpOd").do_;
}

}  // namespace zorel
