// Izb_Vozila: the chooser of an earlier vehicle registration (intVrsta 1) or place of delivery
// (intVrsta 2) of the legal person lngPlId's notes; strNaziv the chosen value, empty when
// cancelled. "Reg. oznaka neaktivna" makes the current registration inactive in every note.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis Izb_Vozila();

}  // namespace zorel
