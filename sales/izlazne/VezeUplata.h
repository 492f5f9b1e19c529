// The payment links of one document, which the bank and cash folder keeps: the invoice books
// list a document's links, move one onto another document and split one through these calls,
// and that folder supplies them at start-up. Every call raises Greska when it fails (so the
// caller's transaction guard undoes the rest); without the folder a document has no links.
#pragma once
#include "data/RecordSet.h"

#include <QString>
#include <functional>

namespace zorel::sales::izlazne {

// A document a link pays: its key column in the links ("Zur_Id", "Zupr_Id") and its id.
struct DokumentVeze {
    QString kljuc;
    int id = 0;
};

struct UslugeVeza {
    // The document's links (statement and cash desk): Upl_Id, Siz_Id, Sblg_Id (0 when none),
    // Upl_Duguje, Upl_Potrazuje, Ziz_Br_Dok, Ziz_Datum, in the order of their money lines.
    std::function<RecordSet(const DokumentVeze&)> veze;
    // The link now pays that document and no other.
    std::function<void(int uplId, const DokumentVeze&)> premesti;
    // The link's amounts.
    std::function<void(int uplId, double duguje, double potrazuje)> izmeni;
    // A new link of the same money line (statement line or cash line) paying the document,
    // neither principal nor interest; its Upl_Id.
    std::function<int(int sizId, int sblgId, const DokumentVeze&, double duguje, double potrazuje)>
        dodaj;
};

void postaviUslugeVeza(UslugeVeza u);
const UslugeVeza& uslugeVeza();

// The document's links; an empty set without the payment folder.
RecordSet VezeDokumenta(const DokumentVeze& d);

// A payment order filled for a document: the boxes of the payment-order form, the texts as
// shown. An empty `racunDuznika` leaves that box as the form has it.
struct NalogVirmana {
    int plIdPrimaoca = 0;
    QString duznik, primalac, svrha, sifra, valuta, iznos, racunDuznika, pozivDuznika,
        racunPrimaoca, pozivPrimaoca;
};
// The print of two payment orders (the form shown with the order filled, then "Dva virmana ?"),
// supplied by the payment-order folder; "Meni nije definisan" without it.
void postaviStampuVirmana(std::function<void(const NalogVirmana&)> f);
void StampajDvaVirmana(const NalogVirmana& n);

}  // namespace zorel::sales::izlazne
