// The cash-discount rules of clsZir: the three levels kept apart, the names of group and
// article, changes and deletes, and the calls the partner card reaches them through.
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/partneri/UslugeKasse.h"
#include "sales/izlazne/clsZir.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

// Runs the cash-discount rules of clsZir against a test database. Scope is passed as ids of buyer,
// invoice, group and article, where 0 means not set, and a listing returns the rules of one level
// only. Tests add rules, list them back into a recordset and compare ids or columns. DodajKassu
// has no firm argument, so the firm comes from the session, while listings name it explicitly.
QString tKasse(const char* s) { return QString::fromUtf8(s); }

class KasseDb : public test::BazaTest {
  protected:
    int id(const char* sql) { return Sql::skalar(db(), tKasse(sql)).toInt(); }
    // Inserts a new buyer on every call, so a test calls it once and keeps the id.
    int kupac() {
        return id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Kupac') RETURNING Pl_Id");
    }
    // Ksk_Id of each rule of a level, in the order listed.
    QList<int> pravila(int komId, int plId, int zirId) {
        // A separate instance keeps this listing from replacing the recordset a test holds in its
        // own clsZir.
        clsZir z;
        z.IzlistajKasse(komId, plId, zirId);
        QList<int> ids;
        // A listing that did not open gives an empty list, the same as a level without rules.
        if (z.rsKasse.IsOpen())
            for (z.rsKasse.MoveFirst(); !z.rsKasse.Eof(); z.rsKasse.MoveNext())
                ids << z.rsKasse.value(tKasse("Ksk_Id")).toInt();
        return ids;
    }
};

TEST_F(KasseDb, EachLevelListsOnlyItsOwnRulesOfTheFirm) {
    // The local hides the method of the same name inside its own initializer, so this-> is
    // required.
    const int kupac = this->kupac();
    clsZir z;
    const int firme = z.DodajKassu(0, 0, 0, 0, true, 0, 0, 2);
    const int kupca = z.DodajKassu(kupac, 0, 0, 0, false, 0, 15, 3);
    const int racuna = z.DodajKassu(0, 77, 0, 0, false, 16, 30, 1.5);
    {
        // Another firm's rule for the same buyer.
        test::dodajFirmu(db(), 2);
        // Switches the session to firm 2 for this block only; the rule added below is then stored
        // under that firm.
        ZadrziVrednost<int> druga(sesija().lngKomId, 2);
        // With the firm and buyer rules this makes three rows without an invoice id; the rule for
        // invoice 77 is the fourth row and stays out of the count below.
        z.DodajKassu(kupac, 0, 0, 0, false, 0, 10, 9);
    }
    EXPECT_EQ(pravila(1, 0, 0), QList<int>{firme});
    EXPECT_EQ(pravila(1, kupac, 0), QList<int>{kupca});
    EXPECT_EQ(pravila(1, 0, 77), QList<int>{racuna});
    EXPECT_EQ(pravila(2, kupac, 0).size(), 1);
    // Scope ids not used by a rule are stored as NULL.
    EXPECT_EQ(
        Sql::skalar(
            db(),
            tKasse("SELECT COUNT(*) FROM Kassas_Konto WHERE Zir_Id IS NULL AND Grp_Id IS NULL"))
            .toInt(),
        3);
}

