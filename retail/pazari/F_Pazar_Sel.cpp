/*
 * Builds the register's selection window from a description and moves values between its controls
 * and the public fields. The constructor hands the controls listed by opisPazarSel to
 * OkvirSelekcije; uKontrole fills them from the fields and izKontrola copies a result back. Both
 * reach a control by the name given in the description, so a name has to stay the same in all
 * three places. Payment method and status have click handlers of their own, where a press on a set
 * value clears it and a press on an empty one offers the choice.
 */
#include "retail/pazari/F_Pazar_Sel.h"

#include "core/Izbori.h"
#include "data/Tekst.h"
#include "data/modFont.h"

#include <QLabel>

namespace zorel {
namespace {

OpisSelekcije opisPazarSel() {
    OpisSelekcije o{"F_Pazar_Sel"};
    o.natpisIzlaza = QString::fromUtf8("Izađi");
    PoljeSelekcije nacin =
        vezaSelekcije("lblNacinPlacanja", "cmdNacinPlacanja", QString::fromUtf8("Način plaćanja:"),
                      {s("F_Nacin_Placanja_Izbor"), "Npl_Id", "Npl_NAZIV"},
                      klikDijaloga(&F_Pazar_Sel::cmdNacinPlacanja_Click));
    // No selection form is named here ({}): the choices come from cmdStatus_Click.
    PoljeSelekcije status =
        vezaSelekcije("lblStatus", "cmdStatus", s("Status prodaje:"), {},
                      klikDijaloga(&F_Pazar_Sel::cmdStatus_Click, "cmdStatus_Click"));
    PoljeSelekcije lageri{VrstaSelekcije::Opcije, "fraNasLager", "fraNasLager",
                          QString::fromUtf8("Naši lageri:")};
    // These numbers end up in lngNasLager and are what knjigaPazara::Lista tests, so they can't be
    // renumbered here alone.
    lageri.opcije = {{"optDa", s("Da"), 0}, {"optNe", s("Ne"), 1}, {"optSvi", s("Svi"), 2}};
    lageri.podrazumevano = 2;
    lageri.inace = 2;
    o.polja = {
        vezaSelekcije("lblLag", "cmdZlg", s("Lager:"), {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"}),
        vezaSelekcije("lblTipRobe", "cmdTipRobe", s("Tip robe:"),
                      {s("F_Tip_Robe_Izbor"), "Tr_Id", "Tr_NAZIV"}),
        vezaSelekcije("lblPorez", "cmdPorez", s("Porez:"),
                      {s("F_Porez_Izbor"), "Por_Id", "Por_Opis"}),
        nacin,
        vezaSelekcije("lblVpk", "cmdVpk", s("Vrsta kartice:"),
                      {s("F_Vrste_Platnih_Kartica_Izbor"), "Vpk_Id", "Vpk_NAZIV"}),
        status,
        periodSelekcije(),
        lageri,
    };
    return o;
}

}  // namespace

F_Pazar_Sel::F_Pazar_Sel(QWidget* parent) : OkvirSelekcije(opisPazarSel(), parent) {}

void F_Pazar_Sel::uKontrole() {
    postaviVezu("lblLag", lngZlgId, strZlg);
    postaviVezu("lblTipRobe", lngTrId, strTr);
    postaviVezu("lblPorez", lngPorId, strPor);
    // The method's tag keeps its "0": a first press only clears it.
    postaviOznaku("lblNacinPlacanja", QString::number(lngNplId), lngNplId > 0 ? strNpl : QString());
    postaviVezu("lblVpk", lngVpkId, strVpk);
    postaviVezu("lblStatus", lngSmrId, strSmr);
    // Both ends of the period travel under the single name dtpOd, here and in izKontrola.
    postaviDatume("dtpOd", dtOd, dtDo);
    postaviOpciju("fraNasLager", lngNasLager);
}

void F_Pazar_Sel::cmdNacinPlacanja_Click() {
    VezaPolje* v = veza("lblNacinPlacanja");
    if (!v->natpis()->property("Tag").toString().trimmed().isEmpty()) return v->obrisi();
    v->izaberi();
}

void F_Pazar_Sel::cmdStatus_Click() {
    VezaPolje* v = veza("lblStatus");
    if (v->id() > 0) return v->obrisi();
    izbori::Opcije& o = izbori::opcije();
    // The position of a name is the status number the filter compares, so "Storno" gives 5 and
    // reordering the names would change what a choice selects. Status 6, the advance rows, is not
    // offered.
    o.lngBrojOpcija = 5;
    o.strNaziv1 = modFont::ZaPrikaz(s("Redovna Prodaja"));
    o.strNaziv2 = modFont::ZaPrikaz(s("Reprezentacija"));
    o.strNaziv3 = modFont::ZaPrikaz(s("Povra}aj"));
    o.strNaziv4 = modFont::ZaPrikaz(s("Fiskalni ra~un"));
    o.strNaziv5 = modFont::ZaPrikaz(s("Storno"));
    // The options object is held by reference, so an earlier choice is wiped before showing; if it
    // is still 0 afterwards, the field stays as it was.
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    if (o.lngOpcija > 0) v->postavi(o.lngOpcija, o.strNaziv);
}

void F_Pazar_Sel::izKontrola(const RezultatSelekcije& r) {
    lngZlgId = r.id("lblLag");
    strZlg = r.naziv("lblLag");
    lngTrId = r.id("lblTipRobe");
    strTr = r.naziv("lblTipRobe");
    lngPorId = r.id("lblPorez");
    strPor = r.naziv("lblPorez");
    lngNplId = r.id("lblNacinPlacanja");
    strNpl = r.naziv("lblNacinPlacanja");
    lngVpkId = r.id("lblVpk");
    strVpk = r.naziv("lblVpk");
    lngSmrId = r.id("lblStatus");
    strSmr = r.naziv("lblStatus");
    dtOd = r.datumi("dtpOd").od;
    dtDo = r.datumi("dtpOd").do_;
    lngNasLager = r.opcija("fraNasLager");
}

}  // namespace zorel
