// The toolbar menus of this topic's registers: one menu of commands ("Korisnici..") followed by
// "Izlaz..", which closes the register.
#pragma once
#include <initializer_list>

namespace zorel {
class Registar;
}

namespace zorel::ui::admin::korisnici {

struct StavkaMenija {
    const char* ime;      // objectName
    const char* tekst;    // caption
    const char* komanda;  // the register's command key; "Izlaz" closes
};

void DodajMeni(Registar* registar, const char* naslov, std::initializer_list<StavkaMenija> stavke);

}  // namespace zorel::ui::admin::korisnici
