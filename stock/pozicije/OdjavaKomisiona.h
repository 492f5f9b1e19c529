// What a consignment sign-off no longer owes the consignor of the quantities issued from a
// consignment location: goods that left on internal dispatch notes or loans, lines already
// signed off, and, for the instalment split, posted retail sales. The folder that owns such a
// document registers its source at start-up; with no source of a kind, nothing of it counts.
#pragma once
#include <QList>
#include <QString>

namespace zorel::OdjavaKomisiona {

enum class Vrsta {
    InterneOtpremnice,  // lines of posted internal dispatch notes
    Pozajmice,          // lines of posted loans of goods
    Odjave,             // lines of sign-offs already made to the consignor
    Maloprodaja,        // lines of posted retail invoices
    PovratiDobavljacu,  // lines of returns to suppliers
};

// One source: a SELECT written by the owning folder (never built from data or input) with one
// row per document line and the columns
//   Zlg_Id   the document's stock location,
//   Rob_Id   the article,
//   Kolicina the quantity,
//   Rate     1 for a sign-off of instalment sales or a retail invoice with instalments, else 0,
//   Datum    the document's date.
// It binds no parameters of its own.
struct Izvor {
    Vrsta vrsta;
    QString naziv;  // for removing a source
    QString upit;
};

// A source of a kind and name already registered throws DvostrukaRegistracija.
void registruj(const Izvor& izvor);
void odjavi(Vrsta vrsta, const QString& naziv);

// A SELECT of Zlg_Id, Rob_Id, Kolicina, Rate and Datum over every source of the kind.
QString upit(Vrsta vrsta);

}  // namespace zorel::OdjavaKomisiona
