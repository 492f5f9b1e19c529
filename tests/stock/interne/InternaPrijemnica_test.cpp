// Internal receipts: when the posting levels the receiving location's stock, the round trip
// with an issuing location (both positions back exactly), goods going back out at the
// receiving average, a service line failing the whole posting, whole or nothing at every data
// call, the refusals of a posted receipt, and the booking values.
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/ZameniKuku.h"

using namespace zorel;

namespace {

QDateTime danInterne(int d) { return QDateTime(QDate(2026, 6, d), QTime(0, 0)); }

class InternaPrijemnicaDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        nabavni = lokacija("Magacin", false);
        izlazni = lokacija("Prodavnica 2", true);
    }
    void TearDown() override {
        sesija().strVrstaDelatnosti.clear();
        sesija().blnUgostitelj = false;
        LagerDb::TearDown();
    }

    int prijemnica(int zlgId, int izlaz = 0, int redBr = 1) {
        const int z = clsInternaPrijemnica().Dodaj(
            zlgId, 0, izlaz, 0, redBr, QStringLiteral("%1/26").arg(redBr, 4, 10, QLatin1Char('0')),
            danInterne(2), QString(), 0);
        EXPECT_GT(z, 0);
        return z;
    }
    int stavka(int zip, int rob, double kolicina, double cena, double prodCena, int redBr = 1) {
        const int st =
            clsInternaPrijemnica().DodajStavku(zip, rob, redBr, kolicina, cena, prodCena);
        EXPECT_GT(st, 0);
        return st;
    }
    bool proknjizi(int zip) { return clsInternaPrijemnica().Proknjizi(zip); }
    bool rasknjizi(int zip) { return clsInternaPrijemnica().Rasknjizi(zip); }
    int ceo(const char* sql, int v) { return id(QLatin1String(sql), {{QStringLiteral("z"), v}}); }
    double cenaStavke(int sip, const char* kolona) {
        return LagerDb::broj(QStringLiteral("SELECT ") + QLatin1String(kolona) +
                                 QStringLiteral(" FROM Sint_Pri WHERE Sip_Id = :i"),
                             {{QStringLiteral("i"), sip}});
    }
    QString stanje() {
        QString r;
        for (RecordSet rs =
                 Sql::upit(db(), QStringLiteral("SELECT * FROM Stv_Lag ORDER BY Slg_Id"));
             !rs.Eof(); rs.MoveNext()) {
            // Values to 6 decimals: the fixture writes them unrounded.
            for (int i = 0; i < rs.FieldCount(); ++i)
                r += QString::number(rs.value(i).toDouble(), 'f', 6) + QLatin1Char(' ');
            r += QLatin1Char('\n');
        }
        return r;
    }

    int nabavni = 0, izlazni = 0;
    test::ZameniKuku<BrojKalkulacije::Sledeci> broj_{
        &BrojKalkulacije::postavi, [](int zlgId, int) {
            return Sql::skalar(modBaza::cnBaza(),
                               QStringLiteral("SELECT COALESCE(MAX(Zip_Rbr_Kalk), 0) + 1 FROM "
                                              "Zint_Pri WHERE Zlg_Id = :z"),
                               {{QStringLiteral("z"), zlgId}})
                .toInt();
        }};
};

