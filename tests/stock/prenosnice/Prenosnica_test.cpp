// Transfer notes: the posting to stock with its levelling and correction and its exact reversal,
// the transfers of a retail invoice, whole or nothing at every data call, the refusals of a
// posted transfer, and the summary transfers.
#include "core/modBaza.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"
#include "stock/prenosnice/VrednostiPrenosnice.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "stock/prenosnice/clsZbirnaPrenosnica.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/ZameniKuku.h"

#include <cmath>
#include <map>

using namespace zorel;

namespace {

QDateTime danPrenosa(int d) { return QDateTime(QDate(2026, 6, d), QTime(0, 0)); }
const QString kP = QStringLiteral("PREN");

class PrenosnicaDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        veleprodaja = lokacija("Veleprodaja", false);
        magacin = lokacija("Magacin", false);
    }

    int prenosnica(int izvor, int ponor, int redBr = 1, int zpId = 0) {
        const int z =
            clsPrenosnica().Dodaj(izvor, 0, ponor, 0, redBr, QStringLiteral("%1/26").arg(redBr),
                                  danPrenosa(1), QString(), zpId);
        EXPECT_GT(z, 0);
        return z;
    }
    int stavka(int zpren, int rob, double kolicina, double prodCena, double prosCena = 0,
               int redBr = 1) {
        const int st =
            clsPrenosnica().DodajStavku(zpren, rob, 4, redBr, kolicina, prosCena, prodCena, 0);
        EXPECT_GT(st, 0);
        return st;
    }
    bool proknjizi(int zpren, bool nivelacija = true) {
        return clsPrenosnica().Proknjizi(zpren, true, nivelacija);
    }
    bool rasknjizi(int zpren) { return clsPrenosnica().Rasknjizi(zpren); }
    bool proknjiziBezNivelacije(int zpren) {
        return clsPrenosnica().Proknjizi(zpren, false, false);
    }
    int broj(const char* sql, int zpren) {
        return id(QLatin1String(sql), {{QStringLiteral("z"), zpren}});
    }
    double stavkaPolje(int spren, const char* kolona) {
        return LagerDb::broj(QStringLiteral("SELECT ") + QLatin1String(kolona) +
                                 QStringLiteral(" FROM Stv_Pren WHERE Spren_Id = :i"),
                             {{QStringLiteral("i"), spren}});
    }
    QString sve() { return otisak({QStringLiteral("Zag_Pren"), QStringLiteral("Stv_Pren")}); }

    int veleprodaja = 0, magacin = 0;
    // The calculation number as the purchasing folder gives it: a data call of its own.
    test::ZameniKuku<BrojKalkulacije::Sledeci> broj_{
        &BrojKalkulacije::postavi, [](int zlgId, int) {
            return Sql::skalar(modBaza::cnBaza(),
                               QStringLiteral("SELECT COALESCE(MAX(Zpren_Rbr_Kalk), 0) + 1 FROM "
                                              "Zag_Pren WHERE Zlg_Id_Ponor = :z"),
                               {{QStringLiteral("z"), zlgId}})
                .toInt();
        }};
};

