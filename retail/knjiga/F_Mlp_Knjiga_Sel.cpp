/*
 * Describes the selection dialog, a period and one buyer, and copies its values between the public
 * fields and the controls.
 */
#include "retail/knjiga/F_Mlp_Knjiga_Sel.h"

namespace zorel {

F_Mlp_Knjiga_Sel::F_Mlp_Knjiga_Sel(QWidget* parent)
    : OkvirSelekcije(
          kratkaSelekcija("F_Mlp_Knjiga_Sel",
                          {periodSelekcije(),
                           vezaSelekcije("lblPL", "cmdPL", QStringLiteral("Kupac:"),
                                         {QStringLiteral("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"})}),
          parent) {}

void F_Mlp_Knjiga_Sel::uKontrole() {
    postaviDatume("dtpOd", dtOd, dtDo);
    postaviVezu("lblPL", lngPlId, strPlNaziv);
}

// The name is kept only with a positive id, so clearing the buyer leaves no old name behind.
void F_Mlp_Knjiga_Sel::izKontrola(const RezultatSelekcije& r) {
    const RezultatSelekcije::Raspon d = r.datumi("dtpOd");
    dtOd = d.od;
    dtDo = d.do_;
    lngPlId = r.id("lblPL");
    strPlNaziv = lngPlId > 0 ? r.naziv("lblPL") : QString();
}

}  // namespace zorel
