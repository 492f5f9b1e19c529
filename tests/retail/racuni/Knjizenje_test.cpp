// Posting a retail invoice to stock: the line check, the levellings of selling-price locations,
// the transfers of lines drawn from wholesale (a sale's before its issues, a return's after),
// the journal ordinal on a re-post, the exact reversal, whole or nothing at every data call of
// the posting and the unposting, and the refusals of a delete.
#include "stock/dnevnik/Knjizenje.h"
#include "core/Zaokruzi.h"
#include "data/KatalogProcedura.h"
#include "data/Transakcija.h"
#include "production/nalozi/clsRadniNalogKratki.h"
#include "production/sastavnice/clsSastavnica.h"
#include "retail/racuni/PazarMaloprodaje.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"
#include "tests/retail/racuni/Racun.h"
#include "tests/support/ZameniKuku.h"

#include <cmath>

using namespace zorel;
using test::tMlp;

namespace {

class KnjizenjeMLPDb : public test::MaloprodajaDb {
  protected:
    void SetUp() override {
        MaloprodajaDb::SetUp();
        veleprodaja = lokacija("Veleprodaja", false);
        drugi = lokacija("Prodavnica 2", true);
    }
    void TearDown() override {
        sesija().blnOsvezavatiPazare = false;
        sesija().blnProveravatiLager = false;
        MaloprodajaDb::TearDown();
    }

    int lokacija(const char* naziv, bool prodCen) {
        return id(tMlp("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                       "Zlg_Prod_Cen) VALUES (1, 9, :n, -1, :p) RETURNING Zlg_Id"),
                  {{tMlp("n"), tMlp(naziv)}, {tMlp("p"), prodCen ? -1 : 0}});
    }
    int pozicija(int robId, int zlgId, double kolicina, double pros, double prod) {
        return id(tMlp("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                       "Slg_Pros_Cen, Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, "
                       "Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl) VALUES (:z, :r, :q, 0, :pc, :pp, "
                       ":nv, 0, :pv, 0) RETURNING Slg_Id"),
                  {{tMlp("z"), zlgId},
                   {tMlp("r"), robId},
                   {tMlp("q"), kolicina},
                   {tMlp("pc"), pros},
                   {tMlp("pp"), prod},
                   {tMlp("nv"), kolicina * pros},
                   {tMlp("pv"), kolicina * prod}});
    }
    // A line of location zlgId, drawn from zlgIdVele when that is set.
    int linija(int zimId, int robId, int zlgId, double kolicina, double cena, int zlgIdVele = 0) {
        const int simId = stavka(zimId, robId, 4, kolicina, cena);
        Sql::izvrsi(db(),
                    tMlp("UPDATE Sim_Rac SET Zlg_Id = :z, Zlg_Id_Vele = :v WHERE Sim_Id = :s"),
                    {{tMlp("z"), zlgId > 0 ? QVariant(zlgId) : QVariant()},
                     {tMlp("v"), zlgIdVele > 0 ? QVariant(zlgIdVele) : QVariant()},
                     {tMlp("s"), simId}});
        return simId;
    }
    bool proknjizi(int zimId, bool promeniDatum = false) {
        bool transakcija = true;
        return clsZaglavljeMLPracuna().Proknjizi(zimId, transakcija, promeniDatum);
    }
    bool rasknjizi(int zimId) { return clsZaglavljeMLPracuna().Rasknjizi(zimId); }
    int broj(const char* sql, int i) { return id(sql, {{tMlp("i"), i}}); }
    double polje(int slgId, const char* kolona) {
        return vrednost(
                   (std::string("SELECT ") + kolona + " FROM Stv_Lag WHERE Slg_Id = :i").c_str(),
                   {{tMlp("i"), slgId}})
            .toDouble();
    }
    double stanje(int zlgId, int robId) {
        return vrednost(
                   "SELECT COALESCE(SUM(Slg_Kol_Ul - Slg_Kol_Izl), 0) FROM Stv_Lag WHERE "
                   "Zlg_Id = :z AND Rob_Id = :r",
                   {{tMlp("z"), zlgId}, {tMlp("r"), robId}})
            .toDouble();
    }
    int nivelacije(int zimId) {
        return broj("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Dok_Osnov = 'MPR' AND Zniv_Ident = :i",
                    zimId);
    }
    int dnevnik(const char* dok, int i) {
        return id(tMlp("SELECT COALESCE(MAX(Dnev_Red_Br), 0) FROM Dnevnik WHERE Dnev_Dok = :d AND "
                       "Dnev_Ident = :i"),
                  {{tMlp("d"), tMlp(dok)}, {tMlp("i"), i}});
    }
    // The positions a transfer opened in the store stay, empty, after its reversal.
    void bezPraznihPozicija() {
        Sql::izvrsi(db(),
                    tMlp("DELETE FROM Stv_Lag WHERE Zlg_Id = :z AND Slg_Kol_Ul = 0 AND "
                         "Slg_Kol_Izl = 0"),
                    {{tMlp("z"), lager}});
    }
    // What the posting moves and its reversal gives back.
    QString zalihe() {
        return test::otisakTabela(
            db(), {tMlp("Stv_Lag"), tMlp("Zag_Niv"), tMlp("Stv_Niv"), tMlp("Zag_Pren"),
                   tMlp("Stv_Pren"), tMlp("Zag_Nal"), tMlp("Stv_Nal")});
    }
    // Everything a posting or an unposting writes.
    QString sve() {
        return zalihe() + otisak() +
               test::otisakTabela(db(), {tMlp("Dnevnik"), tMlp("Zbirna_Prenosnica")});
    }

