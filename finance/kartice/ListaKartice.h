// The card screen's own list: the card lines with the running balance, converted into a
// currency at each line's rate, the "DONOS" row netted, and on the extended card the payment
// rows under each line. Headless, so the screen only binds and shows it.
#pragma once
#include "data/RecordSet.h"
#include "finance/kartice/clsPLKartica.h"
#include "masterdata/valute/clsKurs.h"

#include <QDateTime>
#include <QString>

namespace zorel::ListaKartice {

struct Postavke {
    int plId = 0, flId = 0;
    QString tip;  // "kupci", "dobavljaci", "zbirno"
    QDateTime od, doDana;
    bool predracuni = false;
    int srId = 0;  // 0: no invoice-status limit
    bool statusIR = true;
    int valId = 0;  // 0: dinars
    QString valOznaka;
    bool standardna = true;
};

// Datum, Datum_Valute, Datum_Knjizenja, Opis, Red_Br, Br_Dok, Lager, Duguje, Potrazuje, Stanje,
// Uplata, Napomena and the line's Id (0 on payment rows). The card is read through `k`, whose
// list is taken: k.rsLista is left empty.
RecordSet Napravi(clsPLKartica& k, const Postavke& p);

// The day rates of the currency mark over the lines' dates (Datum), in one read.
clsKurs::KurseviDana KurseviLinija(const QString& oznaka, RecordSet linije);

// The note of a payment row: under a statement line ("Izvod"), a cash line ("BLG...") or a
// document line; `veza` stands on the link as the link lists give it.
QString NapomenaUplate(const QString& opis, const RecordSet& veza);

}  // namespace zorel::ListaKartice
