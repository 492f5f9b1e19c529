// Incoming invoices as documents a payment link closes ("UR-" in the closing text).
#include "masterdata/placanja/CiljeviUplata.h"

namespace zorel::purchasing::ulazne {

void registrujUplate() {
    const auto S = [](const char* t) { return QString::fromLatin1(t); };
    CiljeviUplata::registruj(CiljeviUplata::Cilj{S("Zur"), S("Zu_Rac"), S("Zur_Id"),
                                                 S("Zur_Red_Br"), S("Zur_Datum"), S("Zur_Kurs"),
                                                 S("Zur_Br_Dok")});
}

}  // namespace zorel::purchasing::ulazne
