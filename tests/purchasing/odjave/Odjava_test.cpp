// Consignment sign-offs: the three derived sums, the item's value in cents and the header's
// value after every item writer (whole or nothing), numbering per firm and year, the delete
// with items, the consignor's names, and the side the sign-off chooser adds through.
#include "data/Shema.h"
#include "purchasing/odjave/clsSukOdjava.h"
#include "purchasing/odjave/clsZukOdjava.h"
#include "stock/izbor/DokumentiIzbora.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/pozicije/OdjavaKomisiona.h"
#include "stock/pozicije/clsSLG.h"
#include "tests/purchasing/odjave/OdjaveDb.h"

#include <cmath>

using namespace zorel;

namespace {

class OdjavaDb : public test::OdjaveDb {};

// Each row: the items, then the expected purchase value (the rounded items' sum), rebate sum
// and selling value.
TEST_F(OdjavaDb, SumeOdjave) {
    struct Red {
        double kol, pros, rabat, prod;
    };
    struct Slucaj {
        std::vector<Red> stavke;
        double nabavna, rabat, prodajna;
    };
    const Slucaj slucajevi[] = {
        {{{3, 10.5, 20, 12}}, 31.5, 7.875, 36},
        {{{2.5, 10.99, 0, 13.5}}, 27.48, 0, 33.75},
        {{{3.333, 99.99, 10, 120.01}, {2.5, 10.99, 0, 0}},
         333.27 + 27.48,
         3.333 * 99.99 * 10 / 90,
         3.333 * 120.01},
        {{}, 0, 0, 0},
    };
    int rbr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(++rbr);
        const int zuo = odjava(rbr, QString::number(rbr));
        for (const Red& r : c.stavke) ASSERT_GT(stavka(zuo, a, r.kol, r.pros, r.rabat, r.prod), 0);
        clsZukOdjava z;
        ASSERT_TRUE(z.PostaviSvojstva(zuo));
        EXPECT_NEAR(z.dblVrednost, c.nabavna, 1e-9);
        EXPECT_NEAR(z.dblRabat, c.rabat, 1e-9);
        EXPECT_NEAR(z.dblProdVrednost, c.prodajna, 1e-9);
        EXPECT_NEAR(vrednostZaglavlja(zuo), c.nabavna, 1e-9);
        z.NapuniListu();
        ASSERT_TRUE(z.rsLista.Find(s("Zuo_Id = ") + QString::number(zuo)));
        // Without items the list's sums are empty.
        EXPECT_EQ(z.rsLista.value(s("Rabat")).isNull(), c.stavke.empty());
    }
}

// A rebate of 100 or more is refused by every writer; a stored one counts 0 in the sum.
TEST_F(OdjavaDb, RabatOdSto) {
    const int zuo = odjava(1, s("1"));
    EXPECT_EQ(stavka(zuo, a, 3, 10.5, 100), -1);
    const int suo = stavka(zuo, a, 3, 10.5, 20);
    ASSERT_GT(suo, 0);
    clsSukOdjava st;
    ASSERT_TRUE(st.PostaviSvojstva(suo));
    st.dblRabat = 120;
    EXPECT_EQ(st.Izmeni(suo), -1);
    Sql::izvrsi(db(), s("UPDATE Suk_Odjava SET Suo_Rabat = 100"));
    clsZukOdjava z;
    ASSERT_TRUE(z.PostaviSvojstva(zuo));
    EXPECT_EQ(z.dblRabat, 0);
    EXPECT_NEAR(z.dblVrednost, 31.5, 1e-9);
}

// The stored value follows add, change and delete; a failure at any point of a change or a
// delete leaves items and header as they were.
TEST_F(OdjavaDb, VrednostZaglavljaCeloIliNista) {
    const int zuo = odjava(1, s("1"));
    const int s1 = stavka(zuo, a, 3.333, 99.99);
    const int s2 = stavka(zuo, b, 2.5, 10.99);
    EXPECT_NEAR(vrednostZaglavlja(zuo), 333.27 + 27.48, 1e-9);

    const auto celoIliNista = [&](const std::function<bool()>& radnja) {
        const QString pre = otisak();
        for (int n = 1; n < 50; ++n) {
            SCOPED_TRACE(n);
            TestKuka::resetuj();
            TestKuka::postavi(n);
            const bool ok = radnja();
            const bool palo = TestKuka::brojTacaka() >= n;
            TestKuka::resetuj();
            if (!palo) return ok;
            EXPECT_FALSE(ok);
            EXPECT_EQ(otisak(), pre);
        }
        return false;
    };
    clsSukOdjava st;
    ASSERT_TRUE(st.PostaviSvojstva(s1));
    st.dblKolicina = 1.5;
    ASSERT_TRUE(celoIliNista([&] { return st.Izmeni(s1) == s1; }));
    EXPECT_NEAR(vrednostZaglavlja(zuo), 149.98 + 27.48, 1e-9);  // 1.5 x 99.99 = 149.985, to even
    ASSERT_TRUE(celoIliNista([&] { return st.Brisi(s2); }));
    EXPECT_NEAR(vrednostZaglavlja(zuo), 149.98, 1e-9);
    ASSERT_TRUE(celoIliNista([&] {
        try {
            return stavka(zuo, b, 2, 0.5) > 0;
        } catch (const std::exception&) {
            return false;
        }
    }));
    EXPECT_NEAR(vrednostZaglavlja(zuo), 150.98, 1e-9);
    ASSERT_TRUE(st.Brisi(s1));
    const int treca = Sql::skalar(db(), s("SELECT MAX(Suo_Id) FROM Suk_Odjava")).toInt();
    ASSERT_TRUE(st.Brisi(treca));
    EXPECT_EQ(vrednostZaglavlja(zuo), 0);
    EXPECT_EQ(clsSukOdjava::SumirajVrednosti(zuo), 0);
}

