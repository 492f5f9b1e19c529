#include "data/modFont.h"

#include <array>

namespace zorel::modFont {
namespace {

// The ten letters: YUSCII character, letter (code page 1250 = Unicode here), plain ASCII with
// Đ and đ as one letter.
constexpr char16_t yuZnaci[] = u"~^}]`@|\\{[";
constexpr char16_t slova[] = u"\u010D\u010C\u0107\u0106\u017E\u017D\u0111\u0110\u0161\u0160";
constexpr char16_t asciiSlova[] = u"cCcCzZdDsS";

// Index + 1 of the letter by its character: YUSCII below 128, letters from U+0100 to U+017F.
template <char16_t Od>
constexpr auto indeksi(const char16_t* znaci) {
    std::array<unsigned char, 128> t{};
    for (unsigned char i = 0; znaci[i] != 0; ++i) t[znaci[i] - Od] = i + 1;
    return t;
}
constexpr auto indeksYu = indeksi<0>(yuZnaci);
constexpr auto indeksSlova = indeksi<0x100>(slova);

constexpr int yuIndeks(char16_t c) { return c < 128 ? indeksYu[c] : 0; }
constexpr int slovoIndeks(char16_t c) {
    return c >= 0x100 && c < 0x180 ? indeksSlova[c - 0x100] : 0;
}

// 0 where the character is not one of the ten.
constexpr char16_t yuUSlovo(char16_t c) {
    const int i = yuIndeks(c);
    return i ? slova[i - 1] : 0;
}
constexpr char16_t slovoUYu(char16_t c) {
    const int i = slovoIndeks(c);
    return i ? yuZnaci[i - 1] : 0;
}
constexpr char16_t yuUAscii(char16_t c) {
    const int i = yuIndeks(c);
    return i ? asciiSlova[i - 1] : 0;
}

// Replaces each character c for which zamena(c) is not 0; shares the text when nothing changes.
template <class F>
QString zameniZnakove(const QString& tekst, F zamena) {
    const qsizetype n = tekst.size();
    const QChar* ulaz = tekst.constData();
    qsizetype i = 0;
    while (i < n && zamena(ulaz[i].unicode()) == 0) ++i;
    if (i == n) return tekst;
    QString rezultat = tekst;
    QChar* p = rezultat.data();
    for (; i < n; ++i) {
        if (const char16_t z = zamena(p[i].unicode())) p[i] = QChar(z);
    }
    return rezultat;
}

// ASCII Latin and YUSCII to Serbian Cyrillic; 0 where there is no counterpart.
constexpr char16_t latinica[] = u"ABCDEFGHIJKLMNOPRSTUVZWQX^]@\\[abcdefghijklmnoprstuvzwqx~}`|{";
constexpr char16_t cirilica[] = u"АБЦДЕФГХИЈКЛМНОПРСТУВЗЊЉЏЧЋЖЂШабцдефгхијклмнопрстувзњљџчћжђш";
static_assert(std::size(latinica) == std::size(cirilica));

constexpr auto tabelaCirilice = [] {
    std::array<char16_t, 128> t{};
    for (std::size_t i = 0; latinica[i] != 0; ++i) t[latinica[i]] = cirilica[i];
    return t;
}();

char16_t uCirilicu(char16_t c) {
    return (c < 128 && tabelaCirilice[c] != 0) ? tabelaCirilice[c] : c;
}

// The letter that a two-character sequence of YUSCII Latin stands for (W Q X w q x), or 0.
constexpr char16_t dvoslovo(char16_t a, char16_t b) {
    switch (a) {
        case u'N':
            return (b == u'J' || b == u'j') ? u'W' : 0;
        case u'n':
            return b == u'j' ? u'w' : 0;
        case u'L':
            return (b == u'J' || b == u'j') ? u'Q' : 0;
        case u'l':
            return b == u'j' ? u'q' : 0;
        case u'D':
            return (b == u'@' || b == u'`') ? u'X' : 0;
        case u'd':
            return b == u'`' ? u'x' : 0;
        default:
            return 0;
    }
}

// No replacement produces the start of a sequence and no sequence ends where another begins,
// so one left-to-right pass gives the result of the replacements made one after another.
QString uCirilicniFont(const QString& tekst, bool unicode) {
    const qsizetype n = tekst.size();
    const QChar* ulaz = tekst.constData();
    QString rezultat;
    rezultat.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = ulaz[i].unicode();
        if (i + 1 < n) {
            if (const char16_t d = dvoslovo(c, ulaz[i + 1].unicode())) {
                c = d;
                ++i;
            }
        }
        rezultat.append(QChar(unicode ? uCirilicu(c) : c));
    }
    return rezultat;
}

}  // namespace

// The code-page form is the Unicode form on code page 1250.
QString UnicodeUWin(const QString& tekst) { return tekst; }

QString WinUUnicode(const QString& tekst) { return tekst; }

QString YuUWin(const QString& tekst) { return zameniZnakove(tekst, yuUSlovo); }

QString WinUYu(const QString& tekst) { return zameniZnakove(tekst, slovoUYu); }

QString BezKvacica(const QString& tekst) {
    const qsizetype n = tekst.size();
    const QChar* ulaz = tekst.constData();
    qsizetype i = 0;
    while (i < n && yuUAscii(ulaz[i].unicode()) == 0) ++i;
    if (i == n) return tekst;
    QString rezultat;
    rezultat.reserve(n + 8);
    rezultat.append(ulaz, i);
    for (; i < n; ++i) {
        const char16_t c = ulaz[i].unicode();
        if (const char16_t a = yuUAscii(c)) {
            rezultat.append(QChar(a));
            if (a == u'd' || a == u'D') rezultat.append(QLatin1Char('j'));
        } else {
            rezultat.append(QChar(c));
        }
    }
    return rezultat;
}

QString OcistiZaXml(const QString& tekst) {
    QString rezultat;
    rezultat.reserve(tekst.size());
    for (const QChar z : tekst) {
        char16_t c = z.unicode();
        if (const char16_t yu = slovoUYu(c)) c = yu;
        if (const char16_t a = yuUAscii(c)) c = a;
        switch (c) {
            case u',':
            case u'"':
            case u'&':
            case u'<':
            case u'>':
                break;
            default:
                rezultat.append(QChar(c));
        }
    }
    return rezultat;
}

QString LatinicaUCirilicu(QString& tekst) {
    tekst = uCirilicniFont(tekst, false);
    return tekst;
}

QString LatinicaUCirilicuUnicode(const QString& tekst) { return uCirilicniFont(tekst, true); }

QString SkiniVodeceZnakove(const QString& tekst, const QString& znak) {
    if (znak.isEmpty()) return tekst;
    qsizetype od = 0;
    while (QStringView(tekst).mid(od).startsWith(znak)) od += znak.size();
    return od == 0 ? tekst : tekst.mid(od);
}

QString ZaPrikaz(const QString& tekst) { return WinUUnicode(YuUWin(tekst)); }

}  // namespace zorel::modFont
