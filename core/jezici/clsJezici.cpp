#include "core/jezici/clsJezici.h"

namespace zorel {

clsJezici::clsJezici() = default;
clsJezici::~clsJezici() = default;
void clsJezici::Izlistaj() {}
void clsJezici::Vidi(int) {}
int clsJezici::Dodaj(const QString&, const QString&) { return 0; }
int clsJezici::NadjiPoNazivu(const QString&) { return -1; }
QString clsJezici::Prevedi(const QString& fraza, int) { return fraza; }
void clsJezici::IzlistajLabele(int) {}
void clsJezici::VidiLabelu(int, int) {}
int clsJezici::DodajLabelu(const QString&, int, const QString&) { return 0; }
bool clsJezici::IzmeniLabelu(int, const QString&, int, const QString&) { return false; }
bool clsJezici::BrisiLabelu(int) { return false; }
DBAccess& clsJezici::dba() {
    if (!dba_) dba_ = std::make_unique<DBAccess>();
    return *dba_;
}

}  // namespace zorel
