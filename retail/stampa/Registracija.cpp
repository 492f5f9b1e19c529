// The retail invoice layouts in the registry of layouts.
#include "retail/stampa/Registracija.h"

#include "retail/stampa/rptIR_Dorazo_MLP.h"
#include "retail/stampa/rptMLP_Abrel.h"
#include "retail/stampa/rpt_IR_MLP.h"
#include "sales/stampa/IzgledStampe.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::retail::stampa {
namespace {

// A goods row and an advance.
RecordSet primerStampeMLP() { return stampaIR::izgled::PrimerSaAvansom(); }

}  // namespace

// Each entry pairs a layout name with a function that builds it and the shared sample rows.
void RegistrujIzglede() {
    using rpt_IR_MLP::Vrsta;
    // Two names share one builder and differ only in the Vrsta passed to it. The lambda takes its
    // own copy of v, since it is called after the loop variable is gone and a structured binding
    // needs the explicit initialiser to be captured portably.
    for (const auto& [ime, v] :
         {std::pair{"rpt_IR_MLP", Vrsta::MLP}, std::pair{"rpt_IR_Komision", Vrsta::Komision}})
        report::registrujIzvestaj({QString::fromLatin1(ime),
                                   [v = v] { return rpt_IR_MLP::napravi(v); }, &primerStampeMLP});
    report::registrujIzvestaj({QStringLiteral("rptIR_Dorazo_MLP"),
                               [] { return rptIR_Dorazo_MLP::napravi(); }, &primerStampeMLP});
    report::registrujIzvestaj(
        {QStringLiteral("rptMLP_Abrel"), [] { return rptMLP_Abrel::napravi(); }, &primerStampeMLP});
}

}  // namespace zorel::retail::stampa
