/*
 * Checks clsSerijskiBrojevi against a database: serial numbers held per article and the incoming
 * and outgoing movements recorded under them. The fixture inserts two articles before each test; a
 * test then adds numbers with Dodaj and movements with DodajStavku and passes the returned ids on
 * to lists, lookups, changes and deletes. Lists of numbers arrive in sb.rsZlista and lists of
 * movements in sb.rsSlista, and a new listing refills the same member, so values are read before
 * the next call. Stored rows are also checked with plain SQL, past the class.
 */
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString tSerijskiBrojevi(const char* s) { return QString::fromUtf8(s); }

constexpr int kDok = 7;  // a document type id

class SerijskiBrojeviDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        robA = artikal(1, "00001");
        robB = artikal(1, "00002");
    }
    int artikal(int komId, const char* sifra) {
        return Sql::skalar(db(),
                           tSerijskiBrojevi(
                               "INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV) "
                               "VALUES (:k, 13, 4, :s, 'Artikal') RETURNING Rob_Id"),
                           {{tSerijskiBrojevi("k"), komId},
                            {tSerijskiBrojevi("s"), tSerijskiBrojevi(sifra)}})
            .toInt();
    }
    int broj(const char* sql) { return Sql::skalar(db(), tSerijskiBrojevi(sql)).toInt(); }
    test::TestRukovalac poruke;
    clsSerijskiBrojevi sb;
    int robA = 0, robB = 0;
};

TEST_F(SerijskiBrojeviDb, ListeStanjaIPripadnost) {
    const QDateTime rok(QDate(2030, 5, 1), QTime(0, 0));
    const int a1 = sb.Dodaj(robA, tSerijskiBrojevi("A1"), 0, rok, tSerijskiBrojevi("C-1"), rok);
    const int b2 = sb.Dodaj(robA, tSerijskiBrojevi("B2"), 0, {}, {}, {});
    const int c3 = sb.Dodaj(robB, tSerijskiBrojevi("C3"), 0, {}, {}, {});
    ASSERT_GT(a1, 0);
    ASSERT_GT(b2, 0);
    ASSERT_GT(c3, 0);
    ASSERT_GT(sb.DodajStavku(a1, kDok, 100, 5, 0), 0);
    ASSERT_GT(sb.DodajStavku(a1, kDok, 101, 0, 2), 0);
    ASSERT_GT(sb.DodajStavku(b2, kDok, 102, 1, 0), 0);

    EXPECT_EQ(sb.DajSerijskeBrojeveKaoTekst(robA), tSerijskiBrojevi("A1, B2"));
    EXPECT_EQ(sb.DajSerijskeBrojeveKaoTekst(artikal(1, "00003")), QString());

    ASSERT_TRUE(sb.Izlistaj(robA, kDok, 101));
    ASSERT_EQ(sb.rsZlista.RecordCount(), 2);
    sb.rsZlista.MoveFirst();
    EXPECT_EQ(sb.rsZlista.value(tSerijskiBrojevi("Sb_Id")).toInt(), a1);
    EXPECT_DOUBLE_EQ(sb.rsZlista.value(tSerijskiBrojevi("Ulaz")).toDouble(), 5);
    EXPECT_DOUBLE_EQ(sb.rsZlista.value(tSerijskiBrojevi("Izlaz")).toDouble(), 2);
    EXPECT_EQ(sb.rsZlista.value(tSerijskiBrojevi("Pripada")).toInt(), 1);
    sb.rsZlista.MoveNext();
    EXPECT_EQ(sb.rsZlista.value(tSerijskiBrojevi("Pripada")).toInt(), 0);
    // Zeros lift the limits: the numbers of both articles come back, with C3 among them though it
    // never moved.
    ASSERT_TRUE(sb.Izlistaj(0, 0, 0));
    EXPECT_EQ(sb.rsZlista.RecordCount(), 3);

    ASSERT_TRUE(sb.IzlistajPoRobi(robA));
    sb.rsZlista.MoveFirst();
    EXPECT_DOUBLE_EQ(sb.rsZlista.value(tSerijskiBrojevi("Stanje")).toDouble(), 3);

    // Zero dates cover every expiry date.
    ASSERT_TRUE(sb.IzlistajSveKlasicno({}, {}, 0));
    EXPECT_EQ(sb.rsZlista.RecordCount(), 3);

    EXPECT_EQ(sb.DajIdStavke(a1, kDok, 101), sb.DajIdStavke(0, kDok, 101));
    EXPECT_LT(sb.DajIdStavke(b2, kDok, 101), 1);
    EXPECT_EQ(sb.DajIdSerijskogBroja(robA, tSerijskiBrojevi("B2")), b2);
    EXPECT_LT(sb.DajIdSerijskogBroja(robB, tSerijskiBrojevi("B2")), 1);
    EXPECT_GT(sb.RobaImaSerijskeBrojeve(robB), 0);
    EXPECT_TRUE(sb.PostojeSerijskiBrojevi(1));
    EXPECT_FALSE(sb.PostojeSerijskiBrojevi(2));

    // A change without certificate keeps the stored one.
    ASSERT_TRUE(sb.Izmeni(a1, tSerijskiBrojevi("A1x"), {}, {}, {}));
    const RecordSet rs =
        Sql::upit(db(),
                  tSerijskiBrojevi(
                      "SELECT Sb_Broj, Sb_Rok_Vazenja, Sb_Broj_Certifikata FROM Serijski_Brojevi "
                      "WHERE Sb_Id = :id"),
                  {{tSerijskiBrojevi("id"), a1}});
    EXPECT_EQ(rs.value(tSerijskiBrojevi("Sb_Broj")).toString(), tSerijskiBrojevi("A1x"));
    // An empty expiry date is written as null, unlike the certificate number, which survives an
    // empty argument.
    EXPECT_TRUE(rs.value(tSerijskiBrojevi("Sb_Rok_Vazenja")).isNull());
    EXPECT_EQ(rs.value(tSerijskiBrojevi("Sb_Broj_Certifikata")).toString(),
              tSerijskiBrojevi("C-1"));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The movements go with their serial number, in one transaction: a failure at the commit
// leaves both, and the member says so.
TEST_F(SerijskiBrojeviDb, BrisanjeSaPromenama) {
    const int a1 = sb.Dodaj(robA, tSerijskiBrojevi("A1"), 0, {}, {}, {});
    const int b2 = sb.Dodaj(robA, tSerijskiBrojevi("B2"), 0, {}, {}, {});
    sb.DodajStavku(a1, kDok, 100, 5, 0);
    sb.DodajStavku(a1, kDok, 101, 0, 1);
    const int ostaje = sb.DodajStavku(b2, kDok, 100, 2, 0);
    const QStringList tabele{tSerijskiBrojevi("Serijski_Brojevi"),
                             tSerijskiBrojevi("Serijski_Brojevi_Promene")};
    const QString pre = test::otisakTabela(db(), tabele);

    bool uspeh = false;
    // n sets the hook for each round, and the rounds go on until Brisi gets through. If the first
    // round succeeded, the closing ++n would leave n at 2, so the later check for more than 2
    // proves that the round with n = 1 failed.
    int n = 1;
    for (; n < 20 && !uspeh; ++n) {
        TestKuka::postavi(n);
        uspeh = sb.Brisi(a1);
        // The hook is off again before the fingerprint is read, so the comparison itself cannot
        // fail through it.
        TestKuka::postavi(0);
        if (!uspeh) {
            EXPECT_EQ(test::otisakTabela(db(), tabele), pre) << n;
        }
    }
    ASSERT_TRUE(uspeh);
    EXPECT_GT(n, 2);  // at least one failing run was checked
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Serijski_Brojevi"), 1);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Serijski_Brojevi_Promene"), 1);
    ASSERT_TRUE(sb.IzlistajStavke(b2));
    ASSERT_EQ(sb.rsSlista.RecordCount(), 1);
    EXPECT_EQ(sb.rsSlista.value(tSerijskiBrojevi("Sbp_Id")).toInt(), ostaje);

    // Change and delete of a movement give the real result.
    EXPECT_TRUE(sb.IzmeniStavku(ostaje, kDok, 100, 3, 0));
    TestKuka::postavi(1);
    EXPECT_FALSE(sb.BrisiStavku(ostaje));
    TestKuka::postavi(0);
    EXPECT_TRUE(sb.BrisiStavku(ostaje));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Serijski_Brojevi_Promene"), 0);
}

