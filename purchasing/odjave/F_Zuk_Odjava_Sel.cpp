/*
 * Describes the selection dialog as data for OkvirSelekcije and moves values between its controls
 * and `sel`: uKontrole fills the controls, izKontrola takes the result back. The register then
 * calls propusta for each loaded row, so the conditions are applied in memory and all of them must
 * hold.
 */
#include "purchasing/odjave/F_Zuk_Odjava_Sel.h"

#include "core/modStandardneFunkcije.h"
#include "data/RecordSet.h"
#include "data/Tekst.h"

namespace zorel {
namespace {

OpisSelekcije opisOdjavaSel() {
    OpisSelekcije o{.ime = "F_Zuk_Odjava_Sel"};
    o.polja = {
        vezaSelekcije("lblLag", "cmdZlg", s("Dobavlja~:"),
                      {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"}),
        periodSelekcije(),
        {.vrsta = VrstaSelekcije::Opcije,
         .ime = "fraProknjizeno",
         .opcije = {{"optProknjizeno", s("Proknji`eno"), SelekcijaOdjava::Proknjizene},
                    {"optNeproknjizeno", s("Neproknji`eno"), SelekcijaOdjava::Neproknjizene},
                    {"optSve", s("Sve"), SelekcijaOdjava::Sve}},
         .podrazumevano = SelekcijaOdjava::Sve},
    };
    o.osveziSve = true;
    o.natpisSve = s("Osve`i sve");
    return o;
}

// Cuts a date to midnight and turns one from 1900 or earlier into an invalid one, which propusta
// reads as no bound.
QDateTime danOdjavaSel(const QDateTime& d) {
    return d.isValid() && d.date().year() > 1900 ? QDateTime(d.date(), QTime(0, 0)) : QDateTime();
}

}  // namespace

bool SelekcijaOdjava::propusta(const RecordSet& red) const {
    using namespace modStandardneFunkcije;
    if (zlgId > 0 && red.value(s("Zlg_Id")).toInt() != zlgId) return false;
    const QVariant d = red.value(s("Zuo_Dat_Dok"));
    const QDate dan = d.isNull() ? QDate() : d.toDateTime().date();
    // Whole days are compared and both ends are included: with an upper bound of 5 March, a row of
    // 5 March at 14:30 still passes.
    if (od.isValid() && (!dan.isValid() || dan < od.date())) return false;
    if (doDana.isValid() && (!dan.isValid() || dan > doDana.date())) return false;
    // With Neproknjizene the right side is false, so a posted row (true) is rejected and an
    // unposted one passes.
    if (proknjizeno != Sve &&
        DajLogickoPolja(red.value(s("Zuo_Proknjizeno"))) != (proknjizeno == Proknjizene))
        return false;
    return true;
}

F_Zuk_Odjava_Sel::F_Zuk_Odjava_Sel(QWidget* parent) : OkvirSelekcije(opisOdjavaSel(), parent) {}

void F_Zuk_Odjava_Sel::uKontrole() {
    if (sel.zlgId > 0) postaviVezu("lblLag", sel.zlgId, sel.zlg);
    postaviDatume("dtpOd", sel.od, sel.doDana);
    postaviOpciju("fraProknjizeno", sel.proknjizeno);
    // Cleared on filling, so only a choice made in this showing counts as accepted.
    blnSelektovati = false;
}

void F_Zuk_Odjava_Sel::izKontrola(const RezultatSelekcije& r) {
    sel.zlgId = r.id("lblLag");
    sel.zlg = r.naziv("lblLag");
    const RezultatSelekcije::Raspon d = r.datumi("dtpOd");
    sel.od = danOdjavaSel(d.od);
    sel.doDana = danOdjavaSel(d.do_);
    sel.proknjizeno = SelekcijaOdjava::Proknjizeno(r.opcija("fraProknjizeno"));
}

}  // namespace zorel