// 3.333 units at the source's average 99.99 into 7.5 held at 12.40: the destination's values
// and average absorb the source's cost, the line keeps the source's prices, and the reversal
// brings both positions back exactly; on a location at selling prices the stock held is
// levelled to the new price first, and that levelling goes with the reversal.
TEST_F(PrenosnicaDb, KnjizenjeIPovratakSaCentima) {
    struct Slucaj {
        const char* opis;
        bool prodajneCene;
        int nivelacija;  // levellings made
    };
    for (const Slucaj& c : {Slucaj{"prodajne cene", true, 1}, Slucaj{"nabavne cene", false, 0}}) {
        SCOPED_TRACE(c.opis);
        const int ponor = c.prodajneCene ? lager : magacin;
        const int rob = roba(QStringLiteral("R-") + QLatin1String(c.opis));
        const int izv = pozicija(rob, 10, 99.99, 149.5, veleprodaja);
        const int dest = pozicija(rob, 7.5, 12.40, 20, ponor);
        const int z = prenosnica(veleprodaja, ponor);
        const int st = stavka(z, rob, 3.333, 25.99, 1);
        const QString pre = test::otisakTabela(db(), {QStringLiteral("Stv_Lag")});

        ASSERT_TRUE(proknjizi(z));
        EXPECT_NEAR(polje(izv, "Slg_Kol_Ul") - polje(izv, "Slg_Kol_Izl"), 6.667, 1e-9);
        EXPECT_NEAR(polje(izv, "Slg_Nab_Vred_Izl"), 3.333 * 99.99, 1e-9);
        EXPECT_NEAR(polje(dest, "Slg_Kol_Ul"), 10.833, 1e-9);
        EXPECT_NEAR(polje(dest, "Slg_Nab_Vred_Ul"), 93 + 3.333 * 99.99, 1e-9);
        EXPECT_NEAR(polje(dest, "Slg_Pros_Cen"), (93 + 3.333 * 99.99) / 10.833, 1e-9);
        EXPECT_NEAR(stavkaPolje(st, "Spren_Pros_Cena"), 99.99, 1e-9);
        EXPECT_NEAR(stavkaPolje(st, "Spren_Prod_Cena_VP"), 149.5, 1e-9);
        EXPECT_NEAR(stavkaPolje(st, "Spren_Prod_Cena"), 25.99, 1e-9);
        if (c.prodajneCene) {
            // 7.5 held levelled from 20 to 25.99, then 3.333 received at 25.99: the position
            // stays quantity x price, 10.833 x 25.99.
            EXPECT_NEAR(polje(dest, "Slg_Prod_Vred_Ul"), 150 + 7.5 * 5.99 + 3.333 * 25.99, 1e-9);
            EXPECT_NEAR(polje(dest, "Slg_Prod_Vred_Ul"), 10.833 * 25.99, 1e-9);
            EXPECT_NEAR(polje(dest, "Slg_Prod_Cen"), 25.99, 1e-9);
        }
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Ident = :z", z), c.nivelacija);
        EXPECT_EQ(broj("SELECT Zpren_Proknjizeno_Rob FROM Zag_Pren WHERE Zpren_Id = :z", z), -1);
        EXPECT_EQ(broj("SELECT Zpren_Rbr_Kalk FROM Zag_Pren WHERE Zpren_Id = :z", z), 1);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'PREN' AND Dnev_Ident = :z "
                       "AND Dnev_Knj <> 0",
                       z),
                  1);

        ASSERT_TRUE(rasknjizi(z));
        EXPECT_EQ(test::otisakTabela(db(), {QStringLiteral("Stv_Lag")}), pre);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Ident = :z", z), 0);
        EXPECT_EQ(broj("SELECT Zpren_Proknjizeno_Rob FROM Zag_Pren WHERE Zpren_Id = :z", z), 0);
        EXPECT_EQ(broj("SELECT Zpren_Rbr_Kalk FROM Zag_Pren WHERE Zpren_Id = :z", z), 0);
        // The journal row stays with its number, cleared.
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'PREN' AND Dnev_Ident = :z "
                       "AND Dnev_Knj = 0",
                       z),
                  1);
        // Deleting it now takes its journal row along.
        EXPECT_TRUE(clsPrenosnica().Brisi(z));
        EXPECT_EQ(
            broj("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'PREN' AND Dnev_Ident = :z", z), 0);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Stv_Pren WHERE Zpren_Id = :z", z), 0);
    }
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
}

// Levelling only of stock held at another selling price, on a location at selling prices, with
// levelling on; one whose lines come to 0 is deleted again.
TEST_F(PrenosnicaDb, NivelacijaSamoKadTreba) {
    struct Slucaj {
        const char* opis;
        double drzano, kolicina, cena;  // stock held at 20; the line's quantity and price
        bool nivelacija, prodajneCene;
        int ocekivano;
    };
    const Slucaj slucajevi[] = {
        {"razlicita cena", 5, 1.5, 22.49, true, true, 1},
        {"nema zaliha", 0, 1.5, 22.49, true, true, 0},
        {"kolicina 0", 5, 0, 22.49, true, true, 0},
        {"ista cena", 5, 1.5, 20.001, true, true, 0},
        {"nivelacija iskljucena", 5, 1.5, 22.49, false, true, 0},
        {"nabavne cene", 5, 1.5, 22.49, true, false, 0},
    };
    int n = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int ponor = c.prodajneCene ? lager : magacin;
        const int rob = roba(QStringLiteral("N%1").arg(++n));
        pozicija(rob, 10, 8, 9, veleprodaja);
        pozicija(rob, c.drzano, 7, 20, ponor);
        const int z = prenosnica(veleprodaja, ponor, n);
        stavka(z, rob, c.kolicina, c.cena);
        ASSERT_TRUE(proknjizi(z, c.nivelacija));
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Ident = :z", z), c.ocekivano);
    }
    // Two lines whose levellings cancel out: no levelling stays.
    const int a = roba(QStringLiteral("NA")), b = roba(QStringLiteral("NB"));
    for (int r : {a, b}) pozicija(r, 10, 8, 9, veleprodaja);
    pozicija(a, 2, 7, 10, lager);
    pozicija(b, 2, 7, 11, lager);
    const int z = prenosnica(veleprodaja, lager, 50);
    stavka(z, a, 1, 11, 0, 1);
    stavka(z, b, 1, 10, 0, 2);
    ASSERT_TRUE(proknjizi(z));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Ident = :z", z), 0);
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
}

