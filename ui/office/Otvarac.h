// Otvarac: how a Word or Excel file is opened for the user. The default hands the file to the
// system's application for it; tests replace it.
#pragma once
#include <QString>
#include <functional>

namespace zorel::Otvarac {

using Funkcija = std::function<void(const QString& putanja)>;

// Installs the opener; an empty function restores the default.
void postavi(Funkcija f);
void otvori(const QString& putanja);

}  // namespace zorel::Otvarac
