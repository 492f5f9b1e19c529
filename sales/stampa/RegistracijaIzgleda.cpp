/*
 * Registers layouts in families, where one namespace or class builds several named layouts told
 * apart by a Vrsta value. Each of the three tables pairs names with kinds, and the loop after it
 * gives the registry one maker per row. A further variant of a family therefore needs a new row
 * here and a kind that its napravi accepts.
 */
#include "sales/stampa/RegistracijaIzgleda.h"

#include "sales/stampa/rptIR_Ino.h"
#include "sales/stampa/rptIR_Klijent.h"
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
    // The init capture copies the kind into the maker, which can then be called after this table
    // and the loop variable are gone. The Primer function is the same for the whole family.
    for (const auto& [ime, v] : pdv)
        report::registrujIzvestaj({QString::fromLatin1(ime),
                                   [v = v] { return rptIR_PDV::napravi(v); }, &rptIR_PDV::Primer});
    using K = rptIR_Klijent::Vrsta;
    const std::pair<const char*, K> klijenti[] = {
        {"rpt_IR_Kolmar", K::Kolmar}, {"rpt_IR_Saltena", K::Saltena}, {"rptIR_KreSin", K::KreSin}};
    for (const auto& [ime, v] : klijenti)
        report::registrujIzvestaj({QString::fromLatin1(ime),
                                   [v = v] { return rptIR_Klijent::napravi(v); },
                                   &rptIR_Klijent::Primer});
    using I = rptIR_Ino::Vrsta;
    const std::pair<const char*, I> ino[] = {
        {"rptIR_Dorazo_Ino", I::Dorazo}, {"rptIR_QZ_Ino", I::QZ},
        {"rpt_IR_Norvo_Ino", I::Norvo},  {"rpt_TIP_4_IR_INO", I::Tip4},
        {"rptIR_KreSin_Ino", I::KreSin}, {"rpt_IR_Kolmar_Ino", I::Kolmar},
        {"rptIR_Palmet_Ino", I::Palmet}, {"rptIRIno", I::Ino}};
    // Here Primer takes the kind too, so it is wrapped in a lambda of its own with its own copy of
    // v.
    for (const auto& [ime, v] : ino)
        report::registrujIzvestaj({QString::fromLatin1(ime),
                                   [v = v] { return rptIR_Ino::napravi(v); },
                                   [v = v] { return rptIR_Ino::Primer(v); }});
}

}  // namespace zorel::sales::stampa
