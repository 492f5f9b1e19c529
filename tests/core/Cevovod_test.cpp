// Statements sent without waiting (on PostgreSQL they go to the server with the next statement
// that is waited for): they run in their order, a failure of one is raised no later than the
// next statement or the commit and leaves nothing, and every way of running SQL sends them first.
// SQLite runs them at once, with the same outcome for the caller.
#include "data/Cevovod.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/SqlNaredbe.h"
#include "data/Transakcija.h"
#include "tests/support/BazaTest.h"

#include <QSqlQuery>
#include <functional>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class CevovodDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sql::izvrsi(db(), s("CREATE TABLE Probni (V INTEGER PRIMARY KEY)"));
    }
    void posalji(int v) {
        Sql::posalji(db(), s("INSERT INTO Probni (V) VALUES (:v)"), {{s("v"), v}});
    }
    int redova() { return Sql::skalar(db(), s("SELECT COUNT(*) FROM Probni")).toInt(); }
    QList<int> vrednosti() {
        QList<int> r;
        for (RecordSet rs = Sql::upit(db(), s("SELECT V FROM Probni WHERE V > :od ORDER BY V"),
                                      {{s("od"), 0}});
             !rs.Eof(); rs.MoveNext())
            r << rs.value(0).toInt();
        return r;
    }
};

// What is sent is there for the next statement and stays with the commit, also when nothing
// follows it but the commit; a transaction that ran nothing commits and rolls back as well.
TEST_F(CevovodDb, IdeSaSledecomNaredbomIliPotvrdom) {
    {
        Transakcija t(db());
        posalji(1);
        // A statement without bindings goes as its text.
        Sql::posalji(db(), s("INSERT INTO Probni (V) VALUES (2)"), {});
        EXPECT_EQ(vrednosti(), (QList<int>{1, 2}));
        posalji(3);
        t.Potvrdi();
    }
    EXPECT_EQ(vrednosti(), (QList<int>{1, 2, 3}));
    {
        Transakcija t(db());
        t.Potvrdi();
    }
    { Transakcija t(db()); }
    {
        Transakcija t(db());
        posalji(4);
        EXPECT_EQ(redova(), 4);
    }  // rolled back
    EXPECT_EQ(redova(), 3);
    // Outside a transaction it runs at once.
    posalji(5);
    EXPECT_EQ(redova(), 4);
    // A statement run past the data layer is in the transaction as well.
    {
        Transakcija t(db());
        QSqlQuery q(db());
        ASSERT_TRUE(q.exec(s("INSERT INTO Probni (V) VALUES (6)")));
    }
    EXPECT_EQ(redova(), 4);
}

// A transaction whose BEGIN goes with its first statement: each way the data layer runs one
// sends BEGIN first, and one run past the data layer after it is in the transaction; one that
// ran nothing, or only queued statements, commits and rolls back as well.
TEST_F(CevovodDb, PocetakSaPrvomNaredbom) {
    const std::function<void()> nacini[] = {
        [&] { Sql::izvrsi(db(), s("INSERT INTO Probni (V) VALUES (6)")); },
        [&] {
            Sql::izvrsi(db(), s("INSERT INTO Probni (V) VALUES (:v)"), {{s("v"), 6}});
        },
        [&] {
            QSqlQuery q(db());
            SqlNaredbe::izvrsiJednu(q, s("INSERT INTO Probni (V) VALUES (6)"));
        },
        [&] {
            posalji(6);
            EXPECT_EQ(redova(), 1);
        },
        [&] { EXPECT_EQ(Sql::upit(db(), s("SELECT V FROM Probni")).RecordCount(), 0); },
    };
    for (size_t i = 0; i < std::size(nacini); ++i) {
        SCOPED_TRACE(i);
        {
            Transakcija t(Transakcija::SaPrvomNaredbom{});
            nacini[i]();
            QSqlQuery q(db());
            ASSERT_TRUE(q.exec(s("INSERT INTO Probni (V) VALUES (7)")));
        }
        EXPECT_EQ(redova(), 0);
    }
    {
        Transakcija t(Transakcija::SaPrvomNaredbom{});
        t.Potvrdi();
    }
    { Transakcija t(Transakcija::SaPrvomNaredbom{}); }
    {
        Transakcija t(Transakcija::SaPrvomNaredbom{});
        posalji(1);
        t.Potvrdi();
    }
    {
        // Joining one in progress, it leaves the outer one's BEGIN as it is.
        Transakcija t(db());
        Transakcija u(Transakcija::SaPrvomNaredbom{});
        QSqlQuery q(db());
        ASSERT_TRUE(q.exec(s("INSERT INTO Probni (V) VALUES (8)")));
    }
    EXPECT_EQ(vrednosti(), (QList<int>{1}));
}

