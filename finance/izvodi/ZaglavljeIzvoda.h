// The bank statement's header declared once (Zag_Izv with the account's and the currency's
// names): the record its dialogs bind, of the class's properties.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsZaglavljeIzvoda;

// Ids of 0 mean none.
struct ZaglavljeIzvoda {
    int id = 0, trId = 0, valId = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    double kurs = 0;
    QString napomena;
    bool proknjizeno = false;
    // What the reference fields show: the bank and the account's number, the currency.
    QString racun, valuta;
};

extern const std::span<const dokument::Polje<ZaglavljeIzvoda>> kZaglavljeIzvoda;

// The record of the class's properties.
ZaglavljeIzvoda zaglavljeIzvoda(const clsZaglavljeIzvoda& c);

}  // namespace zorel
