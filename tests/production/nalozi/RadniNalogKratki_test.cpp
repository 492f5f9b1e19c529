// The short work order: lines from a bill, posting to stock with the cost price rule, whole or
// nothing alone and inside a caller's transaction, unposting, the locks of a posted order, the
// delete with its journal row, the retail invoice's use and the "RN" booking values.
#include "core/Parametri.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "production/nalozi/clsRadniNalogKratki.h"
#include "production/sastavnice/clsSastavnica.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/NaredbeSqlite.h"

#include <functional>
#include <optional>

using namespace zorel;

namespace {

QString tRadniNalogKratki(const char* s) { return QString::fromUtf8(s); }
const QDateTime kDatumRadniNalogKratki(QDate(2026, 6, 10), QTime(0, 0));

class RadniNalogKratkiDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        magacin =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
               "VALUES (1, 2, 'Magacin', -1) RETURNING Zlg_Id");
        usluge =
            id("INSERT INTO Tipovi_Roba (Tr_Sifra, Tr_Naziv, Tr_Oznaka) "
               "VALUES ('90', 'Usluge', 'USL') RETURNING Tr_Id");
        proizvod = roba(tRadniNalogKratki("P"));
        materijal = roba(tRadniNalogKratki("M"));
        slgMaterijala = pozicija(materijal, 10, 40, 55, magacin);
    }

    // Each order its own number, the first "0001/26".
    int nalog(double kolicina, double cena = 0, double prodCena = 50) {
        return rn.Dodaj(magacin, proizvod, 1,
                        QStringLiteral("%1/26").arg(++brojeva, 4, 10, QLatin1Char('0')),
                        kDatumRadniNalogKratki, kolicina, cena, prodCena);
    }
    int brojeva = 0;
    int stavka(int znl, int rob, double kolicina) {
        return rn.DodajStavku(znl, magacin, rob, 1, kolicina, 0);
    }
    QVariant zn(int znl, const char* kolona) {
        return Sql::skalar(db(),
                           tRadniNalogKratki("SELECT ") + QLatin1String(kolona) +
                               tRadniNalogKratki(" FROM Zag_Nal WHERE Znl_Id = :z"),
                           {{tRadniNalogKratki("z"), znl}});
    }
    QVariant sn(int snl, const char* kolona) {
        return Sql::skalar(db(),
                           tRadniNalogKratki("SELECT ") + QLatin1String(kolona) +
                               tRadniNalogKratki(" FROM Stv_Nal WHERE Snl_Id = :s"),
                           {{tRadniNalogKratki("s"), snl}});
    }
    std::optional<int> slgProizvoda() {
        const QVariant v = Sql::skalar(
            db(), tRadniNalogKratki("SELECT Slg_Id FROM Stv_Lag WHERE Zlg_Id = :z AND Rob_Id = :r"),
            {{tRadniNalogKratki("z"), magacin}, {tRadniNalogKratki("r"), proizvod}});
        return v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
    }
    bool proknjizi(int znl) { return rn.Proknjizi(znl); }
    bool rasknjizi(int znl) { return rn.Rasknjizi(znl); }
    // The same inside a caller's transaction, which commits only what succeeded.
    template <class F>
    static bool uTransakciji(F f) {
        try {
            Transakcija tr;
            if (!f()) return false;
            tr.Potvrdi();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    QStringList tabele() const {
        return {tRadniNalogKratki("Zag_Nal"), tRadniNalogKratki("Stv_Nal")};
    }
    RecordSet knjizneVrednosti(int znl) {
        DBAccess dba;
        return dba.RunSPReturnRS(KnjizneVrednosti::imeProcedure(tRadniNalogKratki("RN")),
                                 {parametri::tekst("@DokOznaka", 5, tRadniNalogKratki("RN")),
                                  parametri::ceo("@Id", znl)});
    }

    clsRadniNalogKratki rn;
    int magacin = 0, usluge = 0, proizvod = 0, materijal = 0, slgMaterijala = 0;
};

// Step 8's price table: a material line of 2.5 at the average 40 for 4 units costs 25 a unit;
// an entered cost price stays only while the product's position has no selling price, whose
// price then becomes the order's; a first production keeps the header's selling price.
TEST_F(RadniNalogKratkiDb, CenaKostanja) {
    struct Slucaj {
        const char* naziv;
        double unetaCena;
        std::optional<double> prodajnaPozicije;  // none: the first production
        double cena, prodCena;
    };
    const Slucaj slucajevi[] = {
        {"prva proizvodnja", 0, std::nullopt, 25, 50},
        {"uneta cena, pozicija bez prodajne", 12, 0.0, 12, 50},
        {"uneta cena, pozicija sa prodajnom", 12, 30.0, 25, 30},
        {"bez cene, pozicija sa prodajnom", 0, 30.0, 25, 30},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        Sql::izvrsi(db(), tRadniNalogKratki("DELETE FROM Stv_Lag WHERE Rob_Id = :r"),
                    {{tRadniNalogKratki("r"), proizvod}});
        if (c.prodajnaPozicije) pozicija(proizvod, 0, 0, *c.prodajnaPozicije, magacin);
        const double izlazPre = polje(slgMaterijala, "Slg_Kol_Izl");
        const int z = nalog(4, c.unetaCena);
        const int s = stavka(z, materijal, 2.5);
        ASSERT_GT(s, 0);
        ASSERT_TRUE(rn.IzmeniStavku(s, magacin, materijal, 1, 2.5, 0, 10, 0));
        ASSERT_TRUE(proknjizi(z));
        EXPECT_DOUBLE_EQ(zn(z, "Znl_Cena").toDouble(), c.cena);
        EXPECT_DOUBLE_EQ(zn(z, "Znl_Prod_Cena").toDouble(), c.prodCena);
        EXPECT_NE(zn(z, "Znl_Proknjizeno_Rob").toInt(), 0);
        EXPECT_DOUBLE_EQ(sn(s, "Snl_Cena").toDouble(), 40);
        EXPECT_DOUBLE_EQ(sn(s, "Snl_Prod_Cena").toDouble(), 55);
        EXPECT_DOUBLE_EQ(sn(s, "Snl_Skart_Procenat").toDouble(), 10);
        EXPECT_DOUBLE_EQ(polje(slgMaterijala, "Slg_Kol_Izl") - izlazPre, 2.5);
        ASSERT_TRUE(slgProizvoda());
        EXPECT_DOUBLE_EQ(polje(*slgProizvoda(), "Slg_Kol_Ul"), 4);
        EXPECT_DOUBLE_EQ(polje(*slgProizvoda(), "Slg_Pros_Cen"), c.cena);

        // Unposting takes both movements back and keeps the prices.
        ASSERT_TRUE(rasknjizi(z));
        EXPECT_EQ(zn(z, "Znl_Proknjizeno_Rob").toInt(), 0);
        EXPECT_DOUBLE_EQ(zn(z, "Znl_Cena").toDouble(), c.cena);
        EXPECT_DOUBLE_EQ(sn(s, "Snl_Cena").toDouble(), 40);
        EXPECT_DOUBLE_EQ(polje(slgMaterijala, "Slg_Kol_Izl"), izlazPre);
        EXPECT_DOUBLE_EQ(polje(*slgProizvoda(), "Slg_Kol_Ul"), 0);
        ASSERT_TRUE(rn.Brisi(z));
    }
}

// Cents and fractional quantities: 3.333 at the average 99.99 and 7.5 at 12.40 issue 333.26667
// and 93 for 2.5 products, received at their sum, 170.506668 a unit; a product already held
// (1.5 at 150.25) averages both; a product whose position sells at 149.99 gives the order that
// selling price. The order's totals and its booking values (to the cent) follow;
// unposting gives the positions back exactly and keeps the prices.
TEST_F(RadniNalogKratkiDb, CentiIRazlomljeneKolicine) {
    const int m1 = roba(tRadniNalogKratki("M1")), m2 = roba(tRadniNalogKratki("M2"));
    const int slg1 = pozicija(m1, 10, 99.99, 119.50, magacin);
    const int slg2 = pozicija(m2, 20, 12.40, 0, magacin);
    const double vrednost = 426.26667, cena = 170.506668;
    struct Slucaj {
        const char* naziv;
        double naLageru;  // the product held at 150.25 before; 0: no position yet
        double prosek;
        double prodajna = 0;  // the selling price of the product's position
    };
    const Slucaj slucajevi[] = {
        {"prva proizvodnja", 0, cena},
        {"proizvod na lageru", 1.5, (225.375 + vrednost) / 4},
        {"proizvod sa prodajnom cenom", 1.5, (225.375 + vrednost) / 4, 149.99},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        Sql::izvrsi(db(), tRadniNalogKratki("DELETE FROM Stv_Lag WHERE Rob_Id = :r"),
                    {{tRadniNalogKratki("r"), proizvod}});
        if (c.naLageru > 0) pozicija(proizvod, c.naLageru, 150.25, c.prodajna, magacin);
        const QString pre = test::otisakTabela(db(), {tRadniNalogKratki("Stv_Lag")});
        const int z = nalog(2.5);
        const int s1 = stavka(z, m1, 3.333), s2 = stavka(z, m2, 7.5);
        ASSERT_TRUE(proknjizi(z));

        EXPECT_NEAR(sn(s1, "Snl_Cena").toDouble(), 99.99, 1e-9);
        EXPECT_NEAR(sn(s1, "Snl_Prod_Cena").toDouble(), 119.50, 1e-9);
        EXPECT_NEAR(sn(s2, "Snl_Cena").toDouble(), 12.40, 1e-9);
        EXPECT_NEAR(polje(slg1, "Slg_Kol_Izl"), 3.333, 1e-9);
        EXPECT_NEAR(polje(slg1, "Slg_Nab_Vred_Izl"), 333.26667, 1e-9);
        EXPECT_NEAR(polje(slg1, "Slg_Pros_Cen"), 99.99, 1e-9);
        EXPECT_NEAR(polje(slg2, "Slg_Kol_Izl"), 7.5, 1e-9);
        EXPECT_NEAR(polje(slg2, "Slg_Nab_Vred_Izl"), 93, 1e-9);
        EXPECT_NEAR(zn(z, "Znl_Cena").toDouble(), cena, 1e-9);
        EXPECT_NEAR(zn(z, "Znl_Prod_Cena").toDouble(), c.prodajna > 0 ? c.prodajna : 50, 1e-9);
        ASSERT_TRUE(slgProizvoda());
        const int slgP = *slgProizvoda();
        EXPECT_NEAR(polje(slgP, "Slg_Kol_Ul"), c.naLageru + 2.5, 1e-9);
        EXPECT_NEAR(polje(slgP, "Slg_Nab_Vred_Ul"), c.naLageru * 150.25 + vrednost, 1e-9);
        EXPECT_NEAR(polje(slgP, "Slg_Pros_Cen"), c.prosek, 1e-9);

        rn.Vidi(z);
        EXPECT_NEAR(rn.rsZJedno.value(tRadniNalogKratki("Znl_Vrednost")).toDouble(), vrednost,
                    1e-9);
        rn.IzlistajStavke(z);
        ASSERT_EQ(rn.rsSlista.RecordCount(), 2);
        EXPECT_NEAR(rn.rsSlista.value(tRadniNalogKratki("Snl_Vrednost")).toDouble(), 333.26667,
                    1e-9);
        rn.rsSlista.MoveNext();
        EXPECT_NEAR(rn.rsSlista.value(tRadniNalogKratki("Snl_Vrednost")).toDouble(), 93, 1e-9);
        RecordSet v = knjizneVrednosti(z);
        ASSERT_EQ(v.RecordCount(), 2);
        v.MoveFirst();
        EXPECT_NEAR(v.value(tRadniNalogKratki("Vrednost")).toDouble(), 333.27, 1e-9);
        v.MoveNext();
        EXPECT_NEAR(v.value(tRadniNalogKratki("Vrednost")).toDouble(), 93, 1e-9);

        ASSERT_TRUE(rasknjizi(z));
        EXPECT_NEAR(zn(z, "Znl_Cena").toDouble(), cena, 1e-9);
        EXPECT_NEAR(sn(s1, "Snl_Cena").toDouble(), 99.99, 1e-9);
        if (c.naLageru == 0) {
            // The position the posting made holds nothing; without it all is as before.
            EXPECT_NEAR(polje(slgP, "Slg_Kol_Ul"), 0, 1e-9);
            EXPECT_NEAR(polje(slgP, "Slg_Nab_Vred_Ul"), 0, 1e-9);
            EXPECT_NEAR(polje(slgP, "Slg_Pros_Cen"), 0, 1e-9);
            Sql::izvrsi(db(), tRadniNalogKratki("DELETE FROM Stv_Lag WHERE Slg_Id = :s"),
                        {{tRadniNalogKratki("s"), slgP}});
        }
        EXPECT_EQ(test::otisakTabela(db(), {tRadniNalogKratki("Stv_Lag")}), pre);
        ASSERT_TRUE(rn.Brisi(z));
    }
}

// On SQLite an order posted inside a caller's transaction runs a statement per line for its
// issue and one for its line's prices, and eight of its own: the header and its check, the
// lines, their positions, the header's prices with its posted flag, the product's position, the
// journal's read and row. 3.333 at 99.99 and 7.5 at 12.40 for 2.5 products cost 170.506668.
TEST_F(RadniNalogKratkiDb, KnjizenjeUTransakcijiNaredbe) {
    if (jePostgres()) GTEST_SKIP() << "naredbe broji SQLite";
    const int m1 = roba(tRadniNalogKratki("M1")), m2 = roba(tRadniNalogKratki("M2"));
    pozicija(m1, 10, 99.99, 119.50, magacin);
    pozicija(m2, 20, 12.40, 0, magacin);
    // The first posting of a connection also learns what its statements return.
    const int prvi = nalog(2.5);
    stavka(prvi, m1, 1);
    ASSERT_TRUE(proknjizi(prvi));
    Sql::izvrsi(db(), tRadniNalogKratki("DELETE FROM Stv_Lag WHERE Rob_Id = :r"),
                {{tRadniNalogKratki("r"), proizvod}});
    const int z = nalog(2.5);
    stavka(z, m1, 3.333);
    stavka(z, m2, 7.5);
    int naredbi = 0;
    ASSERT_TRUE(uTransakciji([&] {
        bool r = false;
        naredbi = test::naredbiSqlite(db(), [&] { r = proknjizi(z); });
        return r;
    }));
    EXPECT_EQ(naredbi, 8 + 2 * 2);
    EXPECT_NEAR(zn(z, "Znl_Cena").toDouble(), 170.506668, 1e-9);
    EXPECT_NEAR(zn(z, "Znl_Prod_Cena").toDouble(), 50, 1e-9);
    EXPECT_NE(zn(z, "Znl_Proknjizeno_Rob").toInt(), 0);
    ASSERT_TRUE(slgProizvoda());
    EXPECT_NEAR(polje(*slgProizvoda(), "Slg_Nab_Vred_Ul"), 426.26667, 1e-9);
    EXPECT_EQ(clsDnevnik().DajRedniBrojKnjizenja(tRadniNalogKratki("RN"), z), 2);
}

// A line that already holds its issue's prices (3.333 of M1 at 99.99, selling 119.50) is not
// written again; a stale or Null price is. Either way the line ends as the issue leaves it, and on
// SQLite the rewrite is the one statement that differs.
TEST_F(RadniNalogKratkiDb, StavkaSaCenamaIzdavanja) {
    const int m1 = roba(tRadniNalogKratki("M1"));
    pozicija(m1, 10, 99.99, 119.50, magacin);
    struct Slucaj {
        const char* naziv;
        QVariant cena, prodCena;
        bool upisuje;
    };
    const Slucaj slucajevi[] = {
        {"cene izdavanja", 99.99, 119.50, false},
        {"stara cena", 99.98, 119.50, true},
        {"prodajna Null", 99.99, QVariant(), true},
    };
    // The first posting of a connection also learns what its statements return.
    const int prvi = nalog(2.5);
    stavka(prvi, m1, 1);
    ASSERT_TRUE(proknjizi(prvi));
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        Sql::izvrsi(db(), tRadniNalogKratki("DELETE FROM Stv_Lag WHERE Rob_Id = :r"),
                    {{tRadniNalogKratki("r"), proizvod}});
        const int z = nalog(2.5);
        const int s1 = stavka(z, m1, 3.333);
        Sql::izvrsi(db(),
                    tRadniNalogKratki("UPDATE Stv_Nal SET Snl_Cena = :c, Snl_Prod_Cena = :p, "
                                      "Snl_Skart_Procenat = 0 WHERE Snl_Id = :s"),
                    {{tRadniNalogKratki("c"), c.cena},
                     {tRadniNalogKratki("p"), c.prodCena},
                     {tRadniNalogKratki("s"), s1}});
        int naredbi = 0;
        ASSERT_TRUE(uTransakciji([&] {
            bool r = false;
            naredbi = test::naredbiSqlite(db(), [&] { r = proknjizi(z); });
            return r;
        }));
        if (!jePostgres()) EXPECT_EQ(naredbi, 8 + 1 + (c.upisuje ? 1 : 0));
        EXPECT_EQ(sn(s1, "Snl_Red_Br").toInt(), 1);
        EXPECT_DOUBLE_EQ(sn(s1, "Snl_Kolicina").toDouble(), 3.333);
        EXPECT_DOUBLE_EQ(sn(s1, "Snl_Skart_Procenat").toDouble(), 0);
        EXPECT_NEAR(sn(s1, "Snl_Cena").toDouble(), 99.99, 1e-9);
        EXPECT_NEAR(sn(s1, "Snl_Prod_Cena").toDouble(), 119.50, 1e-9);
        EXPECT_FALSE(sn(s1, "Snl_Prod_Cena").isNull());
        EXPECT_NEAR(zn(z, "Znl_Cena").toDouble(), 3.333 * 99.99 / 2.5, 1e-9);
        ASSERT_TRUE(slgProizvoda());
        EXPECT_NEAR(polje(*slgProizvoda(), "Slg_Nab_Vred_Ul"), 333.26667, 1e-9);
        ASSERT_TRUE(rasknjizi(z));
        ASSERT_TRUE(rn.Brisi(z));
    }
}