    int veleprodaja = 0, drugi = 0;
    std::vector<QDate> pazari;
    // The program's calculation number and rebuild go back for the tests that follow.
    test::ZameniKuku<BrojKalkulacije::Sledeci> broj_{&BrojKalkulacije::postavi,
                                                     [](int, int godina) { return godina - 2000; }};
    test::ZameniKuku<PazarMaloprodaje::Napravi> pazar_{
        &PazarMaloprodaje::postavi, [this](const QDate& d) { pazari.push_back(d); }};
};

// The stock card's rows of posted invoices: each goods line of its location as an issue, with
// the journal entry of its invoice (two lines of one invoice, both with it) or, with none, the
// document type and no ordinal; a service line, a line of no location and an unposted invoice
// give no row.
TEST_F(KnjizenjeMLPDb, RedoviKartice) {
    const int a = roba("A"), b = roba("B"), u = roba("U", 1);
    const int z1 = racun(), z2 = racun(), z3 = racun();
    const int s1 = linija(z1, a, lager, 3.333, 99.99), s2 = linija(z1, b, lager, 2, 10);
    linija(z1, u, lager, 1, 50);
    linija(z1, a, 0, 1, 50);
    const int s3 = linija(z2, a, drugi, 1.5, 99.99);
    linija(z3, a, lager, 5, 1);
    Sql::izvrsi(db(),
                tMlp("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Dok, Dnev_Ident, Dnev_Red_Br, "
                     "Dnev_Datum, Dnev_Knj) VALUES (1, 1, 'MPR', :i, 7, '2026-06-20', 0)"),
                {{tMlp("i"), z1}});
    Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Zim_Proknjizeno = -1 WHERE Zim_Id IN (:a, :b)"),
                {{tMlp("a"), z1}, {tMlp("b"), z2}});
    const int tip = broj("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'MPR' AND :i > 0", 1);
    RecordSet rs =
        Sql::upit(db(), tMlp("SELECT ID, Zlg_Id, Rob_Id, Dok_Id, Dnev_Red_Br, Kol_Izl, "
                             "Kol_Ul FROM Q_Kartica WHERE Dnev_Dok = 'MPR' ORDER BY ID"));
    QStringList redovi;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList r;
        for (int k = 0; k < rs.FieldCount(); ++k) r << rs.value(k).toString();
        redovi << r.join(u'|');
    }
    const auto red = [](int id, int zlg, int rob, int dok, const char* rb, const char* kol) {
        return QStringLiteral("%1|%2|%3|%4|%5|%6|0")
            .arg(id)
            .arg(zlg)
            .arg(rob)
            .arg(dok)
            .arg(QLatin1String(rb), QLatin1String(kol));
    };
    EXPECT_EQ(redovi,
              QStringList({red(s1, lager, a, 1, "7", "3.333"), red(s2, lager, b, 1, "7", "2"),
                           red(s3, drugi, a, tip, "", "1.5")}));
}

