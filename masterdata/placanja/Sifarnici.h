// The declared code lists of payments: methods, card kinds, cards, invoice statuses and
// payment types.
#pragma once
#include "masterdata/sifarnici/Sifarnik.h"

namespace zorel::placanja {

const sifarnici::Sifarnik& NaciniPlacanja();
const sifarnici::Sifarnik& VrstePlatnihKartica();
const sifarnici::Sifarnik& PlatneKartice();
const sifarnici::Sifarnik& StatusiRacuna();
const sifarnici::Sifarnik& TipoviUplata();

}  // namespace zorel::placanja
