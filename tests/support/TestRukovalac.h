// Answers the message dialog in tests and records every message shown.
#pragma once
#include "core/modOpsti.h"

#include <deque>
#include <vector>

namespace zorel::test {

struct ZabelezenaPoruka {
    int tip = 0;
    int ikona = 0;
    QString naslov;
    QString tekst;
    bool obavestenje = false;  // a plain message box rather than the message dialog
    QString prikaz;  // an error report or a message with a detail as it is shown; else empty
};

// Installs itself for its lifetime. poruka() answers from `odgovori` in order, then 5.
class TestRukovalac : public Poruke::RukovalacPorukama {
  public:
    TestRukovalac();
    ~TestRukovalac() override;

    int poruka(int tip, int ikona, const QString& naslov, const QString& tekst) override;
    // Recorded with `tekst` the text and detail joined.
    int porukaSaDetaljem(int tip, int ikona, const QString& naslov, const QString& tekst,
                         const QString& detalj) override;
    void obavestenje(const QString& tekst, const QString& naslov) override;
    void izvestajOGresci(const QString& tekst, const QString& prikaz,
                         const QString& naslov) override;
    bool odlazeIzvestaj() override { return odlaze; }

    std::vector<ZabelezenaPoruka> poruke;
    std::deque<int> odgovori;
    // Whether a refusal's report waits for the failure message, as on the screen.
    bool odlaze = false;

  private:
    int odgovor();
};

}  // namespace zorel::test