// Goods coming back: a correction of |q| x (line price - destination average) to the cent, none at
// an equal price, refused for an article the destination never held; it goes with the reversal.
TEST_F(PrenosnicaDb, IspravkaVracenihRoba) {
    const int rob = roba(QStringLiteral("V1"));
    pozicija(rob, 4, 10, 0, veleprodaja);
    pozicija(rob, 10, 12.40, 0, magacin);
    clsZbirnaPrenosnica zp;
    ASSERT_TRUE(zp.PostaviInicijalneVrednosti());
    zp.lngZlgIdIzvor = veleprodaja;
    zp.lngZlgIdPonor = magacin;
    zp.datDatum = danPrenosa(1);
    const int zpId = zp.Dodaj();
    ASSERT_GT(zpId, 0);
    const int z = prenosnica(veleprodaja, magacin, 7, zpId);
    stavka(z, rob, -2.5, 0, 15.01);
    ASSERT_TRUE(proknjizi(z));
    // The booking values: the correction moves the goods row (the line's 2.5 at the source's
    // average 10, -25.00) by its 6.52 and stands as its counter side; the margin takes it.
    const auto vrednosti = [&] {
        std::map<QString, double> m;
        for (const dokumenti::KnjiznaVrednost& r : stock::prenosnice::vrednostiPrenosnice(db(), z))
            m[r.element] += r.vrednost;
        return m;
    };
    std::map<QString, double> v = vrednosti();
    EXPECT_NEAR(v[QStringLiteral("ISPRAVKA VREDNOSTI")], 6.52, 1e-9);
    EXPECT_NEAR(v[QStringLiteral("ROBA - NABAVNA VREDNOST")], -25.00 + 6.52, 1e-9);
    EXPECT_NEAR(v[QStringLiteral("RAZLIKA U CENI")],
                v[QStringLiteral("ROBA - PRODAJNA VREDNOST")] -
                    v[QStringLiteral("ROBA - NABAVNA VREDNOST")],
                1e-9);
    // The posting schemes offer every element the values name.
    for (const auto& [element, iznos] : v)
        EXPECT_TRUE(imaElement(QStringLiteral("PREN"), element)) << element.toStdString();
    // The summary transfer books its transfers' corrections the same way.
    std::map<QString, double> zbirne;
    for (const dokumenti::KnjiznaVrednost& r :
         stock::prenosnice::vrednostiZbirnePrenosnice(db(), zpId))
        zbirne[r.element] += r.vrednost;
    EXPECT_NEAR(zbirne[QStringLiteral("ISPRAVKA VREDNOSTI")], 6.52, 1e-9);
    EXPECT_NEAR(zbirne[QStringLiteral("ROBA - NABAVNA VREDNOST")], -25.00 + 6.52, 1e-9);
    for (const auto& [element, iznos] : zbirne)
        EXPECT_TRUE(imaElement(QStringLiteral("ZP"), element)) << element.toStdString();
    const int zispr = broj("SELECT Zispr_Id FROM Zag_Ispravka WHERE Zispr_Ident = :z", z);
    ASSERT_GT(zispr, 0);
    EXPECT_EQ(Sql::skalar(db(),
                          QStringLiteral("SELECT Zispr_Napomena FROM Zag_Ispravka WHERE "
                                         "Zispr_Id = :i"),
                          {{QStringLiteral("i"), zispr}})
                  .toString(),
              QStringLiteral("PREN br. 7"));
    EXPECT_NEAR(LagerDb::broj(QStringLiteral("SELECT Sispr_Vred_Ul FROM Stv_Ispravka WHERE "
                                             "Zispr_Id = :i"),
                              {{QStringLiteral("i"), zispr}}),
                6.52, 1e-9);  // 2.5 x (15.01 - 12.40) = 6.525, stored to the cent
    EXPECT_EQ(broj("SELECT Zispr_Proknjizeno FROM Zag_Ispravka WHERE Zispr_Ident = :z", z), -1);
    ASSERT_TRUE(rasknjizi(z));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Ispravka WHERE Zispr_Ident = :z", z), 0);
    EXPECT_EQ(vrednosti().count(QStringLiteral("ISPRAVKA VREDNOSTI")), 0u);
    // Its cleared journal row would hold up the next posting of the year.
    ASSERT_TRUE(clsPrenosnica().Brisi(z));

    // At the destination's average: no correction at all.
    const int rob2 = roba(QStringLiteral("V2"));
    pozicija(rob2, 4, 10, 0, veleprodaja);
    pozicija(rob2, 10, 12.40, 0, magacin);
    const int z2 = prenosnica(veleprodaja, magacin, 8);
    stavka(z2, rob2, -1, 0, 12.40);
    ASSERT_TRUE(proknjizi(z2));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Ispravka WHERE Zispr_Ident = :z", z2), 0);
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();

    // Never held at the destination: refused with nothing written.
    const int rob3 = roba(QStringLiteral("V3"));
    pozicija(rob3, 4, 10, 0, veleprodaja);
    const int z3 = prenosnica(veleprodaja, magacin, 9);
    stavka(z3, rob3, -1, 0, 10);
    const QString pre = sve();
    EXPECT_FALSE(proknjizi(z3));
    EXPECT_EQ(poslednja(), QStringLiteral("Robe V3 uop{te nema na lageru!"));
    EXPECT_EQ(sve(), pre);
}

