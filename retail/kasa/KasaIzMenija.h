// The fiscal device's reports started from the main menu: the period is chosen here, on the
// screen's side, and handed to the device command.
#pragma once
#include "retail/kasa/clsKasa.h"

namespace zorel {

namespace kasa {
// The period chooser (first and last day); potvrdjen tells whether it was confirmed.
Period izaberiPeriod();
// Before the device's day closing: today's receipts posted but not fiscalised are named and
// the cashier asked; true when there are none or on "Da".
bool potvrdiZatvaranjeDana();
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
    // The day closings (the daily reports of HCP, BMCP32 and Kolibri close the day as the
    // screen's day closing does), each after potvrdiZatvaranjeDana.
    Q_INVOKABLE bool METALINK_Zatvaranje_Dana();
    Q_INVOKABLE void Wings_ZatvaranjeDana();
    Q_INVOKABLE bool EPSON_Zatvaranje_Dana();
    Q_INVOKABLE bool BMCP32_Zatvaranje_Dana();
    Q_INVOKABLE bool BMCP32_Dnevni_Izvestaj();
    Q_INVOKABLE bool SC_Zatvaranje_Dana();
    Q_INVOKABLE bool HCP_Dnevni_Izvestaj();
    Q_INVOKABLE bool Kolibri_Dnevni_Izvestaj();
};

}  // namespace zorel
