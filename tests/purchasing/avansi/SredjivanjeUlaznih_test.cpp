// The repair of incoming advance links without a rate: the whole invoice (A), the whole advance
// (B) and part of both (C), in that order, compared in whole numbers with halves to even; the
// chooser of incoming advances.
#include "purchasing/avansi/SredjivanjeUlaznih.h"
#include "purchasing/avansi/F_UR_Avansi_Izbor.h"
#include "tests/purchasing/avansi/UlazniAvansiDb.h"
#include "tests/support/SrpskiLokal.h"

#include <QLineEdit>
#include <map>
#include <vector>

using namespace zorel;

namespace {

// Builds advances, invoices and closing rows in a test database, runs the purchasing code on them
// and checks what it leaves or returns. The first test inserts a whole table of cases, calls the
// repair once and reads each advance and invoice pair back summed by rate. The second drives the
// chooser through its own fields and click handlers, then reads the choice from its properties.
// Rate 0 is stored as NULL on the way in and comes back as key 0, so expectations can name rows
// without a rate.
constexpr int kSr0 = 0, kSr8 = 2, kSr18 = 3, kSr20 = 4;  // Por_Id; 0 is a row without a rate

using RedStope = test::RedPoStopi;
using SredjivanjeUlaznihDb = test::UlazniAvansiDb;

TEST_F(SredjivanjeUlaznihDb, SlucajeviRedom) {
    const struct {
        const char* opis;
        double racun;
        // Cost rows by rate. With an empty list the expected rate comes from the invoice's own,
        // porRacuna.
        std::vector<RedStope> troskoviRacuna;
        int porRacuna;
        // Set apart from racun so that one case applies at a time: 5000 against a link of 1000
        // rules out B, an invoice of 2000 against a link of 300 rules out A. The two "A and B"
        // rows make them equal on purpose.
        double avans;
        std::vector<RedStope> troskoviAvansa;
        int porAvansa;
        // The closed amount, which picks the case. 333.33 matches neither 1000 nor 5000, so it is
        // split: 333.33 * 800 / 1000 = 266.664 gives 266.66, and the other 66.67 brings the sum
        // back to 333.33.
        double iznos;
        // Rate already on the link; above 0 the repair must leave the row alone.
        int porVeze;
        std::map<int, double> ocekivano;
    } slucajevi[] = {
        {"A, two groups split",
         1000,
         {{kSr20, 800}, {kSr8, 200}},
         0,
         5000,
         {},
         0,
         1000,
         0,
         {{kSr20, 800}, {kSr8, 200}}},
        {"A, one group, 999.6 is 1,000",
         1000,
         {{kSr8, 1000}},
         0,
         5000,
         {},
         0,
         999.6,
         0,
         {{kSr8, 999.6}}},
        {"A, 1,000.5 is 1,000 (half to even)",
         1000,
         {{kSr18, 1000}},
         0,
         5000,
         {},
         0,
         1000.5,
         0,
         {{kSr18, 1000.5}}},
        {"A, no group: the invoice's rate", 500, {}, kSr18, 5000, {}, 0, 500, 0, {{kSr18, 500}}},
        {"A, no group and no rate: left", 500, {}, 0, 5000, {}, 0, 500, 0, {{kSr0, 500}}},
        {"B, the advance's two groups",
         2000,
         {{kSr18, 2000}},
         0,
         300,
         {{kSr20, 100}, {kSr8, 200}},
         0,
         300,
         0,
         {{kSr20, 100}, {kSr8, 200}}},
        {"B, no group: the advance's rate",
         2000,
         {{kSr18, 1000}, {kSr20, 1000}},
         0,
         300,
         {},
         kSr8,
         300,
         0,
         {{kSr8, 300}}},
        {"C, split in the invoice's share with cents",
         1000,
         {{kSr20, 800}, {kSr8, 200}},
         0,
         5000,
         {},
         0,
         333.33,
         0,
         {{kSr20, 266.66}, {kSr8, 66.67}}},
        {"C, one group", 1000, {{kSr20, 1000}}, 0, 5000, {}, 0, 333.27, 0, {{kSr20, 333.27}}},
        {"C, no group: the invoice's rate", 1000, {}, kSr18, 5000, {}, 0, 400, 0, {{kSr18, 400}}},
        {"A and B: B's rate stays", 600, {{kSr20, 600}}, 0, 600, {}, kSr8, 600, 0, {{kSr8, 600}}},
        {"A and B without the advance's rate: A's stays",
         600,
         {{kSr20, 600}},
         0,
         600,
         {},
         0,
         600,
         0,
         {{kSr20, 600}}},
        {"a link with a rate is not touched",
         1000,
         {{kSr20, 800}, {kSr8, 200}},
         0,
         5000,
         {},
         0,
         1000,
         kSr18,
         {{kSr18, 1000}}},
    };
    std::vector<std::pair<int, int>> parovi;
    for (const auto& c : slucajevi) {
        const int z = ulazni(c.racun, c.troskoviRacuna, c.porRacuna);
        const int a = avans(c.avans, c.troskoviAvansa, c.porAvansa);
        zatvaranje(a, z, c.iznos, c.porVeze);
        // The advance comes first, as in zatvaranje and redovi. Both ids are plain ints, so a swap
        // would compile and find no rows.
        parovi.emplace_back(a, z);
    }
    // One run over all the links together, so a case also fails if another pair's rows leak into
    // it.
    purchasing::avansi::SrediAvanseUlaznih();
    EXPECT_TRUE(poruke.poruke.empty());
    for (size_t i = 0; i < parovi.size(); ++i) {
        SCOPED_TRACE(slucajevi[i].opis);
        const auto m = redovi(parovi[i].first, parovi[i].second);
        // Catches a leftover row without a rate after a split, which would add key 0.
        ASSERT_EQ(m.size(), slucajevi[i].ocekivano.size());
        for (const auto& [por, iznos] : slucajevi[i].ocekivano) {
            // Must stop here when the rate is missing, since m.at would throw.
            ASSERT_TRUE(m.count(por)) << por;
            EXPECT_NEAR(m.at(por), iznos, 1e-9) << por;
        }
    }
}

class IzborUlaznihAvansaDb : public SredjivanjeUlaznihDb {
  protected:
    test::SrpskiLokalUTestu lokal;
};

// With lngPlId 0 every advance of the active firm, closed and posted ones too; a supplier's
// only; the number searched literally; "Odustani" gives nothing.
TEST_F(IzborUlaznihAvansaDb, AvansiFirme) {
    const int a1 = avans(100.5);
    // The percent sign belongs to the number itself, for the literal search below.
    Sql::izvrsi(db(),
                s("UPDATE Zua_Rac SET Zua_Br_Dok = 'A%1', Zua_Proknjizeno_Fin = -1 WHERE "
                  "Zua_Id = :a"),
                {{s("a"), a1}});
    const int a2 = avans(200);
    Sql::izvrsi(db(), s("UPDATE Zua_Rac SET Zua_Br_Dok = 'B-2', Pl_Id = :p WHERE Zua_Id = :a"),
                {{s("p"), inostrani}, {s("a"), a2}});
    zatvaranje(a2, ulazni(200, {}), 200);  // closed whole
    test::dodajFirmu(db(), 2);
    // Same supplier as the first advance, so only the firm can keep this one out of the list.
    Sql::izvrsi(db(),
                s("INSERT INTO Zua_Rac (Kom_Id, Pl_Id, Zua_Red_Br, Zua_Br_Dok, Zua_Datum, "
                  "Zua_Vrednost) VALUES (2, :p, 1, 'C', '2027-01-10', 1)"),
                {{s("p"), domaci}});

    F_UR_Avansi_Izbor sve;
    sve.Ucitaj();
    EXPECT_EQ(sve.brojRedova(), 2);
    EXPECT_EQ(sve.windowTitle(), s(" Izbor ulaznih avansnih racuna"));
    // As a wildcard this would match B-2 too and leave two rows.
    sve.polje(s("txtbr_dok"))->setText(s("%"));
    ASSERT_EQ(sve.brojRedova(), 1);
    sve.cmdOdaberi_Click();
    EXPECT_EQ(sve.property("Zua_Id").toInt(), a1);
    EXPECT_EQ(sve.property("Zua_Br_Dok").toString(), s("A%1"));
    EXPECT_EQ(sve.property("Zua_Vrednost").toString(), s("100.5"));

    F_UR_Avansi_Izbor jednog;
    // Set before Ucitaj, which loads the list by it.
    jednog.setProperty("lngPlId", inostrani);
    jednog.Ucitaj();
    ASSERT_EQ(jednog.brojRedova(), 1);
    jednog.cmdOdustani_Click();
    EXPECT_EQ(jednog.property("Zua_Id").toInt(), 0);
    EXPECT_EQ(jednog.property("Zua_Br_Dok").toString(), QString());
    // After cancelling, the value is the text 0, while the number is empty.
    EXPECT_EQ(jednog.property("Zua_Vrednost").toString(), s("0"));
}

}  // namespace
