#include "sales/stampa/RegistracijaIzgleda.h"

#include "sales/stampa/rptIR_PDV.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::sales::stampa {

void RegistrujIzglede() {
    using rptIR_PDV::Vrsta;
    const std::pair<const char*, Vrsta> pdv[] = {{"rptIR_PDV", Vrsta::PDV},
                                                 {"rptIR_PDV_Fiskal", Vrsta::Fiskal},
                                                 {"rptIR_PDV_Tisen", Vrsta::Tisen},
                                                 {"rptIR_Velmarta", Vrsta::Velmarta}};
    for (const auto& [ime, v] : pdv)
        report::registrujIzvestaj({QString::fromLatin1(ime),
                                   [v = v] { return rptIR_PDV::napravi(v); }, &rptIR_PDV::Primer});
}

}  // namespace zorel::sales::stampa