// The selling value the receipt brings into a location at selling prices, its levelling
// included: 2.5 held at 32.009 levelled to 120 (219.9775, booked 219.98) and 1.5 received at 120
// (180) keep the position at quantity x price; unposting takes back exactly that.
TEST_F(InternaPrijemnicaDb, ProdajnaVrednostSNivelacijomNaPare) {
    const int rob = roba(QStringLiteral("P1"));
    const int slg = pozicija(rob, 2.5, 7, 32.009, lager);
    const auto primljeno = [&] {
        return LagerDb::broj(
            QStringLiteral("SELECT Slg_Prod_Vred_Ul FROM Stv_Lag WHERE Slg_Id = :i"),
            {{QStringLiteral("i"), slg}});
    };
    const double pre = primljeno();
    const int z = prijemnica(lager);
    stavka(z, rob, 1.5, 99.99, 120);
    ASSERT_TRUE(proknjizi(z)) << poslednja().toStdString();
    // The position stays quantity x price: 2.5 x (120 - 32.009) + 1.5 x 120, unrounded.
    EXPECT_NEAR(primljeno() - pre, 399.9775, 1e-9);
    const RecordSet niv =
        Sql::upit(db(),
                  QStringLiteral("SELECT s.Sniv_Kolicina * (s.Sniv_Nova_Cena - s.Sniv_Stara_Cena) "
                                 "FROM Stv_Niv s JOIN Zag_Niv n ON n.Zniv_Id = s.Zniv_Id WHERE "
                                 "n.Zniv_Ident = :z"),
                  {{QStringLiteral("z"), z}});
    ASSERT_EQ(niv.RecordCount(), 1);
    EXPECT_NEAR(niv.value(0).toDouble(), 219.9775, 1e-9);
    ASSERT_TRUE(rasknjizi(z)) << poslednja().toStdString();
    EXPECT_NEAR(primljeno(), pre, 1e-9);
}

// The levelling of the receiving location's stock: only on a location at selling prices
// outside hospitality, of a position whose balance to two decimals is not 0 (short of stock
// too), whose own price is not 0 and differs from the line's.
TEST_F(InternaPrijemnicaDb, NivelacijaUslovi) {
    struct Slucaj {
        const char* opis;
        bool prodajneCene, ugostitelj, pozicija;
        double drzano, cenaPozicije, cenaStavke;
        int nivelacija;
    };
    const Slucaj slucajevi[] = {
        {"razlicita cena", true, false, true, 5, 20, 22.49, 1},
        {"manjak na lageru", true, false, true, -2, 20, 22.49, 1},
        {"nabavne cene", false, false, true, 5, 20, 22.49, 0},
        {"UGOSTITELJ", true, true, true, 5, 20, 22.49, 0},
        {"bez pozicije", true, false, false, 0, 0, 22.49, 0},
        {"stanje 0.004", true, false, true, 0.004, 20, 22.49, 0},
        {"cena pozicije 0", true, false, true, 5, 0, 22.49, 0},
        {"ista cena", true, false, true, 5, 20, 20.001, 0},
    };
    int n = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        sesija().blnUgostitelj = c.ugostitelj;
        const int zlg = c.prodajneCene ? lager : nabavni;
        const int rob = roba(QStringLiteral("N%1").arg(++n));
        if (c.pozicija) pozicija(rob, c.drzano, 7, c.cenaPozicije, zlg);
        const int z = prijemnica(zlg, 0, n);
        stavka(z, rob, 3.333, 99.99, c.cenaStavke);
        ASSERT_TRUE(proknjizi(z)) << poslednja().toStdString();
        EXPECT_EQ(ceo("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Dok_Osnov = 'INPRI' AND "
                      "Zniv_Ident = :z",
                      z),
                  c.nivelacija);
        if (c.nivelacija > 0) {
            EXPECT_EQ(ceo("SELECT MIN(Zniv_Proknjizeno_Rob) FROM Zag_Niv WHERE Zniv_Ident = :z", z),
                      -1);
            // The levelling's journal row takes the number just below the receipt's.
            const int brPrijemnice = ceo(
                "SELECT Dnev_Red_Br FROM Dnevnik WHERE Dnev_Dok = 'INPRI' AND Dnev_Ident = :z", z);
            EXPECT_EQ(ceo("SELECT MIN(d.Dnev_Red_Br) FROM Dnevnik d JOIN Zag_Niv n ON "
                          "d.Dnev_Ident = n.Zniv_Id AND d.Dnev_Dok = 'NIV' WHERE n.Zniv_Ident = :z",
                          z),
                      std::max(1, brPrijemnice - 1));
        }
    }
    sesija().blnUgostitelj = false;

    // Two articles in one levelling of two lines; the number is "0001/yy".
    const int a = roba(QStringLiteral("NA")), b = roba(QStringLiteral("NB"));
    pozicija(a, 2, 7, 10, lager);
    pozicija(b, 2.5, 7, 11, lager);
    const int z = prijemnica(lager, 0, 50);
    stavka(z, a, 1, 5, 12.5, 1);
    stavka(z, b, 1, 5, 13.01, 2);
    ASSERT_TRUE(proknjizi(z));
    EXPECT_EQ(ceo("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Ident = :z", z), 1);
    EXPECT_EQ(ceo("SELECT COUNT(*) FROM Stv_Niv s JOIN Zag_Niv n ON n.Zniv_Id = s.Zniv_Id WHERE "
                  "n.Zniv_Ident = :z",
                  z),
              2);

    // A levelling that comes to 0 stays unposted, also after the unposting, and every new
    // posting makes a new one.
    const int c1 = roba(QStringLiteral("NC")), c2 = roba(QStringLiteral("ND"));
    pozicija(c1, 2, 7, 10, lager);
    pozicija(c2, 2, 7, 11, lager);
    const int nula = prijemnica(lager, 0, 51);
    stavka(nula, c1, 1, 5, 11, 1);
    stavka(nula, c2, 1, 5, 10, 2);
    ASSERT_TRUE(proknjizi(nula));
    EXPECT_EQ(ceo("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Ident = :z AND Zniv_Proknjizeno_Rob = 0",
                  nula),
              1);
    ASSERT_TRUE(rasknjizi(nula));
    EXPECT_EQ(ceo("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Ident = :z", nula), 1);
    ASSERT_TRUE(proknjizi(nula));
    EXPECT_EQ(ceo("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Ident = :z", nula), 2);
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
}

