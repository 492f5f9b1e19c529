// The incoming invoice book's entry: numbering by series in today's year, the payment method on
// add and change, the order of the required-field checks, the rescale on a changed rate, the
// amounts computed when loading, the delete's refusals and the look-up by ordinal.
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include "data/Tekst.h"

using namespace zorel;

namespace {

QDateTime danKnjige(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class ZurKnjigaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        Sat::postavi([] { return danKnjige(2027, 1, 3); });
        dobavljac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D1', 'Dobavljac') "
               "RETURNING Pl_Id");
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toInt();
    }
    double broj(const char* sql, int i) {
        return Sql::skalar(db(), QString::fromUtf8(sql), {{s("i"), i}}).toDouble();
    }
    // A stored entry: ordinal, series and posting date.
    int unos(int redBr, bool ino, const QDateTime& knj, const QDateTime& datum = {}) {
        return id(
            "INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Ino, Zur_Datum, "
            "Zur_Datum_Knjizenja, Zur_Br_Dok) VALUES (1, :p, :r, :i, :d, :k, 'X') "
            "RETURNING Zur_Id",
            {{s("p"), dobavljac},
             {s("r"), redBr},
             {s("i"), ino ? -1 : 0},
             {s("d"), datum.isValid() ? datum : knj},
             {s("k"), knj}});
    }
    clsZurKnjiga nov(bool ino = false) {
        clsZurKnjiga z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(ino));
        z.lngPlId = dobavljac;
        z.strBrDok = s("R-1");
        return z;
    }

    int dobavljac = 0;
    test::TestRukovalac poruke;
};

TEST_F(ZurKnjigaDb, NumeracijaPoSerijiUTekucojGodini) {
    unos(57, false, danKnjige(2026, 12, 30));
    EXPECT_EQ(nov(false).lngRedBr, 1);
    unos(4, true, danKnjige(2027, 1, 2));
    unos(2, false, danKnjige(2027, 1, 2));
    EXPECT_EQ(nov(false).lngRedBr, 3);
    EXPECT_EQ(nov(true).lngRedBr, 5);
    const clsZurKnjiga z = nov(true);
    EXPECT_TRUE(z.blnInostrani);
    EXPECT_EQ(z.lngNplId, 1);
    EXPECT_EQ(z.lngPlId, dobavljac);
    EXPECT_EQ(z.datDatumPDV.date(), QDate(2027, 1, 3));
}

TEST_F(ZurKnjigaDb, NacinPlacanjaIObaveznaPolja) {
    clsZurKnjiga z = nov();
    z.lngNplId = 0;
    const int zurId = z.Dodaj();
    ASSERT_GT(zurId, 0);
    EXPECT_EQ(broj("SELECT Npl_Id FROM Zu_Rac WHERE Zur_Id = :i", zurId), 1);
    ASSERT_TRUE(z.PostaviSvojstva(zurId));
    z.lngNplId = 0;
    EXPECT_EQ(z.Izmeni(zurId), zurId);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac WHERE Npl_Id IS NULL"), 1);
    // A row without a payment method loads as none.
    ASSERT_TRUE(z.PostaviSvojstva(zurId));
    EXPECT_EQ(z.lngNplId, -1);

    const struct {
        bool dobavljac, datum, broj;
        const char* poruka;
    } slucajevi[] = {{false, false, false, "Dobavlja~ je obavezan za unos!"},
                     {true, false, false, "Datum je obavezan za unos!"},
                     {true, true, false, "Broj ra~una je obavezan za unos!"}};
    for (const auto& c : slucajevi) {
        clsZurKnjiga n = nov();
        n.lngPlId = c.dobavljac ? dobavljac : -1;
        if (!c.datum) n.datDatum = QDateTime();
        if (!c.broj) n.strBrDok.clear();
        poruke.poruke.clear();
        EXPECT_EQ(n.Dodaj(), 0);
        EXPECT_EQ(n.Izmeni(zurId), 0);
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[0].naslov, s("Ulazni ra~un"));
        EXPECT_EQ(poruke.poruke[0].tekst, QString::fromUtf8(c.poruka));
    }
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac"), 1);
}

