// Sales against stock: s_Prodaja_Lager on fixture documents of every kind of movement source,
// and the "Prodaja/Lager" screen around it.
#include "stock/lager/ProdajaLager.h"
#include "data/Sesija.h"
#include "data/Upisnik.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/lager/Pre_Prodaja_Lager.h"
#include "stock/pozicije/clsSLG.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QDateEdit>
#include <QLabel>
#include <map>
#include "data/Tekst.h"

using namespace zorel;

namespace {

QDateTime danProdajaLager(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

// Points seven source codes at one small table, Kartica_Prodaje, so that a test decides each
// movement itself and the expected sums can be worked out by hand. A test calls napuni or pokret
// first and then reads the result through lista or the screen.
class ProdajaLagerDb : public test::LagerDb {
  protected:
    using Vrsta = IzvoriKartice::Vrsta;
    // PS and UR share the kind Prijem, yet the tests expect PS outside Ulaz, so the kind alone
    // does not settle the column. VIS and MANJ do meet in one column, Popis.
    static inline const std::map<QString, Vrsta> kKodovi{
        {s("PS"), Vrsta::Prijem},    {s("UR"), Vrsta::Prijem},  {s("RN"), Vrsta::Proizvodnja},
        {s("VIS"), Vrsta::Popis},    {s("MANJ"), Vrsta::Popis}, {s("PREN"), Vrsta::Prenos},
        {s("IR"), Vrsta::Izdavanje},
    };

    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        Shema::izvrsiDdl(db(), s("CREATE TABLE Kartica_Prodaje (Kp_Id INTEGER, Zlg_Id INTEGER, "
                                 "Rob_Id INTEGER, Kp_Dok VARCHAR(10), Kp_Datum DATETIME, Kol_Ul "
                                 "DOUBLE PRECISION, Kol_Izl DOUBLE PRECISION);\n"));
        Sql::zaboraviKatalog();
        Zamene zamene;
        // The source a code has now is copied before registruj puts the test's own in its place. A
        // code without one gets no entry in ranije_, which is how TearDown tells the two cases
        // apart.
        for (const auto& [kod, vrsta] : kKodovi) {
            if (const IzvoriKartice::Izvor* i = IzvoriKartice::nadji(kod)) ranije_[kod] = *i;
            // The queries differ only in the Kp_Dok filter, so a row of Kartica_Prodaje reaches
            // one source. Their price and value columns are constant zeros; the Cena of 12.5 and 4
            // expected below is the price given to roba.
            IzvoriKartice::registruj(
                kod,
                {.upit = s("SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Kp_Id AS ID, Kp_Dok AS "
                           "Dnev_Dok, Kp_Id AS Dnev_Red_Br, 'Proba' AS Dnev_Opis, NULL AS Dok_Id, "
                           "NULL AS Pl_Id, Kp_Datum AS Datum, '1' AS Br_Dok, Kol_Ul, Kol_Izl, 0 "
                           "AS Pros_cen, 0 AS Nab_Vred_Ul, 0 AS Nab_Vred_Izl, 0 AS Prod_Cen, 0 "
                           "AS Prod_Vred_Ul, 0 AS Prod_Vred_Izl FROM Kartica_Prodaje WHERE "
                           "Kp_Dok = '") +
                         kod + s("'"),
                 .vrsta = vrsta});
        }
        IzvoriKartice::obnovi(db());
        a = roba(s("A1"), 3, 12.5);
        b = roba(s("B1"), 3, 4);
        test::dodajFirmu(db(), 2);
        drugaFirma =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES (2, 1, 'Druga') "
               "RETURNING Zlg_Id");
    }
    // The sources go back before the table goes. Until then seven registered queries still name
    // Kartica_Prodaje, and dropping it earlier would leave them selecting from a table that is
    // gone.
    void TearDown() override {
        {
            Zamene zamene;
            for (const auto& [kod, vrsta] : kKodovi) {
                const auto it = ranije_.find(kod);
                if (it != ranije_.end())
                    IzvoriKartice::registruj(kod, it->second);
                else
                    IzvoriKartice::odjavi(kod);
            }
        }
        IzvoriKartice::obnovi(db());
        Sql::izvrsi(db(), s("DROP TABLE Kartica_Prodaje"));
        Sql::zaboraviKatalog();
        LagerDb::TearDown();
    }
    // Adds one movement. The running brojac becomes Kp_Id, which the queries give out as both ID
    // and Dnev_Red_Br, so two rows of one day stay distinct. zlg left at 0 means the fixture's own
    // location.
    void pokret(int rob, const char* kod, const QDateTime& d, double ul, double izl, int zlg = 0) {
        Sql::izvrsi(db(), s("INSERT INTO Kartica_Prodaje VALUES (:i, :z, :r, :k, :d, :u, :iz)"),
                    {{s("i"), ++brojac},
                     {s("z"), zlg > 0 ? zlg : lager},
                     {s("r"), rob},
                     {s("k"), s(kod)},
                     {s("d"), d},
                     {s("u"), ul},
                     {s("iz"), izl}});
    }
    // For March, A1 carries 10 + 5 = 15 forward, receives 20 - 2 = 18, makes 4 - 1 = 3, gets 1 - 2
    // = -1 from counts, transfers 3 away and issues 7. The balance is 15 + 18 + 3 - 1 - 3 - 7 =
    // 25.
    void napuni() {
        pokret(a, "PS", danProdajaLager(2025, 1, 1), 999, 0);  // another year
        pokret(a, "PS", danProdajaLager(2026, 1, 1), 10, 0);
        pokret(a, "UR", danProdajaLager(2026, 2, 10), 5, 0);
        pokret(a, "UR", danProdajaLager(2026, 3, 5), 20, 0);
        pokret(a, "UR", danProdajaLager(2026, 3, 6), -2, 0);
        pokret(a, "RN", danProdajaLager(2026, 3, 10), 4, 1);
        pokret(a, "VIS", danProdajaLager(2026, 3, 11), 1, 0);
        pokret(a, "MANJ", danProdajaLager(2026, 3, 12), 0, 2);
        pokret(a, "PREN", danProdajaLager(2026, 3, 15), 0, 3);
        // Falls on the last day of the period at 18:30, while the tests pass that end as midnight:
        // it counts only if the end day is taken whole.
        pokret(a, "IR", QDateTime(QDate(2026, 3, 31), QTime(18, 30)), 0, 7);
        pokret(a, "IR", danProdajaLager(2026, 4, 1), 0, 100);  // after the period
        pokret(b, "IR", danProdajaLager(2026, 3, 20), 0, 2);
        pokret(b, "IR", danProdajaLager(2026, 3, 20), 0, 50,
               drugaFirma);  // another firm's location
    }
    // Per article code: Donos Ulaz Proizvodnja Popis Prenosi Izlaz Stanje Cena.
    std::map<QString, std::vector<double>> lista(const QDateTime& od, const QDateTime& doDana) {
        clsSLG slg;
        slg.IzlistajProdajuLager(od, doDana);
        std::map<QString, std::vector<double>> r;
        RecordSet& rs = slg.rsLista;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            // The entry is made on first sight. A second row for the same article would append
            // eight more numbers and fail the comparison, so one row per article is proved too.
            std::vector<double>& v = r[rs.value(s("Rob_Sifra")).toString()];
            for (const char* p :
                 {"Donos", "Ulaz", "Proizvodnja", "Popis", "Prenosi", "Izlaz", "Stanje", "Cena"})
                v.push_back(rs.value(QLatin1String(p)).toDouble());
        }
        return r;
    }

    std::map<QString, IzvoriKartice::Izvor> ranije_;
    int a = 0, b = 0, drugaFirma = 0, brojac = 0;
};

