/*
 * Exercises the article tools: reading one line of an import file, importing a whole text,
 * building the file for the fiscal register, changing prices and renumbering codes. The line
 * reader is tested from a table of lines and needs no database. The other tests insert rows
 * through the fixture's helpers, call a tool and read the stored values back with fresh queries.
 * Where a tool must refuse its work, a fingerprint of the tables taken before the call is compared
 * with one taken after it, so a partial write shows up too.
 */
#include "masterdata/artikli/AlatiRobe.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/artikli/clsRoba.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;
namespace A = zorel::AlatiRobe;

namespace {

// Decodes as UTF-8, which expected names such as Šargarepa need.
QString tAlatiRobe(const char* s) { return QString::fromUtf8(s); }

TEST(AlatiRobeUvoz, Linije) {
    using V = A::LinijaUvoza::Vrsta;
    // Which expected values are compared depends on vrsta: the group ones for a group, the article
    // ones for an article without an error. Zeros and empty texts elsewhere are fillers.
    struct Slucaj {
        const char* linija;
        V vrsta;
        const char *sifra, *stara, *naziv, *barKod;
        double cena, eur;
        int grupaRbr;
        const char* grupa;
        bool greska;
    };
    // In an article line the code is padded to five digits (123 gives 00123) and the name is
    // trimmed. 1.234,50 and 1234.50 both read as 1234.5. A field such as 860001 between the name
    // and the prices is taken as the barcode, and two prices must still follow it. The doubled
    // quote inside the first line's name disappears, which leaves Pice.
    const Slucaj slucajevi[] = {
        {"\"x\",\"Grupa artikala:\",\"\",\"12\",\"Pi\"\"ce\",", V::Grupa, "", "", "", "", 0, 0, 12,
         "Pice", false},
        {"\"123\",\"A-1\",\" Sok \",\"1.234,50\",\"10.00\",", V::Artikal, "00123", "A-1", "Sok", "",
         1234.50, 10, 0, "", false},
        {"\"7\",\"\",\"B2\",\"Voda\",\"860001\",\"1234.50\",\"0.99\",", V::Artikal, "00007", "B2",
         "Voda", "860001", 1234.50, 0.99, 0, "", false},
        // Runs out of fields: skipped.
        {"\"8\",\"B3\",\"Voda\",\"860001\",\"12.00\",", V::Ostalo, "", "", "", "", 0, 0, 0, "",
         false},
        {"\"x\",\"Nesto\",\"1\",\"G\",", V::Ostalo, "", "", "", "", 0, 0, 0, "", false},
        {"", V::Ostalo, "", "", "", "", 0, 0, 0, "", false},
        {"\"9\",\"B4\",\"Voda\",\"1.2a\",\"1.00\",", V::Artikal, "00009", "B4", "Voda", "", 0, 0, 0,
         "", true},
        // A negative price, and one past what a price holds.
        {"\"10\",\"B5\",\"Voda\",\"-5.00\",\"1.00\",", V::Artikal, "00010", "B5", "Voda", "", 0, 0,
         0, "", true},
        {"\"11\",\"B6\",\"Voda\",\"1.00\",\"9223372036854775807\",", V::Artikal, "00011", "B6",
         "Voda", "", 0, 0, 0, "", true},
    };
    for (const Slucaj& c : slucajevi) {
        const A::LinijaUvoza l = A::ProcitajLiniju(tAlatiRobe(c.linija));
        SCOPED_TRACE(c.linija);
        EXPECT_EQ(l.vrsta, c.vrsta);
        // A bad price still leaves the line an article; the non-empty greska is what tells it from
        // a good one.
        EXPECT_EQ(!l.greska.isEmpty(), c.greska);
        if (c.vrsta == V::Grupa) {
            EXPECT_EQ(l.grupaRbr, c.grupaRbr);
            EXPECT_EQ(l.grupaNaziv, tAlatiRobe(c.grupa));
        }
        if (c.vrsta == V::Artikal && !c.greska) {
            EXPECT_EQ(l.sifra, tAlatiRobe(c.sifra));
            EXPECT_EQ(l.staraSifra, tAlatiRobe(c.stara));
            EXPECT_EQ(l.naziv, tAlatiRobe(c.naziv));
            EXPECT_EQ(l.barKod, tAlatiRobe(c.barKod));
            EXPECT_DOUBLE_EQ(l.cena, c.cena);
            EXPECT_DOUBLE_EQ(l.cenaEur, c.eur);
        }
    }
}

class AlatiRobeDb : public test::BazaTest {
  protected:
    // Returns the new Rob_Id. Name and old code are built from the code: 00500 gives "Artikal
    // 00500" and S00500, and the import test relies on the latter.
    int artikal(const QString& sifra, double cena = 100, double eur = 0, int porId = 4) {
        return Sql::skalar(
                   db(),
                   tAlatiRobe(
                       "INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV, "
                       "Rob_Cena, Rob_Cena_Eur, Rob_Stara_Sifra) VALUES (1, 13, :p, 750, :s, "
                       ":n, :c, :e, :st) RETURNING Rob_Id"),
                   {{tAlatiRobe("p"), porId},
                    {tAlatiRobe("s"), sifra},
                    {tAlatiRobe("n"), QString(tAlatiRobe("Artikal ") + sifra)},
                    {tAlatiRobe("c"), cena},
                    {tAlatiRobe("e"), eur},
                    {tAlatiRobe("st"), QString(tAlatiRobe("S") + sifra)}})
            .toInt();
    }
    QVector<int> artikli(int n) {
        QVector<int> ids;
        // Odd articles get a euro price of 1, even ones 0: i = 3 gives code 103, price 300 and
        // euro price 1.
        for (int i = 1; i <= n; ++i) ids << artikal(QString::number(100 + i), 100 * i, i % 2);
        return ids;
    }
    double cena(int id) {
        return Sql::skalar(db(), tAlatiRobe("SELECT Rob_Cena FROM Roba WHERE Rob_Id = :i"),
                           {{tAlatiRobe("i"), id}})
            .toDouble();
    }
    QString sifra(int id) {
        return Sql::skalar(db(), tAlatiRobe("SELECT Rob_Sifra FROM Roba WHERE Rob_Id = :i"),
                           {{tAlatiRobe("i"), id}})
            .toString();
    }
    int broj(const char* sql) { return Sql::skalar(db(), tAlatiRobe(sql)).toInt(); }
    test::TestRukovalac poruke;
};

TEST_F(AlatiRobeDb, UvozIzTeksta) {
    artikal(tAlatiRobe("00500"));  // old code "S00500" is known
    // Ordinal 5 is taken beforehand, under another name and type than the group with that ordinal
    // in the text.
    Sql::izvrsi(
        db(), tAlatiRobe("INSERT INTO Grupe_Roba (Kom_Id, Tr_Id, Grp_Red_Br, Grp_Naziv) VALUES (1, "
                         "2, 5, 'Stara')"));
    // The bytes are in code page 1250, where 0x8A is Š. The literal is broken after it because the
    // next letter, a, is also a hex digit and would be read as part of the escape.
    const QByteArray fajl =
        "\"x\",\"Grupa artikala:\",\"5\",\"Nova imena\",\r\n"
        "\"1\",\"S00500\",\"Poznata\",\"1.00\",\"1.00\",\r\n"
        "\r\n"
        "\"2\",\"K1\",\"\x8a"
        "argarepa\",\"12.50\",\"0.10\",\r\n"
        "\"x\",\"Grupa artikala:\",\"6\",\"Mleko\",\r\n"
        "\"3\",\"K2\",\"Jogurt\",\"860\",\"1.234,50\",\"2.00\",\r\n"
        "\"4\",\"K2\",\"Kefir\",\"99.00\",\"0.00\",\r\n";
    const A::RezultatUvoza r = A::UveziIzTeksta(fajl);
    ASSERT_TRUE(r.uspeh) << r.greska.toStdString();
    EXPECT_EQ(A::PorukaUvoza(r), tAlatiRobe("Gotovo"));
    // K1 and both K2 lines go in and S00500 is skipped. An old code repeated inside the text does
    // not count as known, unlike one that was in the table before.
    EXPECT_EQ(r.artikala, 3);
    EXPECT_EQ(r.preskoceno, 1);
    // The existing ordinal reused whatever its name and type; the new group of type 13.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Grupe_Roba"), 2);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Grupe_Roba WHERE Grp_Naziv = 'Mleko' AND Tr_Id = 13"), 1);
    // The pattern K% leaves out the article inserted at the start, whose old code begins with S.
    RecordSet rs = Sql::upit(
        db(), tAlatiRobe("SELECT r.Rob_Sifra, r.Rob_NAZIV, r.Rob_Cena, r.Rob_Bar_Kod, "
                         "g.Grp_Red_Br, r.Jm_Id, r.Por_Id, r.Tr_Id FROM Roba r LEFT JOIN "
                         "Grupe_Roba g ON g.Grp_Id = r.Grp_Id WHERE r.Rob_Stara_Sifra LIKE "
                         "'K%' ORDER BY r.Rob_Sifra"));
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.value(0).toString(), tAlatiRobe("00002"));
    EXPECT_EQ(rs.value(1).toString(), tAlatiRobe("Šargarepa"));
    EXPECT_DOUBLE_EQ(rs.value(2).toDouble(), 12.5);
    // A group line applies to the articles after it: this one falls under ordinal 5, Jogurt under
    // 6.
    EXPECT_EQ(rs.value(4).toInt(), 5);
    // Three ids in one number: unit 750, tax rate 4 and type 13 give 75053.
    EXPECT_EQ(rs.value(5).toInt() * 100 + rs.value(6).toInt() * 10 + rs.value(7).toInt(),
              75000 + 40 + 13);
    rs.MoveNext();
    EXPECT_EQ(rs.value(3).toString(), tAlatiRobe("860"));
    EXPECT_DOUBLE_EQ(rs.value(2).toDouble(), 1234.5);
    EXPECT_EQ(rs.value(4).toInt(), 6);
}

