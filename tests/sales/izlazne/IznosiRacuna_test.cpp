// An invoice's stored totals follow its lines after every writer (line add, change, delete, a
// batch of lines, the tax flag), and its booking values balance with the buyer at that total;
// a random walk over invoices with cents checks both after each step.
#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "data/DBAccess.h"
#include "data/Sql.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "sales/izlazne/PaketStavki.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "tests/sales/izlazne/Racun.h"
#include "tests/stock/nivelacije/Lager.h"

#include <cmath>
#include <functional>
#include <map>
#include <random>

using namespace zorel;

namespace {

QString tIznosiRacuna(const char* s) { return QString::fromUtf8(s); }

class IznosiRacunaDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K1', 'Kupac') "
               "RETURNING Pl_Id");
        magacin =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
               "(1, 2, 'Magacin', -1) RETURNING Zlg_Id");
        robaA = roba(tIznosiRacuna("A"), 4);
        uslugaU = id(
            tIznosiRacuna("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
                          "(1, 4, 1, 'U', 'U') RETURNING Rob_Id"));
    }

    int racun(bool imaPorez = true) {
        return test::NoviRacun(magacin, kupac, QDateTime(QDate(2026, 6, 10), QTime(0, 0)),
                               imaPorez);
    }
    int stavka(int zirId, int robId, int porId, double kolicina, double cena, double rabat = 0) {
        return test::NovaStavka(zirId, robId, porId, kolicina, cena, rabat);
    }
    bool promeniKolicinu(int sirId, double kolicina) {
        clsSir s;
        if (!s.PostaviSvojstva(sirId)) return false;
        s.dblKolicina = kolicina;
        return s.Izmeni(sirId) == sirId;
    }
    // The tax flag changed through the header's save.
    bool postaviPorez(int zirId, bool imaPorez) {
        clsZir z;
        if (!z.PostaviSvojstva(zirId)) return false;
        z.blnImaPorez = imaPorez;
        return z.Izmeni(zirId) == zirId;
    }
    double kolona(const char* sql, int zirId) {
        return broj(QLatin1String(sql), {{tIznosiRacuna("z"), zirId}});
    }
    // Base and tax by rate (Por_Id).
    using PoStopama = std::map<int, std::pair<double, double>>;
    // The invoice's booking values summed per element, each row checked to be in cents; with
    // `poStopama` also the value without tax and the tax per rate.
    std::map<QString, double> knjizne(int zirId, PoStopama* poStopama = nullptr) {
        RecordSet v =
            DBAccess().RunSPReturnRS(KnjizneVrednosti::imeProcedure(tIznosiRacuna("IR")),
                                     {parametri::tekst("@DokOznaka", 10, tIznosiRacuna("IR")),
                                      parametri::ceo("@Id", zirId)});
        std::map<QString, double> m;
        for (v.MoveFirst(); !v.Eof(); v.MoveNext()) {
            const double x = v.value(tIznosiRacuna("Vrednost")).toDouble();
            EXPECT_NEAR(x * 100, std::round(x * 100), 1e-6) << "a row in cents";
            const QString e = v.value(tIznosiRacuna("Element")).toString();
            m[e] += x;
            if (!poStopama) continue;
            auto& s = (*poStopama)[v.value(tIznosiRacuna("Por_Id")).toInt()];
            if (e == tIznosiRacuna("ROBA - PRODAJNA VREDNOST")) s.first += x;
            if (e == tIznosiRacuna("PDV")) s.second += x;
        }
        return m;
    }
    // Those of the revenue lines.
    PoStopama prihodiPoStopama(int zirId) {
        PoStopama m;
        for (RecordSet r = Sql::upit(db(),
                                     tIznosiRacuna("SELECT Por_Id, Ip_Iznos - Ip_Porez, Ip_Porez "
                                                   "FROM Ir_Prihodi WHERE Zir_Id = :z"),
                                     {{tIznosiRacuna("z"), zirId}});
             !r.Eof(); r.MoveNext()) {
            m[r.value(0).toInt()].first += r.value(1).toDouble();
            m[r.value(0).toInt()].second += r.value(2).toDouble();
        }
        return m;
    }
    // Stored totals equal the lines' sums (the value and the tax in cents); the revenue lines, the
    // buyer and the voucher's other side agree with them.
    void proveri(int zirId, const std::string& opis) {
        SCOPED_TRACE(opis);
        const double vrednost = kolona("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", zirId);
        const double porez = kolona("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :z", zirId);
        const double linije =
            kolona("SELECT COALESCE(SUM(Sir_Vrednost), 0) FROM Si_Rac WHERE Zir_Id = :z", zirId);
        const double porezLinija =
            kolona("SELECT COALESCE(SUM(Sir_Porez), 0) FROM Si_Rac WHERE Zir_Id = :z", zirId);
        EXPECT_NEAR(vrednost, ZaokruziNaParno(linije, 2), 1e-9);
        EXPECT_NEAR(porez, ZaokruziNaParno(porezLinija, 2), 1e-9);
        const bool imaPorez =
            kolona("SELECT Zir_Ima_Porez FROM Zi_Rac WHERE Zir_Id = :z", zirId) != 0;
        if (!imaPorez) {
            EXPECT_NEAR(porezLinija, 0, 1e-9) << "no tax without the flag";
        }
        const int brojLinija = int(kolona("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :z", zirId));
        std::map<QString, double> v = knjizne(zirId);
        if (brojLinija == 0) {
            EXPECT_TRUE(v.empty());
            EXPECT_FALSE(KnjizneVrednosti::imaIznos(tIznosiRacuna("IR"), zirId));
            return;
        }
        EXPECT_NEAR(v[tIznosiRacuna("KUPAC")], vrednost, 0.005);
        EXPECT_NEAR(v[tIznosiRacuna("ROBA - PRODAJNA VREDNOST")] + v[tIznosiRacuna("PDV")],
                    v[tIznosiRacuna("KUPAC")], 0.005)
            << "the voucher balances";
        // The revenue lines carry the lines' tax (whole-number rates).
        EXPECT_NEAR(
            kolona("SELECT COALESCE(SUM(Ip_Porez), 0) FROM Ir_Prihodi WHERE Zir_Id = :z", zirId),
            porezLinija, 0.005);
        EXPECT_NEAR(
            kolona("SELECT COALESCE(SUM(Ip_Iznos), 0) FROM Ir_Prihodi WHERE Zir_Id = :z", zirId),
            linije, 0.005);
        // Per rate the voucher books what the revenue lines (and so the VAT books) hold.
        const PoStopama prihodi = prihodiPoStopama(zirId);
        PoStopama knjizno;
        knjizne(zirId, &knjizno);
        for (const auto& [porId, x] : prihodi) {
            EXPECT_NEAR(knjizno[porId].first, ZaokruziNaParno(x.first, 2), 1e-9)
                << "value without tax at rate " << porId;
            EXPECT_NEAR(knjizno[porId].second, ZaokruziNaParno(x.second, 2), 1e-9)
                << "tax at rate " << porId;
        }
    }

    int kupac = 0, magacin = 0, robaA = 0, uslugaU = 0;
};

