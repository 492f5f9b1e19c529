// Shortages, surpluses and write-offs: posting and unposting of each kind with the automatic
// levelling, whole or nothing, the posted guard, deletion with its journal rows and the output
// VAT book's list.
#include "data/Sesija.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/korekcije/clsManjak.h"
#include "tests/stock/nivelacije/Lager.h"

#include <cmath>
#include <map>

using namespace zorel;

namespace {

QString sk(const char* t) { return QString::fromLatin1(t); }
QDateTime danKor(int d) { return QDateTime(QDate(2025, 6, d), QTime(0, 0)); }

class KorekcijeDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        veleprodaja =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
               "(1, 2, 'Magacin', -1) RETURNING Zlg_Id");
    }
    void TearDown() override {
        sesija().lngKomId = 0;
        LagerDb::TearDown();
    }
    QString otisakKor() {
        return otisak({sk("Zag_Manjak"), sk("Stv_Manjak"), sk("Zag_Visak"), sk("Stv_Visak"),
                       sk("Zag_Rash"), sk("Stv_Rash")});
    }
    double kolona(const VrstaKorekcije& v, const char* ostatak, int sid) {
        return broj(sk("SELECT ") + kolonaStavkeKorekcije(v, ostatak) + sk(" FROM ") +
                        QLatin1String(v.stavke) + sk(" WHERE ") + kolonaStavkeKorekcije(v, "_Id") +
                        sk(" = :i"),
                    {{sk("i"), sid}});
    }
    int veleprodaja = 0;
};

