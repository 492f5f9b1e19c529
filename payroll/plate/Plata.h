// The salary declared once: its header (Plate with the person, the account and the summed
// element columns the view gives) and its lines (Stavke_Plata with the scheme element's
// order, name and "Sort"), the records the add and change procedures write.
#pragma once
#include "core/Dokument.h"

#include <QString>

namespace zorel {

struct Plata {
    int id = 0, opId = 0, radId = 0, trId = 0;
    double start = 0, zvanje = 0, uslovi = 0, brutoOsnovica = 0, brutoSaMR = 0;
    double prosecnaVrednostCasa = -1;
    bool proknjizeno = false;
    // What the view gives beside the table.
    int flId = 0, radRedBr = 0;
    QString prezime, ime, jmbg, adresa, trBroj;
    double brojCasova = 0, bruto = 0, neto = 0, ostatak = 0, zaIsplatu = 0;
};

struct StavkaPlate {
    int id = 0, pltId = 0, sopId = 0;
    double procenat = 0, casova = 0, bodova = 0, dinara = 0;
    // The scheme element's.
    int redBr = 0, podRedBr = 0, sort = 0;
    QString naziv;
    bool unosiSe = false;
};

extern const std::span<const dokument::Polje<Plata>> kPlata;
extern const std::span<const dokument::Polje<StavkaPlate>> kStavkaPlate;
extern const dokument::Tabela kTabelaPlata, kTabelaStavkiPlata;
// "PLT": the salary with its dialog and the run's salary register; the lines are made from the
// scheme and changed one value row at a time.
dokument::Opis opisPlate();

}  // namespace zorel
