// The incoming invoice made from a goods receipt that has none: a domestic invoice with the
// receipt's VAT flag, dates, supplier, location, supplier's number and note, the receipt linked
// to it, its VAT and cost split taken from the receipt, all in one transaction.
#pragma once

namespace zorel::ulazniRacunIzPrijemnice {

// The new Zur_Id; 0 when the receipt is gone or already has an invoice, when clsZur.Dodaj
// refused (after its message) or on an error (reported; nothing written).
int Napravi(int zupId);

// Installs Napravi as the goods receipt register's command.
void Registruj();

}  // namespace zorel::ulazniRacunIzPrijemnice