// A second posting takes the levelling's journal number just below the transfer's own row.
TEST_F(PrenosnicaDb, PonovnoKnjizenjeRedniBroj) {
    const int rob = roba(QStringLiteral("O1"));
    pozicija(rob, 10, 8, 9, veleprodaja);
    pozicija(rob, 5, 7, 20, lager);
    const int z = prenosnica(veleprodaja, lager);
    stavka(z, rob, 1.25, 21.5);
    const char* niv =
        "SELECT d.Dnev_Red_Br FROM Dnevnik d JOIN Zag_Niv n ON n.Zniv_Id = d.Dnev_Ident AND "
        "d.Dnev_Dok = 'NIV' WHERE n.Zniv_Ident = :z";
    const char* pren =
        "SELECT Dnev_Red_Br FROM Dnevnik WHERE Dnev_Dok = 'PREN' AND Dnev_Ident = :z";
    ASSERT_TRUE(proknjizi(z));
    const int prvi = broj(pren, z);
    EXPECT_EQ(broj(niv, z), prvi - 1);
    ASSERT_TRUE(rasknjizi(z));
    // The stock held is at 21.5 again only after the unposting took the levelling back.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Stv_Pren SET Spren_Prod_Cena = 23.75"));
    ASSERT_TRUE(proknjizi(z));
    EXPECT_EQ(broj(pren, z), prvi);
    EXPECT_EQ(broj(niv, z), prvi - 1);
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
}

// A retail invoice's transfer: no journal row and no calculation number; posted again, it is
// unposted first and the positions hold one posting.
TEST_F(PrenosnicaDb, TransferMaloprodajnogRacuna) {
    const int rob = roba(QStringLiteral("M1"));
    const int izv = pozicija(rob, 10, 8, 9, veleprodaja);
    const int z = prenosnica(veleprodaja, lager);
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zag_Pren SET Zim_Id = 77 WHERE Zpren_Id = :z"),
                {{QStringLiteral("z"), z}});
    stavka(z, rob, 2.5, 11.99);
    ASSERT_TRUE(proknjiziBezNivelacije(z));
    const QString jednom = test::otisakTabela(db(), {QStringLiteral("Stv_Lag")});
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'PREN' AND Dnev_Ident = :z", z),
              0);
    EXPECT_EQ(broj("SELECT Zpren_Rbr_Kalk FROM Zag_Pren WHERE Zpren_Id = :z", z), 0);
    ASSERT_TRUE(proknjiziBezNivelacije(z));
    EXPECT_EQ(test::otisakTabela(db(), {QStringLiteral("Stv_Lag")}), jednom);
    EXPECT_NEAR(polje(izv, "Slg_Kol_Izl"), 2.5, 1e-9);
    ASSERT_TRUE(rasknjizi(z));
    EXPECT_NEAR(polje(izv, "Slg_Kol_Izl"), 0, 1e-9);
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
}

