// The waste record lists over posted receipts, a posted delivery note of a disposal kind and
// the catalogue marks of receipt lines: the year's running balance, the disposal columns, the
// period list's balance from before its start, the marks' receipts and overview.
#include "data/Sql.h"
#include "data/Tekst.h"
#include "tests/sales/prijemnice/Prijemnica.h"

#include <gtest/gtest.h>

using namespace zorel;

namespace {

class ListeOtpadaDb : public test::PrijemnicaDb {
  protected:
    void SetUp() override {
        PrijemnicaDb::SetUp();
        rob = roba(s("OT1"), 4);
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Sifra_Dob = 'R3' WHERE Rob_Id = :r"),
                    {{s("r"), rob}});
        // Last year's receipt stays out of this year's balance.
        posted(QDateTime(QDate(2025, 12, 20), QTime(0, 0)), 5);
        int zupB = prijemnica(lager, false, false, dan(3, 5));
        supB = stavka(zupB, rob, 10, 12.5);
        const int sb = id(s("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, "
                            "'15 01 01') RETURNING Sb_Id"),
                          {{s("r"), rob}});
        id(s("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, Sbp_Ulaz, "
             "Sbp_Izlaz) SELECT :sb, Dok_Id, :sup, 10, 0 FROM Dokument WHERE Dok_Oznaka = 'PRI' "
             "RETURNING Sbp_Id"),
           {{s("sb"), sb}, {s("sup"), supB}});
        EXPECT_TRUE(clsZak().Proknjizi(zupB));
        posted(dan(3, 20), 3.333);
        // A posted delivery note of the disposal kind taking 2.5 out.
        const int tot =
            id(s("INSERT INTO Tipovi_Otpremnica (Tot_Naziv, Tot_Oznaka) VALUES "
                 "('Odlaganje', 'ODL') RETURNING Tot_Id"));
        const int zo = id(s("INSERT INTO Zi_Otp (Kom_Id, Zlg_Id, Zo_Red_Br, Zo_Br_Dok, Zo_Datum, "
                            "Zo_Proknjizeno_Rob, Tot_Id) VALUES (1, :l, 1, 'O-1', :d, -1, :t) "
                            "RETURNING Zo_Id"),
                          {{s("l"), lager}, {s("d"), dan(3, 25)}, {s("t"), tot}});
        id(s("INSERT INTO Si_Otp (Zo_Id, Rob_Id, So_Kolicina) VALUES (:z, :r, 2.5) RETURNING "
             "So_Id"),
           {{s("z"), zo}, {s("r"), rob}});
    }
    void posted(const QDateTime& d, double kolicina) {
        int zup = prijemnica(lager, false, false, d);
        stavka(zup, rob, kolicina, 12.5);
        EXPECT_TRUE(clsZak().Proknjizi(zup));
    }
    static std::vector<double> kolona(RecordSet rs, const char* ime) {
        std::vector<double> v;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) v.push_back(rs.value(s(ime)).toDouble());
        return v;
    }
    int rob = 0, supB = 0;
};

TEST_F(ListeOtpadaDb, MesecnaIPeriodicna) {
    clsZak z;
    z.NapuniMesecnuListuOtpadaPoRobi(rob, 2026, 3);
    ASSERT_EQ(z.rsLista.RecordCount(), 3);
    // The year's first movement: its own quantity.
    const std::vector<double> stanje = kolona(z.rsLista, "Stanje");
    ASSERT_EQ(stanje.size(), 3u);
    EXPECT_DOUBLE_EQ(stanje[0], 10);
    EXPECT_NEAR(stanje[1], 13.333, 1e-9);
    EXPECT_NEAR(stanje[2], 10.833, 1e-9);
    z.rsLista.MoveFirst();
    EXPECT_EQ(z.rsLista.value(s("Br_Dok")).toString(), s("D-1"));
    EXPECT_EQ(z.rsLista.value(s("Postupak")).toString(), s("R3"));
    EXPECT_EQ(kolona(z.rsLista, "Kol_Izl"), (std::vector<double>{0, 0, 2.5}));
    z.NapuniMesecnuListuOtpadaPoRobi(rob, 2026, 4);
    EXPECT_EQ(z.rsLista.RecordCount(), 0);

    // From the 10th: the balance still counts the receipt before it.
    z.NapuniPeriodicnuListuOtpadaPoRobi(rob, QDate(2026, 3, 10), QDate(2026, 3, 25));
    const std::vector<double> p = kolona(z.rsLista, "Stanje");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0], 13.333, 1e-9);
    EXPECT_NEAR(p[1], 10.833, 1e-9);
}

TEST_F(ListeOtpadaDb, ProizvedeniOtpad) {
    clsZak z;
    z.NapuniPeriodicnuListuProizvedenogOtpadaPoRobi(rob, QDate(2026, 3, 1), QDate(2026, 3, 31));
    ASSERT_EQ(z.rsLista.RecordCount(), 3);
    const char* const kolone[] = {"Sakupljac",    "Ponovno_Koriscenje", "R_Oznaka",
                                  "Na_Odlaganje", "D_Oznaka",           "Izvoz"};
    // The receipts show zeros in all six; the note its issue under its kind only.
    for (const char* k : kolone) {
        SCOPED_TRACE(k);
        const std::vector<double> v = kolona(z.rsLista, k);
        EXPECT_EQ(v, (std::vector<double>{0, 0, QLatin1String(k) == "Na_Odlaganje" ? 2.5 : 0}));
    }
    EXPECT_NEAR(kolona(z.rsLista, "Stanje").back(), 10.833, 1e-9);
}

TEST_F(ListeOtpadaDb, KataloskeOznake) {
    clsZak z;
    z.NapuniListuOtpadaPoKataloskojOznaci(s("15 01 01"), 2026, 3);
    // Only the line with the mark; the one without a serial number never.
    ASSERT_EQ(z.rsLista.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(z.rsLista.value(s("Sup_Kolicina")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(z.rsLista.value(s("Stanje")).toDouble(), 10);
    EXPECT_EQ(z.rsLista.value(s("Iskoriscena_Kolicina")).toInt(), 0);
    EXPECT_EQ(z.rsLista.value(s("Postupak")).toString(), s("R3"));
    // The mark is a value, not query text.
    z.NapuniListuOtpadaPoKataloskojOznaci(s("' OR '1'='1"), 2026, 3);
    EXPECT_EQ(z.rsLista.RecordCount(), 0);

    z.NapuniListuOtpadaPoKataloskimOznakama(QDate(2026, 3, 1), QDate(2026, 3, 31), 0);
    ASSERT_EQ(z.rsLista.RecordCount(), 1);
    EXPECT_EQ(z.rsLista.value(s("Sb_Broj")).toString(), s("15 01 01"));
    EXPECT_DOUBLE_EQ(z.rsLista.value(s("Primljeno")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(z.rsLista.value(s("Stanje")).toDouble(), 10);
    // Received before the period: in the balance at its end, not in what came in.
    z.NapuniListuOtpadaPoKataloskimOznakama(QDate(2026, 4, 1), QDate(2026, 4, 30), 0);
    ASSERT_EQ(z.rsLista.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(z.rsLista.value(s("Primljeno")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(z.rsLista.value(s("Stanje")).toDouble(), 10);
    // Another goods type: nothing.
    z.NapuniListuOtpadaPoKataloskimOznakama(QDate(2026, 3, 1), QDate(2026, 3, 31), 999);
    EXPECT_EQ(z.rsLista.RecordCount(), 0);
}

}  // namespace
