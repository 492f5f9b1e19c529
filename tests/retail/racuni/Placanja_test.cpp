// Retail invoice payments: the rows by method, an amount's change (and its failure), the payment
// line of a printed receipt, and the sales-margin lists of sales and stock.
#include "core/Zaokruzi.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "retail/racuni/clsZimPlacanja.h"
#include "tests/retail/racuni/Racun.h"
#include "tests/support/SrpskiLokal.h"

using namespace zorel;
using test::tMlp;

namespace {

class PlacanjaMLPDb : public test::MaloprodajaDb {
  protected:
    // The amount of a method on the invoice.
    void iznos(int zimId, int nplId, double iznos) {
        clsZimPlacanja p;
        p.Izlistaj(zimId);
        p.rsLista.setFilter(QStringLiteral("Npl_Id = %1").arg(nplId));
        ASSERT_FALSE(p.rsLista.Eof());
        ASSERT_TRUE(p.Izmeni(p.rsLista.value(tMlp("Zrp_Id")).toInt(), iznos));
    }
};

// The amounts in the regional settings' separators (here the Serbian ones).
TEST_F(PlacanjaMLPDb, NaciniPlacanjaKaoTekst) {
    const test::SrpskiLokalUTestu lokal;
    // A method beyond the four the receipt names.
    Sql::izvrsi(db(), tMlp("INSERT INTO Nacin_Placanja (Npl_Naziv, Npl_Oznaka, Npl_Izvod) VALUES "
                           "('Bon', 'B', 0)"));
    struct Slucaj {
        const char* opis;
        std::vector<std::pair<int, double>> iznosi;
        const char* tekst;
    };
    const Slucaj slucajevi[] = {
        {"nijedan", {}, "Na~in pla}anja: "},
        {"jedan, bez iznosa", {{4, 333.27}}, "Na~in pla}anja: Gotovinski"},
        {"dva",
         {{3, 1000}, {4, 250.5}},
         "Na~in pla}anja: Platnom karticom : 1.000,00, Gotovinski : 250,50"},
        {"svi cetiri",
         {{1, 0.01}, {2, 2}, {3, 3}, {4, 4}},
         "Na~in pla}anja: Virmanski : 0,01, ^ekovima : 2,00, Platnom karticom : 3,00, "
         "Gotovinski : 4,00"},
        // 2.345 rounds on its decimal value, half to even (its binary value lies above).
        {"nepoznat nacin", {{4, 10}, {5, 2.345}}, "Na~in pla}anja: Gotovinski : 10,00,  : 2,34"},
        {"nepoznat sam", {{5, 7}}, "Na~in pla}anja: "},
        {"negativan", {{4, -50}}, "Na~in pla}anja: Gotovinski"},
        {"negativan uz drugi",
         {{1, 80}, {4, -50}},
         "Na~in pla}anja: Virmanski : 80,00, Gotovinski : -50,00"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zimId = racun();
        for (const auto& [npl, i] : c.iznosi) iznos(zimId, npl, i);
        clsZimPlacanja p;
        EXPECT_EQ(p.DajNacinePlacanjaKaoTekst(zimId), tMlp(c.tekst));
    }
    // The list by method, with its name; the change logged with the row's id.
    const int zimId = racun();
    clsZimPlacanja p;
    p.Izlistaj(zimId);
    ASSERT_EQ(p.rsLista.RecordCount(), 5);
    EXPECT_EQ(p.rsLista.value(tMlp("Npl_Id")).toInt(), 1);
    EXPECT_EQ(p.rsLista.value(tMlp("Npl_Naziv")).toString(), tMlp("Virmanski"));
    const int zrp = p.rsLista.value(tMlp("Zrp_Id")).toInt();
    EXPECT_TRUE(p.Izmeni(zrp, 3.333 * 99.99));
    EXPECT_NEAR(
        vrednost("SELECT Zrp_Iznos FROM Zim_Rac_Placanja WHERE Zrp_Id = :z", {{tMlp("z"), zrp}})
            .toDouble(),
        333.27, 1e-9);
    EXPECT_EQ(vrednost("SELECT COUNT(*) FROM Korisnicke_Aktivnosti WHERE Ka_Tabela = "
                       "'Zim_Rac_Placanja' AND Tka_Id = 2 AND Ka_Ident = :z",
                       {{tMlp("z"), zrp}})
                  .toInt(),
              1);
    // The header's paid amount is their sum.
    clsZaglavljeMLPracuna z;
    ASSERT_TRUE(z.PostaviSvojstva(zimId));
    EXPECT_DOUBLE_EQ(z.dblPlaceno, 333.27);
    EXPECT_TRUE(poruke.poruke.empty());

    // A procedure that fails: false (reported), the amount as it was.
    TestKuka::postavi(1);
    EXPECT_FALSE(p.Izmeni(zrp, 1));
    TestKuka::resetuj();
    EXPECT_FALSE(poruke.poruke.empty());
    EXPECT_NEAR(
        vrednost("SELECT Zrp_Iznos FROM Zim_Rac_Placanja WHERE Zrp_Id = :z", {{tMlp("z"), zrp}})
            .toDouble(),
        333.27, 1e-9);
    // Lines and payments go with their invoice.
    Sql::izvrsi(db(), tMlp("DELETE FROM Zim_Rac WHERE Zim_Id = :z"), {{tMlp("z"), zimId}});
    p.Izlistaj(zimId);
    EXPECT_EQ(p.rsLista.RecordCount(), 0);
}

// An amount by its method goes, to the cent, on the invoice's first row of that method, as
// Izlistaj and Izmeni put it; a method without a row fails the caller's transaction, on
// PostgreSQL with its commit at the latest, and nothing written before it is kept.
TEST_F(PlacanjaMLPDb, IznosPoNacinu) {
    const int zimId = racun();
    // A second row of cash: the first one by its id takes the amount.
    Sql::izvrsi(db(),
                tMlp("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) VALUES (:z, "
                     "4, 0)"),
                {{tMlp("z"), zimId}});
    const std::pair<int, double> iznosi[] = {{2, 150.5}, {4, -12.25}, {3, 2.345}, {1, 333.27}};
    for (const auto& [npl, i] : iznosi) clsZimPlacanja::IzmeniPoNacinu(zimId, npl, i);
    const auto stanje = [&] {
        QStringList o;
        for (RecordSet rs = Sql::upit(db(),
                                      tMlp("SELECT Npl_Id, Zrp_Iznos FROM Zim_Rac_Placanja WHERE "
                                           "Zim_Id = :z ORDER BY Zrp_Id"),
                                      {{tMlp("z"), zimId}});
             !rs.Eof(); rs.MoveNext())
            o << QStringLiteral("%1:%2").arg(rs.value(0).toInt()).arg(rs.value(1).toDouble());
        return o;
    };
    EXPECT_EQ(stanje(), (QStringList{tMlp("1:333.27"), tMlp("2:150.5"), tMlp("3:2.34"),
                                     tMlp("4:-12.25"), tMlp("4:0")}));
    EXPECT_THROW(clsZimPlacanja::IzmeniPoNacinu(zimId, 9, 1), Greska);
    bool potvrdjeno = false;
    try {
        Transakcija t;
        clsZimPlacanja::IzmeniPoNacinu(zimId, 2, 7);
        clsZimPlacanja::IzmeniPoNacinu(zimId, 9, 1);
        t.Potvrdi();
        potvrdjeno = true;
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(potvrdjeno);
    EXPECT_EQ(stanje().at(1), tMlp("2:150.5"));
}

// The margin: sales (Lager 0) from the firm's posted retail lines of the period, at the issue
// price and the selling value without VAT; stock (Lager 1) of its retail positions; the share
// of each article in the margin; the services sold in retail.
TEST_F(PlacanjaMLPDb, Zarada) {
    const int a = roba("A"), u = roba("U", 1);
    const QDateTime dan(QDate(2026, 6, 10), QTime(0, 0));
    const int r = racun(dan), neproknjizen = racun(dan), van = racun(dan.addMonths(1));
    for (int z : {r, neproknjizen, van}) {
        const int s = stavka(z, a, 4, 3.333, 99.99);
        clsStavkeMLPracuna().IzmeniProsecnuCenu(s, 50, 0);
    }
    const int su = stavka(r, u, 4, 2, 12);
    clsStavkeMLPracuna().IzmeniProsecnuCenu(su, 4, 0);
    proknjizi(r);
    proknjizi(van);
    Sql::izvrsi(db(),
                tMlp("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
                     "Slg_Prod_Cen) VALUES (:l, :r, 10, 3.333, 50, 99.99)"),
                {{tMlp("l"), lager}, {tMlp("r"), a}});
    const QDateTime od(QDate(2026, 6, 1), QTime(0, 0)), do_(QDate(2026, 6, 30), QTime(0, 0));

    clsZimPlacanja p;
    p.IzlistajZaradu(od, do_);
    ASSERT_EQ(p.rsLista.RecordCount(), 2);
    EXPECT_EQ(p.rsLista.value(tMlp("Lager")).toInt(), 0);
    EXPECT_EQ(p.rsLista.value(tMlp("Naziv")).toString(), tMlp("Prodavnica"));
    EXPECT_EQ(p.rsLista.value(tMlp("Zlg_Id")).toInt(), lager);
    EXPECT_EQ(p.rsLista.value(tMlp("Zlg_Naziv")).toString(), tMlp("Prodavnica"));
    EXPECT_NE(p.rsLista.value(tMlp("Zlg_Prod_Cen")).toInt(), 0);  // at selling prices
    // The line 3.333 x 99.99 = 333.26667 is stored as 333.27; each value in cents, the margin
    // their difference: 3.333 x 50 + 2 x 4 and (333.27 + 24) / 1.2 = 297.725.
    EXPECT_NEAR(p.rsLista.value(tMlp("Nabavna_vrednost")).toDouble(), 174.65, 1e-9);
    EXPECT_NEAR(p.rsLista.value(tMlp("Prodajna_vrednost")).toDouble(), 297.72, 1e-9);
    EXPECT_NEAR(p.rsLista.value(tMlp("Zarada")).toDouble(), 123.07, 1e-9);
    p.rsLista.MoveNext();
    EXPECT_EQ(p.rsLista.value(tMlp("Lager")).toInt(), 1);
    EXPECT_EQ(p.rsLista.value(tMlp("Zlg_Id")).toInt(), lager);
    // 6.667 x 50 and 6.667 x 99.99 / 1.2 = 555.52778.
    EXPECT_NEAR(p.rsLista.value(tMlp("Nabavna_vrednost")).toDouble(), 333.35, 1e-9);
    EXPECT_NEAR(p.rsLista.value(tMlp("Prodajna_vrednost")).toDouble(), 555.53, 1e-9);

    // By article at the location: sales and stock, each article's share of the margin.
    p.IzlistajAnalitikuZarade(od, do_, lager, true, true, 0, false, false);
    ASSERT_EQ(p.rsLista.RecordCount(), 3);
    double ucesce = 0;
    for (p.rsLista.MoveFirst(); !p.rsLista.Eof(); p.rsLista.MoveNext()) {
        ucesce += p.rsLista.value(tMlp("Ucesce")).toDouble();
        EXPECT_EQ(p.rsLista.value(tMlp("Dob")).toInt(), 0);
        EXPECT_EQ(p.rsLista.value(tMlp("Rob_Id")).toInt(),
                  p.rsLista.value(tMlp("Rob_Sifra")).toString() == tMlp("A") ? a : u);
        EXPECT_GE(p.rsLista.indeksPolja(tMlp("Grp_Red_Br")), 0);
    }
    EXPECT_NEAR(ucesce, 100, 1e-9);
    p.IzlistajAnalitikuZarade(od, do_, lager, false, true, 0, false, false);
    EXPECT_EQ(p.rsLista.RecordCount(), 2);
    // No location: the services sold in retail, whatever else is asked.
    p.IzlistajAnalitikuZarade(od, do_, 0, true, false, 0, false, false);
    ASSERT_EQ(p.rsLista.RecordCount(), 1);
    EXPECT_EQ(p.rsLista.value(tMlp("Rob_Sifra")).toString(), tMlp("U"));
    EXPECT_EQ(p.rsLista.value(tMlp("Rob_Id")).toInt(), u);
    EXPECT_NEAR(p.rsLista.value(tMlp("Zarada")).toDouble(), 24 / 1.2 - 8, 1e-9);
    EXPECT_NEAR(p.rsLista.value(tMlp("Ucesce")).toDouble(), 100, 1e-9);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
