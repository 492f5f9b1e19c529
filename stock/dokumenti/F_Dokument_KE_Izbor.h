// F_Dokument_KE_Izbor: the booking-element chooser ("  Izbor knjiznih elemenata"). The caller
// sets the property Dok_Id and shows it modally (the list is read on the first show); it reads
// Ke_Id (0: none chosen), Ke_Naziv and Ke_Opis.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Dokument_KE_Izbor();

}  // namespace zorel