// Three lines of one location leave with their positions written together, in one call, and each
// line keeps the average it left at; a fractional quantity and an average with cents.
TEST_F(KnjizenjeMLPDb, PozicijeUJednomUpisu) {
    const int a = roba("A"), b = roba("B"), c = roba("C");
    const int pa = pozicija(a, lager, 10, 80.125, 99.99);
    const int pb = pozicija(b, lager, 7.5, 12.345678, 15);
    const int pc = pozicija(c, lager, 20, 1.01, 2.5);
    const int z = racun();
    const int sa = linija(z, a, lager, 3.333, 99.99);
    const int sb = linija(z, b, lager, 0.125, 15);
    const int sc = linija(z, c, lager, 2, 2.5);
    const QString ime = tMlp("s_Stv_Lag_Upisi_Sve");
    const Procedura upis = KatalogProcedura::procedura(ime);
    int poziva = 0;
    const test::ZameniKuku brojanje{&KatalogProcedura::zameni, ime,
                                    Procedura([&](PozivProcedure& p) {
                                        ++poziva;
                                        upis(p);
                                    })};
    ASSERT_TRUE(proknjizi(z));
    EXPECT_EQ(poziva, 1);
    const struct {
        int slg, sim;
        double kolicina, prosek;
    } slucajevi[] = {{pa, sa, 3.333, 80.125}, {pb, sb, 0.125, 12.345678}, {pc, sc, 2, 1.01}};
    for (const auto& sl : slucajevi) {
        EXPECT_NEAR(polje(sl.slg, "Slg_Kol_Izl"), sl.kolicina, 1e-9);
        EXPECT_NEAR(polje(sl.slg, "Slg_Nab_Vred_Izl"), sl.kolicina * sl.prosek, 1e-6);
        EXPECT_NEAR(
            vrednost("SELECT Sim_Pros_Cen FROM Sim_Rac WHERE Sim_Id = :i", {{tMlp("i"), sl.sim}})
                .toDouble(),
            sl.prosek, 1e-9);
    }
    EXPECT_EQ(nivelacije(z), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// An article with two positions in a location without selling prices is read once and leaves
// once, from its first position.
TEST_F(KnjizenjeMLPDb, DvePozicijeBezProdajnihCena) {
    const int a = roba("A");
    const int prva = pozicija(a, veleprodaja, 10, 80.125, 0);
    const int druga = pozicija(a, veleprodaja, 10, 70, 0);
    const int z = racun();
    const int sim = linija(z, a, veleprodaja, 3.333, 99.99);
    ASSERT_TRUE(proknjizi(z));
    EXPECT_NEAR(polje(prva, "Slg_Kol_Izl"), 3.333, 1e-9);
    EXPECT_NEAR(polje(prva, "Slg_Nab_Vred_Izl"), 3.333 * 80.125, 1e-6);
    EXPECT_EQ(polje(druga, "Slg_Kol_Izl"), 0);
    EXPECT_NEAR(vrednost("SELECT Sim_Pros_Cen FROM Sim_Rac WHERE Sim_Id = :i", {{tMlp("i"), sim}})
                    .toDouble(),
                80.125, 1e-9);
    EXPECT_NEAR(ukupno(z), ZaokruziNaParno(3.333 * 99.99, 2), 1e-9);
}

// Both warnings, each when its rule holds, the result true only without them.
TEST_F(KnjizenjeMLPDb, ProveraStavki) {
    const int a = roba("A"), b = roba("B");
    struct Slucaj {
        const char* opis;
        double kol1, cena1, kol2, cena2;
        bool drugaRoba;
        std::vector<const char*> poruke;
    };
    const Slucaj slucajevi[] = {
        {"ispravno, centi", 3.333, 99.99, 7.5, 12.40, true, {}},
        {"ista roba, ista cena", 3.333, 99.99, 1, 99.99, false, {}},
        {"ista roba, dve cene", 3.333, 99.99, 1, 99.98, false, {"Ista roba, dve cene!!!"}},
        {"nula kolicina", 0, 99.99, 1, 12.40, true, {"Nula koli~ina ili cena!!!"}},
        {"obe", 3.333, 0, 1, 12.40, false, {"Ista roba, dve cene!!!", "Nula koli~ina ili cena!!!"}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = racun();
        linija(z, a, lager, c.kol1, c.cena1);
        linija(z, c.drugaRoba ? b : a, lager, c.kol2, c.cena2);
        poruke.poruke.clear();
        EXPECT_EQ(clsZaglavljeMLPracuna().ProveriStavkePreKnjizenja(z), c.poruke.empty());
        ASSERT_EQ(poruke.poruke.size(), c.poruke.size());
        for (size_t i = 0; i < c.poruke.size(); ++i) {
            EXPECT_EQ(poruke.poruke[i].tekst, tMlp(c.poruke[i]));
            EXPECT_EQ(poruke.poruke[i].naslov, tMlp("Kasa"));
        }
    }
}

// The levelling per selling-price location of the lines sold off the card's price, at the
// positions' balances; the issue at the average into each line; the header's value the sum
// of its lines; the reversal gives every position back and removes the levellings.
TEST_F(KnjizenjeMLPDb, NivelacijaIPovratak) {
    struct Linija {
        int lokacija;  // 0 lager, 1 drugi, 2 veleprodaja, 3 lager drawn from veleprodaja
        double kolicina, cena;
        int pozicija = 1;  // the article's positions in the line's location
    };
    struct Slucaj {
        const char* opis;
        std::vector<Linija> linije;
        int nivelacija, stavkeNivelacije;
        bool uspeh = true;
    };
    const Slucaj slucajevi[] = {
        {"dve stavke jednog lagera", {{0, 3.333, 99.99}, {0, 7.5, 12.40}}, 1, 2},
        {"dva lagera", {{0, 3.333, 99.99}, {1, 7.5, 12.40}}, 2, 2},
        {"po ceni kartice", {{0, 3.333, 90}}, 0, 0},
        {"lager bez prodajnih cena", {{2, 3.333, 99.99}}, 0, 0},
        {"kolicina 0", {{0, 0, 99.99}, {0, 7.5, 12.40}}, 1, 1},
        {"veleprodajna stavka", {{3, 3.333, 99.99}, {0, 7.5, 12.40}}, 1, 1},
        {"bez pozicije", {{0, 7.5, 12.40}, {0, 3.333, 99.99, 0}}, 0, 0, false},
        {"dve pozicije artikla", {{0, 7.5, 12.40}, {0, 3.333, 99.99, 2}}, 0, 0, false},
    };
    int n = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = racun();
        std::vector<std::pair<int, int>> pozicije;  // (line, position)
        for (const Linija& l : c.linije) {
            const int rob = roba(QString::number(++n).toUtf8().constData());
            const int zlg = l.lokacija == 1 ? drugi : l.lokacija == 2 ? veleprodaja : lager;
            int slg = 0;
            if (l.lokacija == 3)
                slg = pozicija(rob, veleprodaja, 10, 80, 0);
            else if (l.pozicija > 0)
                slg = pozicija(rob, zlg, 10, 80, 90);
            for (int k = 1; k < l.pozicija; ++k) pozicija(rob, zlg, 10, 80, 90);
            pozicije.emplace_back(
                linija(z, rob, zlg, l.kolicina, l.cena, l.lokacija == 3 ? veleprodaja : 0), slg);
        }
        const QString pre = zalihe();
        ASSERT_EQ(proknjizi(z), c.uspeh);
        if (!c.uspeh) {
            EXPECT_EQ(zalihe(), pre);
            EXPECT_EQ(broj("SELECT Zim_Proknjizeno FROM Zim_Rac WHERE Zim_Id = :i", z), 0);
            ASSERT_TRUE(clsZaglavljeMLPracuna().Brisi(z));
            continue;
        }
        EXPECT_EQ(nivelacije(z), c.nivelacija);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Stv_Niv s JOIN Zag_Niv z ON z.Zniv_Id = s.Zniv_Id "
                       "WHERE z.Zniv_Ident = :i AND z.Zniv_Dok_Osnov = 'MPR'",
                       z),
                  c.stavkeNivelacije);
        EXPECT_NE(broj("SELECT Zim_Proknjizeno FROM Zim_Rac WHERE Zim_Id = :i", z), 0);
        EXPECT_GT(dnevnik("MPR", z), 0);
        EXPECT_NEAR(ukupno(z), ZaokruziNaParno(zbirStavki(z), 2), 1e-9);
        for (size_t i = 0; i < c.linije.size(); ++i) {
            const Linija& l = c.linije[i];
            const auto [simId, slg] = pozicije[i];
            EXPECT_NEAR(polje(slg, "Slg_Kol_Izl"), l.kolicina, 1e-12);
            EXPECT_DOUBLE_EQ(
                vrednost("SELECT Sim_Pros_Cen FROM Sim_Rac WHERE Sim_Id = :i", {{tMlp("i"), simId}})
                    .toDouble(),
                80);
            // The position's selling price stays; on a selling-price location its selling
            // value was levelled to the line's price for the quantity sold.
            if (l.lokacija == 0 || l.lokacija == 1) {
                EXPECT_DOUBLE_EQ(polje(slg, "Slg_Prod_Cen"), 90);
                EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), 900 + (l.cena - 90) * l.kolicina, 1e-9);
                EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Izl"), l.kolicina * l.cena, 1e-9);
            }
        }
        bool promeni = false, transakcija = true;
        int zz = z;
        EXPECT_FALSE(clsZaglavljeMLPracuna().Proknjizi(zz, transakcija, promeni))
            << "already posted";
        ASSERT_TRUE(rasknjizi(z));
        bezPraznihPozicija();
        EXPECT_EQ(zalihe(), pre);
        EXPECT_EQ(broj("SELECT Zim_Proknjizeno FROM Zim_Rac WHERE Zim_Id = :i", z), 0);
        EXPECT_FALSE(rasknjizi(z)) << "not posted";
        ASSERT_TRUE(clsZaglavljeMLPracuna().Brisi(z));
    }
    EXPECT_TRUE(poruke.poruke.size() <= 1) << "only the refused issue speaks";
}

