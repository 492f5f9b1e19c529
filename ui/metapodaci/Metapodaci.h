// What the metadata forms share: each row of a property list, the first view of a kind.
#pragma once
#include "data/RecordSet.h"
#include "ui/klase/clsKlase.h"

namespace zorel::metapodaci {

// `f` on each row of the set (a closed set has none).
template <class F>
void zaSvaki(RecordSet rs, F f) {
    if (!rs.IsOpen()) return;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) f(rs);
}

// The class's first view of the kind; 0 when it has none (then the kind has no properties).
inline int prviPrikaz(clsKlase& k, int klsId, int vpId) {
    k.IzlistajPrikaze(klsId, vpId);
    if (!k.rsPrikazi.IsOpen() || k.rsPrikazi.Eof()) return 0;
    return k.rsPrikazi.value(QStringLiteral("Pri_Id")).toInt();
}

}  // namespace zorel::metapodaci
