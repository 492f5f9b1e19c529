// Goods receipt records: the ordinal of the series, the lines' net price and value with the
// header's value after every change, the refusals of a posted receipt, the load's totals, the
// delete with what hangs on a receipt, the list's typed criteria and the supplier's last price.
#include "tests/sales/prijemnice/Prijemnica.h"
#include "core/Zaokruzi.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"

#include <cmath>

using namespace zorel;

namespace {

using test::PrijemnicaDb;

int drugaFirma(const QSqlDatabase& db) {
    return Sql::skalar(db, QStringLiteral("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV, "
                                          "Kom_Aktivan) VALUES (1, '00002', 'Druga', -1) RETURNING "
                                          "Kom_Id"))
        .toInt();
}

// The next ordinal counts the firm's receipts of today's year in the same series only.
TEST_F(PrijemnicaDb, RedniBrojPoFirmiGodiniISeriji) {
    const int druga = drugaFirma(db());
    const auto upisi = [&](int kom, int redBr, int godina, bool ino) {
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Zup_Red_Br, Zup_Datum, "
                                   "Zup_Inostrana) VALUES (:k, :z, :r, :d, :i)"),
                    {{QStringLiteral("k"), kom},
                     {QStringLiteral("z"), lager},
                     {QStringLiteral("r"), redBr},
                     {QStringLiteral("d"), QDateTime(QDate(godina, 3, 1), QTime(0, 0))},
                     {QStringLiteral("i"), ino ? -1 : 0}});
    };
    const auto sledeci = [](bool ino) {
        clsZak z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(ino));
        EXPECT_EQ(z.blnInostrana, ino);
        return z.lngRedBr;
    };
    struct Slucaj {
        const char* naziv;
        std::function<void()> pre;
        int domaci, inostrani;
    } const slucajevi[] = {
        {"prva u godini", [] {}, 1, 1},
        {"prosla godina se ne broji", [&] { upisi(1, 40, 2025, false); }, 1, 1},
        {"druga firma se ne broji", [&] { upisi(druga, 30, 2026, false); }, 1, 1},
        {"domace", [&] { upisi(1, 5, 2026, false); }, 6, 1},
        {"inostrane odvojeno", [&] { upisi(1, 2, 2026, true); }, 6, 3},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        c.pre();
        EXPECT_EQ(sledeci(false), c.domaci);
        EXPECT_EQ(sledeci(true), c.inostrani);
    }
    // An added foreign receipt is stored in its series and counts there.
    prijemnica(lager, true);
    EXPECT_EQ(sledeci(true), 4);
    EXPECT_EQ(sledeci(false), 6);
}

