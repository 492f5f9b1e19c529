#include "purchasing/kalkulacije/clsUlaznaKalkulacija.h"

namespace zorel {

void clsUlaznaKalkulacija::NapuniRbrAkoTreba() {}

}  // namespace zorel
