// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::production {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(
        QStringLiteral("production.meni"), 99,
        {
            Meni{
                {Proizvodnja, "Radni nalozi", "Radni nalozi", "F_Radni_Nalog_List"},
                {Proizvodnja, "Šifarnici", "Faze", "F_Faze_List"},
                {Proizvodnja, "Šifarnici", "Operacije", "F_Operacije_List"},
                {Proizvodnja, "Šifarnici", "Masine", "F_Masine_List"},
                {Proizvodnja, "Sastavnice", "Sastavnica", "F_Sastavnica_Lista"},
                {Proizvodnja, "Radni nalozi", "Radni nalog", "F_Radni_Nalog_Kratki_Lista"},
                {Proizvodnja, "Radni nalozi", "Radni nalozi sa operacijama",
                 "F_RN_Kratki_Braven_Lista"},
            },
        });
}

}  // namespace zorel::production