// A service moves no stock and costs nothing; a negative line returns material and lowers the
// cost; a material without a position stops the posting with nothing of it left.
// A service is told by its type's mark or name in any letter case: the seeded type "USLUGE",
// a mark "usl" alone and a name "uSluge" alone all move no stock and cost nothing; the
// material's cost is unchanged, with cents.
TEST_F(RadniNalogKratkiDb, UslugaPoOznaciIliNazivu) {
    struct Slucaj {
        const char* opis;
        int trId;  // 0: a type made with the name and mark below
        const char* naziv;
        const char* oznaka;
    };
    const Slucaj slucajevi[] = {
        {"seme USLUGE", 1, "", ""},
        {"samo oznaka", 0, "Servis", "usl"},
        {"samo naziv", 0, "uSluge ", "SRV"},
    };
    int n = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        ++n;
        const int tr =
            c.trId > 0
                ? c.trId
                : id(tRadniNalogKratki("INSERT INTO Tipovi_Roba (Tr_Sifra, Tr_Naziv, Tr_Oznaka) "
                                       "VALUES (:s, :n, :o) RETURNING Tr_Id"),
                     {{tRadniNalogKratki("s"), QString::number(80 + n)},
                      {tRadniNalogKratki("n"), tRadniNalogKratki(c.naziv)},
                      {tRadniNalogKratki("o"), tRadniNalogKratki(c.oznaka)}});
        const int usluga =
            id(tRadniNalogKratki("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) "
                                 "VALUES (1, 3, :t, :s, 'U') RETURNING Rob_Id"),
               {{tRadniNalogKratki("t"), tr},
                {tRadniNalogKratki("s"), tRadniNalogKratki("U") + QString::number(n)}});
        const double izlazPre = polje(slgMaterijala, "Slg_Kol_Izl");
        const int z = nalog(2.5);
        const int su = stavka(z, usluga, 1.75);
        stavka(z, materijal, 0.125);
        poruke.poruke.clear();
        ASSERT_TRUE(proknjizi(z)) << (poruke.poruke.empty()
                                          ? std::string()
                                          : poruke.poruke.back().tekst.toStdString());
        EXPECT_DOUBLE_EQ(sn(su, "Snl_Cena").toDouble(), 0);
        EXPECT_NEAR(zn(z, "Znl_Cena").toDouble(), 0.125 * 40 / 2.5, 1e-9);
        EXPECT_NEAR(polje(slgMaterijala, "Slg_Kol_Izl"), izlazPre + 0.125, 1e-9);
        EXPECT_EQ(
            Sql::skalar(db(), tRadniNalogKratki("SELECT COUNT(*) FROM Stv_Lag WHERE Rob_Id = :r"),
                        {{tRadniNalogKratki("r"), usluga}})
                .toInt(),
            0);
        ASSERT_TRUE(rasknjizi(z));
        EXPECT_NEAR(polje(slgMaterijala, "Slg_Kol_Izl"), izlazPre, 1e-9);
        ASSERT_TRUE(rn.Brisi(z));
    }
}

