#include "masterdata/artikli/RadnaSveska.h"
#include "masterdata/artikli/RadnaSveskaGranice.h"

#include <zlib.h>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <cmath>

namespace zorel::RadnaSveska {
namespace {

QHash<QString, Citac>& citaci() {
    static QHash<QString, Citac> c{{QStringLiteral("xlsx"), CitajXlsx},
                                   {QStringLiteral("xls"), CitajXls}};
    return c;
}

// Inflated parts are trusted only within these: all parts read from one file together at most
// kOmerSazimanja times the file's size and at most kNajviseRaspakovano bytes.
constexpr qint64 kOmerSazimanja = 100;
constexpr qint64 kNajviseRaspakovano = qint64(128) << 20;

// The entries of a zip archive by name, read from its central directory.
class Zip {
  public:
    explicit Zip(QByteArray b)
        : b_(std::move(b)),
          f_(b_),
          preostalo_(qMin(kNajviseRaspakovano, b_.size() * kOmerSazimanja)) {
        // The end record stands in the last 64 KiB + 22 bytes.
        qsizetype kraj = -1;
        for (qsizetype i = b_.size() - 22; i >= 0 && i >= b_.size() - 65557; --i)
            if (f_.u32(i) == 0x06054b50) {
                kraj = i;
                break;
            }
        if (kraj < 0) return;
        const int broj = f_.u16(kraj + 10);
        qsizetype i = f_.u32(kraj + 16);
        for (int n = 0; n < broj && i + 46 <= b_.size() && f_.u32(i) == 0x02014b50; ++n) {
            const Stavka s{f_.u16(i + 8),  f_.u16(i + 10), f_.u32(i + 16),
                           f_.u32(i + 20), f_.u32(i + 24), f_.u32(i + 42)};
            const int duzinaImena = f_.u16(i + 28);
            stavke_.insert(QString::fromUtf8(b_.mid(i + 46, duzinaImena)), s);
            i += 46 + duzinaImena + f_.u16(i + 30) + f_.u16(i + 32);
        }
    }
    bool ispravan() const { return !stavke_.isEmpty(); }

    // The entry inflated; nullopt when there is none, Ostecen when it is damaged, inflates to
    // other than its declared size or beyond what is left of the file's allowance.
    std::optional<QByteArray> procitaj(const QString& ime) {
        const auto it = stavke_.constFind(ime);
        if (it == stavke_.constEnd()) return std::nullopt;
        const Stavka& s = *it;
        if (s.zastavice & 1) throw Ostecen{ime + QStringLiteral(" je {ifrovan")};
        if (qint64(s.puno) > preostalo_)
            throw Ostecen{ime + QStringLiteral(" se raspakuje u ") + QString::number(s.puno) +
                          QStringLiteral(" bajtova, vi{e od dozvoljenog")};
        const qsizetype lok = s.pomeraj;
        if (f_.u32(lok) != 0x04034b50) throw Ostecen{ime + QStringLiteral(" nema zaglavlje")};
        const qsizetype podaci = lok + 30 + f_.u16(lok + 26) + f_.u16(lok + 28);
        const QByteArrayView sazeto = f_.deo(podaci, s.sazeto);
        QByteArray izlaz;
        if (s.metod == 0) {
            if (s.sazeto != s.puno) throw Ostecen{ime + QStringLiteral(": pogre{na du`ina")};
            izlaz = sazeto.toByteArray();
        } else if (s.metod == 8) {
            izlaz = raspakuj(ime, sazeto, s.puno);
        } else {
            throw Ostecen{ime + QStringLiteral(": nepoznat na~in sa`imanja")};
        }
        if (crc32(0, reinterpret_cast<const Bytef*>(izlaz.constData()), uInt(izlaz.size())) !=
            s.crc)
            throw Ostecen{ime + QStringLiteral(": pogre{an kontrolni zbir")};
        preostalo_ -= izlaz.size();
        return izlaz;
    }

  private:
    struct Stavka {
        quint16 zastavice, metod;
        quint32 crc, sazeto, puno, pomeraj;
    };

