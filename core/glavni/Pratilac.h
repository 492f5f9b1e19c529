// The companion program: a separate program in the program folder that runs the processes the
// menu marks as its own, started with the active firm and the process.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace zorel::glavni {

// Starts a program detached with its arguments in its working folder; true when it started.
using Pokretac =
    std::function<bool(const QString& program, const QStringList& args, const QString& folder)>;

// Replaces the start (tests); an empty function restores QProcess::startDetached.
void postaviPokretac(Pokretac p);

// Starts the companion program (the setting strPratilac in the program folder) with
// "Kom_Id=<komId>" and "Proc_Id=<procId>"; nothing happens and false is returned when the
// file is missing.
bool PokreniPratioca(int komId, int procId);

}  // namespace zorel::glavni
