/*
 * Every message shown while the object lives is appended to `poruke` in call order, and the two
 * dialog calls then take their answer from the queue.
 */
#include "tests/support/TestRukovalac.h"
#include "core/modOpsti.h"
#include "data/modFont.h"

namespace zorel::test {

TestRukovalac::TestRukovalac() { Poruke::postaviRukovaocaPorukama(this); }
// Leaves no handler installed, whatever stood before; it comes off first, so the postponed report
// is not delivered to an object being destroyed.
TestRukovalac::~TestRukovalac() {
    Poruke::postaviRukovaocaPorukama(nullptr);
    Poruke::IsporuciOdlozeniIzvestaj();
}

int TestRukovalac::poruka(int tip, int ikona, const QString& naslov, const QString& tekst) {
    poruke.push_back({tip, ikona, naslov, tekst, false});
    return odgovor();
}

int TestRukovalac::porukaSaDetaljem(int tip, int ikona, const QString& naslov, const QString& tekst,
                                    const QString& detalj) {
    // Only the text passes through ZaPrikaz; the detail is appended unconverted.
    poruke.push_back(
        {tip, ikona, naslov, tekst + detalj, false, modFont::ZaPrikaz(tekst) + detalj});
    return odgovor();
}

// Each answer serves once: with {6, 7} queued, a third dialog gets IzlazKlikni.
int TestRukovalac::odgovor() {
    if (odgovori.empty()) return modOpsti::IzlazKlikni;
    const int o = odgovori.front();
    odgovori.pop_front();
    return o;
}

void TestRukovalac::obavestenje(const QString& tekst, const QString& naslov) {
    poruke.push_back({0, 0, naslov, tekst, true});
}

void TestRukovalac::izvestajOGresci(const QString& tekst, const QString& prikaz,
                                    const QString& naslov) {
    poruke.push_back({0, 0, naslov, tekst, true, prikaz});
}

}  // namespace zorel::test
