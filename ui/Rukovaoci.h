// The widget handlers of messages: F_Poruka for the message dialog, a QMessageBox for the plain
// message box: the message interface of the data library. The program installs them at
// start-up; tests install their own.
#pragma once
#include "core/modOpsti.h"

namespace zorel {

class RukovalacPorukamaWidget : public Poruke::RukovalacPorukama {
  public:
    int poruka(int tip, int ikona, const QString& naslov, const QString& tekst) override;
    int porukaSaDetaljem(int tip, int ikona, const QString& naslov, const QString& tekst,
                         const QString& detalj) override;
    void obavestenje(const QString& tekst, const QString& naslov) override;
    void izvestajOGresci(const QString& tekst, const QString& prikaz,
                         const QString& naslov) override;
    bool odlazeIzvestaj() override;
};

void instalirajRukovaoce();

}  // namespace zorel