// Posted again after an unposting, the invoice keeps its journal place and its levelling takes
// the one just before it; asked to, the posting moves the invoice to today with its number
// rebuilt, whole seconds, and the takings of the day are rebuilt.
TEST_F(KnjizenjeMLPDb, PonovnoKnjizenje) {
    const int a = roba("A");
    pozicija(a, lager, 10, 80, 90);
    const int z = racun(QDateTime(QDate(2026, 6, 2), QTime(0, 0)));
    linija(z, a, lager, 3.333, 99.99);
    ASSERT_TRUE(proknjizi(z));
    const int mesto = dnevnik("MPR", z);
    const int znivPrvi = broj("SELECT Zniv_Id FROM Zag_Niv WHERE Zniv_Ident = :i", z);
    EXPECT_EQ(dnevnik("NIV", znivPrvi), mesto - 1);
    ASSERT_TRUE(rasknjizi(z));
    EXPECT_EQ(dnevnik("MPR", z), mesto) << "the row stays";
    EXPECT_EQ(nivelacije(z), 0);

    Sat::postavi([] { return QDateTime(QDate(2026, 6, 21), QTime(10, 15, 30, 750)); });
    sesija().blnOsvezavatiPazare = true;
    ASSERT_TRUE(proknjizi(z, true));
    EXPECT_EQ(dnevnik("MPR", z), mesto);
    const int zniv = broj("SELECT Zniv_Id FROM Zag_Niv WHERE Zniv_Ident = :i", z);
    EXPECT_EQ(dnevnik("NIV", zniv), mesto - 1);
    clsZaglavljeMLPracuna h;
    ASSERT_TRUE(h.PostaviElementarnaSvojstva(z));
    EXPECT_EQ(h.datDatum, QDateTime(QDate(2026, 6, 21), QTime(0, 0)));
    EXPECT_EQ(h.datVreme, QDateTime(QDate(2026, 6, 21), QTime(10, 15, 30)));
    EXPECT_EQ(h.strBrdok, clsZaglavljeMLPracuna::BrojRacuna(h.lngRedBr, 2026));
    EXPECT_NEAR(h.dblVrednost, 333.27, 1e-9) << "to the cent";
    EXPECT_EQ(pazari, std::vector<QDate>{QDate(2026, 6, 21)});
}

// The posting's own object holds the header as it was written (the value recomputed from the
// lines, the flag, the date and number when moved), as a fresh read gives it; a refused posting
// leaves it as it was read before.
TEST_F(KnjizenjeMLPDb, ZaglavljePosleKnjizenja) {
    const struct {
        const char* opis;
        bool promeniDatum, pozicija;
    } slucajevi[] = {
        {"datum ostaje", false, true},
        {"premesten na danas", true, true},
        {"odbijen", false, false},
    };
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 21), QTime(10, 15, 30, 750)); });
    int n = 0;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int a = roba(QString::number(++n).toUtf8().constData());
        if (c.pozicija) pozicija(a, lager, 10, 80, 90);
        const int z = racun(QDateTime(QDate(2026, 6, 2), QTime(0, 0)));
        linija(z, a, lager, 3.333, 99.99);
        // A stale stored value: the posting writes the lines' sum.
        Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Zim_Vrednost = 1 WHERE Zim_Id = :i"),
                    {{tMlp("i"), z}});
        clsZaglavljeMLPracuna h;
        bool transakcija = true, promeni = c.promeniDatum;
        int id = z;
        ASSERT_EQ(h.Proknjizi(id, transakcija, promeni), c.pozicija);
        clsZaglavljeMLPracuna f;
        ASSERT_TRUE(f.PostaviElementarnaSvojstva(z));
        EXPECT_EQ(h.blnProknjizeno, c.pozicija);
        EXPECT_EQ(f.blnProknjizeno, c.pozicija);
        EXPECT_NEAR(h.dblVrednost, c.pozicija ? 333.27 : 1, 1e-9);
        EXPECT_NEAR(f.dblVrednost, h.dblVrednost, 1e-9);
        EXPECT_EQ(h.datDatum, f.datDatum);
        EXPECT_EQ(h.datDatum.date(), c.promeniDatum ? QDate(2026, 6, 21) : QDate(2026, 6, 2));
        EXPECT_EQ(h.datVreme, f.datVreme);
        EXPECT_EQ(h.strBrdok, f.strBrdok);
        EXPECT_EQ(h.lngRedBr, f.lngRedBr);
        EXPECT_EQ(h.lngFlIdVozaca, f.lngFlIdVozaca);
        EXPECT_EQ(h.lngVpkId, f.lngVpkId);
    }
}

