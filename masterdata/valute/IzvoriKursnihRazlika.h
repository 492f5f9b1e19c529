// What the exchange-difference procedures need of documents that later folders own: the open
// foreign-currency invoices of a firm (incoming: purchasing, outgoing: sales) and the date of a
// bank statement (finance). Each owner registers its source at start-up; without one, the
// calculation finds no invoices of that kind and a statement's date sets no limit.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QVariant>
#include <functional>

namespace zorel::KursneRazlike {

enum class Vrsta { Ulazni, Izlazni };  // Zur_Id, Zir_Id

struct Izvor {
    // The firm's invoices in the currency dated up to the day and still open on it: Pl_Id, Id
    // (the invoice), Iznos (the open amount in the currency, > 0), Kurs (the invoice's own rate).
    std::function<RecordSet(const QSqlDatabase& db, int komId, int valId, const QDateTime& datum)>
        otvorene;
    // The invoice's ordinal (Zur_Red_Br / Zir_Red_Br) for the lines; Null when unknown.
    std::function<QVariant(const QSqlDatabase& db, int id)> redniBroj;
};

void registruj(Vrsta v, Izvor izvor);
void odjavi(Vrsta v);
const Izvor* izvor(Vrsta v);

// The date of a bank statement (Ziz_Id); an invalid value when unknown.
using DatumIzvoda = std::function<QDateTime(const QSqlDatabase& db, int zizId)>;
DatumIzvoda postaviDatumIzvoda(DatumIzvoda d);
QDateTime datumIzvoda(const QSqlDatabase& db, int zizId);

}  // namespace zorel::KursneRazlike