// The ordinal and number count the firm's sign-offs (through the location's firm) dated in
// today's year; the number's leading digits compare as numbers.
TEST_F(OdjavaDb, NumeracijaPoFirmi) {
    test::dodajFirmu(db(), 2);
    const int lager2 =
        id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES (2, 1, "
             "'Druga') RETURNING Zlg_Id"));
    clsZukOdjava z;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti());
    EXPECT_EQ(z.lngRedBr, 1);
    EXPECT_EQ(z.strBrdok, s("0001/26K"));
    EXPECT_EQ(z.lngZlgId, -1);
    EXPECT_EQ(z.datDatum.date(), QDate(2026, 6, 20));

    odjava(40, s("0040/25K"), test::danOdjave(2025, 12, 31));
    odjava(70, s("0070/26K"), test::danOdjave(2026, 3, 1), false, lager2);
    odjava(6, s("0009/26K"));
    odjava(7, s("12/26"));
    ASSERT_TRUE(z.PostaviInicijalneVrednosti());
    EXPECT_EQ(z.lngRedBr, 8);
    EXPECT_EQ(z.strBrdok, s("0010/26K"));
    odjava(8, s("9999/26K"));
    ASSERT_TRUE(z.PostaviInicijalneVrednosti());
    EXPECT_EQ(z.strBrdok, s("10000/26K"));

    sesija().lngKomId = 2;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti());
    EXPECT_EQ(z.lngRedBr, 71);
    EXPECT_EQ(z.strBrdok, s("0071/26K"));
    z.NapuniListu();
    EXPECT_EQ(z.rsLista.RecordCount(), 1);
    sesija().lngKomId = 1;
}

// The header's fields as stored and loaded, the check of the location, the delete with items.
TEST_F(OdjavaDb, ZaglavljeIBrisanje) {
    test::TestRukovalac poruke;
    sesija().blnKorisnickeAktivnosti = true;
    Sql::izvrsi(db(), s("UPDATE Tabele SET Tab_Dodaj = -1, Tab_Izmeni = -1, Tab_Brisi = -1 WHERE "
                        "Tab_Naziv = 'Zuk_Odjava'"));
    clsZukOdjava z;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti());
    z.lngFlId = fl;
    EXPECT_EQ(z.Dodaj(), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Odjava"));
    EXPECT_EQ(poruke.poruke[0].tekst, s("Dobavlja~ je obavezan za unos!"));
    EXPECT_EQ(Sql::skalar(db(), s("SELECT COUNT(*) FROM Zuk_Odjava")).toInt(), 0);

    z.lngZlgId = lager;
    z.strNapomena = s("");
    z.blnRate = true;
    z.datDatum = QDateTime();
    const int zuo = z.Dodaj();
    ASSERT_GT(zuo, 0);
    clsZukOdjava u;
    ASSERT_TRUE(u.PostaviSvojstva(zuo));
    EXPECT_EQ(u.lngPlId, 0);
    EXPECT_EQ(u.lngFlId, fl);
    EXPECT_EQ(u.strFl, s("Petrovi} Marko"));
    EXPECT_EQ(u.strLager, s("Prodavnica"));
    EXPECT_TRUE(u.blnRate);
    EXPECT_FALSE(u.datDatum.isValid());
    EXPECT_TRUE(Sql::skalar(db(), s("SELECT Zuo_Napomena FROM Zuk_Odjava")).isNull());
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Zuo_Proknjizeno FROM Zuk_Odjava")).toInt(), 0);
    EXPECT_EQ(Sql::skalar(db(),
                          s("SELECT COUNT(*) FROM Korisnicke_Aktivnosti WHERE Ka_Tabela = "
                            "'Zuk_Odjava' AND Ka_Ident = :z"),
                          {{s("z"), zuo}})
                  .toInt(),
              1);
    // A typed value lasts until the next item change.
    u.dblVrednost = 1234.56;
    ASSERT_EQ(u.Izmeni(zuo), zuo);
    EXPECT_NEAR(vrednostZaglavlja(zuo), 1234.56, 1e-9);
    ASSERT_GT(stavka(zuo, a, 1, 2), 0);
    EXPECT_NEAR(vrednostZaglavlja(zuo), 2, 1e-9);

    ASSERT_TRUE(u.Brisi(zuo));
    EXPECT_EQ(Sql::skalar(db(), s("SELECT COUNT(*) FROM Suk_Odjava")).toInt(), 0);
    EXPECT_FALSE(u.Brisi(zuo));
    sesija().blnKorisnickeAktivnosti = false;
}

