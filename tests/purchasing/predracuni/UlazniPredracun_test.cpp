// Incoming pre-invoices: numbering by the supplier's country in today's year, the checks in
// order, what is paid and covered, the delete's refusals, and the payments moved onto the final
// invoice (whole, split, with cents, from the cash desk, whole or nothing).
#include "purchasing/predracuni/PrebacivanjeUplata.h"
#include "purchasing/predracuni/clsUlazniPredracun.h"
#include "tests/purchasing/predracuni/PredracuniDb.h"

#include <algorithm>

using namespace zorel;

namespace {

using test::danPredracuna;
using UlazniPredracunDb = test::PredracuniDb;

// Each case empties the book, inserts its rows and asks two fresh objects for their starting
// values, one per series. Nothing is saved in between, so the domestic object cannot shift the
// foreign one's number.
TEST_F(UlazniPredracunDb, NumeracijaPoSerijiDrzaveDobavljacaUTekucojGodini) {
    struct Slucaj {
        const char* opis;
        // Pointers to the fixture's supplier ids, dereferenced when the row is inserted, so the
        // table holds no copied id.
        std::vector<std::tuple<int*, int, QDateTime>> postojeci;  // supplier, ordinal, date
        // A series continues from its highest ordinal of the current year: domestic 4 gives 5
        // while foreign 9 gives 10, and an empty series starts at 1.
        int domaciSledeci, inostraniSledeci;
    };
    const Slucaj slucajevi[] = {
        {"empty book", {}, 1, 1},
        {"series apart",
         {{&domaci, 4, danPredracuna(2027, 1, 5)}, {&inostrani, 9, danPredracuna(2027, 1, 6)}},
         5,
         10},
        {"last year's rows ignored", {{&domaci, 40, danPredracuna(2026, 12, 31)}}, 1, 1},
        {"a supplier without a place is domestic",
         {{&bezMesta, 7, danPredracuna(2027, 2, 1)}},
         8,
         1},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Without this the 2027 rows of the case before would still count, and "last year's rows
        // ignored" would get 5 and 10 instead of 1 and 1.
        Sql::izvrsi(db(), s("DELETE FROM Zu_Pred"));
        for (const auto& [pl, rbr, datum] : c.postojeci) predracun(*pl, rbr, datum);
        clsUlazniPredracun d, i;
        ASSERT_TRUE(d.PostaviInicijalneVrednosti(false));
        ASSERT_TRUE(i.PostaviInicijalneVrednosti(true));
        EXPECT_EQ(d.lngRedBr, c.domaciSledeci);
        EXPECT_EQ(i.lngRedBr, c.inostraniSledeci);
        // -1 means that no supplier is chosen yet; the check for a missing supplier in the next
        // test starts from the same value.
        EXPECT_EQ(d.lngPlId, -1);
        // The day is 10 February 2027, so 2027 is the numbering year and the row dated 31 December
        // 2026 falls just outside it.
        EXPECT_EQ(d.datDatum, danPredracuna(2027, 2, 10));
        EXPECT_EQ(d.datValuta, danPredracuna(2027, 2, 10));
    }
}

TEST_F(UlazniPredracunDb, ProvereRedomIUpisBezIzmeneRednogBroja) {
    struct Slucaj {
        int pl;
        bool datum;
        const char* brDok;
        const char* poruka;
    };
    // Each row fills in one more field than the row before. The first lacks all three and still
    // gets the supplier's message alone, which proves both the order of the checks and that the
    // first failure ends them.
    const Slucaj slucajevi[] = {
        {0, false, "", "Dobavlja~ je obavezan za unos!"},
        {1, false, "", "Datum je obavezan za unos!"},
        {1, true, "", "Broj ra~una je obavezan za unos!"},
        {1, true, "P-7", nullptr},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.poruka ? c.poruka : "saved");
        // The messages pile up across cases, and the check below wants exactly one.
        poruke.poruke.clear();
        clsUlazniPredracun p;
        ASSERT_TRUE(p.PostaviInicijalneVrednosti(false));
        p.lngPlId = c.pl ? domaci : -1;
        // An empty QDateTime is invalid and stands for a date the user cleared; the starting
        // values had filled it with today.
        if (!c.datum) p.datDatum = {};
        p.strBrdok = s(c.brDok);
        p.dblVrednost = 3.333 * 99.99;
        // An empty note is stored as NULL, not as an empty string; the query after the save checks
        // it.
        p.strNapomena.clear();
        const int r = p.Dodaj();
        if (c.poruka) {
            EXPECT_EQ(r, 0);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].naslov, s("Izlazni ra~un"));
            EXPECT_EQ(poruke.poruke[0].tekst, s(c.poruka));
            // A refused save must leave no row behind, not even a partial one.
            EXPECT_EQ(Sql::skalar(db(), s("SELECT COUNT(*) FROM Zu_Pred")).toInt(), 0);
            continue;
        }
        ASSERT_GT(r, 0);
        // A second object reads the row back by id, so the values compared come from the database
        // and not from the fields of the object that saved it.
        clsUlazniPredracun u;
        ASSERT_TRUE(u.PostaviSvojstva(r));
        EXPECT_EQ(u.strPL, s("Domaci"));
        EXPECT_DOUBLE_EQ(u.dblVrednost, 333.27);  // 333.266... rounded to the cent
        EXPECT_TRUE(Sql::skalar(db(), s("SELECT Zupr_Napomena FROM Zu_Pred")).isNull());
        // A taken ordinal is stored all the same; a note of blanks stays as it is.
        u.lngRedBr = 1;
        u.strNapomena = s("  ");
        u.blnStorno = true;
        // The result is the row's own id when the change is stored, and -1 when no row has the id
        // given, as with r + 100 below.
        EXPECT_EQ(u.Izmeni(r), r);
        EXPECT_EQ(Sql::skalar(db(), s("SELECT Zupr_Napomena FROM Zu_Pred")).toString(), s("  "));
        EXPECT_EQ(u.Izmeni(r + 100), -1);
    }
}

