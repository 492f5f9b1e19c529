/*
 * Describes the dialog to its base class as a period and a payment type, fills those controls from
 * the public fields in uKontrole and copies the result back in izKontrola, while the "..." button
 * and cmdVrsta_Click share one routine for the type.
 */
#include "payroll/isplate/F_Isplate_Fizickim_Licima_Sel.h"

#include "data/Tekst.h"

namespace zorel {
namespace {

// A set type is cleared; otherwise the chooser, a chosen type shown.
void izaberiVrstuIsplateSel(VezaPolje* v) {
    // Clearing returns before the chooser can open, so replacing a set type takes two clicks: the
    // first leaves none, the second picks the new one.
    if (v->id() > 0) return v->obrisi();
    v->izaberi();
}

OpisSelekcije opisIsplateSel() {
    OpisSelekcije o = kratkaSelekcija(
        "F_Isplate_Fizickim_Licima_Sel",
        {periodSelekcije(), vezaSelekcije("lblVrsta", "cmdVrsta", s("Vrsta isplate:"),
                                          {s("F_Vrste_Isplata_Izbor"), "Vifl_Id", "Vifl_NAZIV"},
                                          izaberiVrstuIsplateSel)});
    o.natpisIzlaza = QStringLiteral("Izađi");
    return o;
}

}  // namespace

F_Isplate_Fizickim_Licima_Sel::F_Isplate_Fizickim_Licima_Sel(QWidget* parent)
    : OkvirSelekcije(opisIsplateSel(), parent) {}

void F_Isplate_Fizickim_Licima_Sel::uKontrole() {
    postaviOznaku("lblVrsta", QString::number(lngViflId), strVifl);
    postaviDatume("dtpOd", dtOd, dtDo);
}

void F_Isplate_Fizickim_Licima_Sel::cmdVrsta_Click() { izaberiVrstuIsplateSel(veza("lblVrsta")); }

void F_Isplate_Fizickim_Licima_Sel::izKontrola(const RezultatSelekcije& r) {
    lngViflId = r.id("lblVrsta");
    strVifl = r.naziv("lblVrsta");
    dtOd = r.datumi("dtpOd").od;
    dtDo = r.datumi("dtpOd").do_;
}

}  // namespace zorel
