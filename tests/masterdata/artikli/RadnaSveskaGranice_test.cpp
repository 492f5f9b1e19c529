// The workbook readers on valid, crafted and randomly damaged files: every read ends in a table
// or a message, inside a bounded address space, and valid files keep their cents.
#include "masterdata/artikli/RadnaSveska.h"
#include "masterdata/artikli/clsRoba.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zlib.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <new>
#include <random>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with this macro and Clang through __has_feature, which is asked
// for in a nested #if because a preprocessor without it could not parse the call.
#define ZOREL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOREL_ASAN 1
#endif
#endif
#if defined(Q_OS_LINUX) && !defined(ZOREL_ASAN)
#include <sys/resource.h>
// AddressSanitizer reserves a huge range of addresses for its shadow memory, so a limit on address
// space cannot be combined with it. In such builds, and off Linux, GranicaMemorije compiles to an
// empty guard and the tests run without the memory bound.
#define ZOREL_GRANICA_MEMORIJE 1
#endif

using namespace zorel;

namespace {

QString tRadnaSveskaGranice(const char* s) { return QString::fromUtf8(s); }

// While it lives, the process's address space may grow by at most 1 GiB: an allocation of a
// size a file merely declares fails instead of being reserved unseen.
class GranicaMemorije {
  public:
    GranicaMemorije() {
#ifdef ZOREL_GRANICA_MEMORIJE
        QFile statm(tRadnaSveskaGranice("/proc/self/statm"));
        // Leaving early keeps postavljeno_ false, so the destructor will not restore a limit that
        // was never read.
        if (!statm.open(QIODevice::ReadOnly) || getrlimit(RLIMIT_AS, &staro_) != 0) return;
        const quint64 stranica = quint64(sysconf(_SC_PAGESIZE));
        // The first field of statm is the size of the whole address space in pages, hence the
        // multiplication by the page size to get bytes.
        const quint64 sada = statm.readAll().split(' ').value(0).toULongLong() * stranica;
        rlimit novo = staro_;
        // Only the soft limit is lowered. The hard limit stays as it was, because an unprivileged
        // process could not raise it again afterwards.
        novo.rlim_cur = rlim_t(sada + (quint64(1) << 30));
        // A limit already tighter than the new one stays in force; replacing it would loosen the
        // bound.
        if (staro_.rlim_cur != RLIM_INFINITY && staro_.rlim_cur < novo.rlim_cur) return;
        postavljeno_ = setrlimit(RLIMIT_AS, &novo) == 0;
#endif
    }
    ~GranicaMemorije() {
#ifdef ZOREL_GRANICA_MEMORIJE
        if (postavljeno_) setrlimit(RLIMIT_AS, &staro_);
#endif
    }

  private:
#ifdef ZOREL_GRANICA_MEMORIJE
    rlimit staro_{};
    bool postavljeno_ = false;
#endif
};

// Writes the low byte first, whatever the machine's byte order. Bytes are overwritten in place, so
// i and i + 1 must already lie inside the array. For example 0x0809 becomes 09 08.
void u16(QByteArray& b, qsizetype i, quint16 v) {
    b[i] = char(v & 0xFF);
    b[i + 1] = char(v >> 8);
}
void u32(QByteArray& b, qsizetype i, quint32 v) {
    u16(b, i, quint16(v & 0xFFFF));
    u16(b, i + 2, quint16(v >> 16));
}
QByteArray le16(quint16 v) {
    QByteArray b(2, '\0');
    u16(b, 0, v);
    return b;
}
QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    u32(b, 0, v);
    return b;
}
// The double is copied in the machine's own byte order, which matches the file format on
// little-endian processors only, unlike u16 and u32, which fix the order themselves.
QByteArray f64(double d) {
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &d, 8);
    return b;
}

// ---- BIFF8 records

QByteArray zapis(quint16 tip, const QByteArray& telo) {
    // A record is its type, the length of its body and the body, so the body starts 4 bytes in.
    // The length has 16 bits, and a body of 65536 bytes or more would wrap it.
    return le16(tip) + le16(quint16(telo.size())) + telo;
}
// The result is 20 bytes long: a header of 4 and a body of 16. The encrypted case in
// XlsLaziviFajlovi cuts the first record off with mid(20) and depends on this size.
QByteArray bof(quint16 vrsta, quint16 verzija = 0x0600) {
    return zapis(0x0809, le16(verzija) + le16(vrsta) + QByteArray(12, '\0'));
}
QByteArray eof() { return zapis(0x000A, {}); }
// Six bytes that open the single-cell records; the value or the string index follows them.
QByteArray celija(quint16 red, quint16 kolona) { return le16(red) + le16(kolona) + le16(15); }
// A string with a one- or two-byte length, Latin-1 or UTF-16.
QByteArray tekst(const QString& s, bool duzinaDvaBajta = true) {
    bool siroki = false;
    // One character above 0xFF makes the whole string UTF-16, since the width flag covers all its
    // characters. The length counts characters and not bytes: "Čaj od nane šđž" is stored as 15
    // followed by 30 bytes.
    for (QChar c : s) siroki |= c.unicode() > 0xFF;
    QByteArray b = duzinaDvaBajta ? le16(quint16(s.size())) : QByteArray(1, char(s.size()));
    b += char(siroki ? 1 : 0);
    for (QChar c : s) b += siroki ? le16(c.unicode()) : QByteArray(1, char(c.unicode()));
    return b;
}
// An RK value keeps the number in its upper 30 bits; bit 1 marks an integer and bit 0 a division
// by 100. So 42 gives 42 * 4 + 2 = 170, and 123456 with stotine gives 493827, which reads back as
// 1234.56.
quint32 rkCeo(qint32 v, bool stotine = false) { return quint32(v) << 2 | 2 | (stotine ? 1 : 0); }

