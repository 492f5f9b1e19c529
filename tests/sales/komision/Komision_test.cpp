// The consignment book's records and filling: the lines computed from receipts, sign-offs and
// returns up to the cut-off day, a refill whole or nothing, the members' results and sums.
#include "sales/komision/clsKomision.h"
#include "tests/sales/komision/KomisionTest.h"

#include "core/modStandardneFunkcije.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/TestKuka.h"

using namespace zorel;

namespace {

class KomisionZapisDb : public test::KomisionDb {
  protected:
    // The fixture of the filling, cut off on 30 June 2026: article A on two receipts (the
    // first at 99.99), B and C once; A signed off 2.5 and 0.75 in the period, and also after
    // it, in another year and in another location; B returned 3 with 2 already paid out by an
    // earlier document and nothing signed off; C returned 1.5 of which 0.5 already recorded;
    // a later document's payout of A does not count.
    void SetUp() override {
        test::KomisionDb::SetUp();
        a = roba(s("A"));
        b = roba(s("B"));
        c = roba(s("C"));
        r1 = prijemKomisiona(dan(2026, 3, 1));
        supA1 = linijaKomisiona(r1, a, 99.99, 120.5);
        supB = linijaKomisiona(r1, b, 10.01, 12.34);
        r2 = prijemKomisiona(dan(2026, 4, 1));
        supA2 = linijaKomisiona(r2, a, 80, 100);
        supC = linijaKomisiona(r2, c, 5.55, 7.77);
        linijaKomisiona(prijemKomisiona(dan(2025, 4, 1)), b, 1, 1);  // another year
        odjava(a, 2.5, dan(2026, 5, 10));
        odjava(a, 0.75, dan(2026, 6, 20));
        odjava(a, 4, dan(2026, 7, 5));
        odjava(a, 9, dan(2025, 12, 20));
        odjava(a, 1, dan(2026, 5, 1), veleprodaja);
        povrat(b, 3, dan(2026, 6, 15));
        povrat(c, 1.5, dan(2026, 6, 1));
        const int ranije = kr1(dan(2026, 5, 31));
        clsKomision k;
        EXPECT_GT(k.DodajStavku(ranije, b, supB, 1, dan(2026, 5, 31), 2, 20.02, QDateTime(), 0, 0),
                  0);
        EXPECT_GT(
            k.DodajStavku(ranije, c, supC, 2, QDateTime(), 0, 0, dan(2026, 5, 20), 0.5, 3.885), 0);
        const int kasnije = kr1(dan(2026, 7, 10));
        EXPECT_GT(
            k.DodajStavku(kasnije, a, supA1, 1, dan(2026, 7, 10), 1, 99.99, QDateTime(), 0, 0), 0);
    }

