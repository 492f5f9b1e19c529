#include "masterdata/partneri/clsPravnaLica_DAL.h"

namespace zorel {}  // namespace zorel
