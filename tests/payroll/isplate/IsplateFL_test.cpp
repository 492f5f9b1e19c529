// The batches and items of payments to natural persons through their class: the taxable-amount
// rule, the quantity an item's change stores, the amounts to the cent, the sums and counts by
// employment class (0 over no item), the taxable amounts read on a private instance, a batch's
// type and method carried to its items, a batch deleted with its items, a failing delete
// reported as failed, and the sales agents' payments.
#include "tests/payroll/isplate/IsplateFL.h"

#include "data/Greska.h"
#include "data/KatalogProcedura.h"

using namespace zorel;

namespace {

using test::danIsplate;
using test::IsplateFLDb;

TEST(IsplateFL, OporeziviIznos) {
    const struct {
        double neto, koef, norm, oporezivi;
    } slucajevi[] = {
        {1000.5, 1, 0, 1000},          // a half to the even neighbour
        {1001.5, 1, 0, 1002},          //
        {10000, 1.25, 20, 10000},      // gross 12,500
        {12345.67, 1.5, 12.5, 16204},  // G = R0(18,518.505) = 18,519, T = R0(16,204.125)
        {333.27, 1.5, 12.5, 438},      // G = R0(499.905) = 500, T = R0(437.5) = 438
        {5000, 0, 20, 0},              // a coefficient of 0
        {1234.56, 1.5, 0, 1852},       // no normalised costs: the rounded gross
        {1234.56, 1.5, -3, 1852},      // nor below 0
    };
    clsIsplateFizickimLicima c;
    for (const auto& k : slucajevi) {
        SCOPED_TRACE(k.neto);
        // The employment class and the rates take no part.
        for (const int zap : {0, 1, 2})
            EXPECT_EQ(c.IzracunajOporeziviIznos(k.neto, zap, 25.5, 20, k.norm, k.koef),
                      k.oporezivi);
    }
}

// A quantity of 0 or less is stored as 1 by a change, as given by an add; the amount to the cent.
TEST_F(IsplateFLDb, KolicinaIIznosStavke) {
    const int z = zaglavlje(danIsplate(2026, 6, 1));
    ASSERT_GT(z, 0);
    const int i = cls.Dodaj(z, ugovor, virmanski, ana, 1, danIsplate(2026, 6, 1), 3, 3.333 * 99.99,
                            s("n"), false);
    ASSERT_GT(i, 0);
    const auto kolicina = [&] {
        return broj("SELECT Ifl_Kolicina FROM Isplate_Fizickim_Licima WHERE Ifl_Id = :i",
                    {{s("i"), i}});
    };
    EXPECT_EQ(kolicina(), 3);
    EXPECT_NEAR(
        iznos("SELECT Ifl_Iznos FROM Isplate_Fizickim_Licima WHERE Ifl_Id = :i", {{s("i"), i}}),
        333.27, 1e-9);
    for (const int k : {0, -3, 5}) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(cls.Izmeni(i, ugovor, virmanski, ana, 1, danIsplate(2026, 6, 1), k, 10.005,
                               QString(), false));
        EXPECT_EQ(kolicina(), k <= 0 ? 1 : k);
    }
    EXPECT_NEAR(
        iznos("SELECT Ifl_Iznos FROM Isplate_Fizickim_Licima WHERE Ifl_Id = :i", {{s("i"), i}}),
        10.00, 1e-9);
    EXPECT_EQ(broj("SELECT Kom_Id FROM Isplate_Fizickim_Licima WHERE Ifl_Id = :i", {{s("i"), i}}),
              1);
}

