// A list's local copy (ui/forma/GridKolone.h) whose fields come from a declared record
// (core/Zapis.h): the list's own fields first (its key, names the list joins), then each
// declared column with the type of its member, a text at its declared width.
#pragma once
#include "core/Zapis.h"
#include "ui/forma/GridKolone.h"

#include <initializer_list>
#include <vector>

namespace zorel::forma {

namespace detalj {
template <class Z, class T>
T tipClana(T Z::*);
}

template <class K>
std::vector<PoljeKopije> poljaZapisa(std::span<const K> kolone,
                                     std::initializer_list<PoljeKopije> svoja) {
    std::vector<PoljeKopije> p(svoja);
    for (const K& k : kolone)
        p.push_back(std::visit(
            [&k](auto clan) -> PoljeKopije {
                using T = decltype(detalj::tipClana(clan));
                if constexpr (std::is_same_v<T, QString>)
                    return {k.kolona, AdoTip::adVarWChar, k.sirina > 0 ? k.sirina : 255};
                else if constexpr (std::is_same_v<T, int>)
                    return {k.kolona, AdoTip::adInteger, 4};
                else if constexpr (std::is_same_v<T, bool>)
                    return {k.kolona, AdoTip::adBoolean, 1};
                else if constexpr (std::is_same_v<T, double>)
                    return {k.kolona, AdoTip::adDouble, 8};
                else
                    return {k.kolona, AdoTip::adDate, 8};
            },
            k.clan));
    return p;
}

// The copy's empty set of those fields.
inline RecordSet noviSkup(std::span<const PoljeKopije> polja) {
    QVector<PoljeDefinicija> d;
    for (const PoljeKopije& f : polja) d.push_back({QLatin1String(f.ime), f.tip, f.velicina});
    return RecordSet::napravi(d);
}

}  // namespace zorel::forma
