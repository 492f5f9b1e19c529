/*
 * Decodes a dBASE III table held in memory into a RecordSet, and builds such a table from texts.
 * Procitaj first turns the header into a list of Opis entries and checks that the header, record
 * and file lengths agree; only then does it read rows, at offsets computed from those lengths and
 * with no further bounds checks. A refusal goes through odbij, which returns a fresh result, so
 * rows decoded before the fault are dropped. ProcitajFajl only loads the bytes and hands them to
 * Procitaj, while Napravi writes the layout that Procitaj reads.
 */
#include "core/DbfCitac.h"

#include "core/Cp1250.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace zorel::DbfCitac {
namespace {

constexpr int kZaglavlje = 32;
constexpr int kOpisPolja = 32;

// Little-endian. The quint8 casts come first because a plain char may be signed: 0x80 would widen
// to a negative number and set all the higher bits.
quint32 u32(const QByteArray& b, int i) {
    return quint32(quint8(b[i])) | quint32(quint8(b[i + 1])) << 8 |
           quint32(quint8(b[i + 2])) << 16 | quint32(quint8(b[i + 3])) << 24;
}
quint16 u16(const QByteArray& b, int i) { return quint16(quint8(b[i]) | quint8(b[i + 1]) << 8); }

Rezultat odbij(const QString& zasto) {
    Rezultat r;
    r.greska = zasto;
    return r;
}

struct Opis {
    QString ime;
    char tip;
    int duzina;
    // Counted from the start of the record, whose byte 0 is the deletion mark, so the first field
    // stands at 1.
    int pomak;
};

}  // namespace

