#include "core/FiksniZapis.h"

#include <algorithm>

namespace zorel::FiksniZapis {
namespace {

bool kontrolni(QChar c) {
    return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
}

bool kontrolni(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F || u == 0x81 || u == 0x83 || u == 0x88 || u == 0x90 || u == 0x98;
}

// The controls that part words: tab, line and page breaks, NEL, line and paragraph separators.
bool razdvaja(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x09 && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

bool razdvaja(char c) { return c >= 0x09 && c <= 0x0D; }

// A run of control elements inside becomes one space when one of them parts words, else it goes
// (a stray NUL inside a word joins it again); at the ends a run always goes.
template <typename T, typename E>
T ocisti(const T& ulaz, E znakRazmaka) {
    if (std::none_of(ulaz.begin(), ulaz.end(), [](E c) { return kontrolni(c); })) return ulaz;
    T r;
    r.reserve(ulaz.size());
    bool razmak = false;
    for (const E c : ulaz) {
        if (kontrolni(c)) {
            razmak = razmak || (razdvaja(c) && !r.isEmpty());
            continue;
        }
        if (razmak) r.append(znakRazmaka);
        razmak = false;
        r.append(c);
    }
    return r;
}

}  // namespace

QString bezKontrolnih(const QString& tekst) {
    return ocisti<QString, QChar>(tekst, QLatin1Char(' '));
}

QByteArray bezKontrolnih(const QByteArray& bajtovi) {
    return ocisti<QByteArray, char>(bajtovi, ' ');
}

void levo(QByteArray& zapis, const QByteArray& vrednost, int sirina) {
    const QByteArray v = bezKontrolnih(vrednost);
    const int n = std::min<int>(int(v.size()), sirina);
    zapis.append(v.constData(), n);
    zapis.append(sirina - n, ' ');
}

bool desno(QByteArray& zapis, const QByteArray& vrednost, int sirina, char popuna) {
    const QByteArray v = bezKontrolnih(vrednost);
    if (v.size() > sirina) return false;
    zapis.append(sirina - int(v.size()), popuna);
    zapis.append(v);
    return true;
}

}  // namespace zorel::FiksniZapis