TEST_F(RadniNalogKratkiDb, PosebneStavke) {
    const int usluga =
        id(tRadniNalogKratki("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) "
                             "VALUES (1, 3, :t, 'U', 'U') RETURNING Rob_Id"),
           {{tRadniNalogKratki("t"), usluge}});
    const int z = nalog(2);
    const int su = stavka(z, usluga, 3);
    stavka(z, materijal, 2);
    stavka(z, materijal, -1);
    ASSERT_TRUE(proknjizi(z));
    EXPECT_DOUBLE_EQ(sn(su, "Snl_Cena").toDouble(), 0);
    EXPECT_DOUBLE_EQ(zn(z, "Znl_Cena").toDouble(), 20);  // (2 - 1) x 40 / 2
    EXPECT_DOUBLE_EQ(polje(slgMaterijala, "Slg_Kol_Izl"), 1);
    ASSERT_TRUE(rasknjizi(z));
    EXPECT_DOUBLE_EQ(polje(slgMaterijala, "Slg_Kol_Izl"), 0);
    ASSERT_TRUE(rn.Brisi(z));

    const int bez = roba(tRadniNalogKratki("BEZ"));
    const int z2 = nalog(1);
    stavka(z2, materijal, 1);
    stavka(z2, bez, 1);
    const QString pre = otisak(tabele());
    EXPECT_FALSE(proknjizi(z2));
    EXPECT_EQ(otisak(tabele()), pre);
    EXPECT_EQ(poslednja(), tRadniNalogKratki("Robe: BEZ,,BEZ uop{te nema na lageru. "));
}

