// The opening stock: headers and lines, posting to stock and its reversal whole or nothing,
// the journal's year opened by it, the making of a year's opening stocks from the card and its
// control, the reconstruction of the year before and the question whether to make them.
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/modLager.h"
#include "stock/pocetno/PocetnaStanja.h"
#include "stock/pocetno/clsSPS.h"
#include "stock/pocetno/clsZPS.h"
#include "stock/pozicije/clsSLG.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/ZameniKuku.h"

#include <cmath>

using namespace zorel;

namespace {

QDateTime danPS(int g, int m = 1, int d = 1) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

// A procedure of the catalogue replaced for the test's length.
struct ZamenaProcedure : test::ZameniKuku<Procedura> {
    ZamenaProcedure(const QString& ime, Procedura nova)
        : ZameniKuku(&KatalogProcedura::zameni, ime, std::move(nova)) {}
};

class PocetnoStanjeLageraDb : public test::LagerDb {
  protected:
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().strVrstaDelatnosti.clear();
        sesija().blnSerijskiBrojevi = false;
        LagerDb::TearDown();
    }

    int zaglavlje(const QDateTime& datum, int zlgId = 0, int redBr = 1) {
        clsZPS z;
        z.lngZlgId = zlgId > 0 ? zlgId : lager;
        z.lngRbr = redBr;
        z.datDatum = datum;
        const int id = z.Dodaj();
        EXPECT_GT(id, 0);
        return id;
    }
    int stavka(int zpsId, int robId, double kolicina, double pros, double prod, int porId = 0) {
        clsSPS s;
        s.lngRobId = robId;
        s.lngPorId = porId;
        s.dblKolicina = kolicina;
        s.dblProsCen = pros;
        s.dblProdCen = prod;
        const int id = s.Dodaj(zpsId);
        EXPECT_GT(id, 0);
        return id;
    }
    static bool proknjizi(int id) { return clsZPS().Proknjizi(id); }
    static bool rasknjizi(int id) { return clsZPS().Rasknjizi(id); }
    bool proknjizeno(int id) {
        return broj(s("SELECT Zps_Knj FROM Zag_Ps WHERE Zps_Id = :z"), {{s("z"), id}}) != 0;
    }
    int redovaDnevnika(int zps) {
        return id(s("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'PS' AND Dnev_Ident = :z"),
                  {{s("z"), zps}});
    }
    using LagerDb::id;
    // The position of the article in the fixture's location; 0 when none.
    int slg(int robId) {
        return id(
            s("SELECT COALESCE(MAX(Slg_Id), 0) FROM Stv_Lag WHERE Zlg_Id = :z AND Rob_Id = :r"),
            {{s("z"), lager}, {s("r"), robId}});
    }
    QString sve() { return otisak({s("Zag_Ps"), s("Stv_Ps"), s("Serijski_Brojevi_Promene")}); }
    int drugiLager(const char* naziv, bool komision = false, bool nasLager = false) {
        return id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                    "Zlg_Komision, Zlg_Nas_Lager) VALUES (1, 2, :n, -1, :k, :l) RETURNING Zlg_Id"),
                  {{s("n"), QLatin1String(naziv)},
                   {s("k"), komision ? -1 : 0},
                   {s("l"), nasLager ? -1 : 0}});
    }
    static QString s(const char* t) { return QLatin1String(t); }
};

