// The choice of the trial-balance dialog Izb_Datum, kept after it closes; free of widget
// headers so that clsFin asks through Prikazi.
#pragma once
#include <QDate>

namespace zorel::ledger::izvestaji {

struct IzborDatuma {
    QDate DatOd, DatDo;
    bool Klasa = false, Dvocifreni = false, Trocifreni = false;
    bool blnDatKnj = true;  // the period applies to the posting date
    bool Izbor = false;     // the user confirmed
};

IzborDatuma& izborDatuma();
// Shows Izb_Datum modally on these values.
void Prikazi(IzborDatuma& s);

}  // namespace zorel::ledger::izvestaji
