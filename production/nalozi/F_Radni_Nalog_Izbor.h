// F_Radni_Nalog_Izbor: the chooser " Izbor radnih naloga" of the firm's classic work orders.
// The caller may set Pl_Id (only that partner's orders; 0 all, set back to 0 on closing),
// shows it modally and reads Znl_Id (0 when cancelled), Znl_Br_Dok and Znl_Naslov. The box
// txtNaziv searches the order's description (`Opis`), txtBrDok its number.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Radni_Nalog_Izbor();

}  // namespace zorel