// The lines written back by the posting keep their ordinal, quantity, scrap, location and article
// and take their issue's prices, alone and inside a caller's transaction; a header changed in
// that transaction before the posting is posted as changed (its quantity and entered price).
TEST_F(RadniNalogKratkiDb, PrepisaneStavkeIZaglavlje) {
    const int m1 = roba(tRadniNalogKratki("M1"));
    pozicija(m1, 10, 99.99, 119.50, magacin);
    struct Slucaj {
        const char* naziv;
        bool spolja;
        bool izmenjeno;  // the header changed in the caller's transaction before posting
        double kolicina, cena;
    };
    const Slucaj slucajevi[] = {
        {"samostalno", false, false, 2.5, (3.333 * 99.99 + 0.125 * 40) / 2.5},
        {"u transakciji", true, false, 2.5, (3.333 * 99.99 + 0.125 * 40) / 2.5},
        {"izmenjeno u transakciji", true, true, 1.5, (3.333 * 99.99 + 0.125 * 40) / 1.5},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const int z = nalog(2.5, 7.77);
        const int s1 = rn.DodajStavku(z, magacin, m1, 3, 3.333, 0);
        const int s2 = rn.DodajStavku(z, magacin, materijal, 1, 0.125, 0);
        ASSERT_TRUE(rn.IzmeniStavku(s1, magacin, m1, 3, 3.333, 0, 12.5, 0));
        // A note and a time of day, which the posting's write of the prices leaves as stored.
        Sql::izvrsi(
            db(),
            tRadniNalogKratki("UPDATE Zag_Nal SET Znl_Napomena = 'Napomena', Znl_Datum = "
                              ":d WHERE Znl_Id = :z"),
            {{tRadniNalogKratki("d"), QDateTime(kDatumRadniNalogKratki.date(), QTime(10, 30, 15))},
             {tRadniNalogKratki("z"), z}});
        const auto posting = [&] {
            if (c.izmenjeno &&
                !rn.Izmeni(z, magacin, proizvod, zn(z, "Znl_Red_Br").toInt(),
                           zn(z, "Znl_Br_Dok").toString(),
                           QDateTime(kDatumRadniNalogKratki.date(), QTime(10, 30, 15)), c.kolicina,
                           0, 50, tRadniNalogKratki("Napomena")))
                return false;
            return proknjizi(z);
        };
        const char* const ostala[] = {"Zlg_Id",    "Rob_Id",       "Znl_Red_Br", "Znl_Br_Dok",
                                      "Znl_Datum", "Znl_Napomena", "Zim_Id",     "Znl_Storno",
                                      "Kom_Id",    "Znl_Vrsta"};
        std::vector<QVariant> pre;
        for (const char* k : ostala) pre.push_back(zn(z, k));
        ASSERT_TRUE(c.spolja ? uTransakciji(posting) : posting());
        for (size_t i = 0; i < std::size(ostala); ++i)
            EXPECT_EQ(zn(z, ostala[i]), pre[i]) << ostala[i];
        EXPECT_DOUBLE_EQ(zn(z, "Znl_Kolicina").toDouble(), c.kolicina);
        EXPECT_NE(zn(z, "Znl_Proknjizeno_Rob").toInt(), 0);
        struct Red {
            int snl, redBr, robId;
            double kolicina, skart, cena, prodCena;
        };
        for (const Red& r : {Red{s1, 3, m1, 3.333, 12.5, 99.99, 119.50},
                             Red{s2, 1, materijal, 0.125, 0, 40, 55}}) {
            EXPECT_EQ(sn(r.snl, "Snl_Red_Br").toInt(), r.redBr);
            EXPECT_EQ(sn(r.snl, "Zlg_Id").toInt(), magacin);
            EXPECT_EQ(sn(r.snl, "Rob_Id").toInt(), r.robId);
            EXPECT_DOUBLE_EQ(sn(r.snl, "Snl_Kolicina").toDouble(), r.kolicina);
            EXPECT_DOUBLE_EQ(sn(r.snl, "Snl_Skart_Procenat").toDouble(), r.skart);
            EXPECT_NEAR(sn(r.snl, "Snl_Cena").toDouble(), r.cena, 1e-9);
            EXPECT_NEAR(sn(r.snl, "Snl_Prod_Cena").toDouble(), r.prodCena, 1e-9);
        }
        // An entered price stays while the product has no selling price; 0 takes the cost.
        EXPECT_NEAR(zn(z, "Znl_Cena").toDouble(), c.izmenjeno ? c.cena : 7.77, 1e-9);
        ASSERT_TRUE(slgProizvoda());
        EXPECT_NEAR(polje(*slgProizvoda(), "Slg_Kol_Ul"), c.kolicina, 1e-9);
        ASSERT_TRUE(rasknjizi(z));
        ASSERT_TRUE(rn.Brisi(z));
        Sql::izvrsi(db(), tRadniNalogKratki("DELETE FROM Stv_Lag WHERE Rob_Id = :r"),
                    {{tRadniNalogKratki("r"), proizvod}});
    }
}