Rezultat Procitaj(const QByteArray& b) {
    if (b.size() < kZaglavlje + 1) return odbij(QStringLiteral("fajl je prekratak"));
    const quint8 verzija = quint8(b[0]);
    // Only the low three bits count: 0x03 and 0x83 both pass, 0x04 is refused.
    if ((verzija & 0x07) != 3) return odbij(QStringLiteral("nije dBASE III tabela"));
    const qint64 redova = u32(b, 4);
    const int duzinaZaglavlja = u16(b, 8);
    const int duzinaReda = u16(b, 10);
    // At least one byte must follow the fixed part for the end mark. The upper bound lets the loop
    // below read descriptors without testing the file's size.
    if (duzinaZaglavlja < kZaglavlje + 1 || duzinaZaglavlja > b.size())
        return odbij(QStringLiteral("neispravna du`ina zaglavlja"));

    QVector<Opis> polja;
    int pomak = 1;
    int i = kZaglavlje;
    // Stops at the end mark 0x0D or when no whole descriptor is left; the check after the loop
    // tells the two apart.
    for (; i + kOpisPolja <= duzinaZaglavlja && quint8(b[i]) != 0x0D; i += kOpisPolja) {
        QByteArray ime = b.mid(i, 11);
        // The name may end before its 11 bytes do; whatever follows the first zero byte is not
        // part of it.
        if (const int nula = ime.indexOf('\0'); nula >= 0) ime.truncate(nula);
        ime = ime.trimmed();
        const char tip = char(b[i + 11]);
        const int duzina = quint8(b[i + 16]);
        if (ime.isEmpty() || duzina == 0) return odbij(QStringLiteral("neispravan opis polja"));
        for (char c : ime)
            if (!(c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                  (c >= 'a' && c <= 'z')))
                return odbij(QStringLiteral("neispravno ime polja"));
        if (!QByteArray("CNFDLM").contains(tip))
            return odbij(QStringLiteral("nepoznata vrsta polja ") + QLatin1String(ime));
        polja.push_back({QString::fromLatin1(ime), tip, duzina, pomak});
        pomak += duzina;
    }
    // The position is tested before b[i] is read, so the end mark must lie inside the header.
    if (polja.isEmpty() || i >= duzinaZaglavlja || quint8(b[i]) != 0x0D)
        return odbij(QStringLiteral("zaglavlje nema kraj"));
    // By now pomak is the deletion mark plus all the field lengths: fields of 5 and 10 bytes stand
    // at 1 and 6 and need a record length of 16.
    if (pomak != duzinaReda) return odbij(QStringLiteral("du`ina reda ne odgovara poljima"));
    // The row count is 64-bit, so the product cannot overflow. A longer file is accepted, since an
    // end-of-file byte may follow the rows.
    if (duzinaZaglavlja + redova * duzinaReda > b.size())
        return odbij(QStringLiteral("fajl je skra}en"));

    QVector<PoljeDefinicija> defs;
    for (const Opis& p : polja) {
        // C and M fields keep this text type and their own length as width; the other types get a
        // width of 8.
        int tip = AdoTip::adVarWChar;
        if (p.tip == 'N' || p.tip == 'F') tip = AdoTip::adDouble;
        if (p.tip == 'D') tip = AdoTip::adDate;
        if (p.tip == 'L') tip = AdoTip::adBoolean;
        defs.push_back({p.ime, tip, tip == AdoTip::adVarWChar ? p.duzina : 8});
    }
    Rezultat r;
    RecordSet rs = RecordSet::napravi(defs);
    // An upper bound, as the header's count includes deleted rows. It comes after the length
    // check, so a count the file cannot hold reserves nothing.
    rs.rezervisi(int(redova));
    for (qint64 n = 0; n < redova; ++n) {
        const int pocetak = int(duzinaZaglavlja + n * duzinaReda);
        const char oznaka = b[pocetak];
        // Skipped before its fields are decoded, so a bad value in a deleted row does not refuse
        // the table.
        if (oznaka == '*') {
            ++r.obrisanih;
            continue;
        }
        // The number reported counts deleted rows too: it is the row's place in the file, from 1.
        if (oznaka != ' ')
            return odbij(QStringLiteral("neispravna oznaka reda ") + QString::number(n + 1));
        QVector<QVariant> red;
        red.reserve(polja.size());
        for (const Opis& p : polja) {
            const QByteArray sirovo = b.mid(pocetak + p.pomak, p.duzina);
            const QByteArray t = sirovo.trimmed();
            const auto lose = [&] {
                return odbij(QStringLiteral("neispravna vrednost polja ") + p.ime +
                             QStringLiteral(" u redu ") + QString::number(n + 1));
            };
            switch (p.tip) {
                case 'N':
                case 'F': {
                    // A field filled with asterisks is how dBASE marks a number too wide for it;
                    // it holds no value, so it reads as Null like a blank one.
                    if (t.isEmpty() || t.count('*') == t.size()) {
                        red.push_back(QVariant());
                        break;
                    }
                    bool ok = false;
                    const double v = t.toDouble(&ok);
                    if (!ok) return lose();
                    red.push_back(v);
                    break;
                }
                case 'D': {
                    // "00000000" is taken as an empty date, like blanks.
                    if (t.isEmpty() || t.count('0') == t.size()) {
                        red.push_back(QVariant());
                        break;
                    }
                    const QDate d =
                        QDate::fromString(QString::fromLatin1(t), QStringLiteral("yyyyMMdd"));
                    // The field's declared length is not checked in the header, so the text itself
                    // must have eight digits; "20230230" has them but is no day of the calendar.
                    if (!d.isValid() || t.size() != 8) return lose();
                    red.push_back(QDateTime(d, QTime(0, 0)));
                    break;
                }
                case 'L': {
                    if (t.isEmpty() || t == "?") {
                        red.push_back(QVariant());
                        break;
                    }
                    // Only the first character decides, in either case; anything but Y, T, N or F
                    // refuses the table.
                    const char c = t[0];
                    if (QByteArray("YyTt").contains(c))
                        red.push_back(true);
                    else if (QByteArray("NnFf").contains(c))
                        red.push_back(false);
                    else
                        return lose();
                    break;
                }
                default: {
                    // The blanks that pad the field are not part of the text.
                    qsizetype kraj = sirovo.size();
                    // Works on the raw bytes, not on t, because trimming would also take the
                    // leading blanks.
                    while (kraj > 0 && (sirovo[kraj - 1] == ' ' || sirovo[kraj - 1] == '\0'))
                        --kraj;
                    red.push_back(Cp1250::dekodiraj(sirovo.left(kraj)));
                }
            }
        }
        rs.dodajRed(std::move(red));
    }
    rs.zavrsiUcitavanje();
    r.redovi = rs;
    return r;
}

