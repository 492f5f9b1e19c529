// Internal dispatches: the round trip with a receiving location (both positions back exactly,
// the line rewritten with the sending position's prices, the receipt at the line's own selling
// price), "BREM" issuing only, "BRENVIK" keeping the line's price when the sending position has
// none, a line without a sending position failing whole, whole or nothing at every data call,
// the refusals of a posted dispatch, a header change that fails, and the booking values.
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/interneotpremnice/clsInternaOtpremnica.h"
#include "tests/stock/nivelacije/Lager.h"

using namespace zorel;

namespace {

QDateTime danOtpremnice(int d) { return QDateTime(QDate(2026, 6, d), QTime(0, 0)); }

class InternaOtpremnicaDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        ulazni = lokacija("Prodavnica 2", true);
    }
    void TearDown() override {
        sesija().strVrstaDelatnosti.clear();
        sesija().strTipIR.clear();
        LagerDb::TearDown();
    }

    int otpremnica(int zlgUlaz = 0, int redBr = 1) {
        const int z = clsInternaOtpremnica().Dodaj(
            lager, 0, zlgUlaz, 0, 0, redBr,
            QStringLiteral("%1/26").arg(redBr, 4, 10, QLatin1Char('0')), danOtpremnice(2),
            danOtpremnice(3), QString());
        EXPECT_GT(z, 0);
        return z;
    }
    int stavka(int zio, int rob, double kolicina, double cena, double prodCena, int redBr = 1,
               double rabat = 0) {
        const int st =
            clsInternaOtpremnica().DodajStavku(zio, rob, redBr, kolicina, cena, rabat, prodCena);
        EXPECT_GT(st, 0);
        return st;
    }
    bool proknjizi(int zio) { return clsInternaOtpremnica().Proknjizi(zio); }
    bool rasknjizi(int zio) { return clsInternaOtpremnica().Rasknjizi(zio); }
    double naStavci(int sio, const char* kolona) {
        return LagerDb::broj(QStringLiteral("SELECT ") + QLatin1String(kolona) +
                                 QStringLiteral(" FROM Sint_Otp WHERE Sio_Id = :i"),
                             {{QStringLiteral("i"), sio}});
    }
    int ceo(const char* sql, int v) { return id(QLatin1String(sql), {{QStringLiteral("z"), v}}); }
    QString stanje() {
        QString r;
        for (RecordSet rs =
                 Sql::upit(db(), QStringLiteral("SELECT * FROM Stv_Lag ORDER BY Slg_Id"));
             !rs.Eof(); rs.MoveNext()) {
            for (int i = 0; i < rs.FieldCount(); ++i)
                r += QString::number(rs.value(i).toDouble(), 'f', 6) + QLatin1Char(' ');
            r += QLatin1Char('\n');
        }
        return r;
    }
    QStringList tabele() const { return {QStringLiteral("Zint_Otp"), QStringLiteral("Sint_Otp")}; }

    int ulazni = 0;
};

// 1.75 at a line price of 49.99 (selling 59.99) from a sending position at the average 41.37
// and the selling price 55.55 (or 0), received where 3.333 are held at 99.99.
TEST_F(InternaOtpremnicaDb, TamoINazad) {
    struct Slucaj {
        const char* opis;
        const char* vrsta;
        const char* tipIR;
        double prodIzvora;
        double prodStavke;  // the line's selling price after posting
        bool prima;         // the receiving location receives
    };
    const Slucaj slucajevi[] = {
        {"sa ulaznim lagerom", "", "", 55.55, 55.55, true},
        {"BREM samo izdaje", "BREM", "", 55.55, 55.55, false},
        {"BRENVIK bez cene izvora", "", "BRENVIK", 0, 59.99, true},
        {"bez cene izvora", "", "", 0, 0, true},
    };
    int n = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        sesija().strVrstaDelatnosti = QLatin1String(c.vrsta);
        sesija().strTipIR = QLatin1String(c.tipIR);
        const int rob = roba(QStringLiteral("T%1").arg(++n));
        const int izv = pozicija(rob, 10, 41.37, c.prodIzvora, lager);
        const int dest = pozicija(rob, 3.333, 99.99, 149.99, ulazni);
        const int z = otpremnica(ulazni, n);
        const int st = stavka(z, rob, 1.75, 49.99, 59.99);
        const QString pre = stanje();

        ASSERT_TRUE(proknjizi(z)) << poslednja().toStdString();
        EXPECT_NEAR(polje(izv, "Slg_Kol_Izl"), 1.75, 1e-9);
        EXPECT_NEAR(polje(izv, "Slg_Nab_Vred_Izl"), 1.75 * 41.37, 1e-9);
        EXPECT_NEAR(naStavci(st, "Sio_Cena"), 41.37, 1e-9);
        EXPECT_NEAR(naStavci(st, "Sio_Prod_Cena"), c.prodStavke, 1e-9);
        EXPECT_EQ(ceo("SELECT Zio_Proknjizeno_Rob FROM Zint_Otp WHERE Zio_Id = :z", z), -1);
        if (c.prima) {
            EXPECT_NEAR(polje(dest, "Slg_Kol_Ul"), 5.083, 1e-9);
            EXPECT_NEAR(polje(dest, "Slg_Nab_Vred_Ul"), 3.333 * 99.99 + 1.75 * 41.37, 1e-9);
            // Charged at the line's selling price as it stood before posting.
            EXPECT_NEAR(naStavci(st, "Sio_Prod_Cena_Ulaz"), 59.99, 1e-9);
        } else {
            EXPECT_NEAR(polje(dest, "Slg_Kol_Ul"), 3.333, 1e-9);
        }
        EXPECT_FALSE(proknjizi(z));

        // Unposted under another business kind, the reversal still follows the posting.
        sesija().strVrstaDelatnosti.clear();
        ASSERT_TRUE(rasknjizi(z)) << poslednja().toStdString();
        EXPECT_EQ(stanje(), pre);
        EXPECT_EQ(ceo("SELECT Zio_Proknjizeno_Rob FROM Zint_Otp WHERE Zio_Id = :z", z), 0);
        EXPECT_FALSE(rasknjizi(z));
        poruke.poruke.clear();
        // Posted again: the journal takes the next dispatch only with no row left unposted.
        ASSERT_TRUE(proknjizi(z));
    }
}

