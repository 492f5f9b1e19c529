// Working on a remote site's database and back (modBaza). The site chooser, the sign-in in the
// site's database and the reloading of the main window belong to the forms that own them;
// they are reached through the functions installed here.
#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace zorel::modBaza {

struct IzabranaLokacija {
    QString konString;  // Rac_ConnectionString
    QString naziv;      // Rac_NAZIV
};

// The site chooser; nothing when closed without a site.
std::function<std::optional<IzabranaLokacija>()> postaviIzborLokacije(
    std::function<std::optional<IzabranaLokacija>()> f);
// The sign-in on the newly opened database; true when it succeeded. Gives back the one it
// replaces.
std::function<bool()> postaviPrijavuNaUdaljenuBazu(std::function<bool()> f);
// Shows the main window again for the new user and firm, with the new status text.
std::function<void()> postaviPonovnoOtvaranjeGlavnog(std::function<void()> f);

// Status panel 3: "Server: lokalni" or "Server: " and the site's name.
QString StatusServera();

bool PoveziNaUdaljeniServer();
bool PoveziNaLokalniServer();

}  // namespace zorel::modBaza
