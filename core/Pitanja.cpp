#include "core/Pitanja.h"

#include "core/modOpsti.h"

namespace zorel {

bool Potvrdi(const std::vector<Pitanje>& pitanja) {
    for (const Pitanje& p : pitanja) {
        const int odgovor = modOpsti::PrikaziPoruku(3, 3, p.naslov, p.tekst);
        if (p.samoDa ? odgovor != modOpsti::IzlazDa : odgovor == modOpsti::IzlazNe) return false;
    }
    return true;
}

}  // namespace zorel
