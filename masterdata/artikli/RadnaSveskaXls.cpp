// The .xls reader: the Workbook stream of the compound file, its BIFF8 records, the cells of
// the first worksheet. Every size, offset, count and chain the file declares is checked against
// the file itself before it is used, so a damaged or crafted file ends in Ostecen.
#include "masterdata/artikli/RadnaSveska.h"
#include "masterdata/artikli/RadnaSveskaGranice.h"

#include <cmath>
#include <cstring>

namespace zorel::RadnaSveska {
namespace {

// The table entry that closes a sector chain. As a sector number it lies beyond the sectors of a
// file of the permitted size, so a chain that ends too early fails the range check in lanac.
constexpr quint32 kKrajLanca = 0xFFFFFFFE;

[[noreturn]] void ostecen(const char* opis) { throw Ostecen{QString::fromLatin1(opis)}; }

// A sheet beyond the table's limits: the table's own message.
struct Odbijen {
    QString poruka;
};

// n UTF-16LE code units from bytes that need not be aligned.
QString utf16(QByteArrayView b, qsizetype n) {
    // The caller must pass at least 2 * n bytes, since nothing is checked here; both callers cut
    // the view to that size through deo first.
    QString t(n, Qt::Uninitialized);
    const auto* p = reinterpret_cast<const uchar*>(b.data());
    for (qsizetype i = 0; i < n; ++i) t[i] = QChar(char16_t(p[2 * i] | p[2 * i + 1] << 8));
    return t;
}

// The streams of a compound file by name.
class SlozeniFajl {
  public:
    // The parts are read in the order they depend on each other: header, the list of FAT sectors,
    // the FAT, the directory through the FAT, and last the mini stream, whose start and size stand
    // in the root entry of the directory.
    explicit SlozeniFajl(QByteArray b) : b_(std::move(b)) {
        // The size comes first, so that the fixed header fields below can be read. A wrong
        // signature has its own exception, because the user is then told that this is not a
        // workbook rather than that it is damaged.
        if (b_.size() < 512 || Bajtovi(b_).u32(0) != 0xE011CFD0 || Bajtovi(b_).u32(4) != 0xE11AB1A1)
            throw NijeSveska{};
        const quint16 pomak = Bajtovi(b_).u16(0x1E);
        // The shift gives the sector size, 1 << 9 = 512 or 1 << 12 = 4096. The 6 stands for mini
        // sectors of 1 << 6 = 64 bytes, the size that tok() and the mini stream below count on.
        if (Bajtovi(b_).u16(0x1C) != 0xFFFE || (pomak != 9 && pomak != 12) ||
            Bajtovi(b_).u16(0x20) != 6)
            ostecen("zaglavlje slo`enog fajla");
        sektor_ = qsizetype(1) << pomak;
        v3_ = pomak == 9;
        if (b_.size() < sektor_) ostecen("fajl je kra}i od zaglavlja");
        // Sectors follow the header; a last one cut short reads as if padded with zeros.
        brojSektora_ = quint32((b_.size() - 1) / sektor_);
        // A file of 1300 bytes with 512-byte sectors has (1300 - 1) / 512 = 2 sectors after the
        // header and grows to 3 * 512 = 1536 bytes. The view z is made after this, since the
        // resize may move the bytes.
        b_.resize(qsizetype(brojSektora_ + 1) * sektor_, '\0');
        const Bajtovi z(b_);

        const quint32 fatSektora = z.u32(0x2C);
        if (fatSektora > brojSektora_) ostecen("broj FAT sektora");
        std::vector<quint32> fatSektori;
        // The header has room for 109 sector numbers, from 0x4C up to its end at byte 512.
        for (quint32 i = 0; i < fatSektora && i < 109; ++i)
            fatSektori.push_back(z.u32(0x4C + 4 * i));
        quint32 difat = z.u32(0x44);
        std::vector<bool> videni(brojSektora_);
        // Further FAT sector numbers stand in sectors of their own, whose last entry points to the
        // next such sector. With 512-byte sectors each gives 127, so 240 FAT sectors need 109 +
        // 127 + 4, two of them. The marks in videni end a loop among them with an error.
        while (fatSektori.size() < fatSektora) {
            const Bajtovi d = sektor(difat, videni);
            const qsizetype uSektoru = sektor_ / 4 - 1;
            for (qsizetype i = 0; i < uSektoru && fatSektori.size() < fatSektora; ++i)
                fatSektori.push_back(d.u32(4 * i));
            difat = d.u32(4 * uSektoru);
        }
        // The order of the FAT sectors matters: joined one after another they make fat_[s] the
        // sector that follows s. The marks are shared with the loop above, so a sector cannot
        // serve in both roles.
        for (quint32 s : fatSektori) {
            const Bajtovi f = sektor(s, videni);
            for (qsizetype i = 0; i < sektor_ / 4; ++i) fat_.push_back(f.u32(4 * i));
        }

        // The header gives no size for the directory here, so its chain is followed to the end
        // mark.
        const QByteArray dir = lanac(z.u32(0x30), std::nullopt, fat_, sektor_, b_, sektor_);
        const Bajtovi d(dir);
        for (qsizetype i = 0; i + 128 <= dir.size(); i += 128) {
            const quint16 duzina = d.u16(i + 0x40);
            // The length counts bytes and includes the closing zero character: "Workbook" has 18,
            // of which 18 / 2 - 1 = 8 characters are kept. An unused entry with length 0 gets an
            // empty name.
            if (duzina > 64 || duzina % 2) ostecen("ime u direktorijumu");
            Unos u;
            u.ime = utf16(d.deo(i, duzina), qMax(0, duzina / 2 - 1));
            u.tip = d.u8(i + 0x42);
            u.prvi = d.u32(i + 0x74);
            u.velicina = v3_ ? d.u32(i + 0x78) : d.u64(i + 0x78);
            unosi_.push_back(u);
        }
        // The first entry must be the root, type 5, because the chain of the mini stream is taken
        // from it below.
        if (unosi_.empty() || unosi_[0].tip != 5) ostecen("nema korena direktorijuma");

        const quint32 miniFatSektora = z.u32(0x40);
        if (miniFatSektora > brojSektora_) ostecen("broj mini FAT sektora");
        if (miniFatSektora > 0) {
            const QByteArray mf =
                lanac(z.u32(0x3C), quint64(miniFatSektora) * sektor_, fat_, sektor_, b_, sektor_);
            const Bajtovi m(mf);
            for (qsizetype i = 0; i + 4 <= mf.size(); i += 4) miniFat_.push_back(m.u32(i));
            mini_ = lanac(unosi_[0].prvi, unosi_[0].velicina, fat_, sektor_, b_, sektor_);
            // lanac counts whole sectors of its source, so a last mini sector cut short would be
            // out of reach without padding: 100 bytes become 128.
            mini_.resize((mini_.size() + 63) / 64 * 64, '\0');
        }
    }

