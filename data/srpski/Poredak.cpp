#include "data/srpski/Poredak.h"

#include <QLocale>
#include <algorithm>
#include <cstring>

namespace zorel::Srpski {
namespace {

// Qt's collator is ICU's (Debian builds Qt with ICU, the same library PostgreSQL uses), with its
// tailoring of sr-Latn: č and ć after c, dž, lj and nj after d, l and n. Case-insensitive means
// ICU's strength 2: č still differs from c, Č no longer from č. A collator is not to be shared
// between threads, and a SQLite connection compares on whichever thread runs it.
const QCollator& kolator() {
    thread_local const QCollator k = [] {
        QCollator c(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return k;
}

// Code point order, the order of PostgreSQL's strcmp on UTF-8: UTF-16 code units agree with it
// except that the surrogates (U+D800..U+DFFF, the code points above U+FFFF) must go above
// U+E000..U+FFFF.
int poKodovima(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x == y) continue;
        if (x >= 0xD800 && y >= 0xD800) {
            const auto pomeri = [](char16_t c) -> char16_t {
                return c >= 0xE000 ? c - 0x800 : c + 0x2000;
            };
            x = pomeri(x);
            y = pomeri(y);
        }
        return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace

int poredi(QStringView a, QStringView b) {
    const int c = kolator().compare(a, b);
    return c != 0 ? (c < 0 ? -1 : 1) : poKodovima(a, b);
}

Kljuc::Kljuc(const QString& tekst) : kljuc_(kolator().sortKey(tekst)), tekst_(tekst) {}

int Kljuc::poredi(const Kljuc& drugi) const {
    const int c = kljuc_.compare(drugi.kljuc_);
    return c != 0 ? (c < 0 ? -1 : 1) : poKodovima(tekst_, drugi.tekst_);
}

// SQLite hands over the stored UTF-8, which Qt converts faster than SQLite would. Ties go by
// the bytes: the order of code points for UTF-8, and exact for any bytes.
int porediUtf8(void*, int n1, const void* a, int n2, const void* b) {
    const int n = std::min(n1, n2);
    const int bajtovi = n > 0 ? std::memcmp(a, b, size_t(n)) : 0;
    if (bajtovi == 0 && n1 == n2) return 0;  // the last step of a look-up by key
    const int c = kolator().compare(QString::fromUtf8(static_cast<const char*>(a), n1),
                                    QString::fromUtf8(static_cast<const char*>(b), n2));
    if (c != 0) return c;
    return bajtovi != 0 ? bajtovi : n1 - n2;
}

}  // namespace zorel::Srpski
