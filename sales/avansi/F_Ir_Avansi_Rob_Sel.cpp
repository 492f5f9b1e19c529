/*
 * Shows the selection of the goods-advance register and hands it back through public members.
 * opisAvansiRobSel describes the controls, the OkvirSelekcije base builds them, uKontrole fills
 * them from the members, and izKontrola writes the result back. The picker buttons change only
 * their labels. Buyer, period, foreign flag, article and addresses travel in sel, while the area
 * and the VAT choice are members of the dialog itself, so a caller has to set and read both
 * places.
 */
#include "sales/avansi/F_Ir_Avansi_Rob_Sel.h"

#include "sales/avansi/Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/forma/PoljaSelekcije.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zorel {
namespace {

#define S QStringLiteral

using avansi::IzaberiIliObrisi;

// The control names given here are the keys that uKontrole and izKontrola use, so a rename has to
// be made in all three places.
OpisSelekcije opisAvansiRobSel() {
    OpisSelekcije o{"F_Ir_Avansi_Rob_Sel"};
    o.natpisIzlaza = QString::fromUtf8("Izađi");
    o.okvir = "Frame1";
    o.polja = {
        vezaSelekcije("lblPL", "cmdPL", S("Kupac:"), {},
                      klikDijaloga(&F_Ir_Avansi_Rob_Sel::cmdPL_Click)),
        periodSelekcije(true),
        vezaSelekcije("lblPodrucje", "cmdPodrucje", QString::fromUtf8("Područje:"), {},
                      klikDijaloga(&F_Ir_Avansi_Rob_Sel::cmdPodrucje_Click)),
        avansi::pdvSelekcije(),
        // Neither is selected unless "Inostrani racuni" is.
        avansi::serijaSelekcije(2),
        vezaSelekcije("lblRoba", "cmdRoba", S("Roba:"), {},
                      klikDijaloga(&F_Ir_Avansi_Rob_Sel::cmdRoba_Click)),
        {VrstaSelekcije::Potvrda, "chkPrikazatiAdrese", nullptr, S("Prikazati adrese:")},
    };
    return o;
}

}  // namespace

F_Ir_Avansi_Rob_Sel::F_Ir_Avansi_Rob_Sel(QWidget* parent)
    : OkvirSelekcije(opisAvansiRobSel(), parent) {
    // The controls exist once the base constructor has run on the description; before that there
    // is nothing to look up.
    pronadji(*this, "lblRoba");
    lblRoba = veza("lblRoba")->natpis();
    cmdRoba = dugme("lblRoba");
    chkPrikazatiAdrese = findChild<QCheckBox*>(QStringLiteral("chkPrikazatiAdrese"));
}

void F_Ir_Avansi_Rob_Sel::uKontrole() {
    PoljaSelekcije::postavi(lblPL, sel.lngPlId, sel.strPlNaziv);
    postaviDatume("dtpOd", sel.dtOd, sel.dtDo);
    PoljaSelekcije::postavi(lblPodrucje, lngPodId, strPodrucje);
    // Another text selects no option and stays.
    postaviOpciju("optPDV", strPDV.isEmpty()                 ? avansi::kSviSelekcije
                            : strPDV == QLatin1String("sa")  ? avansi::kSaPdvSelekcije
                            : strPDV == QLatin1String("bez") ? avansi::kBezPdvSelekcije
                                                             : 0);
    postaviOpciju("optSerija", sel.blnInostrani ? 1 : 0);
    PoljaSelekcije::postavi(lblRoba, sel.lngRobId, sel.strRobNaziv);
    postaviPotvrdu("chkPrikazatiAdrese", sel.blnPrikazatiAdrese);
}

void F_Ir_Avansi_Rob_Sel::cmdPL_Click() {
    // The chosen id and name stay with the label until izKontrola reads them, so sel still holds
    // the caller's buyer while the dialog is open.
    IzaberiIliObrisi(lblPL, "F_PL_Izbor", "Pl_Id", "Pl_Naziv");
}
void F_Ir_Avansi_Rob_Sel::cmdPodrucje_Click() {
    IzaberiIliObrisi(lblPodrucje, "F_Podrucja_Izbor", "Pod_Id", "Pod_NAZIV");
}
void F_Ir_Avansi_Rob_Sel::cmdRoba_Click() {
    IzaberiIliObrisi(lblRoba, "F_Roba_Izbor", "Rob_Id", "Rob_NAZIV");
}

void F_Ir_Avansi_Rob_Sel::izKontrola(const RezultatSelekcije& r) {
    sel.lngPlId = r.id("lblPL");
    sel.strPlNaziv = r.naziv("lblPL");
    // Both ends of the period come from the one field "dtpOd".
    sel.dtOd = r.datumi("dtpOd").od;
    sel.dtDo = r.datumi("dtpOd").do_;
    lngPodId = r.id("lblPodrucje");
    strPodrucje = r.naziv("lblPodrucje");
    switch (r.opcija("optPDV")) {
        case avansi::kSviSelekcije:
            strPDV.clear();
            break;
        case avansi::kSaPdvSelekcije:
            strPDV = S("sa");
            break;
        case avansi::kBezPdvSelekcije:
            strPDV = S("bez");
            break;
        // With no option selected strPDV keeps the caller's text, the counterpart of the 0 passed
        // in uKontrole.
        default:
            break;
    }
    // Only option 1 means foreign; no selection at all reads as domestic.
    sel.blnInostrani = r.opcija("optSerija") == 1;
    sel.lngRobId = r.id("lblRoba");
    sel.strRobNaziv = r.naziv("lblRoba");
    sel.blnPrikazatiAdrese = r.potvrda("chkPrikazatiAdrese");
}

}  // namespace zorel

#undef S
