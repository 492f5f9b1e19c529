// The send of documents to the agency at size, one engine (bench_Slanje.cpp).
#pragma once
#include "bench/ledger/Priprema.h"

namespace zorel::bench {

bool slanje(const Motor& m);
// Receiving at the agency at size (bench_Prijem.cpp).
bool prijem(const Motor& m);
// Retail invoices received at size (bench_PrijemMaloprodaje.cpp).
bool prijemMaloprodaje(const Motor& m);
// A fresh main database `ime` and transfer database `ime`_prenos, firm 1 and user 1: the
// transfer connection.
QSqlDatabase otvoriBazePrijema(const Motor& m, const char* ime);
// Delivery notes sent and taken in at size (bench_Otpremnice.cpp).
bool otpremnice(const Motor& m);
// The receiving screen at size (bench_PrenosLista.cpp).
bool prenosLista(const Motor& m);
// Code lists into a unit and the sales agent's synchronisation at size (bench_Sifarnici.cpp).
bool sifarniciISinhronizacija(const Motor& m);

}  // namespace zorel::bench
