/*
 * Describes the selection form as a period and five link fields, and moves values between the
 * public sel structure and the controls. uKontrole fills the controls from sel, and izKontrola
 * writes the result back into it. Both find a field by the name given in opisPrenosnicaSel, so
 * renaming a control means changing it in all three places.
 */
#include "stock/prenosnice/F_Prenosnica_Sel.h"

#include "data/Tekst.h"

namespace zorel {
namespace {

VezaPolje::Izbor lagerSelekcije() { return {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"}; }
VezaPolje::Izbor magacinSelekcije() { return {s("F_Magacin_Izbor"), "Mag_Id", "Mag_NAZIV"}; }

OpisSelekcije opisPrenosnicaSel() {
    OpisSelekcije o = kratkaSelekcija(
        "F_Prenosnica_Sel",
        {periodSelekcije(),
         vezaSelekcije("lblLagIzvor", "cmdZlgIzvor", s("Izlazni lager:"), lagerSelekcije()),
         vezaSelekcije("lblMagacinIzvor", "cmdMagacinIzvor", s("Izlazni magacin:"),
                       magacinSelekcije()),
         vezaSelekcije("lblLagerPonor", "cmdLagerPonor", s("Ulazni lager:"), lagerSelekcije()),
         vezaSelekcije("lblMagacinPonor", "cmdMagacinPonor", s("Ulazni magacin:"),
                       magacinSelekcije()),
         vezaSelekcije("lblTipRobe", "cmdTipRobe", s("Tip robe:"),
                       {s("F_Tip_Robe_Izbor"), "Tr_Id", "Tr_NAZIV"})});
    o.natpisIzlaza = s("Iza|i");
    return o;
}

// An invalid date becomes a null QDateTime, so an open end of the period stays open. A valid one
// is taken at midnight, which makes doDana the start of its day.
QDateTime danSelekcije(const QDate& d) {
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}
// Years up to 1900 count as no date: 30.12.1899 gives an empty field, 1.1.1901 is shown.
QDate danSelekcije(const QDateTime& t) {
    return t.isValid() && t.date().year() > 1900 ? t.date() : QDate();
}

}  // namespace

F_Prenosnica_Sel::F_Prenosnica_Sel(QWidget* parent) : OkvirSelekcije(opisPrenosnicaSel(), parent) {}

void F_Prenosnica_Sel::uKontrole() {
    postaviDatume("dtpOd", danSelekcije(sel.od), danSelekcije(sel.doDana));
    // An id of 0 means no choice, so neither the name lookup nor the control is touched.
    const auto lager = [this](const char* ime, int id) {
        if (id > 0) postaviVezu(ime, id, RegistarDokumenta::NazivLagera(id));
    };
    const auto magacin = [this](const char* ime, int id) {
        if (id > 0) postaviVezu(ime, id, RegistarDokumenta::NazivMagacina(id));
    };
    lager("lblLagIzvor", sel.zlgIdIzvor);
    magacin("lblMagacinIzvor", sel.magIdIzvor);
    lager("lblLagerPonor", sel.zlgIdPonor);
    magacin("lblMagacinPonor", sel.magIdPonor);
    postaviOznaku("lblTipRobe", QString::number(sel.trId), sel.tr);
}

void F_Prenosnica_Sel::izKontrola(const RezultatSelekcije& r) {
    sel.od = danSelekcije(r.datumi("dtpOd").od);
    sel.doDana = danSelekcije(r.datumi("dtpOd").do_);
    sel.zlgIdIzvor = r.id("lblLagIzvor");
    sel.magIdIzvor = r.id("lblMagacinIzvor");
    sel.zlgIdPonor = r.id("lblLagerPonor");
    sel.magIdPonor = r.id("lblMagacinPonor");
    // Text that is not a number gives 0, and the next line then empties the name, so sel.tr holds
    // no name without a positive id.
    sel.trId = r.oznaka("lblTipRobe").toInt();
    sel.tr = sel.trId > 0 ? r.naziv("lblTipRobe") : QString();
}

}  // namespace zorel
