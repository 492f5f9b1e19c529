// What the workbook readers share: the limits they keep whatever a file declares, the bounded
// file read, and the table that takes a sheet's cells within those limits.
#pragma once
#include "masterdata/artikli/RadnaSveska.h"

#include <QByteArray>
#include <QByteArrayView>

namespace zorel::RadnaSveska {

// A workbook larger than this is not read; price lists for an import are far below it.
constexpr qint64 kNajviseBajtovaFajla = qint64(64) << 20;
// The slots a sheet may take in memory: its rows plus each row's cells up to its last filled
// one. A crafted file cannot make the table larger than this.
constexpr size_t kNajviseCelija = size_t(1) << 21;

// A file that does not hold what its own structure says; the reader stops at the first fault.
struct Ostecen {
    QString opis;
};

// The file's bytes, at most kNajviseBajtovaFajla; nullopt and greska when missing or larger.
std::optional<QByteArray> procitajFajl(const QString& putanja, QString& greska);

// Little-endian reads that stay inside the bytes or throw Ostecen.
class Bajtovi {
  public:
    explicit Bajtovi(QByteArrayView b) : b_(b) {}
    qsizetype size() const { return b_.size(); }
    quint8 u8(qsizetype i) const { return quint8(deo(i, 1)[0]); }
    quint16 u16(qsizetype i) const;
    quint32 u32(qsizetype i) const;
    quint64 u64(qsizetype i) const { return u32(i) | quint64(u32(i + 4)) << 32; }
    double f64(qsizetype i) const;
    QByteArrayView deo(qsizetype i, qsizetype n) const;

  private:
    QByteArrayView b_;
};

// The cells of one sheet, placed within a sheet's row and column limits and kNajviseCelija.
class SlaganjeTabele {
  public:
    SlaganjeTabele(size_t redova, size_t kolona) : redova_(redova), kolona_(kolona) {}
    // Rows up to red (0-based) exist; false and greska() when beyond a limit.
    bool red(size_t red);
    // v at (red, kolona), both 0-based; false and greska() when beyond a limit.
    bool postavi(size_t red, size_t kolona, QVariant v);
    size_t brojRedova() const { return t_.size(); }
    size_t duzinaReda(size_t red) const { return red < t_.size() ? t_[red].size() : 0; }
    const QString& greska() const { return greska_; }
    Tabela uzmi() { return std::move(t_); }

  private:
    bool odbij(QString g) {
        greska_ = std::move(g);
        return false;
    }
    size_t redova_, kolona_, zauzeto_ = 0;
    Tabela t_;
    QString greska_;
};

// The user's message for a damaged file.
QString porukaOstecen(const Ostecen& o);

}  // namespace zorel::RadnaSveska