Rezultat ProcitajFajl(const QString& putanja) {
    const QFileInfo fi(putanja);
    if (!fi.exists() || !fi.isFile()) return odbij(QStringLiteral("fajl ne postoji"));
    QFile f(putanja);
    if (!f.open(QIODevice::ReadOnly)) return odbij(f.errorString());
    // An empty file yields no bytes and is refused by Procitaj as too short.
    return Procitaj(f.readAll());
}

QByteArray Napravi(const QVector<PoljeDbf>& polja, const QVector<QStringList>& redovi,
                   const QVector<bool>& obrisani) {
    // Starts at 1 for the deletion mark. Fields of 5 and 10 bytes give records of 16 bytes and a
    // header of 32 + 2 * 32 + 1 = 97.
    int duzinaReda = 1;
    for (const PoljeDbf& p : polja) duzinaReda += p.duzina;
    const int duzinaZaglavlja = kZaglavlje + kOpisPolja * int(polja.size()) + 1;
    QByteArray b(duzinaZaglavlja, '\0');
    b[0] = 0x03;
    b[1] = char(126);
    b[2] = 1;
    b[3] = 1;
    // Lowest byte first, the reverse of u32 and u16: 97 in two bytes becomes 0x61, 0x00.
    const auto upisi = [&b](int i, quint32 v, int bajtova) {
        for (int k = 0; k < bajtova; ++k) b[i + k] = char((v >> (8 * k)) & 0xFF);
    };
    upisi(4, quint32(redovi.size()), 4);
    upisi(8, quint32(duzinaZaglavlja), 2);
    upisi(10, quint32(duzinaReda), 2);
    for (int i = 0; i < polja.size(); ++i) {
        const int o = kZaglavlje + kOpisPolja * i;
        // Ten characters at most, so that the zero already in the eleventh byte ends the name.
        const QByteArray ime = polja[i].ime.left(10);
        for (int k = 0; k < ime.size(); ++k) b[o + k] = ime[k];
        b[o + 11] = polja[i].tip;
        // One byte holds the length, so a field is at most 255 bytes wide; Procitaj refuses a
        // length of 0.
        b[o + 16] = char(polja[i].duzina);
        b[o + 17] = char(polja[i].decimala);
    }
    b[duzinaZaglavlja - 1] = 0x0D;
    b.reserve(b.size() + redovi.size() * duzinaReda + 1);
    for (int r = 0; r < redovi.size(); ++r) {
        // `obrisani` may be shorter than the rows; those beyond its end are written as live.
        b.append(r < obrisani.size() && obrisani[r] ? '*' : ' ');
        for (int i = 0; i < polja.size(); ++i) {
            // A row with fewer texts than fields gives empty ones, which become blanks. The cut
            // comes after encoding because the length counts bytes; it also keeps the padding from
            // going negative. In five bytes "12" becomes "   12" as N and "12   " as C.
            QByteArray v = Cp1250::kodiraj(redovi[r].value(i)).left(polja[i].duzina);
            const QByteArray dopuna(polja[i].duzina - v.size(), ' ');
            // Numbers stand right, as dBASE writes them.
            b.append(polja[i].tip == 'N' || polja[i].tip == 'F' ? dopuna + v : v + dopuna);
        }
    }
    b.append(char(0x1A));
    return b;
}

}  // namespace zorel::DbfCitac
