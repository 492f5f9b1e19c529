// What the book of incoming invoices prints, without its window: the verification list's rows
// (rptKPR_Likvi), the tax-calculation book's rows (rptKnjigaUR), the statutory book's rows
// (rptKPR, columns P8 to P18 and P11a, the invoice's share not covered by advances) from the
// cost rows of the whole selection read at once, and the selection's header texts.
#pragma once
#include "data/RecordSet.h"
#include "purchasing/knjiga/KnjigaUlaznih.h"

#include <unordered_map>
#include <vector>

namespace zorel::knjigaUlaznih {

// The rows as shown (the list's filter and order) in the fields of rptKPR_Likvi, in the
// invoice's currency in the foreign series.
RecordSet ZaLikvidaturu(const RecordSet& prikazani, bool inostrani);

// The rows in the fields of rptKnjigaUR (the list's columns of the same names), in their order.
RecordSet ZaKnjiguUR(const RecordSet& prikazani);

// One cost row of an invoice as the statutory book reads it.
struct TrosakKPR {
    double iznos = 0, porez = 0, stopa = 0;
    bool odbija = false;    // the cost type's VAT is deductible
    bool robni = false;     // a goods row (no cost type)
    int trId = 0;           // goods type
    int zurIdIno = 0;       // the foreign invoice the row is tied to
    bool inoPorez = false;  // import VAT
};
// The cost rows by invoice; in the foreign series an invoice also takes the rows of other
// invoices tied to it.
using TroskoviKPR = std::unordered_map<int, std::vector<TrosakKPR>>;
// The cost rows of the selection's invoices (its dates and series), in one read.
TroskoviKPR TroskoviZaKPR(const SelekcijaKnjigeUR& sel);

// The rows of rptKPR from the list as shown (its order), one per invoice taken: every one,
// or with `bezNeplacenih` (the foreign series) only those whose currency rest is not above 0.
// Without a row, one "Nema dokumenata".
RecordSet ZaKPR(const RecordSet& prikazani, bool inostrani, bool bezNeplacenih,
                const TroskoviKPR& troskovi);

// The header texts: the document dates ("Datum dokumenta - ", empty without a date), the
// posting dates with, on a second line, the VAT dates (`pdv`: "Datum PDV-a - "), the
// selection's partner, unit, contract and payment lines, and the verification list's one text
// with its date lines first.
QString RazdobljeDokumenta(const SelekcijaKnjigeUR& sel);
QString RazdobljeKnjizenja(const SelekcijaKnjigeUR& sel, const QString& pdv);
QString SelekcijaKnjige(const SelekcijaKnjigeUR& sel);
QString SelekcijaLikvidature(const SelekcijaKnjigeUR& sel);

// "INOSTRANI RA^UNI" / "DOMA]I RA^UNI".
QString SerijaKnjige(bool inostrani);

// s_UR_Troskovi_Lista_Za_Knjigu in the procedure catalogue.
void registrujTroskoveZaKPR();

}  // namespace zorel::knjigaUlaznih