// A failure of what was sent (the server's, or a value other than the one it must read, checked
// here or by the statement itself on the server, which then goes with the commit) is raised by
// the next statement or by the commit; the transaction leaves nothing.
TEST_F(CevovodDb, NeuspehSeJavljaINistaNeOstaje) {
    struct Slucaj {
        const char* opis;
        bool pogresanBroj, potvrdom, naServeru = false, bezVezivanja = false;
    };
    const Slucaj slucajevi[] = {
        {"isti kljuc, sledeca naredba", false, false},
        {"isti kljuc, potvrda", false, true},
        {"isti kljuc bez vezivanja, sledeca naredba", false, false, false, true},
        {"isti kljuc bez vezivanja, potvrda", false, true, false, true},
        {"pogresan broj, sledeca naredba", true, false},
        {"pogresan broj, potvrda", true, true},
        {"pogresan broj na serveru, sledeca naredba", true, false, true},
        {"pogresan broj na serveru, potvrda", true, true, true},
    };
    posalji(1);
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        bool bacio = false;
        try {
            Transakcija t(db());
            posalji(10);
            const Cevovod::Ocekivano pet{5, s("Probni"), s("Nije pet."), c.naServeru};
            if (c.naServeru)
                Sql::posalji(db(),
                             s("SELECT CASE WHEN COUNT(*) = :pet THEN COUNT(*) ELSE "
                               "CAST(CAST(COUNT(*) AS text) || ' redova' AS bigint) END "
                               "FROM Probni"),
                             {{s("pet"), 5}}, &pet);
            else if (c.pogresanBroj)
                Sql::posalji(db(), s("SELECT COUNT(*) FROM Probni"), {{s("x"), 0}}, &pet);
            else if (c.bezVezivanja)
                Sql::posalji(db(), s("INSERT INTO Probni (V) VALUES (1)"), {});
            else
                posalji(1);
            posalji(11);
            if (!c.potvrdom) redova();
            t.Potvrdi();
        } catch (const Greska& g) {
            bacio = true;
            if (c.pogresanBroj) {
                EXPECT_EQ(g.opis(), s("Nije pet."));
            }
        }
        EXPECT_TRUE(bacio);
        EXPECT_EQ(vrednosti(), (QList<int>{1}));
        EXPECT_FALSE(Transakcija::uToku(db()));
    }
}

// A change of a counted number of rows: it changes them and keeps them with the commit; another
// count (none, or more than asked) leaves nothing and is told to the caller, on PostgreSQL by the
// izvor's Greska from the next statement or the commit, elsewhere by false at once; outside a
// transaction it runs at once.
TEST_F(CevovodDb, IzmenaBrojaRedova) {
    for (int v = 1; v <= 3; ++v) posalji(v);
    struct Slucaj {
        const char* opis;
        const char* uslov;  // the rows changed, by V
        int redova;
        bool potvrdom;
        QList<int> posle;  // empty: refused
    } const slucajevi[] = {
        {"jedan red, sledeca naredba", "V = 2", 1, false, {1, 3, 50, 102}},
        {"jedan red, potvrda", "V = 2", 1, true, {1, 3, 50, 102}},
        {"dva reda", "V BETWEEN 2 AND 3", 2, true, {1, 50, 102, 103}},
        {"nijedan red, sledeca naredba", "V = 9", 1, false, {}},
        {"nijedan red, potvrda", "V = 9", 1, true, {}},
        {"vise redova nego jedan", "V BETWEEN 2 AND 3", 1, true, {}},
    };
    const QString sql = s("UPDATE Probni SET V = V + :d WHERE ");
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        bool odbijeno = false;
        try {
            Transakcija t(db());
            posalji(50);
            if (!Sql::izmeniRedove(db(), sql + QLatin1String(c.uslov), {{s("d"), 100}}, c.redova,
                                   s("Probni"), s("Nije izmenjeno."))) {
                odbijeno = true;
            } else {
                if (!c.potvrdom) redova();
                t.Potvrdi();
            }
        } catch (const Greska& g) {
            odbijeno = true;
            EXPECT_EQ(g.izvor(), s("Probni"));
            EXPECT_EQ(g.opis(), s("Nije izmenjeno."));
        }
        EXPECT_FALSE(Transakcija::uToku(db()));
        EXPECT_EQ(odbijeno, c.posle.isEmpty());
        EXPECT_EQ(vrednosti(), c.posle.isEmpty() ? (QList<int>{1, 2, 3}) : c.posle);
        Sql::izvrsi(db(), s("DELETE FROM Probni WHERE V = 50"));
        Sql::izvrsi(db(), s("UPDATE Probni SET V = V - 100 WHERE V > 100"));
    }
    // Outside a transaction: at once, the count answered.
    EXPECT_TRUE(Sql::izmeniJedanRed(db(), sql + s("V = 3"), {{s("d"), 100}}, s("Probni")));
    EXPECT_FALSE(Sql::izmeniJedanRed(db(), sql + s("V = 3"), {{s("d"), 100}}, s("Probni")));
    EXPECT_EQ(vrednosti(), (QList<int>{1, 2, 103}));
}