    // Exactly puno bytes, already within the allowance: the output never grows past them, and
    // a stream that ends before or goes on after them is refused.
    static QByteArray raspakuj(const QString& ime, QByteArrayView sazeto, quint32 puno) {
        // One byte more than declared tells a stream that goes on.
        QByteArray izlaz(qsizetype(puno) + 1, Qt::Uninitialized);
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) throw Ostecen{ime};
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(sazeto.data()));
        z.avail_in = uInt(sazeto.size());
        z.next_out = reinterpret_cast<Bytef*>(izlaz.data());
        z.avail_out = uInt(izlaz.size());
        const int r = inflate(&z, Z_FINISH);
        const uLong dobijeno = z.total_out;
        inflateEnd(&z);
        if (r != Z_STREAM_END || dobijeno != puno)
            throw Ostecen{ime + QStringLiteral(": sa`eti podaci ne odgovaraju du`ini ") +
                          QString::number(puno)};
        izlaz.truncate(qsizetype(puno));
        return izlaz;
    }

    QByteArray b_;
    Bajtovi f_;
    qint64 preostalo_;
    QHash<QString, Stavka> stavke_;
};

// A sheet's limits; a reference beyond them comes only from a damaged or crafted file.
constexpr int kNajviseRedova = 1048576;
constexpr int kNajviseKolona = 16384;

// "12" -> 12; 0 when no number, past the limit kNajviseRedova + 1.
int brojReda(QStringView r) {
    int red = 0;
    for (const QChar c : r) {
        if (c < u'0' || c > u'9') return 0;
        if (red <= kNajviseRedova) red = red * 10 + (c.unicode() - u'0');
    }
    return qMin(red, kNajviseRedova + 1);
}

// "AB12" -> column 27 (0-based) and row 12; column -1 when not a reference, row 0 when it has
// none. A column past the limit comes back as kNajviseKolona.
struct Referenca {
    int kolona = -1, red = 0;
};
Referenca referenca(QStringView r) {
    Referenca ref;
    int k = 0, n = 0;
    for (; n < r.size() && r[n] >= u'A' && r[n] <= u'Z'; ++n)
        if (k <= kNajviseKolona) k = k * 26 + (r[n].unicode() - u'A' + 1);
    if (n == 0) return ref;
    ref.kolona = qMin(k, kNajviseKolona + 1) - 1;
    ref.red = brojReda(r.sliced(n));
    return ref;
}

// The text of the element the reader stands on, its <t> runs joined (rich text), phonetic
// runs left out; the reader ends on the element's end.
QString tekstElementa(QXmlStreamReader& x) {
    QString t;
    int dubina = 1;
    while (dubina > 0 && !x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == u"t")
                t += x.readElementText();
            else if (x.name() == u"rPh")
                x.skipCurrentElement();
            else
                ++dubina;
        } else if (x.isEndElement()) {
            --dubina;
        }
    }
    return t;
}

QStringList deljeniTekstovi(Zip& z) {
    QStringList l;
    const auto b = z.procitaj(QStringLiteral("xl/sharedStrings.xml"));
    if (!b) return l;
    QXmlStreamReader x(*b);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"si") l << tekstElementa(x);
    }
    return l;
}

// The part of the workbook's first sheet ("xl/worksheets/sheet1.xml" as a rule).
QString prviListDeo(Zip& z) {
    const auto wb = z.procitaj(QStringLiteral("xl/workbook.xml"));
    const auto rel = z.procitaj(QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!wb || !rel) return QStringLiteral("xl/worksheets/sheet1.xml");
    QString rid;
    QXmlStreamReader x(*wb);
    while (!x.atEnd() && rid.isEmpty()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"sheet")
            for (const QXmlStreamAttribute& a : x.attributes())
                if (a.qualifiedName().endsWith(u":id")) rid = a.value().toString();
    }
    QXmlStreamReader r(*rel);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"Relationship" &&
            r.attributes().value(QLatin1String("Id")) == rid) {
            QString cilj = r.attributes().value(QLatin1String("Target")).toString();
            if (cilj.startsWith(u'/')) return cilj.mid(1);
            return QStringLiteral("xl/") + cilj;
        }
    }
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

