#include "data/Greska.h"
#include "data/OdlozeniUpis.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "tests/support/BazaTest.h"

using namespace zorel;

namespace {

class TackaPovratkaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sql::izvrsi(db(), QStringLiteral("CREATE TABLE Probni (V INTEGER PRIMARY KEY)"));
    }
    void upisi(int v) {
        Sql::izvrsi(db(), QStringLiteral("INSERT INTO Probni (V) VALUES (:v)"),
                    {{QStringLiteral("v"), v}});
    }
    QString redovi() {
        QStringList l;
        RecordSet q = Sql::upit(db(), QStringLiteral("SELECT V FROM Probni ORDER BY V"));
        for (q.MoveFirst(); !q.Eof(); q.MoveNext()) l << q.value(QStringLiteral("V")).toString();
        return l.join(QStringLiteral(","));
    }
};

// Each savepoint keeps or undoes its own work; a failure inside one, also a failed statement
// (which aborts a PostgreSQL transaction) or an inner level ended without commit, leaves the
// transaction going on; a commit of a savepoint whose inner level failed raises and undoes it.
TEST_F(TackaPovratkaDb, SvakaTackaZaSebe) {
    {
        Transakcija tr(db());
        upisi(1);
        {
            TackaPovratka tp(db());
            upisi(2);
        }
        {
            TackaPovratka tp(db());
            upisi(3);
            tp.Potvrdi();
        }
        {
            TackaPovratka tp(db());
            upisi(4);
            EXPECT_ANY_THROW(upisi(1));  // the key is taken
        }
        {
            TackaPovratka tp(db());
            upisi(5);
            { Transakcija unutra(db()); }  // ends without commit: rollback-only
            EXPECT_THROW(tp.Potvrdi(), Greska);
        }
        {
            TackaPovratka spolja(db());
            upisi(6);
            {
                TackaPovratka unutra(db());
                upisi(7);
            }
            spolja.Potvrdi();
        }
        upisi(8);
        EXPECT_EQ(redovi(), QStringLiteral("1,3,6,8"));
        tr.Potvrdi();
    }
    EXPECT_FALSE(Transakcija::uToku(db()));
    EXPECT_EQ(redovi(), QStringLiteral("1,3,6,8"));
    EXPECT_THROW(TackaPovratka{db()}, Greska);  // no transaction
}

// The work tied to the transaction inside an undone savepoint goes with it; what was tied
// before stays. Writes still held back cannot be undone alone: the transaction is lost whole.
TEST_F(TackaPovratkaDb, VezaniPosloviIZadrzaniUpisi) {
    std::vector<int> posle, pred;
    {
        Transakcija tr(db());
        Transakcija::posleOdbacivanja(db(), [&] { posle.push_back(1); });
        Transakcija::predPotvrdom(db(), [&] { pred.push_back(1); });
        {
            TackaPovratka tp(db());
            Transakcija::posleOdbacivanja(db(), [&] { posle.push_back(2); });
            Transakcija::predPotvrdom(db(), [&] { pred.push_back(2); });
        }
        EXPECT_EQ(posle, std::vector<int>{2});
        tr.Potvrdi();
    }
    EXPECT_EQ(pred, std::vector<int>{1});
    EXPECT_EQ(posle, std::vector<int>{2});

    {
        Transakcija tr(db());
        upisi(1);
        {
            TackaPovratka tp(db());
            OdlozeniUpis::zadrzi(
                db(), [this] { upisi(2); }, [] {});
        }
        EXPECT_THROW(TackaPovratka{db()}, Greska);
        EXPECT_THROW(tr.Potvrdi(), Greska);
    }
    EXPECT_EQ(redovi(), QStringLiteral(""));
}

}  // namespace
