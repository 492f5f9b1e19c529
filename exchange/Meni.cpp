// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::exchange {

using namespace zorel::procesi;

void registrujMeni() {
    RegistrujMeni(QStringLiteral("exchange.meni"), 139,
                  {
                      Meni{
                          {OpstiMaticniPodaci, "Distribuirana obrada",
                           "Slanje podataka u knjigovodstvenu agenciju", "clsPrenos",
                           "PrenosOdKomitentaNaServer"},
                          {OpstiMaticniPodaci, "Distribuirana obrada",
                           "Slanje podataka iz poslovne jedinice u centralu", "clsPrenos",
                           "PrenosOdPoslovneJediniceNaServerZaPrenos"},
                          {OpstiMaticniPodaci, "Distribuirana obrada",
                           "Prenos sifarnika na udaljenu poslovnu jedinicu", "clsPrenos",
                           "PrenosSifarnikaNaPoslovnuJedinicu"},
                          {OpstiMaticniPodaci, "Distribuirana obrada",
                           "Prenos sifarnika u centralu", "clsPrenos", "PrenosSifarnikaUCentralu"},
                      },
                      // The receiving screen opens from the main window's menu bar: its own
                      // process (no menu row) holds the rights it is opened with.
                      Meni{
                          {0, "", "Prenos podataka.", "F_Prenos_Lista", "Show", "F_Prenos_Lista",
                           false, false},
                      },
                      Meni{
                          {OpstiMaticniPodaci, "Distribuirana obrada", "Sinhronizacija akvizitera",
                           "clsPrenos", "SinhronizacijaAkvizitera"},
                      },
                  });
}

}  // namespace zorel::exchange
