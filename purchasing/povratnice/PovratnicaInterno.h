// What the return's members share: the code, and the writers that raise on a failure, for the
// members and tools that run them inside their own transaction.
#pragma once
#include "data/DBAccess.h"
#include "purchasing/povratnice/PovratnicaDobavljacu.h"

#include <QString>
#include <exception>
#include <optional>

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
// At posting: the item as read with its receipt line and the prices its goods left at; on
// PostgreSQL only those, sent without waiting (a change of other than one row fails the
// transaction where it is read).
void upisiKnjizenuStavku(DBAccess& dba, const StavkaPovratniceDobavljacu& st, int supIdPri,
                         double cena, double prodCena);
// The new Zup_Id as the procedure gave it.
int dodajPovratnicu(DBAccess& dba, const PovratnicaDobavljacu& z);
// In the add's transaction: the ordinal and number of z taken under the numbering lock (see
// clsPovratnicaDobavljacu::Dodaj), written into z; the refusal's message when one given is
// taken.
std::optional<QString> uzmiBrojeve(PovratnicaDobavljacu& z, bool predlogBroja);

}  // namespace zorel::povratnice