// Whole or nothing at every data call: posting with levelling and correction, unposting, and
// both inside a guard the caller holds (its rollback takes the document's work back too).
TEST_F(PrenosnicaDb, SveIliNista) {
    const int rob = roba(QStringLiteral("F1")), vracena = roba(QStringLiteral("F2"));
    pozicija(rob, 10, 8.25, 9, veleprodaja);
    pozicija(rob, 4, 7.5, 20, lager);
    pozicija(vracena, 3, 5, 9, veleprodaja);
    pozicija(vracena, 6, 6.1, 10, lager);
    const int z = prenosnica(veleprodaja, lager);
    stavka(z, rob, 1.5, 21.99, 0, 1);
    stavka(z, vracena, -0.5, 10, 7.3, 2);
    const QStringList tabele{QStringLiteral("Zag_Pren"), QStringLiteral("Stv_Pren")};
    uSvakojTacki([&] { return proknjizi(z); }, tabele);
    uSvakojTacki([&] { return rasknjizi(z); }, tabele);
    const auto uOkviru = [&](const std::function<bool()>& f) {
        return [f] {
            try {
                Transakcija t;
                if (!f()) return false;
                t.Potvrdi();
                return true;
            } catch (const std::exception&) {
                return false;
            }
        };
    };
    uSvakojTacki(uOkviru([&] { return proknjizi(z); }), tabele);
    uSvakojTacki(uOkviru([&] { return rasknjizi(z); }), tabele);
    poruke.poruke.clear();
}

// A posted transfer refuses its lines and its deletion; a deletion is whole or nothing.
TEST_F(PrenosnicaDb, ProknjizenaOdbija) {
    const int rob = roba(QStringLiteral("P1"));
    pozicija(rob, 10, 8, 9, veleprodaja);
    const int z = prenosnica(veleprodaja, magacin);
    const int st = stavka(z, rob, 1, 10);
    ASSERT_TRUE(proknjizi(z));
    poruke.poruke.clear();
    clsPrenosnica p;
    EXPECT_EQ(p.DodajStavku(z, rob, 4, 2, 1, 1, 1, 0), 0);
    EXPECT_FALSE(p.IzmeniStavku(st, rob, 4, 1, 5, 1, 1, 0));
    EXPECT_EQ(poruke.poruke.size(), 2u);
    EXPECT_FALSE(p.BrisiStavku(st));
    EXPECT_FALSE(p.Brisi(z));
    EXPECT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Stv_Pren WHERE Zpren_Id = :z", z), 1);
    EXPECT_NEAR(stavkaPolje(st, "Spren_Kolicina"), 1, 1e-9);

    ASSERT_TRUE(rasknjizi(z));
    uSvakojTacki([&] { return clsPrenosnica().Brisi(z); },
                 {QStringLiteral("Zag_Pren"), QStringLiteral("Stv_Pren")});
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Pren WHERE Zpren_Id = :z", z), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Ident = :z AND Dnev_Dok = 'PREN'", z),
              0);
    // A change the data layer fails is reported as failed.
    const int z2 = prenosnica(veleprodaja, magacin, 2);
    TestKuka::postavi(1);
    EXPECT_FALSE(p.Izmeni(z2, veleprodaja, 0, magacin, 0, 3, QStringLiteral("3/26"), danPrenosa(2),
                          QString()));
    TestKuka::resetuj();
    EXPECT_TRUE(p.Izmeni(z2, veleprodaja, 0, magacin, 0, 3, QStringLiteral("3/26"), danPrenosa(2),
                         QString()));
    EXPECT_EQ(broj("SELECT Zpren_Red_Br FROM Zag_Pren WHERE Zpren_Id = :z", z2), 3);
    poruke.poruke.clear();
}

