// What the payment references of a public-revenue payee read from later subsystems: the code
// of a payroll scheme element and the lines of the active firm's posting scheme of a document
// code. Each owning folder installs its part at start-up; until then the reference is empty.
// A service reports a failure by throwing.
#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace zorel::UslugePozivaNaBroj {

struct StavkaSheme {
    QString Ke_Naziv;  // element name
    bool Sh_Dugovna = false;
    QString Kon_Konto;
};

// Sop_Element of the payroll scheme element.
using ElementSheme = std::function<QString(int lngSopId)>;
// The lines of the first posting scheme of the active firm whose Dok_Oznaka is the code;
// nullopt when the firm has no such scheme.
using StavkeSheme =
    std::function<std::optional<std::vector<StavkaSheme>>(const QString& strDokOznaka)>;

ElementSheme postaviElementSheme(ElementSheme f);  // an empty function removes it
StavkeSheme postaviStavkeSheme(StavkeSheme f);
const ElementSheme& elementSheme();
const StavkeSheme& stavkeSheme();

}  // namespace zorel::UslugePozivaNaBroj
