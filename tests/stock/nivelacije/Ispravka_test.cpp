// Stock value corrections: each part of a line posted at the position's average and recorded
// on the line, the exact reversal, the look-up by source document, and whole or nothing.
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/ispravke/clsIspravka.h"
#include "tests/stock/nivelacije/Lager.h"

using namespace zorel;

namespace {

QDateTime danIspravka(int d) { return QDateTime(QDate(2026, 6, d), QTime(0, 0)); }

class IspravkaDb : public test::LagerDb {
  protected:
    struct Delovi {
        double kolUl = 0, kolIzl = 0, vredUl = 0, vredIzl = 0, prodVredUl = 0, prodVredIzl = 0;
    };
    int ispravka(int robId, const Delovi& d, const QString& osnov = {}, int ident = 0) {
        clsIspravka isp;
        const int z = isp.Dodaj(lager, 0, 1, QStringLiteral("1"), danIspravka(5),
                                QStringLiteral("napomena"), osnov, ident);
        EXPECT_GT(z, 0);
        EXPECT_GT(isp.DodajStavku(z, robId, 1, d.kolUl, d.kolIzl, 0, d.vredUl, d.vredIzl,
                                  d.prodVredUl, d.prodVredIzl),
                  0);
        return z;
    }
    double linija(int z, const char* kolona) {
        return broj(QStringLiteral("SELECT ") + QLatin1String(kolona) +
                        QStringLiteral(" FROM Stv_Ispravka WHERE Zispr_Id = :z"),
                    {{QStringLiteral("z"), z}});
    }
};

// Posting applies each part and rewrites the line with what it posted; unposting brings the
// position back exactly.
TEST_F(IspravkaDb, KnjizenjeDelovaIPovratak) {
    struct Slucaj {
        const char* opis;
        double kolicina, kolicinaIzdata;  // the position: received, issued, at average 10, price 20
        Delovi delovi;
        double prosekPosle, kolIzlPosle, nabVredIzlPosle, prodVredUlPomak, prodVredIzlPomak;
        double linijaProsek, linijaVredUl, linijaVredIzl;
    };
    const Slucaj slucajevi[] = {
        {"samo vrednost ulaza 50", 10, 0, {.vredUl = 50}, 15, 0, 0, 0, 0, 15, 50, 0},
        {"izlaz 2 po proseku", 10, 0, {.kolIzl = 2}, 10, 2, 20, 0, 0, 10, 0, 20},
        {"ulaz 4 po proseku", 10, 0, {.kolUl = 4}, 10, 0, 0, 0, 0, 10, 40, 0},
        {"samo vrednost izlaza na praznoj poziciji",
         10,
         10,
         {.vredIzl = 5},
         10,
         10,
         105,
         0,
         0,
         10,
         0,
         5},
        {"vise delova na jednoj liniji",
         10,
         0,
         {.kolIzl = 2, .vredUl = 40, .prodVredUl = 30, .prodVredIzl = 12},
         15,
         2,
         20,
         30,
         12,
         15,
         40,
         20},
    };
    int k = 0;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        const int r = roba(QStringLiteral("A%1").arg(++k));
        const int slg = pozicija(r, s.kolicina, 10, 20);
        if (s.kolicinaIzdata != 0)
            Sql::izvrsi(
                db(),
                QStringLiteral(
                    "UPDATE Stv_Lag SET Slg_Kol_Izl = :q, Slg_Nab_Vred_Izl = :v WHERE Slg_Id = :s"),
                {{QStringLiteral("q"), s.kolicinaIzdata},
                 {QStringLiteral("v"), s.kolicinaIzdata * 10},
                 {QStringLiteral("s"), slg}});
        const double prodUl = polje(slg, "Slg_Prod_Vred_Ul"),
                     prodIzl = polje(slg, "Slg_Prod_Vred_Izl");
        const QString pre = test::otisakTabela(db(), {QStringLiteral("Stv_Lag")});
        const int z = ispravka(r, s.delovi);
        ASSERT_TRUE(clsIspravka().Proknjizi(z, true, 0));
        EXPECT_NEAR(polje(slg, "Slg_Pros_Cen"), s.prosekPosle, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Kol_Izl"), s.kolIzlPosle, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Izl"), s.nabVredIzlPosle, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul") - prodUl, s.prodVredUlPomak, 0.005);
        EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Izl") - prodIzl, s.prodVredIzlPomak, 0.005);
        EXPECT_NEAR(linija(z, "Sispr_Pros_Cena"), s.linijaProsek, 1e-9);
        EXPECT_NEAR(linija(z, "Sispr_Vred_Ul"), s.linijaVredUl, 1e-9);
        EXPECT_NEAR(linija(z, "Sispr_Vred_Izl"), s.linijaVredIzl, 1e-9);
        EXPECT_NEAR(linija(z, "Sispr_Prod_Vred_Ul"), s.delovi.prodVredUl, 1e-9);  // every part kept
        EXPECT_NEAR(linija(z, "Sispr_Prod_Vred_Izl"), s.delovi.prodVredIzl, 1e-9);
        EXPECT_EQ(clsDnevnik().DajRedniBrojKnjizenja(QStringLiteral("ISPR"), z), 2 * k - 1);

        const QString posle = otisak();
        EXPECT_FALSE(clsIspravka().Proknjizi(z, true, 0));  // already posted
        EXPECT_EQ(otisak(), posle);

        ASSERT_TRUE(clsIspravka().Rasknjizi(z));
        EXPECT_EQ(test::otisakTabela(db(), {QStringLiteral("Stv_Lag")}), pre);
        EXPECT_FALSE(clsIspravka().Rasknjizi(z));  // not posted
        // Posted again under its number and unposted; the next case follows a posted row.
        ASSERT_TRUE(clsIspravka().Proknjizi(z, true, 0));
        ASSERT_TRUE(clsIspravka().Rasknjizi(z));
        Sql::izvrsi(db(),
                    QStringLiteral(
                        "INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                        "Dnev_Ident, Dnev_Knj) VALUES (1, 1, :n, '2026-06-02', 'PS', :i, -1)"),
                    {{QStringLiteral("n"), 2 * k}, {QStringLiteral("i"), 100 + k}});
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Zag_Ispravka WHERE Zispr_Id = :z"),
                    {{QStringLiteral("z"), z}});
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Dnevnik WHERE Dnev_Dok = 'ISPR'"));
    }
}

