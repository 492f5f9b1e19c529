// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::reports {

using namespace zorel::procesi;

void registrujMeni() {
    // The last text of an entry has to match the name a form is registered under. Registruj in
    // this folder registers all of these but Pre_Struktura_Rashoda. A form without an entry here,
    // such as Pre_Zarada_Analitika, gets no menu item from this list.
    RegistrujMeni(
        QStringLiteral("reports.meni"), 149,
        {
            Meni{
                {Robno, "Izveštaji", "Nabavka i prodaja", "Pre_Nabavka"},
                {Robno, "Izveštaji", "Najbolji poslovni partneri", "Pre_Najbolji_Partneri"},
                {Robno, "Izveštaji", "Zarada", "Pre_Zarada"},
                {Maloprodaja, "Izveštaji", "DPU", "Pre_DPU"},
                {Robno, "Izveštaji", "Struktura troskova", "Pre_Struktura_Rashoda"},
                {Robno, "Izveštaji", "Prodavci", "Pre_Prodavci"},
            },
            Meni{
                {Robno, "Izveštaji", "Eko takse", "Pre_Eko"},
            },
        });
}

}  // namespace zorel::reports