// Sums and counts by batch and by period, each employment class; none is 0.
TEST_F(IsplateFLDb, ZbiroviIBrojevi) {
    const int z = zaglavlje(danIsplate(2026, 6, 1));
    stavka(z, ana, 1234.56);
    stavka(z, ana, 2345.67);
    stavka(z, marko, 0.01, true);
    const int jul = zaglavlje(danIsplate(2026, 7, 1), 2, zakup);
    stavka(jul, marko, 100, true);
    sesija().lngKomId = 2;
    const int tudja = zaglavlje(danIsplate(2026, 6, 1));
    stavka(tudja, ana, 999);
    sesija().lngKomId = 1;

    const struct {
        int zap;
        double neto, broj;
    } poObracunu[] = {{0, 3580.23, 2}, {1, 0.01, 1}, {2, 3580.24, 3}};
    for (const auto& k : poObracunu) {
        SCOPED_TRACE(k.zap);
        EXPECT_NEAR(cls.DajZbirnoPoObracunu(z, k.zap), k.neto, 1e-6);
        EXPECT_NEAR(cls.DajZbirnoNetoPoObracunu(z, k.zap), k.neto, 1e-6);
        EXPECT_EQ(cls.DajBrojIsplataPoObracunu(z, k.zap), k.broj);
    }
    const QDateTime nema;
    EXPECT_NEAR(
        cls.DajZbirnoPoRazdoblju(danIsplate(2026, 6, 1), danIsplate(2026, 6, 30), ugovor, 2),
        3580.24, 1e-6);
    EXPECT_NEAR(cls.DajZbirnoPoRazdoblju(nema, nema, 0, 1), 100.01, 1e-6);
    EXPECT_NEAR(cls.DajZbirnoPoRazdoblju(danIsplate(2026, 7, 1), nema, 0, 2), 100, 1e-6);
    EXPECT_EQ(cls.DajBrojIsplata(nema, danIsplate(2026, 6, 30), 0, 2), 3);
    EXPECT_EQ(cls.DajBrojIsplata(nema, nema, zakup, 0), 0);
    EXPECT_EQ(cls.DajZbirnoPoRazdoblju(danIsplate(2027, 1, 1), nema, 0, 2), 0);
    EXPECT_EQ(cls.DajZbirnoPoObracunu(jul, 0), 0);

    // The batch's list and view give its sums and counts.
    cls.VidiZaglavlje(z);
    ASSERT_FALSE(cls.rsZJedno.Eof());
    EXPECT_NEAR(cls.rsZJedno.value(s("Isplata_Neto")).toDouble(), 3580.24, 1e-6);
    EXPECT_EQ(cls.rsZJedno.value(s("Broj_Isplata")).toInt(), 3);
    EXPECT_EQ(cls.rsZJedno.value(s("Broj_Zaposlenih")).toInt(), 1);
    EXPECT_EQ(cls.rsZJedno.value(s("Broj_Nezaposlenih")).toInt(), 2);
    cls.IzlistajZaglavlja();
    EXPECT_EQ(cls.rsZlista.RecordCount(), 2);
}

// Read on a private instance: the caller's header and item stay as they were.
TEST_F(IsplateFLDb, OporeziviIznosNaZasebnojInstanci) {
    const int z = zaglavlje(danIsplate(2026, 6, 1));
    const int prva = stavka(z, ana, 1234.56);
    stavka(z, ana, 2345.67);
    stavka(z, marko, 0.01, true);
    const int drugi = zaglavlje(danIsplate(2026, 6, 2), 2, zakup);
    const int tudja = cls.Dodaj(drugi, zakup, virmanski, ana, 1, danIsplate(2026, 6, 2), 1, 10000,
                                QString(), false);
    cls.VidiZaglavlje(z);
    cls.VidiZaglavlje(drugi);
    cls.Vidi(tudja);
    // 3,580.24 x 1.5 = 5,370.36 -> 5,370; x 87.5 / 100 = 4,698.75 -> 4,699.
    EXPECT_EQ(cls.DajOporeziviIznosPoObracunu(z, 2), 4699);
    // 3,580.23 of the payees not employed: 5,370.345 -> 5,370.
    EXPECT_EQ(cls.DajOporeziviIznosPoObracunu(z, 0), 4699);
    EXPECT_EQ(cls.DajOporeziviIznos(danIsplate(2026, 6, 1), danIsplate(2026, 6, 30), 2, prva),
              4699);
    EXPECT_EQ(cls.rsZJedno.value(s("Zifl_Id")).toInt(), drugi);
    EXPECT_EQ(cls.rsJedno.value(s("Ifl_Id")).toInt(), tudja);
    // An unknown batch is reported and gives 0.
    poruke.poruke.clear();
    EXPECT_EQ(cls.DajOporeziviIznosPoObracunu(999999, 2), 0);
    EXPECT_FALSE(poruke.poruke.empty());
}