// Every data call of a posting and of an unposting fails in turn, alone and inside a caller's
// transaction: each failed run leaves the tables exactly as before.
TEST_F(RadniNalogKratkiDb, SvakaTacka) {
    for (bool spolja : {false, true}) {
        SCOPED_TRACE(spolja ? "u transakciji" : "samostalno");
        const int z = nalog(4);
        stavka(z, materijal, 2.5);
        stavka(z, materijal, 1);
        const auto pokreni = [&](std::function<bool()> f) -> std::function<bool()> {
            return [=] { return spolja ? uTransakciji(f) : f(); };
        };
        uSvakojTacki(pokreni([&] { return proknjizi(z); }), tabele());
        EXPECT_NE(zn(z, "Znl_Proknjizeno_Rob").toInt(), 0);
        uSvakojTacki(pokreni([&] { return rasknjizi(z); }), tabele());
        EXPECT_EQ(zn(z, "Znl_Proknjizeno_Rob").toInt(), 0);
        uSvakojTacki([&] { return rn.Brisi(z); }, tabele());
        EXPECT_TRUE(zn(z, "Znl_Id").isNull());
    }
}

// Not posted: quantity 0, no lines; no message. A posted order's lines are not written and
// the order is not deleted. Delete takes the journal row with the order.
TEST_F(RadniNalogKratkiDb, StanjaNaloga) {
    const int nula = nalog(0);
    stavka(nula, materijal, 1);
    EXPECT_FALSE(proknjizi(nula));
    EXPECT_FALSE(proknjizi(nalog(1)));
    EXPECT_TRUE(poruke.poruke.empty());

    const int z = nalog(1);
    const int s = stavka(z, materijal, 1);
    ASSERT_TRUE(proknjizi(z));
    EXPECT_FALSE(rn.IzmeniStavku(s, magacin, materijal, 1, 5, 1, 0, 0));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(rn.DodajStavku(z, magacin, materijal, 2, 1, 0), 0);
    EXPECT_EQ(poruke.poruke.size(), 2u);
    EXPECT_FALSE(rn.BrisiStavku(s));
    EXPECT_EQ(poruke.poruke.size(), 2u);
    EXPECT_DOUBLE_EQ(sn(s, "Snl_Kolicina").toDouble(), 1);
    EXPECT_FALSE(rn.Brisi(z));
    EXPECT_FALSE(zn(z, "Znl_Id").isNull());

    ASSERT_TRUE(rasknjizi(z));
    const auto redovi = [&] {
        return Sql::skalar(
                   db(),
                   tRadniNalogKratki("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'RN' AND "
                                     "Dnev_Ident = :z"),
                   {{tRadniNalogKratki("z"), z}})
            .toInt();
    };
    EXPECT_EQ(redovi(), 1);
    ASSERT_TRUE(rn.Brisi(z));
    EXPECT_EQ(redovi(), 0);
    EXPECT_TRUE(sn(s, "Snl_Id").isNull());
}

