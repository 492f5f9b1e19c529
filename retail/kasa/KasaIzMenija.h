// The fiscal device's reports started from the main menu: the period is chosen here, on the
// screen's side, and handed to the device command.
#pragma once
#include "retail/kasa/clsKasa.h"

namespace zorel {

namespace kasa {
// The period chooser (first and last day); potvrdjen tells whether it was confirmed.
Period izaberiPeriod();
}  // namespace kasa

// What the menu yields for "clsKasa": the device class, its period reports asking first.
class KasaIzMenija : public clsKasa {
    Q_OBJECT
  public:
    Q_INVOKABLE bool BMCP32_PeriodicniPregled();
    Q_INVOKABLE bool SC_PeriodicniPregled();
    Q_INVOKABLE bool Kolibri_PeriodicniPregled();
    // Not asked for WINGS, which the command refuses.
    Q_INVOKABLE bool METALINK_PeriodicniPregled();
    Q_INVOKABLE bool EPSON_PeriodicniPregled();
    Q_INVOKABLE bool HCP_PeriodicniPregled();
    // Asked only for WINGS; another type gets "Greska!".
    Q_INVOKABLE void Wings_PeriodicniPregled();
};

}  // namespace zorel
