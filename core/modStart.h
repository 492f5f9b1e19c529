// modStart: the program's start-up and its orderly end.
#pragma once
#include <QString>
#include <functional>

namespace zorel::modStart {

// The start-up in its order: help file, "klijent.ini", the main connection, the interface
// language, the system parameters, the sign-in form, the business kind. Returns false when
// the connection failed and the program is to end.
bool Main();

// Reads "klijent.ini" from the program folder into the session, with the folder defaults, and
// the configured database login.
void ProcitajPodesavanja(const QString& programFolder);

void PostaviJezik();
void UcitajParametre();
// Closes the connection, unloads every form but the main window and ends the program.
void ZavrsiProgram();

// Until the languages and the system parameters are built, start-up calls these; each later
// folder installs its own at registration.
void postaviNalazacJezika(std::function<int(const QString& naziv)> f);
void postaviUcitavanjeParametara(std::function<void()> f);
// The sign-in form is opened through this, so the sign-in folder can supply it.
void postaviPrijavu(std::function<void()> f);

}  // namespace zorel::modStart

namespace zorel::modMetod {
void PostaviVrstuDelatnosti();
}
