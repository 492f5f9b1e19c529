// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::retail {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(
        QStringLiteral("retail.meni"), 109,
        {
            Meni{
                {Maloprodaja, "Pazari i knjige", "KEPU knjiga", "Pre_KEPO"},
                {Maloprodaja, "Pazari i knjige", "Dnevni pazar", "F_Pazar"},
                {Maloprodaja, "Maloprodajni računi", "Maloprodajni racun", "F_MLP_Ir_Lista"},
                {Maloprodaja, "Kasa", "Kasa", "F_Kasa_Bar_Kod"},
                {Maloprodaja, "Izveštaji", "Periodicni izvestaj maloprodaje",
                 "Pre_Dnevni_Promet_Maloprodaje"},
                {Maloprodaja, "Maloprodajni računi", "Knjiga izlaznih maloprodajnih racuna",
                 "F_Mlp_Knjiga"},
                {Maloprodaja, "Izveštaji", "Intenzitet prometa", "Pre_Dnevni_Intenzitet"},
                {Maloprodaja, "Izveštaji", "Promet po danima", "Pre_Dnevni_Pazari"},
                {Maloprodaja, "Pazari i knjige", "KPO knjiga", "Pre_KPO"},
                {Maloprodaja, "Izveštaji", "Dnevni pazari - rekapitulacija",
                 "Pre_Pazari_Rekapitulacija"},
            },
        });
}

}  // namespace zorel::retail
