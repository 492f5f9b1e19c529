/*
 * Gets the register form by name from modMetod, hands it the letter's id as a property and calls
 * its Show by name.
 */
#include "sales/pisma/OtvaranjeOdobrenja.h"

#include "core/modMetod.h"
#include "core/modOpsti.h"

#include <QMetaObject>
#include <QObject>
#include "data/Tekst.h"

namespace zorel::pisma {

void PonudiOtvaranjeOdobrenja(int pisId) {
    // The id is tested first, so without a letter no question appears.
    if (pisId <= 0 || modOpsti::PrikaziPoruku(3, 3, s("Odobrenje"),
                                              s("@elite li otvoriti novo knji`no odobrenje?")) !=
                          modOpsti::IzlazDa)
        return;
    QObject* lista = modMetod::NapraviFormu(s("F_Pisma_Lista"));
    if (!lista) return modMetod::MeniNijeDefinisan();
    // Set before Show, which can then already read it.
    lista->setProperty("lngPisId", pisId);
    QMetaObject::invokeMethod(lista, "Show");
}

}  // namespace zorel::pisma
