// The texts of a book letter's printed note with the VAT part, from the letter and its invoice
// lines: the title and the notice by the letter's sign, the basis, the partner label, the
// description with a single invoice of a side, the table of a side with more lines and the
// totals text. The two rate lines of the totals take the rates of the letter's lines (highest
// first, captions with the real rate); "Sve ukupno" adds every line.
#pragma once
#include <QDate>
#include <QString>
#include <vector>

namespace zorel::kassaPisma {

struct Racun {
    QString broj;  // Zir_Br_Dok / Zur_Br_Dok
    double iznos = 0, porez = 0, stopa = 0;
};

struct Pismo {
    QString brDok, vrstaOznaka, vrstaNaziv, opis;
    QDate datum;
    double duguje = 0, potrazuje = 0, dugujePorez = 0, potrazujePorez = 0, stopa = 0;
    std::vector<Racun> izlazni, ulazni;  // lines against outgoing and incoming invoices
};

// A record of the invoice table.
struct Red {
    QString racun;
    double osnovica = 0, stopa = 0, porez = 0, ukupno = 0;
};

struct Kassa {
    QString naslov;    // lblRacun
    QString napomena;  // txtNapomenaZaPDV
    QString osnov;     // txtOsnov
    QString lblKupac;  // "Kupac:" / "Dobavlja~:"
    QString datum;     // dd.MM.yyyy
    QString opis;      // txtOpis
    QString ukupno;    // txtUkupno
    std::vector<Red> redovi;
    bool zaglavlje = false;  // secZaglavlje
};

// The notice as the layout stores it.
QString NapomenaZaPDV();
Kassa SaPDV(const Pismo& p);
// The short note: always a credit note's title, no notice and no table, the trimmed description
// and a line break followed by every outgoing invoice with its amount in dinars.
Kassa BezPDV(const Pismo& p);

}  // namespace zorel::kassaPisma
