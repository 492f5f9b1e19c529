// modStart: the program's start-up and its orderly end.
#pragma once
#include "core/modMetod.h"

#include <QString>
#include <functional>

namespace zorel::modStart {

// The start-up in its order: help file, "klijent.ini", the main connection, the interface
// language, the system parameters, the sign-in form, the business kind. The sign-in step runs
// as one plain sequence: the form loads, and a user without a password is signed in, the firm
// chosen and the main window opened before it returns. Returns false when the program is to
// end: the connection failed, the program was ended, or no window is open.
bool Main();

// Reads "klijent.ini" from the program folder into the session, with the folder defaults, and
// the configured database login.
void ProcitajPodesavanja(const QString& programFolder);

// lngJzId: the id of the language strJezik names; 0 when Jezici has none of that name.
void PostaviJezik();
void UcitajParametre();
// Stamps the exit time of the current sign-in row, closes the connection, unloads every form
// but the main window and ends the program.
void ZavrsiProgram();
// ZavrsiProgram was called since start-up (the program ends even when no event loop runs yet).
bool ProgramZavrsen();

// The firm choice of the sign-in (blnPostavi true: the default firm is taken without asking and
// the chosen firm becomes lngKomId) and of a change of firm (false: the chooser whenever there
// is more than one firm; the caller sets lngKomId). Loads the firm into the shared clsKomitent
// and sets blnPoslovnaJedinica, strSlikePath and blnSerijskiBrojevi. Returns the Kom_Id, 0 when
// none was chosen, -1 when the user may work in no firm.
int IzaberiKomitenta(bool blnPostavi);

// Shows the main window (a second show of an open one changes nothing).
void PrikaziGlavni();

// Until the system parameters are built, start-up calls this; their folder installs its own at
// registration.
std::function<void()> postaviUcitavanjeParametara(std::function<void()> f);
// The sign-in form is opened through this, so the sign-in folder can supply it.
std::function<void()> postaviPrijavu(std::function<void()> f);
// The main window is shown through this, so the main window's folder can supply it.
std::function<void()> postaviGlavniProzor(std::function<void()> f);
// The firm chooser (F_Komitenti_Izbor) over clsKomitent's list: the chosen Kom_Id, below 1 when
// none was chosen. Installed by the widget layer; until then nothing is chosen.
std::function<int()> postaviIzborKomitenta(std::function<int()> f);

}  // namespace zorel::modStart
