// Incoming advance invoices: numbering in the firm's year, the checks in order, the loader for
// a supplier without a place, and the delete that takes the cost rows with it and is refused
// while the advance is posted, closed or paid.
#include "purchasing/avansi/clsAvansniTroskovi.h"
#include "purchasing/avansi/clsZurAvansi.h"
#include "tests/purchasing/predracuni/PredracuniDb.h"

using namespace zorel;

namespace {

using test::danPredracuna;

class ZurAvansiDb : public test::PredracuniDb {
  protected:
    // The defaults come first because they fill the ordinal and the date, and the fields set after
    // them must not be overwritten. The value is 333.26667 before storing; the loader test expects
    // it back as 333.27.
    clsZurAvansi novAvans(int pl, const char* brDok) {
        clsZurAvansi a;
        EXPECT_TRUE(a.PostaviInicijalneVrednosti());
        a.lngPlId = pl;
        a.strBrdok = s(brDok);
        a.dblVrednost = 3.333 * 99.99;
        return a;
    }
};

TEST_F(ZurAvansiDb, NumeracijaProvereIUcitavanje) {
    Sql::izvrsi(db(),
                s("INSERT INTO Zua_Rac (Kom_Id, Pl_Id, Zua_Red_Br, Zua_Br_Dok, Zua_Datum) "
                  "VALUES (1, :p, 40, 'S', '2026-12-31')"),
                {{s("p"), domaci}});
    // Each case spoils one field, so exactly one message is expected. The supplier is a pointer so
    // that null can stand for none, which becomes the id -1.
    const struct {
        int* pl;
        bool datum;
        const char* brDok;
        const char* poruka;
    } slucajevi[] = {
        {nullptr, true, "A", "Dobavlja~ je obavezan za unos!"},
        {&bezMesta, false, "A", "Datum je obavezan za unos!"},
        {&bezMesta, true, "", "Broj ra~una je obavezan za unos!"},
    };
    for (const auto& c : slucajevi) {
        poruke.poruke.clear();
        clsZurAvansi a = novAvans(c.pl ? *c.pl : -1, c.brDok);
        if (!c.datum) a.datDatum = {};
        // A refused insert returns 0, where a stored one returns its new id.
        EXPECT_EQ(a.Dodaj(), 0);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s(c.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, s("Ulazni avansni ra~un"));
    }
    clsZurAvansi a = novAvans(bezMesta, "A-1");
    EXPECT_EQ(a.lngRedBr, 1);  // last year's 40 does not count
    const int id = a.Dodaj();
    ASSERT_GT(id, 0);
    // The ordinal is taken when the defaults are set, not on insert. This object sees 2 because
    // A-1 is already stored, and it is itself never saved.
    EXPECT_EQ(novAvans(domaci, "A-2").lngRedBr, 2);
    clsZurAvansi u;
    ASSERT_TRUE(u.PostaviSvojstva(id));  // a supplier without a place
    EXPECT_EQ(u.strPL, s("Bez mesta"));
    EXPECT_DOUBLE_EQ(u.dblVrednost, 333.27);
    EXPECT_FALSE(u.DaLiRacunImaSlozeneTroskove(id));
    u.NapuniListu(0);
    // The two rows are A-1 and the seeded one from 2026, so this list is not limited to the year
    // that the numbering uses.
    EXPECT_EQ(u.rsLista.RecordCount(), 2);
    // An update of an id that does not exist reports -1 rather than 0.
    EXPECT_EQ(u.Izmeni(id + 100), -1);
}

TEST_F(ZurAvansiDb, BrisanjeSaTroskovimaIOdbijanja) {
    // Each case stores its own advance and then at most one obstacle to the delete; a null
    // statement leaves the advance free.
    const struct {
        const char* opis;
        const char* upis;  // binds :a, the advance
        bool obrisan;
    } slucajevi[] = {
        {"free", nullptr, true},
        {"posted", "UPDATE Zua_Rac SET Zua_Proknjizeno_Fin = -1 WHERE Zua_Id = :a", false},
        {"paid", "INSERT INTO Uplate (Zua_Id, Upl_Duguje) VALUES (:a, 10.01)", false},
        {"closed", "INSERT INTO Zur_Avansi (Zua_Id, Zur_Id, Zura_Iznos) VALUES (:a, 1, 5)", false},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int id = novAvans(domaci, "A").Dodaj();
        ASSERT_GT(id, 0);
        // The cost row has to exist before the delete, or a count of zero afterwards would prove
        // nothing.
        ASSERT_GT(clsAvansniTroskovi().Dodaj(id, 0, 1, 4, 120, 20), 0);
        if (c.upis) Sql::izvrsi(db(), s(c.upis), {{s("a"), id}});
        EXPECT_TRUE(clsZurAvansi().DaLiRacunImaSlozeneTroskove(id));
        EXPECT_EQ(clsZurAvansi().Brisi(id), c.obrisan);
        // Advance and cost row must share one fate: 0 and 0 after a delete, 1 and 1 after a
        // refusal. A refusal that had already removed the costs would show as 1 and 0.
        const Sql::Vezivanja v{{s("a"), id}};
        EXPECT_EQ(Sql::skalar(db(), s("SELECT COUNT(*) FROM Zua_Rac WHERE Zua_Id = :a"), v).toInt(),
                  c.obrisan ? 0 : 1);
        EXPECT_EQ(Sql::skalar(db(),
                              s("SELECT COUNT(*) FROM UR_Avansni_Troskovi WHERE Zua_Id = "
                                ":a"),
                              v)
                      .toInt(),
                  c.obrisan ? 0 : 1);
    }
}

}  // namespace