struct Sveska {
    QByteArray tok;
    qsizetype listPocetak = 0;  // the worksheet's BOF in the stream
};

// A workbook stream: the shared strings ("Kafa" continued in a record of its own with its
// characters switching to UTF-16, one with a formatting run), a first sheet with every kind of
// cell and a dimension that claims the whole sheet.
Sveska biffSveska(const QByteArray& listDodatak = {}) {
    // Both counts must match the six strings that follow. Cells refer to them by position: 0
    // Sifra, 1 Naziv, 2 Cena, 3 D-1, 4 Kafa, 5 Mleko.
    QByteArray sst = le32(6) + le32(6) + tekst(tRadnaSveskaGranice("Sifra")) +
                     tekst(tRadnaSveskaGranice("Naziv")) + tekst(tRadnaSveskaGranice("Cena")) +
                     tekst(tRadnaSveskaGranice("D-1"));
    // "Kafa": two characters here, two in the continuation after its width flag.
    sst += le16(4) + QByteArray(1, '\0') + QByteArray("Ka");
    // The continuation opens with a fresh width flag because it starts in the middle of a string's
    // characters. A reader that took the flag for a character, or kept the old width, would spoil
    // "Kafa" and lose its place before "Mleko".
    const QByteArray nastavak = QByteArray(1, '\1') + le16(u'f') + le16(u'a') +
                                // "Mleko" with a formatting run of four bytes after its characters.
                                le16(5) + QByteArray(1, '\x08') + le16(1) + QByteArray("Mleko") +
                                QByteArray(4, '\x07');
    QByteArray globalni = bof(0x0005);
    // Position of the sheet's offset field, just past the header of the record appended next: 20 +
    // 4 = 24. The field is written as zero and filled in at the end, when the length of the global
    // part is known.
    const qsizetype granica = globalni.size() + 4;
    globalni +=
        zapis(0x0085, le32(0) + QByteArray(2, '\0') + tekst(tRadnaSveskaGranice("Roba"), false));
    // The continuation must directly follow the string table, since it has no other link to the
    // record it extends.
    globalni += zapis(0x00FC, sst) + zapis(0x003C, nastavak) + eof();
    QByteArray list = bof(0x0010);
    // Claims rows 0 to 65535 and columns 0 to 255, while the cells below end at row 5 and column
    // 2. A reader that sized its table from this record would fail the row count in
    // proveriBiffSvesku.
    list += zapis(0x0200, le32(0) + le32(65536) + le16(0) + le16(256) + le16(0));
    list += zapis(0x00FD, celija(0, 0) + le32(0)) + zapis(0x00FD, celija(0, 1) + le32(1)) +
            zapis(0x00FD, celija(0, 2) + le32(2));
    list += zapis(0x00FD, celija(1, 0) + le32(3));
    list += zapis(0x0204, celija(1, 1) + tekst(tRadnaSveskaGranice("Čaj od nane šđž")));
    list += zapis(0x0203, celija(1, 2) + f64(1234.56));
    list += zapis(0x027E, celija(2, 0) + le32(rkCeo(42)));
    list += zapis(0x00FD, celija(2, 1) + le32(4));
    list += zapis(0x0203, celija(2, 2) + f64(3.333));
    // Cells 0..2 of row 3: 7, 1234.56 in hundredths, 0.5 by its high bits.
    list += zapis(0x00BD, le16(3) + le16(0) + le16(15) + le32(rkCeo(7)) + le16(15) +
                              le32(rkCeo(123456, true)) + le16(15) + le32(0x3FE00000) + le16(2));
    // A formula cell carries its last computed result, here the number 12.75, in the eight bytes
    // after the cell prefix.
    list += zapis(0x0006, celija(4, 0) + f64(12.75) + QByteArray(6, '\0'));
    // 0xFFFF in the last two of the eight result bytes says that the result is not a number, and
    // the leading 0 that it is text. The text itself comes in the string record right after, so
    // the two must stay together.
    list += zapis(0x0006, celija(4, 1) + QByteArray(1, '\0') + QByteArray(5, '\0') + le16(0xFFFF) +
                              QByteArray(6, '\0')) +
            zapis(0x0207, tekst(tRadnaSveskaGranice("Izra~unato")));
    // The first byte is the value and the second tells a boolean (0) from an error code, so this
    // cell is true.
    list += zapis(0x0205, celija(4, 2) + QByteArray(1, '\1') + QByteArray(1, '\0'));
    // Row 5 has a cell in column 1 only, which checks that a gap before the first cell is kept as
    // an empty place.
    list += zapis(0x00FD, celija(5, 1) + le32(5));
    // The nested block has its own end record, which must not be taken for the end of the sheet,
    // and its cell at row 9 must not reach the table.
    list += bof(0x0020) + zapis(0x0203, celija(9, 9) + f64(1)) + eof();  // an embedded chart
    // Extra records go after the valid cells and before the sheet's end, so the reader has to get
    // through the whole sheet to meet them. The tests place their extra cells from row 6 on, clear
    // of the existing ones.
    list += listDodatak + eof();
    Sveska s{globalni + list, globalni.size()};
    // The sheet is found through this offset, which counts from the start of the stream and not
    // from the start of the file.
    u32(s.tok, granica, quint32(s.listPocetak));
    return s;
}

