// Showing a form modally. Every modal form goes through PrikaziModalno, so tests can answer
// choosers and dialogs without an event loop. The default calls the form's exec() by name,
// which keeps business code free of widget headers.
#pragma once
#include <QObject>
#include <functional>

namespace zorel::Modalno {

using Rukovalac = std::function<int(QObject* forma)>;

// Installs the handler; an empty function restores the default.
void postaviRukovaoca(Rukovalac r);
int PrikaziModalno(QObject* forma);

}  // namespace zorel::Modalno