TEST_F(UlazniPredracunDb, PlacenoIPokrivenoUListiIUcitavanju) {
    const int p = predracun(domaci, 1, danPredracuna(2027, 1, 5), 1000);
    const int bez = predracun(bezMesta, 2, danPredracuna(2027, 1, 6), 50.5);
    predracun(inostrani, 1, danPredracuna(2027, 1, 7), 10);
    // Inserted directly, with no supplier, to get a row that the list has to leave out.
    Sql::izvrsi(db(), s("INSERT INTO Zu_Pred (Kom_Id, Zupr_Red_Br, Zupr_Br_Dok, Zupr_Datum) "
                        "VALUES (1, 3, 'bez dobavljaca', '2027-01-08')"));
    uplata(p, 100);
    uplata(p, 200.01);
    racun(300, p);
    racun(300.49, p);
    clsUlazniPredracun k;
    ASSERT_TRUE(k.PostaviSvojstva(p));
    EXPECT_NEAR(k.dblZuprPlaceno, 300.01, 1e-9);
    EXPECT_NEAR(k.dblPokriveno, 600.49, 1e-9);
    k.NapuniListu();
    ASSERT_EQ(k.rsLista.RecordCount(), 3);  // the one without a supplier is not listed
    for (k.rsLista.MoveFirst(); !k.rsLista.Eof(); k.rsLista.MoveNext()) {
        const int z = k.rsLista.value(s("Zupr_ID")).toInt();
        // Three outcomes: 0 for a domestic supplier, 1 for a foreign one, and NULL when the
        // supplier has no place to judge by. The numbering treats that last kind as domestic, but
        // the list keeps it apart.
        const QVariant ino = k.rsLista.value(s("Inostrani"));
        if (z == p) {
            EXPECT_NEAR(k.rsLista.value(s("Zupr_Placeno")).toDouble(), 300.01, 1e-9);
            EXPECT_NEAR(k.rsLista.value(s("Pokriveno")).toDouble(), 600.49, 1e-9);
            EXPECT_EQ(ino.toInt(), 0);
        } else if (z == bez) {
            EXPECT_TRUE(ino.isNull());
        } else {
            EXPECT_EQ(ino.toInt(), 1);
        }
    }
    // The filter names the supplier alone; its other fields keep their defaults.
    k.NapuniListu({.plId = bezMesta});
    ASSERT_EQ(k.rsLista.RecordCount(), 1);
}

// One pre-invoice has just a payment link and another just an invoice naming it, so each reason is
// shown to block the delete by itself. The third has neither and goes.
TEST_F(UlazniPredracunDb, BrisanjeOdbijenoDokGaVezeIliRacuniImenuju) {
    const int placen = predracun(domaci, 1, danPredracuna(2027, 1, 5), 100);
    const int pokriven = predracun(domaci, 2, danPredracuna(2027, 1, 5), 100);
    const int slobodan = predracun(domaci, 3, danPredracuna(2027, 1, 5), 100);
    uplata(placen, 10);
    racun(100, pokriven);
    clsUlazniPredracun k;
    EXPECT_FALSE(k.Brisi(placen));
    EXPECT_FALSE(k.Brisi(pokriven));
    EXPECT_TRUE(k.Brisi(slobodan));
    EXPECT_EQ(Sql::skalar(db(), s("SELECT COUNT(*) FROM Zu_Pred")).toInt(), 2);
}

