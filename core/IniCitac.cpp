#include "core/IniCitac.h"

#include "core/Cp1250.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringDecoder>
#include <memory>

namespace zorel {
namespace {

QString dekodiraj(const QByteArray& b) {
    if (b.startsWith("\xFF\xFE")) {
        return QStringDecoder(QStringConverter::Utf16LE)(b.mid(2));
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString tekst = utf8(b.startsWith("\xEF\xBB\xBF") ? b.mid(3) : b);
    if (!utf8.hasError()) return tekst;
    return Cp1250::dekodiraj(b);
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
