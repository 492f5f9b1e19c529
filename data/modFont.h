// modFont: the three forms of Serbian Latin text (Unicode, code page 1250, 7-bit YUSCII), the
// conversions between them, the plain-ASCII forms and the transliteration to Cyrillic.
// The code-page form is held as the Unicode characters that the Windows-1250 bytes denote,
// so on this platform it equals the Unicode form for the ten letters.
#pragma once
#include <QString>

namespace zorel::modFont {

QString UnicodeUWin(const QString& tekst);
QString WinUUnicode(const QString& tekst);
QString YuUWin(const QString& tekst);
QString WinUYu(const QString& tekst);
QString BezKvacica(const QString& tekst);
QString OcistiZaXml(const QString& tekst);
// YUSCII Latin to the letters of the 7-bit Cyrillic font (W, Q, X for Њ, Љ, Џ ...).
QString LatinicaUCirilicu(QString& tekst);
// The same text in Unicode Cyrillic letters, for display and printing with Unicode fonts.
QString LatinicaUCirilicuUnicode(const QString& tekst);
QString SkiniVodeceZnakove(const QString& tekst, const QString& znak);

// YUSCII or code-page text as Unicode, for showing it in a control.
QString ZaPrikaz(const QString& tekst);

}  // namespace zorel::modFont
