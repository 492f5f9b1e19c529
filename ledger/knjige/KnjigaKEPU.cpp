#include "ledger/knjige/KnjigaKEPU.h"

#include <optional>

namespace zorel::knjigaKEPU {
namespace {
std::optional<Knjiga>& registrovana() {
    static std::optional<Knjiga> k;
    return k;
}
}  // namespace

void registruj(Knjiga k) { registrovana() = std::move(k); }

const Knjiga* knjiga() { return registrovana() ? &*registrovana() : nullptr; }

}  // namespace zorel::knjigaKEPU
