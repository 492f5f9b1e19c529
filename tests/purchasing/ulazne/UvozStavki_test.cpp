// Items imported into an incoming invoice: the barcode line's selling price, the barcode file
// with an unknown barcode and a stock position's price, and the text file run twice.
#include "purchasing/ulazne/UvozStavki.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "tests/stock/nivelacije/Lager.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Checks the import of invoice items from files: the selling price is computed on its own, then a
// barcode file and a text file are run against a database. The fixture gives each database test
// one invoice, a temporary folder for the input files and a recorder of the messages shown. A test
// sets up articles, writes a file, imports it and compares the stored items and the recorded
// messages. Messages pile up in the recorder, so a test that imports in several rounds clears it
// before counting again.
TEST(UvozStavki, CenaBarKoda) {
    // With prodajne alone the discount comes off, the tax goes on and the result is rounded to the
    // nearest half: 999 less 5 % plus 8 % is 1024.974, so 1025, and 1000.3 gives 1000.5. With vele
    // as well the tax is left out, 500 less 10 % being 450. With vele alone the price passes
    // unchanged, and with neither flag it is 0.
    struct {
        double cena, popust, stopa;
        bool prodajne, vele;
        double ocekivano;
    } const slucajevi[] = {
        {1000, 20, 20, true, false, 960},  {999, 5, 8, true, false, 1025},
        {1001, 0, 0, true, false, 1001},   {1000.3, 0, 0, true, false, 1000.5},
        {1000.2, 0, 0, true, false, 1000}, {500, 10, 20, true, true, 450},
        {700, 10, 20, false, true, 700},   {700, 10, 20, false, false, 0},
    };
    for (const auto& c : slucajevi)
        EXPECT_DOUBLE_EQ(uvozUR::CenaBarKoda(c.cena, c.popust, c.stopa, c.prodajne, c.vele),
                         c.ocekivano)
            << c.cena << ' ' << c.popust << ' ' << c.stopa;
}

class UvozStavkiDb : public test::LagerDb {
  public:
    test::TestRukovalac poruke;
    QTemporaryDir dir;
    int zurId = 0;

    // The base set-up must run first, because the invoice row needs its database and its lager.
    void SetUp() override {
        LagerDb::SetUp();
        zurId =
            id(s("INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Zur_Red_Br, Zur_Br_Dok) VALUES (1, :z, 1, "
                 "'R') RETURNING Zur_Id"),
               {{s("z"), lager}});
    }
    // Opening for writing truncates, so a test may reuse a name for new content. The local QFile
    // closes on return, which flushes the text before the import reads it. The content ends at the
    // first zero byte.
    QString fajl(const char* ime, const char* sadrzaj) {
        const QString p = dir.filePath(s(ime));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sadrzaj);
        return p;
    }
    // Prodajne set and vele clear, the combination that adds tax in the price table above.
    uvozUR::Racun racun() const { return {zurId, 0, lager, true, false}; }
    // Gives each item as code/quantity/price in the order of insertion, and an empty list when the
    // invoice has none. QString::number keeps six significant digits, so 1024.974 would read
    // 1024.97 and not pass for 1025.
    QStringList stavke() {
        QStringList r;
        RecordSet rs = Sql::upit(db(),
                                 s("SELECT r.Rob_Sifra, s.Sur_Kolicina, s.Sur_Prod_Cen FROM "
                                   "Su_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE "
                                   "s.Zur_Id = :z ORDER BY s.Sur_Id"),
                                 {{s("z"), zurId}});
        for (; !rs.Eof(); rs.MoveNext())
            r << rs.value(0).toString() + u'/' + QString::number(rs.value(1).toDouble()) + u'/' +
                     QString::number(rs.value(2).toDouble());
        return r;
    }
};