TEST_F(AlatiRobeDb, UvozSaGreskomNeOstavljaNista) {
    // Both tables are covered because the text creates a group and an article before it reaches
    // the bad line.
    const QString pre = test::otisakTabela(db(), {tAlatiRobe("Roba"), tAlatiRobe("Grupe_Roba")});
    const QByteArray fajl =
        "\"x\",\"Grupa artikala:\",\"9\",\"Grupa\",\r\n"
        "\"1\",\"K1\",\"Prvi\",\"1.00\",\"1.00\",\r\n"
        "\"2\",\"K2\",\"Drugi\",\"1.x0\",\"1.00\",\r\n"
        "\"3\",\"K3\",\"Treci\",\"1.00\",\"1.00\",\r\n";
    const A::RezultatUvoza r = A::UveziIzTeksta(fajl);
    EXPECT_FALSE(r.uspeh);
    EXPECT_EQ(r.linija, 3);
    EXPECT_EQ(r.artikala, 1);
    EXPECT_EQ(test::otisakTabela(db(), {tAlatiRobe("Roba"), tAlatiRobe("Grupe_Roba")}), pre);
    EXPECT_TRUE(A::PorukaUvoza(r).startsWith(tAlatiRobe("Gre{ka u redu 3: ")));
    // A code taken twice fails at its line too.
    const A::RezultatUvoza d = A::UveziIzTeksta(
        "\"1\",\"K1\",\"Prvi\",\"1.00\",\"1.00\",\r\n\"1\",\"K2\",\"Drugi\",\"1.00\",\"1.00\","
        "\r\n");
    EXPECT_FALSE(d.uspeh);
    EXPECT_EQ(d.linija, 2);
    EXPECT_EQ(test::otisakTabela(db(), {tAlatiRobe("Roba"), tAlatiRobe("Grupe_Roba")}), pre);
}

