// The book catalogue: the add's defaults, the chooser list's supplier rule and publisher name,
// the list filters, co-publishers and scripts, and the export to a file and back.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/knjige/clsKnjige.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/dijalozi/Izbori.h"

using namespace zorel;

namespace {

// Partners and articles are inserted with plain SQL, while books go through clsKnjige, the class
// under test.
class KnjigeDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // This is the date that DodajIIzmeni expects on a book added with a date that is too old.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    }
    void TearDown() override {
        Sat::postavi({});
        // One test installs a handler that captures its local variables by reference, so it must
        // not outlive that test.
        Modalno::postaviRukovaoca({});
        BazaTest::TearDown();
    }
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int pravno(const char* naziv) {
        return id(QStringLiteral("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES (:n) RETURNING Pl_Id"),
                  {{QStringLiteral("n"), QLatin1String(naziv)}});
    }
    // Inserts an article whose code is also its name, as :s is bound once and used twice. A
    // dobavljac of 0 is stored as Null, which makes an article without a supplier.
    int roba(const char* sifra, int dobavljac, int komId = 1) {
        return id(QStringLiteral("INSERT INTO Roba (Kom_Id, Rob_Sifra, Rob_NAZIV, Por_Id, "
                                 "Rob_Cena, Pl_Id_Proizvodjac) "
                                 "VALUES (:k, :s, :s, 2, 100, :d) RETURNING Rob_Id"),
                  {{QStringLiteral("k"), komId},
                   {QStringLiteral("s"), QLatin1String(sifra)},
                   {QStringLiteral("d"), dobavljac > 0 ? QVariant(dobavljac) : QVariant()}});
    }
    // The publisher is either a legal entity, plIzd, or a person, flIzd; with both 0 the book has
    // none. Each call uses its own clsKnjige, so nothing carries over into the object a test
    // examines.
    int dodaj(int robId, const QString& autor, const QDateTime& datum, int plIzd = 0, int flIzd = 0,
              bool web = false) {
        return clsKnjige().Dodaj(robId, 0, 0, 0, plIzd, flIzd, QStringLiteral("Naslov"), autor,
                                 2020, QStringLiteral("978"), datum, 10, 30, 200, 20, QString(),
                                 web, QStringLiteral("P1"), 0);
    }
    // Collects the codes in list order and leaves the record set at its end, hence the MoveFirst
    // before each Find in the tests.
    QStringList sifre(RecordSet& rs) {
        QStringList l;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            l << rs.value(QStringLiteral("Rob_Sifra")).toString();
        return l;
    }
    test::TestRukovalac poruke;
};

// Dodaj dates a date before 1900 today and cuts the author; Izmeni stores what it is given and
// returns the real result.
TEST_F(KnjigeDb, DodajIIzmeni) {
    const int r = roba("K1", 0);
    const QString dug(200, QLatin1Char('a'));
    // The returned id is the article's own, because a book shares the key of its article.
    ASSERT_EQ(dodaj(r, dug, QDateTime(QDate(1899, 12, 30), QTime(0, 0))), r);
    clsKnjige k;
    k.Vidi(r);
    ASSERT_EQ(k.rsJedno.RecordCount(), 1);
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Knj_Datum_Promene")).toDateTime().date(),
              QDate(2026, 6, 20));
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Knj_Autor")).toString(), dug.left(150));

    const QDateTime star(QDate(1899, 12, 30), QTime(0, 0));
    ASSERT_TRUE(k.Izmeni(r, 0, 0, 0, 0, 0, QStringLiteral("N"), QStringLiteral("Autor"), 2021,
                         QString(), star, 0, 0, 0, 0, QString(), true, QString(), 0));
    k.Vidi(r);
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Knj_Datum_Promene")).toDateTime().date(),
              star.date());
    // Article r still exists here, so the unknown script alone makes the change fail.
    EXPECT_FALSE(k.Izmeni(r, 999999, 0, 0, 0, 0, QString(), QString(), 0, QString(), star, 0, 0, 0,
                          0, QString(), false, QString(), 0));  // no such script
    EXPECT_TRUE(k.Brisi(r));
    k.Vidi(r);
    // A deleted book gives an empty record set.
    EXPECT_EQ(k.rsJedno.RecordCount(), 0);
}