// Inside a document's posting a refused line fails the document, which leaves nothing; the
// correction takes the number just before the document's.
TEST_F(IspravkaDb, UKnjizenjuDokumenta) {
    const int r = roba(QStringLiteral("A1"));
    pozicija(r, 10, 10, 20);
    dokument(1);
    int z = ispravka(r, {.kolIzl = 20}, kProba, 1);  // more than the position holds
    uKnjizenju = [&](int) { return clsIspravka().Proknjizi(z, false, -1); };
    const QString pre = otisak();
    int i = 1;
    QString kod = kProba;
    EXPECT_FALSE(clsDnevnik().ProknjiziDokument(kod, i));
    EXPECT_EQ(otisak(), pre);

    Sql::izvrsi(db(),
                QStringLiteral("UPDATE Stv_Ispravka SET Sispr_Kol_Izl = 0, Sispr_Vred_Ul = 30"));
    ASSERT_TRUE(clsDnevnik().ProknjiziDokument(kod, i));
    EXPECT_EQ(clsDnevnik().DajRedniBrojKnjizenja(QStringLiteral("ISPR"), z), 1);
    EXPECT_EQ(clsDnevnik().DajRedniBrojKnjizenja(kProba, 1), 2);
    clsDnevnik d;
    ASSERT_TRUE(d.NapuniListu(2026));
    EXPECT_EQ(d.rsLista.RecordCount(), 1);  // the correction stays out of the journal screen

    // The document's unposting finds its correction, unposts and deletes it.
    uRasknjizavanju = [](int i) {
        clsIspravka isp;
        const int nadjena = isp.NadjiIdPoPolaznomDokumentu(kProba, i);
        return nadjena > 0 && isp.Rasknjizi(nadjena) && isp.Brisi(nadjena);
    };
    uSvakojTacki([&] { return clsDnevnik().RasknjiziDokument(kod, i); });
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Ispravka"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'ISPR'"), 0);
}

