// What the return's members share: the code, and the writers that raise on a failure, for the
// members and tools that run them inside their own transaction.
#pragma once
#include "data/DBAccess.h"

#include <QString>

namespace zorel {
struct PovratnicaDobavljacu;
}

namespace zorel::povratnice {

inline const QString kKod = QStringLiteral("ULPOV");

// The new Sup_Id; raises when none was given.
int dodajStavku(DBAccess& dba, int zupId, int robId, int supIdPri, int redBr, double kolicina,
                double cena, double prodCena);
// Raises when no item was changed; the serial-number movement follows.
void izmeniStavku(DBAccess& dba, int supId, int robId, int supIdPri, int redBr, double kolicina,
                  double cena, double prodCena);
// The new Zup_Id as the procedure gave it.
int dodajPovratnicu(DBAccess& dba, const PovratnicaDobavljacu& z);

}  // namespace zorel::povratnice
