// Price levellings: posting and unposting against stock positions, the journal rules, the
// levellings made for a document, the price tools, and whole or nothing.
#include "core/Modalno.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/Etikete.h"
#include "masterdata/knjige/clsKnjige.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "tests/stock/nivelacije/Lager.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QScopeGuard>

#include <map>

using namespace zorel;

namespace {

QDateTime danNivelacija(int d) { return QDateTime(QDate(2026, 6, d), QTime(0, 0)); }

class NivelacijaDb : public test::LagerDb {
  protected:
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        LagerDb::TearDown();
    }
    // A levelling of one line; osnov names the document it was made for.
    int nivelacija(int robId, double kolicina, double stara, double nova, const QString& osnov = {},
                   int ident = 0, int dan_ = 5, int redBr = 1) {
        clsNivelacija n;
        const int z = n.Dodaj(lager, redBr, QStringLiteral("%1/26").arg(redBr, 4, 10, QChar(u'0')),
                              danNivelacija(dan_), danNivelacija(dan_), osnov, ident);
        EXPECT_GT(z, 0);
        EXPECT_GT(n.DodajStavku(z, robId, 1, kolicina, stara, nova, 0, false), 0);
        return z;
    }
    bool proknjizena(int z) {
        return id(QStringLiteral("SELECT Zniv_Proknjizeno_Rob FROM Zag_Niv WHERE Zniv_Id = :z"),
                  {{QStringLiteral("z"), z}}) != 0;
    }
    double staraNaLiniji(int z) {
        return broj(QStringLiteral("SELECT Sniv_Stara_Cena FROM Stv_Niv WHERE Zniv_Id = :z"),
                    {{QStringLiteral("z"), z}});
    }
};

// Posting moves the selling value by (new - position's price) x quantity and, when asked, sets
// the new price; unposting takes the value back and restores the line's old price.
TEST_F(NivelacijaDb, KnjizenjeIRasknjizavanje) {
    struct Slucaj {
        const char* opis;
        double kolicina, cenaPozicije, staraNaLiniji, nova;
        bool promeniCenu;
        double pomak, cenaPosle;
    };
    const Slucaj slucajevi[] = {
        {"3 sa 100 na 110", 3, 100, 100, 110, true, 30, 110},
        {"10 sa 100 na 120", 10, 100, 100, 120, true, 200, 120},
        {"10 sa 100 na 120 bez promene cene", 10, 100, 100, 120, false, 200, 100},
        {"pozicija je u medjuvremenu 110", 10, 110, 100, 120, true, 100, 120},
    };
    int k = 0;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        const int r = roba(QStringLiteral("A%1").arg(++k));
        const int slg = pozicija(r, s.kolicina, 50, s.cenaPozicije);
        const double vrednostPre = polje(slg, "Slg_Prod_Vred_Ul");
        const int z = nivelacija(r, s.kolicina, s.staraNaLiniji, s.nova);
        ASSERT_TRUE(clsNivelacija().Proknjizi(z, s.promeniCenu, 0));
        EXPECT_TRUE(proknjizena(z));
        EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul") - vrednostPre, s.pomak, 0.005);
        EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), s.cenaPosle, 0.005);
        EXPECT_NEAR(staraNaLiniji(z), s.cenaPozicije, 0.005);
        EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), s.kolicina,
                    1e-9);  // quantities and purchase side stay
        EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Ul"), s.kolicina * 50, 1e-9);
        EXPECT_EQ(clsDnevnik().DajRedniBrojKnjizenja(QStringLiteral("NIV"), z), k);

        const QString posleKnjizenja = otisak();
        EXPECT_FALSE(clsNivelacija().Proknjizi(z, s.promeniCenu, 0));  // already posted
        EXPECT_EQ(otisak(), posleKnjizenja);

        ASSERT_TRUE(clsNivelacija().Rasknjizi(z));
        EXPECT_FALSE(proknjizena(z));
        EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), vrednostPre, 0.005);
        EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), s.cenaPozicije, 0.005);
        EXPECT_FALSE(clsNivelacija().Rasknjizi(z));                   // not posted
        ASSERT_TRUE(clsNivelacija().Proknjizi(z, s.promeniCenu, 0));  // again, under its number
        EXPECT_EQ(clsDnevnik().DajRedniBrojKnjizenja(QStringLiteral("NIV"), z), k);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// A document's levelling: its lines go in at once, numbered in their order past the size of one
