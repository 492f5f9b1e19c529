#include "stock/Registracija.h"

namespace zorel::stock {

void Registruj() {}

}  // namespace zorel::stock
