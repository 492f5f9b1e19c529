// The screen's side of the invoicing runs: each asks its dialogs (the location, the days or the
// period, the firm's account, the rate, the option, the questions) and gives the answers to the
// run of clsZir; a tenant run that needs another starting ordinal or a contract's location is
// asked for it and run again.
#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

namespace zorel::fakturisanje {

// The firm's only stock location, else the chooser's; 0 when none was chosen.
int izaberiLager();
// Izb_Dana for one date / a period; false when cancelled.
bool izaberiDan(const QString& naslov, const QDate& podrazumevani, QDate& dan);
bool izaberiPeriod(const QString& naslov, QDate& od, QDate& doDana);
// The firm's own account; 0 when none was chosen.
int izaberiRacun(int plIdFirme);
// Izb_Broj titled "Fakturisanje" with the input's caption, opening on `predlog` when not
// empty; the number typed (broj keeps it), false when cancelled.
bool unesiBroj(const QString& naslov, const QString& labela, double& broj,
               const QString& predlog = {});
// Izb_Opcije: 1 .. n, 0 without a choice.
int izaberiOpciju(const QStringList& opcije);

// One invoice per active contract of the chosen billing mode (2 or 3; 0 without a choice).
void MesecnoFakturisanje();
// Tenant billing from the month's rent items / from the contracts of a chosen mode.
void MesecnoFakturisanje_BREM_Stanarine();
void MesecnoFakturisanje_BREM_Po_Ugovorima();
// The period's uninvoiced delivery notes.
void MesecnoFakturisanjeZaPekare();

}  // namespace zorel::fakturisanje
