// Incoming advance invoices at start-up: the payment-link target ("AUR-" in the closing text,
// the supplier card's "AUR" lines).
#include "masterdata/placanja/CiljeviUplata.h"
#include "purchasing/avansi/clsAvansniTroskovi.h"

#include "data/Tekst.h"

namespace zorel::purchasing::avansi {

void Registruj() {
    registrujProcedure();
    CiljeviUplata::registruj({s("Zua"),
                              s("Zua_Rac"),
                              s("Zua_Id"),
                              s("Zua_Red_Br"),
                              s("Zua_Datum"),
                              {},
                              s("Zua_Br_Dok"),
                              {.opis = s("AUR"),
                               .dobavljac = true,
                               .iznos = s("Zua_Vrednost"),
                               .napomena = s("Zua_Napomena"),
                               .flId = {}}});
}

}  // namespace zorel::purchasing::avansi