// ---- Compound file (512-byte sectors): sector 0 the FAT, 1 the directory, then the stream,
// or for a stream under 4096 bytes the mini FAT (2) and the mini stream (3...).
struct Slozeni {
    QByteArray b;
    // Byte offsets in the finished file that the tests patch. The header takes 512 bytes, so
    // sector 0 starts at 512 and sector 1 at 1024; the stream's entry is the second one of 128
    // bytes there, at 1152.
    static constexpr qsizetype kFat = 512, kUnos = 1024 + 128;
};

Slozeni slozeni(QByteArray tok, const QString& ime = tRadnaSveskaGranice("Workbook")) {
    // The same 4096 is written into the header at 0x38. The two must agree, or a reader would look
    // for the stream in the wrong kind of sector.
    const bool mali = tok.size() < 4096;
    const qsizetype duzina = tok.size();
    // Filling the FAT with 0xFF marks its 128 entries as free; those in use are set below.
    QByteArray fat(512, '\xFF'), dir(512, '\0'), podaci;
    u32(fat, 0, 0xFFFFFFFD);
    u32(fat, 4, 0xFFFFFFFE);
    // Links consecutive sectors, each entry naming the next and the last one marking the end:
    // lanac(2, 3) sets 2 to 3, 3 to 4 and 4 to the end mark.
    auto lanac = [&](quint32 prvi, quint32 sektora) {
        for (quint32 s = 0; s < sektora; ++s)
            u32(fat, 4 * (prvi + s), s + 1 < sektora ? prvi + s + 1 : 0xFFFFFFFE);
    };
    // Fills directory entry i. The name field has 64 bytes, so a name may have at most 31
    // characters and its final zero.
    auto unos = [&](int i, const QString& naziv, quint8 tip, quint32 prvi, quint32 vel) {
        const qsizetype o = 128 * i;
        for (int k = 0; k < naziv.size(); ++k) u16(dir, o + 2 * k, naziv[k].unicode());
        // The name's length is in bytes and includes the final zero: "Workbook" gives 2 * 8 + 2 =
        // 18.
        u16(dir, o + 0x40, quint16(2 * naziv.size() + 2));
        dir[o + 0x42] = char(tip);
        u32(dir, o + 0x44, 0xFFFFFFFF);
        u32(dir, o + 0x48, 0xFFFFFFFF);
        // Only the root has a child, entry 1. The stream's entry has neither siblings nor a child,
        // so the tree is complete with two entries.
        u32(dir, o + 0x4C, i == 0 ? 1 : 0xFFFFFFFF);
        u32(dir, o + 0x74, prvi);
        u32(dir, o + 0x78, vel);
    };
    quint32 miniFat = 0xFFFFFFFE, miniFatSektora = 0;
    if (mali) {
        // Mini sectors have 64 bytes, rounded up: 100 bytes take 2. A stream below 4096 bytes
        // needs at most 64 of them, which fits the 128 entries of a single mini FAT sector.
        const quint32 malih = quint32((duzina + 63) / 64);
        QByteArray mf(512, '\xFF');
        for (quint32 s = 0; s < malih; ++s) u32(mf, 4 * s, s + 1 < malih ? s + 1 : 0xFFFFFFFE);
        // Padded in two steps whose order matters: to whole mini sectors first, because the root
        // entry records that size, and to whole 512-byte sectors only after the entry is written.
        // The stream's own entry keeps the unpadded length, saved in duzina.
        tok.resize(malih * 64, '\0');
        const quint32 sektora = quint32((tok.size() + 511) / 512);
        lanac(2, 1);
        lanac(3, sektora);
        // For a small stream the root entry points to the container, which starts at sector 3,
        // while the stream's entry gives a mini sector number, 0, inside that container.
        unos(0, tRadnaSveskaGranice("Root Entry"), 5, 3, quint32(tok.size()));
        unos(1, ime, 2, 0, quint32(duzina));
        tok.resize(sektora * 512, '\0');
        podaci = mf + tok;
        miniFat = 2;
        miniFatSektora = 1;
    } else {
        const quint32 sektora = quint32((duzina + 511) / 512);
        // One FAT sector describes 128 sectors, and the FAT and the directory use two of them. A
        // longer stream would make lanac write past the table.
        EXPECT_LE(sektora, 126u);
        lanac(2, sektora);
        unos(0, tRadnaSveskaGranice("Root Entry"), 5, 0xFFFFFFFE, 0);
        unos(1, ime, 2, 2, quint32(duzina));
        tok.resize(sektora * 512, '\0');
        podaci = tok;
    }
    QByteArray h(512, '\0');
    // With the low byte first, these two numbers give the signature D0 CF 11 E0 A1 B1 1A E1.
    u32(h, 0, 0xE011CFD0);
    u32(h, 4, 0xE11AB1A1);
    u16(h, 0x18, 0x3E);
    u16(h, 0x1A, 3);
    u16(h, 0x1C, 0xFFFE);
    // Sector sizes are powers of two: 9 here means 512 bytes and the 6 below means 64. The case
    // "sector size 2^30" overwrites this field with 30.
    u16(h, 0x1E, 9);
    u16(h, 0x20, 6);
    u32(h, 0x2C, 1);
    u32(h, 0x30, 1);
    u32(h, 0x38, 4096);
    u32(h, 0x3C, miniFat);
    u32(h, 0x40, miniFatSektora);
    u32(h, 0x44, 0xFFFFFFFE);
    // The list of FAT sectors fills the header to its end: 0x4C + 109 * 4 = 512. Only the first
    // place is used, for sector 0; the case that raises the FAT sector count to 2 makes a reader
    // run into a free one.
    for (int i = 0; i < 109; ++i) u32(h, 0x4C + 4 * i, i == 0 ? 0 : 0xFFFFFFFF);
    return {h + fat + dir + podaci};
}

