// Stocktakings numbered at save: several workstations adding at once never store an ordinal
// twice; a taken ordinal gives way to the next free one of the firm's year of the date, a change
// to a taken one is refused, a repeat that comes another way is refused by the unique index, and
// the surplus and shortage documents a count makes take their ordinal and number the same way.
// An upgrade keeps and marks the repeats an older database holds.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "tests/stock/popis/PopisTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString tBrojPop(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakPopisa = "ZOREL_RADNE_STANICE_POP";
constexpr int kPopisaPoKrugu = 200;  // per round, shared by its workstations

int jedanPop(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

// A workstation: its share of a round, each stocktaking made as the header dialog makes it.
TEST(RadneStanicePopisa, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakPopisa);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviPopisaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int zlg = jedanPop(tBrojPop("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    for (int i = 0, n = z->dodatak.toInt(); i < n; ++i) {
        clsZPopis p;
        ASSERT_TRUE(p.PostaviInicSvojstva());
        p.lngZlgId = zlg;
        p.lngMagId = 0;
        ASSERT_GT(p.Dodaj(), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviPopisaDb : public test::PopisDb {
  protected:
    bool uFajlu() const override { return true; }
    int unesi(int redBr, const QDate& datum) {
        return id(
            "INSERT INTO Zag_Popis (Kom_Id, Zlg_Id, Zpop_Red_Br, Zpop_Datum) VALUES (1, :l, "
            ":r, :d) RETURNING Zpop_Id",
            {{tBrojPop("l"), lager},
             {tBrojPop("r"), redBr},
             {tBrojPop("d"), QDateTime(datum, QTime(0, 0))}});
    }
    int redniBroj(int zpop) {
        return id("SELECT Zpop_Red_Br FROM Zag_Popis WHERE Zpop_Id = :z", {{tBrojPop("z"), zpop}});
    }
};

TEST_F(BrojeviPopisaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStanicePopisa.Dete", kZadatakPopisa, konString(), kPopisaPoKrugu,
        tBrojPop("SELECT COUNT(*), COUNT(DISTINCT Zpop_Red_Br), MIN(Zpop_Red_Br), "
                 "MAX(Zpop_Red_Br) FROM Zag_Popis"));
}

// The add keeps a free ordinal and gives a taken one the next of the firm's year of its date
// (the dialog then says the change); a change to a taken ordinal is refused with the row as it
// was, one kept or moved where it is free passes; a repeat by plain SQL is refused by the index.
TEST_F(BrojeviPopisaDb, RedniBrojPriSnimanju) {
    test::TestRukovalac poruke;
    const struct {
        const char* opis;
        int redBr, godina, sacuvan;
    } slucajevi[] = {
        {"slobodan", 3, 2026, 3},
        {"zauzet: sledeci", 3, 2026, 4},
        {"zauzet opet", 3, 2026, 5},
        {"druga godina", 3, 2025, 3},
        {"slobodan ispod najveceg", 1, 2026, 1},
    };
    std::vector<int> idovi;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        clsZPopis p;
        p.lngZlgId = lager;
        p.lngRbr = c.redBr;
        p.datDatum = QDateTime(QDate(c.godina, 1, 1), QTime(0, 0));
        const int id = p.Dodaj();
        ASSERT_GT(id, 0);
        EXPECT_EQ(p.lngRbr, c.sacuvan);
        EXPECT_EQ(redniBroj(id), c.sacuvan);
        idovi.push_back(id);
    }
    EXPECT_TRUE(poruke.poruke.empty());

    const int prvi = idovi.back();  // ordinal 1 of 2026
    const struct {
        const char* opis;
        int redBr, godina;
        bool sacuvan;
    } izmene[] = {
        {"zauzet", 4, 2026, false},
        {"isti", 1, 2026, true},
        {"u drugu godinu, zauzet tamo", 3, 2025, false},
        {"u drugu godinu, slobodan tamo", 1, 2025, true},
    };
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        clsZPopis p;
        ASSERT_TRUE(p.PostaviSvojstva(prvi));
        const int bio = p.lngRbr;
        p.lngRbr = c.redBr;
        p.datDatum = QDateTime(QDate(c.godina, 2, 1), QTime(0, 0));
        const int r = p.Izmeni(prvi);
        if (c.sacuvan) {
            EXPECT_EQ(r, prvi);
            EXPECT_TRUE(poruke.poruke.empty());
            continue;
        }
        EXPECT_EQ(r, 0);
        EXPECT_EQ(redniBroj(prvi), bio);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikata());
    }
    try {
        unesi(4, QDate(2026, 5, 5));
        ADD_FAILURE() << "ponovljen redni broj sacuvan";
    } catch (const std::exception& e) {
        EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
    }
}