TEST_F(UvozStavkiDb, BarKodovi) {
    const int a = roba(s("A1"), 4, 1000);
    const int b = roba(s("B1"), 2, 999);
    // Touches the articles that exist so far; C1 is created later and needs its own update.
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Bar_Kod = Rob_Sifra || '-K'"));
    // The book row shares its id with the article and supplies the discount for the price and the
    // rebate for the item.
    Sql::izvrsi(db(), s("INSERT INTO Knjige (Knj_Id, Knj_Popust, Knj_Rabat) VALUES (:a, 20, 7)"),
                {{s("a"), a}});
    Sql::izvrsi(db(), s("INSERT INTO Knjige (Knj_Id, Knj_Popust, Knj_Rabat) VALUES (:b, 5, 0)"),
                {{s("b"), b}});
    const int c = roba(s("C1"), 4, 10);
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Bar_Kod = 'C1-K' WHERE Rob_Id = :c"), {{s("c"), c}});
    // The position's price of 12.5 differs from the article's 10, so the result shows which of the
    // two was taken.
    pozicija(c, 1, 5, 12.5);

    EXPECT_TRUE(
        uvozUR::UvozBarKodova(racun(), fajl("ulaz.csv", "A1-K,2\nNEMA,1\nB1-K,1.5\nC1-K,\n")));
    // A1 is 1000 less 20 % plus 20 %, so 960. The unknown NEMA is skipped without stopping the
    // file, and the empty quantity of C1 is stored as 0.
    EXPECT_EQ(stavke(), (QStringList{s("A1/2/960"), s("B1/1.5/1025"), s("C1/0/12.5")}));
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Bar-kod: NEMA nije na|en!!"));
    EXPECT_EQ(poruke.poruke[0].naslov, s("CSV"));
    EXPECT_EQ(poruke.poruke[1].tekst, s("Gotovo!"));
    EXPECT_DOUBLE_EQ(
        Sql::skalar(db(), s("SELECT Sur_Rabat FROM Su_Rac WHERE Rob_Id = :a"), {{s("a"), a}})
            .toDouble(),
        7);

    // A wrong name or a line without a comma.
    poruke.poruke.clear();
    // The line itself is sound, so the refusal comes from the file name alone.
    EXPECT_FALSE(uvozUR::UvozBarKodova(racun(), fajl("ulaz.txt", "A1-K,1\n")));
    EXPECT_FALSE(uvozUR::UvozBarKodova(racun(), QString()));
    // The upper-case extension is accepted: the message is about the content, not about the choice
    // of file.
    EXPECT_FALSE(uvozUR::UvozBarKodova(racun(), fajl("los.CSV", "A1-K,1\nbez zareza\nA1-K,1\n")));
    ASSERT_EQ(poruke.poruke.size(), 3u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Niste dobro odabrali fajl!"));
    EXPECT_EQ(poruke.poruke[1].tekst, s("Niste odabrali fajl!"));
    EXPECT_EQ(poruke.poruke[2].tekst, s("Gre{ska!!"));
    EXPECT_EQ(stavke().size(), 3);  // nothing of the failed file stays
}

// A quantity that is no finite number, or is negative, refuses the whole file before anything
// is written, naming the line; sound lines keep fractional quantities and the prices' cents.
TEST_F(UvozStavkiDb, BarKodoviLosaKolicina) {
    const int a = roba(s("A1"), 4, 10.35);
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Bar_Kod = 'A1-K' WHERE Rob_Id = :a"), {{s("a"), a}});
    // The bad quantity stands between two sound lines, so an import that kept the first or went on
    // to the third would leave items behind. 1e999 is written as a number but overflows a double.
    const struct {
        const char* kolicina;
        const char* poruka;
    } slucajevi[] = {
        {"nan", "Red 2: neispravan broj u polju koli~ina: nan"},
        {"inf", "Red 2: neispravan broj u polju koli~ina: inf"},
        {"-5", "Red 2: neispravan broj u polju koli~ina: -5 (ne sme biti negativan)"},
        {"1e999", "Red 2: neispravan broj u polju koli~ina: 1e999"},
        {"2x", "Red 2: neispravan broj u polju koli~ina: 2x"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.kolicina);
        poruke.poruke.clear();
        const QByteArray sadrzaj = QByteArray("A1-K,1.25\nA1-K,") + c.kolicina + "\nA1-K,1\n";
        EXPECT_FALSE(uvozUR::UvozBarKodova(racun(), fajl("los.csv", sadrzaj.constData())));
        EXPECT_TRUE(stavke().isEmpty());
        // Fatal on purpose: the lines below index the first message.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s(c.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, s("CSV"));
    }
    // Wholesale at purchase prices: the article's price is the selling price.
    const uvozUR::Racun vp{zurId, 0, lager, false, true};
    // The barcode ends at the first comma, so the rest of the second line, 0,5, is read as 0.5.
    EXPECT_TRUE(uvozUR::UvozBarKodova(vp, fajl("dobar.csv", "A1-K,1.25\nA1\x01-K,0,5\n")));
    RecordSet r = Sql::upit(db(),
                            s("SELECT Sur_Kolicina, Sur_Prod_Cen FROM Su_Rac WHERE "
                              "Zur_Id = :z ORDER BY Sur_Id"),
                            {{s("z"), zurId}});
    ASSERT_EQ(r.RecordCount(), 2);
    EXPECT_NEAR(r.value(0).toDouble(), 1.25, 1e-9);
    // Rounding to the half would have given 10.5 here.
    EXPECT_NEAR(r.value(1).toDouble(), 10.35, 0.005);
    r.MoveNext();
    EXPECT_NEAR(r.value(0).toDouble(), 0.5, 1e-9);  // the control character dropped, a comma
}

// A line whose value at its price, or a file whose total, an amount cannot hold refuses the
// whole file before the line is written, naming the line; the barcodes not found before it are
// still told, before the refusal.
TEST_F(UvozStavkiDb, BarKodoviVrednostVanOpsega) {
    const int a = roba(s("A1"), 4, 2e12);
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Bar_Kod = 'A1-K' WHERE Rob_Id = :a"), {{s("a"), a}});
    const uvozUR::Racun vp{zurId, 0, lager, false, true};
    const struct {
        const char* sadrzaj;
        QStringList poruke;
    } slucajevi[] = {
        {"NEMA,1\nA1-K,9e9\n",
         {s("Bar-kod: NEMA nije na|en!!"),
          s("Red 2: neispravan iznos u polju vrednost: 1.8e+22 (van dozvoljenog opsega)")}},
        {"A1-K,4\nA1-K,4\n",
         {s("Red 2: neispravan iznos u polju ukupno: 16000000000000 (van dozvoljenog opsega)")}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.sadrzaj);
        poruke.poruke.clear();
        EXPECT_FALSE(uvozUR::UvozBarKodova(vp, fajl("velik.csv", c.sadrzaj)));
        EXPECT_TRUE(stavke().isEmpty());
        QStringList tekstovi;
        for (const auto& p : poruke.poruke) tekstovi << p.tekst;
        EXPECT_EQ(tekstovi, c.poruke);
    }
}

// A posted invoice takes nothing from either file: told once, no item, no article.
TEST_F(UvozStavkiDb, ProknjizenRacun) {
    const int a = roba(s("A1"), 4, 10);
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Bar_Kod = 'A1-K' WHERE Rob_Id = :a"), {{s("a"), a}});
    Sql::izvrsi(db(), s("UPDATE Zu_Rac SET Zur_Proknjizeno = -1 WHERE Zur_Id = :z"),
                {{s("z"), zurId}});
    // Counted before the imports, since the text file's line would otherwise add an article.
    const int robe = id(s("SELECT COUNT(*) FROM Roba"));
    EXPECT_FALSE(uvozUR::UvozBarKodova(racun(), fajl("ulaz.csv", "A1-K,2\n")));
    EXPECT_FALSE(uvozUR::UvozTeksta(racun(), fajl("roba.txt", "333;S-N;Nova knjiga;x\n")));
    EXPECT_TRUE(stavke().isEmpty());
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Roba")), robe);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    for (const auto& p : poruke.poruke) {
        EXPECT_EQ(p.tekst, s("Ra~un je proknji`en! Stavke iz fajla nisu uvezene."));
        EXPECT_EQ(p.tip, 2);
    }
}