TEST_F(ZurKnjigaDb, IznosiSaCentimaIPlacanjeUDevizama) {
    clsZurKnjiga z = nov(true);
    z.dblVrednost = 1234.56;
    z.dblPorez = 205.76;
    z.dblKurs = 117.5;
    const int zurId = z.Dodaj();
    ASSERT_GT(zurId, 0);
    const auto izvod = [&](double kurs) {
        return id("INSERT INTO Zag_Izv (Kom_Id, Ziz_Kurs) VALUES (1, :k) RETURNING Ziz_Id",
                  {{s("k"), kurs}});
    };
    const auto uplata = [&](int zizId, double iznos) {
        const int siz = zizId > 0 ? id("INSERT INTO Stv_Izv (Ziz_Id) VALUES (:z) RETURNING Siz_Id",
                                       {{s("z"), zizId}})
                                  : 0;
        id("INSERT INTO Uplate (Siz_Id, Zur_Id, Upl_Duguje) VALUES (:s, :z, :u) RETURNING Upl_Id",
           {{s("s"), siz > 0 ? QVariant(siz) : QVariant()}, {s("z"), zurId}, {s("u"), iznos}});
    };
    uplata(izvod(117), 1170);
    uplata(izvod(118), 1180);
    ASSERT_TRUE(z.PostaviSvojstva(zurId));
    EXPECT_NEAR(z.dblZurPlaceno, 2350, 0.005);
    EXPECT_NEAR(z.dblZurPlacenoDev, 20, 1e-9);
    // A cash-desk link and a statement at rate 0 count only in the paid amount.
    uplata(0, 600.00);
    uplata(izvod(0), 17.29);
    const int pis = id("INSERT INTO Pisma (Kom_Id) VALUES (1) RETURNING Pis_Id");
    id("INSERT INTO Pisma_Ur (Pis_Id, Zur_Id, Pur_Iznos) VALUES (:p, :z, -100.01) RETURNING "
       "Pur_Id",
       {{s("p"), pis}, {s("z"), zurId}});
    id("INSERT INTO Pisma_Ur (Pis_Id, Zur_Id, Pur_Iznos) VALUES (:p, :z, 50) RETURNING Pur_Id",
       {{s("p"), pis}, {s("z"), zurId}});
    ASSERT_TRUE(z.PostaviSvojstva(zurId));
    EXPECT_NEAR(z.dblVrednost, 1234.56, 0.005);
    EXPECT_NEAR(z.dblPorez, 205.76, 0.005);
    EXPECT_NEAR(z.dblZurPlaceno, 2350 + 617.29, 0.005);
    EXPECT_NEAR(z.dblZurPlacenoDev, 20, 1e-9);
    EXPECT_NEAR(z.dblOdobreno, 100.01, 0.005);
    EXPECT_EQ(z.lngBrojTroskova, 0);
    // Letter lines and payment links keep the entry.
    EXPECT_FALSE(z.Brisi(zurId));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac"), 1);
}

// The hand-entered cost rows follow a changed rate; an unchanged one leaves them.
TEST_F(ZurKnjigaDb, PromenaKursaSamoKadSeKursMenja) {
    clsZurKnjiga z = nov(true);
    z.dblKurs = 100;
    const int zurId = z.Dodaj();
    ASSERT_GT(zurId, 0);
    const int ut = clsTroskovi().Dodaj(zurId, 0, 0, 0, 4, 120.50, 20.08);
    ASSERT_GT(ut, 0);
    ASSERT_TRUE(z.PostaviSvojstva(zurId));
    z.strNapomena = s("bez promene kursa");
    EXPECT_EQ(z.Izmeni(zurId), zurId);
    EXPECT_NEAR(broj("SELECT Ut_Iznos FROM UR_Troskovi WHERE Ut_Id = :i", ut), 120.50, 1e-9);
    z.dblKurs = 110;
    EXPECT_EQ(z.Izmeni(zurId), zurId);
    EXPECT_NEAR(broj("SELECT Zur_Kurs FROM Zu_Rac WHERE Zur_Id = :i", zurId), 110, 1e-9);
    EXPECT_NEAR(broj("SELECT Ut_Iznos FROM UR_Troskovi WHERE Ut_Id = :i", ut), 132.55, 0.005);
}

