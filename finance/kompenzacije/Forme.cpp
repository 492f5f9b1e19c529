// The forms of set-offs, special closings and exchange-difference calculations, by name.
#include "core/modMetod.h"

namespace zorel::finance::kompenzacije {

void registrujForme() {}

}  // namespace zorel::finance::kompenzacije
