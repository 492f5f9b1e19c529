// The declarations of the places, municipalities and local communities (registers, detail
// dialogs, choosers and their five procedures each).
#pragma once
#include "masterdata/sifarnici/Sifarnik.h"

namespace zorel::masterdata::mesta {

extern const sifarnici::Sifarnik kMesta;
extern const sifarnici::Sifarnik kOpstine;
extern const sifarnici::Sifarnik kMZ;

}  // namespace zorel::masterdata::mesta
