/*
 * Carries the register's conditions between `sel` and the selection frame: uKontrole fills the
 * controls from it and izKontrola reads them back into the same members. The label names given in
 * opisOtpremnicaSel are the keys both methods use, so a name must change in all three places.
 */
#include "stock/interneotpremnice/F_Interna_Otpremnica_Sel.h"

#include "data/Tekst.h"

namespace zorel {
namespace {

OpisSelekcije opisOtpremnicaSel() {
    OpisSelekcije o = kratkaSelekcija(
        "F_Interna_Otpremnica_Sel",
        {vezaSelekcije("lblLag", "cmdZlg", s("Lager:"), {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"}),
         vezaSelekcije("lblMagacin", "cmdMagacin", s("Magacin:"),
                       {s("F_Magacin_Izbor"), "Mag_Id", "Mag_NAZIV"}),
         vezaSelekcije("lblTipRobe", "cmdTipRobe", s("Tip robe:"),
                       {s("F_Tip_Robe_Izbor"), "Tr_Id", "Tr_NAZIV"}),
         periodSelekcije()});
    o.natpisIzlaza = s("Izlaz");
    return o;
}

// Year 1900 and earlier count as no limit: 1 January 1900 gives an empty date, 1 January 1901
// stays.
QDate danOtpremnicaSel(const QDateTime& t) {
    return t.isValid() && t.date().year() > 1900 ? t.date() : QDate();
}
QDateTime danOtpremnicaSel(const QDate& d) {
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

}  // namespace

F_Interna_Otpremnica_Sel::F_Interna_Otpremnica_Sel(QWidget* parent)
    : OkvirSelekcije(opisOtpremnicaSel(), parent) {}

void F_Interna_Otpremnica_Sel::uKontrole() {
    postaviDatume("dtpOd", danOtpremnicaSel(sel.od), danOtpremnicaSel(sel.doDana));
    if (sel.zlgIdIzvor > 0)
        postaviVezu("lblLag", sel.zlgIdIzvor, RegistarDokumenta::NazivLagera(sel.zlgIdIzvor));
    if (sel.magIdIzvor > 0)
        postaviVezu("lblMagacin", sel.magIdIzvor, RegistarDokumenta::NazivMagacina(sel.magIdIzvor));
    // The article type travels as text, 3 as "3"; izKontrola turns it back with toInt, where an
    // empty text gives 0, no type, and the name is dropped with it.
    if (sel.trId > 0) postaviOznaku("lblTipRobe", QString::number(sel.trId), sel.tr);
}

void F_Interna_Otpremnica_Sel::izKontrola(const RezultatSelekcije& r) {
    sel.od = danOtpremnicaSel(r.datumi("dtpOd").od);
    sel.doDana = danOtpremnicaSel(r.datumi("dtpOd").do_);
    sel.zlgIdIzvor = r.id("lblLag");
    sel.magIdIzvor = r.id("lblMagacin");
    sel.trId = r.oznaka("lblTipRobe").toInt();
    sel.tr = sel.trId > 0 ? r.naziv("lblTipRobe") : QString();
}

}  // namespace zorel