// statement, and its posting takes them as given; a line whose position moved since is
// rewritten with the position's price, and a line without its position is named.
TEST_F(NivelacijaDb, NoveStavkeDokumenta) {
    std::vector<clsNivelacija::NovaStavka> nove;
    std::vector<int> pozicije;
    for (int i = 0; i < 27; ++i) {
        const int r = roba(QStringLiteral("N%1").arg(i));
        pozicije.push_back(pozicija(r, 10, 50, i == 20 ? 105 : 100));
        nove.push_back({r, 2, 100, 100.0 + i, 50});
    }
    clsNivelacija n;
    const int z = n.Dodaj(lager, 1, QStringLiteral("0001/26"), danNivelacija(5), danNivelacija(5),
                          QStringLiteral("IR"), 7);
    ASSERT_TRUE(n.DodajNoveStavke(z, nove));
    const RecordSet rs = Sql::upit(
        db(),
        QStringLiteral("SELECT Rob_Id, Sniv_Kolicina, Sniv_Stara_Cena, Sniv_Nova_Cena, "
                       "Sniv_Nova_Cena_Bez_PDV, Sniv_Nab_Cena FROM Stv_Niv WHERE Zniv_Id = :z "
                       "ORDER BY Sniv_Red_Br"),
        {{QStringLiteral("z"), z}});
    ASSERT_EQ(rs.RecordCount(), 27);
    int i = 0;
    for (RecordSet r = rs; !r.Eof(); r.MoveNext(), ++i) {
        EXPECT_EQ(r.value(0).toInt(), nove[size_t(i)].robId);
        EXPECT_EQ(r.value(1).toDouble(), 2);
        EXPECT_EQ(r.value(2).toDouble(), 100);
        EXPECT_EQ(r.value(3).toDouble(), 100.0 + i);
        EXPECT_EQ(r.value(4).toDouble(), 100.0 + i);
        EXPECT_EQ(r.value(5).toDouble(), 50);
    }
    EXPECT_EQ(broj(QStringLiteral("SELECT MAX(Sniv_Red_Br) FROM Stv_Niv WHERE Zniv_Id = :z"),
                   {{QStringLiteral("z"), z}}),
              27);

    ASSERT_TRUE(n.Proknjizi(z, false, 0, nove));
    EXPECT_TRUE(proknjizena(z));
    for (size_t k = 0; k < pozicije.size(); ++k) {
        const double stara = k == 20 ? 105 : 100;
        EXPECT_NEAR(polje(pozicije[k], "Slg_Prod_Vred_Ul"), 10 * stara + (100.0 + k - stara) * 2,
                    0.005)
            << k;
        EXPECT_NEAR(polje(pozicije[k], "Slg_Prod_Cen"), stara, 0.005);
    }
    EXPECT_NEAR(broj(QStringLiteral("SELECT Sniv_Stara_Cena FROM Stv_Niv WHERE Zniv_Id = :z AND "
                                    "Sniv_Red_Br = 21"),
                     {{QStringLiteral("z"), z}}),
                105, 0.005);

    // A line of an article without a position in the location.
    const int bez = roba(QStringLiteral("BEZ"));
    const std::vector<clsNivelacija::NovaStavka> sBez{nove[0], {bez, 1, 10, 20, 0}};
    const int z2 = n.Dodaj(lager, 2, QStringLiteral("0002/26"), danNivelacija(5), danNivelacija(5),
                           QString(), 0);
    ASSERT_TRUE(n.DodajNoveStavke(z2, sBez));
    const QString pre = otisak();
    EXPECT_FALSE(n.Proknjizi(z2, false, 0, sBez));
    EXPECT_EQ(otisak(), pre);
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_TRUE(poruke.poruke.back().tekst.contains(QStringLiteral("BEZ")));
}

// The journal's part: a levelling made by hand unposts past later rows of other goods, one made
// for a document does not; without its journal row nothing changes; a line without its position
// refuses the posting by name; the journal screen posts both ways through the registry.
TEST_F(NivelacijaDb, DnevnikIPozicije) {
    const int r = roba(QStringLiteral("A1"));
    const int slg = pozicija(r, 10, 50, 100);
    const int druga = roba(QStringLiteral("A2"));
    pozicija(druga, 5, 20, 40);
    const int rucna = nivelacija(r, 10, 100, 110);
    const int zaDokument = nivelacija(r, 10, 110, 120, QStringLiteral("UR"), 9, 5, 2);
    const int kasnija = nivelacija(r, 10, 120, 130, {}, 0, 5, 3);
    const int tudja = nivelacija(druga, 5, 40, 44, {}, 0, 5, 4);
    for (int z : {rucna, zaDokument, kasnija, tudja})
        ASSERT_TRUE(clsNivelacija().Proknjizi(z, true, 0));

    const QString pre = otisak();
    EXPECT_FALSE(clsNivelacija().Rasknjizi(zaDokument));
    EXPECT_EQ(poslednja(), QStringLiteral("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
    EXPECT_EQ(otisak(), pre);
    // Not before the later levellings of its goods, which are unposted newest first.
    EXPECT_FALSE(clsNivelacija().Rasknjizi(rucna));
    EXPECT_EQ(poslednja(),
              QStringLiteral("Postoji kasnija nivelacija br. 2 iste robe: prvo nju rasknji`ite."));
    EXPECT_EQ(otisak(), pre);
    ASSERT_TRUE(clsNivelacija().Rasknjizi(kasnija));  // passes the later row of other goods
    ASSERT_TRUE(clsNivelacija().Rasknjizi(zaDokument));
    ASSERT_TRUE(clsNivelacija().Rasknjizi(rucna));
    EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), 100, 0.005);
    EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), 1000, 0.005);
    ASSERT_TRUE(clsNivelacija().Brisi(kasnija));

    // Without its journal row the levelling stays posted and the position as it is.
    Sql::izvrsi(db(),
                QStringLiteral("DELETE FROM Dnevnik WHERE Dnev_Dok = 'NIV' AND Dnev_Ident = :z"),
                {{QStringLiteral("z"), tudja}});
    const QString bezReda = otisak();
    EXPECT_FALSE(clsNivelacija().Rasknjizi(tudja));
    EXPECT_EQ(otisak(), bezReda);
    EXPECT_TRUE(proknjizena(tudja));

    // A line whose article has no position in the location.
    poruke.poruke.clear();
    const int bez = nivelacija(roba(QStringLiteral("B1")), 1, 10, 20);
    const QString preBez = otisak();
    EXPECT_FALSE(clsNivelacija().Proknjizi(bez, true, 0));
    EXPECT_EQ(otisak(), preBez);
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_TRUE(poruke.poruke.front().tekst.contains(QStringLiteral("B1")));

    // The journal posts and unposts by code; a made-for-a-document levelling stays out of the
    // journal screen.
    QString kod = QStringLiteral("NIV");
    int z = rucna;
    ASSERT_TRUE(clsDnevnik().ProknjiziDokument(kod, z));
    EXPECT_TRUE(proknjizena(rucna));
    clsDnevnik d;
    ASSERT_TRUE(d.NapuniListu(2026));
    d.rsLista.setFilter(QStringLiteral("Dnev_Dok = 'NIV'"));
    ASSERT_EQ(d.rsLista.RecordCount(), 1);
    d.rsLista.MoveFirst();
    EXPECT_EQ(d.rsLista.value(QStringLiteral("Dnev_Ident")).toInt(), rucna);

    // A new row takes the journal number it is given.
    const int dati = nivelacija(r, 1, 110, 111);
    ASSERT_TRUE(clsNivelacija().Proknjizi(dati, true, 9));
    EXPECT_EQ(clsDnevnik().DajRedniBrojKnjizenja(QStringLiteral("NIV"), dati), 9);
}