// Net price and value from price and rebate (cents and a fractional quantity), the header's
// value after every line change; the last line deleted leaves 0.
TEST_F(PrijemnicaDb, StavkeIVrednostZaglavlja) {
    const int rob = roba(QStringLiteral("A1")), rob2 = roba(QStringLiteral("A2"));
    const int zup = prijemnica(lager);
    const int s1 = stavka(zup, rob, 5, 100, 10);
    EXPECT_DOUBLE_EQ(linija(s1, "Sup_Neto_Cen"), 90);
    EXPECT_DOUBLE_EQ(linija(s1, "Sup_Vrednost"), 450);
    EXPECT_DOUBLE_EQ(zaglavlje(zup, "Zup_Vrednost"), 450);
    const int s2 = stavka(zup, rob2, 3.333, 99.99, 2.5);
    EXPECT_NEAR(linija(s2, "Sup_Neto_Cen"), 97.49025, 1e-9);
    EXPECT_NEAR(ZaokruziNaParno(linija(s2, "Sup_Vrednost"), 2), 324.94, 1e-9);
    EXPECT_NEAR(zaglavlje(zup, "Zup_Vrednost"), ZaokruziNaParno(450 + 3.333 * 97.49025, 2), 1e-9);
    // A change recomputes what the caller put into the net price and value.
    clsSak s;
    ASSERT_TRUE(s.PostaviSvojstva(s1));
    EXPECT_EQ(s.strRobSifra, QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(s.dblStopa, 18);
    s.dblKolicina = 2;
    s.dblNetoCen = s.dblVrednost = 1;
    ASSERT_EQ(s.Izmeni(s1), s1);
    EXPECT_DOUBLE_EQ(linija(s1, "Sup_Vrednost"), 180);
    EXPECT_NEAR(zaglavlje(zup, "Zup_Vrednost"), ZaokruziNaParno(180 + 3.333 * 97.49025, 2), 1e-9);
    ASSERT_TRUE(clsSak().Brisi(s1));
    EXPECT_NEAR(zaglavlje(zup, "Zup_Vrednost"), ZaokruziNaParno(3.333 * 97.49025, 2), 1e-9);
    ASSERT_TRUE(clsSak().Brisi(s2));
    EXPECT_EQ(zaglavlje(zup, "Zup_Vrednost"), 0);
}

// Each line's value stored to the cent (308.27166975 and 100.025 half to even), the header the
// sum of the stored lines: 408.29 where the rounded sum of the unrounded lines is 408.30.
TEST_F(PrijemnicaDb, LinijeNaCent) {
    struct Linija {
        double kolicina, nabCen, rabat, vrednost;
    };
    struct Slucaj {
        const char* opis;
        std::vector<Linija> linije;
        double vrednost;
    };
    const Slucaj slucajevi[] = {
        {"dve linije", {{3.333, 99.99, 7.5, 308.27}, {2.5, 40.01, 0, 100.02}}, 408.29},
        {"tri puta 1.675", {{1, 1.675, 0, 1.68}, {1, 1.675, 0, 1.68}, {1, 1.675, 0, 1.68}}, 5.04},
    };
    const int robe[] = {roba(QStringLiteral("C1")), roba(QStringLiteral("C2")),
                        roba(QStringLiteral("C3"))};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zup = prijemnica(lager);
        for (size_t i = 0; i < c.linije.size(); ++i) {
            const Linija& l = c.linije[i];
            const int sup = stavka(zup, robe[i], l.kolicina, l.nabCen, l.rabat);
            EXPECT_NEAR(linija(sup, "Sup_Vrednost"), l.vrednost, 1e-9) << i;
        }
        EXPECT_NEAR(zaglavlje(zup, "Zup_Vrednost"), c.vrednost, 1e-9);
    }
}

