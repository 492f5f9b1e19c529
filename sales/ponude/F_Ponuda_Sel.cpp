#include "sales/ponude/F_Ponuda_Sel.h"

#include "data/Tekst.h"

namespace zorel {
namespace {

OpisSelekcije opisPonudaSel() {
    return kratkaSelekcija(
        "F_Ponuda_Sel",
        {periodSelekcije(),
         vezaSelekcije("lblPL", "cmdPL", s("Kupac:"), {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"}),
         vezaSelekcije("lblRoba", "cmdRoba", s("Roba:"),
                       {s("F_Roba_Izbor"), "Rob_Id", "Rob_NAZIV"}),
         {VrstaSelekcije::Potvrda, "chkOdobrena", nullptr, s("Odobrena:")},
         {VrstaSelekcije::Potvrda, "chkOdbijena", nullptr, QString::fromUtf8("Nije prihvaćena:")}});
}

}  // namespace

F_Ponuda_Sel::F_Ponuda_Sel(QWidget* parent) : OkvirSelekcije(opisPonudaSel(), parent) {}

void F_Ponuda_Sel::uKontrole() {
    postaviDatume("dtpOd", dtOd, dtDo);
    postaviVezu("lblPL", lngPlId > 0 ? QVariant(lngPlId) : QVariant(), strPL);
    postaviVezu("lblRoba", lngRobId >= 1 ? QVariant(lngRobId) : QVariant(), strRoba);
    postaviPotvrdu("chkOdobrena", blnOdobrena);
    postaviPotvrdu("chkOdbijena", blnOdbijena);
}

void F_Ponuda_Sel::izKontrola(const RezultatSelekcije& r) {
    dtOd = r.datumi("dtpOd").od;
    dtDo = r.datumi("dtpOd").do_;
    lngPlId = r.id("lblPL");
    strPL = r.naziv("lblPL");
    lngRobId = r.id("lblRoba");
    strRoba = r.naziv("lblRoba");
    blnOdobrena = r.potvrda("chkOdobrena");
    blnOdbijena = r.potvrda("chkOdbijena");
}

}  // namespace zorel
