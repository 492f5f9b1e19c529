/*
 * Describes the selection dialog to the shared frame and moves values between the public fields
 * and the controls. uKontrole fills the controls from the fields, and izKontrola writes the result
 * back.
 */
#include "finance/kompenzacije/F_Zatvaranja_Sel.h"

#include "masterdata/partneri/F_PL_Izbor.h"

#include <QLabel>

namespace zorel {
namespace {

// A toggle: a set partner is cleared without opening the chooser. The frame's description and
// cmdPL_Click share it.
void izaberiPartneraZatvaranjaSel(VezaPolje* v) {
    if (v->id() > 0) return v->obrisi();
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    if (r.Pl_Id > 0) v->postavi(r.Pl_Id, v->zaPrikaz(r.Pl_Naziv));
}

OpisSelekcije opisZatvaranjaSel() {
    return kratkaSelekcija(
        "F_Zatvaranja_Sel",
        {periodSelekcije(true), vezaSelekcije("lblPL", "cmdPL", QStringLiteral("Poslovni partner:"),
                                              {QStringLiteral("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"},
                                              izaberiPartneraZatvaranjaSel)});
}

}  // namespace

F_Zatvaranja_Sel::F_Zatvaranja_Sel(QWidget* parent) : OkvirSelekcije(opisZatvaranjaSel(), parent) {}

void F_Zatvaranja_Sel::uKontrole() {
    postaviVezu("lblPL", lngPlId, strPlNaziv);
    postaviDatume("dtpOd", dtOd, dtDo);
}

void F_Zatvaranja_Sel::cmdPL_Click() { izaberiPartneraZatvaranjaSel(veza("lblPL")); }

void F_Zatvaranja_Sel::izKontrola(const RezultatSelekcije& r) {
    lngPlId = r.id("lblPL");
    // Without a partner the name is emptied too, so the two never disagree.
    strPlNaziv = lngPlId > 0 ? r.naziv("lblPL") : QString();
    dtOd = r.datumi("dtpOd").od;
    dtDo = r.datumi("dtpOd").do_;
}

}  // namespace zorel
