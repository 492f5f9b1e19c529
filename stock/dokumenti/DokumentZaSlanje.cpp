#include "stock/dokumenti/DokumentZaSlanje.h"

#include <QHash>
#include <utility>

namespace zorel::dokumenti {
namespace {
QHash<QString, CitacZaSlanje>& citaci() {
    static QHash<QString, CitacZaSlanje> h;
    return h;
}
}  // namespace

CitacZaSlanje postaviCitacaZaSlanje(const QString& kod, CitacZaSlanje c) {
    CitacZaSlanje staro = citaci().value(kod);
    if (c)
        citaci().insert(kod, std::move(c));
    else
        citaci().remove(kod);
    return staro;
}

const CitacZaSlanje* citacZaSlanje(const QString& kod) {
    const auto i = citaci().constFind(kod.trimmed());
    return i == citaci().constEnd() ? nullptr : &i.value();
}

}  // namespace zorel::dokumenti