// Lines from the bill for quantity 3 of a bill that yields 2: gross quantities, the location's
// average prices, no operation line, the unit cost in the header and out. A product whose only
// bill is secret has none for a sign-in without the right, but the catering twin finds it.
TEST_F(RadniNalogKratkiDb, StavkeIzSastavnice) {
    const int m2 = roba(tRadniNalogKratki("M2"));
    pozicija(m2, 10, 4, 0, magacin);
    const int op =
        id("INSERT INTO Operacije (Op_Sifra, Op_Naziv, Op_Cena) VALUES ('001', 'Rez', 7) "
           "RETURNING Op_Id");
    clsSastavnica sast;
    const int zs = sast.Dodaj(proizvod, 1, 2, tRadniNalogKratki("S"), QString(), false);
    ASSERT_GT(sast.DodajStavku(zs, materijal, 0, 1, 1, 10), 0);
    ASSERT_GT(sast.DodajStavku(zs, 0, op, 2, 1, 0), 0);
    ASSERT_GT(sast.DodajStavku(zs, m2, 0, 3, 0.5, 0), 0);

    const int z = nalog(3);
    EXPECT_NEAR(rn.NapraviStavkeNaloga(z, proizvod, 3, 0), 23, 1e-9);  // (1.65x40 + 0.75x4)/3
    rn.IzlistajStavke(z);
    ASSERT_EQ(rn.rsSlista.RecordCount(), 2);
    const double ocekivano[][4] = {{double(materijal), 1.65, 40, 10}, {double(m2), 0.75, 4, 0}};
    for (const auto& o : ocekivano) {
        EXPECT_EQ(rn.rsSlista.value(tRadniNalogKratki("Rob_Id")).toInt(), int(o[0]));
        EXPECT_EQ(rn.rsSlista.value(tRadniNalogKratki("Zlg_Id")).toInt(), magacin);
        EXPECT_NEAR(rn.rsSlista.value(tRadniNalogKratki("Snl_Kolicina")).toDouble(), o[1], 1e-9);
        EXPECT_DOUBLE_EQ(rn.rsSlista.value(tRadniNalogKratki("Snl_Cena")).toDouble(), o[2]);
        EXPECT_DOUBLE_EQ(rn.rsSlista.value(tRadniNalogKratki("Snl_Skart_Procenat")).toDouble(),
                         o[3]);
        rn.rsSlista.MoveNext();
    }
    EXPECT_NEAR(zn(z, "Znl_Cena").toDouble(), 23, 1e-9);

    const int bezSastavnice = nalog(1);
    EXPECT_EQ(rn.NapraviStavkeNaloga(bezSastavnice, materijal, 1, 0), 0);
    Sql::izvrsi(db(), tRadniNalogKratki("UPDATE Zag_Sast SET Zs_Poslovna_Tajna = -1"));
    const int tajna = nalog(2);
    EXPECT_EQ(rn.NapraviStavkeNaloga(tajna, proizvod, 2, 0), 0);
    EXPECT_EQ(Sql::skalar(
                  db(), tRadniNalogKratki("SELECT COUNT(*) FROM Stv_Nal WHERE Znl_Id IN (:a, :b)"),
                  {{tRadniNalogKratki("a"), bezSastavnice}, {tRadniNalogKratki("b"), tajna}})
                  .toInt(),
              0);
    EXPECT_GT(rn.NapraviStavkeNalogaZaKafic(tajna, proizvod, 2), 0);
}