// Many line changes in one transaction: after each step the header's value is exactly the
// rounded sum of the stored lines and the proposed ordinal the one after the largest. A header
// that disagreed is set right by the first change; an ordinal moved up and back, a deleted
// last line, a savepoint undone and a rolled-back transaction leave nothing of theirs behind.
TEST_F(PrijemnicaDb, StavkeUJednojTransakciji) {
    const int robe[] = {roba(QStringLiteral("T1")), roba(QStringLiteral("T2")),
                        roba(QStringLiteral("T3"))};
    const int zup = prijemnica(lager);
    const Sql::Vezivanja kz{{QStringLiteral("i"), zup}};
    const int stara = stavka(zup, robe[0], 1, 10);
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zu_Pri SET Zup_Vrednost = 999 WHERE Zup_Id = :i"), kz);
    const auto zbir = [&] {
        return ZaokruziNaParno(broj(QStringLiteral("SELECT COALESCE(SUM(Sup_Vrednost), 0) FROM "
                                                   "Su_Pri WHERE Zup_Id = :i"),
                                    kz),
                               2);
    };
    const auto sledeci = [&] {
        clsSak s;
        int z = zup;
        EXPECT_TRUE(s.PostaviInicijalneVrednosti(z));
        return s.lngRedBr;
    };
    const auto najveci = [&] {
        return int(broj(
            QStringLiteral("SELECT COALESCE(MAX(Sup_Red_Br), 0) FROM Su_Pri WHERE Zup_Id = :i"),
            kz));
    };
    const auto izmeni = [](int sup, double kolicina, int redBr = 0) {
        clsSak s;
        ASSERT_TRUE(s.PostaviSvojstva(sup));
        s.dblKolicina = kolicina;
        if (redBr > 0) s.lngRedBr = redBr;
        EXPECT_EQ(s.Izmeni(sup), sup);
    };
    std::vector<int> l;
    struct Korak {
        const char* opis;
        std::function<void()> radi;
        double vrednost;
    };
    const Korak koraci[] = {
        {"3.333 x 99.99", [&] { l.push_back(stavka(zup, robe[0], 3.333, 99.99)); }, 343.27},
        {"5 x 100 - 10 %", [&] { l.push_back(stavka(zup, robe[1], 5, 100, 10)); }, 793.27},
        {"3 x 1.675",
         [&] {
             for (int i = 0; i < 3; ++i) l.push_back(stavka(zup, robe[2], 1, 1.675));
         },
         798.31},
        {"izmena u 2 x 99.99", [&] { izmeni(l[0], 2); }, 665.02},
        {"izmena stavke iz ranije", [&] { izmeni(stara, 3); }, 685.02},
        {"redni broj navise", [&] { izmeni(l[2], 1, 50); }, 685.02},
        {"redni broj nazad", [&] { izmeni(l[2], 1, 3); }, 685.02},
        {"brisanje", [&] { ASSERT_TRUE(clsSak().Brisi(l[1])); }, 235.02},
        {"brisanje poslednje", [&] { ASSERT_TRUE(clsSak().Brisi(l.back())); }, 233.34},
        {"tacka povratka",
         [&] {
             TackaPovratka tp(db());
             stavka(zup, robe[1], 7, 7);
         },
         233.34},
        {"2.5 x 40.01", [&] { l.push_back(stavka(zup, robe[1], 2.5, 40.01)); }, 333.36},
    };
    Transakcija t;
    for (const Korak& k : koraci) {
        SCOPED_TRACE(k.opis);
        k.radi();
        EXPECT_NEAR(zaglavlje(zup, "Zup_Vrednost"), k.vrednost, 1e-9);
        EXPECT_EQ(zaglavlje(zup, "Zup_Vrednost"), zbir());
        EXPECT_EQ(sledeci(), najveci() + 1);
    }
    t.Potvrdi();
    {
        Transakcija r;
        stavka(zup, robe[1], 1, 1000);
        izmeni(l[0], 1);
    }
    EXPECT_NEAR(zaglavlje(zup, "Zup_Vrednost"), 333.36, 1e-9);
    {
        Transakcija n;
        stavka(zup, robe[1], 1, 0.01);
        EXPECT_EQ(sledeci(), najveci() + 1);
        n.Potvrdi();
    }
    EXPECT_NEAR(zaglavlje(zup, "Zup_Vrednost"), 333.37, 1e-9);
    EXPECT_EQ(zaglavlje(zup, "Zup_Vrednost"), zbir());

    // A line added in the transaction to a receipt posted before its save: the save is refused,
    // or (PostgreSQL, where it is not waited for) the transaction fails; no line of the posted
    // receipt is changed either way.
    const int druga = prijemnica(lager);
    bool pala = false;
    int izmena = 0;
    try {
        Transakcija p;
        clsSak s;
        int z = druga;
        ASSERT_TRUE(s.PostaviInicijalneVrednosti(z));
        s.lngRobId = robe[0];
        s.dblKolicina = 3.333;
        s.dblNabCen = 99.99;
        ASSERT_GT(s.Dodaj(z), 0);
        Sql::izvrsi(db(),
                    QStringLiteral("UPDATE Zu_Pri SET Zup_Proknjizeno = -1 WHERE Zup_Id = :i"),
                    {{QStringLiteral("i"), druga}});
        izmena = s.Izmeni(s.lngSakId);
        p.Potvrdi();
    } catch (const Greska&) {
        pala = true;
    }
    if (!pala) EXPECT_EQ(izmena, -1);
    EXPECT_EQ(broj(QStringLiteral("SELECT COUNT(*) FROM Su_Pri WHERE Zup_Id = :i AND "
                                  "Sup_Vrednost <> 0"),
                   {{QStringLiteral("i"), druga}}),
              0);
}