// A receiving location at selling prices levels the stock it holds to the price the line brings
// before the goods come in, as a transfer into it does: 3.333 at 125.555 into 2.5 held at 120
// leave 5.833 at 125.555, worth quantity x price; unposting takes the levelling back with the
// receipt. A location at purchase prices levels nothing.
TEST_F(InternaOtpremnicaDb, PrijemniLagerNivelise) {
    struct Slucaj {
        const char* opis;
        bool prodCen;
        double cena, vrednost;  // the receiving position's price and selling value after
        int nivelacija;         // posted levellings made for the dispatch
        double prodajna;        // the booking value "ROBA - PRODAJNA VREDNOST"
        bool naPrijemnom;       // booked to the receiving location
    };
    const Slucaj slucajevi[] = {
        // The selling value the store took: 3.333 x 125.555 = 418.474815.
        {"po prodajnim cenama", true, 125.555, 5.833 * 125.555, 1, 418.47, true},
        // The value the goods left at: 3.333 x 99.99.
        {"po nabavnim cenama", false, 120, 0, 0, 333.27, false},
    };
    int n = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int prima = c.prodCen ? ulazni : lokacija("Magacin", false);
        const int rob = roba(QStringLiteral("N%1").arg(++n));
        pozicija(rob, 10, 80.01, 99.99, lager);
        const int dest = pozicija(rob, 2.5, 70.03, 120, prima);
        if (!c.prodCen)
            Sql::izvrsi(db(),
                        QStringLiteral("UPDATE Stv_Lag SET Slg_Prod_Vred_Ul = 0 WHERE "
                                       "Slg_Id = :i"),
                        {{QStringLiteral("i"), dest}});
        const int z = otpremnica(prima, n);
        stavka(z, rob, 3.333, 80.01, 125.555);
        const QString pre = stanje();
        const auto nivelacija = [&] {
            return ceo(
                "SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Dok_Osnov = 'INOTP' AND "
                "Zniv_Ident = :z AND Zniv_Proknjizeno_Rob <> 0",
                z);
        };
        ASSERT_TRUE(proknjizi(z)) << poslednja().toStdString();
        EXPECT_NEAR(polje(dest, "Slg_Kol_Ul") - polje(dest, "Slg_Kol_Izl"), 5.833, 1e-9);
        EXPECT_NEAR(polje(dest, "Slg_Prod_Cen"), c.cena, 1e-9);
        EXPECT_NEAR(polje(dest, "Slg_Prod_Vred_Ul") - polje(dest, "Slg_Prod_Vred_Izl"), c.vrednost,
                    1e-9);
        EXPECT_EQ(nivelacija(), c.nivelacija);
        const auto v = dokumenti::citajKnjizneVrednosti(QStringLiteral("INOTP"), z);
        ASSERT_TRUE(v.has_value());
        ASSERT_EQ(v->size(), 2u);
        EXPECT_EQ((*v)[1].element, QStringLiteral("ROBA - PRODAJNA VREDNOST"));
        EXPECT_NEAR((*v)[1].vrednost, c.prodajna, 1e-9);
        EXPECT_EQ((*v)[1].zlgId, c.naPrijemnom ? prima : lager);
        EXPECT_EQ((*v)[0].zlgId, lager);
        ASSERT_TRUE(rasknjizi(z)) << poslednja().toStdString();
        EXPECT_EQ(stanje(), pre);
        EXPECT_EQ(nivelacija(), 0);
        // The unposted journal rows would hold up the next posting.
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Dnevnik WHERE Dnev_Knj = 0"));
        poruke.poruke.clear();
    }
}

