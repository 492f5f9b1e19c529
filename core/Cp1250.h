// Text in the Windows-1250 code page: the files that the Parts read and write in the code page
// of the installation.
#pragma once
#include <QByteArray>
#include <QString>

namespace zorel::Cp1250 {

QString dekodiraj(const QByteArray& bajtovi);
// A character the code page lacks becomes '?'.
QByteArray kodiraj(const QString& tekst);

}  // namespace zorel::Cp1250
