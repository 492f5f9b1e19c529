/*
 * Carries the selection between the caller's sel and the dialog's controls: uKontrole fills the
 * controls from sel, izKontrola writes them back, and one pair of converters keeps an open end of
 * the period as an invalid date on both sides.
 */
#include "stock/nivelacije/F_Nivelacije_Sel.h"

#include "data/Tekst.h"

namespace zorel {
namespace {

OpisSelekcije opisNivelacijeSel() {
    OpisSelekcije o = kratkaSelekcija(
        "F_Nivelacije_Sel",
        {vezaSelekcije("lblLag", "cmdZlg", s("Lager:"), {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"}),
         periodSelekcije()});
    o.natpisIzlaza = s("Iza|i");
    return o;
}

// A valid day becomes its midnight, so doDana holds the start of the last day, not its end.
QDateTime danNivelacijeSel(const QDate& d) {
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}
// A year up to 1900 counts as no date: 1 January 1900 leaves the control empty, 1 January 1901 is
// shown.
QDate danNivelacijeSel(const QDateTime& t) {
    return t.isValid() && t.date().year() > 1900 ? t.date() : QDate();
}

}  // namespace

F_Nivelacije_Sel::F_Nivelacije_Sel(QWidget* parent) : OkvirSelekcije(opisNivelacijeSel(), parent) {}

void F_Nivelacije_Sel::uKontrole() {
    postaviDatume("dtpOd", danNivelacijeSel(sel.od), danNivelacijeSel(sel.doDana));
    // Without a set lager the link is left as it is; no name is looked up for id 0.
    if (sel.zlgIdIzvor > 0)
        postaviVezu("lblLag", sel.zlgIdIzvor, RegistarDokumenta::NazivLagera(sel.zlgIdIzvor));
}

void F_Nivelacije_Sel::izKontrola(const RezultatSelekcije& r) {
    sel.od = danNivelacijeSel(r.datumi("dtpOd").od);
    sel.doDana = danNivelacijeSel(r.datumi("dtpOd").do_);
    sel.zlgIdIzvor = r.id("lblLag");
}

}  // namespace zorel
