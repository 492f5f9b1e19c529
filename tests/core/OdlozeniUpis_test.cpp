#include "data/OdlozeniUpis.h"

#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "tests/support/BazaTest.h"

using namespace zorel;

namespace {

QString t(const char* s) { return QString::fromLatin1(s); }

class OdlozeniUpisDb : public test::BazaTest {
  protected:
    // Holds a write of one row; `kvar` makes it fail.
    void zadrzi(int vrednost, bool kvar = false) {
        OdlozeniUpis::zadrzi(
            db(),
            [this, vrednost, kvar] {
                ++upisa_;
                if (kvar) throw Greska(t("Test"), t("kvar"));
                Sql::izvrsi(db(), t("INSERT INTO Probni (V) VALUES (:v)"), {{t("v"), vrednost}});
            },
            [this] { ++odbacenih_; });
    }
    int redova() { return Sql::skalar(db(), t("SELECT COUNT(*) FROM Probni")).toInt(); }
    void SetUp() override {
        BazaTest::SetUp();
        Sql::izvrsi(db(), t("CREATE TABLE Probni (V INTEGER)"));
    }
    int upisa_ = 0, odbacenih_ = 0;
};

// The held write reaches the table before the next statement reads it, once, and stays with the
// commit; held again it is written again.
TEST_F(OdlozeniUpisDb, PreSledeceNaredbeIPrePotvrde) {
    {
        Transakcija tr(db());
        zadrzi(1);
        EXPECT_TRUE(OdlozeniUpis::drzi(db()));
        EXPECT_EQ(redova(), 1);
        EXPECT_FALSE(OdlozeniUpis::drzi(db()));
        EXPECT_EQ(redova(), 1);
        zadrzi(2);
        tr.Potvrdi();
    }
    EXPECT_EQ(upisa_, 2);
    EXPECT_EQ(odbacenih_, 0);
    EXPECT_EQ(redova(), 2);
    EXPECT_THROW(zadrzi(3), Greska);  // no transaction in progress
}

// A rollback drops what is held; a held write that fails makes the commit fail and leaves
// nothing, even when the statement it ran before swallowed the failure.
TEST_F(OdlozeniUpisDb, OdbacivanjeIKvar) {
    struct Slucaj {
        const char* opis;
        bool kvar, potvrda, progutano;
        int upisa, odbacenih;
    };
    const Slucaj slucajevi[] = {
        {"odbaceno", false, false, false, 0, 1},
        {"kvar na potvrdi", true, true, false, 1, 0},
        {"kvar progutan pred naredbom", true, true, true, 1, 0},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        upisa_ = odbacenih_ = 0;
        bool potvrdjeno = true;
        try {
            Transakcija tr(db());
            Sql::izvrsi(db(), t("INSERT INTO Probni (V) VALUES (9)"));
            zadrzi(1, s.kvar);
            if (s.progutano) {
                try {
                    redova();
                } catch (const std::exception&) {
                }
            }
            if (s.potvrda) tr.Potvrdi();
        } catch (const std::exception&) {
            potvrdjeno = false;
        }
        EXPECT_EQ(potvrdjeno, !s.potvrda) << "a failed held write committed";
        EXPECT_EQ(upisa_, s.upisa);
        EXPECT_EQ(odbacenih_, s.odbacenih);
        EXPECT_EQ(redova(), 0);
        EXPECT_FALSE(OdlozeniUpis::drzi(db()));
    }
}

}  // namespace