    // The stream of that name (letter case ignored); nullopt when there is none.
    std::optional<QByteArray> tok(QStringView ime) const {
        // Entry 0 is the root and is passed over. Type 2 is a stream; with two of the same name
        // the first one counts.
        for (size_t i = 1; i < unosi_.size(); ++i) {
            const Unos& u = unosi_[i];
            if (u.tip != 2 || u.ime.compare(ime, Qt::CaseInsensitive) != 0) continue;
            // Streams under 4096 bytes lie in the mini stream, which has 64-byte sectors and no
            // header before them, hence the start 0.
            if (u.velicina < 4096) return lanac(u.prvi, u.velicina, miniFat_, 64, mini_, 0);
            return lanac(u.prvi, u.velicina, fat_, sektor_, b_, sektor_);
        }
        return std::nullopt;
    }

    struct NijeSveska {};

  private:
    struct Unos {
        QString ime;
        quint8 tip = 0;
        quint32 prvi = 0;
        quint64 velicina = 0;
    };

    // A sector of the file, each taken once.
    Bajtovi sektor(quint32 s, std::vector<bool>& videni) const {
        // The range test must stand before videni[s], which has no entry for a larger s.
        if (s >= brojSektora_ || videni[s]) ostecen("lanac sektora");
        videni[s] = true;
        // Sector 0 starts after the header, hence s + 1. The view points into b_, so it holds
        // while this object lives and b_ is not resized.
        return Bajtovi(QByteArrayView(b_).sliced(qsizetype(s + 1) * sektor_, sektor_));
    }

