// The print of one goods advance by the layout value: each variant fills its advance layout
// (IzgledAvansa) from the advance, its buyer, the firm, the payments and the register's lines,
// and hands it to the viewer (okvirStampe::Predaj).
#pragma once
#include "data/RecordSet.h"
#include "sales/avansi/RobniAvansi.h"

namespace zorel::stampaAvansa {

struct Ulaz {
    int ziaId = 0;
    int plIdReda = 0;  // the register row's Pl_Id (the PDV variant's buyer)
    RecordSet stavke;  // the register's lines
    robniAvansi::Uplate uplate;
};

// Prints the advance in the variant's layout; false when the variant prints nothing.
bool Stampaj(robniAvansi::Varijanta v, const Ulaz& u);

}  // namespace zorel::stampaAvansa