// A sale from wholesale into a discount store that holds none: the transfer brings the goods
// first (one transfer per pair, the summary of the day and pair with its calculation number,
// shared by the next invoice); a return gives them back after its issue. Unposting removes the
// transfers and gives every position back.
TEST_F(KnjizenjeMLPDb, PrenosIzVeleprodaje) {
    const int a = roba("A"), b = roba("B");
    pozicija(a, veleprodaja, 10, 80, 0);
    pozicija(b, veleprodaja, 10, 9.99, 0);
    const QString pre = zalihe();
    const int z = racun();
    linija(z, a, lager, 3.333, 99.99, veleprodaja);
    linija(z, b, lager, 7.5, 12.40, veleprodaja);
    // The positions were written without their card: the check after the commit says so,
    // once, for the invoice and its transfer together; the posting stays.
    sesija().blnProveravatiLager = true;
    poruke.poruke.clear();
    ASSERT_TRUE(proknjizi(z));
    sesija().blnProveravatiLager = false;
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, tMlp("ZIM"));
    EXPECT_EQ(poruke.poruke[0].tekst, tMlp("Lager i kartica se ne sla`u!!!"));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Pren WHERE Zim_Id = :i AND Zpren_Proknjizeno_Rob "
                   "<> 0",
                   z),
              1);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Stv_Pren s JOIN Zag_Pren p ON p.Zpren_Id = s.Zpren_Id "
                   "WHERE p.Zim_Id = :i",
                   z),
              2);
    const int zp = broj("SELECT Zp_Id FROM Zag_Pren WHERE Zim_Id = :i", z);
    EXPECT_GT(zp, 0);
    EXPECT_EQ(broj("SELECT Zp_Rbr_Kalk FROM Zbirna_Prenosnica WHERE Zp_Id = :i", zp), 26);
    EXPECT_NEAR(stanje(veleprodaja, a), 10 - 3.333, 1e-12);
    EXPECT_NEAR(stanje(lager, a), 0, 1e-12);
    EXPECT_NEAR(stanje(veleprodaja, b), 2.5, 1e-12);
    EXPECT_EQ(nivelacije(z), 0) << "a wholesale line is never levelled";

    // A return of the same day and pair: its own transfer in the same summary, taken back out of
    // the store after the return came in.
    const int povrat = racun();
    linija(povrat, a, lager, -2, 99.99, veleprodaja);
    ASSERT_LT(ukupno(povrat), 0);
    ASSERT_TRUE(proknjizi(povrat));
    EXPECT_EQ(broj("SELECT Zp_Id FROM Zag_Pren WHERE Zim_Id = :i", povrat), zp);
    EXPECT_NE(broj("SELECT Zpren_Id FROM Zag_Pren WHERE Zim_Id = :i", povrat),
              broj("SELECT Zpren_Id FROM Zag_Pren WHERE Zim_Id = :i", z));
    EXPECT_NEAR(stanje(veleprodaja, a), 10 - 3.333 + 2, 1e-12);
    EXPECT_NEAR(stanje(lager, a), 0, 1e-12);

    ASSERT_TRUE(rasknjizi(povrat));
    ASSERT_TRUE(rasknjizi(z));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Pren WHERE Zim_Id IN (:i, :i + 1)", z), 0);
    // The positions the transfers opened in the store stay, empty.
    Sql::izvrsi(db(),
                tMlp("DELETE FROM Stv_Lag WHERE Zlg_Id = :z AND Slg_Kol_Ul = 0 AND "
                     "Slg_Kol_Izl = 0"),
                {{tMlp("z"), lager}});
    EXPECT_EQ(zalihe(), pre);
}