// A line named by document code: every movement of the line goes, whatever its serial number.
TEST_F(SerijskiBrojeviDb, PromeneRedaPoOznaciDokumenta) {
    // The seeded document types.
    const int pri = broj("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'PRI'");
    const int otp = broj("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'OTP'");
    // toInt() turns a missing document type into 0, so this stops the test before movements are
    // stored under a false id.
    ASSERT_GT(pri, 0);
    ASSERT_GT(otp, 0);
    const int a1 = sb.Dodaj(robA, tSerijskiBrojevi("A1"), 0, {}, {}, {});
    const int b2 = sb.Dodaj(robB, tSerijskiBrojevi("B2"), 0, {}, {}, {});
    sb.DodajStavku(a1, pri, 100, 1, 0);
    sb.DodajStavku(b2, pri, 100, 1, 0);
    sb.DodajStavku(a1, pri, 101, 1, 0);
    sb.DodajStavku(a1, otp, 100, 0, 1);
    EXPECT_GT(sb.ImaPromena(tSerijskiBrojevi("PRI"), 100), 0);
    ASSERT_TRUE(sb.BrisiStavkePoDokumentu(tSerijskiBrojevi("PRI"), 100));
    EXPECT_EQ(sb.ImaPromena(tSerijskiBrojevi("PRI"), 100), 0);
    EXPECT_GT(sb.ImaPromena(tSerijskiBrojevi("PRI"), 101), 0);
    EXPECT_GT(sb.ImaPromena(tSerijskiBrojevi("OTP"), 100), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Serijski_Brojevi_Promene"), 2);
    ASSERT_TRUE(sb.IzlistajStavke(a1));
    sb.rsSlista.MoveFirst();
    EXPECT_EQ(sb.rsSlista.value(tSerijskiBrojevi("Dokument")).toString(),
              tSerijskiBrojevi("Prijemnica"));
}

}  // namespace