// The rows of a read that comes right after another read of several rows, with what was sent
// before it (twice: the second time every statement is known to the server), and a read in the
// transaction's read-only savepoint right after a write was sent: the write goes before it.
TEST_F(CevovodDb, CitanjaPosleSlanja) {
    for (int v = 1; v <= 5; ++v) posalji(v);
    const Cevovod::Ocekivano pet{5, s("Probni"), s("Nije pet.")};
    for (int krug = 0; krug < 2; ++krug) {
        SCOPED_TRACE(krug);
        Transakcija t(db());
        EXPECT_EQ(vrednosti().size(), 5);  // the transaction reaches the server with this read
        EXPECT_EQ(vrednosti().size(), 5);  // a read of several rows, one at a time
        Sql::posalji(db(), s("SELECT COUNT(*) FROM Probni WHERE V > :od"), {{s("od"), 0}}, &pet);
        posalji(6);
        EXPECT_EQ(vrednosti(), (QList<int>{1, 2, 3, 4, 5, 6}));
        posalji(7);
        EXPECT_EQ(Sql::izvrsi(db(), s("DELETE FROM Probni WHERE V > 5")), 2);
        t.Potvrdi();
    }
    Transakcija t(db());
    posalji(6);
    EXPECT_EQ(SqlNaredbe::citaj(db(), s("SELECT COUNT(*) FROM Probni")).value(0).toInt(), 6);
    t.Potvrdi();
    EXPECT_EQ(redova(), 6);
}

}  // namespace

// Reads announced ahead (PostgreSQL) go with the next statement waited for and run after what
// was sent before it; the same read made right after takes that result (another workstation's
// row committed in between is not in it, as it would be in a read made then), and any other
// statement first drops what was read ahead. SQLite announces nothing: its reads run when made.
TEST_F(CevovodDb, CitanjaUnapred) {
    posalji(1);
    // Opened before: a connection that opens drops the statements kept on every connection.
    const QString druga = s("druga_stanica");
    if (jePostgres()) modBaza::otvori(druga, konString());
    const auto dodajNaDrugoj = [&](int v) {
        if (jePostgres())
            Sql::izvrsi(QSqlDatabase::database(druga), s("INSERT INTO Probni (V) VALUES (:v)"),
                        {{s("v"), v}});
    };
    {
        Transakcija t(db());
        posalji(2);
        bool najavljeno = false;
        Sql::unapred(db(), [&] {
            najavljeno = true;
            EXPECT_TRUE(vrednosti().isEmpty());
        });
        EXPECT_EQ(najavljeno, jePostgres());
        // A statement waited for, with what was sent before it and the read after it.
        const auto cekano = [&] {
            return Sql::skalar(db(), s("SELECT COUNT(*) FROM Probni WHERE V < :do"),
                               {{s("do"), 100}})
                .toInt();
        };
        EXPECT_EQ(cekano(), 2);
        dodajNaDrugoj(9);
        EXPECT_EQ(vrednosti(), (QList<int>{1, 2}));
        EXPECT_EQ(vrednosti(), jePostgres() ? (QList<int>{1, 2, 9}) : (QList<int>{1, 2}));
        Sql::unapred(db(), [&] { vrednosti(); });
        EXPECT_GE(cekano(), 2);
        Sql::izvrsi(db(), s("INSERT INTO Probni (V) VALUES (:v)"), {{s("v"), 3}});
        EXPECT_TRUE(vrednosti().contains(3));
        // Announced and never taken: the commit drops it.
        Sql::unapred(db(), [&] { vrednosti(); });
        t.Potvrdi();
    }
    modBaza::zatvori(druga);
    EXPECT_EQ(vrednosti(), jePostgres() ? (QList<int>{1, 2, 3, 9}) : (QList<int>{1, 2, 3}));
}

// A statement waiting to be sent stays prepared on the server until it is, also when the kept
// statements are dropped meanwhile (a connection that opens, DDL).
TEST_F(CevovodDb, CekaPosleZaboravaIskaza) {
    {
        Transakcija t(db());
        posalji(1);
        Sql::zaboraviKatalog();
        EXPECT_EQ(vrednosti(), (QList<int>{1}));
        t.Potvrdi();
    }
    EXPECT_EQ(redova(), 1);
}
