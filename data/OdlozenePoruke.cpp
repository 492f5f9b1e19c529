/*
 * Stands in as the message handler, turning each call into a closure in zadrzane_ that repeats it
 * on pre_ when isporuci or the destructor runs them.
 */
#include "data/OdlozenePoruke.h"

#include <utility>

namespace zorel::Poruke {

// pre_ is bound before the body installs this object; read afterwards, the handler would be this
// object itself.
OdlozenePoruke::OdlozenePoruke() : pre_(rukovalacPorukama()) { postaviRukovaocaPorukama(this); }

OdlozenePoruke::~OdlozenePoruke() {
    postaviRukovaocaPorukama(&pre_);
    for (const auto& p : std::exchange(zadrzane_, {})) p();
}

int OdlozenePoruke::poruka(int tip, int ikona, const QString& naslov, const QString& tekst) {
    // The texts are captured by value, since the caller's references may be gone by delivery.
    zadrzane_.push_back([=, this] { pre_.poruka(tip, ikona, naslov, tekst); });
    return IzlazKlikni;
}

int OdlozenePoruke::porukaSaDetaljem(int tip, int ikona, const QString& naslov,
                                     const QString& tekst, const QString& detalj) {
    zadrzane_.push_back([=, this] { pre_.porukaSaDetaljem(tip, ikona, naslov, tekst, detalj); });
    return IzlazKlikni;
}

void OdlozenePoruke::obavestenje(const QString& tekst, const QString& naslov) {
    zadrzane_.push_back([=, this] { pre_.obavestenje(tekst, naslov); });
}

void OdlozenePoruke::izvestajOGresci(const QString& tekst, const QString& prikaz,
                                     const QString& naslov) {
    zadrzane_.push_back([=, this] { pre_.izvestajOGresci(tekst, prikaz, naslov); });
}

void OdlozenePoruke::isporuci() {
    // With pre_ back in place, a message raised during delivery goes to it instead of into
    // zadrzane_.
    postaviRukovaocaPorukama(&pre_);
    for (const auto& p : std::exchange(zadrzane_, {})) p();
    postaviRukovaocaPorukama(this);
}

}  // namespace zorel::Poruke
