/*
 * Lets the user narrow a list of notes by stock location, warehouse and period. The declaration
 * names its controls lblLag, lblMagacin and dtpOd; uKontrole fills them from the public fields
 * before the choice and izKontrola copies the result back, so a key renamed in one place must be
 * renamed in all three.
 */
#include "sales/otpremnice/F_Otpremnica_Sel.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/organizacija/clsMagacin.h"
#include "stock/lokacije/clsZLG.h"

namespace zorel {
namespace {

OpisSelekcije opisOtpremnicaSel() {
    OpisSelekcije o = kratkaSelekcija(
        "F_Otpremnica_Sel",
        {vezaSelekcije("lblLag", "cmdZlg", s("Lager:"), {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"}),
         vezaSelekcije("lblMagacin", "cmdMagacin", s("Magacin:"),
                       {s("F_Magacin_Izbor"), "Mag_Id", "Mag_NAZIV"}),
         periodSelekcije()});
    o.natpisIzlaza = s("Iza|i");
    return o;
}

// Dates up to the end of 1900 count as no date, so 30.12.1899 leaves that end of the period open
// while 1.1.1901 is kept.
QDateTime danOtpremnicaSel(const QDateTime& t) {
    return t.isValid() && t.date().year() > 1900 ? t : QDateTime();
}

}  // namespace

F_Otpremnica_Sel::F_Otpremnica_Sel(QWidget* parent) : OkvirSelekcije(opisOtpremnicaSel(), parent) {}

void F_Otpremnica_Sel::uKontrole() {
    // The id is tested first, so 0 costs no read, and a location that can't be read leaves the
    // link unset.
    if (clsZLG zlg; lngZlgId > 0 && zlg.PostaviSvojstva(lngZlgId))
        postaviVezu("lblLag", lngZlgId, modFont::UnicodeUWin(zlg.strNaziv));
    if (clsMagacin mag; lngMagId > 0 && mag.Vidi(lngMagId) && !mag.rsJedno.Eof())
        postaviVezu("lblMagacin", lngMagId,
                    modFont::UnicodeUWin(
                        modStandardneFunkcije::DajTekstPolja(mag.rsJedno.value(s("Mag_NAZIV")))));
    postaviDatume("dtpOd", danOtpremnicaSel(dtOd), danOtpremnicaSel(dtDo));
    // Cleared at each filling, so a confirmation from an earlier showing can't be taken for a new
    // one.
    blnSelektovati = false;
}

void F_Otpremnica_Sel::izKontrola(const RezultatSelekcije& r) {
    lngZlgId = r.id("lblLag");
    lngMagId = r.id("lblMagacin");
    dtOd = r.datumi("dtpOd").od;
    dtDo = r.datumi("dtpOd").do_;
}

}  // namespace zorel
