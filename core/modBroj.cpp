#include "core/modBroj.h"

#include "core/Zaokruzi.h"

#include <cmath>

namespace zorel::modBroj {

double DecimalniDeo(double broj) {
    const double deo = broj - std::floor(broj);
    // A tiny negative number would otherwise give exactly 1.
    return deo < 1.0 ? deo + 0.0 : std::nextafter(1.0, 0.0);
}

QString DajDecimale(double broj, int decimala) {
    const int mesta = decimala < 1 ? 7 : decimala;
    const double zaokruzen = ZaokruziNaParno(broj, mesta);
    if (std::floor(zaokruzen) > std::floor(broj)) return QStringLiteral("x");

    const double apsolutno = std::fabs(zaokruzen);
    const double deo = ZaokruziNaParno(apsolutno - std::floor(apsolutno), 7);
    if (deo == 0.0) return decimala == 2 ? QStringLiteral("00") : QStringLiteral("0");

    // Seven places written out and trailing zeros dropped is the shortest text of a value
    // rounded to seven places.
    QString tekst = QString::number(deo, 'f', 7);
    while (tekst.endsWith(u'0')) tekst.chop(1);
    if (tekst.startsWith(u"0.")) tekst.remove(0, 2);
    tekst.remove(u'.');
    return tekst;
}

}  // namespace zorel::modBroj
