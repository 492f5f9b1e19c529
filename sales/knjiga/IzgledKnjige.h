// What the portrait book lists share (the verification list and the tax-calculation book of a
// book of invoices): the title block with the firm, the print date, txtNaslov and txtInostrani;
// the header lines that a caller fills or hides (each in a section of its own, growing with a
// second line); the framed column headings; the detail line whose cells may grow (a partner's
// name on several lines) with its rule on top; and the amount totals under their columns.
#pragma once
#include "ui/report/Izvestaj.h"

#include <span>

namespace zorel::izgledKnjige {

inline constexpr int kKraj = 10900;  // the printable width used
inline const QString kIznos = QStringLiteral("##,##0.00");

// A column: heading lines, data field, left edge, width, format ("##,##0.00" right-aligned).
struct Kolona {
    const char* naslov;
    const char* naslov2;
    const char* izvor;
    int levo, sirina;
    const char* format;
};

struct Fontovi {
    report::Font obican, podebljan;
};
const Fontovi& fontovi();

// The title block of the VAT books (section Section1) across the portrait width, titled
// `naslov` (7-bit).
void naslov(report::Izvestaj& r, const QString& naslov);
// A header line `ime` in the section `sekcija`, centred, growing with its text.
void red(report::Izvestaj& r, const char* sekcija, const char* ime, const QString& tekst);
// The page header (Section2): a frame, each column's headings in it, the group heading
// `grupa` over the columns from `odGrupe` to `doGrupe` (indices; none when grupa is empty).
void naslovi(report::Izvestaj& r, std::span<const Kolona> kolone, const char* grupa = "",
             int odGrupe = 0, int doGrupe = 0);
// The detail line (Section3): a field "fld" + izvor per column; the text columns grow.
void detalji(report::Izvestaj& r, std::span<const Kolona> kolone);
// The report footer (Section4) of `visina`, with "Sve ukupno:" in its first line.
report::Sekcija& podnozje(report::Izvestaj& r, int visina);
// A caption of the footer at line `linija` (from 0), left of the amounts.
void natpis(report::Sekcija& podnozje, const QString& ime, const QString& tekst, int linija,
            int sirina);
// An amount of the footer (a total or a formula `izvor`) under the column, at line `linija`.
void iznos(report::Sekcija& podnozje, const QString& ime, const QString& izvor, const Kolona& k,
           int linija);
// The page footer; the firm's name and address filled in.
void zavrsi(report::Izvestaj& r);

// Sets a header line's text; an empty one hides it with its section.
void postaviRed(report::Izvestaj& r, const char* sekcija, const char* ime, const QString& tekst);

}  // namespace zorel::izgledKnjige
