/*
 * Opens other subsystems' registers in a fixed mode, the flag to Otvori choosing it; the
 * small-inventory screen goes through an installed callback instead.
 */
#include "payroll/clsStampa.h"

#include "core/modMetod.h"
#include "finance/blagajna/F_Blagajna_Lista.h"
#include "finance/kamate/F_Obracun_Kamata_Lista.h"
#include "sales/predracuni/F_Zipr_Lista.h"
#include "sales/prijemnice/F_Zak_Lista.h"

namespace zorel {

void clsStampa::PrikaziInterniObracunKamata() { F_Obracun_Kamata_Lista::Otvori(true); }

void clsStampa::PrikaziUsluzniObracunKamata() { F_Obracun_Kamata_Lista::Otvori(false); }

void clsStampa::PrikaziBlagajnuBonova() { F_Blagajna_Lista::Otvori(true); }

void clsStampa::PrikaziMaloprodajnePredracune() { F_Zipr_Lista::Otvori(true); }

}  // namespace zorel

namespace zorel {

void clsStampa::PrikaziPrijemnicuZaMagacionera() { F_Zak_Lista::Otvori(true); }

}  // namespace zorel

namespace zorel {
namespace {

// A function-local static is built on first use, so the opener can be installed at any point of
// start-up.
std::function<void()>& sitanInventar() {
    static std::function<void()> f;
    return f;
}

}  // namespace

void clsStampa::postaviSitanInventar(std::function<void()> otvori) {
    sitanInventar() = std::move(otvori);
}

void clsStampa::PrikaziOsnovnaSredstvaDo5God() {
    // Calling an empty std::function would throw std::bad_function_call, hence the test first.
    if (!sitanInventar()) return modMetod::MeniNijeDefinisan();
    sitanInventar()();
}

}  // namespace zorel