// A count of an earlier year made into two shortages: each proposal (the next of the current
// year, the number ending in the count's year) is free the first time and taken the second,
// which then gets the next ordinal and number of that year; surpluses count apart.
TEST_F(BrojeviPopisaDb, DokumentiIzPopisaNumerisaniPriSnimanju) {
    test::TestRukovalac poruke;
    const int a = roba(tBrojPop("A"));
    const int z = zaglavljePopisa(lager, QDate(2011, 3, 15));
    stavkaPopisa(z, a, 10, 7, 2.25, 3);
    const auto brojevi = [&](const char* tabela, const char* p, int i) -> QString {
        const RecordSet r =
            Sql::upit(db(),
                      tBrojPop("SELECT %1_Red_Br, %1_Br_Dok FROM %2 WHERE %1_Id = :i")
                          .arg(tBrojPop(p), tBrojPop(tabela)),
                      {{tBrojPop("i"), i}});
        return r.value(0).toString() + tBrojPop("|") + r.value(1).toString();
    };
    clsZPopis pop;
    const struct {
        bool visak;
        const char* sacuvan;
    } slucajevi[] = {
        {false, "1|0000111"}, {false, "2|0000211"}, {true, "1|0000111"}, {true, "2|0000211"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.sacuvan);
        const int i = c.visak ? pop.NapraviVisak(z) : pop.NapraviManjak(z);
        ASSERT_GT(i, 0);
        EXPECT_EQ(c.visak ? brojevi("Zag_Visak", "Zvi", i) : brojevi("Zag_Manjak", "Zma", i),
                  tBrojPop(c.sacuvan));
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// A database of the version before the index, with repeated ordinals: the upgrade keeps every
// stocktaking with its ordinal, marks the repeats apart, and then the index refuses a new one; a
// user with the service right is told the repeated ordinals once.
TEST_F(BrojeviPopisaDb, NadogradnjaSaPonovljenim) {
    for (const char* sql :
         {"DROP INDEX UX_Zag_Popis_Red_Br",
          "ALTER TABLE Zag_Popis DROP COLUMN Zpop_Red_Br_Ponovljen",
          "UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = 'stock.popis'"})
        Sql::izvrsi(db(), tBrojPop(sql));
    Sql::zaboraviKatalog();
    const struct {
        int redBr, godina;
        bool ponovljen;
    } redovi[] = {{2, 2026, false}, {2, 2026, true},  {2, 2026, true}, {2, 2025, false},
                  {3, 2026, false}, {0, 2026, false}, {0, 2026, false}};
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(unesi(r.redBr, QDate(r.godina, 4, 1)));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(redniBroj(idovi[i]), redovi[i].redBr);
        EXPECT_EQ(id("SELECT Zpop_Red_Br_Ponovljen FROM Zag_Popis WHERE Zpop_Id = :z",
                     {{tBrojPop("z"), idovi[i]}}),
                  redovi[i].ponovljen ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(2, QDate(2026, 9, 1)), std::exception);
    EXPECT_GT(unesi(0, QDate(2026, 9, 1)), 0);  // no ordinal: not numbered
    EXPECT_GT(unesi(2, QDate(2024, 9, 1)), 0);

    test::TestRukovalac poruke;
    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, PonovljeniBrojevi::Poruka({tBrojPop("POP 2")}));
    PravaSesije::Ponisti();
}

}  // namespace