// 2.5 at a line price of 99.99 issued from a location at selling prices whose average is 80.05
// and whose price is 95.50, received where 3.333 at 99.99 are held: the receipt takes the
// issuing average, the issue moves the issuing location's own selling value, and the reversal
// brings both positions back exactly. Under "BREM" the issuing location is passed over.
TEST_F(InternaPrijemnicaDb, IzlazniLagerTamoINazad) {
    const int rob = roba(QStringLiteral("I1"));
    const int izv = pozicija(rob, 10, 80.05, 95.5, izlazni);
    const int dest = pozicija(rob, 3.333, 99.99, 149.99, lager);
    const int z = prijemnica(lager, izlazni);
    const int st = stavka(z, rob, 2.5, 99.99, 149.99);
    const QString pre = stanje();

    ASSERT_TRUE(proknjizi(z));
    EXPECT_NEAR(polje(izv, "Slg_Kol_Izl"), 2.5, 1e-9);
    EXPECT_NEAR(polje(izv, "Slg_Nab_Vred_Izl"), 2.5 * 80.05, 1e-9);
    EXPECT_NEAR(polje(izv, "Slg_Prod_Vred_Izl"), 2.5 * 95.5, 0.005);
    EXPECT_NEAR(polje(dest, "Slg_Kol_Ul"), 5.833, 1e-9);
    EXPECT_NEAR(polje(dest, "Slg_Nab_Vred_Ul"), 3.333 * 99.99 + 2.5 * 80.05, 1e-9);
    EXPECT_NEAR(polje(dest, "Slg_Pros_Cen"), (3.333 * 99.99 + 2.5 * 80.05) / 5.833, 1e-9);
    EXPECT_NEAR(cenaStavke(st, "Sip_Cena"), 80.05, 1e-9);
    EXPECT_NEAR(cenaStavke(st, "Sip_Prod_Cena"), 149.99, 1e-9);
    EXPECT_NEAR(cenaStavke(st, "Sip_Prod_Cena_Izlaz"), 95.5, 1e-9);
    EXPECT_EQ(ceo("SELECT Zip_Proknjizeno_Rob FROM Zint_Pri WHERE Zip_Id = :z", z), -1);
    EXPECT_EQ(ceo("SELECT Zip_Rbr_Kalk FROM Zint_Pri WHERE Zip_Id = :z", z), 1);
    EXPECT_FALSE(proknjizi(z));

    ASSERT_TRUE(rasknjizi(z));
    EXPECT_EQ(stanje(), pre);
    EXPECT_EQ(ceo("SELECT Zip_Proknjizeno_Rob FROM Zint_Pri WHERE Zip_Id = :z", z), 0);
    EXPECT_EQ(ceo("SELECT Zip_Rbr_Kalk FROM Zint_Pri WHERE Zip_Id = :z", z), 0);
    // Not posted: false; the journal's refusal speaks for itself.
    EXPECT_FALSE(rasknjizi(z));
    poruke.poruke.clear();

    sesija().strVrstaDelatnosti = QStringLiteral("BREM");
    clsInternaPrijemnica().IzmeniStavku(st, rob, 1, 2.5, 99.99, 149.99);
    ASSERT_TRUE(proknjizi(z));
    EXPECT_NEAR(polje(izv, "Slg_Kol_Izl"), 0, 1e-9);
    EXPECT_NEAR(cenaStavke(st, "Sip_Cena"), 99.99, 1e-9);
    EXPECT_NEAR(polje(dest, "Slg_Nab_Vred_Ul"), 3.333 * 99.99 + 2.5 * 99.99, 1e-9);
    ASSERT_TRUE(rasknjizi(z));
    EXPECT_EQ(stanje(), pre);
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
}