// On a consignment location each line is charged to the oldest goods-receipt line that posted
// sales have not used up; another location charges none.
TEST_F(KnjizenjeMLPDb, KomisionaStavka) {
    const int komision =
        id(tMlp("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                "Zlg_Komision) VALUES (1, 7, 'Komision', -1, -1) RETURNING Zlg_Id"));
    const int a = roba("A");
    pozicija(a, komision, 12, 80, 0);
    pozicija(a, veleprodaja, 12, 80, 0);
    const auto prijemnica = [&](const char* datum, double kolicina) {
        const int zup =
            id(tMlp("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Zup_Br_Dok, Zup_Datum, Zup_Proknjizeno) "
                    "VALUES (1, :z, 'P', :d, -1) RETURNING Zup_Id"),
               {{tMlp("z"), komision}, {tMlp("d"), tMlp(datum)}});
        return id(tMlp("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Sup_Kolicina) VALUES (:z, :r, :q) "
                       "RETURNING Sup_Id"),
                  {{tMlp("z"), zup}, {tMlp("r"), a}, {tMlp("q"), kolicina}});
    };
    const int novija = prijemnica("2026-06-10", 10);
    const int starija = prijemnica("2026-06-01", 2);
    const auto prodaj = [&](int zlgId, double kolicina) {
        const int z = racun();
        const int simId = linija(z, a, zlgId, kolicina, 99.99);
        EXPECT_TRUE(proknjizi(z));
        return broj("SELECT COALESCE(Sup_Id, 0) FROM Sim_Rac WHERE Sim_Id = :i", simId);
    };
    EXPECT_EQ(prodaj(komision, 3.333), starija);
    EXPECT_EQ(prodaj(komision, 1), novija) << "the older line is used up";
    EXPECT_EQ(prodaj(veleprodaja, 1), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// Whole or nothing: every data call of a posting with a levelling and a transfer, and of its
// unposting, failing in turn leaves nothing of it.
TEST_F(KnjizenjeMLPDb, SvakaTacka) {
    const int a = roba("A"), b = roba("B");
    pozicija(a, lager, 10, 80, 90);
    pozicija(b, veleprodaja, 10, 9.99, 0);
    const int z = racun();
    linija(z, a, lager, 3.333, 99.99);
    linija(z, b, lager, 7.5, 12.40, veleprodaja);
    const QString pre = sve();
    EXPECT_GT(test::uSvakojTacki([this] { return sve(); }, [&] { return proknjizi(z); }), 0);
    EXPECT_EQ(nivelacije(z), 1);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Pren WHERE Zim_Id = :i", z), 1);
    EXPECT_GT(test::uSvakojTacki([this] { return sve(); }, [&] { return rasknjizi(z); }), 0);
    EXPECT_EQ(nivelacije(z), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Pren WHERE Zim_Id = :i", z), 0);
}

// Catering: the posting posts the work orders left unposted, whole or nothing with the rest;
// a failed posting takes the orders an earlier call committed away and tells the caller it
// holds no transaction. Every data call of the posting fails in turn.
TEST_F(KnjizenjeMLPDb, UgostiteljskiNalozi) {
    sesija().strVrstaDelatnosti = tMlp("UGOSTITELJ");
    const int jelo = roba("J"), pice = roba("P"), brasno = roba("M");
    pozicija(jelo, lager, 0, 0, 0);
    pozicija(pice, lager, 0, 0, 0);
    pozicija(brasno, lager, 10, 2.5, 0);
    const int z = racun();
    linija(z, jelo, lager, -1, 99.99);
    linija(z, pice, lager, -1.5, 12.40);
    const auto nalozi = [&] {
        Sql::izvrsi(db(), tMlp("DELETE FROM Zag_Nal WHERE Zim_Id = :i"), {{tMlp("i"), z}});
        for (int rob : {jelo, pice}) {
            clsRadniNalogKratki rn;
            const int znl =
                rn.Dodaj(lager, rob, rob, QStringLiteral("%1/26").arg(rob, 4, 10, QLatin1Char('0')),
                         QDateTime(QDate(2026, 6, 20), QTime(0, 0)), rob == jelo ? -1 : -1.5, 0, 0);
            ASSERT_GT(znl, 0);
            ASSERT_GT(rn.DodajStavku(znl, lager, brasno, 1, -0.333, 0), 0);
            ASSERT_TRUE(rn.PoveziSaRacunom(znl, z));
        }
    };
    const auto bezNaloga = [&] {
        return test::otisakTabela(db(), {tMlp("Stv_Lag"), tMlp("Zag_Pren"), tMlp("Dnevnik"),
                                         tMlp("Zim_Rac"), tMlp("Sim_Rac")});
    };
    const auto proknjizeni = [&] {
        return broj("SELECT COUNT(*) FROM Zag_Nal WHERE Zim_Id = :i AND Znl_Proknjizeno_Rob <> 0",
                    z);
    };
    bool uspelo = false;
    for (int n = 1; n < 300 && !uspelo; ++n) {
        nalozi();
        const QString pre = bezNaloga();
        TestKuka::resetuj();
        TestKuka::postavi(n);
        bool transakcija = true, promeni = false;
        int i = z;
        const bool rezultat = clsZaglavljeMLPracuna().Proknjizi(i, transakcija, promeni);
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (!palo) {
            ASSERT_TRUE(rezultat) << "bez greske, tacka " << n;
            uspelo = true;
            break;
        }
        ASSERT_FALSE(rezultat) << "tacka " << n;
        EXPECT_FALSE(transakcija) << "tacka " << n;
        ASSERT_EQ(bezNaloga(), pre) << "tacka " << n;
        EXPECT_EQ(proknjizeni(), 0) << "tacka " << n;
    }
    ASSERT_TRUE(uspelo);
    EXPECT_EQ(nivelacije(z), 0) << "no levelling in catering";
    EXPECT_EQ(proknjizeni(), 2);
    EXPECT_GT(test::uSvakojTacki([this] { return sve(); }, [&] { return rasknjizi(z); }), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Nal WHERE Zim_Id = :i", z), 0);
}

// A delete is refused while the invoice, one of its transfers or work orders is posted, or a
// payment link or an advance closing names it; otherwise it takes the invoice with everything
// made for it. A missing id gives true.
TEST_F(KnjizenjeMLPDb, Brisanje) {
    struct Slucaj {
        const char* opis;
        const char* priprema;  // run with :i the invoice
        bool uspeh;
    };
    const Slucaj slucajevi[] = {
        {"proknjizen", "UPDATE Zim_Rac SET Zim_Proknjizeno = -1 WHERE Zim_Id = :i", false},
        {"proknjizena prenosnica",
         "UPDATE Zag_Pren SET Zpren_Proknjizeno_Rob = -1 WHERE Zim_Id = :i", false},
        {"proknjizen nalog", "UPDATE Zag_Nal SET Znl_Proknjizeno_Rob = -1 WHERE Zim_Id = :i",
         false},
        {"uplata", "INSERT INTO Uplate (Zim_Id, Upl_Duguje) VALUES (:i, 1)", false},
        {"avans",
         "INSERT INTO Zim_Avansi (Zia_Id, Zim_Id, Zima_Iznos) VALUES ((SELECT MAX(Zia_Id) FROM "
         "Zia_Rac), :i, 1)",
         false},
        {"neproknjizen", "SELECT :i", true},
    };
    const int a = roba("A");
    pozicija(a, veleprodaja, 100, 80, 0);
    Sql::izvrsi(db(), tMlp("INSERT INTO Zia_Rac (Kom_Id, Zia_Red_Br) VALUES (1, 1)"));
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = racun();
        linija(z, a, lager, 3.333, 99.99, veleprodaja);
        ASSERT_GT(clsZaglavljeMLPracuna().NapraviPrenosnicu(
                      z, broj("SELECT MIN(Sim_Id) FROM Sim_Rac WHERE Zim_Id = :i", z)),
                  0);
        clsRadniNalogKratki rn;
        const int znl =
            rn.Dodaj(lager, a, z, QStringLiteral("%1/26").arg(z, 4, 10, QLatin1Char('0')),
                     QDateTime(QDate(2026, 6, 20), QTime(0, 0)), 1, 0, 0);
        ASSERT_TRUE(rn.PoveziSaRacunom(znl, z));
        Sql::izvrsi(db(),
                    tMlp("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Dok, Dnev_Ident, Dnev_Red_Br, "
                         "Dnev_Datum, Dnev_Knj) VALUES (1, (SELECT Dok_Id FROM Dokument WHERE "
                         "Dok_Oznaka = 'MPR'), 'MPR', :i, 1, '2026-06-20', 0)"),
                    {{tMlp("i"), z}});
        Sql::izvrsi(db(), tMlp(c.priprema), {{tMlp("i"), z}});
        const QString pre = sve();
        EXPECT_EQ(clsZaglavljeMLPracuna().Brisi(z), c.uspeh);
        if (!c.uspeh) {
            EXPECT_EQ(sve(), pre);
            continue;
        }
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Zim_Rac WHERE Zim_Id = :i", z), 0);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Sim_Rac WHERE Zim_Id = :i", z), 0);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Zim_Rac_Placanja WHERE Zim_Id = :i", z), 0);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Pren WHERE Zim_Id = :i", z), 0);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Nal WHERE Zim_Id = :i", z), 0);
        EXPECT_EQ(
            broj("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'MPR' AND Dnev_Ident = :i", z), 0);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Korisnicke_Aktivnosti WHERE Ka_Tabela = 'Zim_Rac' "
                       "AND Tka_Id = 3 AND Ka_Ident = :i",
                       z),
                  1);
    }
    EXPECT_TRUE(clsZaglavljeMLPracuna().Brisi(999999));
}

}  // namespace