// Each kind moves its lines, writes the prices it moved at back, levels what leaves a location
// at selling prices at another selling price, and unposting brings everything back exactly.
TEST_F(KorekcijeDb, KnjizenjePoVrstama) {
    struct Slucaj {
        const char* opis;
        KodKorekcije kod;
        bool maloprodaja;
        double kolicina, prodCena;    // the line (position: 10 @ 99.99, selling 149.99)
        int nivelisanih;              // levelling lines made
        double stanjePosle;           // the position's balance after posting
        double cenaPosle, prodPosle;  // the line after posting
        double prodVrednostIzlaza;    // the position's selling value out after posting
    };
    const Slucaj slucajevi[] = {
        {"manjak na nabavnom lageru", KodKorekcije::MANJ, false, 3.333, 139.99, 0, 6.667, 99.99,
         139.99, 0},
        {"manjak po istoj ceni", KodKorekcije::MANJ, true, 3.333, 149.99, 0, 6.667, 99.99, 149.99,
         3.333 * 149.99},
        {"manjak 3.333 po 139.99", KodKorekcije::MANJ, true, 3.333, 139.99, 1, 6.667, 99.99, 139.99,
         3.333 * 139.99},
        {"storno manjka", KodKorekcije::MANJ, true, -2, 149.99, 0, 12, 99.99, 149.99, -2 * 149.99},
        {"rashod po 139.99", KodKorekcije::RASH, true, 3.333, 139.99, 1, 6.667, 99.99, 139.99,
         3.333 * 139.99},
        {"rashod bez prodajne cene", KodKorekcije::RASH, true, 3.333, 0, 0, 6.667, 99.99, 0, 0},
        {"visak dobija cene pozicije", KodKorekcije::VIS, true, 2.5, 1, 0, 12.5, 99.99, 149.99, 0},
    };
    int k = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zlg = c.maloprodaja ? lager : veleprodaja;
        const int r = roba(sk("K%1").arg(++k));
        const int slg = pozicija(r, 10, 99.99, 149.99, zlg);
        const QStringList stanje{sk("Stv_Lag"), sk("Zag_Niv"), sk("Stv_Niv")};
        const QString pre = test::otisakTabela(db(), stanje);
        DokumentKorekcije d(c.kod);
        const int z =
            d.Dodaj(Korekcija{.zlgId = zlg, .redBr = k, .brDok = sk("1"), .datum = danKor(5)});
        ASSERT_GT(z, 0);
        EXPECT_EQ(id(sk("SELECT Kom_Id FROM ") + QLatin1String(d.vrsta().zaglavlje) +
                         sk(" WHERE ") + kolonaKorekcije(d.vrsta(), "_Id") + sk(" = :i"),
                     {{sk("i"), z}}),
                  1);
        const int sid = d.DodajStavku(StavkaKorekcije{.zId = z,
                                                      .redBr = 1,
                                                      .robId = r,
                                                      .kolicina = c.kolicina,
                                                      .cena = 1,
                                                      .prodCena = c.prodCena});
        ASSERT_GT(sid, 0);
        int i = z;
        ASSERT_TRUE(d.Proknjizi(i)) << poslednja().toStdString();
        EXPECT_NEAR(polje(slg, "Slg_Kol_Ul") - polje(slg, "Slg_Kol_Izl"), c.stanjePosle, 1e-9);
        EXPECT_NEAR(kolona(d.vrsta(), "_Cena", sid), c.cenaPosle, 1e-9);
        EXPECT_NEAR(kolona(d.vrsta(), "_Prod_Cena", sid), c.prodPosle, 1e-9);
        EXPECT_EQ(id(sk("SELECT COUNT(*) FROM Stv_Niv sn JOIN Zag_Niv z ON z.Zniv_Id = "
                        "sn.Zniv_Id WHERE z.Zniv_Dok_Osnov = :k AND z.Zniv_Ident = :i"),
                     {{sk("k"), QLatin1String(d.vrsta().kod)}, {sk("i"), z}}),
                  c.nivelisanih);
        if (c.nivelisanih) {
            // Levelled for the line's quantity at today's year, the position's price kept.
            EXPECT_NEAR(broj(sk("SELECT sn.Sniv_Kolicina FROM Stv_Niv sn JOIN Zag_Niv z ON "
                                "z.Zniv_Id = sn.Zniv_Id WHERE z.Zniv_Ident = :i AND "
                                "z.Zniv_Dok_Osnov = :k"),
                             {{sk("k"), QLatin1String(d.vrsta().kod)}, {sk("i"), z}}),
                        c.kolicina, 1e-9);
            EXPECT_TRUE(Sql::skalar(db(),
                                    sk("SELECT Zniv_Br_Dok FROM Zag_Niv WHERE Zniv_Ident "
                                       "= :i AND Zniv_Dok_Osnov = :k"),
                                    {{sk("k"), QLatin1String(d.vrsta().kod)}, {sk("i"), z}})
                            .toString()
                            .endsWith(sk("/26")));
            EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), 149.99, 1e-9);
        }
        if (c.maloprodaja && !d.vrsta().ulaz && c.prodCena != 0) {
            // What left at the line's price balances the position's selling value.
            EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul") - polje(slg, "Slg_Prod_Vred_Izl"),
                        c.stanjePosle * 149.99, 1e-6);
        }
        EXPECT_TRUE(Knjizenje::Proknjizeno(QLatin1String(d.vrsta().kod), z));
        EXPECT_FALSE(d.Proknjizi(i));  // already posted
        ASSERT_TRUE(d.Rasknjizi(i)) << poslednja().toStdString();
        EXPECT_FALSE(Knjizenje::Proknjizeno(QLatin1String(d.vrsta().kod), z));
        EXPECT_EQ(test::otisakTabela(db(), stanje), pre);
        EXPECT_FALSE(d.Rasknjizi(i));  // not posted
        Sql::izvrsi(db(), sk("DELETE FROM Dnevnik WHERE Dnev_Knj = 0"));
    }
}

// Reposting a shortage gives its levelling the journal number just below the shortage's own.
TEST_F(KorekcijeDb, PonovnoKnjizenjeIspodDokumenta) {
    const int r = roba(sk("A1"));
    pozicija(r, 10, 5, 8);
    clsManjak m;
    const int z = m.Dodaj(lager, 0, 1, sk("1"), danKor(5), {});
    m.DodajStavku(z, r, 1, 1, 0, 7.5);
    int i = z;
    ASSERT_TRUE(m.Proknjizi(i));
    ASSERT_TRUE(m.Rasknjizi(i));
    ASSERT_TRUE(m.Proknjizi(i)) << poslednja().toStdString();
    const int broj = clsDnevnik().DajRedniBrojKnjizenja(sk("MANJ"), z);
    const int znivId = id(sk("SELECT Zniv_Id FROM Zag_Niv WHERE Zniv_Dok_Osnov = 'MANJ'"));
    EXPECT_EQ(clsDnevnik().DajRedniBrojKnjizenja(sk("NIV"), znivId), broj - 1);
}

