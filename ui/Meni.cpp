// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::ui {

using namespace zorel::procesi;

// The whole list goes over in one call under the key "ui.meni". In the entry's second part the
// fields are set by name, so those not named keep the defaults of their type.
void registrujMeni() {
    RegistrujMeni(QStringLiteral("ui.meni"), 29,
                  {
                      Meni{
                          {OpstiMaticniPodaci, "Sistem", "Klase, svojstva", "F_Klase_List"},
                          {.modul = OpstiMaticniPodaci,
                           .grupa = "Sistem",
                           .naziv = "Pregled",
                           .klasa = "F__Pregled",
                           .klasaBUS = "clsKlase",
                           .klasaBaza = "Klase"},
                      },
                  });
}

}  // namespace zorel::ui