    // The bytes of a chain of `velicina` bytes (up to its end when none is given) through the
    // table, sector s standing at pocetak + s * duzinaSektora of izvor. A chain that leaves the
    // source, loops, or ends before its size is damage.
    static QByteArray lanac(quint32 s, std::optional<quint64> velicina,
                            const std::vector<quint32>& tabela, qsizetype duzinaSektora,
                            const QByteArray& izvor, qsizetype pocetak) {
        const qsizetype sektora = (izvor.size() - pocetak) / duzinaSektora;
        // Checked before the reserve below, so that a declared size larger than the source
        // allocates nothing.
        if (velicina && *velicina > quint64(sektora) * quint64(duzinaSektora))
            ostecen("tok je du`i od fajla");
        QByteArray izlaz;
        if (velicina) izlaz.reserve(qsizetype(*velicina));
        std::vector<bool> videni(size_t(sektora), false);
        // With a size the chain stops once that many bytes are taken, and the end mark is not
        // looked for; a size of 0 takes nothing, whatever s is. Without a size it runs to the end
        // mark.
        while (velicina ? quint64(izlaz.size()) < *velicina : s != kKrajLanca) {
            // Also catches the end mark met before the size is reached. As each sector is taken at
            // most once, the loop ends after `sektora` steps at the latest.
            if (s >= quint32(sektora) || s >= tabela.size() || videni[s]) ostecen("lanac sektora");
            videni[s] = true;
            // A stream of 700 bytes in 512-byte sectors takes 512 and then 188.
            const qsizetype n =
                velicina ? qMin(duzinaSektora, qsizetype(*velicina) - izlaz.size()) : duzinaSektora;
            izlaz.append(izvor.constData() + pocetak + qsizetype(s) * duzinaSektora, n);
            s = tabela[s];
        }
        return izlaz;
    }

