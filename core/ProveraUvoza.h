// What every import takes from a file and what it computes from it: numbers checked against the
// range their field allows, amounts computed from them checked against what their column holds,
// dates read or refused, and texts without control characters. A value that fails raises Greska
// with the row's number, so the import can roll its transaction back and report the row.
#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace zorel::ProveraUvoza {

inline const QString kIzvor = QStringLiteral("Uvoz");

// The magnitudes a DOUBLE PRECISION column holds to its last decimal: a double is exact in
// whole units of that decimal below 2^53 (about 9.007e15). Amounts are kept to the cent
// (2^53 / 100 is about 9e13: 1e13 leaves room for the totals of a document); quantities and
// prices are kept to five decimals (2^53 / 1e5 is about 9e10: 1e10).
inline constexpr double kNajveciIznos = 1e13;
inline constexpr double kNajvecaKolicina = 1e10;
// The years a date of a file may fall in.
inline constexpr int kPrvaGodina = 1900, kPoslednjaGodina = 9999;

enum class Opseg {
    Konacan,              // amounts and values, either sign, below kNajveciIznos
    NeNegativan,          // prices and amounts that are >= 0, below kNajveciIznos
    Procenat,             // 0 to 100 (discounts)
    Kolicina,             // quantities, either sign (a storno, a return), below kNajvecaKolicina
    NeNegativnaKolicina,  // quantities >= 0, below kNajvecaKolicina
};

// The value when it is finite and within the range; Greska "Red N: neispravan broj ..." naming
// the field and the value otherwise ("Zaglavlje: ..." for a row number of 0, a document's
// header). Null reads as 0; a text must be a whole number (decimal
// point or comma); anything else is refused.
double Broj(int red, const QString& polje, const QVariant& vrednost, Opseg opseg);
// A number read from a text: blank is 0.
double Broj(int red, const QString& polje, const QString& tekst, Opseg opseg);
double Broj(int red, const QString& polje, double vrednost, Opseg opseg);
// The same refusal for a value that is no number at all.
[[noreturn]] void Odbij(int red, const QString& polje, const QString& vrednost);

// An amount the import computes (a line's value, a net price, a document's total) before it is
// stored: the value when it is finite and below kNajveciIznos in magnitude; Greska
// "Red N: neispravan iznos u polju ..." otherwise.
double Iznos(int red, const QString& polje, double vrednost);

// A date read from a file: a date or date-time value, or a text in the ISO form (yyyy-MM-dd,
// a time after a space or "T") or d.M.yyyy, in the years kPrvaGodina to kPoslednjaGodina.
// Anything else, Null and blank included, is refused: Greska "Red N: neispravan datum u polju
// ..." naming the field and the value.
QDateTime Datum(int red, const QString& polje, const QVariant& vrednost);

// The text without control characters (and line or paragraph separators), the fixed-width
// files' rule: a run inside becomes one space, at the ends it goes.
QString Tekst(const QString& tekst);
// A text value cleaned the same way; other values as they are.
QVariant Tekst(const QVariant& vrednost);

// A value of a file on its way into a local column of the ADO kind `tip` (AdoTip): a number
// finite and within what the column holds (whole in an integer column), a date read or refused,
// a text without control characters; Greska naming `red`. Null stays Null.
QVariant ZaKolonu(int red, const QString& kolona, const QVariant& vrednost, int tip);

}  // namespace zorel::ProveraUvoza
