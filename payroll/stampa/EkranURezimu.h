// A screen of another subsystem opened by its name in a mode: the open one or a new one, the
// property set before it shows, then shown modally or beside the main window. A name that
// yields no screen, or a screen without the property: "Meni nije definisan".
#pragma once
#include <QString>
#include <QVariant>

namespace zorel::stampaPlata {

void OtvoriURezimu(const QString& ime, const char* svojstvo, const QVariant& vrednost,
                   bool modalno);

}  // namespace zorel::stampaPlata
