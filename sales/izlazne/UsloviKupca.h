// What a new outgoing document takes from its buyer: the buyer's business unit, the payment term
// and the due date. The invoice dialog applies it when the buyer is chosen, and every document
// made from another (a delivery note, an order, a pre-invoice) applies it to the buyer it takes.
#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

namespace zorel::usloviKupca {

// The due date's distance when the buyer sets none.
inline constexpr int kPodrazumevaniRok = 10;

struct Uslovi {
    int pjId = 0;  // the buyer's unit; 0 when none (or it is not the buyer's)
    QString pjNaziv;
    int dana = kPodrazumevaniRok;  // the payment term in days
    bool odKupca = false;          // the term is the source's or the buyer's, not the default
    QDateTime valuta;              // the due date, `dana` days after the document's date
};

// The legal person's payment term in days; 0 when it sets none.
int RokPlacanja(int plId);

// The terms of a document dated `datum` for the legal person `plId` and its unit `pjId`: the
// unit when it is the buyer's; the due date `valutaIzvora` of the source document when it lies
// after `datum`; else the buyer's term from `datum` (`rok` when above 0, as a chooser read it,
// else the stored one), else the default.
Uslovi Za(int plId, int pjId, const QDate& datum, const QDateTime& valutaIzvora = {}, int rok = 0);

}  // namespace zorel::usloviKupca
