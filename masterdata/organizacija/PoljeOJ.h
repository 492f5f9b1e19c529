// The organisational unit of a declared code list's entry: its Oj_Id chosen through F_OJ_Izbor
// beside the label lblOJ (cmdOJ), the unit's name joined from Organizacione_Jedinice; the
// button clears a set unit.
#pragma once
#include "masterdata/sifarnici/Sifarnik.h"

namespace zorel::organizacija {

inline sifarnici::Polje poljeOJ(const QString& natpis) {
    return {.kolona = QStringLiteral("Oj_Id"),
            .natpis = natpis,
            .kontrola = QStringLiteral("OJ"),
            .parametar = QStringLiteral("@OjId"),
            .vrsta = sifarnici::Vrsta::Veza,
            .veza = {.tabela = QStringLiteral("Organizacione_Jedinice"),
                     .kolonaNaziva = QStringLiteral("Oj_Naziv"),
                     .izbor = QStringLiteral("F_OJ_Izbor"),
                     .izborId = QStringLiteral("Oj_Id"),
                     .izborNaziv = QStringLiteral("Oj_Naziv"),
                     .brisiKadJePostavljena = true}};
}

}  // namespace zorel::organizacija