TEST_F(UlazniPredracunDb, UplatePrelazeNaRacunDoNjegoveVrednosti) {
    struct Slucaj {
        const char* opis;
        double racun;
        std::vector<double> uplate;
        bool blagajna;
        // The amounts expected on each document after the move, in the order in which the links
        // are read.
        std::vector<double> naRacunu, naPredracunu;
    };
    // The invoice is filled payment by payment up to its value. With 100 against 60 and 70, the 60
    // moves whole, 40 of the 70 follows and 30 stays. With cents, 100.01 - 60.50 = 39.51 moves and
    // 70.25 - 39.51 = 30.74 stays.
    const Slucaj slucajevi[] = {
        {"whole and split", 100, {60, 70}, false, {60, 40}, {30}},
        {"with cents", 100.01, {60.50, 70.25}, false, {60.50, 39.51}, {30.74}},
        {"a cash-desk link keeps its cash line", 50, {80}, true, {50}, {30}},
        {"a paid invoice takes nothing", 0, {25}, false, {}, {25}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        Sql::izvrsi(db(), s("DELETE FROM Uplate"));
        const int p = predracun(domaci, 1, danPredracuna(2027, 1, 5), 200);
        std::vector<int> linije;
        for (double u : c.uplate) {
            uplata(p, u, c.blagajna);
            // The money line is read from the last link straight after its insert; the list later
            // shows that a split makes no new money line.
            linije.push_back(std::get<0>(veze().back()));
        }
        const int r = racun(c.racun, p);
        ASSERT_TRUE(purchasing::predracuni::PrebaciUplateSaPredracuna(p, r));
        std::vector<double> naRacunu, naPredracunu;
        for (const auto& [linija, zupr, zur, iznos] : veze()) {
            // Every link keeps a money line the pre-invoice's links had.
            EXPECT_NE(std::find(linije.begin(), linije.end(), linija), linije.end());
            // A link belongs to exactly one of the two documents: never to both after a split, and
            // never to neither.
            EXPECT_TRUE((zupr == p) != (zur == r));
            (zur == r ? naRacunu : naPredracunu).push_back(iznos);
        }
        ASSERT_EQ(naRacunu.size(), c.naRacunu.size());
        for (size_t i = 0; i < naRacunu.size(); ++i) EXPECT_NEAR(naRacunu[i], c.naRacunu[i], 1e-9);
        ASSERT_EQ(naPredracunu.size(), c.naPredracunu.size());
        for (size_t i = 0; i < naPredracunu.size(); ++i)
            EXPECT_NEAR(naPredracunu[i], c.naPredracunu[i], 1e-9);
        // Links go first, as they point at both documents, then the invoice, which names the
        // pre-invoice, and the pre-invoice last.
        Sql::izvrsi(db(), s("DELETE FROM Uplate"));
        Sql::izvrsi(db(), s("DELETE FROM Zu_Rac"));
        Sql::izvrsi(db(), s("DELETE FROM Zu_Pred"));
    }
}

TEST_F(UlazniPredracunDb, PrebacivanjeCeloIliNista) {
    const int p = predracun(domaci, 1, danPredracuna(2027, 1, 5), 200);
    uplata(p, 60);
    uplata(p, 70);
    const int r = racun(100, p);
    const auto pre = veze();
    // Every data call of the move in turn fails: the links stay as they were.
    int n = 1;
    // Grows n until the move outlives it, so a failure is tried at each data call without the test
    // knowing how many there are.
    for (;; ++n) {
        SCOPED_TRACE(n);
        poruke.poruke.clear();
        TestKuka::postavi(n);
        const bool ok = purchasing::predracuni::PrebaciUplateSaPredracuna(p, r);
        // Reset before veze() runs; otherwise the check's own query could hit the planned failure.
        TestKuka::resetuj();
        if (ok) break;
        EXPECT_EQ(veze(), pre);
        // Ends the loop if the move never succeeds.
        ASSERT_LT(n, 200);
    }
    // Leaving the loop above 3 means that at least three separate failures were tried; a hook that
    // never fired would leave it at 1.
    EXPECT_GT(n, 3);
    // The 60 moved whole is one link, and the 70 split into 40 and 30 makes two.
    EXPECT_EQ(veze().size(), 3u);
    // The move that went through said nothing and asked nothing: its screen asks before.
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
