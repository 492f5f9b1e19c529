// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::assets {

using namespace zorel::procesi;

// Passes one table of menu entries to RegistrujMeni under the key assets.meni. Each row holds the
// module, a group caption, the entry's caption and the name of what the entry opens. Rows of one
// group are not kept together: "Šifarnici" starts the table and comes back further down, so look
// through the whole table before adding an entry. The names are plain text that the compiler
// cannot check, so a renamed form must be renamed here too; F_Aktivnosti_OS_Lista, for one, is the
// .ime that register gives its base class.
void registrujMeni() {
    RegistrujMeni(
        QStringLiteral("assets.meni"), 129,
        {
            Meni{
                {OsnovnaSredstva, "Šifarnici", "Amortizacione grupe", "F_Amortizacione_Grupe_List"},
                {OsnovnaSredstva, "Šifarnici", "Kategorije OS-a", "F_Kategorije_OS_List"},
                {OsnovnaSredstva, "Osnovna sredstva", "Evidencija osnovnih sredstava", "F_OS_List"},
                {OsnovnaSredstva, "Amortizacija", "Obracuni amortizacije", "F_ZOOS_Lista"},
                {OsnovnaSredstva, "Osnovna sredstva", "Aktivnosti OS", "F_Aktivnosti_OS_Lista"},
                {OsnovnaSredstva, "Osnovna sredstva", "Kartica osnovnog sredstva", "F_OS_Kartica"},
                {OsnovnaSredstva, "Šifarnici", "Tipovi aktivnosti", "F_Aktivnosti_OS_Tip_List"},
                {OsnovnaSredstva, "Šifarnici", "Lokacije_OS", "F_Lokacije_OS_List"},
                {OsnovnaSredstva, "Osnovna sredstva", "Promene lokacija OS",
                 "F_Promene_Lokacija_OS_Lista"},
                {OsnovnaSredstva, "Izveštaji", "Stanje osnovnih sredstava po kontima",
                 "F_OS_Po_Kontima_List"},
                {OsnovnaSredstva, "Izveštaji",
                 "Stanje osnovnih sredstava po amortizacionim grupama", "F_OS_Po_Grupama_List"},
                {OsnovnaSredstva, "Šifarnici", "Statusi osnovnih sredstava", "F_Status_OS_List"},
                {OsnovnaSredstva, "Osnovna sredstva", "Popis", "F_ZPopis_OS_List"},
                {OsnovnaSredstva, "Šifarnici", "Amortizacione poreske grupe",
                 "F_Amortizacione_Poreske_Grupe_List"},
                {OsnovnaSredstva, "Amortizacija", "Poreski obracuni amortizacije",
                 "F_ZOOS_Poreski_Lista"},
                {OsnovnaSredstva, "Izveštaji", "Pregled osnovnih sredstava - presecno", "Pre_OS"},
            },
        });
}

}  // namespace zorel::assets
