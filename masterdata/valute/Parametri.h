// The parameter entries the classes of this topic pass.
#pragma once
#include "core/modOpsti.h"
#include "data/RecordSet.h"

#include <QDateTime>

namespace zorel::valute {

inline modOpsti::Parametar ceo(const char* ime, int v) {
    return modOpsti::NapraviParametar(QLatin1String(ime), AdoTip::adInteger, 4, v);
}
inline modOpsti::Parametar broj(const char* ime, double v) {
    return modOpsti::NapraviParametar(QLatin1String(ime), AdoTip::adDouble, 8, v);
}
inline modOpsti::Parametar datum(const char* ime, const QDateTime& v) {
    return modOpsti::NapraviParametar(QLatin1String(ime), AdoTip::adDate, 8, v);
}
// A text cut to the parameter's size.
inline modOpsti::Parametar tekst(const char* ime, int sirina, const QString& v,
                                 int tip = AdoTip::adVarWChar) {
    return modOpsti::NapraviParametar(QLatin1String(ime), tip, sirina, v.left(sirina));
}

}  // namespace zorel::valute
