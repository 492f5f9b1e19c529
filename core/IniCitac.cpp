#include "core/IniCitac.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringDecoder>
#include <memory>

namespace zorel {
namespace {

// Windows-1250, bytes 0x80..0xFF; the five unassigned bytes keep their own code.
// clang-format off
constexpr char16_t kCp1250[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
// clang-format on

QString dekodiraj(const QByteArray& b) {
    if (b.startsWith("\xFF\xFE")) {
        return QStringDecoder(QStringConverter::Utf16LE)(b.mid(2));
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString tekst = utf8(b.startsWith("\xEF\xBB\xBF") ? b.mid(3) : b);
    if (!utf8.hasError()) return tekst;
    tekst.clear();
    tekst.reserve(b.size());
    for (const char c : b) {
        const auto u = static_cast<unsigned char>(c);
        tekst.append(u < 0x80 ? QChar(u) : QChar(kCp1250[u - 0x80]));
    }
    return tekst;
}

// A value wholly in a pair of like quotes loses them.
QString bezNavodnika(const QString& v) {
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

struct Zapis {
    QDateTime izmenjen;
    qint64 velicina = -1;
    std::shared_ptr<const IniCitac> citac;
};

}  // namespace

IniCitac::IniCitac(const QByteArray& sadrzaj) {
    QHash<QString, QString>* sekcija = nullptr;
    const QString tekst = dekodiraj(sadrzaj);
    for (QStringView red : QStringView(tekst).split(u'\n')) {
        red = red.trimmed();
        if (red.isEmpty() || red.front() == u';') continue;
        if (red.front() == u'[') {
            const qsizetype kraj = red.lastIndexOf(u']');
            if (kraj < 0) continue;
            sekcija = &sekcije_[red.mid(1, kraj - 1).trimmed().toString().toCaseFolded()];
            continue;
        }
        const qsizetype jednako = red.indexOf(u'=');
        if (!sekcija || jednako < 0) continue;
        const QString kljuc = red.left(jednako).trimmed().toString().toCaseFolded();
        if (kljuc.isEmpty() || sekcija->contains(kljuc)) continue;
        sekcija->insert(
            kljuc, bezNavodnika(red.mid(jednako + 1).trimmed().toString()).left(NajvecaDuzina));
    }
}

std::optional<QString> IniCitac::vrednost(const QString& sekcija, const QString& kljuc) const {
    const auto s = sekcije_.constFind(sekcija.trimmed().toCaseFolded());
    if (s == sekcije_.constEnd()) return std::nullopt;
    const auto k = s->constFind(kljuc.trimmed().toCaseFolded());
    if (k == s->constEnd()) return std::nullopt;
    return *k;
}

QString IniCitac::Citaj(const QString& fajl, const QString& sekcija, const QString& kljuc,
                        const QString& podrazumevano) {
    static QMutex mutex;
    static QHash<QString, Zapis> kes;

    const QFileInfo info(fajl);
    if (!info.isFile()) return podrazumevano;
    const QString put = info.absoluteFilePath();
    const QDateTime izmenjen = info.lastModified();
    const qint64 velicina = info.size();

    std::shared_ptr<const IniCitac> citac;
    {
        QMutexLocker zakljucaj(&mutex);
        const auto z = kes.constFind(put);
        if (z != kes.constEnd() && z->izmenjen == izmenjen && z->velicina == velicina)
            citac = z->citac;
    }
    if (!citac) {
        QFile f(put);
        if (!f.open(QIODevice::ReadOnly)) return podrazumevano;
        citac = std::make_shared<const IniCitac>(f.readAll());
        QMutexLocker zakljucaj(&mutex);
        kes.insert(put, {izmenjen, velicina, citac});
    }
    return citac->vrednost(sekcija, kljuc).value_or(podrazumevano);
}

}  // namespace zorel