TEST_F(AlatiRobeDb, FiskalniFajl) {
    // The last column of the file is this mark, so rate 4 must show as B and rate 2 as E.
    Sql::izvrsi(db(), tAlatiRobe("UPDATE Porezi SET Por_Fiskalna_Oznaka = 'B' WHERE Por_Id = 4"));
    Sql::izvrsi(db(), tAlatiRobe("UPDATE Porezi SET Por_Fiskalna_Oznaka = 'E' WHERE Por_Id = 2"));
    for (int i = 1; i <= 11; ++i) artikal(QString::number(i).rightJustified(5, QLatin1Char('0')));
    const int id = artikal(tAlatiRobe("00012"), 1, 0, 2);
    // The name brings a diacritic, quotes, a comma and an ampersand. What remains in the file,
    // with the code and a blank in front, is 19 characters long and fits the width of 20.
    Sql::izvrsi(db(),
                tAlatiRobe("UPDATE Roba SET Rob_NAZIV = 'Čokolada \"Mila\", 100g & više' WHERE "
                           "Rob_Id = :i"),
                {{tAlatiRobe("i"), id}});
    clsRoba r;
    r.NapuniListu();
    r.rsLista.MoveFirst();
    r.rsLista.Move(9);  // the tenth row
    // The cursor position is an input here: lines are made from the current row to the end, so
    // 00001 to 00009 are absent.
    const QByteArray b = A::FajlZaFiskalni(A::LinijeZaFiskalni(r.rsLista, 20));
    // Articles 00010 and 00011 were stored at 100 and still appear with 1.00, so this column does
    // not follow Rob_Cena.
    const QByteArray zlatni =
        "#ARTIKLI\r\n"
        "00010\t00010 Artikal 00010\tkom\t1\t1.00\tB\r\n"
        "00011\t00011 Artikal 00011\tkom\t1\t1.00\tB\r\n"
        "00012\t00012 Cokolada Mila\tkom\t1\t1.00\tE\r\n";
    EXPECT_EQ(b, zlatni);
    // A receipt narrower than 6: the header alone.
    r.rsLista.MoveFirst();
    EXPECT_EQ(A::LinijeZaFiskalni(r.rsLista, 5), QStringList{tAlatiRobe("#ARTIKLI")});
    // The file in code page 1250.
    EXPECT_EQ(A::FajlZaFiskalni({tAlatiRobe("Šđ")}), QByteArray("\x8a\xf0\r\n"));
}