// The chooser's side adds an item with its value and the header's; the signed-off lines are
// what a sign-off of the location no longer owes, by the instalment flag.
TEST_F(OdjavaDb, StranaIzboraIOdjavljeno) {
    const auto strana = DokumentiIzbora::odjava();
    ASSERT_TRUE(strana);
    const int zuo = odjava(1, s("1"));
    DokumentiIzbora::StavkaOdjave l{.lngZuoId = zuo,
                                    .lngRobId = a,
                                    .dblKolicina = 3.333,
                                    .dblRabat = 10,
                                    .dblProdCen = 120,
                                    .dblProsCen = 99.99};
    const int suo = strana->Dodaj(l);
    ASSERT_GT(suo, 0);
    ASSERT_TRUE(strana->Izmeni(suo, l));
    EXPECT_NEAR(vrednostZaglavlja(zuo), 333.27, 1e-9);
    clsSukOdjava st;
    ASSERT_TRUE(st.PostaviSvojstva(suo));
    EXPECT_EQ(st.lngRedBr, 1);
    EXPECT_EQ(st.strSifra, s("A1"));

    Sql::izvrsi(db(), s("UPDATE Zuk_Odjava SET Zuo_Rate = -1"));
    const RecordSet r =
        Sql::upit(db(), s("SELECT Zlg_Id, Rob_Id, Kolicina, Rate FROM (") +
                            OdjavaKomisiona::upit(OdjavaKomisiona::Vrsta::Odjave) + s(") u"));
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.value(s("Zlg_Id")).toInt(), lager);
    EXPECT_NEAR(r.value(s("Kolicina")).toDouble(), 3.333, 1e-9);
    EXPECT_EQ(r.value(s("Rate")).toInt(), 1);
}

// The sold goods the chooser offers for a sign-off: what the card issued from the consignment
// location up to the day, less what the sign-offs of that location already reported.
TEST_F(OdjavaDb, IzborBezOdjavljenog) {
    Shema::izvrsiDdl(db(), s("CREATE TABLE Test_Prodaja (Id INTEGER, Zlg_Id INTEGER, Rob_Id "
                             "INTEGER, Datum DATETIME, Kol_Izl DOUBLE PRECISION);\n"));
    Sql::zaboraviKatalog();
    const QString kod = s("TPRO");
    IzvoriKartice::registruj(
        kod, {.upit = s("SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Id AS ID, 'TPRO' AS Dnev_Dok, Id "
                        "AS Dnev_Red_Br, 'Proba' AS Dnev_Opis, NULL AS Dok_Id, NULL AS Pl_Id, "
                        "Datum, '1' AS Br_Dok, 0 AS Kol_Ul, Kol_Izl, 0 AS Pros_cen, 0 AS "
                        "Nab_Vred_Ul, 0 AS Nab_Vred_Izl, 0 AS Prod_Cen, 0 AS Prod_Vred_Ul, 0 AS "
                        "Prod_Vred_Izl FROM Test_Prodaja"),
              .vrsta = IzvoriKartice::Vrsta::Izdavanje});
    IzvoriKartice::obnovi(db());
    const int komision =
        id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Komision, Zlg_Aktivan) "
             "VALUES (1, 2, 'Komision', -1, -1) RETURNING Zlg_Id"));
    const int r = roba(s("K1"), 4, 100, pl);
    pozicija(r, 0, 10, 12, komision);
    Sql::izvrsi(db(), s("INSERT INTO Test_Prodaja VALUES (1, :z, :r, :d, 10)"),
                {{s("z"), komision}, {s("r"), r}, {s("d"), test::danOdjave(2026, 5, 2)}});
    const auto ostalo = [&] {
        clsSLG slg;
        slg.NapuniListuZaOdjavu(komision, pl, 0, test::danOdjave(2026, 5, 31), {}, s("SVE"));
        return slg.rsLista.RecordCount() ? slg.rsLista.value(s("Stanje")).toDouble() : 0.0;
    };
    EXPECT_NEAR(ostalo(), 10, 1e-9);
    const int zuo = odjava(1, s("1"), test::danOdjave(2026, 5, 31), false, komision);
    ASSERT_GT(stavka(zuo, r, 3.333, 99.99), 0);
    // A sign-off of another location reports nothing of this one.
    ASSERT_GT(stavka(odjava(2, s("2")), r, 5, 1), 0);
    EXPECT_NEAR(ostalo(), 10 - 3.333, 1e-9);
    IzvoriKartice::odjavi(kod);
    IzvoriKartice::obnovi(db());
    Sql::izvrsi(db(), s("DROP TABLE Test_Prodaja"));
    Sql::zaboraviKatalog();
}

}  // namespace