// A new header's ordinal runs on over the years and its date is 1 January; the checks refuse
// a header without a location (the preset -1 too) or a date, writing nothing; a warehouse of
// 0 is stored as Null; the totals are narrowed by article type and group.
TEST_F(PocetnoStanjeLageraDb, ZaglavljeISume) {
    clsZPS z;
    ASSERT_TRUE(z.PostaviInicSvojstva());
    EXPECT_EQ(z.lngRbr, 1);
    EXPECT_EQ(z.lngZlgId, -1);
    EXPECT_EQ(z.datDatum, danPS(2026));
    for (const auto& [zlg, datum, poruka] :
         {std::tuple{-1, danPS(2026), "Lager je obavezan za unos!"},
          std::tuple{0, danPS(2026), "Lager je obavezan za unos!"},
          std::tuple{lager, QDateTime(), "Datum je obavezan za unos!"}}) {
        z.lngZlgId = zlg;
        z.datDatum = datum;
        EXPECT_EQ(z.Dodaj(), 0);
        EXPECT_EQ(poslednja(), QLatin1String(poruka));
        EXPECT_EQ(poruke.poruke.back().naslov, s("Po~etno stanje"));
    }
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Ps"), 0);

    z.lngZlgId = lager;
    z.lngMagId = -1;
    z.lngRbr = 7;
    z.datDatum = danPS(2025);
    const int staro = z.Dodaj();
    ASSERT_GT(staro, 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Ps WHERE Mag_Id IS NULL AND Kom_Id = 1"), 1);
    clsZPS nova;
    ASSERT_TRUE(nova.PostaviInicSvojstva());
    EXPECT_EQ(nova.lngRbr, 8);
    z.lngRbr = 9;
    EXPECT_EQ(z.Izmeni(staro), staro);
    EXPECT_EQ(id("SELECT Zps_Red_Br FROM Zag_Ps"), 9);

    const int grupa =
        id("INSERT INTO Grupe_Roba (Kom_Id, Tr_Id, Grp_Naziv) VALUES (1, 13, 'G') RETURNING "
           "Grp_Id");
    const int a = roba(s("A1")), b = roba(s("B1")), c = roba(s("C1"));
    Sql::izvrsi(db(), s("UPDATE Roba SET Grp_Id = :g WHERE Rob_Id = :r"),
                {{s("g"), grupa}, {s("r"), a}});
    Sql::izvrsi(db(), s("UPDATE Roba SET Tr_Id = 2 WHERE Rob_Id = :r"), {{s("r"), c}});
    stavka(staro, a, 3.333, 99.99, 149.99);
    stavka(staro, b, 2, 10.005, 20.5);
    stavka(staro, c, 1.5, 4, 6);
    struct Slucaj {
        int tr, grp;
        double nabavna, prodajna;
    };
    for (const Slucaj& k :
         {Slucaj{0, 0, 3.333 * 99.99 + 20.01 + 6, 3.333 * 149.99 + 41 + 9},
          Slucaj{13, 0, 3.333 * 99.99 + 20.01, 3.333 * 149.99 + 41},
          Slucaj{0, grupa, 3.333 * 99.99, 3.333 * 149.99}, Slucaj{2, grupa, 0, 0}}) {
        clsZPS p;
        ASSERT_TRUE(p.PostaviSvojstva(staro, k.tr, k.grp));
        EXPECT_NEAR(p.dblNabavnaVrednost, k.nabavna, 1e-9) << k.tr << " " << k.grp;
        EXPECT_NEAR(p.dblProdajnaVrednost, k.prodajna, 1e-9);
        EXPECT_EQ(p.ZlgNaziv, s("Prodavnica"));
        EXPECT_EQ(p.lngRbr, 9);
        EXPECT_EQ(p.lngMagId, 0);
    }
    z.NapuniListu();
    ASSERT_EQ(z.rsLista.RecordCount(), 1);
    EXPECT_NEAR(z.rsLista.value(s("Nabavna_Vrednost")).toDouble(), 3.333 * 99.99 + 26.01, 1e-9);
    EXPECT_FALSE(clsZPS().PostaviSvojstva(987654));
}

// A line added without a tax rate takes the article's, a change keeps what it is given; a line
// of an article with two serial numbers is listed twice; deleting a line takes its movements.
TEST_F(PocetnoStanjeLageraDb, Stavke) {
    const int z = zaglavlje(danPS(2026));
    const int a = roba(s("A1"), 3), b = roba(s("B1"), 3);
    const int sa = stavka(z, a, 2, 5, 7);
    const int sb = stavka(z, b, 1, 1, 1, 2);
    EXPECT_EQ(id("SELECT Por_Id FROM Stv_Ps WHERE Sps_Id = :s", {{s("s"), sa}}), 3);
    EXPECT_EQ(id("SELECT Por_Id FROM Stv_Ps WHERE Sps_Id = :s", {{s("s"), sb}}), 2);
    clsSPS l;
    ASSERT_TRUE(l.PostaviSvojstva(sb));
    l.lngPorId = 0;
    l.dblKolicina = 3.333;
    EXPECT_EQ(l.Izmeni(sb), sb);
    ASSERT_TRUE(l.PostaviSvojstva(sb));
    EXPECT_EQ(l.lngPorId, 0);
    EXPECT_DOUBLE_EQ(l.dblKolicina, 3.333);
    EXPECT_EQ(l.strRobSifra, s("B1"));
    int zz = z;
    EXPECT_TRUE(l.Postoji(zz, a));
    EXPECT_FALSE(l.Postoji(zz, roba(s("C1"))));

    for (const char* broj : {"S1", "S2"}) {
        const int sbId = id(s("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, :b) "
                              "RETURNING Sb_Id"),
                            {{s("r"), a}, {s("b"), QLatin1String(broj)}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, "
                      "Sbp_Ulaz) VALUES (:sb, 1, :s, 1)"),
                    {{s("sb"), sbId}, {s("s"), sa}});
    }
    // A change brings the line's serial-number movement to its quantity where the firm keeps
    // serial numbers.
    for (const bool serijski : {false, true}) {
        sesija().blnSerijskiBrojevi = serijski;
        ASSERT_TRUE(l.PostaviSvojstva(sa));
        l.dblKolicina = serijski ? 4.5 : 3;
        EXPECT_EQ(l.Izmeni(sa), sa);
        EXPECT_DOUBLE_EQ(broj(s("SELECT MAX(Sbp_Ulaz) FROM Serijski_Brojevi_Promene")),
                         serijski ? 4.5 : 1);
    }
    l.NapuniListu(zz);
    ASSERT_EQ(l.rsLista.RecordCount(), 3);
    l.rsLista.MoveFirst();
    EXPECT_EQ(l.rsLista.value(s("Sb_Broj")).toString().left(1), s("S"));
    EXPECT_DOUBLE_EQ(l.rsLista.value(s("Vrednost")).toDouble(), 4.5 * 5);
    l.NapuniListu(zz, 0, 12345);
    EXPECT_EQ(l.rsLista.RecordCount(), 0);
    ASSERT_TRUE(l.PostaviSvojstva(sa));
    EXPECT_EQ(l.strSerBr.left(1), s("S"));
    EXPECT_TRUE(l.Brisi(sa));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Serijski_Brojevi_Promene"), 0);
    EXPECT_TRUE(l.BrisiSveStavke(z));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Ps"), 0);
}

// Posting checks each line in article order: a negative quantity (below 4 decimals) stops
// unless the business kind is "BREM", a quantity without a purchase price stops; a stop leaves
// everything as before. The rest are received at their average and selling price into the
// positions of the new year, which hold the opening alone; unposting gives the year before back.
TEST_F(PocetnoStanjeLageraDb, KnjizenjeStavki) {
    struct Slucaj {
        const char* opis;
        double kolicina, pros, prod;
        const char* vrsta;
        const char* poruka;  // nullptr: posted
    };
    const Slucaj slucajevi[] = {
        {"skoro nula", -0.00004, 10, 20, "", nullptr},
        {"minus", -1, 10, 20, "", " nema koli~inu!!!"},
        {"minus u BREM", -1, 10, 20, "BREM", nullptr},
        {"bez nabavne cene", 5, 0.004, 20, "", " nema nabavnu cenu!!!"},
        {"nula bez cene", 0, 0, 0, "", nullptr},
        {"centi", 3.333, 99.99, 149.99, "", nullptr},
    };
    int n = 0;
    for (const Slucaj& k : slucajevi) {
        SCOPED_TRACE(k.opis);
        sesija().strVrstaDelatnosti = QLatin1String(k.vrsta);
        const int r = roba(QStringLiteral("R%1").arg(++n));
        const int prosla = zaglavlje(danPS(2025), 0, 100 + n);
        stavka(prosla, r, 5, 10, 20);
        ASSERT_TRUE(proknjizi(prosla)) << poslednja().toStdString();
        const int prva = roba(QStringLiteral("0%1").arg(n));  // first in code order
        const int z = zaglavlje(danPS(2026), 0, n);
        stavka(z, prva, 1.5, 2, 3);
        stavka(z, r, k.kolicina, k.pros, k.prod);
        poruke.poruke.clear();
        const QString pre = sve();
        const bool ok = proknjizi(z);
        if (k.poruka) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(poslednja(),
                      s("Roba: ") + QStringLiteral("R%1").arg(n) + QLatin1String(k.poruka));
            EXPECT_EQ(poruke.poruke.back().naslov, s("PS"));
            EXPECT_EQ(sve(), pre);
            continue;
        }
        ASSERT_TRUE(ok) << poslednja().toStdString();
        EXPECT_TRUE(proknjizeno(z));
        EXPECT_EQ(redovaDnevnika(z), 1);
        EXPECT_DOUBLE_EQ(polje(slg(prva), "Slg_Kol_Ul"), 1.5);
        const int p = slg(r);
        EXPECT_NEAR(polje(p, "Slg_Kol_Ul"), k.kolicina, 1e-9);
        if (k.kolicina > 0) {
            EXPECT_NEAR(polje(p, "Slg_Nab_Vred_Ul"), 3.333 * 99.99, 1e-9);
            EXPECT_NEAR(polje(p, "Slg_Prod_Vred_Ul"), 3.333 * 149.99, 0.005);
        }
        // Unposting takes every receipt back.
        const QString posle = sve();
        ASSERT_TRUE(rasknjizi(z)) << poslednja().toStdString();
        EXPECT_FALSE(proknjizeno(z));
        EXPECT_NEAR(polje(p, "Slg_Kol_Ul"), 5, 1e-9);
        EXPECT_NEAR(polje(p, "Slg_Nab_Vred_Ul"), 50, 1e-9);
        EXPECT_NEAR(polje(slg(prva), "Slg_Kol_Ul"), 0, 1e-12);
        EXPECT_NE(sve(), posle);
        // Its unposted journal row would stop the next posting of the year.
        ASSERT_TRUE(clsZPS().Brisi(z));
    }
    // An opening stock without lines posts its journal row and flag only.
    const QString pozicije = test::otisakTabela(db(), {s("Stv_Lag")});
    const int prazno = zaglavlje(danPS(2026), 0, 99);
    ASSERT_TRUE(proknjizi(prazno));
    EXPECT_TRUE(proknjizeno(prazno));
    EXPECT_EQ(redovaDnevnika(prazno), 1);
    EXPECT_EQ(test::otisakTabela(db(), {s("Stv_Lag")}), pozicije);
    // Posted already: false without a word. Unposted already: false after the journal's
    // refusal, nothing changed. The journal reaches the class by its code.
    poruke.poruke.clear();
    EXPECT_FALSE(proknjizi(prazno));
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
    QString kod = s("PS");
    int zps = prazno;
    ASSERT_TRUE(clsDnevnik().RasknjiziDokument(kod, zps));
    EXPECT_FALSE(proknjizeno(prazno));
    ASSERT_TRUE(clsDnevnik().ProknjiziDokument(kod, zps));
    EXPECT_TRUE(proknjizeno(prazno));
    EXPECT_EQ(redovaDnevnika(prazno), 1);
    ASSERT_TRUE(rasknjizi(prazno));
    const QString rasknjizeno = sve();
    EXPECT_FALSE(rasknjizi(prazno));
    EXPECT_EQ(poslednja(), s("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
    EXPECT_EQ(sve(), rasknjizeno);
}

// A receipt the stock side refuses stops the posting and rolls it back: a service with its own
// message, a refusal without a word (the position's read finds no article) saying the posting
// failed.
TEST_F(PocetnoStanjeLageraDb, OdbijenPrijem) {
    const int usluga = roba(s("U1"));
    Sql::izvrsi(db(), s("UPDATE Roba SET Tr_Id = 1 WHERE Rob_Id = :r"), {{s("r"), usluga}});
    const int z = zaglavlje(danPS(2026));
    stavka(z, roba(s("A1")), 2, 5, 7);
    const int l = stavka(z, usluga, 1, 5, 7);
    const QString pre = sve();
    EXPECT_FALSE(proknjizi(z));
    EXPECT_EQ(poslednja(), s("Usluge ne idu na lager!!!"));
    EXPECT_EQ(sve(), pre);

    clsSPS().Brisi(l);
    const QString bez = sve();
    poruke.poruke.clear();
    {
        const auto prazan = [](PozivProcedure& p) {
            p.vratiSkup(RecordSet::napravi({{QStringLiteral("Slg_Id"), AdoTip::adInteger, 4}}));
        };
        const ZamenaProcedure jedna(s("s_Stv_Lag_Za_Knjizenje"), prazan);
        const ZamenaProcedure dokumenta(s("s_Stv_Lag_Za_Knjizenje_Dokumenta"), prazan);
        EXPECT_FALSE(proknjizi(z));
    }
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poslednja(), s("Knji`enje nije uspelo."));
    EXPECT_EQ(poruke.poruke.back().naslov, s("PS"));
    EXPECT_EQ(sve(), bez);
}

// Whole or nothing: a failure at any data call of a posting and of an unposting leaves the
// tables as before.
TEST_F(PocetnoStanjeLageraDb, CeloIliNista) {
    const int a = roba(s("A1")), b = roba(s("B1"));
    pozicija(b, 2, 10, 20);
    const int z = zaglavlje(danPS(2026));
    stavka(z, a, 3.333, 99.99, 149.99);
    stavka(z, b, 1.25, 12.4, 20);
    uSvakojTacki([&] { return proknjizi(z); }, {s("Zag_Ps"), s("Stv_Ps")});
    EXPECT_TRUE(proknjizeno(z));
    uSvakojTacki([&] { return rasknjizi(z); }, {s("Zag_Ps"), s("Stv_Ps")});
    EXPECT_FALSE(proknjizeno(z));
}

// With postings in the year before, a year whose journal has an unposted row admits its other
// documents only once it has an opening stock; last year's opening stock is not unposted.
TEST_F(PocetnoStanjeLageraDb, GodinuOtvaraPocetnoStanje) {
    const int staro = zaglavlje(danPS(2025), 0, 1);
    stavka(staro, roba(s("A1")), 1, 1, 1);
    ASSERT_TRUE(proknjizi(staro));
    // Unposting is judged by today's year: last year's opening stock stays posted.
    const QString pre = sve();
    EXPECT_FALSE(rasknjizi(staro));
    EXPECT_EQ(poslednja(), s("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
    EXPECT_EQ(sve(), pre);
    for (const bool sPocetnim : {false, true}) {
        SCOPED_TRACE(sPocetnim);
        Sql::izvrsi(db(), s("DELETE FROM Dnevnik WHERE Dnev_Datum >= :d"), {{s("d"), danPS(2026)}});
        Sql::izvrsi(db(), s("UPDATE Zag_Probe SET Zp_Proknjizeno_Rob = 0"));
        if (sPocetnim) {
            const int novo = zaglavlje(danPS(2026), 0, 2);
            ASSERT_TRUE(proknjizi(novo)) << poslednja().toStdString();
        }
        const int i = sPocetnim ? 2 : 1;
        dokument(i);
        ASSERT_TRUE(proknjiziProbu(i)) << poslednja().toStdString();
        ASSERT_TRUE(rasknjiziProbu(i)) << poslednja().toStdString();
        poruke.poruke.clear();
        EXPECT_EQ(proknjiziProbu(i), sPocetnim);
        if (!sPocetnim) {
            ASSERT_GE(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke.front().tekst, s("Nemate po~etno stanje u teku}oj godini."));
        }
    }
}

// Deleting an opening stock takes its lines, their serial-number movements and its journal
// rows; a failed delete keeps them all.
TEST_F(PocetnoStanjeLageraDb, BrisanjeSaStavkama) {
    const int a = roba(s("A1"));
    const int z = zaglavlje(danPS(2026));
    const int l = stavka(z, a, 2, 5, 7);
    const int sb = id(s("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, 'S1') "
                        "RETURNING Sb_Id"),
                      {{s("r"), a}});
    Sql::izvrsi(db(),
                s("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, Sbp_Ulaz) "
                  "VALUES (:sb, 1, :s, 2)"),
                {{s("sb"), sb}, {s("s"), l}});
    ASSERT_TRUE(proknjizi(z));
    ASSERT_TRUE(rasknjizi(z));
    const QString pre = sve();
    TestKuka::postavi(2);
    EXPECT_FALSE(clsZPS().Brisi(z));
    TestKuka::resetuj();
    EXPECT_EQ(sve(), pre);
    EXPECT_TRUE(clsZPS().Brisi(z));
    for (const char* t : {"Zag_Ps", "Stv_Ps", "Serijski_Brojevi_Promene"})
        EXPECT_EQ(id(s("SELECT COUNT(*) FROM ") + s(t)), 0) << t;
    EXPECT_EQ(redovaDnevnika(z), 0);
}

// The year's opening stock made from the card of the year before equals its balances, at the
// card's average and the position's selling price; the control then finds nothing.
TEST_F(PocetnoStanjeLageraDb, NapravljenoIzKartice) {
    const int a = roba(s("A1")), b = roba(s("B1")), c = roba(s("C1"));
    const int z1 = zaglavlje(danPS(2025), 0, 1);
    stavka(z1, a, 5, 12, 20);
    stavka(z1, b, 3.333, 99.99, 149.99);
    stavka(z1, c, 0, 3, 4);
    const int z2 = zaglavlje(danPS(2025, 3, 1), 0, 2);
    stavka(z2, a, 2.5, 13.2, 20);
    ASSERT_TRUE(proknjizi(z1));
    ASSERT_TRUE(proknjizi(z2));

    clsSLG kontrola;
    kontrola.NapuniListuZaKontroluPS(lager, 2025, true, false, false, false);
    EXPECT_EQ(kontrola.rsLista.RecordCount(), 2);

    clsZPS z;
    ASSERT_TRUE(z.NapraviPocetnoStanje(lager, 2026));
    int novo = id("SELECT MAX(Zps_Id) FROM Zag_Ps");
    ASSERT_TRUE(z.PostaviSvojstva(novo));
    EXPECT_EQ(z.datDatum, danPS(2026));
    EXPECT_EQ(z.lngRbr, 3);
    EXPECT_EQ(z.lngMagId, 0);
    EXPECT_FALSE(z.blnKnj);
    clsSPS l;
    l.NapuniListu(novo);
    ASSERT_EQ(l.rsLista.RecordCount(), 2);
    l.rsLista.MoveFirst();
    EXPECT_EQ(l.rsLista.value(s("Rob_Id")).toInt(), a);
    EXPECT_DOUBLE_EQ(l.rsLista.value(s("Sps_Kolicina")).toDouble(), 7.5);
    EXPECT_NEAR(l.rsLista.value(s("Sps_Pros_Cen")).toDouble(), 12.40, 1e-9);
    EXPECT_DOUBLE_EQ(l.rsLista.value(s("Sps_Prod_Cen")).toDouble(), 20);
    l.rsLista.MoveNext();
    EXPECT_DOUBLE_EQ(l.rsLista.value(s("Sps_Kolicina")).toDouble(), 3.333);
    EXPECT_NEAR(l.rsLista.value(s("Sps_Pros_Cen")).toDouble(), 99.99, 1e-9);
    EXPECT_NEAR(l.rsLista.value(s("Sps_Prod_Cen")).toDouble(), 149.99, 1e-9);
    EXPECT_EQ(l.rsLista.value(s("Por_Id")).toInt(), 3);

    kontrola.NapuniListuZaKontroluPS(lager, 2025, true, false, false, false);
    EXPECT_EQ(kontrola.rsLista.RecordCount(), 0);
    kontrola.NapuniListuZaKontroluPS(lager, 2025, false, true, false, false);
    EXPECT_EQ(kontrola.rsLista.RecordCount(), 0);
    // A location that does not exist makes none.
    EXPECT_FALSE(z.NapraviPocetnoStanje(987654, 2026));
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
}

// Two years walked with cents: the opening stock made from the year before and posted leaves
// each position of the new year equal to its opening line, as re-summing the card gives it, and
// the card check finds nothing; an article the old year used up starts at 0. Unposting gives
// the old year's positions back, again in step with the card.
TEST_F(PocetnoStanjeLageraDb, OtvaranjeGodine) {
    const int a = roba(s("A1")), b = roba(s("B1")), c = roba(s("C1"));
    const int z1 = zaglavlje(danPS(2025), 0, 1);
    stavka(z1, a, 5, 12, 20);
    stavka(z1, b, 2.222, 99.99, 149.99);
    const int z2 = zaglavlje(danPS(2025, 3, 1), 0, 2);
    stavka(z2, a, 1.25, 12.35, 20);
    stavka(z2, c, 0, 3, 4);
    ASSERT_TRUE(proknjizi(z1));
    ASSERT_TRUE(proknjizi(z2));
    const auto neslaganja = [&] { return id("SELECT COUNT(*) FROM Q_Testiranje_Kartica"); };
    EXPECT_EQ(neslaganja(), 0);
    const QString staraGodina = test::otisakTabela(db(), {s("Stv_Lag")});

    ASSERT_TRUE(clsZPS().NapraviPocetnoStanje(lager, 2026));
    const int novo = id("SELECT MAX(Zps_Id) FROM Zag_Ps");
    ASSERT_TRUE(proknjizi(novo)) << poslednja().toStdString();
    struct Ocekivano {
        int robId;
        double kolicina, nabavna, prosek, prodajna;
    };
    for (const Ocekivano& o :
         {Ocekivano{a, 6.25, 75.4375, 12.07, 125}, Ocekivano{b, 2.222, 222.17778, 99.99, 333.28}}) {
        SCOPED_TRACE(o.robId);
        const int p = slg(o.robId);
        EXPECT_NEAR(polje(p, "Slg_Kol_Ul"), o.kolicina, 1e-9);
        EXPECT_NEAR(polje(p, "Slg_Kol_Izl"), 0, 1e-9);
        EXPECT_NEAR(polje(p, "Slg_Nab_Vred_Ul"), o.nabavna, 1e-9);
        EXPECT_NEAR(polje(p, "Slg_Nab_Vred_Izl"), 0, 1e-9);
        EXPECT_NEAR(polje(p, "Slg_Pros_Cen"), o.prosek, 1e-9);
        EXPECT_NEAR(polje(p, "Slg_Prod_Vred_Ul") - polje(p, "Slg_Prod_Vred_Izl"), o.prodajna,
                    0.005);
    }
    EXPECT_NEAR(polje(slg(c), "Slg_Kol_Ul"), 0, 1e-12);
    EXPECT_EQ(neslaganja(), 0);
    sesija().blnProveravatiLager = true;
    EXPECT_TRUE(modLager::ProveriLagerIKarticu(s("PS"), novo));
    sesija().blnProveravatiLager = false;

    ASSERT_TRUE(rasknjizi(novo)) << poslednja().toStdString();
    EXPECT_EQ(neslaganja(), 0);
    EXPECT_EQ(test::otisakTabela(db(), {s("Stv_Lag")}), staraGodina);
}

// The making of all opening stocks through its messages and dialogs: the year (another one
// confirmed), the chooser without the consignment locations of the firm's own stock and those
// with an opening stock in the year, one made per marked location, a failed one named.
TEST_F(PocetnoStanjeLageraDb, NapraviSvaPocetnaStanja) {
    const int drugi = drugiLager("Drugi");
    const int komision = drugiLager("Komision", true, true);
    const int sa = drugiLager("Sa PS");
    zaglavlje(danPS(2027), sa, 1);
    double godina = 2027;
    bool potvrdi = true;
    QList<int> ponudjeni;
    QList<int> oznaci;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (o->objectName() == QLatin1String("Izb_Broj")) {
            EXPECT_EQ(izbori::broj().strPredlog, s("2026"));
            izbori::broj().dblBroj = godina;
            izbori::broj().Izbor = potvrdi;
        } else if (auto* f = qobject_cast<F_Zlg_Izbor*>(o)) {
            f->Ucitaj();
            ponudjeni.clear();
            RecordSet rs = f->rsZ();
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                ponudjeni << rs.value(s("Zlg_Id")).toInt();
                rs.setValue(s("Izbor"), oznaci.contains(rs.value(s("Zlg_Id")).toInt()));
                rs.Update();
            }
            f->cmdOdaberi_Click();
        }
        return 1;
    });
    const auto tekstovi = [&] {
        QStringList l;
        for (const auto& p : poruke.poruke) l << p.tekst;
        return l;
    };

    // Another year, not confirmed: nothing after the question.
    poruke.odgovori = {5, 7};
    PocetnaStanja().NapraviSvaPocetnaStanja();
    EXPECT_EQ(tekstovi(),
              (QStringList{s("Sada treba da izaberete godinu za koju pravite po~etno stanje!"),
                           s("Odabrana godina nije teku}a! Jeste li sigurni da `elite da "
                             "nastavite sa pravljenjem po~etnog stanja?")}));
    EXPECT_TRUE(ponudjeni.isEmpty());

    // Confirmed: the two offered locations marked, both made.
    poruke.poruke.clear();
    poruke.odgovori = {5, 6};
    oznaci = {lager, drugi};
    PocetnaStanja().NapraviSvaPocetnaStanja();
    EXPECT_EQ(ponudjeni, (QList<int>{lager, drugi}));
    EXPECT_FALSE(ponudjeni.contains(komision));
    EXPECT_EQ(tekstovi().back(), s("Gotovo!"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Ps WHERE Zps_Datum >= :d", {{s("d"), danPS(2027)}}), 3);

    // The year declined at its dialog: nothing more.
    poruke.poruke.clear();
    potvrdi = false;
    PocetnaStanja().NapraviSvaPocetnaStanja();
    EXPECT_EQ(tekstovi().size(), 1);

    // A location whose making fails is named and "Gotovo!" is not said.
    potvrdi = true;
    godina = 2026;
    poruke.poruke.clear();
    poruke.odgovori.clear();
    oznaci = {drugi};
    const ZamenaProcedure neuspeh(s("s_Zag_Ps_Napravi"),
                                  [](PozivProcedure& p) { p.postaviIzlaz(0); });
    PocetnaStanja().NapraviSvaPocetnaStanja();
    EXPECT_EQ(tekstovi().back(), s("Po~etno stanje nije napravljeno za: Drugi"));
}

// The reconstruction of the year before runs once per active location with card movements in
// it, in Zlg_Id order, for that year.
TEST_F(PocetnoStanjeLageraDb, RekonstrukcijaPrethodneGodine) {
    const int drugi = drugiLager("Drugi");
    const int bez = drugiLager("Bez prometa");
    (void)bez;
    const int a = roba(s("A1"));
    for (const int zlg : {drugi, lager}) {
        const int z = zaglavlje(danPS(2025), zlg, zlg);
        stavka(z, a, 1, 2, 3);
        ASSERT_TRUE(proknjizi(z));
    }
    std::vector<std::pair<int, int>> pozivi;
    const ZamenaProcedure belezi(
        s("s_Zag_Ps_Rekonstrukcija_Prethodne_Godine"),
        [&](PozivProcedure& p) { pozivi.emplace_back(p.pInt(s("@ZlgId")), p.pInt(s("@Godina"))); });
    clsZPS().RekonstrukcijaSvihLagerePrethodneGodine(2026);
    EXPECT_EQ(pozivi, (std::vector<std::pair<int, int>>{{lager, 2025}, {drugi, 2025}}));
}

// The real reconstruction of a location's year runs for each of its articles.
TEST_F(PocetnoStanjeLageraDb, RekonstrukcijaLagera) {
    const int a = roba(s("A1"));
    const int z = zaglavlje(danPS(2025));
    stavka(z, a, 2, 5, 7);
    ASSERT_TRUE(proknjizi(z));
    EXPECT_TRUE(clsZPS().RekonstrukcijaLageraPrethodneGodine(lager, 2025));
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
}

// The question comes only when last year has journal rows and this year none.
TEST_F(PocetnoStanjeLageraDb, TrebaNapravitiPocetnoStanje) {
    poruke.odgovori = {6, 6};
    EXPECT_FALSE(PocetnaStanja().TrebaNapravitiPocetnoStanje());  // no rows last year
    const int z = zaglavlje(danPS(2025));
    ASSERT_TRUE(proknjizi(z));
    poruke.poruke.clear();
    EXPECT_TRUE(PocetnaStanja().TrebaNapravitiPocetnoStanje());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              s("Trebalo bi napraviti po~etno stanje u robnom za 2026. g. Ho}ete li da se to "
                "uradi sada?"));
    EXPECT_EQ(poruke.poruke[0].naslov, s("PS"));
    poruke.odgovori = {7};
    EXPECT_FALSE(PocetnaStanja().TrebaNapravitiPocetnoStanje());
    const int novo = zaglavlje(danPS(2026), 0, 2);
    ASSERT_TRUE(proknjizi(novo));
    poruke.poruke.clear();
    EXPECT_FALSE(PocetnaStanja().TrebaNapravitiPocetnoStanje());  // a row this year
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
