/*
 * Builds payment batches, has NaloziHalkom::Sastavi turn them into bytes and compares these with
 * texts put together by hand. Orders go from NalogZaPlacanje through NaloziZaPlacanje::Napravi to
 * Sastavi, along with the payer and the date, and razdvoji cuts the result into records. The
 * layout expected is a header and a summary of 180 bytes, then 182 bytes per order, each record
 * ended by CR LF, and a single byte 26 at the end. Orders that cannot be written must give an
 * error text and no bytes. Upisi is tested apart, in a temporary folder.
 */
#include "finance/virmani/NaloziHalkom.h"
#include "finance/virmani/NalogZaPlacanje.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace zorel;

namespace {

QString tNaloziHalkom(const char* s) { return QString::fromUtf8(s); }
QByteArray sp(int n) { return QByteArray(n, ' '); }

const QDate kDan(2026, 12, 17);
const NaloziHalkom::Platilac kFirma{tNaloziHalkom("265-1234567-89"), tNaloziHalkom("Moja firma"),
                                    tNaloziHalkom("Beograd")};

// A valid order with only the recipient's account, name and amount set; the tests fill in or spoil
// further fields on top of it.
NalogZaPlacanje nalog(double iznos, const char* naziv = "Primalac") {
    NalogZaPlacanje n;
    n.Poverilac_Racun = tNaloziHalkom("160-0000000123456-78");
    n.Poverilac_Naziv = tNaloziHalkom(naziv);
    n.Iznos = iznos;
    return n;
}

// The records of a file: its lines without CR LF; the bytes after the last CR LF in `kraj`.
struct Zapisi {
    std::vector<QByteArray> linije;
    QByteArray kraj;
};
Zapisi razdvoji(const QByteArray& b) {
    Zapisi z;
    qsizetype od = 0;
    // The condition itself sets i, and the step jumps over the two bytes of CR LF. For a, b, CR,
    // LF, c the loop stores "ab" and leaves od at 4, so "c" goes to kraj. A lone CR or LF does not
    // split and stays inside the record.
    for (qsizetype i; (i = b.indexOf("\r\n", od)) >= 0; od = i + 2)
        z.linije.push_back(b.mid(od, i - od));
    z.kraj = b.mid(od);
    return z;
}

// The first 63 bytes of header and summary alike: account in 18, name in 35, place in 10. The
// account 265-1234567-89 loses its dashes, and zeros are put in after the first three digits to
// reach 18.
const QByteArray kPlatilac =
    "265000000123456789" + QByteArray("Moja firma") + sp(25) + QByteArray("Beograd") + sp(3);

// One order with every field, written out whole.
TEST(NaloziHalkom, StavkaBajtPoBajt) {
    NalogZaPlacanje n = nalog(12.5, "Đačka štedionica");
    n.Poverilac_Mesto = tNaloziHalkom("Čačak");
    n.Duznik_Model = tNaloziHalkom("97");
    n.Duznik_Poziv_Na_Broj = tNaloziHalkom("12-345");
    n.Opis = tNaloziHalkom(" Uplata poreza ");
    n.Sifra_Placanja = tNaloziHalkom("54");
    n.Poverilac_Poziv_Na_Broj = tNaloziHalkom("2026");
    const auto s = NaloziHalkom::Sastavi(NaloziZaPlacanje::Napravi({n}), kFirma, kDan);
    ASSERT_TRUE(s.uspeh()) << s.greska.toStdString();
    const Zapisi z = razdvoji(s.bajtovi);
    ASSERT_EQ(z.linije.size(), 3u);
    EXPECT_EQ(z.linije[0], kPlatilac + "171226" + sp(98) + "MULTI E-BANK0");
    EXPECT_EQ(z.linije[1], kPlatilac + "000000000001250" + "00001" + sp(96) + "9");
    // The name is written without diacritics (Đ as Dj, č as c, š as s), while the place keeps them
    // as single Windows-1250 bytes, C8 and E8. The literal is cut after each hex escape because
    // the a that follows is itself a hex digit and would be read as part of it. Texts are
    // left-aligned, references and the amount right-aligned; the widths add up to 182.
    EXPECT_EQ(z.linije[2], "160000000012345678" + QByteArray("Djacka stedionica") + sp(18) +
                               QByteArray("\xC8"
                                          "a\xE8"
                                          "ak") +
                               sp(5) + "0" + "97" + sp(17) + "12-345" + "Uplata poreza" + sp(23) +
                               "00000" + " " + "054" + "  " + sp(9) + "1250" + "  " + sp(19) +
                               "2026" + "171226" + "01");
    EXPECT_EQ(z.kraj, QByteArray("\x1a"));
}

// Fields of the items by their positions (from 1) in the item record.
TEST(NaloziHalkom, PravilaPolja) {
    struct Polje {
        int stavka, od, duzina;
        QByteArray ocekivano;
    };
    struct Slucaj {
        const char* opis;
        std::vector<NalogZaPlacanje> nalozi;
        QByteArray zbir;  // total and count of the summary, positions 64-83
        std::vector<Polje> polja;
    };
    // In the 7-bit form the characters \, ~ and { stand for Đ, č and š, so this name must come out
    // the same as the one with diacritics in StavkaBajtPoBajt.
    NalogZaPlacanje yu = nalog(1, "\\a~ka {tedionica"), prazno = nalog(1, "");
    NalogZaPlacanje crtice = nalog(1), razmaci = nalog(1), kratak = nalog(1);
    // Without the dashes 17 digits remain: the first three stay in front and the other 14 get one
    // zero before them, which makes 160000000012345678. By the same rule 160-123 becomes 160,
    // twelve zeros and 123.
    crtice.Poverilac_Racun = tNaloziHalkom("1-6-0000000-1234-56-78");
    razmaci.Poverilac_Racun = tNaloziHalkom(" 160 0000000123456 78 ");
    kratak.Poverilac_Racun = tNaloziHalkom("160-123");
    NalogZaPlacanje modeli = nalog(1);
    modeli.Duznik_Model = tNaloziHalkom("97");
    modeli.Sifra_Placanja = tNaloziHalkom("54");
    // Amounts are rounded to hundredths and written with at least three digits: 2.999 gives 300
    // and 0.07 gives 007. The total of 12.50 and 0.07 is 1257.
    const Slucaj slucajevi[] = {
        {"prazan paket",
         {},
         "000000000000000"
         "00000",
         {}},
        {"12.50 i 0.07",
         {nalog(12.5), nalog(0.07)},
         "000000000001257"
         "00002",
         {{0, 137, 13, sp(9) + "1250"}, {1, 137, 13, sp(10) + "007"}}},
        {"2.999 se zaokruzuje",
         {nalog(2.999)},
         "000000000000300"
         "00001",
         {{0, 137, 13, sp(10) + "300"}}},
        {"slova u 7-bitnom obliku i prazan naziv",
         {yu, prazno},
         "000000000000200"
         "00002",
         {{0, 19, 35, "Djacka stedionica" + sp(18)}, {1, 19, 35, sp(35)}, {1, 90, 36, sp(36)}}},
        {"crtice i razmaci u racunu",
         {crtice, razmaci, kratak},
         "000000000000300"
         "00003",
         {{0, 1, 18, "160000000012345678"},
          {1, 1, 18, "160000000012345678"},
          {2, 1, 18, "160000000000000123"}}},
        {"sifra placanja i modeli",
         {modeli, nalog(1)},
         "000000000000200"
         "00002",
         {{0, 132, 3, "054"},
          {0, 65, 2, "97"},
          {1, 65, 2, "  "},
          {1, 132, 3, "000"},
          {0, 150, 2, "  "}}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const auto s = NaloziHalkom::Sastavi(NaloziZaPlacanje::Napravi(c.nalozi), kFirma, kDan);
        ASSERT_TRUE(s.uspeh()) << s.greska.toStdString();
        const Zapisi z = razdvoji(s.bajtovi);
        ASSERT_EQ(z.linije.size(), c.nalozi.size() + 2);
        EXPECT_EQ(z.kraj, QByteArray("\x1a"));
        EXPECT_EQ(z.linije[0].size(), 180);
        EXPECT_EQ(z.linije[1].size(), 180);
        EXPECT_EQ(z.linije[1].mid(63, 20), c.zbir);
        for (std::size_t i = 2; i < z.linije.size(); ++i) {
            EXPECT_EQ(z.linije[i].size(), 182);
            EXPECT_EQ(z.linije[i].right(8), "17122601");
        }
        // Orders start at the third record, hence + 2, and od counts from 1, hence - 1: {1, 137,
        // 13} reads 13 bytes of linije[3] from index 136.
        for (const Polje& p : c.polja)
            EXPECT_EQ(z.linije[std::size_t(p.stavka) + 2].mid(p.od - 1, p.duzina), p.ocekivano)
                << "stavka " << p.stavka << " od " << p.od;
    }
}

// Control characters in any text (a line break in a name, NUL, the end-of-file byte) never
// reach the file: each order stays one record of 182 bytes, the only byte 26 is the last one.
TEST(NaloziHalkom, KontrolniZnaciNeUlaze) {
    const auto k = [](const char* s, int n) { return QString::fromLatin1(s, n); };
    NalogZaPlacanje a = nalog(1000.55);
    // A line break inside a text becomes one space and one at the end disappears, so these 15
    // characters give "Firma d.o.o.".
    a.Poverilac_Naziv = k("Firma\r\nd.o.o.\r\n", 15);
    a.Poverilac_Mesto = k("Ni\0{", 4);
    a.Opis = k("Uplata\x1a\r\npo\x7f ugovoru\x1a", 21);
    // Three characters with the line feed, but two after cleaning. The width has to be judged on
    // the cleaned value, or the batch would be refused like the one with model 123 in
    // OdbijaSeCeoPaket.
    a.Duznik_Model = k("97\n", 3);
    a.Poverilac_Poziv_Na_Broj =
        k("\x00"
          "2026\t-1",
          8);
    NalogZaPlacanje b = nalog(0.45);
    b.Poverilac_Naziv = k("\x1a\0Drugi\x85primalac", 16);
    NaloziHalkom::Platilac firma = kFirma;
    firma.naziv = k("Moja\nfirma", 10);
    const auto s = NaloziHalkom::Sastavi(NaloziZaPlacanje::Napravi({a, b}), firma, kDan);
    ASSERT_TRUE(s.uspeh()) << s.greska.toStdString();
    const Zapisi z = razdvoji(s.bajtovi);
    ASSERT_EQ(z.linije.size(), 4u);
    EXPECT_EQ(z.kraj, QByteArray("\x1a"));
    for (std::size_t i = 0; i < z.linije.size(); ++i) {
        EXPECT_EQ(z.linije[i].size(), i < 2 ? 180 : 182) << i;
        for (const char c : z.linije[i])
            EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) << i << ": " << int(c);
    }
    EXPECT_EQ(z.linije[0].mid(18, 35), "Moja firma" + sp(25));
    EXPECT_EQ(z.linije[1].mid(63, 20), QByteArray("000000000100100") + "00002");
    const QByteArray& p = z.linije[2];
    EXPECT_EQ(p.mid(18, 35), "Firma d.o.o." + sp(23));
    EXPECT_EQ(p.mid(53, 10), "Ni{" + sp(7));
    EXPECT_EQ(p.mid(64, 2), "97");
    EXPECT_EQ(p.mid(89, 36), "Uplata po ugovoru" + sp(19));
    EXPECT_EQ(p.mid(136, 13), sp(7) + "100055");
    EXPECT_EQ(p.mid(151, 23), sp(16) + "2026 -1");
    EXPECT_EQ(z.linije[3].mid(18, 35), "Drugi primalac" + sp(21));
    EXPECT_EQ(z.linije[3].mid(136, 13), sp(10) + "045");
}

// What cannot be written refuses the whole batch, naming the row.
TEST(NaloziHalkom, OdbijaSeCeoPaket) {
    struct Slucaj {
        const char* opis;
        std::function<void(NalogZaPlacanje&)> pokvari;
        // Part of the expected message. The comparison is case-sensitive, so iznos and Iznos tell
        // an amount that is not positive from one that is too wide.
        const char* tekst;
    };
    // The upper limits are passed by just one: 19 digits of account for 18, 24 characters of
    // reference for 23, and 1e11, which has 14 digits in hundredths, for 13. 0.004 rounds to 0 and
    // is refused like a plain zero.
    const Slucaj slucajevi[] = {
        {"iznos nula", [](NalogZaPlacanje& n) { n.Iznos = 0; }, "iznos"},
        {"negativan iznos", [](NalogZaPlacanje& n) { n.Iznos = -100; }, "iznos"},
        {"iznos koji se zaokruzuje na nulu", [](NalogZaPlacanje& n) { n.Iznos = 0.004; }, "iznos"},
        {"racun od dva znaka", [](NalogZaPlacanje& n) { n.Poverilac_Racun = tNaloziHalkom("1-6"); },
         "ra~un"},
        {"predug racun",
         [](NalogZaPlacanje& n) { n.Poverilac_Racun = tNaloziHalkom("1600000000123456789"); },
         "ra~un"},
        {"model od tri znaka", [](NalogZaPlacanje& n) { n.Duznik_Model = tNaloziHalkom("123"); },
         "Duznik_Model"},
        {"poziv na broj od 24 znaka",
         [](NalogZaPlacanje& n) { n.Poverilac_Poziv_Na_Broj = QString(24, u'1'); },
         "Poverilac_Poziv_Na_Broj"},
        {"sifra placanja od 4 znaka",
         [](NalogZaPlacanje& n) { n.Sifra_Placanja = tNaloziHalkom("2540"); }, "Sifra_Placanja"},
        {"iznos duzi od 13 znakova", [](NalogZaPlacanje& n) { n.Iznos = 1e11; }, "Iznos"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        NalogZaPlacanje los = nalog(5);
        c.pokvari(los);
        // The valid order comes first, so the message must name row 2, and the bytes of row 1 must
        // not be handed out either.
        const auto s =
            NaloziHalkom::Sastavi(NaloziZaPlacanje::Napravi({nalog(1), los}), kFirma, kDan);
        EXPECT_FALSE(s.uspeh());
        EXPECT_TRUE(s.bajtovi.isEmpty());
        EXPECT_TRUE(s.greska.contains(tNaloziHalkom("u redu 2"))) << s.greska.toStdString();
        EXPECT_TRUE(s.greska.contains(tNaloziHalkom(c.tekst))) << s.greska.toStdString();
    }
    NaloziHalkom::Platilac bezRacuna = kFirma;
    bezRacuna.racun = tNaloziHalkom("26");
    EXPECT_FALSE(
        NaloziHalkom::Sastavi(NaloziZaPlacanje::Napravi({nalog(1)}), bezRacuna, kDan).uspeh());
}

// A file of that name is replaced whole; a folder that does not exist leaves nothing.
TEST(NaloziHalkom, UpisZamenjujeFajl) {
    QTemporaryDir dir;
    const QString put = dir.filePath(tNaloziHalkom("Placanje_.txt"));
    QFile f(put);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("staro, duze od novog");
    f.close();
    QString greska;
    ASSERT_TRUE(NaloziHalkom::Upisi(put, "novo", &greska));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("novo"));
    f.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    EXPECT_FALSE(
        NaloziHalkom::Upisi(dir.filePath(tNaloziHalkom("nema/Placanje_.txt")), "x", &greska));
    EXPECT_FALSE(greska.isEmpty());
}

}  // namespace
