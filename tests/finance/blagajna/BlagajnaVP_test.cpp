/*
 * Checks look-up, adding and listing of cash-desk change kinds against a test database, with firm
 * 1 active in the session. Rows are planted directly by SQL so that a second firm can own kinds
 * while the session stays on firm 1. The class under test then runs on them, and its record sets
 * or the table itself are read back.
 */
#include "data/Sesija.h"
#include "data/Sql.h"
#include "finance/blagajna/clsBlagajnaVP.h"
#include "ledger/sheme/UslugeSheme.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

class BlagajnaVPDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
    }
    // Clears the active firm so that firm 1 does not carry over into a later test.
    void TearDown() override {
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    // Takes the firm as an argument instead of from the session, adds that firm first, and returns
    // the new row's id.
    int vrsta(int firma, const char* naziv, const char* oznaka) {
        test::dodajFirmu(db(), firma);
        return Sql::skalar(
                   db(),
                   QStringLiteral(
                       "INSERT INTO Vrste_Blagajnickih_Promena (Kom_Id, Vbp_NAZIV, Vbp_Oznaka) "
                       "VALUES (:k, :n, :o) RETURNING Vbp_Id"),
                   {{QStringLiteral("k"), firma},
                    {QStringLiteral("n"), QLatin1String(naziv)},
                    {QStringLiteral("o"), QLatin1String(oznaka)}})
            .toInt();
    }
    long long brojVrsta() {
        return Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Vrste_Blagajnickih_Promena"))
            .toLongLong();
    }
    test::TestRukovalac poruke;
};

// Found by mark within the active firm (the name does not matter); a mark the firm lacks is
// added there under the name, even when another firm has it.
TEST_F(BlagajnaVPDb, NadjiUAgencijiPoOznaci) {
    const int svoja = vrsta(1, "Uplata", "UP");
    vrsta(2, "Isplata", "IS");
    clsBlagajnaVP vp;
    EXPECT_EQ(vp.NadjiUAgenciji(QStringLiteral("Drugo ime"), QStringLiteral("UP")), svoja);
    // Still the two planted rows: a match by mark returns the existing id and does not insert
    // "Drugo ime".
    EXPECT_EQ(brojVrsta(), 2);

    const int nova = vp.NadjiUAgenciji(QStringLiteral("Isplata"), QStringLiteral("IS"));
    EXPECT_GT(nova, 0);
    ASSERT_TRUE(vp.Vidi(nova));
    EXPECT_EQ(vp.rsJedan.value(QStringLiteral("Vbp_NAZIV")).toString(), "Isplata");
    EXPECT_EQ(vp.rsJedan.value(QStringLiteral("Vbp_Oznaka")).toString(), "IS");
    // Read straight from the table to prove the new row belongs to firm 1, not to firm 2, which
    // already had "IS".
    EXPECT_EQ(
        Sql::skalar(
            db(), QStringLiteral("SELECT Kom_Id FROM Vrste_Blagajnickih_Promena WHERE Vbp_Id = :i"),
            {{QStringLiteral("i"), nova}})
            .toInt(),
        1);
    // The scheme copy reaches the same look-up.
    EXPECT_EQ(UslugeSheme::NadjiVrstuBlagajne(QStringLiteral("x"), QStringLiteral("IS")), nova);

    ASSERT_TRUE(vp.Izlistaj());
    // The table now holds three rows, but firm 2's "IS" is left out, leaving "UP" and the new
    // "IS".
    EXPECT_EQ(vp.rsLista.RecordCount(), 2);
    EXPECT_TRUE(vp.rsLista.value(QStringLiteral("Kon_Konto")).isNull());
    EXPECT_TRUE(poruke.poruke.empty());
}

// Dodaj cuts the name and the mark to the widths of their parameters.
TEST_F(BlagajnaVPDb, DodajSeceTekstove) {
    clsBlagajnaVP vp;
    // Both texts are too long: 200 characters are cut to 150, and seven to the first five.
    const int id = vp.Dodaj(QString(200, u'n'), QStringLiteral("ABCDEFG"));
    ASSERT_GT(id, 0);
    ASSERT_TRUE(vp.Vidi(id));
    EXPECT_EQ(vp.rsJedan.value(QStringLiteral("Vbp_NAZIV")).toString().size(), 150);
    EXPECT_EQ(vp.rsJedan.value(QStringLiteral("Vbp_Oznaka")).toString(), "ABCDE");
}

}  // namespace