// Posted, unposted and posted again into a store at selling prices: the line reads the price it
// brings again after the unposting, so the second posting receives and levels at it as the
// first did, not at the sending position's 99.99.
TEST_F(InternaOtpremnicaDb, PonovnoKnjizenjeUProdavnicu) {
    const int rob = roba(QStringLiteral("P1"));
    pozicija(rob, 10, 80.01, 99.99, lager);
    const int dest = pozicija(rob, 2.5, 70.03, 120, ulazni);
    const int z = otpremnica(ulazni);
    const int st = stavka(z, rob, 3.333, 80.01, 125.555);
    for (int krug = 1; krug <= 2; ++krug) {
        SCOPED_TRACE(krug);
        ASSERT_TRUE(proknjizi(z)) << poslednja().toStdString();
        EXPECT_NEAR(polje(dest, "Slg_Prod_Cen"), 125.555, 1e-9);
        EXPECT_NEAR(polje(dest, "Slg_Prod_Vred_Ul") - polje(dest, "Slg_Prod_Vred_Izl"),
                    5.833 * 125.555, 1e-9);
        EXPECT_NEAR(naStavci(st, "Sio_Prod_Cena_Ulaz"), 125.555, 1e-9);
        ASSERT_TRUE(rasknjizi(z)) << poslednja().toStdString();
        EXPECT_NEAR(naStavci(st, "Sio_Prod_Cena"), 125.555, 1e-9);
        EXPECT_NEAR(polje(dest, "Slg_Prod_Cen"), 120, 1e-9);
    }
}

// A line whose article has no position in the sending location, or more than one, fails the
// whole posting: no journal row, no movement of the earlier line, no rewrite.
TEST_F(InternaOtpremnicaDb, BezPozicijeIzvoraPadaCela) {
    struct Slucaj {
        const char* opis;
        int pozicija;
    };
    int n = 0;
    for (const Slucaj& c : {Slucaj{"nijedna", 0}, Slucaj{"dve", 2}}) {
        SCOPED_TRACE(c.opis);
        const int prvi = roba(QStringLiteral("B%1").arg(++n));
        const int drugi = roba(QStringLiteral("C%1").arg(n));
        pozicija(prvi, 5, 10.01, 12.5, lager);
        for (int i = 0; i < c.pozicija; ++i) pozicija(drugi, 5, 10.01, 12.5, lager);
        const int z = otpremnica(ulazni, n);
        stavka(z, prvi, 1.75, 49.99, 59.99, 1);
        stavka(z, drugi, 0.5, 3.33, 4.44, 2);
        const QString pre = otisak(tabele());
        EXPECT_FALSE(proknjizi(z));
        EXPECT_EQ(otisak(tabele()), pre);
        poruke.poruke.clear();
    }
}

// Whole or nothing at every data call of the posting and of the unposting.
TEST_F(InternaOtpremnicaDb, SveIliNista) {
    const int rob = roba(QStringLiteral("F1")), drugi = roba(QStringLiteral("F2"));
    pozicija(rob, 10, 8.25, 9.99, lager);
    pozicija(rob, 4, 7.5, 20, ulazni);
    pozicija(drugi, 3, 5.01, 9, lager);
    const int z = otpremnica(ulazni);
    stavka(z, rob, 1.75, 49.99, 59.99, 1);
    stavka(z, drugi, 0.5, 1, 10, 2);
    uSvakojTacki([&] { return proknjizi(z); }, tabele());
    uSvakojTacki([&] { return rasknjizi(z); }, tabele());
    poruke.poruke.clear();
}

