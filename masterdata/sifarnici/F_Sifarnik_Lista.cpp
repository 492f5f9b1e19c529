#include "masterdata/sifarnici/F_Sifarnik_Lista.h"

namespace zorel {

F_Sifarnik_Lista::F_Sifarnik_Lista(const sifarnici::Sifarnik& s, QWidget* parent)
    : Registar({.ime = s.registar.ime, .naslov = s.registar.naslov}, parent), s_(s), cls_(s) {}

RecordSet F_Sifarnik_Lista::Lista() {
    cls_.Izlistaj();
    return cls_.rsLista;
}

void F_Sifarnik_Lista::Dodaj() {}
void F_Sifarnik_Lista::Izmeni() {}
void F_Sifarnik_Lista::Brisi() {}
void F_Sifarnik_Lista::Vidi() {}

}  // namespace zorel