// Two lines leaving at other selling prices and one at its position's: one levelling numbered
// with today's year, holding the two lines numbered 1 and 2 at the line's quantity and price.
TEST_F(KorekcijeDb, JednaNivelacijaZaDveStavke) {
    const int a = roba(sk("A")), b = roba(sk("B")), c = roba(sk("C"));
    pozicija(a, 10, 99.99, 149.99);
    pozicija(b, 10, 5, 8);
    pozicija(c, 10, 5, 8);
    clsManjak m;
    const int z = m.Dodaj(lager, 0, 1, sk("1"), danKor(5), {});
    m.DodajStavku(z, a, 1, 3.333, 0, 139.99);
    m.DodajStavku(z, b, 2, 1, 0, 8);
    m.DodajStavku(z, c, 3, 2.5, 0, 7.5);
    int i = z;
    ASSERT_TRUE(m.Proknjizi(i)) << poslednja().toStdString();
    EXPECT_EQ(id(sk("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Dok_Osnov = 'MANJ' AND Zniv_Ident = "
                    ":z AND Zniv_Br_Dok = '0001/26'"),
                 {{sk("z"), z}}),
              1);
    const RecordSet rs = Sql::upit(
        db(),
        sk("SELECT s.Sniv_Red_Br, s.Rob_Id, s.Sniv_Kolicina, s.Sniv_Stara_Cena, "
           "s.Sniv_Nova_Cena FROM Stv_Niv s JOIN Zag_Niv z ON z.Zniv_Id = s.Zniv_Id WHERE "
           "z.Zniv_Ident = :z ORDER BY s.Sniv_Red_Br"),
        {{sk("z"), z}});
    QStringList redovi;
    RecordSet r = rs;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        redovi << QStringList{r.value(sk("Sniv_Red_Br")).toString(),
                              r.value(sk("Rob_Id")).toInt() == a ? sk("A") : sk("C"),
                              QString::number(r.value(sk("Sniv_Kolicina")).toDouble()),
                              QString::number(r.value(sk("Sniv_Stara_Cena")).toDouble()),
                              QString::number(r.value(sk("Sniv_Nova_Cena")).toDouble())}
                      .join(u'|');
    EXPECT_EQ(redovi, (QStringList{sk("1|A|3.333|149.99|139.99"), sk("2|C|2.5|8|7.5")}));
}

// The second of three lines refused: nothing of the posting stays, and the user hears which.
TEST_F(KorekcijeDb, OdbijenaStavkaNistaNeOstavlja) {
    const int a = roba(sk("A")), b = roba(sk("B")), c = roba(sk("C"));
    pozicija(a, 10, 5, 8);
    pozicija(b, 1, 5, 8);
    pozicija(c, 10, 5, 8);
    for (KodKorekcije kod : {KodKorekcije::MANJ, KodKorekcije::RASH}) {
        DokumentKorekcije d(kod);
        const int z = d.Dodaj(Korekcija{.zlgId = lager, .redBr = 1, .datum = danKor(5)});
        d.DodajStavku({.zId = z, .redBr = 1, .robId = a, .kolicina = 1, .prodCena = 7});
        d.DodajStavku({.zId = z, .redBr = 2, .robId = b, .kolicina = 5, .prodCena = 7});
        d.DodajStavku({.zId = z, .redBr = 3, .robId = c, .kolicina = 1, .prodCena = 7});
        const QString pre = otisakKor();
        int i = z;
        EXPECT_FALSE(d.Proknjizi(i));
        EXPECT_EQ(otisakKor(), pre);
        EXPECT_TRUE(poslednja().contains(sk("stavka 2"))) << poslednja().toStdString();
    }
}

