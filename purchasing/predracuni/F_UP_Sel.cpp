/*
 * Describes the selection dialog's controls and moves a SelekcijaPredracuna into them and back.
 * The base class builds the dialog from opisUPSel; uKontrole and izKontrola then address the
 * controls by the names given there, so a renamed control has to change in all three places.
 */
#include "purchasing/predracuni/F_UP_Sel.h"

#include "data/Tekst.h"

namespace zorel {
namespace {

OpisSelekcije opisUPSel() {
    OpisSelekcije o{"F_UP_Sel"};
    o.okvirDugmadi = "Frame2";
    o.natpisIzlaza = s("Izlaz");
    o.polja = {
        {.vrsta = VrstaSelekcije::Opcije,
         .ime = "optSerija",
         .ime2 = "Frame1",
         .opcije = {{"optDomaci", s("Domaci racuni"), 0},
                    {"optInostrani", s("Inostrani racuni"), 1}},
         .podrazumevano = 0},
        {.vrsta = VrstaSelekcije::Opcije,
         .ime = "optStorno",
         .ime2 = "Frame3",
         .opcije = {{"optSvi", s("Svi"), -1},
                    {"optAktivni", s("Aktivni"), 0},
                    {"optStornirani", s("Stornirani"), 1}},
         .podrazumevano = -1},
        periodSelekcije(),
        vezaSelekcije("lblPL", "cmdPL", QString::fromUtf8("Dobavljač:"),
                      {.forma = s("F_PL_Izbor"), .id = "Pl_Id", .naziv = "Pl_Naziv"}),
    };
    return o;
}

}  // namespace

F_UP_Sel::F_UP_Sel(QWidget* parent) : OkvirSelekcije(opisUPSel(), parent) {}

void F_UP_Sel::uKontrole() {
    postaviOpciju("optSerija", sel.blnInostrani ? 1 : 0);
    // The option values are the lngStorno codes themselves (-1, 0, 1) and need no mapping, unlike
    // the series, where true becomes option 1 and false option 0.
    postaviOpciju("optStorno", sel.lngStorno);
    postaviDatume("dtpOd", sel.dtOd, sel.dtDo);
    postaviVezu("lblPL", sel.lngPlId, sel.strPlNaziv);
}

void F_UP_Sel::izKontrola(const RezultatSelekcije& r) {
    sel.blnInostrani = r.opcija("optSerija") == 1;
    sel.lngStorno = r.opcija("optStorno");
    sel.dtOd = r.datumi("dtpOd").od;
    sel.dtDo = r.datumi("dtpOd").do_;
    sel.lngPlId = r.id("lblPL");
    sel.strPlNaziv = r.naziv("lblPL");
}

}  // namespace zorel
