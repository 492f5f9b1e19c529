// The SELECT of orders that the list and the view of one order share, and the pick of the first
// row by ordinal that the conversions of an order make.
#pragma once
#include <QString>

namespace zorel {
class RecordSet;
}

namespace zorel::UpitiPorudzbe {

// Zi_Por as "z" with the names it points to and its values; the caller adds the WHERE.
QString lista();
// The key of the row with the lowest ordinal (then the lowest key); 0 for no rows.
int prviPoRedu(RecordSet& rs, const char* kljuc, const char* redBr);

}  // namespace zorel::UpitiPorudzbe
