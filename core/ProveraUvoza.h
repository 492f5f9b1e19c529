// What every import takes from a file: numbers checked against the range their field allows and
// texts without control characters. A number that fails raises Greska with the row's number,
// so the import can roll its transaction back and report the row.
#pragma once
#include <QString>
#include <QVariant>

namespace zorel::ProveraUvoza {

inline const QString kIzvor = QStringLiteral("Uvoz");

enum class Opseg {
    Konacan,      // any finite number (amounts, values)
    NeNegativan,  // >= 0 (quantities, prices)
    Procenat,     // 0 to 100 (discounts)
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

// The text without control characters (and line or paragraph separators), the fixed-width
// files' rule: a run inside becomes one space, at the ends it goes.
QString Tekst(const QString& tekst);
// A text value cleaned the same way; other values as they are.
QVariant Tekst(const QVariant& vrednost);

}  // namespace zorel::ProveraUvoza
