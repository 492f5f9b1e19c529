// The choosers of the payroll runs. F_Obracun_Plata_Izbor " Izbor obracuna plata": the active
// firm's runs, the last one current; it gives Op_Id (0 when none was chosen) and Op_NAZIV, the
// month's name, a blank, the year, ": " and the type's name ("Decembar 2010: Ceo mesec").
// F_TOP_Izbor " Izbor tipa obračuna plata": the run types, filtered by any part of the name; it
// gives Top_Id (0 when none was chosen) and Top_NAZIV.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

struct F_Obracun_Plata_Izbor {
    static IzborOkvir::Opis opis();
    // The chooser as the program makes it by name.
    static IzborOkvir* napravi(QWidget* parent = nullptr);
    // The name of a run of that month and type.
    static QString Naziv(const QDate& mesec, const QString& tip);
};

struct F_TOP_Izbor {
    static IzborOkvir::Opis opis();
};

// The persons of the OD breakdown through Izb_Opcije: 1 "Radnici", 2 "Osniva~i", 3 "I
// radnici i osniva~i", 0 when cancelled.
int IzaberiOsobeOD();

}  // namespace zorel
