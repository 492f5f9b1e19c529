// Contracts: their tables and procedures, and the contract and contract-type choosers.
#include "data/Shema.h"
#include "sales/ugovori/F_Tipovi_Ugovora_Izbor.h"
#include "sales/ugovori/F_Ugovori_Izbor.h"

namespace zorel::sales::ugovori {

void registrujSifarnike();
void registrujProcedure();

void Registruj() {
    registrujSifarnike();
    Shema::registruj(
        {QStringLiteral("sales.ugovori"), 56, QStringLiteral(":/sales/ugovori/schema.sql"), {}});
    registrujProcedure();
    IzborOkvir::registruj(F_Ugovori_Izbor, {QStringLiteral("Show")});
    IzborOkvir::registruj(F_Tipovi_Ugovora_Izbor, {QStringLiteral("Show")});
}

}  // namespace zorel::sales::ugovori
