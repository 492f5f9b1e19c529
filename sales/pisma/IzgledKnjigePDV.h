// What the two VAT book layouts share: their fonts, the title block (the firm's name and
// address, the print date, txtNaslov and txtInostrani), the detail line's running number and
// rule, the amount cells with their totals, and the page footer.
#pragma once
#include "ui/report/Izvestaj.h"

namespace zorel::knjigaPDV {

inline constexpr int kKraj = 15225;  // the printable width used
inline constexpr int kRed = 150;     // a heading line

struct Fontovi {
    report::Font mali, obican, podebljan;
};
const Fontovi& fontovi();

// The title block at the top of `sekcija`, titled `naslov` (7-bit), across `sirina` (the print
// date at its right end).
void naslov(report::Sekcija& sekcija, const QString& naslov, int sirina = kKraj);
// The detail line with its rule and running number.
report::Sekcija& detalji(report::Izvestaj& r);
// An amount cell of field p in the detail line, totalled as Suma_<p>.
void iznos(report::Izvestaj& r, report::Objekat& polje, const QString& p);
// The report footer: a rule and "Sve ukupno:" at `levo`.
report::Sekcija& ukupno(report::Izvestaj& r, int levo);
// The report footer's total of field p under its column (left, width), on line 1 or 2.
void zbir(report::Sekcija& podnozje, const QString& p, int levo, int sirina, int red);
// "str." and the page number; the firm's name and address filled in.
void zavrsi(report::Izvestaj& r);

}  // namespace zorel::knjigaPDV
