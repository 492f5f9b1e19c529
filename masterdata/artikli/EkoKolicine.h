// Sources of the eco-tax quantities: the articles that documents of later subsystems import,
// produce and export. The folder that owns such a document registers its source at start-up;
// with no source of a kind registered, that quantity is 0.
//
// Q_Eko_S is the query over every source: one row per article of the active firm and day that
// has a quantity, with Rob_Id, Rob_Sifra, Rob_Naziv, Jm_Oznaka, Rob_Masa, Datum and the sums
// Uvezeno, Proizvedeno and Izvezeno.
#pragma once
#include <QList>
#include <QString>

namespace zorel::EkoKolicine {

enum class Vrsta { Uvezeno, Proizvedeno, Izvezeno };

// One source: a SELECT written by the owning folder (never built from data or input) that
// returns one row per document line with the columns
//   Rob_Id   the article,
//   Datum    the document's day (midnight),
//   Kolicina the quantity in the article's unit.
// It binds no parameters of its own.
struct Izvor {
    Vrsta vrsta;
    QString naziv;  // for removing a source
    QString upit;
};

// A source of a kind and name already registered throws DvostrukaRegistracija.
void registruj(const Izvor& izvor);
void odjavi(Vrsta vrsta, const QString& naziv);

// Q_Eko_S, narrowed to the firm ":EkoKomId" and the days ":EkoOd" to ":EkoDo" (inclusive).
QString upit();

}  // namespace zorel::EkoKolicine