TEST_F(KasseDb, RuleCarriesGroupAndArticleNamesAndValues) {
    const int grupa =
        id("INSERT INTO Grupe_Roba (Kom_Id, Tr_Id, Grp_Naziv) VALUES (1, 13, 'Lekovi') RETURNING "
           "Grp_Id");
    const int roba =
        id("INSERT INTO Roba (Kom_Id, Rob_NAZIV) VALUES (1, 'Aspirin') RETURNING Rob_Id");
    const int pl = kupac();
    clsZir z;
    const int sGrupom = z.DodajKassu(pl, 0, grupa, 0, false, 0, 15, 2.5);
    const int sRobom = z.DodajKassu(pl, 0, 0, roba, true, 16, 30, 1);
    ASSERT_GT(sGrupom, 0);
    z.IzlistajKasse(1, pl, 0);
    ASSERT_EQ(z.rsKasse.RecordCount(), 2);
    ASSERT_TRUE(z.rsKasse.Find(tKasse("Ksk_Id = %1").arg(sGrupom)));
    EXPECT_EQ(z.rsKasse.value(tKasse("Grp_NAZIV")).toString(), tKasse("Lekovi"));
    // A rule for a group has no article, yet it must still be listed, with the article name null.
    EXPECT_TRUE(z.rsKasse.value(tKasse("Rob_NAZIV")).isNull());
    EXPECT_EQ(z.rsKasse.value(tKasse("Ksk_Rok_Do")).toInt(), 15);
    EXPECT_DOUBLE_EQ(z.rsKasse.value(tKasse("Ksk_Procenat")).toDouble(), 2.5);
    // Rewinds so that the second search does not depend on the row where the first one stopped.
    z.rsKasse.MoveFirst();
    ASSERT_TRUE(z.rsKasse.Find(tKasse("Ksk_Id = %1").arg(sRobom)));
    EXPECT_EQ(z.rsKasse.value(tKasse("Rob_NAZIV")).toString(), tKasse("Aspirin"));
    // True is stored as -1, not 1.
    EXPECT_EQ(z.rsKasse.value(tKasse("Ksk_Za_Valutu")).toInt(), -1);
}

TEST_F(KasseDb, ChangeAndDeleteOneRule) {
    const int pl = kupac();
    clsZir z;
    // Two identical rules of one scope are both accepted, so only their ids tell them apart when
    // one is changed or deleted.
    const int prvo = z.DodajKassu(pl, 0, 0, 0, false, 0, 0, 0);
    const int drugo = z.DodajKassu(pl, 0, 0, 0, false, 0, 0, 0);
    EXPECT_TRUE(z.IzmeniKassu(prvo, true, 3, 9, 4.25));
    z.VidiKassu(prvo);
    ASSERT_EQ(z.rsKassa.RecordCount(), 1);
    EXPECT_EQ(z.rsKassa.value(tKasse("Ksk_Za_Valutu")).toInt(), -1);
    EXPECT_EQ(z.rsKassa.value(tKasse("Ksk_Rok_Od")).toInt(), 3);
    EXPECT_EQ(z.rsKassa.value(tKasse("Ksk_Rok_Do")).toInt(), 9);
    EXPECT_DOUBLE_EQ(z.rsKassa.value(tKasse("Ksk_Procenat")).toDouble(), 4.25);
    EXPECT_TRUE(z.BrisiKassu(prvo));
    EXPECT_EQ(pravila(1, pl, 0), QList<int>{drugo});
}

TEST_F(KasseDb, PartnerCardReachesTheRulesThroughTheInstalledCalls) {
    const int pl = kupac();
    const int novo = UslugeKasse::DodajKassu(pl, 0, 0, 0, false, 0, 15, 2);
    ASSERT_GT(novo, 0);
    EXPECT_EQ(UslugeKasse::IzlistajKasse(1, pl, 0).RecordCount(), 1);
    EXPECT_TRUE(UslugeKasse::IzmeniKassu(novo, false, 1, 2, 3));
    EXPECT_TRUE(UslugeKasse::BrisiKassu(novo));
    EXPECT_EQ(UslugeKasse::IzlistajKasse(1, pl, 0).RecordCount(), 0);
}

TEST_F(KasseDb, FailedProcedureIsNotReportedAsSuccess) {
    // Must exist before the failing calls, since it collects the messages checked at the end.
    test::TestRukovalac poruke;
    Sql::izvrsi(db(), tKasse("DROP TABLE Kassas_Konto"));
    clsZir z;
    // A failed add returns 0, which is why the other tests take an id above 0 as success.
    EXPECT_EQ(z.DodajKassu(5, 0, 0, 0, false, 0, 0, 0), 0);
    EXPECT_FALSE(z.IzmeniKassu(1, false, 0, 0, 0));
    EXPECT_FALSE(z.BrisiKassu(1));
    z.IzlistajKasse(1, 5, 0);
    // Either a closed recordset or an open one without rows is accepted after the failure.
    EXPECT_FALSE(z.rsKasse.IsOpen() && z.rsKasse.RecordCount() > 0);
    EXPECT_FALSE(poruke.poruke.empty());
}

}  // namespace
