// The untyped parameters of the position lists' procedures, shared by the files of clsSLG.
#pragma once
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"

namespace zorel::parametriSLG {

inline modOpsti::Parametar par(const QString& ime, const QVariant& v) {
    return modOpsti::NapraviParametar(ime, 0, 0, v);
}
inline modOpsti::Parametar par(const char* ime, const QVariant& v) {
    return par(QLatin1String(ime), v);
}
// The list with the active firm's @KomId.
inline DBAccess::Lista firma(DBAccess::Lista l = {}) {
    l << par("@KomId", sesija().lngKomId);
    return l;
}

}  // namespace zorel::parametriSLG
