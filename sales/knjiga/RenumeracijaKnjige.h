// Renumbering of an invoice book in the order its register shows: the question, then every
// listed invoice's ordinal from 1 in one transaction (a failure, reported, leaves every ordinal
// as it was). Invoices outside the list keep theirs; where the book's unique ordinals forbid
// the repeat that makes, the renumbering fails so.
#pragma once
#include <QList>
#include <QString>

namespace zorel::sales::knjiga {

enum class KnjigaRenumeracije { Ulazna, Izlazna };

// The book's invoices `ids` numbered 1, 2, ... in their order; false after a reported failure.
bool Renumerisi(KnjigaRenumeracije knjiga, const QList<int>& ids);

// "Program }e sada ra~unima dodeliti nove redne brojeve.  Jeste li sigurni ?" under `naslov`:
// "Ne" stops (false), any other answer goes on; with `samoDa` only "Da" goes on.
bool PitajZaRenumeraciju(const QString& naslov, bool samoDa = false);

}  // namespace zorel::sales::knjiga