    int a = 0, b = 0, c = 0, r1 = 0, r2 = 0, supA1 = 0, supB = 0, supA2 = 0, supC = 0;
};

struct OcekivanaStavkaKr1 {
    int* rob;
    int* sup;
    QDate isplata;
    double isplaceno, iznos;
    QDate povrat;
    double vraceno, vrednost;
};

QDate datumKr1(const QVariant& v) { return v.isNull() ? QDate() : v.toDateTime().date(); }

// Per case, the document's header and the lines expected in their order.
TEST_F(KomisionZapisDb, NapuniKR1) {
    struct Slucaj {
        const char* naziv;
        int zup;  // 1: only the first receipt, 2: only the second
        bool drugiKomitent;
        std::vector<OcekivanaStavkaKr1> stavke;
    };
    const QDate isplataA(2026, 6, 20);
    const std::vector<Slucaj> slucajevi = {
        {"whole year",
         0,
         false,
         {{&a, &supA1, isplataA, 3.25, 324.97, {}, 0, 0},
          {&b, &supB, {}, -2, -2 * 10.01, QDate(2026, 6, 15), 3, 3 * 12.34},
          {&c, &supC, {}, 0, 0, QDate(2026, 6, 1), 1, 7.77}}},
        {"the second receipt only: sums of the whole location",
         2,
         false,
         {{&a, &supA2, isplataA, 3.25, 3.25 * 80, {}, 0, 0},
          {&c, &supC, {}, 0, 0, QDate(2026, 6, 1), 1, 7.77}}},
        {"another consignor's receipts: none", 0, true, {}},
    };
    const int drugi = dodajDobavljaca("K2");
    for (const Slucaj& sl : slucajevi) {
        SCOPED_TRACE(sl.naziv);
        const int zup = sl.zup == 1 ? r1 : sl.zup == 2 ? r2 : 0;
        const int pl = sl.drugiKomitent ? drugi : komitent;
        const int zkr = kr1(dan(2026, 6, 30), zup, pl);
        clsKomision k;
        k.NapuniKR1(zkr, pl, 0, komision, zup, dan(2026, 6, 30));
        k.IzlistajStavke(zkr);
        ASSERT_TRUE(k.rsSlista.IsOpen());
        ASSERT_EQ(k.rsSlista.RecordCount(), int(sl.stavke.size()));
        int rbr = 1;
        for (const OcekivanaStavkaKr1& o : sl.stavke) {
            const RecordSet& r = k.rsSlista;
            EXPECT_EQ(r.value(s("Rob_Id")).toInt(), *o.rob);
            EXPECT_EQ(r.value(s("Sup_Id")).toInt(), *o.sup);
            EXPECT_EQ(r.value(s("Skr_Red_Br")).toInt(), rbr++);
            EXPECT_EQ(datumKr1(r.value(s("Skr_Datum_Isplate"))), o.isplata);
            EXPECT_NEAR(r.value(s("Skr_Isplacena_Kolicina")).toDouble(), o.isplaceno, 1e-9);
            EXPECT_NEAR(r.value(s("Skr_Iznos_Isplate")).toDouble(), o.iznos, 1e-9);
            EXPECT_EQ(datumKr1(r.value(s("Skr_Datum_Povrata"))), o.povrat);
            EXPECT_NEAR(r.value(s("Skr_Kolicina_Povrata")).toDouble(), o.vraceno, 1e-9);
            EXPECT_NEAR(r.value(s("Skr_Prodajna_Vrednost_Povrata")).toDouble(), o.vrednost, 1e-9);
            k.rsSlista.MoveNext();
        }
        // The case's document out of the way of the next.
        EXPECT_TRUE(k.Brisi(zkr));
    }
}

// A refill replaces the lines with what is outstanding beside the other documents; any failed
// call on the way leaves the old lines.
TEST_F(KomisionZapisDb, IzracunajStavkeCeloIliNista) {
    const int zkr = kr1(dan(2026, 6, 30));
    clsKomision k;
    ASSERT_GT(k.DodajStavku(zkr, a, supA2, 7, dan(2026, 1, 2), 5, 1.11, QDateTime(), 0, 0), 0);
    const QString pre = sveKr1();
    int n = 1;
    for (;; ++n) {
        TestKuka::postavi(n);
        poruke.poruke.clear();
        const bool ok = k.IzracunajStavke(zkr);
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (ok) break;
        ASSERT_TRUE(palo) << n;
        EXPECT_EQ(sveKr1(), pre) << n;
        ASSERT_LT(n, 200);
    }
    EXPECT_GT(n, 3);
    k.IzlistajStavke(zkr);
    ASSERT_EQ(k.rsSlista.RecordCount(), 3);
    EXPECT_EQ(k.rsSlista.value(s("Sup_Id")).toInt(), supA1);
    EXPECT_NEAR(k.rsSlista.value(s("Skr_Isplacena_Kolicina")).toDouble(), 3.25, 1e-9);
    // Computed again: the same lines.
    ASSERT_TRUE(k.IzracunajStavke(zkr));
    k.IzlistajStavke(zkr);
    EXPECT_EQ(k.rsSlista.RecordCount(), 3);
    EXPECT_NEAR(k.rsSlista.value(s("Skr_Iznos_Isplate")).toDouble(), 324.97, 1e-9);
}

// The header's list: names and the sums of its lines with cents; a typed line is stored as
// typed; failed writes say so.
TEST_F(KomisionZapisDb, ListaIIzmene) {
    const int zkr = kr1(dan(2026, 6, 30), r1);
    clsKomision k;
    k.NapuniKR1(zkr, komitent, 0, komision, r1, dan(2026, 6, 30));
    k.Vidi(zkr);
    ASSERT_EQ(k.rsZJedno.RecordCount(), 1);
    const RecordSet& z = k.rsZJedno;
    EXPECT_EQ(z.value(s("Dobavljac")).toString(), s("Dobavljac"));
    EXPECT_EQ(z.value(s("Zlg_Naziv")).toString(), s("Komision"));
    EXPECT_EQ(z.value(s("Zup_Br_Dok")).toString(), s("D-1"));
    EXPECT_NEAR(z.value(s("Iznos_Isplate")).toDouble(), 324.97 - 20.02, 1e-9);
    EXPECT_NEAR(z.value(s("Prodajna_Vrednost_Povrata")).toDouble(), 3 * 12.34, 1e-9);
    EXPECT_NEAR(z.value(s("Prodajna_Vrednost_Isplacene_Robe")).toDouble(), 3.25 * 120.5 - 2 * 12.34,
                1e-9);
    k.IzlistajStavke(zkr);
    const int skr = k.rsSlista.value(s("Skr_Id")).toInt();
    EXPECT_EQ(k.rsSlista.value(s("Rob_Sifra")).toString(), s("A"));
    EXPECT_EQ(k.rsSlista.value(s("Zup_Red_Br")).toInt(),
              id(s("SELECT Zup_Red_Br FROM Zu_Pri WHERE Zup_Id = :i"), {{s("i"), r1}}));
    ASSERT_TRUE(
        k.IzmeniStavku(skr, b, 0, 9, QDateTime(), 3.333, 333.27, dan(2026, 6, 1), 0.5, 1.01));
    k.VidiStavku(skr);
    EXPECT_EQ(k.rsSJedno.value(s("Rob_Id")).toInt(), a);
    EXPECT_EQ(k.rsSJedno.value(s("Skr_Red_Br")).toInt(), 9);
    EXPECT_TRUE(k.rsSJedno.value(s("Skr_Datum_Isplate")).isNull());
    EXPECT_NEAR(k.rsSJedno.value(s("Skr_Iznos_Isplate")).toDouble(), 333.27, 1e-9);
    // A location that does not exist is refused: false, reported.
    poruke.poruke.clear();
    EXPECT_FALSE(k.Izmeni(zkr, komitent, 0, 999999, 0, 1, s("1/26"), dan(2026, 6, 30), 0, {}));
    EXPECT_FALSE(poruke.poruke.empty());
    k.Izlistaj();
    EXPECT_EQ(k.rsZlista.RecordCount(), 3);
    EXPECT_TRUE(k.BrisiStavku(skr));
    EXPECT_EQ(k.rsSJedno.value(s("Skr_Id")).toInt(), skr);
    EXPECT_TRUE(k.Brisi(zkr));
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Stv_Kr1 WHERE Zkr_Id = :i"), {{s("i"), zkr}}), 0);
}

}  // namespace
