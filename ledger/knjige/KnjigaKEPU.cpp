/*
 * Keeps at most one registered book in a function-local static; the pointer from knjiga() leads
 * into it, so fetch it anew instead of keeping it across a registration.
 */
#include "ledger/knjige/KnjigaKEPU.h"

#include <optional>

namespace zorel::knjigaKEPU {
namespace {
std::optional<Knjiga>& registrovana() {
    static std::optional<Knjiga> k;
    return k;
}
}  // namespace

Knjiga registruj(Knjiga k) {
    Knjiga prethodna = registrovana().value_or(Knjiga{});
    if (k.Vidi || k.Dodaj || k.Izmeni)
        registrovana() = std::move(k);
    else
        registrovana().reset();
    return prethodna;
}

const Knjiga* knjiga() { return registrovana() ? &*registrovana() : nullptr; }

}  // namespace zorel::knjigaKEPU