// Each writer in turn on one invoice, the totals expected after it.
TEST_F(IznosiRacunaDb, ZbiroviPosleSvakogPisca) {
    const int z = racun();
    int prva = 0, druga = 0;
    struct Korak {
        const char* opis;
        std::function<bool()> radnja;
        double vrednost, porez;
    };
    const Korak koraci[] = {
        {"lines in",
         [&] {
             return (prva = stavka(z, robaA, 4, 1.5, 550)) > 0 &&
                    (druga = stavka(z, uslugaU, 4, 2, 275)) > 0;
         },
         1650, 275},
        {"a line with cents", [&] { return stavka(z, robaA, 2, 0.333, 10.01, 2.5) > 0; }, 1653.51,
         275.26},
        {"a quantity changed", [&] { return promeniKolicinu(druga, 2.25); }, 1736.01, 289.01},
        {"tax flag cleared", [&] { return postaviPorez(z, false); }, 1447, 0},
        {"tax flag set", [&] { return postaviPorez(z, true); }, 1736.01, 289.01},
        {"a line deleted", [&] { return clsSir().Brisi(prva); }, 746.01, 124.01},
    };
    for (const Korak& k : koraci) {
        ASSERT_TRUE(k.radnja()) << k.opis;
        EXPECT_NEAR(kolona("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", z), k.vrednost,
                    0.005)
            << k.opis;
        EXPECT_NEAR(kolona("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :z", z), k.porez, 0.005)
            << k.opis;
        proveri(z, k.opis);
    }
    // The last lines deleted: nothing stays on the header, and nothing is there to post.
    clsSir l;
    l.NapuniListu(z);
    std::vector<int> ids;
    for (RecordSet& rs = l.rsLista; !rs.Eof(); rs.MoveNext())
        ids.push_back(rs.value(tIznosiRacuna("Sir_Id")).toInt());
    for (int id : ids) ASSERT_TRUE(clsSir().Brisi(id));
    EXPECT_NEAR(kolona("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", z), 0, 1e-9);
    EXPECT_NEAR(kolona("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :z", z), 0, 1e-9);
    proveri(z, "empty");
}

