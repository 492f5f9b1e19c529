// The parameters of the position procedures, shared by the files of clsSLG: each value carries
// its own type.
#pragma once
#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"

namespace zorel::parametriSLG {

inline modOpsti::Parametar par(const char* ime, const QVariant& v) {
    return parametri::vrednost(ime, v);
}
// The list with the active firm's @KomId.
inline DBAccess::Lista firma(DBAccess::Lista l = {}) {
    l << par("@KomId", sesija().lngKomId);
    return l;
}

}  // namespace zorel::parametriSLG