// Unposting goes newest first: a levelling is refused, named by its ordinal, while a later
// levelling of its goods is posted, whether made by hand or for a document (which the journal
// passes over); the later one first, then it, bring the position back to its price and value.
TEST_F(NivelacijaDb, RasknjizavanjeRedom) {
    struct Slucaj {
        const char* opis;
        double kolicina, cena, prva, druga;
        const char* osnov;  // the document both were made for; nullptr: by hand
    };
    const Slucaj slucajevi[] = {
        {"rucne, 10 po 100,00", 10, 100, 120, 150, nullptr},
        {"rucne, 3,333 po 99,99", 3.333, 99.99, 109.99, 119.99, nullptr},
        {"za dokumente", 10, 100, 120, 150, "UR"},
    };
    int k = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        ++k;
        const int r = roba(QStringLiteral("R%1").arg(k));
        const int slg = pozicija(r, c.kolicina, 50, c.cena);
        const QString osnov = c.osnov ? QLatin1String(c.osnov) : QString();
        const int a =
            nivelacija(r, c.kolicina, c.cena, c.prva, osnov, c.osnov ? 10 * k : 0, 5, 2 * k - 1);
        const int b =
            nivelacija(r, c.kolicina, c.prva, c.druga, osnov, c.osnov ? 10 * k + 1 : 0, 6, 2 * k);
        ASSERT_TRUE(clsNivelacija().Proknjizi(a, true, 0));
        ASSERT_TRUE(clsNivelacija().Proknjizi(b, true, 0));

        const QString pre = otisak();
        EXPECT_FALSE(clsNivelacija().Rasknjizi(a));
        EXPECT_EQ(poslednja(),
                  QStringLiteral("Postoji kasnija nivelacija br. %1 iste robe: prvo nju "
                                 "rasknji`ite.")
                      .arg(2 * k));
        EXPECT_EQ(otisak(), pre);
        EXPECT_TRUE(proknjizena(a));

        ASSERT_TRUE(clsNivelacija().Rasknjizi(b));
        EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), c.prva, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), c.kolicina * c.prva, 1e-6);
        ASSERT_TRUE(clsNivelacija().Rasknjizi(a));
        EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), c.cena, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), c.kolicina * c.cena, 1e-6);
    }
}