    QByteArray b_;
    qsizetype sektor_ = 512;
    bool v3_ = true;
    quint32 brojSektora_ = 0;
    std::vector<quint32> fat_, miniFat_;
    QByteArray mini_;
    std::vector<Unos> unosi_;
};

// One BIFF record: its type and its body within the stream.
struct Zapis {
    quint16 tip = 0;
    qsizetype telo = 0, duzina = 0;
};

Zapis zapis(const Bajtovi& tok, qsizetype i) {
    Zapis z{tok.u16(i), i + 4, tok.u16(i + 2)};
    // Called for its check alone: it throws when the declared body runs past the stream, so
    // callers may step over the body without testing again.
    tok.deo(z.telo, z.duzina);
    return z;
}

// A record's body and the bodies of the CONTINUE records after it, read as one: character
// data that runs over into a continuation carries its width again in the continuation's
// first byte.
class Nastavci {
  public:
    Nastavci(const Bajtovi& tok, const Zapis& z) : tok_(tok) {
        delovi_.push_back(z);
        // Stops at the first record of another type, or where fewer than the four bytes of a
        // record header are left.
        for (qsizetype i = z.telo + z.duzina; i + 4 <= tok.size();) {
            const Zapis n = zapis(tok, i);
            if (n.tip != 0x003C) break;
            delovi_.push_back(n);
            i = n.telo + n.duzina;
        }
    }
    // Moves the position: parts already used up, empty ones included, are stepped over. After
    // false the current part has at least one byte left, which u8() and preskoci() rely on.
    bool kraj() {
        while (deo_ < delovi_.size() && i_ >= delovi_[deo_].duzina) sledeci();
        return deo_ >= delovi_.size();
    }
    quint8 u8() {
        if (kraj()) ostecen("zapis je kra}i od svog sadr`aja");
        return tok_.u8(delovi_[deo_].telo + i_++);
    }
    quint16 u16() { return quint16(u8() | u8() << 8); }
    quint32 u32() { return quint32(u16()) | quint32(u16()) << 16; }
    void preskoci(quint64 n) {
        while (n > 0) {
            if (kraj()) ostecen("zapis je kra}i od svog sadr`aja");
            const quint64 k = qMin(n, quint64(delovi_[deo_].duzina - i_));
            i_ += qsizetype(k);
            n -= k;
        }
    }
    // A BIFF8 string: its length (one or two bytes), flags, characters, formatting left out.
    QString tekst(bool duzinaDvaBajta) {
        quint32 znakova = duzinaDvaBajta ? u16() : u8();
        const quint8 zastavice = u8();
        bool siroki = zastavice & 1;
        // These two fields are read although formatting is dropped, since they give the size of
        // what follows the characters and so the place where the next string starts.
        const quint16 formata = zastavice & 8 ? u16() : 0;
        const quint32 dodatka = zastavice & 4 ? u32() : 0;
        QString t;
        while (znakova > 0) {
            // This boundary is handled here and not left to kraj(), which would step over it
            // without reading the width byte; that byte would then pass for a character. The width
            // may change in the middle of a text.
            if (deo_ < delovi_.size() && i_ >= delovi_[deo_].duzina) {
                sledeci();
                siroki = u8() & 1;
            }
            if (deo_ >= delovi_.size()) ostecen("tekst je du`i od zapisa");
            const qsizetype ima = (delovi_[deo_].duzina - i_) / (siroki ? 2 : 1);
            const qsizetype n = qMin(qsizetype(znakova), ima);
            // One byte left of a two-byte character gives n = 0, and without this the loop would
            // not advance. A part with no characters after its width byte is different: it is used
            // up, and the next round moves on.
            if (n == 0 && i_ < delovi_[deo_].duzina) ostecen("tekst");
            const QByteArrayView b = tok_.deo(delovi_[deo_].telo + i_, n * (siroki ? 2 : 1));
            if (siroki)
                t += utf16(b, n);
            else
                t += QString::fromLatin1(b);
            i_ += b.size();
            znakova -= quint32(n);
        }
        // Each formatting run takes four bytes: 2 runs and 10 further bytes skip 18, across
        // continuations if need be.
        preskoci(quint64(formata) * 4 + dodatka);
        return t;
    }

