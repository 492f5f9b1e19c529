// The service-billing register's invoice prints: the Dorazo family on rptIR_Dorazo (each member
// its differences over one frame), the tenant layout BREM, TIP 3 and Norvo on rpt_IR_Norvo, TIP 4
// on rpt_TIP_4_IR and the PELIKA choice. They print the invoice's stored lines (dinars) in the
// item grid's order, and stand in the registry of routines under kUsluge.
#pragma once
#include "sales/stampa/RutineIR.h"

namespace zorel::stampaIR {

// The rent item ("ZAKUP" in any case, trimmed) as its four cost lines; other items as they are.
// The shares sum to 1, so the lines carry the item's whole price, tax and value.
struct DeoZakupa {
    const char* opis;
    double udeo;
};
extern const DeoZakupa kDeloviZakupa[4];
bool JeZakup(const RecordSet& stavka);

// The members on rptIR_Dorazo; all of this register's routines.
void RegistrujClanoveDorazo();
void RegistrujRutineUsluga();

}  // namespace zorel::stampaIR
