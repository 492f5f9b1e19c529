/*
 * Lets the user pick a unit and a degree, in a form built by OkvirSelekcije from a description of
 * two reference fields. uKontrole carries `selekcija` into the fields and izKontrola carries the
 * result back, both by the label names given in the description.
 */
#include "payroll/zaposleni/F_Radna_Mesta_Sel.h"

namespace zorel {
namespace {

OpisSelekcije opisRadnaMestaSel() {
    return kratkaSelekcija(
        "F_Radna_Mesta_Sel",
        {vezaSelekcije("lblOJ", "cmdOJ", QStringLiteral("Org.jed.:"),
                       {QStringLiteral("F_OJ_Izbor"), "Oj_Id", "Oj_Naziv"}),
         vezaSelekcije(
             "lblSSS", "cmdSSS", QStringLiteral("Stepen SS:"),
             {.forma = QStringLiteral("F__Izbor"),
              .id = "lngId",
              .naziv = "Sss_Naziv",
              .ulazi = {{QStringLiteral("strImeKlase"), QStringLiteral("clsStepeniSkolskihSprema")},
                        {QStringLiteral("strPK"), QStringLiteral("Sss_Id")}},
              .nazivIzReda = true})});
}

}  // namespace

F_Radna_Mesta_Sel::F_Radna_Mesta_Sel(QWidget* parent)
    : OkvirSelekcije(opisRadnaMestaSel(), parent) {}

void F_Radna_Mesta_Sel::uKontrole() {
    postaviVezu("lblOJ", selekcija.lngOjId, selekcija.strOj);
    postaviVezu("lblSSS", selekcija.lngSssId, selekcija.strSSS);
}

void F_Radna_Mesta_Sel::izKontrola(const RezultatSelekcije& r) {
    // The values follow the member order of SelekcijaRadnihMesta: unit id and name, then degree id
    // and name.
    selekcija = {r.id("lblOJ"), r.naziv("lblOJ"), r.id("lblSSS"), r.naziv("lblSSS")};
}

}  // namespace zorel
