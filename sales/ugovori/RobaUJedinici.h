// The article of the firm in a business unit's database (the transfer connection), for the
// contract transfer. The default is the articles register's: the unit's article of that code,
// created there from the local one when it has none; 0 when neither can be had. A caller may
// install another mapping (tests).
#pragma once
#include <QString>
#include <functional>

namespace zorel::sales::ugovori::RobaUJedinici {

// The unit's Rob_Id of the local article (its id and code); 0 when it has none.
using Mapiranje = std::function<int(int srv_lngRobId, const QString& srv_strSifra)>;

// Gives back the mapping it replaces; an empty function restores the default.
Mapiranje postavi(Mapiranje m);
int NadjiRobIdUPoslovnojJedinici(int srv_lngRobId, const QString& srv_strSifra);

}  // namespace zorel::sales::ugovori::RobaUJedinici