namespace {

// The catering preparation: a supplying location for the store, products made by bills of
// materials, goods drawn from the supplying location.
class UgostiteljMLPDb : public KnjizenjeMLPDb {
  protected:
    void SetUp() override {
        KnjizenjeMLPDb::SetUp();
        sesija().strVrstaDelatnosti = tMlp("UGOSTITELJ");
        sklad = id(tMlp("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                        "Zlg_Id_Diskont) VALUES (1, 5, 'Sank', -1, :d) RETURNING Zlg_Id"),
                   {{tMlp("d"), lager}});
        materijal = roba("M");
        pozicija(materijal, lager, 100, 2.5, 0);
    }
    // A product of a bill of 0.5 of the material per unit (none: kolicinaMaterijala 0), known
    // in the supplying location.
    int proizvod(const char* sifra, double kolicinaMaterijala = 0.5) {
        const int rob = roba(sifra, 2);
        pozicija(rob, sklad, 0, 0, 0);
        clsSastavnica sast;
        const int zs = sast.Dodaj(rob, 1, 1, tMlp(sifra), QString(), false);
        EXPECT_GT(zs, 0);
        EXPECT_GT(sast.DodajStavku(zs, materijal, 0, 1, kolicinaMaterijala, 0), 0);
        return rob;
    }
    int nalozi(int zimId) { return broj("SELECT COUNT(*) FROM Zag_Nal WHERE Zim_Id = :i", zimId); }