  private:
    void sledeci() {
        ++deo_;
        i_ = 0;
    }
    const Bajtovi& tok_;
    std::vector<Zapis> delovi_;
    size_t deo_ = 0;
    qsizetype i_ = 0;
};

double rk(quint32 v) {
    double d;
    // Bit 1 marks a 30-bit signed integer, otherwise the upper 30 bits of a double are given; bit
    // 0 asks for a division by 100. So 4938 is 4938 >> 2 = 1234, and 4939 is 12.34. The cast to
    // qint32 before the shift keeps the sign.
    if (v & 2) {
        d = double(qint32(v) >> 2);
    } else {
        const quint64 bitovi = quint64(v & 0xFFFFFFFC) << 32;
        std::memcpy(&d, &bitovi, sizeof d);
    }
    return v & 1 ? d / 100 : d;
}

QString greskaCelije(quint8 kod) {
    // An error cell reaches the table as this text, so it can be told from an empty one. A code
    // not listed reads as #N/A.
    switch (kod) {
        case 0x00:
            return QStringLiteral("#NULL!");
        case 0x07:
            return QStringLiteral("#DIV/0!");
        case 0x0F:
            return QStringLiteral("#VALUE!");
        case 0x17:
            return QStringLiteral("#REF!");
        case 0x1D:
            return QStringLiteral("#NAME?");
        case 0x24:
            return QStringLiteral("#NUM!");
        default:
            return QStringLiteral("#N/A");
    }
}

constexpr quint16 kBof = 0x0809, kEof = 0x000A;

// The BOF record at i: the BIFF8 version, of the given substream kind, or Ostecen.
void proveriPocetak(const Bajtovi& tok, qsizetype i, quint16 vrsta) {
    const Zapis z = zapis(tok, i);
    // The length test makes sure that the kind and the version lie inside this record and not in
    // the one after it.
    if (z.tip != kBof || z.duzina < 4 || tok.u16(z.telo + 2) != vrsta) ostecen("po~etak lista");
    if (tok.u16(z.telo) != 0x0600) ostecen("verzija zapisa");
}

struct Globalni {
    std::vector<QString> tekstovi;
    std::optional<quint32> prviList;
};

Globalni globalni(const Bajtovi& tok) {
    Globalni g;
    // Walks the workbook's own records up to their EOF; the sheets come later in the stream.
    // CONTINUE records after the string table are passed over here, since Nastavci has already
    // read them.
    for (qsizetype i = 0; i + 4 <= tok.size();) {
        const Zapis z = zapis(tok, i);
        i = z.telo + z.duzina;
        if (z.tip == kEof) break;
        // The record bodies that follow are encrypted, so nothing after this could be read as
        // cells.
        if (z.tip == 0x002F) throw Ostecen{QStringLiteral("za{ti}ena je lozinkom")};
        // Byte 5 is the kind of the sheet, 0 for a worksheet, so a chart sheet standing first is
        // passed over. The first four bytes are the place of the sheet's BOF in the stream, which
        // prviList checks before using it.
        if (z.tip == 0x0085 && !g.prviList && z.duzina >= 6 && tok.u8(z.telo + 5) == 0)
            g.prviList = tok.u32(z.telo);
        if (z.tip == 0x00FC) {
            Nastavci n(tok, z);
            // The count of all uses comes first and is dropped; the next one counts the distinct
            // strings.
            n.u32();
            const quint32 jedinstvenih = n.u32();
            // The declared count reserves nothing: each string takes at least three bytes.
            for (quint32 k = 0; k < jedinstvenih && !n.kraj(); ++k)
                g.tekstovi.push_back(n.tekst(true));
        }
    }
    return g;
}

Rezultat prviList(const Bajtovi& tok) {
    // Asked before proveriPocetak, which would report an older version as damage instead of
    // advising the user to save the file again.
    if (tok.size() >= 8 && tok.u16(0) == kBof && tok.u16(4) != 0x0600)
        return {std::nullopt, QStringLiteral("Stari format Excel fajla (pre Excel 97) nije "
                                             "podr`an; sa~uvajte ga kao .xlsx")};
    proveriPocetak(tok, 0, 0x0005);
    const Globalni g = globalni(tok);
    if (!g.prviList) return {std::nullopt, QStringLiteral("Radna sveska nema radni list")};
    proveriPocetak(tok, qsizetype(*g.prviList), 0x0010);

    SlaganjeTabele t(65536, 256);
    // The cell of a formula whose text the next STRING record holds; none when red < 0.
    qint32 formulaRed = -1, formulaKolona = 0;
    int dubina = 0;
    for (qsizetype i = qsizetype(*g.prviList); i + 4 <= tok.size();) {
        const Zapis z = zapis(tok, i);
        i = z.telo + z.duzina;
        // The sheet's own BOF raises the depth to 1. An embedded chart brings a BOF and EOF of its
        // own, so its records stand at depth 2 and are left out, and its EOF does not end the
        // sheet.
        if (z.tip == kBof) ++dubina;
        if (z.tip == kEof && --dubina == 0) return {t.uzmi(), {}};
        if (dubina != 1) continue;
        // A view of this record alone: a field missing from a short record throws instead of being
        // read from the next one.
        const Bajtovi c(tok.deo(z.telo, z.duzina));
        auto postavi = [&](size_t red, size_t kolona, QVariant v) {
            if (!t.postavi(red, kolona, std::move(v))) throw Odbijen{t.greska()};
        };
        auto broj = [](double d) {
            if (!std::isfinite(d)) ostecen("broj");
            return d;
        };
        switch (z.tip) {
            case 0x0203:  // NUMBER
                postavi(c.u16(0), c.u16(2), broj(c.f64(6)));
                break;
            case 0x027E:  // RK
                postavi(c.u16(0), c.u16(2), broj(rk(c.u32(6))));
                break;
            case 0x00BD: {  // MULRK
                const quint16 red = c.u16(0), prva = c.u16(2);
                // After the row and first column come pairs of format and RK value, six bytes
                // each, and two closing bytes with the last column. Three cells make 24 bytes: k =
                // 2 ends at 22 <= 22 and is taken, k = 3 would end at 28.
                for (qsizetype k = 0; 4 + 6 * k + 6 <= c.size() - 2; ++k)
                    postavi(red, prva + size_t(k), broj(rk(c.u32(4 + 6 * k + 2))));
                break;
            }
            case 0x00FD: {  // LABELSST
                const quint32 indeks = c.u32(6);
                // The table may hold fewer strings than the file declared, so the index is
                // compared with those really read.
                if (indeks >= g.tekstovi.size()) ostecen("tekst van tabele tekstova");
                postavi(c.u16(0), c.u16(2), g.tekstovi[indeks]);
                break;
            }
            case 0x0204:    // LABEL
            case 0x00D6: {  // RSTRING
                // Read through the continuations, as a long text may run over into them.
                Nastavci n(tok, z);
                const quint16 red = n.u16(), kolona = n.u16();
                n.u16();
                postavi(red, kolona, n.tekst(true));
                break;
            }
            case 0x0205:  // BOOLERR
                postavi(c.u16(0), c.u16(2),
                        c.u8(7) ? QVariant(greskaCelije(c.u8(6))) : QVariant(c.u8(6) != 0));
                break;
            case 0x0006: {  // FORMULA: the value it had when saved
                const quint16 red = c.u16(0), kolona = c.u16(2);
                // Forgets a formula whose text never came, so that a later STRING record cannot
                // land in the wrong cell.
                formulaRed = -1;
                // The eight bytes from 6 are a double unless the last two are 0xFFFF. Then byte 6
                // is the kind: 0 text in a later record, 1 logical, 2 error, 3 empty text; for
                // kinds 1 and 2 byte 8 holds the value.
                if (c.u16(12) != 0xFFFF) {
                    postavi(red, kolona, broj(c.f64(6)));
                } else if (c.u8(6) == 0) {
                    formulaRed = red;
                    formulaKolona = kolona;
                } else if (c.u8(6) == 1) {
                    postavi(red, kolona, c.u8(8) != 0);
                } else if (c.u8(6) == 2) {
                    postavi(red, kolona, greskaCelije(c.u8(8)));
                } else if (c.u8(6) == 3) {
                    postavi(red, kolona, QString());
                }
                break;
            }
            case 0x0207:  // STRING: the text of the formula before it
                if (formulaRed >= 0) {
                    Nastavci n(tok, z);
                    postavi(size_t(formulaRed), size_t(formulaKolona), n.tekst(true));
                    formulaRed = -1;
                }
                break;
            default:
                break;
        }
    }
    // A stream that stops before the sheet's EOF is damage, and the cells gathered so far are not
    // returned.
    ostecen("list nema kraj");
}

}  // namespace

Rezultat CitajXls(const QString& putanja) {
    QString greska;
    std::optional<QByteArray> b = procitajFajl(putanja, greska);
    if (!b) return {std::nullopt, greska};
    try {
        const SlozeniFajl f(std::move(*b));
        // A file may carry both streams for old and new programs; the refusal applies when the old
        // one stands alone.
        if (f.tok(u"Book") && !f.tok(u"Workbook"))
            return {std::nullopt, QStringLiteral("Stari format Excel fajla (pre Excel 97) nije "
                                                 "podr`an; sa~uvajte ga kao .xlsx")};
        const std::optional<QByteArray> tok = f.tok(u"Workbook");
        if (!tok) return {std::nullopt, QStringLiteral("Fajl nije Excel radna sveska")};
        // The stream lives until the result is built, and the table holds texts of its own, so the
        // result does not point into the file's bytes.
        return prviList(Bajtovi(*tok));
    } catch (const SlozeniFajl::NijeSveska&) {
        return {std::nullopt, QStringLiteral("Fajl nije Excel radna sveska")};
    } catch (const Ostecen& o) {
        return {std::nullopt, porukaOstecen(o)};
    } catch (const Odbijen& o) {
        return {std::nullopt, o.poruka};
    }
}

}  // namespace zorel::RadnaSveska
