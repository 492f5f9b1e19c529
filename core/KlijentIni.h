// The client settings of "klijent.ini" and the help file, as the start-up reads them.
#pragma once
#include "data/Sesija.h"

#include <QDir>
#include <QString>

namespace zorel {

// Every section and key the start-up reads, with the folder defaults taken from the program
// folder (native separators, no trailing separator) and the "SC" device rule.
KlijentPodesavanja ProcitajKlijentIni(const QString& iniFajl, const QString& programFolder,
                                      QChar separator = QDir::separator());

// "Uputstvo.chm" of the installation, or an empty text when it is missing.
QString PomocniFajl(const QString& programFolder, QChar separator = QDir::separator());

}  // namespace zorel