// Fault injection over a levelled posting and its unposting: every failure leaves all as it was.
TEST_F(KorekcijeDb, GreskaUSvakojTacki) {
    const int r = roba(sk("A1"));
    pozicija(r, 10, 99.99, 149.99);
    clsManjak m;
    const int z = m.Dodaj(lager, 0, 1, sk("1"), danKor(5), {});
    m.DodajStavku(z, r, 1, 3.333, 0, 139.99);
    const QStringList tabele{sk("Zag_Manjak"), sk("Stv_Manjak")};
    uSvakojTacki(
        [&] {
            int i = z;
            return m.Proknjizi(i);
        },
        tabele);
    uSvakojTacki(
        [&] {
            int i = z;
            return m.Rasknjizi(i);
        },
        tabele);
}

// A posted document refuses line writes and deletion, writing nothing; deleting removes the
// journal rows of a shortage or surplus and leaves a write-off's.
TEST_F(KorekcijeDb, ZakljucanoIBrisanje) {
    const int r = roba(sk("A1"));
    pozicija(r, 10, 5, 8, veleprodaja);
    for (KodKorekcije kod : kodoviKorekcija()) {
        DokumentKorekcije d(kod);
        SCOPED_TRACE(d.vrsta().kod);
        const int z = d.Dodaj(Korekcija{.zlgId = veleprodaja, .redBr = 1, .datum = danKor(5)});
        const int sid = d.DodajStavku({.zId = z, .redBr = 1, .robId = r, .kolicina = 1});
        int i = z;
        ASSERT_TRUE(d.Proknjizi(i)) << poslednja().toStdString();
        const QString pre = otisakKor();
        EXPECT_EQ(d.DodajStavku({.zId = z, .redBr = 2, .robId = r, .kolicina = 1}), 0);
        EXPECT_FALSE(d.IzmeniStavku({.id = sid, .redBr = 1, .robId = r, .kolicina = 2}));
        EXPECT_FALSE(d.BrisiStavku(sid));
        EXPECT_FALSE(d.Brisi(z));
        EXPECT_EQ(otisakKor(), pre);
        ASSERT_TRUE(d.Rasknjizi(i));
        ASSERT_TRUE(d.Brisi(z));
        EXPECT_EQ(id(sk("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = :k AND Dnev_Ident = :i"),
                     {{sk("k"), QLatin1String(d.vrsta().kod)}, {sk("i"), z}}),
                  d.vrsta().brisiDnevnik ? 0 : 1);
        EXPECT_EQ(id(sk("SELECT COUNT(*) FROM ") + QLatin1String(d.vrsta().stavke)), 0);
    }
}

// A write-off from loan or from use writes the flag and the journal row only.
TEST_F(KorekcijeDb, RashodSaReversaIUpotrebe) {
    const int r = roba(sk("A1"));
    pozicija(r, 10, 5, 8);
    for (bool saReversa : {true, false}) {
        clsRashod rh;
        const int z = rh.Dodaj(0, 0, 1, sk("1"), danKor(5), saReversa, !saReversa, {});
        rh.DodajStavku(z, 0, 0, r, 1, 2, 5, 8);
        const QString pre = test::otisakTabela(db(), {sk("Stv_Lag"), sk("Stv_Rash")});
        int i = z;
        ASSERT_TRUE(rh.Proknjizi(i)) << poslednja().toStdString();
        EXPECT_EQ(test::otisakTabela(db(), {sk("Stv_Lag"), sk("Stv_Rash")}), pre);
        EXPECT_GT(clsDnevnik().DajRedniBrojKnjizenja(sk("RASH"), z), 0);
        ASSERT_TRUE(rh.Rasknjizi(i));
        Sql::izvrsi(db(), sk("DELETE FROM Dnevnik WHERE Dnev_Knj = 0"));
    }
}