// A posted receipt takes no line, changes none and deletes none.
TEST_F(PrijemnicaDb, ProknjizenaOdbijaStavke) {
    const int rob = roba(QStringLiteral("A1"));
    const int zup = prijemnica(lager);
    const int sup = stavka(zup, rob, 1, 10);
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zu_Pri SET Zup_Proknjizeno = -1 WHERE Zup_Id = :i"),
                {{QStringLiteral("i"), zup}});
    const QString pre = sve();
    clsSak s;
    s.lngRobId = rob;
    s.dblKolicina = 4;
    int id = zup;
    EXPECT_EQ(s.Dodaj(id), -1);
    ASSERT_TRUE(s.PostaviSvojstva(sup));
    s.dblKolicina = 7;
    EXPECT_EQ(s.Izmeni(sup), -1);
    EXPECT_FALSE(clsSak().Brisi(sup));
    // A line of an open receipt moved to the posted one; a missing line.
    const int otvorena = prijemnica(lager);
    const int druga = stavka(otvorena, rob, 1, 10);
    const QString pre2 = sve();
    ASSERT_TRUE(s.PostaviSvojstva(druga));
    s.lngZupId = zup;
    EXPECT_EQ(s.Izmeni(druga), -1);
    EXPECT_EQ(s.Izmeni(druga + 1000), -1);
    EXPECT_FALSE(clsSak().Brisi(druga + 1000));
    EXPECT_EQ(sve(), pre2);
}

// The load: the lines' value, VAT only with the receipt's flag, the selling value only at a
// selling-price location; an empty receipt loads zeros; a missing location is refused.
TEST_F(PrijemnicaDb, UcitavanjeISaberi) {
    const int rob = roba(QStringLiteral("A1"));
    struct Slucaj {
        int zlg;
        bool pdv;
        double porez, prodajna;
    } const slucajevi[] = {{lager, true, 3.333 * 99.99 * 0.18, 3.333 * 150.5},
                           {lager, false, 0, 3.333 * 150.5},
                           {veleprodaja, true, 3.333 * 99.99 * 0.18, 0}};
    for (const Slucaj& c : slucajevi) {
        const int zup = prijemnica(c.zlg, false, c.pdv);
        clsZak z;
        ASSERT_TRUE(z.PostaviSvojstva(zup));
        EXPECT_EQ(z.dblVrednost, 0);
        EXPECT_EQ(z.dblPorez, 0);
        EXPECT_EQ(z.dblProdajnaVrednost, 0);
        stavka(zup, rob, 3.333, 99.99, 0, 150.5);
        ASSERT_TRUE(z.PostaviSvojstva(zup));
        EXPECT_NEAR(z.dblVrednost, 333.27, 1e-9);
        EXPECT_NEAR(z.dblPorez, c.porez, 1e-9);
        EXPECT_NEAR(z.dblProdajnaVrednost, c.prodajna, 1e-9);
        EXPECT_EQ(z.lngZlgId, c.zlg);
        EXPECT_EQ(z.blnPDV, c.pdv);
    }
    // A zero document date stores Null and loads as the zero date.
    clsZak z;
    bool ino = false;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti(ino));
    z.lngZlgId = lager;
    z.datDatum = QDateTime();
    const int zup = z.Dodaj();
    ASSERT_GT(zup, 0);
    EXPECT_TRUE(Sql::skalar(db(), QStringLiteral("SELECT Zup_Datum FROM Zu_Pri WHERE Zup_Id = :i"),
                            {{QStringLiteral("i"), zup}})
                    .isNull());
    ASSERT_TRUE(z.PostaviSvojstva(zup));
    EXPECT_FALSE(z.datDatum.isValid() && z.datDatum.date() > QDate(1899, 12, 30));

    clsZak bez;
    ASSERT_TRUE(bez.PostaviInicijalneVrednosti(ino));
    EXPECT_EQ(bez.Dodaj(), 0);
    EXPECT_EQ(poslednja(), QStringLiteral("Lager je obavezan za unos!"));
    EXPECT_EQ(poruke.poruke.back().naslov, QStringLiteral("Prijemnica - komision"));
}

