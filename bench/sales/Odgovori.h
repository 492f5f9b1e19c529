// A message handler for the sales benchmarks: answers "Da" to the one kind of question the
// measured tool asks, "Ne" to anything else, and counts the other messages.
#pragma once
#include "bench/ledger/Priprema.h"

#include <cstdio>

namespace zorel::bench {

class OdgovorDa : public modOpsti::RukovalacPorukama {
  public:
    explicit OdgovorDa(int tipPitanja) : tip_(tipPitanja) {
        modOpsti::postaviRukovaocaPorukama(this);
    }
    ~OdgovorDa() override { modOpsti::postaviRukovaocaPorukama(nullptr); }
    int poruka(int tip, int, const QString& naslov, const QString& tekst) override {
        if (tip == tip_) return modOpsti::IzlazDa;
        if (++ostalo <= 5)
            std::fprintf(stderr, "poruka: %s: %s\n", qPrintable(naslov), qPrintable(tekst));
        return modOpsti::IzlazNe;
    }
    void obavestenje(const QString& tekst, const QString&) override {
        if (++ostalo <= 5) std::fprintf(stderr, "obavestenje: %s\n", qPrintable(tekst));
    }
    int ostalo = 0;

  private:
    int tip_;
};

}  // namespace zorel::bench
