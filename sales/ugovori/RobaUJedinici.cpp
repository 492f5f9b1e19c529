#include "sales/ugovori/RobaUJedinici.h"

#include "masterdata/artikli/clsRoba.h"

#include <utility>

namespace zorel::sales::ugovori::RobaUJedinici {
namespace {
Mapiranje& mapiranje() {
    static Mapiranje m;
    return m;
}

int poSifri(int robId, const QString& sifra) {
    if (robId < 1) return 0;
    const int id = clsRoba().DajRobIdPoSifri(sifra, true, 0);
    return id > 0 ? id : 0;
}
}  // namespace

Mapiranje postavi(Mapiranje m) { return std::exchange(mapiranje(), std::move(m)); }

int NadjiRobIdUPoslovnojJedinici(int srv_lngRobId, const QString& srv_strSifra) {
    return mapiranje() ? mapiranje()(srv_lngRobId, srv_strSifra)
                       : poSifri(srv_lngRobId, srv_strSifra);
}

}  // namespace zorel::sales::ugovori::RobaUJedinici