// A bill yielding 2 from 2.4 of a material with 11.1 % scrap and 6 of another makes for 2.5
// products the gross 3.333 at 99.99 and 7.5 at 12.40: the unit cost 170.506668, which the
// posting keeps.
TEST_F(RadniNalogKratkiDb, StavkeIzSastavniceSaCentima) {
    const int m1 = roba(tRadniNalogKratki("M1")), m2 = roba(tRadniNalogKratki("M2"));
    pozicija(m1, 10, 99.99, 0, magacin);
    pozicija(m2, 20, 12.40, 0, magacin);
    clsSastavnica sast;
    const int zs = sast.Dodaj(proizvod, 1, 2, tRadniNalogKratki("S"), QString(), false);
    ASSERT_GT(sast.DodajStavku(zs, m1, 0, 1, 2.4, 11.1), 0);
    ASSERT_GT(sast.DodajStavku(zs, m2, 0, 2, 6, 0), 0);
    const int z = nalog(2.5);
    EXPECT_NEAR(rn.NapraviStavkeNaloga(z, proizvod, 2.5, 0), 170.506668, 1e-9);
    rn.IzlistajStavke(z);
    ASSERT_EQ(rn.rsSlista.RecordCount(), 2);
    const double ocekivano[][3] = {{3.333, 99.99, 11.1}, {7.5, 12.40, 0}};
    for (const auto& o : ocekivano) {
        EXPECT_NEAR(rn.rsSlista.value(tRadniNalogKratki("Snl_Kolicina")).toDouble(), o[0], 1e-9);
        EXPECT_NEAR(rn.rsSlista.value(tRadniNalogKratki("Snl_Cena")).toDouble(), o[1], 1e-9);
        EXPECT_NEAR(rn.rsSlista.value(tRadniNalogKratki("Snl_Skart_Procenat")).toDouble(), o[2],
                    1e-9);
        rn.rsSlista.MoveNext();
    }
    ASSERT_TRUE(proknjizi(z));
    EXPECT_NEAR(zn(z, "Znl_Cena").toDouble(), 170.506668, 1e-9);
    ASSERT_TRUE(slgProizvoda());
    EXPECT_NEAR(polje(*slgProizvoda(), "Slg_Nab_Vred_Ul"), 426.26667, 1e-9);
}