// A transfer without lines posts its journal row, flag and number; posted already, it is not
// posted twice; a transfer that does not exist is not unposted; the list without dates holds
// every transfer of the firm.
TEST_F(PrenosnicaDb, PraznaIPonovljena) {
    const int z = prenosnica(veleprodaja, magacin);
    ASSERT_TRUE(proknjizi(z));
    EXPECT_EQ(broj("SELECT Zpren_Proknjizeno_Rob FROM Zag_Pren WHERE Zpren_Id = :z", z), -1);
    EXPECT_EQ(broj("SELECT Zpren_Rbr_Kalk FROM Zag_Pren WHERE Zpren_Id = :z", z), 1);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'PREN' AND Dnev_Ident = :z", z),
              1);
    const QString posle = sve();
    EXPECT_FALSE(proknjizi(z));
    EXPECT_EQ(sve(), posle);
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
    EXPECT_FALSE(rasknjizi(987654));
    EXPECT_EQ(poslednja(), QStringLiteral("Nema dokumenta"));
    EXPECT_EQ(poruke.poruke.back().naslov, QStringLiteral("Dnevnik"));

    prenosnica(magacin, veleprodaja, 2);
    clsPrenosnica p;
    p.Izlistaj(QDateTime(), QDateTime(), 0);
    EXPECT_EQ(p.rsZlista.RecordCount(), 2);
    p.Izlistaj(danPrenosa(2), danPrenosa(30), 0);
    EXPECT_EQ(p.rsZlista.RecordCount(), 0);
    p.Izlistaj(danPrenosa(1), danPrenosa(1), 0);
    EXPECT_EQ(p.rsZlista.RecordCount(), 2);
}

// New retail prices from the wholesale ones to the nearest half unit.
TEST_F(PrenosnicaDb, NoveMaloprodajneCene) {
    const int a = roba(QStringLiteral("C1")), b = roba(QStringLiteral("C2"));
    const int z = prenosnica(veleprodaja, lager);
    clsPrenosnica p;
    const int s1 = p.DodajStavku(z, a, 4, 1, 1, 0, 0, 99.99);
    const int s2 = p.DodajStavku(z, b, 4, 2, 1, 0, 0, 10.10);
    ASSERT_TRUE(p.PostavljanjeNovihMLPCena(z));
    EXPECT_NEAR(stavkaPolje(s1, "Spren_Prod_Cena"), 120, 1e-9);  // 119.988
    EXPECT_NEAR(stavkaPolje(s2, "Spren_Prod_Cena"), 12, 1e-9);   // 12.12
}