// The output VAT book: one row per document, rate and position, the tax the selling value
// holds; the list's general and reduced taxes split by the same rule; open dates list all.
TEST_F(KorekcijeDb, ListaZaKir) {
    const int a = roba(sk("A18"), 3), b = roba(sk("B8"), 2), c = roba(sk("C0"), 1);
    clsManjak m;
    const int z = m.Dodaj(lager, 0, 1, sk("1"), danKor(5), {});
    m.DodajStavku(z, a, 1, 3.333, 99.99, 118);
    m.DodajStavku(z, b, 2, 2, 10, 10.8);
    m.DodajStavku(z, c, 3, 1, 5, 5);
    ASSERT_EQ(m.IzlistajZaKIR({}, {}), 0);
    std::map<double, std::pair<double, double>> redovi;
    for (m.rsKIR.MoveFirst(); !m.rsKIR.Eof(); m.rsKIR.MoveNext()) {
        EXPECT_EQ(m.rsKIR.value(sk("Zma_Id")).toInt(), z);
        if (m.rsKIR.value(sk("Por_Stopa")).toDouble() == 0) {
            EXPECT_EQ(m.rsKIR.value(sk("Por_Pozicija")).toString(), sk("001"));
        }
        redovi[m.rsKIR.value(sk("Por_Stopa")).toDouble()] = {m.rsKIR.value(sk("Duguje")).toDouble(),
                                                             m.rsKIR.value(sk("Porez")).toDouble()};
    }
    ASSERT_EQ(redovi.size(), 3u);
    EXPECT_NEAR(redovi[18].first, 3.333 * 118, 1e-9);
    EXPECT_NEAR(redovi[18].second, 3.333 * 18, 1e-9);
    EXPECT_NEAR(redovi[8].second, 2 * 0.8, 1e-9);
    EXPECT_NEAR(redovi[0].second, 0, 1e-9);
    m.Vidi(z);
    EXPECT_NEAR(m.rsZJedno.value(sk("Porez_18")).toDouble(), 3.333 * 18, 1e-9);
    EXPECT_NEAR(m.rsZJedno.value(sk("Porez_8")).toDouble(), 1.6, 1e-9);
    EXPECT_NEAR(m.rsZJedno.value(sk("Zma_Nabavna_Vrednost")).toDouble(), 3.333 * 99.99 + 25, 1e-9);
    // A period that leaves the document out.
    m.IzlistajZaKIR(danKor(6), danKor(30));
    EXPECT_EQ(m.rsKIR.RecordCount(), 0);
    // The VAT calculation's output tax reads the same lines.
    for (const auto& [kod, izvor] : clsPorez::izvoriPDV()) {
        if (kod != sk("MANJ")) continue;
        EXPECT_GT(izvor.poStopama(db(), 1, danKor(1), danKor(30)).RecordCount(), 0);
        EXPECT_EQ(izvor.poStopama(db(), 1, danKor(6), danKor(30)).RecordCount(), 0);
    }
}

// Today's rates by their classes: 20 % general, 10 % reduced, with cents. Then the VAT
// calculation's output tax of the shortage is what it books per rate, its lines' tax summed
// whole: at 20 % 55.544445 + 0.005 to 55.55 (each line to the cent would make 55.54).
TEST_F(KorekcijeDb, ListaZaKirPoKlasamaStopa) {
    const int a = roba(sk("A20"), 4), b = roba(sk("B10"), 5);
    clsManjak m;
    const int z = m.Dodaj(lager, 0, 1, sk("1"), danKor(5), {});
    m.DodajStavku(z, a, 1, 3.333, 80.01, 99.99);
    m.DodajStavku(z, b, 2, 2.5, 30.01, 40.01);
    m.Vidi(z);
    EXPECT_NEAR(m.rsZJedno.value(sk("Porez_18")).toDouble(), 3.333 * 99.99 * 20 / 120, 1e-9);
    EXPECT_NEAR(m.rsZJedno.value(sk("Porez_8")).toDouble(), 2.5 * 40.01 * 10 / 110, 1e-9);
    m.DodajStavku(z, roba(sk("C20"), 4), 3, 1, 0.02, 0.03);
    const auto vrednosti = dokumenti::citajKnjizneVrednosti(sk("MANJ"), z);
    ASSERT_TRUE(vrednosti.has_value());
    std::map<int, double> knjizeno;
    for (const dokumenti::KnjiznaVrednost& v : *vrednosti)
        if (v.element == sk("PDV")) knjizeno[v.porId] += v.vrednost;
    EXPECT_NEAR(knjizeno[4], 55.55, 1e-9);
    EXPECT_NEAR(knjizeno[5], 9.09, 1e-9);
    for (const auto& [kod, izvor] : clsPorez::izvoriPDV()) {
        if (kod != sk("MANJ")) continue;
        std::map<int, std::pair<double, double>> obracun;
        for (RecordSet r = izvor.poStopama(db(), 1, danKor(1), danKor(30)); !r.Eof();
             r.MoveNext()) {
            obracun[r.value(sk("Por_Id")).toInt()].first += r.value(sk("Osnovica")).toDouble();
            obracun[r.value(sk("Por_Id")).toInt()].second += r.value(sk("Iznos")).toDouble();
        }
        EXPECT_NEAR(obracun[4].second, knjizeno[4], 1e-9);
        EXPECT_NEAR(obracun[5].second, knjizeno[5], 1e-9);
        // 333.26667 + 0.03 with the tax: 333.30 less 55.55.
        EXPECT_NEAR(obracun[4].first, 277.75, 1e-9);
    }
}

}  // namespace

