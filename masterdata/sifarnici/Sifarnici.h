// The declarations of the countries, areas, legal-form statuses and activity codes (registers,
// detail dialogs, choosers and their five procedures each), and of the partner and
// phone types.
#pragma once
#include "masterdata/sifarnici/Sifarnik.h"

namespace zorel::sifarnici {

extern const Sifarnik kDrzave;
extern const Sifarnik kPodrucja;
extern const Sifarnik kStatusiPravnihLica;
extern const Sifarnik kDelatnosti;
extern const Sifarnik kTipoviPravnihLica;
extern const Sifarnik kTipoviTelefona;

}  // namespace zorel::sifarnici
