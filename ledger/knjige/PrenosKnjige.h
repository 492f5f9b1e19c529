// The carry mechanics the printed books share: totals and the sums brought to a page of each
// amount column, "DONOS:" from page 2, "PRENOS:" at the foot of every page but the last and
// "UKUPNO:" closing the book. The book's list carries PRENOS_<field> (the running sum up to and
// including the row).
#pragma once
#include "ui/report/Izvestaj.h"

#include <QStringList>
#include <QVector>

namespace zorel {
class RecordSet;
}

namespace zorel::knjige {

struct KolonaPrenosa {
    QString polje;  // the amount's field
    int levo;       // its left edge
};

struct Prenosi {
    QVector<KolonaPrenosa> kolone;
    int sirina = 1350;      // of each amount
    int levoTeksta = 1500;  // "DONOS:", "PRENOS:", "UKUPNO:"
    int kraj = 10900;       // the lines' right end
    report::Font font{QStringLiteral("Arial"), 8, true};
};

// An amount "##,##0.00" aligned right.
report::Objekat& iznosKnjige(report::Sekcija& s, const QString& ime, const QString& izvor, int levo,
                             int vrh, int sirina, const report::Font& f);

// Suma_<field> and Donos_<field> for each amount; the "DONOS:" band after the page header
// (a second page header shown from page 2).
void dodajDonos(report::Izvestaj& r, const Prenosi& p);
// The detail's amounts fld<field>.
void dodajIznose(report::Sekcija& detalji, const Prenosi& p, const report::Font& f);
// "UKUPNO:" in the report footer and "PRENOS:" in a page footer hidden on the last page.
void dodajUkupnoIPrenos(report::Izvestaj& r, const Prenosi& p);

// The book's body after its page header: dodajDonos with the page number fldDonosStrana, the
// detail's Red_Br, Datum and Opis (`sirinaOpisa` wide, from x 1500) with the amounts, then
// dodajUkupnoIPrenos.
void dodajTeloKnjige(report::Izvestaj& r, const Prenosi& p, int sirinaOpisa, const report::Font& f);

bool poslednjaStrana(const report::Kontekst& k);

// The screens' running columns: for each field, DONOS_<field> the sum of the rows before the
// row and PRENOS_<field> the sum up to and including it (empty as 0).
class TekuciZbirovi {
  public:
    explicit TekuciZbirovi(QStringList polja);
    // Into `red` (a new row being written) from the row `izvor` stands on.
    void upisi(RecordSet& red, const RecordSet& izvor);

  private:
    QStringList polja_;
    QVector<double> zbir_;
};

}  // namespace zorel::knjige