// A later posted movement of its goods at a selling price refuses the unposting by the
// movement's journal description; one without a selling price, of other goods or earlier in the
// journal does not, nor do the movements of the document a levelling was made for.
TEST_F(NivelacijaDb, RasknjizavanjePosleKretanja) {
    Shema::izvrsiDdl(db(), QStringLiteral("CREATE TABLE Kartica_Probe (Kp_Id INTEGER, Zlg_Id "
                                          "INTEGER, Rob_Id INTEGER, Kp_Red_Br INTEGER, Kp_Datum "
                                          "DATETIME, Kp_Opis VARCHAR(100), Kp_Prod_Cen DOUBLE "
                                          "PRECISION, Kp_Prod_Vred DOUBLE PRECISION);\n"));
    Sql::zaboraviKatalog();
    {
        Zamene zamene;
        IzvoriKartice::registruj(
            kProba,
            {.upit = QStringLiteral(
                 "SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Kp_Id AS ID, 'PROB' AS Dnev_Dok, "
                 "Kp_Red_Br AS Dnev_Red_Br, Kp_Opis AS Dnev_Opis, NULL AS Dok_Id, NULL AS Pl_Id, "
                 "Kp_Datum AS Datum, '1' AS Br_Dok, 0 AS Kol_Ul, 2 AS Kol_Izl, 0 AS Pros_cen, 0 "
                 "AS Nab_Vred_Ul, 0 AS Nab_Vred_Izl, Kp_Prod_Cen AS Prod_Cen, 0 AS Prod_Vred_Ul, "
                 "Kp_Prod_Vred AS Prod_Vred_Izl FROM Kartica_Probe"),
             .vrsta = IzvoriKartice::Vrsta::Izdavanje});
    }
    IzvoriKartice::obnovi(db());
    const auto ukloni = qScopeGuard([this] {
        IzvoriKartice::odjavi(kProba);
        IzvoriKartice::obnovi(db());
        Sql::izvrsi(db(), QStringLiteral("DROP TABLE Kartica_Probe"));
        Sql::zaboraviKatalog();
    });
    int kretanja = 0;
    const int drugi =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Maloprodaja, "
           "Zlg_Aktivan) VALUES (1, 2, 'Druga prodavnica', -1, -1, -1) RETURNING Zlg_Id");
    const auto kretanje = [&](int robId, int godina, int redBr, double prodCen, double prodVred,
                              int zlgId = 0) {
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Kartica_Probe VALUES (:i, :z, :r, :b, :d, :o, "
                                   ":c, :v)"),
                    {{QStringLiteral("i"), ++kretanja},
                     {QStringLiteral("z"), zlgId > 0 ? zlgId : lager},
                     {QStringLiteral("r"), robId},
                     {QStringLiteral("b"), redBr},
                     {QStringLiteral("d"), QDateTime(QDate(godina, 6, 10), QTime(0, 0))},
                     {QStringLiteral("o"), QStringLiteral("Proba br. %1").arg(kretanja)},
                     {QStringLiteral("c"), prodCen},
                     {QStringLiteral("v"), prodVred}});
        return kretanja;
    };
    const auto ponisti = [&](int kretanjeId) {
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Kartica_Probe WHERE Kp_Id = :i"),
                    {{QStringLiteral("i"), kretanjeId}});
    };
    struct Slucaj {
        const char* opis;
        int godina, pomak;  // the movement's year and journal number past the levelling's
        bool istaRoba;
        double prodCen, prodVred;
        bool odbijeno;
        bool drugiLager = false;
    };
    const Slucaj slucajevi[] = {
        {"kasnije po prodajnoj ceni", 2026, 1, true, 120, 240, true},
        {"kasnije, samo prodajna vrednost", 2026, 1, true, 0, 240, true},
        {"sledece godine, nizeg broja", 2027, -1, true, 120, 240, true},
        {"kasnije, samo centi prodajne vrednosti", 2026, 1, true, 0, 0.01, true},
        {"kasnije bez prodajne cene", 2026, 1, true, 0, 0, false},
        {"kasnije, drugi lager", 2026, 1, true, 120, 240, false, true},
        {"istog broja", 2026, 0, true, 120, 240, false},
        {"kasnije, druga roba", 2026, 1, false, 120, 240, false},
        {"ranije", 2026, -1, true, 120, 240, false},
        {"prosle godine, viseg broja", 2025, 100, true, 120, 240, false},
    };
    int k = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int r = roba(QStringLiteral("K%1").arg(++k));
        const int slg = pozicija(r, 10, 50, 100);
        const int a = nivelacija(r, 10, 100, 120);
        ASSERT_TRUE(clsNivelacija().Proknjizi(a, true, 0));
        const int broj = clsDnevnik().DajRedniBrojKnjizenja(QStringLiteral("NIV"), a);
        const int m = kretanje(c.istaRoba ? r : roba(QStringLiteral("D%1").arg(k)), c.godina,
                               broj + c.pomak, c.prodCen, c.prodVred, c.drugiLager ? drugi : 0);
        const QString pre = otisak();
        poruke.poruke.clear();
        if (c.odbijeno) {
            EXPECT_FALSE(clsNivelacija().Rasknjizi(a));
            EXPECT_EQ(poslednja(), QStringLiteral("Postoji kasniji dokument iste robe, Proba br. "
                                                  "%1: prvo njega rasknji`ite.")
                                       .arg(m));
            EXPECT_EQ(otisak(), pre);
            ponisti(m);
        }
        ASSERT_TRUE(clsNivelacija().Rasknjizi(a));
        EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), 100, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), 1000, 1e-9);
        ponisti(m);
        ASSERT_TRUE(clsNivelacija().Brisi(a));  // with its journal row, unposted
    }

    // The levelling a document made is journalled before it; the document's own movements in
    // its row do not hold back its unposting, a later one does.
    const int r = roba(QStringLiteral("DOK"));
    const int slg = pozicija(r, 3.333, 50, 99.99);
    dokument(1);
    uKnjizenju = [&](int i) {
        return clsNivelacija().Proknjizi(nivelacija(r, 3.333, 99.99, 109.99, kProba, i, 5, 50),
                                         true, 0);
    };
    uRasknjizavanju = [](int i) { return clsNivelacija().RasknjiziVezanuNivelaciju(kProba, i); };
    int i = 1;
    QString kod = kProba;
    ASSERT_TRUE(clsDnevnik().ProknjiziDokument(kod, i));
    const int broj = clsDnevnik().DajRedniBrojKnjizenja(kProba, 1);
    kretanje(r, 2026, broj, 109.99, 2 * 109.99);
    const int kasnije = kretanje(r, 2026, broj + 1, 109.99, 109.99);
    EXPECT_FALSE(clsDnevnik().RasknjiziDokument(kod, i));
    EXPECT_TRUE(Knjizenje::Proknjizeno(kProba, 1));
    EXPECT_EQ(poslednja(), QStringLiteral("Postoji kasniji dokument iste robe, Proba br. %1: "
                                          "prvo njega rasknji`ite.")
                               .arg(kasnije));
    ponisti(kasnije);
    ASSERT_TRUE(clsDnevnik().RasknjiziDokument(kod, i));
    EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), 99.99, 1e-9);
    EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), 3.333 * 99.99, 1e-6);
}

