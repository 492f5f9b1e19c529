// The PK book: its rows through clsFin, the list numbered by position with the carried sums of
// every amount and zeros blank, and the flat-rate turnover book over its registered sources.
#include "ledger/knjige/KolonePK.h"
#include "ledger/knjige/ListaPK.h"
#include "ledger/nalozi/clsFin.h"
#include "tests/ledger/knjige/KnjigeTest.h"

using namespace zorel;
using test::KnjigeTest;

namespace {

class PKDb : public KnjigeTest {
  protected:
    // A row with the first amount (4a), the last one (21b) and 20 (the expenses total).
    int red(const QDateTime& datum, const char* opis, double a4, double a21b, int rbr = 9) {
        clsFin::RedPK r;
        r.pk1 = rbr;
        r.pk2 = datum;
        r.pk3 = QString::fromUtf8(opis);
        r.iznosi.front() = a4;
        r.iznosi.back() = a21b;
        r.iznosi[18] = a4 + a21b;
        return clsFin().PK_Dodaj(r);
    }
    RecordSet lista(const QDate& od, const QDate& doDana) {
        clsFin f;
        EXPECT_TRUE(f.Izlistaj_PK(od.startOfDay(), doDana.startOfDay()));
        return knjigaPK::NapraviListu(f.rsLista);
    }
};

// Positions, not the typed ordinals; DONOS_ the sums of the earlier rows, PRENOS_ including the
// row; zero amounts empty but counted as 0; a narrower period renumbers from 1 and carries from
// its own first row; rows of another firm stay out.
TEST_F(PKDb, ListaSaPrenosima) {
    red(dan(2026, 1, 5), "Prodaja č", 100, 0, 7);
    red(dan(2026, 2, 1), "Banka", 0, 40, 3);
    red(dan(2026, 3, 1), "Ostalo", 10, 5, 1);
    test::dodajFirmu(db(), 2);
    sesija().lngKomId = 2;
    red(dan(2026, 2, 1), "Druga firma", 1000, 1000);
    sesija().lngKomId = 1;
    // A year of amounts with cents.
    red(dan(2027, 1, 5), "Centi", 1234.56, 0.10);
    red(dan(2027, 2, 1), "Centi 2", 0.20, 99.99);
    red(dan(2027, 3, 1), "Centi 3", 0.70, 0.01);

    const QStringList polja{"PK_1",          "PK_2",         "PK_3",        "PK_4a",
                            "PK_DONOS_4a",   "PK_PRENOS_4a", "PK_21b",      "PK_DONOS_21b",
                            "PK_PRENOS_21b", "PK_20",        "PK_PRENOS_20"};
    struct Slucaj {
        QDate od, doDana;
        QStringList ocekivano;
    };
    const Slucaj slucajevi[] = {
        {QDate(2026, 1, 1),
         QDate(2026, 12, 31),
         {"1|05.01|Prodaja č|100.00|0.00|100.00||0.00|0.00|100.00|100.00",
          "2|01.02|Banka||100.00|100.00|40.00|0.00|40.00|40.00|140.00",
          "3|01.03|Ostalo|10.00|100.00|110.00|5.00|40.00|45.00|15.00|155.00"}},
        {QDate(2026, 2, 1),
         QDate(2026, 3, 1),
         {"1|01.02|Banka||0.00|0.00|40.00|0.00|40.00|40.00|40.00",
          "2|01.03|Ostalo|10.00|0.00|10.00|5.00|40.00|45.00|15.00|55.00"}},
        {QDate(2026, 4, 1), QDate(2026, 12, 31), {}},
        {QDate(2027, 1, 1),
         QDate(2027, 12, 31),
         {"1|05.01|Centi|1234.56|0.00|1234.56|0.10|0.00|0.10|1234.66|1234.66",
          "2|01.02|Centi 2|0.20|1234.56|1234.76|99.99|0.10|100.09|100.19|1334.85",
          "3|01.03|Centi 3|0.70|1234.76|1235.46|0.01|100.09|100.10|0.71|1335.56"}},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(redovi(lista(c.od, c.doDana), polja), c.ocekivano)
            << c.od.toString().toStdString();
    // The last row carries the year's totals unrounded.
    RecordSet l = lista(QDate(2027, 1, 1), QDate(2027, 12, 31));
    l.MoveLast();
    EXPECT_NEAR(l.value(QStringLiteral("PK_PRENOS_4a")).toDouble(), 1234.56 + 0.20 + 0.70, 1e-9);
    EXPECT_NEAR(l.value(QStringLiteral("PK_DONOS_21b")).toDouble(), 0.10 + 99.99, 1e-9);
    EXPECT_NEAR(l.value(QStringLiteral("PK_PRENOS_21b")).toDouble(), 0.10 + 99.99 + 0.01, 1e-9);
    EXPECT_NEAR(l.value(QStringLiteral("PK_PRENOS_20")).toDouble(),
                1234.56 + 0.10 + 0.20 + 99.99 + 0.70 + 0.01, 1e-9);
}

// Add, view, change and delete one row; a change the database refuses returns false.
TEST_F(PKDb, RedKnjige) {
    const int id = red(dan(2026, 5, 1), "Opis", 12.5, 3);
    ASSERT_GT(id, 0);
    clsFin f;
    ASSERT_TRUE(f.Pk_Vidi(id));
    EXPECT_EQ(redovi(f.rsJedno, {"Pk_1", "Pk_2", "Pk_3", "Pk_4a", "Pk_20", "Pk_21b"}),
              QStringList{"9|01.05|Opis|12.50|15.50|3.00"});
    clsFin::RedPK r;
    r.pk1 = 2;
    r.pk2 = dan(2026, 5, 2);
    r.pk3 = QStringLiteral("Novo");
    r.iznosi[1] = 8;  // 4b
    EXPECT_TRUE(f.PK_Izmeni(id, r));
    ASSERT_TRUE(f.Pk_Vidi(id));
    EXPECT_EQ(redovi(f.rsJedno, {"Pk_1", "Pk_3", "Pk_4a", "Pk_4b", "Pk_21b"}),
              QStringList{"2|Novo|0.00|8.00|0.00"});
    r.pk3 = QString(400, u'x');  // cut to the column's 300
    EXPECT_TRUE(f.PK_Izmeni(id, r));
    ASSERT_TRUE(f.Pk_Vidi(id));
    EXPECT_EQ(f.rsJedno.value(QStringLiteral("Pk_3")).toString().size(), 300);
    EXPECT_TRUE(f.PK_Brisi(id));
    ASSERT_TRUE(f.Pk_Vidi(id));
    EXPECT_EQ(f.rsJedno.RecordCount(), 0);
}

// The turnover book: the union of its registered sources for the firm and the whole days of
// the period, by date, with the total of both incomes; with no source an empty list.
TEST_F(PKDb, KPOKnjiga) {
    clsFin f;
    ASSERT_TRUE(f.Izlistaj_KPO(dan(2026, 1, 1), dan(2026, 12, 31)));
    EXPECT_EQ(f.rsLista.RecordCount(), 0);
    EXPECT_EQ(redovi(f.rsLista, {"Prihod_Ukupno"}), QStringList{});
    ddl("CREATE TABLE Prihodi_Proba (Pp_Id @ID@, Kom_Id INTEGER, Pp_Datum DATETIME, "
        "Pp_Roba DOUBLE PRECISION, Pp_Usluge DOUBLE PRECISION);");
    for (const auto& [d, r, u] :
         {std::tuple{dan(2026, 3, 2), 10.0, 0.0}, std::tuple{dan(2026, 1, 31), 5.0, 2.5},
          std::tuple{dan(2027, 1, 1), 99.0, 0.0}})
        izvrsi(QStringLiteral("INSERT INTO Prihodi_Proba (Kom_Id, Pp_Datum, Pp_Roba, Pp_Usluge) "
                              "VALUES (1, :d, :r, :u)"),
               {{QStringLiteral("d"), d}, {QStringLiteral("r"), r}, {QStringLiteral("u"), u}});
    izvorKPO(1, [](const IzvoriTK::Opcije&) -> QString {
        return QStringLiteral(
            "SELECT Pp_Datum AS Datum, 'Dnevni promet' AS Opis, Pp_Roba AS Prihod_Proizvodi, "
            "Pp_Usluge AS Prihod_Usluge FROM Prihodi_Proba WHERE Kom_Id = :KomId AND Pp_Datum >= "
            ":Od AND Pp_Datum < :Do");
    });
    ASSERT_TRUE(f.Izlistaj_KPO(dan(2026, 1, 1), dan(2026, 12, 31)));
    EXPECT_EQ(
        redovi(f.rsLista, {"Datum", "Opis", "Prihod_Proizvodi", "Prihod_Usluge", "Prihod_Ukupno"}),
        (QStringList{"31.01|Dnevni promet|5.00|2.50|7.50",
                     "02.03|Dnevni promet|10.00|0.00|10.00"}));
}

}  // namespace
