/*
 * Moves five selection values between public fields and a dialog built from a short description.
 * uKontrole fills the rows from the fields and izKontrola writes the result back; 0 stands for an
 * unset id and an invalid QDateTime for an open date. The row keys in the description must stay
 * those that both methods use.
 */
#include "sales/povratnice/F_Povratnica_Kupcu_Sel.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/organizacija/clsMagacin.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "stock/lokacije/clsZLG.h"

#include <QLabel>

namespace zorel {
namespace {

using modStandardneFunkcije::DajTekstPolja;

OpisSelekcije opisPovratnicaSel() {
    OpisSelekcije o = kratkaSelekcija(
        "F_Povratnica_Kupcu_Sel",
        {vezaSelekcije("lblPL", "cmdPL", s("Kupac:"), {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"}),
         vezaSelekcije("lblLag", "cmdZlg", s("Lager:"), {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"}),
         vezaSelekcije("lblMagacin", "cmdMagacin", s("Magacin:"),
                       {s("F_Magacin_Izbor"), "Mag_Id", "Mag_NAZIV"}),
         periodSelekcije()});
    o.okvir = "Frame1";
    o.okvirDugmadi = "Frame2";
    o.natpisIzlaza = s("Iza|i");
    return o;
}

// Turns the zero date into an invalid one, so it counts as no bound: 1899-12-30 gives an empty
// QDateTime, 1899-12-31 passes unchanged.
QDateTime danPovratnicaSel(const QDateTime& t) {
    return t.isValid() && t.date() > QDate(1899, 12, 30) ? t : QDateTime();
}

}  // namespace

F_Povratnica_Kupcu_Sel::F_Povratnica_Kupcu_Sel(QWidget* parent)
    : OkvirSelekcije(opisPovratnicaSel(), parent) {
    // The row captions as the label array names them.
    const std::pair<const char*, const char*> natpisi[] = {
        {"Kupac:", "lblDet_2"}, {"Lager:", "lblDet_1"}, {"Magacin:", "lblDet_0"}};
    // Labels are matched by caption, so these texts must follow the ones in opisPovratnicaSel; an
    // unmatched partner label stays unnamed and PostaviNatpisPartnera then does nothing.
    for (QLabel* l : findChildren<QLabel*>())
        for (const auto& [tekst, ime] : natpisi)
            if (l->objectName().isEmpty() && l->text() == QLatin1String(tekst))
                l->setObjectName(QLatin1String(ime));
}

void F_Povratnica_Kupcu_Sel::PostaviNatpisPartnera(const QString& natpis) {
    if (auto* l = findChild<QLabel*>(s("lblDet_2"))) l->setText(modFont::UnicodeUWin(natpis));
}

void F_Povratnica_Kupcu_Sel::uKontrole() {
    // An id of 0, or one whose record can't be read, leaves its row as it was.
    if (clsPravnaLica_BUS pl;
        lngPlId > 0 && pl.Vidi(lngPlId) && pl.rsJedno.IsOpen() && !pl.rsJedno.Eof())
        postaviVezu("lblPL", lngPlId,
                    modFont::UnicodeUWin(DajTekstPolja(pl.rsJedno.value(s("Pl_Naziv")))));
    if (clsZLG zlg; lngZlgId > 0 && zlg.PostaviSvojstva(lngZlgId))
        postaviVezu("lblLag", lngZlgId, modFont::UnicodeUWin(zlg.strNaziv));
    if (clsMagacin mag; lngMagId > 0 && mag.Vidi(lngMagId) && !mag.rsJedno.Eof())
        postaviVezu("lblMagacin", lngMagId,
                    modFont::UnicodeUWin(DajTekstPolja(mag.rsJedno.value(s("Mag_NAZIV")))));
    postaviDatume("dtpOd", danPovratnicaSel(dtOd), danPovratnicaSel(dtDo));
    // Cleared on filling, so that a true left from an earlier showing isn't taken for a new
    // choice.
    blnSelektovati = false;
}

void F_Povratnica_Kupcu_Sel::izKontrola(const RezultatSelekcije& r) {
    lngPlId = r.id("lblPL");
    lngZlgId = r.id("lblLag");
    lngMagId = r.id("lblMagacin");
    dtOd = r.datumi("dtpOd").od;
    dtDo = r.datumi("dtpOd").do_;
}

}  // namespace zorel