namespace {

// The booking values from the posted prices, each rounded to the cent: a shortage of 3.333 @
// 99.99 selling at 139.99 (18%), and one line of 2 @ 10 at 8%.
TEST_F(KorekcijeDb, KnjizneVrednosti) {
    const int a = roba(sk("A18"), 3), b = roba(sk("B8"), 2);
    pozicija(a, 10, 99.99, 139.99);
    pozicija(b, 10, 10, 10.8);
    struct Slucaj {
        KodKorekcije kod;
        std::map<QString, double> ocekivano;  // element (PDV: with the tax rate id) -> value
    };
    const Slucaj slucajevi[] = {
        {KodKorekcije::MANJ,
         {{sk("ROBA - NABAVNA VREDNOST"), 353.27},
          {sk("ROBA - PRODAJNA VREDNOST"), 488.19},
          {sk("PDV 3"), 71.17},
          {sk("PDV 2"), 1.60}}},
        {KodKorekcije::RASH,
         {{sk("ROBA - NABAVNA VREDNOST"), 353.27}, {sk("PDV 3"), 71.17}, {sk("PDV 2"), 1.60}}},
        {KodKorekcije::VIS,
         {{sk("ROBA - NABAVNA VREDNOST"), 353.27}, {sk("ROBA - PRODAJNA VREDNOST"), 488.19}}},
    };
    for (const Slucaj& c : slucajevi) {
        DokumentKorekcije d(c.kod);
        SCOPED_TRACE(d.vrsta().kod);
        const int z = d.Dodaj(Korekcija{.zlgId = lager, .redBr = 1, .datum = danKor(5)});
        d.DodajStavku({.zId = z, .redBr = 1, .robId = a, .kolicina = 3.333, .prodCena = 139.99});
        d.DodajStavku({.zId = z, .redBr = 2, .robId = b, .kolicina = 2, .prodCena = 10.8});
        int i = z;
        ASSERT_TRUE(d.Proknjizi(i)) << poslednja().toStdString();
        const auto v = dokumenti::citajKnjizneVrednosti(QLatin1String(d.vrsta().kod), z);
        ASSERT_TRUE(v.has_value());
        std::map<QString, double> dobijeno;
        for (const dokumenti::KnjiznaVrednost& r : *v)
            dobijeno[r.element == sk("PDV") ? sk("PDV %1").arg(r.porId) : r.element] = r.vrednost;
        ASSERT_EQ(dobijeno.size(), c.ocekivano.size());
        for (const auto& [element, iznos] : c.ocekivano)
            EXPECT_NEAR(dobijeno[element], iznos, 1e-9) << element.toStdString();
        ASSERT_TRUE(d.Rasknjizi(i));
        Sql::izvrsi(db(), sk("DELETE FROM Dnevnik WHERE Dnev_Knj = 0"));
    }
}

// Two lines of 1.5 at the selling price 10.03: the stock and the booking values move 30.09
// alike (15.045 twice, rounded once), a shortage out of the position and a surplus into it.
TEST_F(KorekcijeDb, DveStavkeJednimZaokruzivanjem) {
    const int a = roba(sk("C1"));
    const int slg = pozicija(a, 10, 6.01, 10.03);
    for (const KodKorekcije kod : {KodKorekcije::MANJ, KodKorekcije::VIS}) {
        DokumentKorekcije d(kod);
        SCOPED_TRACE(d.vrsta().kod);
        const double pre = polje(slg, "Slg_Prod_Vred_Ul") - polje(slg, "Slg_Prod_Vred_Izl");
        const int z = d.Dodaj(Korekcija{.zlgId = lager, .redBr = 1, .datum = danKor(5)});
        for (const int rb : {1, 2})
            d.DodajStavku({.zId = z, .redBr = rb, .robId = a, .kolicina = 1.5, .prodCena = 10.03});
        int i = z;
        ASSERT_TRUE(d.Proknjizi(i)) << poslednja().toStdString();
        const double pomak = polje(slg, "Slg_Prod_Vred_Ul") - polje(slg, "Slg_Prod_Vred_Izl") - pre;
        EXPECT_NEAR(std::fabs(pomak), 30.09, 1e-9);
        const auto v = dokumenti::citajKnjizneVrednosti(QLatin1String(d.vrsta().kod), z);
        ASSERT_TRUE(v.has_value());
        std::map<QString, double> dobijeno;
        for (const dokumenti::KnjiznaVrednost& r : *v) dobijeno[r.element] += r.vrednost;
        EXPECT_NEAR(dobijeno[sk("ROBA - PRODAJNA VREDNOST")], 30.09, 1e-9);
        EXPECT_NEAR(dobijeno[sk("ROBA - NABAVNA VREDNOST")], 18.03, 1e-9);
        ASSERT_TRUE(d.Rasknjizi(i));
        EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul") - polje(slg, "Slg_Prod_Vred_Izl"), pre, 1e-9);
        Sql::izvrsi(db(), sk("DELETE FROM Dnevnik WHERE Dnev_Knj = 0"));
    }
}

}  // namespace

