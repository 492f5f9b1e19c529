// Customer orders reserve their lines' goods while they are active and not realised: a realised
// or inactive order holds nothing back, whatever its reserve-goods flag.
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/pozicije/Rezervacije.h"
#include "tests/support/BazaTest.h"

using namespace zorel;

namespace {

class RezervacijePorudzbiDb : public test::BazaTest {
  protected:
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toInt();
    }
    // What the orders reserve of the article, per stock location (Null: none).
    double rezervisano(int robId) {
        RecordSet r = Sql::upit(db(),
                                s("SELECT COUNT(*) AS N, SUM(Kolicina) AS K FROM (") +
                                    Rezervacije::upit(Rezervacije::Vrsta::Porudzbine) +
                                    s(") r WHERE r.Rob_Id = :r AND r.Zlg_Id IS NULL"),
                                {{s("RezDanas"), Rezervacije::danas()}, {s("r"), robId}});
        return r.value(s("K")).toDouble();
    }
};

TEST_F(RezervacijePorudzbiDb, AktivneNerealizovaneDrze) {
    const int rob =
        id("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 13, "
           "'A', 'A') RETURNING Rob_Id");
    struct Slucaj {
        int aktivna, realizovana, rezervisati;
        double kolicina;
    };
    // Only the first and the last reserve.
    const Slucaj slucajevi[] = {
        {-1, 0, -1, 3.333}, {-1, -1, -1, 100}, {0, 0, -1, 200}, {-1, 0, 0, 0.25}};
    std::vector<int> porudzbe;
    for (const Slucaj& c : slucajevi) {
        // Each order its own ordinal, as the unique index asks.
        const int z =
            id("INSERT INTO Zi_Por (Kom_Id, Zipor_Red_Br, Zipor_Datum, Zipor_Aktivna, "
               "Zipor_Realizovana, Zipor_Rezervisati_Robu) VALUES (1, :rb, "
               "'2026-03-02 00:00:00', :a, :r, :z) RETURNING Zipor_Id",
               {{s("rb"), int(porudzbe.size()) + 1},
                {s("a"), c.aktivna},
                {s("r"), c.realizovana},
                {s("z"), c.rezervisati}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Si_Por (Zipor_Id, Rob_Id, Sipor_Red_Br, Sipor_Kolicina, "
                      "Sipor_Cena) VALUES (:z, :r, 1, :k, 99.99)"),
                    {{s("z"), z}, {s("r"), rob}, {s("k"), c.kolicina}});
        porudzbe.push_back(z);
    }
    EXPECT_NEAR(rezervisano(rob), 3.583, 1e-9);
    // A new order is active, not realised and reserves goods.
    const int nova =
        id("INSERT INTO Zi_Por (Kom_Id, Zipor_Red_Br) VALUES (1, 2) RETURNING "
           "Zipor_Id");
    EXPECT_EQ(id("SELECT Zipor_Aktivna + 2 * Zipor_Rezervisati_Robu + 4 * Zipor_Realizovana + "
                 "8 * Zipor_Odstampano FROM Zi_Por WHERE Zipor_Id = :z",
                 {{s("z"), nova}}),
              -3);
    // Realised, the first order lets its goods go.
    Sql::izvrsi(db(), s("UPDATE Zi_Por SET Zipor_Realizovana = -1 WHERE Zipor_Id = :z"),
                {{s("z"), porudzbe[0]}});
    EXPECT_NEAR(rezervisano(rob), 0.25, 1e-9);
}

}  // namespace
