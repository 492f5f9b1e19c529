// A row for RecordSet::dodajRed from its values, each moved in: an initializer list would copy
// every value once more (for a text, through its type's copy).
#pragma once
#include <QList>
#include <QVariant>

#include <utility>

namespace zorel {

template <class... T>
QList<QVariant> redSkupa(T&&... vrednosti) {
    QList<QVariant> r;
    r.reserve(qsizetype(sizeof...(T)));
    (r.emplace_back(std::forward<T>(vrednosti)), ...);
    return r;
}

}  // namespace zorel
