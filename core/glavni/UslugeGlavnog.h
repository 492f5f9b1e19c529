// What the main window uses of the folders above core: the firm's legal footer of the printouts
// and the repair of advance links. Each folder installs its own at registration; until then the
// footer does nothing and the repair answers "Meni nije definisan".
#pragma once
#include <QString>
#include <functional>

namespace zorel::glavni {

std::function<void()> postaviPodnozjeFirme(std::function<void()> f);
void PostaviPodnozjeFirme();

// After the active firm or its legal person was saved: the firm's row read again and the main
// window's status bar showing it.
void OsveziFirmu();
// How the open main window shows the firm again in its status bar; installed by the widget layer.
std::function<void()> postaviOsvezavanjeStatusa(std::function<void()> f);

// "Sredjivanje avansa": incoming, then outgoing advance links.
std::function<void()> postaviSredjivanjeAvansa(std::function<void()> f);
void SredjivanjeAvansa();

}  // namespace zorel::glavni