// Deleting a receipt takes its lines, their serial-number changes and its journal rows along.
TEST_F(PrijemnicaDb, BrisanjeSaStavkama) {
    const int rob = roba(QStringLiteral("A1"));
    const int zup = prijemnica(lager);
    const int sup = stavka(zup, rob, 2, 10);
    const int sb = id(QStringLiteral("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, "
                                     "'S1') RETURNING Sb_Id"),
                      {{QStringLiteral("r"), rob}});
    Sql::izvrsi(db(),
                QStringLiteral("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, "
                               "Sbp_Ulaz) VALUES (:s, (SELECT Dok_Id FROM Dokument WHERE "
                               "Dok_Oznaka = 'PRI'), :i, 2)"),
                {{QStringLiteral("s"), sb}, {QStringLiteral("i"), sup}});
    ASSERT_TRUE(clsZak().Brisi(zup));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Su_Pri"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Pri"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Serijski_Brojevi_Promene"), 0);
}

// The list: the active firm's receipts by the typed criteria, bound; after a normal sign-in
// without the hidden location.
TEST_F(PrijemnicaDb, ListaPoKriterijumima) {
    const int rob = roba(QStringLiteral("A1"));
    const int a = prijemnica(lager), b = prijemnica(veleprodaja), c = prijemnica(lager, true);
    stavka(a, rob, 2, 10);
    const auto lista = [](const UslovZak& u) {
        clsZak z;
        z.NapuniListu(u);
        QList<int> ids;
        for (RecordSet& rs = z.rsLista; !rs.Eof(); rs.MoveNext())
            ids << rs.value(QStringLiteral("Zup_Id")).toInt();
        return ids;
    };
    EXPECT_EQ(lista({}), (QList<int>{a, c, b}));
    EXPECT_EQ(lista({.zlgId = lager}), (QList<int>{a, c}));
    EXPECT_EQ(lista({.inostrana = false}), (QList<int>{a, b}));
    EXPECT_EQ(lista({.zupIds = {b, c}}), (QList<int>{c, b}));
    EXPECT_EQ(lista({.trId = 13}), (QList<int>{a}));
    EXPECT_EQ(lista({.godina = 2025}), QList<int>{});
    sesija().blnPrisutan = true;
    sesija().lngZlgIdNasLager = lager;
    EXPECT_EQ(lista({}), (QList<int>{b}));
    sesija().blnPrisutan = false;
    sesija().lngZlgIdNasLager = 0;
    clsZak z;
    z.NapuniListu({.zupIds = {a}});
    ASSERT_FALSE(z.rsLista.Eof());
    EXPECT_DOUBLE_EQ(z.rsLista.value(QStringLiteral("Vrednost")).toDouble(), 20);
}

// The supplier's last price: never of the receipt asked for, never of another firm's receipt.
TEST_F(PrijemnicaDb, PoslednjaCenaDobavljaca) {
    const int druga = drugaFirma(db());
    const int dob =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D1', 'Dobavljac') "
           "RETURNING Pl_Id");
    const int rob = roba(QStringLiteral("A1"));
    const auto sa = [&](double cena, const QDateTime& d) {
        const int zup = prijemnica(lager, false, false, d);
        Sql::izvrsi(db(), QStringLiteral("UPDATE Zu_Pri SET Pl_Id = :p WHERE Zup_Id = :i"),
                    {{QStringLiteral("p"), dob}, {QStringLiteral("i"), zup}});
        stavka(zup, rob, 1, cena, 5);
        return zup;
    };
    const int stara = sa(10.5, dan(3, 1));
    const int nova = sa(12.25, dan(5, 1));
    const int tudja = sa(99.99, dan(6, 1));
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zu_Pri SET Kom_Id = :k WHERE Zup_Id = :i"),
                {{QStringLiteral("k"), druga}, {QStringLiteral("i"), tudja}});
    clsSak s;
    s.DajPoslednjuCenuDobavljaca(0, dob, rob);
    ASSERT_FALSE(s.rsCena.Eof());
    EXPECT_DOUBLE_EQ(s.rsCena.value(QStringLiteral("Sup_Nab_Cen")).toDouble(), 12.25);
    s.DajPoslednjuCenuDobavljaca(nova, dob, rob);
    ASSERT_FALSE(s.rsCena.Eof());
    EXPECT_DOUBLE_EQ(s.rsCena.value(QStringLiteral("Sup_Nab_Cen")).toDouble(), 10.5);
    EXPECT_EQ(s.rsCena.RecordCount(), 1);
    (void)stara;
}

}  // namespace
