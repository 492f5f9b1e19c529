/*
 * Brings a workbook's bytes in, decodes little-endian numbers from them and gathers one sheet's
 * cells into a table, each within fixed bounds. A reader loads the file first, wraps the bytes for
 * the checked reads, then places cells one by one and takes the table at the end. A read outside
 * the bytes throws, while an unreadable file or a refused cell comes back as an empty or false
 * result with a message.
 */
#include "masterdata/artikli/RadnaSveskaGranice.h"

#include <QFile>
#include <cstring>

namespace zorel::RadnaSveska {

std::optional<QByteArray> procitajFajl(const QString& putanja, QString& greska) {
    QFile f(putanja);
    if (!f.open(QIODevice::ReadOnly)) {
        greska = QStringLiteral("Fajl se ne mo`e otvoriti: ") + putanja;
        return std::nullopt;
    }
    // The read takes at most the size the file had when opened (a device that has none reads
    // as empty), so what it allocates stays below the limit.
    const qint64 velicina = f.size();
    if (velicina > kNajviseBajtovaFajla) {
        greska = QStringLiteral("Fajl je prevelik za uvoz (vi{e od ") +
                 QString::number(kNajviseBajtovaFajla >> 20) + QStringLiteral(" MB): ") + putanja;
        return std::nullopt;
    }
    return velicina > 0 ? f.read(velicina) : QByteArray();
}

QByteArrayView Bajtovi::deo(qsizetype i, qsizetype n) const {
    // The last test subtracts because i + n could overflow for a huge declared length. With 10
    // bytes, i = 10 and n = 0 gives an empty view, while i = 9 and n = 2 throws.
    if (i < 0 || n < 0 || i > b_.size() || n > b_.size() - i)
        throw Ostecen{QStringLiteral("podatak van fajla (pomeraj ") + QString::number(i) +
                      QStringLiteral(")")};
    return b_.sliced(i, n);
}

quint16 Bajtovi::u16(qsizetype i) const {
    const auto* p = reinterpret_cast<const uchar*>(deo(i, 2).data());
    return quint16(p[0] | p[1] << 8);
}

quint32 Bajtovi::u32(qsizetype i) const {
    const auto* p = reinterpret_cast<const uchar*>(deo(i, 4).data());
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

double Bajtovi::f64(qsizetype i) const {
    const quint64 bitovi = u64(i);
    double d;
    std::memcpy(&d, &bitovi, sizeof d);
    return d;
}

bool SlaganjeTabele::red(size_t red) {
    if (red >= redova_)
        return odbij(QStringLiteral("Radni list se ne mo`e pro~itati: red ") +
                     QString::number(red + 1));
    if (red < t_.size()) return true;
    const size_t novih = red + 1 - t_.size();
    // zauzeto_ stays at or below the limit, so the subtraction cannot wrap. Empty rows cost a slot
    // too: red 9 in an empty table takes 10.
    if (novih > kNajviseCelija - zauzeto_)
        return odbij(QStringLiteral("Radni list je prevelik za uvoz"));
    zauzeto_ += novih;
    t_.resize(red + 1);
    return true;
}

bool SlaganjeTabele::postavi(size_t red, size_t kolona, QVariant v) {
    if (kolona >= kolona_)
        return odbij(QStringLiteral("Radni list se ne mo`e pro~itati: kolona ") +
                     QString::number(kolona + 1));
    if (!this->red(red)) return false;
    std::vector<QVariant>& r = t_[red];
    if (r.size() <= kolona) {
        // A row of 3 cells asked for column 5 grows by 3 slots; the skipped cells stay null.
        const size_t novih = kolona + 1 - r.size();
        if (novih > kNajviseCelija - zauzeto_)
            return odbij(QStringLiteral("Radni list je prevelik za uvoz"));
        zauzeto_ += novih;
        r.resize(kolona + 1);
    }
    r[kolona] = std::move(v);
    return true;
}

QString porukaOstecen(const Ostecen& o) {
    return QStringLiteral("Radna sveska je o{te}ena: ") + o.opis;
}

}  // namespace zorel::RadnaSveska
