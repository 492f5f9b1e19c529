// What the consignment report lists read of later folders' documents: a fixed SELECT per kind
// that the owning folder registers at start-up (never built from data or input, binding no
// parameters of its own); with no source of a kind, nothing of it counts.
#pragma once
#include <QString>

namespace zorel::IzvoriKomisiona {

enum class Vrsta {
    // Posted retail invoice lines: Zlg_Id (the line's location), Rob_Id, Datum (the invoice's
    // date), Kolicina, Prod_Cen (selling price), Pros_Cen (average purchase price).
    Maloprodaja,
    // Payment links of outgoing invoices: Zir_Id, Iznos (Upl_Potrazuje), Datum_Izvoda (the
    // date of the bank statement the link comes from; Null when none).
    UplateRacuna,
    // Bank statement lines: Kom_Id (the statement's firm), Pl_Id, Iznos (Siz_Potrazuje) and
    // Povezano (what the payment links made from the line took, 0 when none).
    StavkeIzvoda,
    // Payments of takings from bank statement lines: Zlg_Id (the takings' location), Datum
    // (the statement's date), Iznos (Upl_Duguje).
    UplatePazara,
};

struct Izvor {
    Vrsta vrsta;
    QString naziv;  // for removing a source
    QString upit;
};

// A source of a kind and name already registered throws DvostrukaRegistracija.
void registruj(const Izvor& izvor);
void odjavi(Vrsta vrsta, const QString& naziv);

// A SELECT of the kind's columns over every source of the kind (none: no row).
QString upit(Vrsta vrsta);

}  // namespace zorel::IzvoriKomisiona