// Goods going back out leave at the receiving average to 5 decimals when it is above 0, else
// at the line's own price.
TEST_F(InternaPrijemnicaDb, PovratPoProsecnojCeni) {
    struct Slucaj {
        const char* opis;
        double prosek, ocekivana;
    };
    int n = 0;
    for (const Slucaj& c : {Slucaj{"prosek", 12.3456789, 12.34568}, Slucaj{"prosek 0", 0, 15.01}}) {
        SCOPED_TRACE(c.opis);
        const int rob = roba(QStringLiteral("P%1").arg(++n));
        const int slg = pozicija(rob, 10, c.prosek, 0, nabavni);
        const int z = prijemnica(nabavni, 0, n);
        const int st = stavka(z, rob, -1.5, 15.01, 0);
        ASSERT_TRUE(proknjizi(z)) << poslednja().toStdString();
        EXPECT_NEAR(cenaStavke(st, "Sip_Cena"), c.ocekivana, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), 8.5, 1e-9);
    }
}

// A service on a receipt fails the whole posting: nothing in stock, no journal row, no
// levelling, the receipt unposted with its lines as they were.
TEST_F(InternaPrijemnicaDb, UslugaObaraCeluPrijemnicu) {
    const int rob = roba(QStringLiteral("U1")), usluga = roba(QStringLiteral("U2"));
    Sql::izvrsi(db(), QStringLiteral("UPDATE Roba SET Tr_Id = 1 WHERE Rob_Id = :r"),
                {{QStringLiteral("r"), usluga}});
    pozicija(rob, 4, 7, 20, lager);
    const int z = prijemnica(lager);
    stavka(z, rob, 3.333, 99.99, 22.49, 1);
    stavka(z, usluga, 1, 10, 12, 2);
    const QString pre = otisak({QStringLiteral("Zint_Pri"), QStringLiteral("Sint_Pri")});
    EXPECT_FALSE(proknjizi(z));
    EXPECT_EQ(otisak({QStringLiteral("Zint_Pri"), QStringLiteral("Sint_Pri")}), pre);
    poruke.poruke.clear();
}