// Each line's value and tax stored to the cent; the header, the revenue lines and the voucher are
// the sums of the stored lines: 3.333 x 99.99 less 7.5 % at 20 % and 2.5 x 40.01 at 10 % give
// 308.27 + 61.65 and 100.02 + 10.00 (100.025 half to even), tax 71.65 where the rounded sum of
// the unrounded tax is 71.66.
TEST_F(IznosiRacunaDb, LinijeNaCent) {
    struct Linija {
        int porId;
        double kolicina, cena, rabat, porez, vrednost;
    };
    struct Slucaj {
        const char* opis;
        std::vector<Linija> linije;
        double vrednost, porez;
    };
    const Slucaj slucajevi[] = {
        {"dve stope",
         {{4, 3.333, 99.99, 7.5, 61.65, 369.92}, {5, 2.5, 40.01, 0, 10.00, 110.02}},
         479.94,
         71.65},
        // 1631.5836 at 0 % and 582.0083 + 116.4017 at 20 %: the lines to the cent make 582.00
        // + 116.40 at 20 %, which the voucher books per rate as the revenue lines do.
        {"nula i 20 %",
         {{1, 7.145, 248.21, 8, 0, 1631.58},
          {4, 2.744, 31.27, 0, 17.16, 102.96},
          {4, 5.939, 83.55, 0, 99.24, 595.44}},
         2329.98,
         116.40},
        {"tri puta 1.675",
         {{4, 1, 1.675, 0, 0.34, 2.02}, {4, 1, 1.675, 0, 0.34, 2.02}, {4, 1, 1.675, 0, 0.34, 2.02}},
         6.06,
         1.02},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = racun();
        double osnovica = 0;
        for (const Linija& l : c.linije) {
            const int sirId = stavka(z, robaA, l.porId, l.kolicina, l.cena, l.rabat);
            ASSERT_GT(sirId, 0);
            EXPECT_NEAR(kolona("SELECT Sir_Porez FROM Si_Rac WHERE Sir_Id = :z", sirId), l.porez,
                        1e-9);
            EXPECT_NEAR(kolona("SELECT Sir_Vrednost FROM Si_Rac WHERE Sir_Id = :z", sirId),
                        l.vrednost, 1e-9);
            osnovica += l.vrednost - l.porez;
        }
        EXPECT_NEAR(kolona("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", z), c.vrednost,
                    1e-9);
        EXPECT_NEAR(kolona("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :z", z), c.porez, 1e-9);
        EXPECT_NEAR(
            kolona("SELECT COALESCE(SUM(Ip_Porez), 0) FROM Ir_Prihodi WHERE Zir_Id = :z", z),
            c.porez, 1e-9);
        std::map<QString, double> v = knjizne(z);
        EXPECT_NEAR(v[tIznosiRacuna("KUPAC")], c.vrednost, 1e-9);
        EXPECT_NEAR(v[tIznosiRacuna("PDV")], c.porez, 1e-9);
        EXPECT_NEAR(v[tIznosiRacuna("ROBA - PRODAJNA VREDNOST")], osnovica, 1e-9);
        proveri(z, c.opis);
    }
}

// A header save of an invoice with lines never writes stale totals; an invoice without lines
// (a value-only one) keeps what it is given.
TEST_F(IznosiRacunaDb, IzmenaZaglavlja) {
    const int z = racun();
    ASSERT_GT(stavka(z, robaA, 4, 1, 100), 0);
    clsZir h;
    ASSERT_TRUE(h.PostaviSvojstva(z));
    h.dblVrednost = 999.99;
    h.dblPorez = 1;
    ASSERT_EQ(h.Izmeni(z), z);
    EXPECT_NEAR(h.dblVrednost, 120, 1e-9);
    proveri(z, "header save");
    const int bez = racun();
    ASSERT_TRUE(h.PostaviSvojstva(bez));
    h.dblVrednost = 50.55;
    h.dblPorez = 8.43;
    ASSERT_EQ(h.Izmeni(bez), bez);
    EXPECT_NEAR(kolona("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", bez), 50.55, 1e-9);
}

