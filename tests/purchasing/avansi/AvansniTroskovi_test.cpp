// The cost split of incoming advances: rows added, changed and deleted with a cost or goods
// type and stored to the cent, the sums by rate, every advance's rows for the id 0, and the
// period's structure bounded by both its days.
#include "purchasing/avansi/clsAvansniTroskovi.h"
#include "tests/purchasing/predracuni/PredracuniDb.h"

using namespace zorel;

namespace {

using test::danPredracuna;
constexpr int kStopa20Avansa = 4, kStopa8Avansa = 2;

class AvansniTroskoviDb : public test::PredracuniDb {
  protected:
    int avans(const QDateTime& datum) {
        return id(
            "INSERT INTO Zua_Rac (Kom_Id, Pl_Id, Zua_Red_Br, Zua_Br_Dok, Zua_Datum) "
            "VALUES (1, :p, 1, 'A', :d) RETURNING Zua_Id",
            {{s("p"), domaci}, {s("d"), datum}});
    }
    int tipAvansa(const char* oznaka) {
        return id(
            "INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka) VALUES (:o, :o) "
            "RETURNING Tur_Id",
            {{s("o"), QString::fromUtf8(oznaka)}});
    }
};

TEST_F(AvansniTroskoviDb, RedoviZbiroviIStruktura) {
    const int a = avans(danPredracuna(2027, 1, 31)), b = avans(danPredracuna(2027, 2, 1));
    const int usluge = tipAvansa("USL");
    clsAvansniTroskovi t;
    const int r1 = t.Dodaj(a, usluge, 0, kStopa20Avansa, 3.333 * 99.99, 55.54);
    const int r2 = t.Dodaj(a, 0, 1, kStopa8Avansa, 100.01, 7.41);
    const int r3 = t.Dodaj(a, usluge, 0, kStopa20Avansa, 0.01, 0);
    ASSERT_GT(r1 * r2 * r3, 0);
    ASSERT_GT(t.Dodaj(b, usluge, 0, 0, 50, 0), 0);
    ASSERT_TRUE(t.Izmeni(r3, usluge, 0, kStopa20Avansa, 0.02, 0));
    t.IzlistajGrupnoPoPorezima(a);
    const struct {
        int por;
        double iznos;
    } stope[] = {{kStopa8Avansa, 100.01}, {kStopa20Avansa, 333.27 + 0.02}};  // each to the cent
    ASSERT_EQ(t.rsLista.RecordCount(), 2);
    t.rsLista.MoveFirst();
    for (const auto& c : stope) {
        EXPECT_EQ(t.rsLista.value(s("Por_Id")).toInt(), c.por);
        EXPECT_NEAR(t.rsLista.value(s("Iznos")).toDouble(), c.iznos, 1e-9);
        t.rsLista.MoveNext();
    }
    t.Izlistaj(0);
    EXPECT_EQ(t.rsLista.RecordCount(), 4);
    t.Izlistaj(a);
    EXPECT_EQ(t.rsLista.RecordCount(), 3);
    t.IzlistajGrupnoPoTipovima(a);
    EXPECT_EQ(t.rsListaPoTipovima.RecordCount(), 2);  // the cost type and the goods type
    ASSERT_TRUE(t.Brisi(r2));
    t.Izlistaj(a);
    EXPECT_EQ(t.rsLista.RecordCount(), 2);
    // The period's structure: the last day counts, the next day's advance does not.
    t.IzlistajStrukturuAvansnihTroskova(danPredracuna(2027, 1, 1), danPredracuna(2027, 1, 31));
    ASSERT_EQ(t.rsLista.RecordCount(), 1);
    EXPECT_NEAR(t.rsLista.value(s("Iznos")).toDouble(), 333.27 + 0.02, 1e-9);
    t.IzlistajStavkeStruktureTroskova(usluge, danPredracuna(2027, 1, 1), danPredracuna(2027, 2, 1));
    EXPECT_EQ(t.rsLista.RecordCount(), 3);
}

}  // namespace
