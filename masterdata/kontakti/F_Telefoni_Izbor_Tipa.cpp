/*
 * Runs the code-list chooser over the phone types modally and copies its id and name into the
 * result.
 */
#include "masterdata/kontakti/F_Telefoni_Izbor_Tipa.h"

#include "core/Modalno.h"
#include "masterdata/sifarnici/F_Sifarnik_Izbor.h"
#include "masterdata/sifarnici/Sifarnici.h"

namespace zorel {

F_Telefoni_Izbor_Tipa::Rezultat F_Telefoni_Izbor_Tipa::Izaberi() {
    F_Sifarnik_Izbor f(sifarnici::kTipoviTelefona);
    Modalno::PrikaziModalno(&f);
    return {f.Id(), f.Naziv()};
}

}  // namespace zorel
