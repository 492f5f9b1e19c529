// F_Revers_Izbor: the loan item picker (" Izbor robe na reversu"): the debtor's loan lines still on
// loan in the lager (lngZlgId, lngOjId, lngFlId in, passed on unchanged), filtered by code
// (txtSifra) or name (txtNaziv), each box literally and alone. "Odaberi" or Enter gives Rob_Id,
// Rob_NAZIV, Srv_Id, Kolicina (the quantity still on loan), Cena and Prod_Cena; "Odustani" or
// Esc gives Rob_Id 0.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Revers_Izbor();

}  // namespace zorel
