#include "stock/dokumenti/DokumentZaSlanje.h"

#include <QHash>
#include <utility>

namespace zorel::dokumenti {
namespace {
template <class F>
QHash<QString, F>& registarZaSlanje() {
    static QHash<QString, F> h;
    return h;
}

template <class F>
F postavi(const QString& kod, F f) {
    F staro = registarZaSlanje<F>().value(kod);
    if (f)
        registarZaSlanje<F>().insert(kod, std::move(f));
    else
        registarZaSlanje<F>().remove(kod);
    return staro;
}

template <class F>
const F* nadji(const QString& kod) {
    const auto i = registarZaSlanje<F>().constFind(kod.trimmed());
    return i == registarZaSlanje<F>().constEnd() ? nullptr : &i.value();
}
}  // namespace

CitacZaSlanje postaviCitacaZaSlanje(const QString& kod, CitacZaSlanje c) {
    return postavi(kod, std::move(c));
}

const CitacZaSlanje* citacZaSlanje(const QString& kod) { return nadji<CitacZaSlanje>(kod); }

PisacPrijema postaviPisacaPrijema(const QString& kod, PisacPrijema p) {
    return postavi(kod, std::move(p));
}

const PisacPrijema* pisacPrijema(const QString& kod) { return nadji<PisacPrijema>(kod); }

}  // namespace zorel::dokumenti
