#include "masterdata/Registracija.h"

namespace zorel::masterdata {

void Registruj() {}

}  // namespace zorel::masterdata
