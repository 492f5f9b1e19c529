// Incoming pre-invoices at start-up: the payment-link target and the book's forms.
#include "masterdata/placanja/CiljeviUplata.h"

#include "data/Tekst.h"

namespace zorel::purchasing::predracuni {

void Registruj() {
    CiljeviUplata::registruj({s("Zupr"),
                              s("Zu_Pred"),
                              s("Zupr_Id"),
                              s("Zupr_Red_Br"),
                              s("Zupr_Datum"),
                              {},
                              s("Zupr_Br_Dok"),
                              {.opis = s("UP"),
                               .dobavljac = true,
                               .predracun = true,
                               .iznos = s("Zupr_Vrednost"),
                               .valuta = s("Zupr_Valuta"),
                               .napomena = s("Zupr_Napomena"),
                               .flId = {}}});
}

}  // namespace zorel::purchasing::predracuni
