/*
 * Gives the Marvok kind of rptIR_PDV its own entry points by passing the fixed Vrsta to both
 * calls, and adds sample lines.
 */
#include "sales/stampa/rptIR_PDV_Marvok.h"

#include "sales/stampa/rptIR_PDV.h"
#include "ui/report/StranicaModel.h"

namespace zorel::rptIR_PDV_Marvok {

report::Izvestaj napravi(const report::Stope& st) {
    return rptIR_PDV::napravi(rptIR_PDV::Vrsta::Marvok, st);
}

std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const rptIR_Dorazo::Okruzenje& o, bool jedinicaFirme) {
    return rptIR_PDV::Slozi(rptIR_PDV::Vrsta::Marvok, r, linije, o, jedinicaFirme);
}

RecordSet Primer() {
    stampaIR::TabelaStampe t;
    t.Dodaj(stampaIR::PrimerRobe());
    // An advance is a row with a negative value and no quantity set; here it lowers the amount due
    // by 120.
    stampaIR::Red v;
    v.opis = stampaIR::kAvansniRacun + QStringLiteral("0001/26");
    v.vrednost = -120;
    t.Dodaj(v);
    return t.skup();
}

}  // namespace zorel::rptIR_PDV_Marvok
