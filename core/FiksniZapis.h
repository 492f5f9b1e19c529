// Fixed-width records of single bytes in code page 1250 (the e-banking order file and the like):
// values left- or right-aligned in their fields. Every value is cleaned of control characters
// before it is placed, so that no value can break its record or end the file: a run of them
// inside a value becomes one space when it holds a tab or a line break, else it goes; at either
// end of it the run goes.
#pragma once
#include <QByteArray>
#include <QString>

namespace zorel::FiksniZapis {

// The text cleaned by that rule (C0 and C1 controls, DEL, line and paragraph separators); also
// for what imports of such files read into names and notes.
QString bezKontrolnih(const QString& tekst);
// The same for code-page bytes: 0x00-0x1F, 0x7F and the five bytes the code page leaves
// unassigned (they stand for C1 controls).
QByteArray bezKontrolnih(const QByteArray& bajtovi);

// Left-aligned: the cleaned value padded with spaces on the right to the width, then cut to it.
void levo(QByteArray& zapis, const QByteArray& vrednost, int sirina);
// Right-aligned: the cleaned value padded with `popuna` on the left; false, and nothing
// appended, when it is longer than the width.
bool desno(QByteArray& zapis, const QByteArray& vrednost, int sirina, char popuna);

}  // namespace zorel::FiksniZapis
