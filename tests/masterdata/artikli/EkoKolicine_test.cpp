/*
 * Tests how quantities from registered queries are summed into two eco lists, one by article and
 * one by day. The fixture registers a query for each of three kinds over one table, and clsRoba
 * then fills its record sets from them for the articles of the firm. Kinds 0 and 1 add to the
 * total, kind 2 is taken off it.
 */
#include "masterdata/artikli/EkoKolicine.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/artikli/clsRoba.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString tEkoKolicine(const char* s) { return QString::fromUtf8(s); }
// Midnight, so a bound of a period equals the date of a row on that day.
QDateTime dan(int d) { return QDateTime(QDate(2026, 5, d), QTime(0, 0)); }

// Three fixture documents, one per kind, in one table told apart by a mark.
class EkoKolicineDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        test::dodajFirmu(db(), 2);
        Sql::izvrsi(db(),
                    tEkoKolicine("CREATE TABLE Eko_Probni (Rob_Id INTEGER, Datum TIMESTAMP, Vrsta "
                                 "INTEGER, Kolicina DOUBLE PRECISION)"));
        // The loop number is both the kind and the mark in its query, so promet must be given the
        // enum's numeric value.
        for (int v = 0; v < 3; ++v)
            EkoKolicine::registruj(
                {EkoKolicine::Vrsta(v), tEkoKolicine("probni"),
                 QString(
                     tEkoKolicine("SELECT Rob_Id, Datum, Kolicina FROM Eko_Probni WHERE Vrsta = ") +
                     QString::number(v))});
    }
    // Registrations are not held by the fixture object, so they are withdrawn here, before the
    // base class cleans up.
    void TearDown() override {
        for (int v = 0; v < 3; ++v)
            EkoKolicine::odjavi(EkoKolicine::Vrsta(v), tEkoKolicine("probni"));
        BazaTest::TearDown();
    }
    int artikal(int komId, const char* sifra, double masa) {
        return Sql::skalar(
                   db(),
                   tEkoKolicine("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV, "
                                "Rob_Masa) VALUES (:k, 13, 4, :s, 'Kesa', :m) RETURNING Rob_Id"),
                   {{tEkoKolicine("k"), komId},
                    {tEkoKolicine("s"), tEkoKolicine(sifra)},
                    {tEkoKolicine("m"), masa}})
            .toInt();
    }
    void promet(int robId, int d, int vrsta, double kolicina) {
        Sql::izvrsi(db(), tEkoKolicine("INSERT INTO Eko_Probni VALUES (:r, :d, :v, :k)"),
                    {{tEkoKolicine("r"), robId},
                     {tEkoKolicine("d"), dan(d)},
                     {tEkoKolicine("v"), vrsta},
                     {tEkoKolicine("k"), kolicina}});
    }
    test::TestRukovalac poruke;
};

TEST_F(EkoKolicineDb, ListePoArtikluIDanu) {
    const int kesa = artikal(1, "00001", 0.002);
    const int bez = artikal(1, "00002", 0);
    const int tudja = artikal(2, "00001", 1);
    promet(kesa, 1, 0, 1000);
    promet(kesa, 1, 1, 500);
    promet(kesa, 2, 2, 300);
    promet(kesa, 9, 0, 7);  // after the period
    promet(bez, 3, 0, 10);
    promet(tudja, 2, 0, 99);  // another firm's article
    clsRoba r;
    r.NapuniEkoZ(dan(1), dan(3));
    RecordSet& z = r.rsEkoZ;
    // The other firm's article is left out. The article without mass has its movement on day 3, so
    // the end date belongs to the period.
    ASSERT_EQ(z.RecordCount(), 2);
    z.MoveFirst();
    // 1000 + 500 - 300; the 7 of day 9 is outside.
    EXPECT_DOUBLE_EQ(z.value(tEkoKolicine("Kolicina_Jm")).toDouble(), 1200);
    // 1200 x 0.002, the article's Rob_Masa.
    EXPECT_NEAR(z.value(tEkoKolicine("Kolicina_t")).toDouble(), 2.4, 1e-9);
    z.MoveNext();
    EXPECT_DOUBLE_EQ(z.value(tEkoKolicine("Kolicina_Jm")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(z.value(tEkoKolicine("Kolicina_t")).toDouble(), 0);

    r.NapuniEkoS(kesa, dan(1), dan(9));
    RecordSet& s = r.rsEkoS;
    // Days 1, 2 and 9: both movements of day 1 share one row.
    ASSERT_EQ(s.RecordCount(), 3);
    s.MoveFirst();
    EXPECT_DOUBLE_EQ(s.value(tEkoKolicine("Uvezeno")).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(s.value(tEkoKolicine("Proizvedeno")).toDouble(), 500);
    EXPECT_DOUBLE_EQ(s.value(tEkoKolicine("Ukupno")).toDouble(), 1500);
    s.MoveNext();
    EXPECT_DOUBLE_EQ(s.value(tEkoKolicine("Ukupno")).toDouble(), -300);

    r.NapuniEkoZ(dan(20), dan(25));
    EXPECT_EQ(r.rsEkoZ.RecordCount(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
