// The serial barcode scanner's reading: what the port holds, pass after pass, up to the first
// carriage return; only the digits of it are the code.
#pragma once
#include <QString>

class QIODevice;

namespace zorel::kasa {

// Passes of the reading, and how long one pass waits for input that has not come yet.
inline constexpr int kProlazaCitaca = 300;
inline constexpr int kCekanjeProlazaMs = 10;

// The text before the first carriage return (what follows it is dropped); empty when none came
// within the passes.
QString ProcitajDoKrajaReda(QIODevice& port, int prolaza = kProlazaCitaca,
                            int cekanjeMs = kCekanjeProlazaMs);
// Only the digits of the text.
QString SamoCifre(const QString& tekst);

}  // namespace zorel::kasa