// Whole or nothing at every data call, posting (levelling, issue, receipt, flag, number) and
// unposting (reversals, levelling removed, number cleared).
TEST_F(InternaPrijemnicaDb, SveIliNista) {
    const int rob = roba(QStringLiteral("F1")), drugi = roba(QStringLiteral("F2"));
    pozicija(rob, 10, 8.25, 9, izlazni);
    pozicija(rob, 4, 7.5, 20, lager);
    pozicija(drugi, 3, 5, 9, izlazni);
    const int z = prijemnica(lager, izlazni);
    stavka(z, rob, 3.333, 99.99, 21.99, 1);
    stavka(z, drugi, 0.5, 1, 10, 2);
    const QStringList tabele{QStringLiteral("Zint_Pri"), QStringLiteral("Sint_Pri")};
    uSvakojTacki([&] { return proknjizi(z); }, tabele);
    EXPECT_EQ(ceo("SELECT Zip_Rbr_Kalk FROM Zint_Pri WHERE Zip_Id = :z", z), 1);
    uSvakojTacki([&] { return rasknjizi(z); }, tabele);
    EXPECT_EQ(ceo("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Ident = :z", z), 0);
    poruke.poruke.clear();
}

// A posted receipt refuses deletion, new lines, changed lines and deleted lines, touching
// nothing; unposted, a line's change and deletion go through and the receipt deletes whole.
TEST_F(InternaPrijemnicaDb, ProknjizenaOdbija) {
    const int rob = roba(QStringLiteral("O1"));
    const int z = prijemnica(nabavni);
    const int st = stavka(z, rob, 3.333, 99.99, 0);
    ASSERT_TRUE(proknjizi(z));
    const QString pre = otisak({QStringLiteral("Zint_Pri"), QStringLiteral("Sint_Pri")});
    clsInternaPrijemnica c;
    EXPECT_FALSE(c.Brisi(z));
    EXPECT_EQ(c.DodajStavku(z, rob, 2, 1, 1, 1), 0);
    EXPECT_FALSE(c.IzmeniStavku(st, rob, 1, 7, 1, 1));
    EXPECT_FALSE(c.BrisiStavku(st));
    EXPECT_EQ(otisak({QStringLiteral("Zint_Pri"), QStringLiteral("Sint_Pri")}), pre);
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();

    ASSERT_TRUE(rasknjizi(z));
    EXPECT_TRUE(c.IzmeniStavku(st, rob, 1, 2.5, 99.99, 0));
    EXPECT_NEAR(cenaStavke(st, "Sip_Kolicina"), 2.5, 1e-9);
    // The line takes its article's tax rate.
    EXPECT_EQ(ceo("SELECT Por_Id FROM Sint_Pri WHERE Sip_Id = :z", st), 3);
    EXPECT_TRUE(c.BrisiStavku(st));
    stavka(z, rob, 1, 1, 1);
    EXPECT_TRUE(c.Brisi(z));
    EXPECT_EQ(ceo("SELECT COUNT(*) FROM Sint_Pri WHERE Zip_Id = :z", z), 0);
}

// The booking values: the lines' purchase and selling values summed, then rounded to the cent
// as the stock they moved (per line 333.27 + 0.04 would be a cent over), on the receiving
// location.
TEST_F(InternaPrijemnicaDb, KnjizneVrednosti) {
    const int a = roba(QStringLiteral("K1")), b = roba(QStringLiteral("K2"));
    const int z = prijemnica(lager);
    stavka(z, a, 3.333, 99.99, 149.99, 1);  // 333.26667 and 499.91667
    stavka(z, b, 2.5, 0.015, 0.025, 2);     // 0.0375 and 0.0625
    const auto v = dokumenti::citajKnjizneVrednosti(QStringLiteral("INPRI"), z);
    ASSERT_TRUE(v.has_value());
    ASSERT_EQ(v->size(), 2u);
    EXPECT_EQ((*v)[0].element, QStringLiteral("ROBA - NABAVNA VREDNOST"));
    EXPECT_NEAR((*v)[0].vrednost, 333.30, 1e-9);  // 333.30417
    EXPECT_EQ((*v)[1].element, QStringLiteral("ROBA - PRODAJNA VREDNOST"));
    EXPECT_NEAR((*v)[1].vrednost, 499.98, 1e-9);  // 499.97917
    EXPECT_EQ((*v)[0].zlgId, lager);
}

}  // namespace