// Forcing: the lines of a posted levelling change only by force; the header members return
// their real result.
TEST_F(NivelacijaDb, Silovanje) {
    const int r = roba(QStringLiteral("A1"));
    pozicija(r, 10, 50, 100);
    const int z = nivelacija(r, 10, 100, 110);
    clsNivelacija n;
    n.IzlistajStavke(z);
    const int sniv = n.rsSlista.value(QStringLiteral("Sniv_Id")).toInt();
    ASSERT_TRUE(n.Proknjizi(z, true, 0));
    EXPECT_EQ(n.DodajStavku(z, r, 2, 1, 1, 2, 0, false), 0);
    EXPECT_FALSE(n.IzmeniStavku(sniv, r, 1, 10, 100, 115, 115, 0, false));
    EXPECT_FALSE(n.BrisiStavku(sniv, false));
    EXPECT_GT(n.DodajStavku(z, r, 2, 1, 1, 2, 0, true), 0);
    EXPECT_TRUE(n.IzmeniStavku(sniv, r, 1, 10, 100, 115, 115, 0, true));
    EXPECT_TRUE(n.BrisiStavku(sniv, true));
    EXPECT_FALSE(n.Izmeni(z, 999999, 1, QStringLiteral("x"), danNivelacija(5), danNivelacija(5),
                          QString(),
                          0));  // no such location
}

// Two levellings made for a document are unposted newest first (the older one restores the
// price it found), the one posted to the ledger leaves the ledger, and both are deleted with
// their journal rows; any failing data call leaves everything as it was.
TEST_F(NivelacijaDb, VezaneNivelacijeDokumenta) {
    const int r = roba(QStringLiteral("A1"));
    const int slg = pozicija(r, 10, 50, 100);
    dokument(1);
    int prva = 0, druga = 0;
    uKnjizenju = [&](int i) {
        clsNivelacija n;
        prva = nivelacija(r, 10, 100, 110, kProba, i);
        druga = nivelacija(r, 10, 110, 120, kProba, i);
        return n.Proknjizi(prva, true, 0) && n.Proknjizi(druga, true, 0);
    };
    uRasknjizavanju = [](int i) { return clsNivelacija().RasknjiziVezanuNivelaciju(kProba, i); };
    int i = 1;
    QString kod = kProba;
    ASSERT_TRUE(clsDnevnik().ProknjiziDokument(kod, i));
    EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), 120, 0.005);
    Sql::izvrsi(db(),
                QStringLiteral("UPDATE Zag_Niv SET Zniv_Proknjizeno_Fin = -1 WHERE Zniv_Id = :z"),
                {{QStringLiteral("z"), druga}});

    clsNivelacija n;
    n.IzlistajPoOsnovu(kProba, 1);
    EXPECT_EQ(n.rsZlista.RecordCount(), 2);

    uSvakojTacki([&] {
        int j = 1;
        QString k = kProba;
        return clsDnevnik().RasknjiziDokument(k, j);
    });
    EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), 100, 0.005);
    EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), 1000, 0.005);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Niv"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'NIV'"), 0);
    EXPECT_FALSE(Knjizenje::Proknjizeno(kProba, 1));
}

// Whole or nothing for one levelling's posting and unposting.
TEST_F(NivelacijaDb, GreskaUSvakojTacki) {
    const int r1 = roba(QStringLiteral("A1"));
    const int r2 = roba(QStringLiteral("A2"));
    pozicija(r1, 10, 50, 100);
    pozicija(r2, 5, 20, 40);
    const int z = nivelacija(r1, 10, 100, 110);
    ASSERT_GT(clsNivelacija().DodajStavku(z, r2, 2, 5, 40, 44, 20, false), 0);
    uSvakojTacki([&] { return clsNivelacija().Proknjizi(z, true, 0); });
    EXPECT_TRUE(proknjizena(z));
    uSvakojTacki([&] { return clsNivelacija().Rasknjizi(z); });
    EXPECT_FALSE(proknjizena(z));
}

