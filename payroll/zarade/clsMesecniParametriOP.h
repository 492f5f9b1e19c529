// clsMesecniParametriOP: the statutory figures of each month (Mesecni_Parametri_Obracuna_Zarada),
// one list for the whole database: average wages, working days and hours, the minimum hour
// value and contribution base, the non-taxable amounts and the holiday hours. Rows are never
// deleted; a month has at most one row.
#pragma once
#include "data/RecordSet.h"

#include <QDate>

namespace zorel {

class clsMesecniParametriOP {
  public:
    clsMesecniParametriOP();
    ~clsMesecniParametriOP();
    clsMesecniParametriOP(const clsMesecniParametriOP&) = delete;
    clsMesecniParametriOP& operator=(const clsMesecniParametriOP&) = delete;

    // The nine figures of a month, in the order of Dodaj and Izmeni.
    struct Vrednosti {
        double prosecnaZaradaUPrivredi = 0, prosecnaZaradaURepublici = 0;
        int brojRadnihDana = 0, brojRadnihSati = 0;
        double minimalnaVrednostCasa = 0, minimalnaOsnovica = 0, neoporeziviIznos = 0;
        int brojSatiPraznika = 0;
        double neoporeziviPIO = 0;
    };

    RecordSet rsLista;
    RecordSet rsJedno;

    bool Izlistaj();
    // The new Mpoz_Id; -1 when the procedure gave none; 0 after a reported error.
    int Dodaj(const QDate& datMesec, int lngRedBr, const Vrednosti& v);
    // Month and ordinal never change.
    bool Izmeni(int lngMpozId, const Vrednosti& v);
    // Whether the month has a row (an empty answer counts as one).
    bool PostojiProcenat(int intGodina, int intMesec);
    // The month's row, or none, into rsJedno.
    bool VidiPoDatumu(int intGodina, int intMesec);
};

}  // namespace zorel
