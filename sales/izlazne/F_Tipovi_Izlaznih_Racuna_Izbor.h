// F_Tipovi_Izlaznih_Racuna_Izbor: the chooser of an outgoing-invoice type. Shown modally;
// afterwards the caller reads Tir_Id (0 when nothing was chosen), Tir_Oznaka and Tir_Naziv.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Tipovi_Izlaznih_Racuna_Izbor();

}  // namespace zorel
