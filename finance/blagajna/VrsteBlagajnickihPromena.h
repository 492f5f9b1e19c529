/*
 * Gives access to the one shared description of the movement kinds.
 */
#pragma once
#include "masterdata/sifarnici/Sifarnik.h"

namespace zorel::finance::blagajna {
const sifarnici::Sifarnik& VrsteBlagajnickihPromena();
}