// The chooser list: the supplier's articles and those without one, by code, with the
// publisher's name; with no supplier every article of the firm.
TEST_F(KnjigeDb, ListaZaIzborIIzdavac) {
    const int pet = pravno("Dobavljac");
    const int drugi = pravno("Drugi");
    const int izdavac = pravno("Izdavac doo");
    const int fl = id(
        QStringLiteral("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Petrovic', 'Ana') "
                       "RETURNING Fl_Id"));
    // C and D come from supplier pet, A has no supplier, B belongs to another supplier and E to
    // another firm. Only A, C and D get a book row below, which explains the different counts
    // later on.
    const int c = roba("C", pet);
    const int a = roba("A", 0);
    roba("B", drugi);
    const int d = roba("D", pet);
    // The second firm is added before the article that refers to it.
    test::dodajFirmu(db(), 2);
    roba("E", pet, 2);  // another firm
    // The three books cover the three sources of the publisher's name: a person for C, a legal
    // entity for D and none for A.
    dodaj(c, QStringLiteral("x"), QDateTime(), 0, fl);
    dodaj(d, QStringLiteral("y"), QDateTime(), izdavac);
    dodaj(a, QStringLiteral("z"), QDateTime());

    clsKnjige k;
    k.NapuniListuZaIzbor(pet);
    // A was inserted after C but comes first, as the list goes by code. E is left out although its
    // supplier is pet, because it belongs to firm 2.
    EXPECT_EQ(sifre(k.rsLista),
              (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")}));
    k.rsLista.MoveFirst();
    ASSERT_TRUE(k.rsLista.Find(QStringLiteral("Rob_Sifra = 'C'")));
    // A person's name is put together with the surname first.
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Izdavac")).toString(),
              QStringLiteral("Petrovic Ana"));
    // Pl_Naziv is the supplier's name, kept apart from the publisher's in Izdavac.
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Pl_Naziv")).toString(), QStringLiteral("Dobavljac"));
    k.rsLista.MoveFirst();
    ASSERT_TRUE(k.rsLista.Find(QStringLiteral("Rob_Sifra = 'D'")));
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Izdavac")).toString(), QStringLiteral("Izdavac doo"));
    k.rsLista.MoveFirst();
    ASSERT_TRUE(k.rsLista.Find(QStringLiteral("Rob_Sifra = 'A'")));
    EXPECT_TRUE(k.rsLista.value(QStringLiteral("Izdavac")).toString().isEmpty());

    k.NapuniListuZaIzbor(0);
    // The four are A, B, C and D: the chooser offers B even though it has no book row.
    EXPECT_EQ(sifre(k.rsLista).size(), 4);
    k.NapuniListuZaIzbor(0, UslovKnjiga().i(QStringLiteral("Knjige.Knj_Autor"),
                                            UslovKnjiga::Op::Jednako, QStringLiteral("y")));
    EXPECT_EQ(sifre(k.rsLista), QStringList{QStringLiteral("D")});
    // A condition on an unknown column keeps the list and says so.
    k.NapuniListuZaIzbor(
        0, UslovKnjiga().i(QStringLiteral("Roba.Rob_Id; DROP"), UslovKnjiga::Op::Jednako, 1));
    // The list still holds D from the previous, successful call.
    EXPECT_EQ(sifre(k.rsLista), QStringList{QStringLiteral("D")});
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, QStringLiteral("Gre{ka pri osve`avanju."));

    // The list of books: every id 0 and web 2 gives every book of the firm; the supplier filters.
    k.Izlistaj(0, 0, 0, 0, 0, 0, 0, 0, 0, 2);
    // Only A, C and D have a book row, so B, counted in the chooser list, is missing here.
    EXPECT_EQ(k.rsLista.RecordCount(), 3);
    k.Izlistaj(0, 0, pet, 0, 0, 0, 0, 0, 0, 2);
    // Here the supplier is matched strictly: A, which has none, drops out, while the chooser list
    // for the same supplier keeps it.
    EXPECT_EQ(sifre(k.rsLista), (QStringList{QStringLiteral("C"), QStringLiteral("D")}));
    k.Izlistaj(0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    // With web 1 only books marked for the web remain, and dodaj leaves that mark off by default.
    EXPECT_EQ(k.rsLista.RecordCount(), 0);
}

// Co-publishers and scripts, and the books with their co-publishers out to a file and back.
TEST_F(KnjigeDb, IzdavaciPismaIRazmena) {
    const int r = roba("K1", 0);
    const int pl = pravno("Suizdavac");
    dodaj(r, QStringLiteral("Autor"), QDateTime());
    clsIzdavaci izd;
    // The id is kept because the co-publisher is deleted by it before the import.
    const int i = izd.Dodaj(r, pl);
    ASSERT_GT(i, 0);
    izd.Izlistaj(r);
    ASSERT_EQ(izd.rsLista.RecordCount(), 1);
    EXPECT_EQ(izd.rsLista.value(QStringLiteral("Pl_Naziv")).toString(),
              QStringLiteral("Suizdavac"));

    clsKnjizevnaPisma p;
    const int kp = p.Dodaj(QStringLiteral("Cirilica"), QStringLiteral("CIR"));
    ASSERT_GT(kp, 0);
    EXPECT_TRUE(p.Izmeni(kp, QStringLiteral("Cirilica"), QStringLiteral("C")));
    p.Vidi(kp);
    EXPECT_EQ(p.rsJedno.value(QStringLiteral("Kpis_Oznaka")).toString(), QStringLiteral("C"));

    const QString fajl = folder() + QStringLiteral("/knjige.mdb");
    // Plays the file chooser, which passes its answer through the shared izbori::fajla(): the
    // path, and blnIzbor to say that a file was chosen. Export and import both ask this way and so
    // get the same file.
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (o->objectName() == QLatin1String("Izb_Fajla")) {
            izbori::fajla().Path = fajl;
            izbori::fajla().blnIzbor = true;
        }
        return 1;
    });
    const QString staroAccess = sesija().strAccessPath;
    clsKnjige k;
    // The export writes the record set it is given, so the list has to be filled first.
    k.Izlistaj(0, 0, 0, 0, 0, 0, 0, 0, 0, 2);
    k.IzveziKnjige(k.rsLista);
    // The chosen file goes to the exchange; the Access folder setting stays.
    EXPECT_EQ(sesija().strAccessPath, staroAccess);

    // The data is spoiled on purpose after the export: the author is overwritten and the
    // co-publisher deleted. Only an import that really writes both back can satisfy the checks
    // that follow.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Knjige SET Knj_Autor = 'promenjen'"));
    EXPECT_TRUE(izd.Brisi(i));
    k.UveziKnjige();
    k.Vidi(r);
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Knj_Autor")).toString(), QStringLiteral("Autor"));
    izd.Izlistaj(r);
    // Exactly one line means that the co-publisher came back and was not doubled.
    EXPECT_EQ(izd.rsLista.RecordCount(), 1);
    // No book stands in the way of this deletion, since dodaj passes 0 for the script.
    EXPECT_TRUE(p.Brisi(kp));
}

}  // namespace