TEST_F(ProdajaLagerDb, Grupisanje) {
    napuni();
    const auto mart = lista(danProdajaLager(2026, 3, 1), danProdajaLager(2026, 3, 31));
    ASSERT_EQ(mart.size(), 2u);
    EXPECT_EQ(mart.at(s("A1")), (std::vector<double>{15, 18, 3, -1, -3, 7, 25, 12.5}));
    // The 50 issued at the other firm's location stay out. With 2 issued and nothing received the
    // balance goes below zero and is still listed.
    EXPECT_EQ(mart.at(s("B1")), (std::vector<double>{0, 0, 0, 0, 0, 2, -2, 4}));
    // From 1 January the opening stock is still brought forward; February's receipt is in.
    const auto doMarta = lista(danProdajaLager(2026, 1, 1), danProdajaLager(2026, 3, 31));
    EXPECT_EQ(doMarta.at(s("A1")), (std::vector<double>{10, 23, 3, -1, -3, 7, 25, 12.5}));
    // Across the year's end the later year's opening stock is no movement.
    pokret(a, "PS", danProdajaLager(2027, 1, 1), 125, 0);
    pokret(a, "UR", danProdajaLager(2027, 1, 5), 1, 0);
    const auto preko = lista(danProdajaLager(2026, 12, 1), danProdajaLager(2027, 1, 31));
    // December starts from 25 - 100 = -75. The 125 of 1 January 2027 enters neither Donos nor
    // Ulaz, so only the receipt of 1 moves the balance, to -74.
    EXPECT_EQ(preko.at(s("A1")), (std::vector<double>{-75, 1, 0, 0, 0, 0, -74, 12.5}));
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(ProdajaLagerDb, Ekran) {
    napuni();
    const auto period = [](QDate od, QDate doDana) {
        // This step runs later, when the dialog opens, so it holds the two dates by value; the
        // parameters of period are gone by then.
        return [=](QWidget& f) {
            EXPECT_EQ(f.objectName(), s("Izb_Dana"));
            test::deo<QDateEdit>(f, s("dtpOd"))->setDate(od);
            test::deo<QDateEdit>(f, s("dtpDo"))->setDate(doDana);
            test::klikni(f, "cmdOdaberi");
        };
    };
    {
        test::ModalniOdgovori modalni({[](QWidget& f) { test::klikni(f, "cmdOdustani"); }});
        Pre_Prodaja_Lager f;
        f.Show();
        EXPECT_EQ(modalni.prikazane, std::vector<QString>{s("Izb_Dana")});
        EXPECT_FALSE(f.isVisible());
    }
    test::ModalniOdgovori modalni({period(QDate(2026, 3, 1), QDate(2026, 3, 31))});
    Pre_Prodaja_Lager f;
    f.resize(1200, 500);
    f.Show();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.findChild<QLabel*>(s("Panel2"))->text(), s(" Od: 01.03.2026, do: 31.03.2026"));
    ASSERT_EQ(f.brojRedova(), 2);
    f.PostaviRed(0);
    EXPECT_EQ(f.vrednost(s("Rob_Sifra")).toString(), s("A1"));
    EXPECT_DOUBLE_EQ(f.vrednost(s("Stanje")).toDouble(), 25);
    RecordSet l = f.Labele();
    QStringList linije;
    for (l.MoveFirst(); !l.Eof(); l.MoveNext())
        linije << l.value(s("Rbr")).toString() + s(" ") + l.value(s("Labela")).toString() + s(" ") +
                      l.value(s("Tekst")).toString();
    EXPECT_EQ(linije, (QStringList{s("1 Od: 01.03.2026.g."), s("2 Do: 31.03.2026.g.")}));

    // A cancelled new period keeps the list; a new one replaces it.
    modalni.koraci.push_back([](QWidget& w) { test::klikni(w, "cmdOdustani"); });
    f.Selekcija();
    EXPECT_EQ(f.brojRedova(), 2);
    modalni.koraci.push_back(period(QDate(2026, 4, 1), QDate(2026, 4, 30)));
    f.Selekcija();
    ASSERT_EQ(f.brojRedova(), 2);  // both carry a balance brought forward
    f.PostaviRed(0);
    // The row count is 2 before and after, so the new period shows only here and in Panel2: the
    // 100 issued on 1 April were outside March.
    EXPECT_DOUBLE_EQ(f.vrednost(s("Izlaz")).toDouble(), 100);
    EXPECT_EQ(f.findChild<QLabel*>(s("Panel2"))->text(), s(" Od: 01.04.2026, do: 30.04.2026"));
    f.close();
}

}  // namespace
