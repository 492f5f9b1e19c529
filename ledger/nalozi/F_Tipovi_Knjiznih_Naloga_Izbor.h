// F_Tipovi_Knjiznih_Naloga_Izbor: the voucher-type chooser ("  Izbor tipa knjiznog naloga").
// The caller reads Tkn_Id (0: nothing chosen), Tkn_NAZIV and Tkn_Oznaka.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Tipovi_Knjiznih_Naloga_Izbor();

// Shows the chooser modally; the chosen type's id (0 when none) and its name.
struct IzabraniTip {
    int id = 0;
    QString naziv;
};
IzabraniTip IzaberiTipNaloga(QWidget* roditelj);

}  // namespace zorel