TEST_F(AlatiRobeDb, PovecanjeICeneIzEvra) {
    const QVector<int> ids = artikli(12);
    clsRoba r;
    r.NapuniListu();
    // From the tenth row on.
    const QVector<int> od10 = A::IdoviListe(r.rsLista, 9);
    // The start index counts from 0, so 9 leaves the last three of the twelve ids.
    ASSERT_EQ(od10, ids.mid(9));
    ASSERT_TRUE(A::PovecajCene(od10, -0.5));
    EXPECT_DOUBLE_EQ(cena(ids[8]), 900);
    // The change is a percentage: 1000 less 0.5 % is 995, while the ninth article before the range
    // keeps its 900.
    EXPECT_DOUBLE_EQ(cena(ids[9]), 995);
    EXPECT_DOUBLE_EQ(cena(ids[11]), 1194);
    ASSERT_TRUE(A::PovecajCene(ids.mid(0, 1), 12.3456789));
    // 100 raised by 12.3456789 % is 112.3456789, stored to five decimals.
    EXPECT_DOUBLE_EQ(cena(ids[0]), 112.34568);
    // Euro prices of 0 (every even article) are left alone.
    ASSERT_TRUE(A::CeneIzEvra(ids, 117.25));
    // The third article has a euro price of 1, so it gets 1 x 117.25.
    EXPECT_DOUBLE_EQ(cena(ids[2]), 117.25);
    EXPECT_DOUBLE_EQ(cena(ids[1]), 200);
}

TEST_F(AlatiRobeDb, Resifriranje) {
    const QVector<int> ids = artikli(3);
    const int van = artikal(tAlatiRobe("00002"));
    poruke.odgovori = {};
    // Sorted by name descending; a new code equal to the outside article's is refused.
    const QString pre = test::otisakTabela(db(), {tAlatiRobe("Roba")});
    // Three articles would take 00001 to 00003, but 00002 belongs to van, which is not in the
    // list.
    EXPECT_FALSE(A::Resifriraj({ids[2], ids[1], ids[0]}));
    EXPECT_EQ(test::otisakTabela(db(), {tAlatiRobe("Roba")}), pre);
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_TRUE(poruke.poruke.back().tekst.contains(tAlatiRobe("00002")));
    // With the outside article in the list, in the order given, codes swapped on the way.
    Sql::izvrsi(db(), tAlatiRobe("UPDATE Roba SET Rob_Sifra = '00001' WHERE Rob_Id = :i"),
                {{tAlatiRobe("i"), ids[0]}});
    // van is to get 00001 while ids[0] still holds it, and ids[2] the 00002 that van gives up. A
    // code must stay unique within the firm, so writing the final codes one after another in this
    // order would collide.
    ASSERT_TRUE(A::Resifriraj({van, ids[2], ids[0], ids[1]}));
    EXPECT_EQ(sifra(van), tAlatiRobe("00001"));
    EXPECT_EQ(sifra(ids[2]), tAlatiRobe("00002"));
    EXPECT_EQ(sifra(ids[0]), tAlatiRobe("00003"));
    EXPECT_EQ(sifra(ids[1]), tAlatiRobe("00004"));
    // Nothing to renumber counts as success.
    EXPECT_TRUE(A::Resifriraj({}));
}

}  // namespace
