/*
 * Holds one shared pointer for each kind of document, null until its side is registered; a caller
 * that has fetched a pointer keeps that side alive even if another replaces it.
 */
#include "stock/izbor/DokumentiIzbora.h"

namespace zorel::DokumentiIzbora {
namespace {
struct Strane {
    std::shared_ptr<Odjava> odjava;
    std::shared_ptr<Porudzbenica> porudzbenica;
    std::shared_ptr<UlaznaFaktura> faktura;
};
// Built on the first call, so a registration made during another file's static initialization
// finds it ready.
Strane& strane() {
    static Strane s;
    return s;
}
}  // namespace

std::shared_ptr<Odjava> registrujOdjavu(std::shared_ptr<Odjava> o) {
    return std::exchange(strane().odjava, std::move(o));
}
std::shared_ptr<Porudzbenica> registrujPorudzbenicu(std::shared_ptr<Porudzbenica> p) {
    return std::exchange(strane().porudzbenica, std::move(p));
}
std::shared_ptr<UlaznaFaktura> registrujUlaznuFakturu(std::shared_ptr<UlaznaFaktura> u) {
    return std::exchange(strane().faktura, std::move(u));
}
std::shared_ptr<UlaznaFaktura> ulaznaFaktura() { return strane().faktura; }
std::shared_ptr<Odjava> odjava() { return strane().odjava; }
std::shared_ptr<Porudzbenica> porudzbenica() { return strane().porudzbenica; }

}  // namespace zorel::DokumentiIzbora