// The price tools: the percentage of the lines (without VAT in a retail location of a VAT
// payer), book prices from discounts, and the consignment locations in bulk.
TEST_F(NivelacijaDb, AlatiZaCene) {
    Sql::izvrsi(db(), QStringLiteral("UPDATE Pravna_Lica SET Pl_PDV = -1 WHERE Pl_Id = "
                                     "(SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1)"));
    const int r = roba(QStringLiteral("A1"), 3);  // 18 %
    const int bezPozicije = roba(QStringLiteral("A2"), 3);
    pozicija(r, 4, 50, 100);
    const int z = nivelacija(r, 4, 100, 100);
    clsNivelacija n;
    ASSERT_GT(n.DodajStavku(z, bezPozicije, 7, 1, 5, 6, 0, false), 0);
    ASSERT_TRUE(n.ProcentualnaPromenaCenaStavki(z, 10));
    n.IzlistajStavke(z);
    ASSERT_EQ(n.rsSlista.RecordCount(), 2);
    n.rsSlista.MoveFirst();
    ASSERT_TRUE(n.rsSlista.Find(QStringLiteral("Rob_Id = ") + QString::number(r)));
    EXPECT_NEAR(n.rsSlista.value(QStringLiteral("Sniv_Nova_Cena")).toDouble(), 110, 1e-9);
    EXPECT_NEAR(n.rsSlista.value(QStringLiteral("Sniv_Nova_Cena_Bez_PDV")).toDouble(), 93.22, 1e-9);
    EXPECT_EQ(n.rsSlista.value(QStringLiteral("Sniv_Red_Br")).toInt(), 1);
    n.rsSlista.MoveFirst();
    ASSERT_TRUE(n.rsSlista.Find(QStringLiteral("Rob_Id = ") + QString::number(bezPozicije)));
    EXPECT_EQ(n.rsSlista.value(QStringLiteral("Sniv_Red_Br")).toInt(), 7);  // kept as it was
    EXPECT_NEAR(n.rsSlista.value(QStringLiteral("Sniv_Nova_Cena")).toDouble(), 6, 1e-9);

    // Book prices: 1000 - 30 % + 8 % is 756, 999 gives 755.244 and so 755.0.
    const int partner = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Izdavac') RETURNING Pl_Id");
    const int k1 = roba(QStringLiteral("K1"), 2, 1000, partner);
    const int k2 = roba(QStringLiteral("K2"), 2, 999, partner);
    const int k3 = roba(QStringLiteral("K3"), 2, 500, partner);  // no position: no line
    for (int k : {k1, k2, k3})
        Sql::izvrsi(db(), QStringLiteral("INSERT INTO Knjige (Knj_Id, Knj_Popust) VALUES (:k, 30)"),
                    {{QStringLiteral("k"), k}});
    pozicija(k1, 2, 600, 900);
    pozicija(k2, 3, 600, 900);
    const int zk = clsNivelacija().Dodaj(lager, 2, QStringLiteral("0002/26"), danNivelacija(6),
                                         danNivelacija(6), QString(), 0);
    ASSERT_TRUE(n.IzracunavanjeCena(zk, lager, partner));
    n.IzlistajStavke(zk);
    ASSERT_EQ(n.rsSlista.RecordCount(), 2);
    n.rsSlista.MoveFirst();
    EXPECT_NEAR(n.rsSlista.value(QStringLiteral("Sniv_Nova_Cena")).toDouble(), 756, 1e-9);
    EXPECT_NEAR(n.rsSlista.value(QStringLiteral("Sniv_Kolicina")).toDouble(), 2, 1e-9);
    n.rsSlista.MoveNext();
    EXPECT_NEAR(n.rsSlista.value(QStringLiteral("Sniv_Nova_Cena")).toDouble(), 755, 1e-9);
    EXPECT_NEAR(n.rsSlista.value(QStringLiteral("Sniv_Stara_Cena")).toDouble(), 900, 1e-9);
    EXPECT_FALSE(n.IzracunavanjeCena(zk, lager, 0));

    // Whole location: a percentage of 0 adds nothing.
    const int zl = clsNivelacija().Dodaj(lager, 3, QStringLiteral("0003/26"), danNivelacija(6),
                                         danNivelacija(6), QString(), 0);
    EXPECT_FALSE(n.ProcentualnaPromenaCenaCelogLagera(zl, lager, 0, 0, 0));
    ASSERT_TRUE(n.ProcentualnaPromenaCenaCelogLagera(zl, lager, 0, 0, 5));
    n.IzlistajStavke(zl);
    EXPECT_EQ(n.rsSlista.RecordCount(), 3);  // every position with a selling price

    // Consignment locations: one levelling each, lines from the positions with a price, new
    // price the article's.
    const int kom1 =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Komision) "
           "VALUES (1, 5, 'Komision 1', -1, -1) RETURNING Zlg_Id");
    const int kom2 =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Komision) "
           "VALUES (1, 6, 'Komision 2', -1, -1) RETURNING Zlg_Id");
    id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Komision, Zlg_Tudja_Roba) "
       "VALUES (1, 7, 'Tudja', -1, -1) RETURNING Zlg_Id");
    pozicija(k1, 1, 600, 950, kom1);
    pozicija(k2, 1, 600, 0, kom2);
    const int pre = id("SELECT COUNT(*) FROM Zag_Niv");
    ASSERT_TRUE(n.ProcentualnaPromenaCenaZaSveKomisionare());
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Niv") - pre, 2);
    EXPECT_EQ(id(QStringLiteral(
                     "SELECT COUNT(*) FROM Stv_Niv s JOIN Zag_Niv z ON z.Zniv_Id = s.Zniv_Id "
                     "WHERE z.Zlg_Id = :z AND s.Sniv_Nova_Cena = 1000 AND s.Sniv_Stara_Cena = 950"),
                 {{QStringLiteral("z"), kom1}}),
              1);
    EXPECT_EQ(id(QStringLiteral("SELECT COUNT(*) FROM Stv_Niv s JOIN Zag_Niv z ON z.Zniv_Id = "
                                "s.Zniv_Id WHERE z.Zlg_Id = :z"),
                 {{QStringLiteral("z"), kom2}}),
              0);
}

