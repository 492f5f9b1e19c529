#include "core/prava/PravoServisa.h"

#include "core/glavni/StabloMenija.h"
#include "core/modOpsti.h"
#include "core/prava/clsPravaPristupa.h"

namespace zorel::PravoServisa {

bool Ima() {
    // Service mode changes what a screen shows; it grants no right of its own.
    return StabloMenija::ProveriAdministraciju(StabloMenija::Procitaj(PravaSesije::Procesi()))
        .administracija;
}

bool Proveri() {
    if (Ima()) return true;
    modOpsti::PrikaziPoruku(4, 4, QStringLiteral("Zorel"), kNemaPrava);
    return false;
}

}  // namespace zorel::PravoServisa
