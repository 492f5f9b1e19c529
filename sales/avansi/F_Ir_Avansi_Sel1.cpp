/*
 * Shows the selection of the advance book and carries it in the one member sel. The description
 * sets up the controls, uKontrole loads sel into them and izKontrola writes them back. The VAT
 * option governs the rate: each newly checked option runs pdvPromenjen, which passes on whether
 * "Sa PDV-om" is checked together with the rate label and button. The numeric rate dblStopa goes
 * its own way, straight from the rate button into sel.
 */
#include "sales/avansi/F_Ir_Avansi_Sel1.h"

#include "sales/avansi/Izbor.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "ui/DatumPolje.h"
#include "ui/forma/PoljaSelekcije.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zorel {
namespace {

#define S QStringLiteral

OpisSelekcije opisAvansiSel1() {
    OpisSelekcije o{"F_Ir_Avansi_Sel1"};
    o.natpisIzlaza = QString::fromUtf8("Izađi");
    o.okvir = "Frame1";
    PoljeSelekcije pdv = avansi::pdvSelekcije();
    // The presets select one option in each group, so izKontrola normally finds a choice even if
    // the user touches neither group.
    pdv.podrazumevano = avansi::kSaPdvSelekcije;
    PoljeSelekcije serija = avansi::serijaSelekcije(0);
    serija.podrazumevano = 0;
    o.polja = {
        periodSelekcije(true),
        vezaSelekcije("lblPL", "cmdPL", S("Kupac:"), {},
                      klikDijaloga(&F_Ir_Avansi_Sel1::cmdPL_Click)),
        vezaSelekcije("lblPodrucje", "cmdPodrucje", QString::fromUtf8("Područje:"), {},
                      klikDijaloga(&F_Ir_Avansi_Sel1::cmdPodrucje_Click)),
        vezaSelekcije("lblPorez", "cmdPorez", S("Poreska stopa:"), {},
                      klikDijaloga(&F_Ir_Avansi_Sel1::cmdPorez_Click)),
        pdv,
        serija,
    };
    return o;
}

}  // namespace

F_Ir_Avansi_Sel1::F_Ir_Avansi_Sel1(QWidget* parent) : OkvirSelekcije(opisAvansiSel1(), parent) {
    pronadji(*this, "lblPorez");
    lblPorez = veza("lblPorez")->natpis();
    cmdPorez = dugme("lblPorez");
    // A change of option toggles two buttons, one off and one on; the test of da lets only the one
    // switched on act, so the rate is handled once.
    for (QRadioButton* o : {optPDVsa, optPDVbez, optPDVsvi})
        connect(o, &QRadioButton::toggled, this, [this](bool da) {
            if (da) pdvPromenjen();
        });
}

void F_Ir_Avansi_Sel1::uKontrole() {
    PoljaSelekcije::postavi(lblPL, sel.lngPlId, sel.strPlNaziv);
    postaviDatume("dtpOd", sel.dtOd, sel.dtDo);
    PoljaSelekcije::postavi(lblPorez, sel.lngPorId, sel.strPorez);
    PoljaSelekcije::postavi(lblPodrucje, sel.lngPodId, sel.strPodrucje);
    // The preset option empties the rate unless it is "Sa PDV-om".
    postaviOpciju("optPDV", sel.strPDV.isEmpty()                 ? avansi::kSviSelekcije
                            : sel.strPDV == QLatin1String("bez") ? avansi::kBezPdvSelekcije
                                                                 : avansi::kSaPdvSelekcije);
    // Called directly because toggled fires only on a change: a preset "sa" matches the default
    // option and would give no signal. It comes after the rate label is filled, so a rate stored
    // along with "bez" is emptied here at the latest.
    pdvPromenjen();
    if (sel.blnInostrani) postaviOpciju("optSerija", 1);
}

void F_Ir_Avansi_Sel1::pdvPromenjen() {
    avansi::PdvSelekcijePromenjen(optPDVsa->isChecked(), lblPorez, cmdPorez);
}

void F_Ir_Avansi_Sel1::cmdPL_Click() {
    avansi::IzaberiIliObrisi(lblPL, "F_PL_Izbor", "Pl_Id", "Pl_Naziv", true);
}

void F_Ir_Avansi_Sel1::cmdPodrucje_Click() {
    avansi::IzaberiIliObrisi(lblPodrucje, "F_Podrucja_Izbor", "Pod_Id", "Pod_NAZIV", true);
}

void F_Ir_Avansi_Sel1::cmdPorez_Click() {
    // The old rate goes in and the result replaces it at once; the other fields of sel wait for
    // izKontrola, which does not touch dblStopa.
    sel.dblStopa = avansi::StopaSelekcije(lblPorez, sel.dblStopa);
}

void F_Ir_Avansi_Sel1::izKontrola(const RezultatSelekcije& r) {
    sel.lngPlId = r.id("lblPL");
    sel.lngPodId = r.id("lblPodrucje");
    sel.lngPorId = r.id("lblPorez");
    sel.strPlNaziv = r.naziv("lblPL");
    sel.strPodrucje = r.naziv("lblPodrucje");
    sel.strPorez = r.naziv("lblPorez");
    sel.dtOd = r.datumi("dtpOd").od;
    sel.dtDo = r.datumi("dtpOd").do_;
    // Whatever is neither "all" nor "with VAT" becomes "bez".
    const int pdv = r.opcija("optPDV");
    sel.strPDV = pdv == avansi::kSviSelekcije     ? QString()
                 : pdv == avansi::kSaPdvSelekcije ? S("sa")
                                                  : S("bez");
    sel.blnInostrani = r.opcija("optSerija") == 1;
}

}  // namespace zorel

#undef S
