// ElementSheme: one element of the payroll scheme as its dialog keeps it. "Broj" is the element's
// one number: its sub-order below a parent, its order at the top level (the view reads it so).
#pragma once
#include "core/Zapis.h"

#include <span>

namespace zorel::payroll {

struct ElementSheme {
    QString strNaziv;
    int intBroj = 0;
    double dblProcenat = 0;
    bool blnAktivan = true;
    bool blnUnosiSe = true;
};

using KolonaElementa = zapis::Kolona<ElementSheme>;
inline constexpr KolonaElementa kKoloneElementaSheme[] = {
    {"Naziv", "Sop_Naziv", zapis::Vrsta::Tekst, 70, &ElementSheme::strNaziv},
    {"Broj", "Broj", zapis::Vrsta::Broj, 0, &ElementSheme::intBroj},
    {"Procenat", "Sop_Procenat", zapis::Vrsta::Broj, 0, &ElementSheme::dblProcenat},
    {"Aktivan", "Sop_Aktivan", zapis::Vrsta::Logicki, 0, &ElementSheme::blnAktivan},
    {"UnosiSe", "Sop_Unosi_Se", zapis::Vrsta::Logicki, 0, &ElementSheme::blnUnosiSe},
};
inline constexpr std::span<const KolonaElementa> kElementSheme(kKoloneElementaSheme);

}  // namespace zorel::payroll
