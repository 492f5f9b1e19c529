// Contracts: their tables and procedures, and the contract and contract-type choosers.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "sales/ugovori/F_Tipovi_Ugovora_Izbor.h"
#include "sales/ugovori/F_Ugovori_Izbor.h"
#include "sales/ugovori/F_Ugovori_Lista.h"

namespace zorel::sales::ugovori {

// Declared here by hand, so name, namespace and signature must match the definitions or the
// program won't link.
void registrujSifarnike();
void registrujProcedure();
void registrujProcedureStanara();

void Registruj() {
    registrujSifarnike();
    Shema::registruj(
        {QStringLiteral("sales.ugovori"), 56, QStringLiteral(":/sales/ugovori/schema.sql"), {}});
    registrujProcedure();
    registrujProcedureStanara();
    // The second column marks a number kept although it repeats. clsUgovori clears the same flag
    // through OcistiPonovljene when the contract gets another number, so the column names must
    // agree in both places.
    PonovljeniBrojevi::registruj(QStringLiteral("UGO"), QStringLiteral("Ugovori"),
                                 QStringLiteral("Ugo_Br_Dok"),
                                 QStringLiteral("Ugo_Br_Dok_Ponovljen"));
    PonovljeniBrojevi::registruj(QStringLiteral("AUGO"), QStringLiteral("Aneksi_Ugovora"),
                                 QStringLiteral("Augo_Br_Dok"),
                                 QStringLiteral("Augo_Br_Dok_Ponovljen"));
    IzborOkvir::registruj(F_Ugovori_Izbor, {QStringLiteral("Show")});
    IzborOkvir::registruj(F_Tipovi_Ugovora_Izbor, {QStringLiteral("Show")});
    // The factory makes a new list form on each call, without a parent widget.
    modMetod::registruj(QStringLiteral("F_Ugovori_Lista"),
                        {[] { return new F_Ugovori_Lista; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::sales::ugovori