// The cells of a sheet's part; an error at a row or column beyond the sheet's limits or when
// the cells would take more than the table may hold.
Rezultat citajList(const QByteArray& deo, const QStringList& deljeni) {
    SlaganjeTabele t(kNajviseRedova, kNajviseKolona);
    auto odbij = [&] { return Rezultat{std::nullopt, t.greska()}; };
    QXmlStreamReader x(deo);
    size_t red = 0;
    bool uRedu = false;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == u"row") {
            const int r = brojReda(x.attributes().value(QLatin1String("r")));
            red = r > 0 ? size_t(r - 1) : t.brojRedova();
            if (!t.red(red)) return odbij();
            uRedu = true;
        } else if (x.name() == u"c" && uRedu) {
            const QString tip = x.attributes().value(QLatin1String("t")).toString();
            const Referenca r = referenca(x.attributes().value(QLatin1String("r")));
            if (r.red > kNajviseRedova)
                return {std::nullopt, QStringLiteral("Radni list se ne mo`e pro~itati: red ") +
                                          QString::number(r.red)};
            const size_t k = r.kolona >= 0 ? size_t(r.kolona) : t.duzinaReda(red);
            QString v;
            bool imaVrednost = false;
            while (x.readNextStartElement()) {
                if (x.name() == u"v") {
                    v = x.readElementText();
                    imaVrednost = true;
                } else if (x.name() == u"is") {
                    v = tekstElementa(x);
                    imaVrednost = true;
                } else {
                    x.skipCurrentElement();
                }
            }
            if (!imaVrednost) {
                // Out of range is refused even without a value.
                if (k >= size_t(kNajviseKolona) && !t.postavi(red, k, {})) return odbij();
                continue;
            }
            QVariant vrednost;
            if (tip == u"s") {
                const int i = v.toInt();
                vrednost = i >= 0 && i < deljeni.size() ? deljeni[i] : QString();
            } else if (tip == u"str" || tip == u"inlineStr") {
                vrednost = v;
            } else if (tip == u"b") {
                vrednost = v == u"1";
            } else if (tip == u"e") {
                vrednost = v;
            } else {
                bool ok = false;
                const double d = v.toDouble(&ok);
                vrednost = ok && std::isfinite(d) ? QVariant(d) : QVariant(v);
            }
            if (!t.postavi(red, k, std::move(vrednost))) return odbij();
        }
    }
    if (x.hasError() && x.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        return {std::nullopt,
                QStringLiteral("Radni list se ne mo`e pro~itati: ") + x.errorString()};
    return {t.uzmi(), {}};
}

}  // namespace

void registrujCitac(const QString& nastavak, Citac c) { citaci().insert(nastavak.toLower(), c); }

Rezultat PrviList(const QString& putanja) {
    const QString nastavak = QFileInfo(putanja).suffix().toLower();
    const auto it = citaci().constFind(nastavak);
    if (it == citaci().constEnd())
        return {std::nullopt, QStringLiteral("Nepoznata vrsta fajla: ") + putanja};
    return (*it)(putanja);
}

Rezultat CitajXlsx(const QString& putanja) {
    QString greska;
    std::optional<QByteArray> b = procitajFajl(putanja, greska);
    if (!b) return {std::nullopt, greska};
    try {
        Zip z(std::move(*b));
        if (!z.ispravan()) return {std::nullopt, QStringLiteral("Fajl nije Excel radna sveska")};
        const QStringList deljeni = deljeniTekstovi(z);
        const auto list = z.procitaj(prviListDeo(z));
        if (!list) return {std::nullopt, QStringLiteral("Radna sveska nema radni list")};
        return citajList(*list, deljeni);
    } catch (const Ostecen& o) {
        return {std::nullopt, porukaOstecen(o)};
    }
}

}  // namespace zorel::RadnaSveska