// A batch (the runs, the import, the copies) recomputes each invoice's totals once, before its
// commit; without its end nothing of it stays.
TEST_F(IznosiRacunaDb, Paket) {
    const int z1 = racun(), z2 = racun(false);
    {
        PaketStavki p;
        ASSERT_GT(stavka(z1, robaA, 4, 3, 333.33, 10), 0);
        ASSERT_GT(stavka(z2, uslugaU, 3, 1.25, 80.08), 0);
        ASSERT_GT(stavka(z1, uslugaU, 2, 0.5, 19.99), 0);
        p.Zavrsi();
    }
    // 899.99 + 180.00 and 10.00 + 0.80 (9.995 half to even), each line to the cent.
    EXPECT_NEAR(kolona("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", z1), 1090.79, 1e-9);
    EXPECT_NEAR(kolona("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", z2), 100.1, 0.005);
    proveri(z1, "batch, with tax");
    proveri(z2, "batch, without tax");
}

// Two revenue groups of 8.3367 + 1.6673 each, their lines stored to the cent as 8.34 + 1.67:
// the buyer is the invoice's 20.02, the tax 3.34 and the values without tax 16.68, the sums of
// the stored lines (the rounded sum of the unrounded groups is 20.01).
TEST_F(IznosiRacunaDb, ZaokruzivanjeGrupa) {
    const int z = racun();
    ASSERT_GT(stavka(z, robaA, 4, 3, 2.7788888888889), 0);
    ASSERT_GT(stavka(z, uslugaU, 4, 3, 2.7788888888889), 0);
    std::map<QString, double> v = knjizne(z);
    EXPECT_NEAR(v[tIznosiRacuna("KUPAC")], 20.02, 1e-9);
    EXPECT_NEAR(v[tIznosiRacuna("PDV")], 3.34, 1e-9);
    EXPECT_NEAR(v[tIznosiRacuna("ROBA - PRODAJNA VREDNOST")], 16.68, 1e-9);
    EXPECT_NEAR(kolona("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", z), 20.02, 1e-9);
}

// Random invoices with cents: 2 to 20 lines at the seeded rates with discounts, then changes,
// deletes and tax-flag switches; after every step the totals and the voucher hold.
TEST_F(IznosiRacunaDb, SlucajniRacuni) {
    std::mt19937 g(20261228);
    const int stope[] = {1, 2, 3, 4};
    const auto uPare = [&](int od, int do_) {
        return std::uniform_int_distribution<int>(od, do_)(g) / 100.0;
    };
    for (int n = 0; n < 12; ++n) {
        const int z = racun(g() % 4 != 0);
        const int brojLinija = 2 + int(g() % 19);
        std::vector<int> linije;
        for (int i = 0; i < brojLinija; ++i) {
            const int id = stavka(z, g() % 2 ? robaA : uslugaU, stope[g() % 4],
                                  std::uniform_int_distribution<int>(1, 5000)(g) / 1000.0,
                                  uPare(1, 99999), g() % 3 ? 0 : uPare(0, 3000));
            ASSERT_GT(id, 0);
            linije.push_back(id);
            proveri(z, "invoice " + std::to_string(n) + ", line " + std::to_string(i));
        }
        for (int k = 0; k < 4; ++k) {
            const int i = int(g() % linije.size());
            switch (g() % 3) {
                case 0:
                    ASSERT_TRUE(promeniKolicinu(linije[size_t(i)], uPare(1, 99999) / 10));
                    break;
                case 1:
                    if (linije.size() > 1) {
                        ASSERT_TRUE(clsSir().Brisi(linije[size_t(i)]));
                        linije.erase(linije.begin() + i);
                    }
                    break;
                default:
                    ASSERT_TRUE(postaviPorez(
                        z, kolona("SELECT Zir_Ima_Porez FROM Zi_Rac WHERE Zir_Id = :z", z) == 0));
            }
            proveri(z, "invoice " + std::to_string(n) + ", change " + std::to_string(k));
        }
    }
}

}  // namespace