// A changed type or method reaches the items; an empty payout date is stored empty.
TEST_F(IsplateFLDb, IzmenaIBrisanjeZaglavlja) {
    const int z = zaglavlje(danIsplate(2026, 6, 1));
    stavka(z, ana, 10);
    stavka(z, marko, 20);
    ASSERT_TRUE(
        cls.IzmeniZaglavlje(z, zakup, cekovi, 5, danIsplate(2026, 6, 3), QDateTime(), s("druga")));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Isplate_Fizickim_Licima WHERE Zifl_Id = :z AND Vifl_Id "
                   "= :v AND Npl_Id = :n",
                   {{s("z"), z}, {s("v"), zakup}, {s("n"), cekovi}}),
              2);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Isplate_Fizickim_Licima WHERE Zifl_Id = :z AND "
                   "Zifl_Datum_Isplate IS NULL AND Zifl_Red_Br = 5",
                   {{s("z"), z}}),
              1);
    ASSERT_TRUE(cls.BrisiZaglavlje(z));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Isplate_Fizickim_Licima"), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Isplate_Fizickim_Licima"), 0);
}

// A delete the procedure refuses is reported as failed, and nothing is gone.
TEST_F(IsplateFLDb, NeuspesnoBrisanje) {
    const int z = zaglavlje(danIsplate(2026, 6, 1));
    const int i = stavka(z, ana, 10);
    const auto odbij = [](PozivProcedure&) { throw Greska(s("test"), s("odbijeno")); };
    for (const char* ime :
         {"s_Zag_Isplate_Fizickim_Licima_Brisi", "s_Isplate_Fizickim_Licima_Brisi"}) {
        SCOPED_TRACE(ime);
        const Procedura prava = KatalogProcedura::zameni(QLatin1String(ime), odbij);
        EXPECT_FALSE(QLatin1String(ime).startsWith(QLatin1String("s_Zag")) ? cls.BrisiZaglavlje(z)
                                                                           : cls.Brisi(i));
        KatalogProcedura::zameni(QLatin1String(ime), prava);
    }
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Isplate_Fizickim_Licima"), 1);
    EXPECT_TRUE(cls.Brisi(i));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Isplate_Fizickim_Licima"), 0);
}

TEST_F(IsplateFLDb, IsplateAkviziterima) {
    const int id = int(cls.DodajIsplatuAkviziteru(ana, danIsplate(2026, 5, 1),
                                                  danIsplate(2026, 6, 5), 3.333 * 99.99));
    ASSERT_GT(id, 0);
    cls.VidiUplatuAkviziteru(id);
    ASSERT_FALSE(cls.rsJedno.Eof());
    EXPECT_NEAR(cls.rsJedno.value(s("Ia_Iznos")).toDouble(), 333.27, 1e-9);
    EXPECT_EQ(cls.IzmeniIsplatuAkviziteru(id, marko, danIsplate(2026, 5, 1), danIsplate(2026, 6, 6),
                                          12.5),
              -1);
    cls.IzlistajIsplateAkviziterima();
    ASSERT_EQ(cls.rsLista.RecordCount(), 1);
    EXPECT_EQ(cls.rsLista.value(s("Fl_Id")).toInt(), marko);
    EXPECT_TRUE(cls.BrisiIsplatuAkviziteru(id));
    cls.IzlistajIsplateAkviziterima();
    EXPECT_EQ(cls.rsLista.RecordCount(), 0);
}

}  // namespace
