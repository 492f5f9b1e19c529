/*
 * Runs the callback on a fresh clsIzvoz at most twice; the second run has blnPrepisi set and its
 * result is returned without another question.
 */
#include "exchange/IzvozSaPitanjem.h"

#include "core/modOpsti.h"
#include "exchange/clsIzvoz.h"

namespace zorel {

QString izveziSaPitanjem(const std::function<QString(clsIzvoz&)>& izvoz) {
    clsIzvoz prvi;
    const QString fajl = izvoz(prvi);
    // An empty path with no question also ends here, as "".
    if (!fajl.isEmpty() || prvi.strPitanje.isEmpty()) return fajl;
    if (modOpsti::PrikaziPoruku(3, 3, prvi.strNaslovPitanja, prvi.strPitanje) != modOpsti::IzlazDa)
        return {};
    clsIzvoz drugi;
    drugi.blnPrepisi = true;
    return izvoz(drugi);
}

}  // namespace zorel
