// One of two options through Izb_Opcije: 1 or 2, 0 when the dialog was closed without a choice.
#pragma once
#include "ui/dijalozi/Izbori.h"

namespace zorel::purchasing {

inline int IzaberiOpciju(const char* prva, const char* druga) {
    izbori::Opcije& o = izbori::opcije();
    o.lngOpcija = 0;
    o.lngBrojOpcija = 2;
    o.strNaziv1 = QString::fromLatin1(prva);
    o.strNaziv2 = QString::fromLatin1(druga);
    izbori::Prikazi(o);
    return o.lngOpcija;
}

}  // namespace zorel::purchasing
