#include "sales/ugovori/RobaUJedinici.h"

#include "masterdata/artikli/clsRoba.h"

#include <utility>

namespace zorel::sales::ugovori::RobaUJedinici {
namespace {
Mapiranje& mapiranje() {
    static Mapiranje m;
    return m;
}

// The articles register's mapping: the unit's article of that code, created there from the
// local one when it has none.
int uJedinici(int robId, const QString& sifra) {
    const int id = clsRoba().NadjiRobIdUPoslovnojJedinici(robId, sifra);
    return id > 0 ? id : 0;
}
}  // namespace

Mapiranje postavi(Mapiranje m) { return std::exchange(mapiranje(), std::move(m)); }

int NadjiRobIdUPoslovnojJedinici(int srv_lngRobId, const QString& srv_strSifra) {
    return mapiranje() ? mapiranje()(srv_lngRobId, srv_strSifra)
                       : uJedinici(srv_lngRobId, srv_strSifra);
}

}  // namespace zorel::sales::ugovori::RobaUJedinici