// The totals of a levelling by VAT rate: the reduced rate is the lowest of Porezi, every
// higher one general; the two values add up to the whole.
TEST_F(NivelacijaDb, ZbiroviPoStopama) {
    const int opsta = roba(QStringLiteral("A1"), 4);    // 20 %
    const int posebna = roba(QStringLiteral("A2"), 2);  // 8 %
    const int bez = roba(QStringLiteral("A3"), 1);      // 0 %
    const int z = nivelacija(opsta, 2, 100, 112);
    clsNivelacija n;
    n.DodajStavku(z, posebna, 2, 1, 100, 108, 0, false);
    n.DodajStavku(z, bez, 3, 1, 10, 15, 0, false);
    n.Vidi(z);
    ASSERT_EQ(n.rsZJedno.RecordCount(), 1);
    const auto v = [&](const char* k) { return n.rsZJedno.value(QLatin1String(k)).toDouble(); };
    EXPECT_NEAR(v("Vrednost"), 37, 1e-9);
    EXPECT_NEAR(v("Vrednost_18"), 24, 1e-9);
    EXPECT_NEAR(v("Vrednost_8"), 13, 1e-9);
    EXPECT_NEAR(v("Porez_18"), 4, 1e-9);    // 24 x 20 / 120
    EXPECT_NEAR(v("Porez_8"), 0.59, 1e-9);  // 8 x 8 / 108, rounded
    EXPECT_EQ(n.rsZJedno.value(QStringLiteral("Zlg_Naziv")).toString(),
              QStringLiteral("Prodavnica"));

    // The list sums each header's own lines; a header without lines has none.
    const int druga = nivelacija(posebna, 1, 100, 110);
    const int prazna = n.Dodaj(lager, 3, QStringLiteral("0003/26"), danNivelacija(5),
                               danNivelacija(5), QString(), 0);
    n.Izlistaj();
    std::map<int, std::pair<double, double>> zbirovi;
    for (n.rsZlista.MoveFirst(); !n.rsZlista.Eof(); n.rsZlista.MoveNext())
        zbirovi[n.rsZlista.value(QStringLiteral("Zniv_Id")).toInt()] = {
            n.rsZlista.value(QStringLiteral("Vrednost")).toDouble(),
            n.rsZlista.value(QStringLiteral("Vrednost_8")).toDouble()};
    EXPECT_EQ(zbirovi[z], std::pair(37.0, 13.0));
    EXPECT_EQ(zbirovi[druga], std::pair(10.0, 10.0));
    EXPECT_EQ(zbirovi[prazna], std::pair(0.0, 0.0));
}

// The rates in force and the earlier ones by their classes: 20 % and 18 % general, 10 % and
// 8 % special, with cents and a fractional quantity.
TEST_F(NivelacijaDb, ZbiroviPoKlasamaStopa) {
    const int s20 = roba(QStringLiteral("B1"), 4), s10 = roba(QStringLiteral("B2"), 5);
    const int s18 = roba(QStringLiteral("B3"), 3), s8 = roba(QStringLiteral("B4"), 2);
    const int z = nivelacija(s20, 3.333, 99.99, 111.99);  // 39.996
    clsNivelacija n;
    n.DodajStavku(z, s10, 2, 2.5, 40.01, 44.01, 0, false);  // 10
    n.DodajStavku(z, s18, 3, 1, 100, 118, 0, false);        // 18
    n.DodajStavku(z, s8, 4, 1, 100, 108, 0, false);         // 8
    n.Vidi(z);
    ASSERT_EQ(n.rsZJedno.RecordCount(), 1);
    const auto v = [&](const char* k) { return n.rsZJedno.value(QLatin1String(k)).toDouble(); };
    EXPECT_NEAR(v("Vrednost_18"), 58, 1e-9);  // 39.996 + 18, rounded
    EXPECT_NEAR(v("Vrednost_8"), 18, 1e-9);
    // Each line's tax to the cent: 39.996 x 20 / 120 = 6.666 -> 6.67, 18 x 18 / 118 -> 2.75.
    EXPECT_NEAR(v("Porez_18"), 9.42, 1e-9);
    EXPECT_NEAR(v("Porez_8"), 1.50, 1e-9);  // 10 x 10 / 110 + 8 x 8 / 108
}

