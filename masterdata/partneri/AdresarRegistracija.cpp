// The address book, the registration form and the cash-discount rules of the partner card.
#include "core/firme/UslugeFirme.h"
#include "core/modMetod.h"
#include "masterdata/partneri/Pre_Adresar.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

namespace zorel::masterdata::partneri {

void registrujAdresar() {
    modMetod::registruj(QStringLiteral("Pre_Adresar"),
                        {[] { return new Pre_Adresar; }, {QStringLiteral("Show")}});
    UslugeFirme::Usluge u;
    u.odstampajErpObrazac = [](int plId) { clsPravnaLica_BUS().Odstampaj_ERP_Obrazac(plId); };
    UslugeFirme::postavi(u);
}

}  // namespace zorel::masterdata::partneri
