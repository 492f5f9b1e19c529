// The print of one goods advance by the layout value: the dispatcher's variants fill their
// advance layout (rptIR_Dorazo_Avansni and its kin) from the advance, its buyer, the firm and
// the register's lines, and show it.
#pragma once
#include "data/RecordSet.h"
#include "sales/avansi/RobniAvansi.h"

#include <functional>
#include <memory>

namespace zorel::report {
class Izvestaj;
class StranicaModel;
}  // namespace zorel::report

namespace zorel::stampaAvansa {

struct Ulaz {
    int ziaId = 0;
    int plIdReda = 0;       // the register row's Pl_Id (the PDV variant's buyer)
    RecordSet stavke;       // the register's lines
    robniAvansi::Uplate uplate;
};

// Prints the advance in the variant's layout; false when the variant prints nothing.
bool Stampaj(robniAvansi::Varijanta v, const Ulaz& u);

// Where a filled layout goes: the viewer, unless a test takes it.
using Izlaz = std::function<void(report::Izvestaj&, const RecordSet& linije)>;
void postaviIzlaz(Izlaz i);

}  // namespace zorel::stampaAvansa