TEST_F(ZurKnjigaDb, VrstaRacuna) {
    // A goods receipt makes an invoice a goods one, as items or stock posting do.
    const int robni = unos(1, false, danKnjige(2027, 1, 2));
    const int proknjizen = unos(2, false, danKnjige(2027, 1, 2));
    const int troskovni = unos(3, false, danKnjige(2027, 1, 2));
    const int zavisni = unos(4, false, danKnjige(2027, 1, 2));
    id("INSERT INTO Zu_Pri (Kom_Id, Zur_Id) VALUES (1, :z) RETURNING Zup_Id", {{s("z"), robni}});
    Sql::izvrsi(db(), s("UPDATE Zu_Rac SET Zur_Proknjizeno = -1 WHERE Zur_Id = :z"),
                {{s("z"), proknjizen}});
    ASSERT_GT(clsTroskovi().Dodaj(troskovni, 0, 0, 0, 4, 10.01, 1.67), 0);
    id("INSERT INTO Zavisni_Troskovi (Zur_Id, Zur_Id_Trosak) VALUES (:r, :z) RETURNING Zt_Id",
       {{s("r"), robni}, {s("z"), zavisni}});
    const struct {
        int zurId;
        bool robni, slozeni, zavisni;
    } slucajevi[] = {{robni, true, false, false},
                     {proknjizen, true, false, false},
                     {troskovni, false, true, false},
                     {zavisni, false, false, true},
                     {0, false, false, false}};
    clsZurKnjiga z;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.zurId);
        EXPECT_EQ(z.DaLiJeRacunRobni(c.zurId), c.robni);
        EXPECT_EQ(z.DaLiRacunImaSlozeneTroskove(c.zurId), c.slozeni);
        EXPECT_EQ(z.DaLiJeRacunZavisniTrosak(c.zurId), c.zavisni);
    }
}

TEST_F(ZurKnjigaDb, ListeZaIzbor) {
    const int drugi =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D2', 'Drugi') "
           "RETURNING Pl_Id");
    const int prvi = unos(1, false, danKnjige(2027, 1, 2));
    id("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Br_Dok) VALUES (1, :p, 'Y') RETURNING Zur_Id",
       {{s("p"), drugi}});
    id("INSERT INTO Uplate (Zur_Id, Upl_Duguje) VALUES (:z, 10.05) RETURNING Upl_Id",
       {{s("z"), prvi}});
    clsZurKnjiga z;
    z.NapuniListuZaIzborZaZavisneTroskove();
    EXPECT_EQ(z.rsLista.RecordCount(), 2);
    z.NapuniListuZaIzbor(dobavljac);
    ASSERT_EQ(z.rsLista.RecordCount(), 1);
    EXPECT_EQ(z.rsLista.value(s("PL_NAZIV")).toString(), s("Dobavljac"));
    EXPECT_NEAR(z.rsLista.value(s("Zur_Placeno")).toDouble(), 10.05, 0.005);
}

TEST_F(ZurKnjigaDb, BrisanjeINalazenjePoRednomBroju) {
    const int stari = unos(7, false, danKnjige(2026, 3, 1));
    const int novi = unos(7, true, danKnjige(2027, 1, 2));
    clsZurKnjiga z;
    EXPECT_EQ(z.NadjiIdPoRednomBroju(7), novi);
    EXPECT_EQ(z.NadjiIdPoRednomBroju(8), 0);
    EXPECT_NE(novi, stari);
    EXPECT_TRUE(z.Brisi(stari));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac"), 1);
}

}  // namespace
