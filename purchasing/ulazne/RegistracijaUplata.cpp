// Incoming invoices as documents a payment link closes ("UR-" in the closing text).
#include "masterdata/placanja/CiljeviUplata.h"

namespace zorel::purchasing::ulazne {

// Registruj stores this target as ciljUplate of the UR document. The amount to close is
// Zur_Vrednost, the same column knjizneVrednosti books as owed to the supplier.
CiljeviUplata::Cilj ciljUlaznog() {
    const auto S = [](const char* t) { return QString::fromLatin1(t); };
    // The first seven values go by position and are all strings, so two swapped column names would
    // still compile.
    return CiljeviUplata::Cilj{S("Zur"),
                               S("Zu_Rac"),
                               S("Zur_Id"),
                               S("Zur_Red_Br"),
                               S("Zur_Datum"),
                               S("Zur_Kurs"),
                               S("Zur_Br_Dok"),
                               {.opis = S("UR"),
                                .dobavljac = true,
                                .iznos = S("Zur_Vrednost"),
                                .valuta = S("Zur_Valuta"),
                                .datumKnjizenja = S("Zur_Datum_Knjizenja"),
                                .napomena = S("Zur_Napomena"),
                                .valId = S("Val_Id")}};
}

}  // namespace zorel::purchasing::ulazne
