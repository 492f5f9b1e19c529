#include "stock/izbor/DokumentiIzbora.h"

namespace zorel::DokumentiIzbora {
namespace {
struct Strane {
    std::shared_ptr<Odjava> odjava;
    std::shared_ptr<Porudzbenica> porudzbenica;
    std::shared_ptr<UlaznaFaktura> faktura;
};
Strane& strane() {
    static Strane s;
    return s;
}
}  // namespace

void registrujOdjavu(std::shared_ptr<Odjava> o) { strane().odjava = std::move(o); }
void registrujPorudzbenicu(std::shared_ptr<Porudzbenica> p) {
    strane().porudzbenica = std::move(p);
}
void registrujUlaznuFakturu(std::shared_ptr<UlaznaFaktura> u) { strane().faktura = std::move(u); }
std::shared_ptr<UlaznaFaktura> ulaznaFaktura() { return strane().faktura; }
std::shared_ptr<Odjava> odjava() { return strane().odjava; }
std::shared_ptr<Porudzbenica> porudzbenica() { return strane().porudzbenica; }

}  // namespace zorel::DokumentiIzbora