    int sklad = 0, materijal = 0;
};

// Two product lines make two posted orders of consecutive ordinals numbered in the receipt's
// year, each from its bill; a goods line is drawn from the supplying location; a second call
// adds orders beside the old. A stop on the third line leaves nothing of the call, its message
// shown, and takes away the orders an earlier call committed.
TEST_F(UgostiteljMLPDb, NaloziIZastoj) {
    const int a = proizvod("A"), b = proizvod("B"), pice = roba("P");
    pozicija(pice, sklad, 10, 9.99, 0);
    const int z = racun(QDateTime(QDate(2025, 12, 31), QTime(0, 0)));
    linija(z, a, lager, 3.333, 99.99);
    linija(z, b, lager, 1, 12.40);
    const int simPice = linija(z, pice, lager, 7.5, 12.40);
    ASSERT_TRUE(clsZaglavljeMLPracuna().ProknjiziUgostiteljskiRacun(z));
    ASSERT_EQ(nalozi(z), 2);
    const RecordSet rn =
        Sql::upit(db(),
                  tMlp("SELECT Znl_Red_Br, Znl_Br_Dok, Znl_Kolicina, Znl_Proknjizeno_Rob, Znl_Cena "
                       "FROM Zag_Nal WHERE Zim_Id = :i ORDER BY Znl_Id"),
                  {{tMlp("i"), z}});
    const int prvi = rn.value(0).toInt();
    EXPECT_EQ(rn.value(1).toString(),
              QString::number(prvi).rightJustified(4, QLatin1Char('0')) + tMlp("/25"));
    EXPECT_NEAR(rn.value(2).toDouble(), 3.333, 1e-12);
    EXPECT_NE(rn.value(3).toInt(), 0);
    EXPECT_NEAR(rn.value(4).toDouble(), 1.25, 1e-12);
    RecordSet drugi = rn;
    drugi.MoveNext();
    EXPECT_EQ(drugi.value(0).toInt(), prvi + 1);
    EXPECT_EQ(broj("SELECT Zlg_Id_Vele FROM Sim_Rac WHERE Sim_Id = :i", simPice), sklad);
    EXPECT_NEAR(stanje(lager, materijal), 100 - (3.333 + 1) * 0.5, 1e-9);
    ASSERT_TRUE(clsZaglavljeMLPracuna().ProknjiziUgostiteljskiRacun(z));
    EXPECT_EQ(nalozi(z), 4) << "beside the old";

    // The third line's goods lose their supplying location after a first call.
    const int z2 = racun();
    linija(z2, a, lager, 1, 99.99);
    linija(z2, b, lager, 2, 12.40);
    const int c = roba("C");
    const int slgC = pozicija(c, sklad, 10, 9.99, 0);
    linija(z2, c, lager, 1, 5);
    ASSERT_TRUE(clsZaglavljeMLPracuna().ProknjiziUgostiteljskiRacun(z2));
    Sql::izvrsi(db(), tMlp("DELETE FROM Stv_Lag WHERE Slg_Id = :i"), {{tMlp("i"), slgC}});
    poruke.poruke.clear();
    const double pre = stanje(lager, materijal);
    EXPECT_FALSE(clsZaglavljeMLPracuna().ProknjiziUgostiteljskiRacun(z2));
    EXPECT_EQ(nalozi(z2), 0) << "the orders of the earlier call went too";
    EXPECT_NEAR(stanje(lager, materijal), pre + 1.5, 1e-9);
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().naslov, tMlp("Ra~un."));
    EXPECT_EQ(poruke.poruke.back().tekst,
              tMlp("Nema zaliha ili lageri nisu dobro pode{eni. Roba: C"));
}

// Representation for the firm itself: a product at its production cost plus tax, goods at
// the supplying position's average plus tax, the whole value on payment method 1; a return's
// orders are made but not posted; services only change nothing.
TEST_F(UgostiteljMLPDb, ReprezentacijaIUsluge) {
    const int a = proizvod("A"), pice = roba("P");
    pozicija(pice, sklad, 10, 9.99, 0);
    const int z = racun();
    Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Smr_Id = 2, Pl_Id = 1 WHERE Zim_Id = :i"),
                {{tMlp("i"), z}});
    const int simA = linija(z, a, lager, 3.333, 99.99);
    const int simP = linija(z, pice, lager, 7.5, 12.40);
    ASSERT_TRUE(clsZaglavljeMLPracuna().ProknjiziUgostiteljskiRacun(z));
    const auto cena = [&](int simId) {
        return vrednost("SELECT Sim_Prod_Cen FROM Sim_Rac WHERE Sim_Id = :i", {{tMlp("i"), simId}})
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(cena(simA), 1.5);    // 1.25 x 1.2
    EXPECT_DOUBLE_EQ(cena(simP), 11.99);  // 9.99 x 1.2 = 11.988
    const double ukupnoRacuna = ukupno(z);
    EXPECT_NEAR(ukupnoRacuna, ZaokruziNaParno(3.333 * 1.5 + 7.5 * 11.99, 2), 1e-9);
    EXPECT_NEAR(vrednost("SELECT Zrp_Iznos FROM Zim_Rac_Placanja WHERE Zim_Id = :i AND Npl_Id = 1",
                         {{tMlp("i"), z}})
                    .toDouble(),
                ukupnoRacuna, 1e-9);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zim_Rac_Placanja WHERE Zim_Id = :i AND Npl_Id <> 1 AND "
                   "Zrp_Iznos <> 0",
                   z),
              0);

    const int povrat = racun();
    linija(povrat, a, lager, -1, 99.99);
    ASSERT_TRUE(clsZaglavljeMLPracuna().ProknjiziUgostiteljskiRacun(povrat));
    EXPECT_EQ(
        broj("SELECT COUNT(*) FROM Zag_Nal WHERE Zim_Id = :i AND Znl_Proknjizeno_Rob = 0", povrat),
        1);

    const int usluge = racun();
    linija(usluge, roba("U", 1), lager, 3.333, 99.99);
    const QString pre = sve();
    EXPECT_TRUE(clsZaglavljeMLPracuna().ProknjiziUgostiteljskiRacun(usluge));
    EXPECT_EQ(sve(), pre);
}

}  // namespace