// Numbered per location, a new levelling takes the next number of its location in the year;
// otherwise the number given.
TEST_F(NivelacijaDb, BrojPoLageru) {
    const int drugi =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES (1, 2, 'Drugi') RETURNING "
           "Zlg_Id");
    clsNivelacija n;
    const auto broj_ = [&](int z) {
        n.Vidi(z);
        return n.rsZJedno.value(QStringLiteral("Zniv_Br_Dok")).toString();
    };
    EXPECT_EQ(broj_(n.Dodaj(lager, 1, QStringLiteral("77"), danNivelacija(1), danNivelacija(1),
                            QString(), 0)),
              QStringLiteral("77"));
    clsDokument d;
    d.PodesiDokumentKomitenta(d.NadjiPoOznaci(QStringLiteral("NIV")), false, false, true);
    EXPECT_EQ(broj_(n.Dodaj(lager, 2, QStringLiteral("x"), danNivelacija(1), danNivelacija(1),
                            QString(), 0)),
              QStringLiteral("0001/26"));
    EXPECT_EQ(broj_(n.Dodaj(lager, 3, QStringLiteral("x"), danNivelacija(1), danNivelacija(1),
                            QString(), 0)),
              QStringLiteral("0002/26"));
    EXPECT_EQ(broj_(n.Dodaj(drugi, 4, QStringLiteral("x"), danNivelacija(1), danNivelacija(1),
                            QString(), 0)),
              QStringLiteral("0001/26"));
}

// The levelling's shelf labels: its lines in order at their new prices.
TEST_F(NivelacijaDb, EtiketeNivelacije) {
    const int a = roba(QStringLiteral("A1")), b = roba(QStringLiteral("B2"));
    clsNivelacija n;
    const int z = n.Dodaj(lager, 1, QStringLiteral("0001/26"), danNivelacija(5), danNivelacija(5),
                          QString(), 0);
    ASSERT_GT(z, 0);
    ASSERT_GT(n.DodajStavku(z, b, 1, 2, 100, 125.5, 0, false), 0);
    ASSERT_GT(n.DodajStavku(z, a, 2, 1, 10, 12, 0, false), 0);
    QStringList tekstovi;
    Modalno::postaviRukovaoca([&](QObject* f) {
        if (auto* v = qobject_cast<Izv_Opsti*>(f))
            for (int i = 0; auto st = v->rptIzvor->stranica(i); ++i)
                for (const report::Stavka& x : st->stavke) tekstovi << x.tekst;
        return 0;
    });
    modStampa::StampajEtikete(0, 0, 0, z, 0);
    const int ib = tekstovi.indexOf(QStringLiteral("B2")),
              ia = tekstovi.indexOf(QStringLiteral("A1"));
    ASSERT_GE(ib, 0) << tekstovi.join(u'|').toStdString();
    EXPECT_GT(ia, ib);
    EXPECT_TRUE(tekstovi.join(u'|').contains(QStringLiteral("125")));
    EXPECT_TRUE(tekstovi.contains(QStringLiteral("MPC:")));
}

// The basis document's ordinal comes from the header of its code whatever the number of codes
// that post to stock (a nested expression per code overflowed the engine's parser).
TEST_F(NivelacijaDb, RedniBrojOsnovaPrekoMnogoKodova) {
    QStringList kodovi;
    {
        Zamene zamene;
        for (int i = 0; i < 60; ++i) {
            kodovi << QStringLiteral("PR%1").arg(i);
            Knjizenje::registruj(
                kodovi.back(),
                {.Proknjizi = [](int&) { return true; },
                 .Rasknjizi = [](int&) { return true; },
                 .zaglavlje = {.tabela = QStringLiteral("Zag_Probe"),
                               .kljuc = QStringLiteral("Zp_Id"),
                               .proknjizenoRob = QStringLiteral("Zp_Proknjizeno_Rob"),
                               .redBr = QStringLiteral("Zp_Red_Br")}});
        }
    }
    dokument(17);
    const int z = nivelacija(roba(QStringLiteral("MK")), 1, 10, 12, QStringLiteral("PR0"), 17);
    clsNivelacija n;
    n.Vidi(z);
    for (const QString& k : kodovi) Knjizenje::odjavi(k);
    ASSERT_TRUE(n.rsZJedno.IsOpen());
    ASSERT_FALSE(n.rsZJedno.Eof());
    EXPECT_EQ(n.rsZJedno.value(QStringLiteral("Red_Br_Osnov")).toInt(), 17);
    EXPECT_DOUBLE_EQ(n.rsZJedno.value(QStringLiteral("Vrednost")).toDouble(), 2);
}

}  // namespace

// The basis document's ordinal by the code of any registered posting class, however many codes
// there are.
TEST_F(NivelacijaDb, RedniBrojOsnovaMnogihKodova) {
    dokument(7);
    const int r = roba(QStringLiteral("A1"));
    QStringList kodovi;
    {
        Zamene zamene;
        for (int i = 0; i < 120; ++i) {
            const QString kod = QStringLiteral("PRB%1").arg(i);
            kodovi << kod;
            Knjizenje::registruj(kod, {.Proknjizi = [](int&) { return true; },
                                       .Rasknjizi = [](int&) { return true; },
                                       .zaglavlje = {.tabela = QStringLiteral("Zag_Probe"),
                                                     .kljuc = QStringLiteral("Zp_Id"),
                                                     .redBr = QStringLiteral("Zp_Red_Br")}});
        }
    }
    const int z = nivelacija(r, 1, 100, 110, kodovi.last(), 7);
    clsNivelacija n;
    n.Vidi(z);
    for (const QString& kod : kodovi) Knjizenje::odjavi(kod);
    ASSERT_EQ(n.rsZJedno.RecordCount(), 1);
    EXPECT_EQ(n.rsZJedno.value(QStringLiteral("Red_Br_Osnov")).toInt(), 7);
}
