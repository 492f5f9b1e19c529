// The code-list declarations of the article types (Tipovi_Roba) and the units of measure
// (Jedinice_Mere): their five procedures, detail dialogs, choosers and registers; and of the
// tax rates (Porezi): their table and five procedures.
#pragma once
#include "masterdata/sifarnici/Sifarnik.h"

namespace zorel::klasifikacija {

const sifarnici::Sifarnik& TipoviRoba();
const sifarnici::Sifarnik& JediniceMere();
const sifarnici::Sifarnik& Porezi();

}  // namespace zorel::klasifikacija
