// The invoice line of one rent item for one tenant. The price is without VAT: the invoice line
// adds the item article's rate once.
#pragma once
#include <QString>

namespace zorel::stanarine {

struct Ulaz {
    QString sistemskiNaziv;  // Sst_Sistemski_Naziv
    double povrsina = 0;     // A, m2
    double bodova = 0;       // B
    double koeficijent = 0;  // K of the month
    double naplata = 1;      // P, the collected share (St_Procenat_Naplate / 100)
    double cena = 0;         // C, the item's unit price without VAT
    double stopa = 0;        // S, the article's rate in percent
    int clanova = 0;         // household members
    double iznosStruje = 0;  // the month's electricity with VAT
    bool imaGrejanje = false;
    QString nazivRobe;  // the article's name
    QString napomena;   // Rob_Napomena_OPO
    QString mesec;      // "Januar" ...
};

struct Stavka {
    bool naplacuje = true;  // false: no line (heating of an unheated unit)
    double kolicina = 0;
    double cena = 0;
    QString opis;
};

Stavka Obracunaj(const Ulaz& u);

}  // namespace zorel::stanarine
