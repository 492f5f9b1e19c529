#include "masterdata/artikli/RadnaSveska.h"

#include <zlib.h>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

namespace zorel::RadnaSveska {
namespace {

QHash<QString, Citac>& citaci() {
    static QHash<QString, Citac> c{{QStringLiteral("xlsx"), CitajXlsx},
                                   {QStringLiteral("xls"), CitajXls}};
    return c;
}

quint32 u32(const QByteArray& b, qsizetype i) {
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + i);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
quint16 u16(const QByteArray& b, qsizetype i) {
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + i);
    return quint16(p[0] | p[1] << 8);
}

// The entries of a zip archive by name, read from its central directory.
class Zip {
  public:
    explicit Zip(QByteArray b) : b_(std::move(b)) {
        // The end record stands in the last 64 KiB + 22 bytes.
        qsizetype kraj = -1;
        for (qsizetype i = b_.size() - 22; i >= 0 && i >= b_.size() - 65557; --i)
            if (u32(b_, i) == 0x06054b50) {
                kraj = i;
                break;
            }
        if (kraj < 0) return;
        const int broj = u16(b_, kraj + 10);
        qsizetype i = u32(b_, kraj + 16);
        for (int n = 0; n < broj && i + 46 <= b_.size() && u32(b_, i) == 0x02014b50; ++n) {
            Stavka s{u16(b_, i + 10), u32(b_, i + 20), u32(b_, i + 24), u32(b_, i + 42)};
            const int duzinaImena = u16(b_, i + 28);
            stavke_.insert(QString::fromUtf8(b_.mid(i + 46, duzinaImena)), s);
            i += 46 + duzinaImena + u16(b_, i + 30) + u16(b_, i + 32);
        }
    }
    bool ispravan() const { return !stavke_.isEmpty(); }

    std::optional<QByteArray> procitaj(const QString& ime) const {
        const auto it = stavke_.constFind(ime);
        if (it == stavke_.constEnd()) return std::nullopt;
        const Stavka& s = *it;
        const qsizetype lok = s.pomeraj;
        if (lok + 30 > b_.size() || u32(b_, lok) != 0x04034b50) return std::nullopt;
        const qsizetype podaci = lok + 30 + u16(b_, lok + 26) + u16(b_, lok + 28);
        if (podaci + qsizetype(s.sazeto) > b_.size()) return std::nullopt;
        const QByteArray sazeto = b_.mid(podaci, s.sazeto);
        if (s.metod == 0) return sazeto;
        if (s.metod != 8) return std::nullopt;
        QByteArray izlaz(qsizetype(s.puno), Qt::Uninitialized);
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return std::nullopt;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(sazeto.constData()));
        z.avail_in = uInt(sazeto.size());
        z.next_out = reinterpret_cast<Bytef*>(izlaz.data());
        z.avail_out = uInt(izlaz.size());
        const int r = inflate(&z, Z_FINISH);
        inflateEnd(&z);
        if (r != Z_STREAM_END) return std::nullopt;
        return izlaz;
    }

  private:
    struct Stavka {
        quint16 metod;
        quint32 sazeto, puno, pomeraj;
    };
    QByteArray b_;
    QHash<QString, Stavka> stavke_;
};

// A sheet's limits; a reference beyond them comes only from a damaged or crafted file, whose
// rows would otherwise be allocated up to that reference.
constexpr int kNajviseRedova = 1048576;
constexpr int kNajviseKolona = 16384;

// "AB12" -> 27 (0-based column); -1 when not a reference.
int kolonaReference(QStringView r) {
    int k = 0, n = 0;
    for (const QChar c : r) {
        if (c < u'A' || c > u'Z') break;
        if (k > kNajviseKolona) return kNajviseKolona;
        k = k * 26 + (c.unicode() - u'A' + 1);
        ++n;
    }
    return n == 0 ? -1 : k - 1;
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

QStringList deljeniTekstovi(const Zip& z) {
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
QString prviListDeo(const Zip& z) {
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
    QFile f(putanja);
    if (!f.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("Fajl se ne mo`e otvoriti: ") + putanja};
    const Zip z(f.readAll());
    if (!z.ispravan()) return {std::nullopt, QStringLiteral("Fajl nije Excel radna sveska")};
    const QStringList deljeni = deljeniTekstovi(z);
    const auto list = z.procitaj(prviListDeo(z));
    if (!list) return {std::nullopt, QStringLiteral("Radna sveska nema radni list")};
    Tabela t;
    QXmlStreamReader x(*list);
    std::vector<QVariant>* red = nullptr;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == u"row") {
            const int r = x.attributes().value(QLatin1String("r")).toInt();
            if (r > kNajviseRedova || (r < 1 && t.size() >= size_t(kNajviseRedova)))
                return {std::nullopt, QStringLiteral("Radni list se ne mo`e pro~itati: red ") +
                                          QString::number(r)};
            const size_t indeks = r > 0 ? size_t(r - 1) : t.size();
            if (t.size() <= indeks) t.resize(indeks + 1);
            red = &t[indeks];
        } else if (x.name() == u"c" && red) {
            const QString tip = x.attributes().value(QLatin1String("t")).toString();
            int k = kolonaReference(x.attributes().value(QLatin1String("r")));
            if (k < 0) k = int(red->size());
            if (k >= kNajviseKolona)
                return {std::nullopt, QStringLiteral("Radni list se ne mo`e pro~itati: kolona ") +
                                          QString::number(k + 1)};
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
            if (!imaVrednost) continue;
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
                vrednost = ok ? QVariant(d) : QVariant(v);
            }
            if (int(red->size()) <= k) red->resize(size_t(k) + 1);
            (*red)[size_t(k)] = vrednost;
        }
    }
    if (x.hasError() && x.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        return {std::nullopt,
                QStringLiteral("Radni list se ne mo`e pro~itati: ") + x.errorString()};
    return {std::move(t), {}};
}

}  // namespace zorel::RadnaSveska
