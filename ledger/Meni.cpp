// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::ledger {

using namespace zorel::procesi;

// Only describes the entries to the menu registry; no form is created here. Forms and classes are
// given as text, so the compiler does not notice when one of them is renamed.
void registrujMeni() {
    // An entry holds its section, its group, its caption and the form it opens. The trial balance
    // instead names a class and the member to call, "clsFin" and "BrutoBilans". Group names are
    // repeated in every entry, so renaming a group means changing all its entries. "Izveštaji"
    // occurs under both Finansije and GlavnaKnjiga, so a group is identified only together with
    // its section.
    RegistrujMeni(
        QStringLiteral("ledger.meni"), 59,
        {
            Meni{
                {GlavnaKnjiga, "Kontni plan i šeme", "Konta", "F_Konta_List"},
                {GlavnaKnjiga, "Kontni plan i šeme", "Dokument", "F_Dokument_List"},
                {GlavnaKnjiga, "Nalozi", "Knjizni nalozi", "F_ZKN_Lista"},
                {Finansije, "Izveštaji", "Finansijsko stanje poslovnih partnera",
                 "Pre_Fin_Partneri"},
                {Finansije, "Izveštaji", "Kartica poslovnog partnera", "Pre_Kartica_Partnera"},
                {GlavnaKnjiga, "Izveštaji", "Kartica konta", "Pre_Kartica_Konta"},
                {GlavnaKnjiga, "Izveštaji", "Glavna knjiga", "Pre_Glavna_Knjiga"},
                {GlavnaKnjiga, "Izveštaji", "Bruto bilans", "clsFin", "BrutoBilans"},
                {Finansije, "Izveštaji", "Finansijsko stanje fizickih lica", "Pre_Fin_FL"},
                {Finansije, "Izveštaji", "Kartice poslovnih partnera", "Pre_Kartica_FL"},
                {GlavnaKnjiga, "Kontni plan i šeme", "Sheme knjizenja", "F_Zh_Lista"},
                {GlavnaKnjiga, "PDV i poslovne knjige", "Trgovacka knjiga - (KEPU od 2010.g.)",
                 "Pre_TK"},
                {GlavnaKnjiga, "Završni račun", "Ispravke pozicija bilansa",
                 "F_Konta_Ispravke_Pozicija"},
                {GlavnaKnjiga, "PDV i poslovne knjige", "PK knjiga", "Pre_PK"},
                {Finansije, "Izveštaji", "Finansijsko stanje poslovnih partnera - kratko",
                 "Pre_Fin_Partneri_Kratki"},
                {GlavnaKnjiga, "PDV i poslovne knjige", "Obracun PDV", "F_Obracun_PDV_Lista"},
            },
        });
}

}  // namespace zorel::ledger