// Summary transfers: the number of the year, the checks, one per calendar day and pair, the
// sums of their transfers' lines with cents and their lines transfer by transfer.
TEST_F(PrenosnicaDb, ZbirnaPrenosnica) {
    clsZbirnaPrenosnica zp;
    ASSERT_TRUE(zp.PostaviInicijalneVrednosti());
    EXPECT_EQ(zp.lngRbr, 1);
    EXPECT_EQ(zp.strBrdok, QStringLiteral("001/26"));
    struct Provera {
        int rbr, izvor, ponor;
        bool datum;
        const char* poruka;
    };
    for (const Provera& c : {Provera{0, 1, 1, true, "Redni broj je obavezan za unos!"},
                             Provera{1, 1, 1, false, "Datum je obavezan za unos!"},
                             Provera{1, 0, 1, true, "Izlazni lager je obavezan za unos!"},
                             Provera{1, 1, 0, true, "Ulazni lager je obavezan za unos!"}}) {
        clsZbirnaPrenosnica x;
        x.lngRbr = c.rbr;
        x.lngZlgIdIzvor = c.izvor;
        x.lngZlgIdPonor = c.ponor;
        x.datDatum = c.datum ? danPrenosa(3) : QDateTime();
        EXPECT_EQ(x.Dodaj(), 0);
        ASSERT_FALSE(poruke.poruke.empty());
        EXPECT_EQ(poruke.poruke.back().tekst, QLatin1String(c.poruka));
        EXPECT_EQ(poruke.poruke.back().naslov, QStringLiteral("Zbirna prenosnica"));
    }
    poruke.poruke.clear();
    zp.lngZlgIdIzvor = veleprodaja;
    zp.lngZlgIdPonor = lager;
    zp.datDatum = QDateTime(QDate(2026, 6, 3), QTime(14, 30));
    const int id = zp.Dodaj();
    ASSERT_GT(id, 0);
    EXPECT_EQ(zp.Postoji(QDate(2026, 6, 3), veleprodaja, lager), id);
    EXPECT_EQ(zp.Postoji(QDate(2026, 6, 4), veleprodaja, lager), -1);
    EXPECT_EQ(zp.Postoji(QDate(2026, 6, 3), lager, veleprodaja), -1);
    clsZbirnaPrenosnica druga;
    ASSERT_TRUE(druga.PostaviInicijalneVrednosti());
    EXPECT_EQ(druga.strBrdok, QStringLiteral("002/26"));

    const int a = roba(QStringLiteral("Z1")), b = roba(QStringLiteral("Z2"));
    const int t1 = prenosnica(veleprodaja, lager, 1, id);
    const int t2 = prenosnica(veleprodaja, lager, 2, id);
    clsPrenosnica p;
    p.DodajStavku(t2, a, 4, 1, 1.5, 10.01, 19.99, 15.25);
    p.DodajStavku(t1, b, 4, 1, 3.333, 99.99, 129.9, 110.5);
    p.DodajStavku(t1, a, 4, 2, 0.25, 10.01, 19.99, 15.25);
    zp.NapuniListu();
    ASSERT_EQ(zp.rsLista.RecordCount(), 1);
    zp.rsLista.MoveFirst();
    const auto v = [&](const char* k) { return zp.rsLista.value(QLatin1String(k)).toDouble(); };
    EXPECT_NEAR(v("Nabavna_Vrednost"), 1.75 * 10.01 + 3.333 * 99.99, 1e-9);
    EXPECT_NEAR(v("Veleprodajna_Vrednost"), 1.75 * 15.25 + 3.333 * 110.5, 1e-9);
    EXPECT_NEAR(v("Prodajna_Vrednost"), 1.75 * 19.99 + 3.333 * 129.9, 1e-9);
    EXPECT_EQ(zp.rsLista.value(QStringLiteral("LagerIzvor")).toString(),
              QStringLiteral("Veleprodaja"));
    ASSERT_TRUE(zp.PostaviSvojstva(id));
    EXPECT_NEAR(zp.dblVrednost, 1.75 * 19.99 + 3.333 * 129.9, 1e-9);
    zp.NapuniListu({.zlgIdPonor = magacin});
    EXPECT_EQ(zp.rsLista.RecordCount(), 0);
    zp.NapuniListu({.dan = QDate(2026, 6, 3)});
    EXPECT_EQ(zp.rsLista.RecordCount(), 1);

    int zpId = id;
    p.NapuniListuZaZbirnuPrenosnicu(zpId);
    QStringList redosled;
    for (RecordSet& l = p.rsSlista; !l.Eof(); l.MoveNext())
        redosled << l.value(QStringLiteral("Rob_Sifra")).toString();
    EXPECT_EQ(redosled,
              (QStringList{QStringLiteral("Z2"), QStringLiteral("Z1"), QStringLiteral("Z1")}));
    p.rsSlista.MoveFirst();
    const double vr = 3.333 * 129.9, porez = vr * 20 / 120;
    EXPECT_NEAR(p.rsSlista.value(QStringLiteral("Porez")).toDouble(), porez, 1e-9);
    EXPECT_NEAR(p.rsSlista.value(QStringLiteral("RuC")).toDouble(), vr - porez - 3.333 * 99.99,
                1e-9);
    // A summary without lines: empty sums and no lines.
    druga.lngZlgIdIzvor = veleprodaja;
    druga.lngZlgIdPonor = magacin;
    int prazna = druga.Dodaj();
    ASSERT_GT(prazna, 0);
    zp.NapuniListu({.zlgIdPonor = magacin});
    ASSERT_EQ(zp.rsLista.RecordCount(), 1);
    EXPECT_TRUE(zp.rsLista.value(QStringLiteral("Prodajna_Vrednost")).isNull());
    p.NapuniListuZaZbirnuPrenosnicu(prazna);
    EXPECT_EQ(p.rsSlista.RecordCount(), 0);
}

}  // namespace