namespace {

// A line's one serial-number movement follows its quantity: out for a shortage and a write-off,
// in for a surplus; with serial numbers off it is left alone; deleting the line removes it.
TEST_F(KorekcijeDb, SerijskiBrojeviPoVrsti) {
    const int r = roba(sk("SB"));
    const int sb = id(sk("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, 'X') "
                         "RETURNING Sb_Id"),
                      {{sk("r"), r}});
    for (bool ukljuceni : {false, true}) {
        sesija().blnSerijskiBrojevi = ukljuceni;
        for (KodKorekcije kod : kodoviKorekcija()) {
            DokumentKorekcije d(kod);
            SCOPED_TRACE(d.vrsta().kod);
            const int z = d.Dodaj(Korekcija{.zlgId = veleprodaja, .redBr = 1, .datum = danKor(5)});
            const int sid = d.DodajStavku({.zId = z, .redBr = 1, .robId = r, .kolicina = 1});
            Sql::izvrsi(db(),
                        sk("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, "
                           "Sbp_Ulaz, Sbp_Izlaz) VALUES (:sb, (SELECT Dok_Id FROM Dokument WHERE "
                           "Dok_Oznaka = :k), :i, 0, 1)"),
                        {{sk("sb"), sb}, {sk("k"), QLatin1String(d.vrsta().kod)}, {sk("i"), sid}});
            ASSERT_TRUE(d.IzmeniStavku({.id = sid, .redBr = 1, .robId = r, .kolicina = 3.333}));
            const Sql::Vezivanja i{{sk("i"), sid}};
            const double ulaz =
                broj(sk("SELECT Sbp_Ulaz FROM Serijski_Brojevi_Promene WHERE Sbp_Ident = :i"), i);
            const double izlaz =
                broj(sk("SELECT Sbp_Izlaz FROM Serijski_Brojevi_Promene WHERE Sbp_Ident = :i"), i);
            if (!ukljuceni) {
                EXPECT_EQ(ulaz, 0);
                EXPECT_EQ(izlaz, 1);
            } else {
                EXPECT_NEAR(ulaz, d.vrsta().ulaz ? 3.333 : 0, 1e-9);
                EXPECT_NEAR(izlaz, d.vrsta().ulaz ? 0 : 3.333, 1e-9);
            }
            ASSERT_TRUE(d.BrisiStavku(sid));
            EXPECT_EQ(
                id(sk("SELECT COUNT(*) FROM Serijski_Brojevi_Promene WHERE Sbp_Ident = :i"), i), 0);
        }
    }
    sesija().blnSerijskiBrojevi = false;
}

}  // namespace
