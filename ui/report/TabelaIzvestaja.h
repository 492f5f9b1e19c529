// A table of columns declared once for a layout: the framed headings of one to three lines
// (with an optional row of column numbers), the detail fields and the totals under their
// columns. The calculation layouts are such tables.
#pragma once
#include "ui/report/Izvestaj.h"

#include <initializer_list>

namespace zorel::report {

struct KolonaTabele {
    const char* naslov[3];  // heading lines, "" for none
    const char* polje;      // the field; "" for a heading without a field
    int levo, sirina;
    bool zbir = false;        // a total of the field under it in the footer
    bool tekstualna = false;  // left-aligned, no number format
    int sirinaNaslova = 0;    // above 0: the heading box spans this width (over the next column)
    bool bezNaslova = false;  // its heading is another column's wider box
    int vrhNaslova = 0;       // the heading box's top: below a heading shared with a neighbour
};

struct OpcijeTabele {
    double velicinaNaslova = 6.5, velicinaPolja = 8;
    int visinaNaslova = 720;  // the heading box
    bool brojevi = true;      // a row of column numbers 1, 2, ... under the headings
    int visinaReda = 230;
    int vrhZbira = 60;
    QString format = QStringLiteral("##,##0.00");
};

inline Font fontTabele(double velicina, bool podebljan = false) {
    return {QStringLiteral("Arial"), velicina, podebljan, false};
}

// Headings into `naslovi`, fields (named "fld" + field) into `detalji`, totals "Suma_" + field
// (objects "fldSuma_" + field) into `ukupno` when given. Integer fields RED_BR and REDBR print
// without decimals, KOLICINA as a quantity (kFormatKolicine).
void DodajTabelu(Izvestaj& r, Sekcija& naslovi, Sekcija& detalji, Sekcija* ukupno,
                 std::initializer_list<KolonaTabele> kolone, const OpcijeTabele& o = {});

}  // namespace zorel::report