// ---- Zip: entries deflated, declared sizes and checksums as given or as they are.
struct Deo {
    QString ime;
    QByteArray podaci;
    // When set, these replace the true unpacked size and checksum in the headers, while the packed
    // data stays intact. That is how a test makes an entry lie.
    std::optional<quint32> puno, crc;
};

QByteArray sazmi(const QByteArray& b) {
    z_stream z{};
    // The negative window size gives a bare deflate stream without zlib's header and trailer,
    // which is the form zip entries hold.
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // With deflateBound bytes of room, the single call with Z_FINISH below can finish the stream,
    // so no loop is needed.
    QByteArray izlaz(qsizetype(deflateBound(&z, uLong(b.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(b.constData()));
    z.avail_in = uInt(b.size());
    z.next_out = reinterpret_cast<Bytef*>(izlaz.data());
    z.avail_out = uInt(izlaz.size());
    deflate(&z, Z_FINISH);
    izlaz.truncate(qsizetype(z.total_out));
    deflateEnd(&z);
    return izlaz;
}

QByteArray zip(const std::vector<Deo>& delovi) {
    QByteArray lokalni, centralni;
    for (const Deo& d : delovi) {
        const QByteArray ime = d.ime.toUtf8(), sazeto = sazmi(d.podaci);
        const quint32 crc = d.crc.value_or(quint32(
            crc32(0, reinterpret_cast<const Bytef*>(d.podaci.constData()), uInt(d.podaci.size()))));
        // These fields are the same in the local and the central header, so a false size or
        // checksum appears in both and a reader cannot notice it by comparing the two.
        const QByteArray opis =
            le16(20) + le16(0) + le16(8) + le32(0) + le32(crc) + le32(quint32(sazeto.size())) +
            le32(d.puno.value_or(quint32(d.podaci.size()))) + le16(quint16(ime.size())) + le16(0);
        // The central header stores where the local one starts, so it must be built before lokalni
        // grows by this entry.
        centralni += le32(0x02014b50) + le16(20) + opis + le16(0) + le16(0) + le16(0) + le32(0) +
                     le32(quint32(lokalni.size())) + ime;
        lokalni += le32(0x04034b50) + opis + ime + sazeto;
    }
    return lokalni + centralni + le32(0x06054b50) + le16(0) + le16(0) +
           le16(quint16(delovi.size())) + le16(quint16(delovi.size())) +
           le32(quint32(centralni.size())) + le32(quint32(lokalni.size())) + le16(0);
}

QByteArray listXml(const QByteArray& redovi, const QByteArray& dodatak = {}) {
    return "<worksheet>" + dodatak + "<sheetData>" + redovi + "</sheetData></worksheet>";
}

class Sveske : public ::testing::Test {
  protected:
    // The file is closed when f goes out of scope, so the contents are on hand for whoever opens
    // the returned path. Reads that reuse a name replace the previous file.
    QString upisi(const QString& ime, const QByteArray& b) {
        // A new file each time: rewriting one in place makes some file systems flush it.
        const QString put = dir_.filePath(ime);
        QFile::remove(put);
        QFile f(put);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
        return put;
    }
    // The read, which must end in a table within the sheet's limits or in a message.
    RadnaSveska::Rezultat procitaj(const QString& put, size_t redova, size_t kolona) {
        // Set up anew for each read, so the bound is measured from the present size and memory
        // kept from earlier reads does not eat into it.
        GranicaMemorije g;
        RadnaSveska::Rezultat r;
        try {
            r = RadnaSveska::PrviList(put);
        } catch (const std::bad_alloc&) {
            ADD_FAILURE() << "allocation beyond the bound: " << put.toStdString();
            return {std::nullopt, tRadnaSveskaGranice("bad_alloc")};
        }
        // Exactly one of the two must be present: a table with a message fails here, and so does
        // neither.
        EXPECT_NE(bool(r.tabela), !r.greska.isEmpty()) << put.toStdString();
        if (r.tabela) {
            EXPECT_LE(r.tabela->size(), redova);
            for (const auto& red : *r.tabela) EXPECT_LE(red.size(), kolona);
        }
        return r;
    }
    RadnaSveska::Rezultat xls(const QByteArray& b) {
        return procitaj(upisi(tRadnaSveskaGranice("s.xls"), b), 65536, 256);
    }
    RadnaSveska::Rezultat xlsx(const QByteArray& b) {
        return procitaj(upisi(tRadnaSveskaGranice("s.xlsx"), b), 1048576, 16384);
    }
    // Runs the script with the output path as its only argument and returns the file it wrote.
    // Failures use EXPECT because the fatal assertions need a function that returns nothing, so a
    // failed script is reported and the function still returns.
    QByteArray python(const char* skript, const QString& ime) {
        const QString put = dir_.filePath(ime);
        QProcess p;
        p.start(QFile::exists(tRadnaSveskaGranice("/usr/bin/python3"))
                    ? tRadnaSveskaGranice("/usr/bin/python3")
                    : tRadnaSveskaGranice("python3"),
                {tRadnaSveskaGranice("-c"), QString::fromLatin1(skript), put});
        EXPECT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0)
            << p.readAllStandardError().toStdString();
        QFile f(put);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Random damage of a valid file, the same on every run: bytes overwritten, a declared size
    // made to lie, a cut; each read must end cleanly.
    void mutacije(const QByteArray& izvor, bool jeXls, int koliko) {
        // The constant seed makes mutation n the same for the same source and build, so the number
        // reported on failure is enough to find the damaged file again. The source must be longer
        // than four bytes, since offsets are taken modulo its length.
        std::mt19937 g(20261228u);
        static const quint32 laznih[] = {0xFFFFFFFF, 0xFFFFFFFE, 0x7FFFFFFF, 0x80000000,
                                         0x10000000, 0x0000FFFF, 0};
        for (int n = 0; n < koliko; ++n) {
            // Each round starts from the undamaged bytes, so damage does not add up from round to
            // round.
            QByteArray b = izvor;
            switch (g() % 4) {
                case 0:
                    for (quint32 k = 1 + g() % 8; k > 0; --k) b[g() % b.size()] = char(g());
                    break;
                case 1:
                    // Subtracting 4 keeps the whole number inside the file, and clearing the
                    // lowest bit gives an even offset, where these formats' size and chain fields
                    // often lie. The values sit at the edges of signed and unsigned ranges.
                    u32(b, (g() % (b.size() - 4)) & ~qsizetype(1), laznih[g() % 7]);
                    break;
                case 2:
                    // The new length runs from 0 to one byte less than the original, so an empty
                    // file is possible too.
                    b.truncate(g() % b.size());
                    break;
                default:
                    // Aims at the start of the file. In files built by slozeni the first 1536
                    // bytes are the header, the FAT and the directory, which uniform damage would
                    // seldom hit in a longer file.
                    u16(b, (g() % qMin<qsizetype>(b.size() - 2, 1536)) & ~qsizetype(1),
                        quint16(g()));
                    break;
            }
            if (jeXls)
                xls(b);
            else
                xlsx(b);
            if (HasFailure()) {
                ADD_FAILURE() << "mutation " << n;
                return;
            }
        }
    }
    QTemporaryDir dir_;
};

// The expected contents of biffSveska, cell by cell; change the two together. A failed ASSERT here
// leaves only this function, and the calling test goes on.
void proveriBiffSvesku(const RadnaSveska::Tabela& tab) {
    // Rows 0 to 5 and nothing more: neither the claimed 65536 rows nor row 9 of the nested block
    // may appear.
    ASSERT_EQ(tab.size(), 6u);
    EXPECT_EQ(tab[0][2].toString(), tRadnaSveskaGranice("Cena"));
    EXPECT_EQ(tab[1][0].toString(), tRadnaSveskaGranice("D-1"));
    EXPECT_EQ(tab[1][1].toString(), tRadnaSveskaGranice("Čaj od nane šđž"));
    EXPECT_NEAR(tab[1][2].toDouble(), 1234.56, 1e-9);
    EXPECT_NEAR(tab[2][0].toDouble(), 42, 1e-9);
    EXPECT_EQ(tab[2][1].toString(), tRadnaSveskaGranice("Kafa"));
    EXPECT_NEAR(tab[2][2].toDouble(), 3.333, 1e-12);
    ASSERT_EQ(tab[3].size(), 3u);
    EXPECT_NEAR(tab[3][0].toDouble(), 7, 1e-12);
    EXPECT_NEAR(tab[3][1].toDouble(), 1234.56, 1e-9);
    EXPECT_NEAR(tab[3][2].toDouble(), 0.5, 1e-12);
    EXPECT_NEAR(tab[4][0].toDouble(), 12.75, 1e-12);
    EXPECT_EQ(tab[4][1].toString(), tRadnaSveskaGranice("Izra~unato"));
    EXPECT_EQ(tab[4][2].typeId(), QMetaType::Bool);
    EXPECT_TRUE(tab[4][2].toBool());
    // A row is only as wide as its last cell, so this one has two places, the first of them empty.
    ASSERT_EQ(tab[5].size(), 2u);
    EXPECT_EQ(tab[5][1].toString(), tRadnaSveskaGranice("Mleko"));
    const std::vector<RedUvozaRobe> redovi = clsRoba::RedoviSveske(tab);
    // The heading row yields no item, so redovi[i] comes from tab[i + 1]: redovi[2] has the 0.5
    // from row 3.
    ASSERT_EQ(redovi.size(), 5u);
    EXPECT_NEAR(redovi[0].cenaEur.toDouble(), 1234.56, 1e-9);
    EXPECT_NEAR(redovi[1].cenaEur.toDouble(), 3.333, 1e-12);
    EXPECT_NEAR(redovi[2].cenaEur.toDouble(), 0.5, 1e-12);
}

// A workbook of our own records, in the mini stream and in the regular one, and one written by
// python3-xlwt with shared strings over many continuation records: all read with their cents.
TEST_F(Sveske, XlsIspravneSveske) {
    const Sveska s = biffSveska();
    // Keeps the first pass in the mini stream. The second is padded to 5000 bytes, over the 4096
    // limit, and so goes through regular sectors; the zeros after the last end record must not
    // disturb the reader.
    ASSERT_LT(s.tok.size(), 4096);
    for (const QByteArray& tok :
         {s.tok, QByteArray(s.tok + QByteArray(5000 - s.tok.size(), '\0'))}) {
        const RadnaSveska::Rezultat r = xls(slozeni(tok).b);
        ASSERT_TRUE(r.tabela) << r.greska.toStdString();
        proveriBiffSvesku(*r.tabela);
    }

    static const char* kSkript = R"(
import sys, xlwt
wb = xlwt.Workbook(encoding="utf-8")
ws = wb.add_sheet("Roba")
ws.write(0, 0, "Sifra"); ws.write(0, 1, "Naziv"); ws.write(0, 2, "Cena")
for i in range(1, 1501):
    ws.write(i, 0, "S%d" % i)
    ws.write(i, 1, u"Artikal \u0161\u0111\u017e broj %d" % i)
    ws.write(i, 2, [1234.56, 3.333, -0.01, 0.1, 99999999.99][i % 5])
wb.save(sys.argv[1])
)";
    const RadnaSveska::Rezultat r = xls(python(kSkript, tRadnaSveskaGranice("xlwt.xls")));
    ASSERT_TRUE(r.tabela) << r.greska.toStdString();
    const RadnaSveska::Tabela& tab = *r.tabela;
    ASSERT_EQ(tab.size(), 1501u);
    // Must have the same order as the list in the script, because both are indexed by i % 5.
    const double cene[] = {1234.56, 3.333, -0.01, 0.1, 99999999.99};
    for (size_t i = 1; i < tab.size(); ++i) {
        ASSERT_EQ(tab[i].size(), 3u) << i;
        EXPECT_EQ(tab[i][1].toString(),
                  tRadnaSveskaGranice("Artikal šđž broj ") + QString::number(i));
        EXPECT_NEAR(tab[i][2].toDouble(), cene[i % 5], 1e-9) << i;
    }
    const std::vector<RedUvozaRobe> redovi = clsRoba::RedoviSveske(tab);
    ASSERT_EQ(redovi.size(), 1500u);
    // The first item is row 1, and 1 % 5 picks 3.333; the fifth is row 5, and 5 % 5 picks 1234.56.
    EXPECT_NEAR(redovi[0].cenaEur.toDouble(), 3.333, 1e-12);
    EXPECT_NEAR(redovi[4].cenaEur.toDouble(), 1234.56, 1e-9);
}

// Compound files and records that lie about their sizes, chains and counts: each read ends in
// a message, the old format and encryption in their own.
TEST_F(Sveske, XlsLaziviFajlovi) {
    const Sveska s = biffSveska();
    const QByteArray veliki = s.tok + QByteArray(5000 - s.tok.size(), '\0');
    const QByteArray mali = slozeni(s.tok).b, regularni = slozeni(veliki).b;
    // Takes the bytes by value, so one valid file can serve as the source of many cases.
    auto izmena = [](QByteArray b, qsizetype i, quint32 v) {
        u32(b, i, v);
        return b;
    };
    auto biff = [&](const QByteArray& dodatak) { return slozeni(biffSveska(dodatak).tok).b; };
    QByteArray petlja = regularni;
    u32(petlja, Slozeni::kFat + 4 * 3, 2);  // the stream's second sector leads back to its first
    QByteArray sstBezKraja = s.tok;
    // A string's characters follow a 2-byte length and a 1-byte flag, so the length starts 3 bytes
    // before "Sifra". It now claims 65535 characters.
    sstBezKraja.replace(sstBezKraja.indexOf("Sifra") - 3, 2, le16(0xFFFF));
    QByteArray listVanToka = s.tok;
    // The sheet's offset field takes 4 bytes and 2 more follow before the name, hence the step
    // back of 6.
    listVanToka.replace(s.tok.indexOf(tekst(tRadnaSveskaGranice("Roba"), false)) - 6, 4,
                        le32(0x7FFFFFF0));
    QByteArray zapisDuziOdToka = s.tok;
    // Two bytes into the sheet's first record is its length field.
    zapisDuziOdToka.replace(s.listPocetak + 2, 2, le16(0xFFFF));
    const struct {
        const char* opis;
        QByteArray fajl;
        // A fragment that the reader's message must contain, in the same spelling the reader uses;
        // a change to the message text has to be carried over here.
        const char* poruka;
    } slucajevi[] = {
        {"stream of 4 GB", izmena(regularni, Slozeni::kUnos + 0x78, 0xFFFFFF00), "o{te}ena"},
        {"stream longer than the file", izmena(regularni, Slozeni::kUnos + 0x78, 60000),
         "o{te}ena"},
        {"mini stream longer than its container", izmena(mali, Slozeni::kUnos + 0x78, 4000),
         "o{te}ena"},
        {"chain that loops", petlja, "o{te}ena"},
        {"chain beyond the file", izmena(regularni, Slozeni::kFat + 4 * 2, 0x00100000), "o{te}ena"},
        {"FAT sectors 2^32-1", izmena(regularni, 0x2C, 0xFFFFFFFF), "o{te}ena"},
        {"FAT sector beyond the file", izmena(regularni, 0x4C, 5000), "o{te}ena"},
        {"FAT sector listed as free", izmena(regularni, 0x2C, 2), "o{te}ena"},
        {"directory beyond the file", izmena(regularni, 0x30, 0xFFFFFF00), "o{te}ena"},
        {"sector size 2^30", izmena(regularni, 0x1C, 0x001EFFFE), "o{te}ena"},
        {"mini FAT sectors 2^31", izmena(mali, 0x40, 0x80000000), "o{te}ena"},
        {"cut in half", regularni.left(regularni.size() / 2), "o{te}ena"},
        {"header only", regularni.left(512), "o{te}ena"},
        {"no Workbook stream", slozeni(veliki, tRadnaSveskaGranice("Nesto")).b, "nije Excel"},
        {"Excel 95 stream", slozeni(veliki, tRadnaSveskaGranice("Book")).b, "Stari format"},
        {"BIFF5 records", slozeni(bof(0x0005, 0x0500) + QByteArray(5000, '\0')).b, "Stari format"},
        {"encrypted", slozeni(bof(0x0005) + zapis(0x002F, QByteArray(54, '\0')) + s.tok.mid(20)).b,
         "lozinkom"},
        {"shared string longer than its record", slozeni(sstBezKraja).b, "o{te}ena"},
        {"sheet beyond the stream", slozeni(listVanToka).b, "o{te}ena"},
        {"record longer than the stream", slozeni(zapisDuziOdToka).b, "o{te}ena"},
        {"string index beyond the table", biff(zapis(0x00FD, celija(6, 0) + le32(0x7FFFFFFF))),
         "o{te}ena"},
        {"column 300", biff(zapis(0x0203, celija(6, 300) + f64(1))), "kolona 301"},
        {"MULRK running past column 255",
         biff(zapis(0x00BD, le16(6) + le16(254) + QByteArray(18, '\x02') + le16(256))),
         "kolona 257"},
        {"number not finite", biff(zapis(0x0203, celija(6, 0) + le32(0) + le32(0x7FF00000))),
         "o{te}ena"},
        {"cell record cut short", biff(zapis(0x0203, celija(6, 0))), "o{te}ena"},
        {"sheet without its end", slozeni(s.tok.left(s.tok.size() - 4)).b, "o{te}ena"},
    };
    for (const auto& c : slucajevi) {
        const RadnaSveska::Rezultat r = xls(c.fajl);
        // EXPECT lets the remaining cases run after a failure, and opis tells which one it was.
        EXPECT_FALSE(r.tabela) << c.opis;
        EXPECT_TRUE(r.greska.contains(tRadnaSveskaGranice(c.poruka)))
            << c.opis << ": " << r.greska.toStdString();
    }
    // The last cell of a sheet, past a dimension that claims all of it: a bounded table.
    const RadnaSveska::Rezultat r = xls(biff(zapis(0x0203, celija(65535, 255) + f64(0.01))));
    ASSERT_TRUE(r.tabela) << r.greska.toStdString();
    // Row 65535 is the last one allowed, so this is the largest row count that procitaj accepts
    // for this format.
    ASSERT_EQ(r.tabela->size(), 65536u);
    EXPECT_NEAR(r.tabela->back()[255].toDouble(), 0.01, 1e-12);
}

// Zip entries that declare 4 GB, inflate to more or less than declared, fail their checksum,
// or inflate a thousandfold; sheets with references beyond a sheet or more cells than a table
// holds. A dimension or a shared-string count that claims much allocates nothing.
TEST_F(Sveske, XlsxLaziviFajlovi) {
    const QByteArray red = R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>1234.56</v></c>)"
                           R"(<c r="C1"><v>3.333</v></c></row>)";
    // Claims four billion strings but holds one. The valid read at the end of the test uses it as
    // well, so the count alone must not cause an error or a large allocation.
    const QByteArray sst = R"(<sst count="4000000000" uniqueCount="4000000000"><si><t>Mleko</t>)"
                           R"(</si></sst>)";
    const QString list = tRadnaSveskaGranice("xl/worksheets/sheet1.xml"),
                  deljeni = tRadnaSveskaGranice("xl/sharedStrings.xml");
    // XFD is column 16384, the last one. A thousand cells in the file would need 1000 * 16384 =
    // 16384000 places in a table of full rows, so the cell total has to be limited as well as the
    // rows and columns.
    QByteArray hiljaduRedova;
    for (int i = 1; i <= 1000; ++i)
        hiljaduRedova += "<row r=\"" + QByteArray::number(i) + "\"><c r=\"XFD" +
                         QByteArray::number(i) + "\"><v>1</v></c></row>";
    QByteArray entiteti;
    // Each entity repeats the previous one ten times. Starting from a with 10 characters, b
    // expands to 100, c to 1000, and i to a billion, from under a kilobyte of XML.
    for (char e = 'b'; e <= 'i'; ++e) {
        const QByteArray prethodni = QByteArray("&") + char(e - 1) + ";";
        entiteti += "<!ENTITY " + QByteArray(1, e) + " \"" + prethodni.repeated(10) + "\">";
    }
    const struct {
        const char* opis;
        std::vector<Deo> delovi;
        const char* poruka;
    } slucajevi[] = {
        {"declares 4 GB", {{list, listXml(red), 0xFFFFFFF0u, {}}}, "vi{e od dozvoljenog"},
        {"declares less than it inflates to", {{list, listXml(red), 20u, {}}}, "ne odgovaraju"},
        {"declares more than it inflates to", {{list, listXml(red), 4000u, {}}}, "ne odgovaraju"},
        {"wrong checksum", {{list, listXml(red), {}, 12345u}}, "kontrolni zbir"},
        {"a thousandfold",
         {{list, listXml(red) + QByteArray(20 << 20, ' '), {}, {}}},
         "vi{e od dozvoljenog"},
        {"shared strings of 4 GB",
         {{deljeni, sst, 0xFFFFFFF0u, {}}, {list, listXml(red)}},
         "vi{e od dozvoljenog"},
        {"row 1048577",
         {{list, listXml(R"(<row r="1048577"><c><v>1</v></c></row>)")}},
         "red 1048577"},
        {"cell XFD1048577",
         {{list, listXml(R"(<row r="1"><c r="XFD1048577"><v>1</v></c></row>)")}},
         "red 1048577"},
        {"cell XFE1",
         {{list, listXml(R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)")}},
         "kolona 16385"},
        {"a thousand rows as wide as a sheet", {{list, listXml(hiljaduRedova)}}, "prevelik"},
        {"entities that expand a billionfold",
         {{list, "<!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\">" + entiteti +
                     "]><worksheet><sheetData><row r=\"1\"><c t=\"str\"><v>&i;</v></c></row>"
                     "</sheetData></worksheet>"}},
         "Radni list se ne mo`e pro~itati"},
    };
    for (const auto& c : slucajevi) {
        const RadnaSveska::Rezultat r = xlsx(zip(c.delovi));
        EXPECT_FALSE(r.tabela) << c.opis;
        EXPECT_TRUE(r.greska.contains(tRadnaSveskaGranice(c.poruka)))
            << c.opis << ": " << r.greska.toStdString();
    }
    const RadnaSveska::Rezultat r =
        xlsx(zip({{deljeni, sst}, {list, listXml(red, R"(<dimension ref="A1:XFD1048576"/>)")}}));
    ASSERT_TRUE(r.tabela) << r.greska.toStdString();
    ASSERT_EQ(r.tabela->size(), 1u);
    EXPECT_EQ((*r.tabela)[0][0].toString(), tRadnaSveskaGranice("Mleko"));
    EXPECT_NEAR((*r.tabela)[0][1].toDouble(), 1234.56, 1e-9);
    EXPECT_NEAR((*r.tabela)[0][2].toDouble(), 3.333, 1e-12);

    // A file past the size limit is not read at all, whatever it holds.
    for (const char* ime : {"velika.xls", "velika.xlsx"}) {
        QFile f(dir_.filePath(tRadnaSveskaGranice(ime)));
        // The file is only extended to 65 MiB, without writing any data, so creating it is cheap.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(qint64(65) << 20));
        f.close();
        // With limits of zero, a table with even one row would fail the check inside procitaj.
        const RadnaSveska::Rezultat v = procitaj(f.fileName(), 0, 0);
        EXPECT_TRUE(v.greska.contains(tRadnaSveskaGranice("prevelik"))) << v.greska.toStdString();
    }
}

// Random damage of valid workbooks, a fixed sequence: every read ends in a table within the
// sheet's limits or in a message, never in a crash or an allocation beyond the bound.
TEST_F(Sveske, NasumicnaOstecenja) {
    // The three kinds of .xls source take the reader along different paths: the mini stream,
    // regular sectors, and the layout xlwt writes. Each call restarts the generator from the same
    // seed.
    mutacije(slozeni(biffSveska().tok).b, true, 1500);
    const Sveska s = biffSveska();
    mutacije(slozeni(s.tok + QByteArray(5000 - s.tok.size(), '\0')).b, true, 1500);
    static const char* kSkript = R"(
import sys, xlwt
wb = xlwt.Workbook(encoding="utf-8")
ws = wb.add_sheet("Roba")
for i in range(40):
    ws.write(i, 0, u"\u0160ifra %d" % i); ws.write(i, 1, 1234.56 + i); ws.write(i, 2, 3.333)
wb.save(sys.argv[1])
)";
    mutacije(python(kSkript, tRadnaSveskaGranice("m.xls")), true, 1500);

    const QByteArray put = dir_.filePath(tRadnaSveskaGranice("m.xlsx")).toUtf8();
    lxw_workbook* wb = workbook_new(put.constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Roba");
    for (int i = 0; i < 40; ++i) {
        worksheet_write_string(ws, lxw_row_t(i), 0, "Čaj", nullptr);
        worksheet_write_number(ws, lxw_row_t(i), 1, 1234.56 + i, nullptr);
        worksheet_write_number(ws, lxw_row_t(i), 2, 3.333, nullptr);
    }
    // Closing writes the file and frees the workbook together with its sheets, so wb and ws must
    // not be used after this.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    QFile f(QString::fromUtf8(put));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xlsxBajtovi = f.readAll();
    // The undamaged file is read first. Without this, a reader that rejected every .xlsx with a
    // message would pass all the mutations below.
    const RadnaSveska::Rezultat r = xlsx(xlsxBajtovi);
    ASSERT_TRUE(r.tabela) << r.greska.toStdString();
    // Row 39 holds 1234.56 + 39 = 1273.56.
    EXPECT_NEAR((*r.tabela)[39][1].toDouble(), 1273.56, 1e-9);
    EXPECT_NEAR((*r.tabela)[39][2].toDouble(), 3.333, 1e-12);
    mutacije(xlsxBajtovi, false, 1500);
}

}  // namespace