// A posted dispatch refuses deletion, new lines, changed lines and deleted lines, touching
// nothing (the line members with the class's error box); unposted they go through, and the
// dispatch deletes whole.
TEST_F(InternaOtpremnicaDb, ProknjizenaOdbija) {
    const int rob = roba(QStringLiteral("O1"));
    pozicija(rob, 10, 8.25, 9.99, lager);
    const int z = otpremnica();
    const int st = stavka(z, rob, 1.75, 49.99, 0);
    ASSERT_TRUE(proknjizi(z));
    const QString pre = otisak(tabele());
    clsInternaOtpremnica c;
    struct Slucaj {
        const char* opis;
        std::function<bool()> radnja;
        bool poruka;
    };
    const Slucaj slucajevi[] = {
        {"Brisi", [&] { return c.Brisi(z); }, false},
        {"DodajStavku", [&] { return c.DodajStavku(z, rob, 2, 1, 1, 0, 1) > 0; }, true},
        {"IzmeniStavku", [&] { return c.IzmeniStavku(st, rob, 1, 7, 1, 0, 1); }, true},
        {"BrisiStavku", [&] { return c.BrisiStavku(st); }, false},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        poruke.poruke.clear();
        EXPECT_FALSE(s.radnja());
        EXPECT_EQ(otisak(tabele()), pre);
        EXPECT_EQ(!poruke.poruke.empty(), s.poruka);
    }
    poruke.poruke.clear();
    ASSERT_TRUE(rasknjizi(z));
    EXPECT_TRUE(c.IzmeniStavku(st, rob, 1, 2.5, 49.99, 1.5, 0));
    EXPECT_NEAR(naStavci(st, "Sio_Rabat"), 1.5, 1e-9);
    EXPECT_EQ(ceo("SELECT Por_Id FROM Sint_Otp WHERE Sio_Id = :z", st), 3);
    EXPECT_TRUE(c.BrisiStavku(st));
    stavka(z, rob, 1, 1, 1);
    EXPECT_TRUE(c.Brisi(z));
    EXPECT_EQ(ceo("SELECT COUNT(*) FROM Sint_Otp WHERE Zio_Id = :z", z), 0);
    EXPECT_EQ(ceo("SELECT COUNT(*) FROM Zint_Otp WHERE Zio_Id = :z", z), 0);
}

// A header change the database refuses (a location that does not exist) answers false.
TEST_F(InternaOtpremnicaDb, NeuspelaIzmenaZaglavlja) {
    const int z = otpremnica();
    clsInternaOtpremnica c;
    EXPECT_TRUE(c.Izmeni(z, lager, 0, ulazni, 0, 0, 7, QStringLiteral("0007/26"), danOtpremnice(4),
                         danOtpremnice(5), QStringLiteral("n")));
    EXPECT_EQ(ceo("SELECT Zio_Red_Br FROM Zint_Otp WHERE Zio_Id = :z", z), 7);
    EXPECT_FALSE(c.Izmeni(z, 999999, 0, 0, 0, 0, 8, QStringLiteral("0008/26"), danOtpremnice(4),
                          danOtpremnice(5), QString()));
    EXPECT_FALSE(c.Izmeni(999999, lager, 0, 0, 0, 0, 8, QStringLiteral("0008/26"), danOtpremnice(4),
                          danOtpremnice(5), QString()));
    EXPECT_EQ(ceo("SELECT Zio_Red_Br FROM Zint_Otp WHERE Zio_Id = :z", z), 7);
    poruke.poruke.clear();
}

// The booking values: the lines' purchase and selling values summed whole, each total rounded to
// the cent once as the stock moves it, on the sending location; the list's values carry the
// discount.
TEST_F(InternaOtpremnicaDb, VrednostiINaloga) {
    const int a = roba(QStringLiteral("K1")), b = roba(QStringLiteral("K2"));
    const int z = otpremnica();
    stavka(z, a, 3.333, 99.99, 149.99, 1, 10);  // 333.26667 and 499.91667
    stavka(z, b, 2.5, 0.015, 0.025, 2);         // 0.0375 and 0.0625
    const auto v = dokumenti::citajKnjizneVrednosti(QStringLiteral("INOTP"), z);
    ASSERT_TRUE(v.has_value());
    ASSERT_EQ(v->size(), 2u);
    EXPECT_EQ((*v)[0].element, QStringLiteral("ROBA - NABAVNA VREDNOST"));
    EXPECT_NEAR((*v)[0].vrednost, 333.30, 1e-9);  // 333.30417, not 333.27 + 0.04
    EXPECT_EQ((*v)[1].element, QStringLiteral("ROBA - PRODAJNA VREDNOST"));
    EXPECT_NEAR((*v)[1].vrednost, 499.98, 1e-9);
    EXPECT_EQ((*v)[0].zlgId, lager);

    clsInternaOtpremnica c;
    c.Vidi(z);
    ASSERT_EQ(c.rsZJedno.RecordCount(), 1);
    c.rsZJedno.MoveFirst();
    EXPECT_NEAR(c.rsZJedno.value(QStringLiteral("Rabat")).toDouble(), 3.333 * 149.99 * 0.1, 1e-9);
    EXPECT_NEAR(c.rsZJedno.value(QStringLiteral("Prodajna_Vrednost")).toDouble(),
                3.333 * 149.99 * 0.9 + 2.5 * 0.025, 1e-9);
    c.Izlistaj(QDateTime(), QDateTime(), 0);
    EXPECT_EQ(c.rsZlista.RecordCount(), 1);
}

}  // namespace