TEST_F(UvozStavkiDb, TekstDvaPuta) {
    const int a = roba(s("A1"), 3, 10);
    Sql::izvrsi(db(),
                s("UPDATE Roba SET Rob_Stara_Sifra = 'S-A', Rob_Bar_Kod = '111' WHERE "
                  "Rob_Id = :a"),
                {{s("a"), a}});
    // The fields are barcode, old code and name. The first two lines carry the old code of A1 and
    // the third an unknown one, with spaces that must be trimmed for the query on 'S-N' below to
    // find it.
    const QString f =
        fajl("roba.txt", "111;S-A;Postojeca;x\n222;S-A;Postojeca;x\n333; S-N ;Nova knjiga;x\n");
    const auto brojRobe = [&] { return Sql::skalar(db(), s("SELECT COUNT(*) FROM Roba")).toInt(); };
    const int pre = brojRobe();
    // The second run must change nothing: three lines give two items, one for A1 and one for the
    // new article, and repeating the file adds no article, item or barcode.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(uvozUR::UvozTeksta(racun(), f));
        EXPECT_EQ(brojRobe(), pre + 1) << i;
        EXPECT_EQ(stavke().size(), 2) << i;
        // 222 an extra barcode of A1; 111 its main one is not added again.
        EXPECT_EQ(Sql::skalar(db(), s("SELECT COUNT(*) FROM Bar_Kodovi")).toInt(), 1) << i;
    }
    // The inner join drops an article without a valid unit of measure, so the check for a row
    // covers the unit too.
    RecordSet n = Sql::upit(db(), s("SELECT Rob_Sifra, Rob_NAZIV, Tr_Id, Por_Id, Rob_Bar_Kod, "
                                    "j.Jm_Oznaka FROM Roba r JOIN Jedinice_Mere j ON j.Jm_Id = "
                                    "r.Jm_Id WHERE Rob_Stara_Sifra = 'S-N'"));
    ASSERT_FALSE(n.Eof());
    EXPECT_EQ(n.value(0).toString().size(), 5);
    EXPECT_EQ(n.value(1).toString(), s("Nova knjiga"));
    EXPECT_EQ(n.value(2).toInt(), 13);
    EXPECT_EQ(n.value(3).toInt(), 4);
    EXPECT_EQ(n.value(4).toString(), s("333"));
    EXPECT_EQ(n.value(5).toString(), s("kom"));
    // A short line ends the import with its message, and takes back the lines before it.
    const int stavki = int(stavke().size());
    poruke.poruke.clear();
    // The first line is valid and would create both an article and an item; the unchanged counts
    // below show that both were undone.
    EXPECT_FALSE(
        uvozUR::UvozTeksta(racun(), fajl("kratko.txt", "555;S-K;Kratka\x01\tknjiga;x\n444;S-X\n")));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Red 2 nema tri polja: 444;S-X"));
    EXPECT_EQ(brojRobe(), pre + 1);
    EXPECT_EQ(stavke().size(), stavki);
    // Without the short line the new article's name has no control characters.
    EXPECT_TRUE(uvozUR::UvozTeksta(racun(), fajl("dobro.txt", "555;S-K;Kratka\x01\tknjiga;x\n")));
    // The control character and the tab between the words end up as a single space.
    EXPECT_EQ(
        Sql::skalar(db(), s("SELECT Rob_NAZIV FROM Roba WHERE Rob_Stara_Sifra = 'S-K'")).toString(),
        s("Kratka knjiga"));
    EXPECT_EQ(stavke().size(), stavki + 1);
}

}  // namespace