// Whole or nothing for one correction of several lines, posted and unposted in turn.
TEST_F(IspravkaDb, GreskaUSvakojTacki) {
    const int r1 = roba(QStringLiteral("A1"));
    const int r2 = roba(QStringLiteral("A2"));
    pozicija(r1, 10, 10, 20);
    pozicija(r2, 5, 4, 8);
    const int z = ispravka(r1, {.kolIzl = 2, .vredUl = 50});
    ASSERT_GT(clsIspravka().DodajStavku(z, r2, 2, 1, 0, 0, 0, 0, 6, 0), 0);
    uSvakojTacki([&] { return clsIspravka().Proknjizi(z, true, 0); });
    uSvakojTacki([&] { return clsIspravka().Rasknjizi(z); });
    // The journal posts and unposts it again by its code.
    QString kod = QStringLiteral("ISPR");
    int zz = z;
    ASSERT_TRUE(clsDnevnik().ProknjiziDokument(kod, zz));
    EXPECT_EQ(id(QStringLiteral("SELECT Zispr_Proknjizeno FROM Zag_Ispravka WHERE Zispr_Id = :z"),
                 {{QStringLiteral("z"), z}}),
              -1);
    ASSERT_TRUE(clsDnevnik().RasknjiziDokument(kod, zz));
}

// The look-up by source document: hand-made ones are never found, of two the first is; a
// change of header keeps the source and the lines.
TEST_F(IspravkaDb, NadjiPoPolaznomDokumentu) {
    const int r = roba(QStringLiteral("A1"));
    ispravka(r, {.vredUl = 1});
    clsIspravka isp;
    EXPECT_EQ(isp.NadjiIdPoPolaznomDokumentu(QString(), 0), 0);
    const int prva = ispravka(r, {.vredUl = 1}, QStringLiteral("UR"), 7);
    ispravka(r, {.vredUl = 1}, QStringLiteral("UR"), 7);
    EXPECT_EQ(isp.NadjiIdPoPolaznomDokumentu(QStringLiteral("UR"), 7), prva);
    EXPECT_EQ(isp.NadjiIdPoPolaznomDokumentu(QStringLiteral("PRI"), 7), 0);

    const int drugi =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES (1, 2, 'Drugi') RETURNING "
           "Zlg_Id");
    ASSERT_TRUE(
        isp.Izmeni(prva, drugi, 0, 2, QStringLiteral("2"), danIspravka(6), QStringLiteral("n")));
    EXPECT_EQ(isp.NadjiIdPoPolaznomDokumentu(QStringLiteral("UR"), 7), prva);
    isp.Vidi(prva);
    EXPECT_EQ(isp.rsZJedno.value(QStringLiteral("Zlg_Naziv")).toString(), QStringLiteral("Drugi"));
    EXPECT_NEAR(isp.rsZJedno.value(QStringLiteral("Vred_Ul")).toDouble(), 1, 1e-9);
    isp.IzlistajStavke(prva);
    EXPECT_EQ(isp.rsSlista.RecordCount(), 1);
    EXPECT_FALSE(isp.Izmeni(prva, 999999, 0, 2, QStringLiteral("2"), danIspravka(6),
                            QString()));  // refused: the real result
}

}  // namespace
