// What later documents took from one document line: customer sign-offs from an outgoing
// invoice line, retail sales and returns to the supplier from a goods-receipt line. The folder
// that owns such a document registers its source at start-up; with no source of a kind,
// nothing of it is taken.
#pragma once
#include "stock/pozicije/IzvoriPoVrsti.h"

#include <QString>

namespace zorel::UmanjenjaStavki {

enum class Vrsta {
    OdjaveKupca,            // customer sign-off lines, against Si_Rac.Sir_Id
    MaloprodajaPrijemnice,  // retail invoice lines, against Su_Pri.Sup_Id
    PovratiPrijemnice,      // supplier return lines, against Su_Pri.Sup_Id
};

// One source: a SELECT written by the owning folder (never built from data or input) with one
// row per document line and the columns
//   Stavka_Id the line it takes from,
//   Kolicina  the quantity.
// It binds no parameters of its own.
struct Izvor {
    Vrsta vrsta;
    QString naziv;  // for removing a source
    QString upit;
};

// The sources: registruj(izvor) (a kind and name already registered throws
// DvostrukaRegistracija) and odjavi(vrsta, naziv).
IzvoriPoVrsti<Izvor>& izvori();

// A SELECT of Stavka_Id and Kolicina over every source of the kind.
QString upit(Vrsta vrsta);
// What the kind took from each line, summed, as " LEFT JOIN (...) alias" on alias.Stavka_Id =
// `kljuc`, with its Kolicina.
QString spoj(Vrsta vrsta, const QString& alias, const QString& kljuc);
// Each goods-receipt line (Sup_Id, Rob_Id, Zlg_Id, Zup_Br_Dok) with what is left of it as
// Ostatak: received less sold on retail lines and returned to the supplier against it; a
// SELECT in parentheses.
QString ostaciPrijemnica();

}  // namespace zorel::UmanjenjaStavki
