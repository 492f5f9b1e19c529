// Sources of reserved quantities. The position lists subtract what documents of later
// subsystems (pre-invoices, customer orders, unposted invoices, delivery notes) hold back; the
// folder that owns such a document registers its source at start-up. With no source of a kind
// registered, nothing of that kind is reserved.
#pragma once
#include <QList>
#include <QString>
#include <QVariant>

namespace zorel::Rezervacije {

enum class Vrsta {
    Predracuni,               // pre-invoices from which no invoice was made
    Porudzbine,               // active customer orders not yet realised
    NeproknjizeniRacuni,      // outgoing invoices not posted
    RacuniBezOtpremnice,      // outgoing invoices not posted that have no delivery note
    NeproknjizeneOtpremnice,  // delivery notes not posted to stock
};

// One source: a SELECT written by the owning folder (never built from data or input) that
// returns one row per document line with the columns
//   Zlg_Id   the stock location of the document (Null when it has none),
//   Rob_Id   the article,
//   Datum    the document's date,
//   Vazi_Do  the last day the reservation holds (Null: no limit),
//   Kolicina the quantity reserved.
// It binds no parameters of its own. A line reserves while Vazi_Do is Null or today or later.
struct Izvor {
    Vrsta vrsta;
    QString naziv;  // for removing a source
    QString upit;
};

// A source of a kind and name already registered throws DvostrukaRegistracija.
void registruj(const Izvor& izvor);
void odjavi(Vrsta vrsta, const QString& naziv);
QList<Izvor> izvori(Vrsta vrsta);

// For the position lists: a SELECT of Zlg_Id, Rob_Id, Datum and Kolicina over every source of
// the kind whose lines still reserve; it binds ":RezDanas" (the program's today at midnight,
// danas()).
QString upit(Vrsta vrsta);
QVariant danas();

}  // namespace zorel::Rezervacije
