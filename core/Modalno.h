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

// Sees every form before it is shown, whatever handler shows it (the tests' guards).
using Posmatrac = std::function<void(QObject* forma)>;
// Installs the watcher and returns the one it replaces; an empty function removes it.
Posmatrac postaviPosmatraca(Posmatrac p);

}  // namespace zorel::Modalno
