// The item entry of a return to a supplier, for its register: adding an item through the stock
// chooser of the location's kind (with the serial numbers when the firm keeps them), the stock
// check and save of an item typed in the grid, the serial numbers of an item and its deletion.
// The register keeps the rows; these steps talk to the user and write through the class.
#pragma once
#include "purchasing/povratnice/PovratnicaDobavljacu.h"

namespace zorel::UnosStavkiPovratnice {

// The new item's id (read it and append it as the current row); 0 when nothing was added.
int Dodaj(int lngZupId);
// A row changed in the grid: saved when the location's balance covers its quantity, else
// "Na lageru imate ..." and nothing saved. True when saved; the register reads the row again
// either way.
bool Izmeni(int lngZupId, const StavkaPovratniceDobavljacu& red);
// The serial numbers of an existing item; false (after "Dokument je proknji`en") on a posted
// return.
bool SerijskiBrojevi(int lngZupId, const StavkaPovratniceDobavljacu& red);
// After "Jeste li sigurni?": true when the item is gone.
bool Brisi(int lngZupId, int lngSupId);
// A value the grid cannot store.
void GreskaGrida();

}  // namespace zorel::UnosStavkiPovratnice