// What retail posting does: an order at prices 0 with lines from the bill, linked to the
// invoice, posted though the journal would refuse "RN" (and listed in the journal all the
// same), listed by the invoice, unposted and deleted; a new order carries the firm and no flags.
TEST_F(RadniNalogKratkiDb, ZaMaloprodajniRacun) {
    clsSastavnica sast;
    const int zs = sast.Dodaj(proizvod, 1, 1, tRadniNalogKratki("S"), QString(), false);
    ASSERT_GT(sast.DodajStavku(zs, materijal, 0, 1, 0.5, 0), 0);
    // Another document's unposted row: the journal refuses every other document of the year.
    Sql::izvrsi(db(),
                tRadniNalogKratki(
                    "INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                    "Dnev_Ident, Dnev_Knj, Dnev_Knj_Fin) VALUES (1, 9, 1, '2026-06-01', 'RN', "
                    "999, 0, 0)"));

    const int rucni = nalog(1);
    stavka(rucni, materijal, 1);
    EXPECT_FALSE(proknjizi(rucni));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poslednja(), tRadniNalogKratki("Knji`enje nije dozvoljeno. Otvorite dnevnik."));

    const int z = rn.Dodaj(magacin, proizvod, 2, tRadniNalogKratki("0002/26"),
                           kDatumRadniNalogKratki, 2, 0, 0);
    rn.VidiElementarno(z);
    EXPECT_EQ(rn.rsZJedno.value(tRadniNalogKratki("Znl_Proknjizeno_Rob")).toInt(), 0);
    EXPECT_EQ(zn(z, "Kom_Id").toInt(), sesija().lngKomId);
    EXPECT_EQ(zn(z, "Znl_Proknjizeno_Fin").toInt(), 0);
    EXPECT_GE(rn.NapraviStavkeNalogaZaKafic(z, proizvod, 2), 0);
    ASSERT_TRUE(rn.PoveziSaRacunom(z, 77));
    rn.VidiElementarno(z);
    EXPECT_NEAR(rn.rsZJedno.value(tRadniNalogKratki("Znl_Cena")).toDouble(), 20, 1e-9);
    ASSERT_TRUE(uTransakciji([&] { return proknjizi(z); }));

    clsDnevnik dnevnik;
    ASSERT_TRUE(dnevnik.NapuniListu(2026));
    ASSERT_TRUE(dnevnik.rsLista.Find(tRadniNalogKratki("Dnev_Ident = ") + QString::number(z)));
    EXPECT_EQ(dnevnik.rsLista.value(tRadniNalogKratki("Opis")).toString(),
              tRadniNalogKratki("RN. br. 2"));

    rn.IzlistajPoMaloprodajnomRacunu(77);
    ASSERT_EQ(rn.rsZlista.RecordCount(), 1);
    EXPECT_NE(rn.rsZlista.value(tRadniNalogKratki("Proknjizeno")).toInt(), 0);
    ASSERT_TRUE(rasknjizi(z));
    ASSERT_TRUE(rn.Brisi(z));
    rn.IzlistajPoMaloprodajnomRacunu(77);
    EXPECT_EQ(rn.rsZlista.RecordCount(), 0);
}

// The booking values under the seeded "RN" elements: the material at its posted price, the
// service line under its own element, each with its location, type and article.
TEST_F(RadniNalogKratkiDb, KnjizneVrednosti) {
    const int usluga =
        id(tRadniNalogKratki("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) "
                             "VALUES (1, 3, :t, 'U', 'U') RETURNING Rob_Id"),
           {{tRadniNalogKratki("t"), usluge}});
    const int z = nalog(4);
    stavka(z, materijal, 2.5);
    stavka(z, usluga, 1);
    ASSERT_TRUE(proknjizi(z));
    RecordSet v = knjizneVrednosti(z);
    const RecordSet seme = Sql::upit(
        db(),
        tRadniNalogKratki("SELECT k.Ke_Naziv FROM Knjizni_Elementi k JOIN Dokument d ON d.Dok_Id = "
                          "k.Dok_Id WHERE d.Dok_Oznaka = 'RN' ORDER BY k.Ke_Naziv"));
    QStringList seeded;
    for (RecordSet r = seme; !r.Eof(); r.MoveNext()) seeded << r.value(0).toString();
    EXPECT_EQ(seeded, QStringList({tRadniNalogKratki("MATERIJAL"), tRadniNalogKratki("USLUGE")}));
    ASSERT_EQ(v.RecordCount(), 2);
    v.MoveFirst();
    EXPECT_EQ(v.value(tRadniNalogKratki("Element")).toString(), tRadniNalogKratki("MATERIJAL"));
    EXPECT_DOUBLE_EQ(v.value(tRadniNalogKratki("Vrednost")).toDouble(), 100);
    EXPECT_EQ(v.value(tRadniNalogKratki("Zlg_Id")).toInt(), magacin);
    EXPECT_EQ(v.value(tRadniNalogKratki("Tr_Id")).toInt(), 13);
    EXPECT_EQ(v.value(tRadniNalogKratki("Rob_Id")).toInt(), materijal);
    v.MoveNext();
    EXPECT_EQ(v.value(tRadniNalogKratki("Element")).toString(), tRadniNalogKratki("USLUGE"));
    EXPECT_EQ(v.value(tRadniNalogKratki("Rob_Id")).toInt(), usluga);
}

}  // namespace
