/*
 * Runs the registrations of the sales part from one function: the menu first, then the function of
 * each namespace below. They are declared here by hand and not through headers, so a changed name
 * or signature shows up only when the program is linked.
 */
#include "sales/Registracija.h"

namespace zorel::sales {

void registrujMeni();

namespace izlazne {
void Registruj();
void RegistrujUplate();
}  // namespace izlazne
namespace knjiga {
void Registruj();
}
namespace avansi {
void Registruj();
}
namespace otpremnice {
void Registruj();
}
namespace predracuni {
void Registruj();
}
namespace porudzbe {
void Registruj();
}
namespace ugovori {
void Registruj();
}
namespace prijemnice {
void Registruj();
}
namespace registar {
void Registruj();
}
namespace stampa {
void Registruj();
}
namespace pisma {
void Registruj();
}
namespace ponude {
void Registruj();
}
namespace povratnice {
void Registruj();
}
namespace komision {
void Registruj();
}

void Registruj() {
    registrujMeni();
    ugovori::Registruj();
    predracuni::Registruj();
    porudzbe::Registruj();
    izlazne::Registruj();
    // izlazne is the one namespace with two functions, and both must be called.
    izlazne::RegistrujUplate();
    knjiga::Registruj();
    avansi::Registruj();
    otpremnice::Registruj();
    prijemnice::Registruj();
    registar::Registruj();
    stampa::Registruj();
    pisma::Registruj();
    ponude::Registruj();
    povratnice::Registruj();
    komision::Registruj();
}

}  // namespace zorel::sales
