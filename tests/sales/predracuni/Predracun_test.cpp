// Pre-invoices: numbering per firm, year and kind; the save check in its order; the header's
// rate and currency; item tax on the whole-number rate with the header's total the items' sum,
// the item and total in one unit; the delete with items and schedule lines, refused while an
// invoice points to it; the invoice made of a pre-invoice, whole or not at all; and the lists a
// chooser reads.
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "sales/avansi/MaloprodajniRacuni.h"
#include "sales/izlazne/VremenskeOdredniceOkvir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/predracuni/F_Zipr_Izbor.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "sales/predracuni/clsIzlazniPredracunStavke.h"
#include "stock/pozicije/Rezervacije.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/IzborOkvir.h"

#include <QLineEdit>

#include <set>
#include "data/Tekst.h"

using namespace zorel;

namespace {

QDateTime danPredracuna(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class PredracunDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K1', 'Kupac') "
               "RETURNING Pl_Id");
        lager =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES (1, 1, "
               "'Magacin') RETURNING Zlg_Id");
        robaA =
            id("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 13, 'A', "
               "'A') RETURNING Rob_Id");
    }
    void TearDown() override {
        TestKuka::resetuj();
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int id(const char* sql, const Sql::Vezivanja& v = {}) { return id(QString::fromUtf8(sql), v); }
    QVariant vrednost(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v);
    }
    int stopa(double st) {
        return id(
            "INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis) VALUES (:s, :v, 'P') "
            "RETURNING Por_Id",
            {{s("s"), QStringLiteral("T%1").arg(++stopa_)}, {s("v"), st}});
    }
    // A pre-invoice through the class: wholesale at the fixture's location unless retail.
    int predracun(bool mlp = false, bool imaPorez = true) {
        clsIzlazniPredracun z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(mlp));
        z.lngPlId = kupac;
        if (!mlp) z.lngZlgId = lager;
        z.blnImaPorez = imaPorez;
        return z.Dodaj();
    }
    int stavka(int ziprId, int porId, double kolicina, double cena, double rabat = 0,
               int zlgId = -1) {
        clsIzlazniPredracunStavke st;
        st.lngZiprId = ziprId;
        EXPECT_TRUE(st.PostaviInicijalneVrednosti(ziprId));
        st.lngRobId = robaA;
        st.lngPorId = porId;
        st.dblKolicina = kolicina;
        st.dblCena = cena;
        st.dblRabat = rabat;
        st.lngZlgId = zlgId;
        st.strOpis = s("Opis");
        return st.Dodaj(ziprId);
    }
    double ukupno(int ziprId) {
        return vrednost("SELECT Zipr_Vrednost FROM Zi_Pred WHERE Zipr_Id = :i", {{s("i"), ziprId}})
            .toDouble();
    }
    QString otisak() {
        return test::otisakTabela(db(), {s("Zi_Pred"), s("Si_Pred"), s("Zi_Rac"), s("Si_Rac"),
                                         s("Vremenske_Odrednice_Placanja")});
    }
    QString poslednja() const {
        return poruke.poruke.empty() ? QString() : poruke.poruke.back().tekst;
    }

    test::TestRukovalac poruke;
    int kupac = 0, lager = 0, robaA = 0, stopa_ = 0;
};

// The proposal counts per firm, year of the date and kind, four digits and the year's two,
// five once four no longer suffice.
TEST_F(PredracunDb, NumberingPerFirmYearAndKind) {
    const int drugaFirma =
        id("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV) VALUES (:p, '2', 'Druga') "
           "RETURNING Kom_Id",
           {{s("p"), kupac}});
    struct Postoji {
        int komId;
        bool mlp;
        int redBr;
        const char* brDok;
        QDateTime datum;
    };
    struct Slucaj {
        const char* opis;
        std::vector<Postoji> postoje;
        bool mlp;
        int redBr;
        const char* brDok;
    };
    const QDateTime ove = danPredracuna(2026, 3, 1), prosle = danPredracuna(2025, 12, 31);
    const Slucaj slucajevi[] = {
        {"prvi u godini", {}, false, 1, "0001/26"},
        {"prosla godina se ne broji", {{1, false, 7, "0007/25", prosle}}, false, 1, "0001/26"},
        {"vrste odvojeno", {{1, false, 5, "0005/26", ove}}, true, 1, "0001/26"},
        {"maloprodajni se ne broje", {{1, true, 8, "0008/26", ove}}, false, 1, "0001/26"},
        {"veleprodajni posle veleprodajnog", {{1, false, 5, "0005/26", ove}}, false, 6, "0006/26"},
        {"maloprodajni posle maloprodajnog", {{1, true, 2, "0002/26", ove}}, true, 3, "0003/26"},
        {"posle 9999", {{1, false, 9999, "9999/26", ove}}, false, 10000, "10000/26"},
        {"druga firma", {{0, false, 3, "0003/26", ove}}, false, 1, "0001/26"},
        {"rucno otkucan broj", {{1, false, 3, "0100/26", ove}}, false, 4, "0101/26"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        Sql::izvrsi(db(), s("DELETE FROM Zi_Pred"));
        for (const Postoji& p : c.postoje)
            Sql::izvrsi(db(),
                        s("INSERT INTO Zi_Pred (Kom_Id, Zlg_Id, Pl_Id, Zipr_Red_Br, Zipr_Br_Dok, "
                          "Zipr_Datum) VALUES (:k, :l, :p, :r, :b, :d)"),
                        {{s("k"), p.komId == 0 ? drugaFirma : p.komId},
                         {s("l"), p.mlp ? QVariant() : QVariant(lager)},
                         {s("p"), kupac},
                         {s("r"), p.redBr},
                         {s("b"), s(p.brDok)},
                         {s("d"), p.datum}});
        clsIzlazniPredracun z;
        ASSERT_TRUE(z.PostaviInicijalneVrednosti(c.mlp));
        EXPECT_EQ(z.lngRedBr, c.redBr);
        EXPECT_EQ(z.strBrdok, s(c.brDok));
        EXPECT_EQ(z.lngPlId, -1);
        EXPECT_EQ(z.lngZlgId, -1);
        EXPECT_EQ(z.datDatum, danPredracuna(2026, 6, 20));
        EXPECT_EQ(z.dblKurs, 1);
        EXPECT_EQ(z.lngValId, 1);
        EXPECT_TRUE(z.blnImaPorez);
    }
}

// The check refuses in its order, titled "Predra~un", and writes nothing; a rate of 0 is
// stored as 1; a currency below 1 is the dinar on a change and none on an add.
TEST_F(PredracunDb, SaveCheckRateAndCurrency) {
    struct Slucaj {
        const char* opis;
        int plId, flId;
        bool datum, broj;
        const char* poruka;
    };
    const int osoba =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Pera', 'Peric') "
           "RETURNING Fl_Id");
    const Slucaj slucajevi[] = {
        {"bez kupca", -1, -1, false, false, "Dobavlja~ je obavezan za unos!"},
        {"bez datuma", kupac, -1, false, false, "Datum je obavezan za unos!"},
        {"bez broja", -1, osoba, true, false, "Broj ra~una je obavezan za unos!"},
        {"sve tu", kupac, -1, true, true, nullptr},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        clsIzlazniPredracun z;
        ASSERT_TRUE(z.PostaviInicijalneVrednosti(false));
        z.lngPlId = c.plId;
        z.lngFlId = c.flId;
        z.lngZlgId = lager;
        if (!c.datum) z.datDatum = QDateTime();
        if (!c.broj) z.strBrdok.clear();
        z.dblKurs = 0;
        z.lngValId = 0;
        const int n = id("SELECT COUNT(*) FROM Zi_Pred");
        const int ziprId = z.Dodaj();
        if (c.poruka) {
            EXPECT_EQ(ziprId, 0);
            EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Pred"), n);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].naslov, s("Predra~un"));
            EXPECT_EQ(poruke.poruke[0].tekst, s(c.poruka));
            continue;
        }
        ASSERT_GT(ziprId, 0);
        const Sql::Vezivanja v{{s("i"), ziprId}};
        EXPECT_EQ(vrednost("SELECT Zipr_Kurs FROM Zi_Pred WHERE Zipr_Id = :i", v).toDouble(), 1);
        EXPECT_TRUE(vrednost("SELECT Val_Id FROM Zi_Pred WHERE Zipr_Id = :i", v).isNull());
        clsIzlazniPredracun u;
        ASSERT_TRUE(u.PostaviSvojstva(ziprId));
        EXPECT_EQ(u.lngFlId, -1);
        EXPECT_EQ(u.strPL, s("Kupac"));
        u.lngValId = 0;
        EXPECT_EQ(u.Izmeni(ziprId), ziprId);
        EXPECT_EQ(vrednost("SELECT Val_Id FROM Zi_Pred WHERE Zipr_Id = :i", v).toInt(),
                  id("SELECT Val_Id FROM Valute WHERE Val_Oznaka = 'din'"));
        EXPECT_TRUE(poruke.poruke.empty());
    }
}

// Tax on the whole-number rate only when the header carries VAT, the item's net value and tax
// each stored to the cent; the header's total the sum of its items after every save and delete.
TEST_F(PredracunDb, ItemTaxAndHeaderTotal) {
    struct Slucaj {
        const char* opis;
        double stopa;
        bool imaPorez;
        double kolicina, cena, rabat, porez, vrednost;
    };
    const Slucaj slucajevi[] = {
        {"primer", 20, true, 2, 100, 10, 36, 216},
        {"10 %", 10, true, 2, 100, 10, 18, 198},
        {"8.5 kao 8", 8.5, true, 1, 100, 0, 8, 108},
        {"pare i deo jedinice", 20, true, 3.333, 99.99, 0, 66.65, 399.92},
        {"bez PDV-a", 20, false, 3.333, 99.99, 0, 0, 333.27},
        {"rabat 7.5 na 20 %", 20, true, 3.333, 99.99, 7.5, 61.65, 369.92},
        {"pola centa na parno", 10, true, 2.5, 40.01, 0, 10.00, 110.02},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int ziprId = predracun(false, c.imaPorez);
        ASSERT_GT(ziprId, 0);
        const int porId = stopa(c.stopa);
        const int a = stavka(ziprId, porId, c.kolicina, c.cena, c.rabat);
        ASSERT_GT(a, 0);
        clsIzlazniPredracunStavke st;
        ASSERT_TRUE(st.PostaviSvojstva(a));
        EXPECT_NEAR(st.dblPorez, c.porez, 1e-9);
        EXPECT_NEAR(st.dblVrednost, c.vrednost, 1e-9);
        EXPECT_EQ(st.lngRedBr, 1);
        EXPECT_NEAR(ukupno(ziprId), ZaokruziNaParno(c.vrednost, 2), 1e-9);
        // A second item with cents; the header follows each change and delete, to the cent.
        const int b = stavka(ziprId, porId, 1, 0.01);
        ASSERT_GT(b, 0);
        clsIzlazniPredracunStavke druga;
        ASSERT_TRUE(druga.PostaviSvojstva(b));
        EXPECT_EQ(druga.lngRedBr, 2);
        EXPECT_NEAR(ukupno(ziprId), ZaokruziNaParno(c.vrednost + druga.dblVrednost, 2), 1e-9);
        druga.dblKolicina = 3;
        ASSERT_EQ(druga.Izmeni(b), b);
        EXPECT_NEAR(ukupno(ziprId), ZaokruziNaParno(c.vrednost + druga.dblVrednost, 2), 1e-9);
        ASSERT_TRUE(st.Brisi(a));
        EXPECT_NEAR(ukupno(ziprId), ZaokruziNaParno(druga.dblVrednost, 2), 1e-9);
        ASSERT_TRUE(st.Brisi(b));
        EXPECT_EQ(ukupno(ziprId), 0);
    }
}

// When the header's own check refuses the resaved header, the item change goes back with the
// check's message.
TEST_F(PredracunDb, RefusedHeaderUndoesTheItemChange) {
    const int ziprId = predracun();
    const int a = stavka(ziprId, stopa(20), 3.333, 99.99);
    ASSERT_GT(a, 0);
    Sql::izvrsi(db(), s("UPDATE Zi_Pred SET Zipr_Br_Dok = '' WHERE Zipr_Id = :i"),
                {{s("i"), ziprId}});
    const QString pre = otisak();
    clsIzlazniPredracunStavke st;
    ASSERT_TRUE(st.PostaviSvojstva(a));
    st.dblKolicina = 10;
    EXPECT_EQ(st.Izmeni(a), -1);
    EXPECT_EQ(poslednja(), s("Broj ra~una je obavezan za unos!"));
    EXPECT_FALSE(st.Brisi(a));
    EXPECT_EQ(stavka(ziprId, 0, 1, 1), -1);
    EXPECT_EQ(otisak(), pre);
}

// The delete takes items and schedule lines in one unit; an invoice pointing to it keeps it all.
TEST_F(PredracunDb, DeleteTakesItemsUnlessAnInvoicePoints) {
    for (const bool racun : {true, false}) {
        SCOPED_TRACE(racun);
        const int ziprId = predracun();
        ASSERT_GT(stavka(ziprId, stopa(20), 3.333, 99.99), 0);
        clsZir zir;
        ASSERT_GT(zir.DodajVremenskuOdrednicuPlacanja(0, ziprId, s("Avans"), 30), 0);
        if (racun)
            Sql::izvrsi(db(),
                        s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zipr_Id, Zir_Red_Br, "
                          "Zir_Br_Dok, Zir_Datum) VALUES (1, :l, :p, :z, 1, '1', :d)"),
                        {{s("l"), lager},
                         {s("p"), kupac},
                         {s("z"), ziprId},
                         {s("d"), danPredracuna(2026, 6, 1)}});
        const QString pre = otisak();
        EXPECT_EQ(clsIzlazniPredracun().Brisi(ziprId), !racun);
        const Sql::Vezivanja v{{s("i"), ziprId}};
        if (racun) {
            EXPECT_EQ(otisak(), pre);
            continue;
        }
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Pred WHERE Zipr_Id = :i", v), 0);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Si_Pred WHERE Zipr_Id = :i", v), 0);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Vremenske_Odrednice_Placanja WHERE Zipr_Id = :i", v), 0);
    }
}

// The invoice made of a pre-invoice: dated today, due in 10 days, supplied today, its basis the
// pre-invoice's number, every line with its discount; the earlier invoice detached.
TEST_F(PredracunDb, InvoiceMadeOfAPreInvoice) {
    const int ziprId = predracun();
    const int porId = stopa(20);
    ASSERT_GT(stavka(ziprId, porId, 3.333, 99.99, 2.5), 0);
    ASSERT_GT(stavka(ziprId, porId, 2, 100, 10), 0);
    Sql::izvrsi(db(),
                s("UPDATE Zi_Pred SET Zipr_Datum = :d, Zipr_Osoba = 'Mika' WHERE Zipr_Id = :i"),
                {{s("d"), danPredracuna(2026, 5, 3)}, {s("i"), ziprId}});
    clsIzlazniPredracun z;
    const int prvi = z.NapraviRacun(ziprId);
    ASSERT_GT(prvi, 0);
    const int drugi = z.NapraviRacun(ziprId);
    ASSERT_GT(drugi, 0);
    EXPECT_TRUE(
        vrednost("SELECT Zipr_Id FROM Zi_Rac WHERE Zir_Id = :i", {{s("i"), prvi}}).isNull());
    clsZir zir;
    ASSERT_TRUE(zir.PostaviSvojstva(drugi));
    EXPECT_EQ(zir.lngZiprId, ziprId);
    EXPECT_EQ(zir.lngZlgId, lager);
    EXPECT_EQ(zir.lngPlId, kupac);
    EXPECT_EQ(zir.datDatum, danPredracuna(2026, 6, 20));
    EXPECT_EQ(zir.datValuta, danPredracuna(2026, 6, 30));
    EXPECT_EQ(zir.datDPO, danPredracuna(2026, 6, 20));
    EXPECT_EQ(zir.strOsnov, s("Predračun br. 0001/26"));
    EXPECT_EQ(zir.strOsoba, s("Mika"));
    EXPECT_FALSE(zir.blnIno);
    // One workstation converting twice numbers its invoices one after the other.
    EXPECT_EQ(zir.strBrdok, s("00002/26"));
    EXPECT_EQ(vrednost("SELECT Zir_Br_Dok FROM Zi_Rac WHERE Zir_Id = :i", {{s("i"), prvi}}),
              s("00001/26"));
    const RecordSet rs = Sql::upit(
        db(),
        s("SELECT s.Sir_Red_Br, s.Sir_Rabat, s.Sir_Vrednost, p.Sipr_Vrednost FROM Si_Rac s "
          "JOIN Si_Pred p ON p.Zipr_Id = :z AND p.Sipr_Red_Br = s.Sir_Red_Br "
          "WHERE s.Zir_Id = :i ORDER BY s.Sir_Red_Br"),
        {{s("z"), ziprId}, {s("i"), drugi}});
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.value(s("Sir_Rabat")).toDouble(), 2.5);
    EXPECT_NEAR(rs.value(s("Sir_Vrednost")).toDouble(), rs.value(s("Sipr_Vrednost")).toDouble(),
                1e-9);
}

// A foreign pre-invoice makes an invoice of the foreign series; a refused header (no stock
// location) and every failure point leave the database as it was.
TEST_F(PredracunDb, InvoiceSeriesAndWholeOrNothing) {
    const int ziprId = predracun();
    ASSERT_GT(stavka(ziprId, stopa(20), 3.333, 99.99), 0);
    Sql::izvrsi(db(), s("UPDATE Zi_Pred SET Zipr_Ino = -1 WHERE Zipr_Id = :i"), {{s("i"), ziprId}});
    Sql::izvrsi(
        db(),
        s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
          "Zir_Ino, Zipr_Id) VALUES (1, :l, :p, 7, '00007/26', :d, 0, :z)"),
        {{s("l"), lager}, {s("p"), kupac}, {s("d"), danPredracuna(2026, 6, 1)}, {s("z"), ziprId}});
    const QString pre = otisak();
    bool uspelo = false;
    int zirId = 0, padova = 0;
    for (int n = 1; n < 300 && !uspelo; ++n) {
        SCOPED_TRACE(n);
        TestKuka::resetuj();
        TestKuka::postavi(n);
        zirId = clsIzlazniPredracun().NapraviRacun(ziprId);
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (palo) {
            ++padova;
            EXPECT_LT(zirId, 1);
            ASSERT_EQ(otisak(), pre);
        } else {
            uspelo = true;
        }
    }
    ASSERT_TRUE(uspelo);
    EXPECT_GT(padova, 3);
    ASSERT_GT(zirId, 0);
    clsZir zir;
    ASSERT_TRUE(zir.PostaviSvojstva(zirId));
    EXPECT_TRUE(zir.blnIno);
    EXPECT_EQ(zir.lngRedBr, 1);

    // Without a stock location the invoice's check refuses: nothing is written or detached.
    Sql::izvrsi(db(), s("UPDATE Zi_Pred SET Zlg_Id = NULL WHERE Zipr_Id = :i"), {{s("i"), ziprId}});
    const QString posle = otisak();
    poruke.poruke.clear();
    EXPECT_EQ(clsIzlazniPredracun().NapraviRacun(ziprId), 0);
    EXPECT_EQ(poslednja(), s("Izlazni lager je obavezan za unos!"));
    EXPECT_EQ(otisak(), posle);
}

// The lists by kind and what is open: a wholesale pre-invoice stays open for an invoice while
// its invoices' sum is below its value; one row per linked invoice.
TEST_F(PredracunDb, ListsByKindAndWhatIsOpen) {
    const int veliki = predracun();
    ASSERT_GT(stavka(veliki, 0, 10, 100), 0);  // 1000
    const int mali = predracun(true);
    ASSERT_GT(stavka(mali, 0, 3.333, 99.99), 0);
    const auto racun = [&](double iznos) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zipr_Id, Zir_Red_Br, Zir_Br_Dok, "
                      "Zir_Datum, Zir_Vrednost, Zir_Br_Dok_Ponovljen) VALUES (1, :l, :p, :z, "
                      "(SELECT COALESCE(MAX(Zir_Red_Br), 0) + 1 FROM Zi_Rac), '1', :d, :v, "
                      "(SELECT COUNT(*) + 1 FROM Zi_Rac))"),
                    {{s("l"), lager},
                     {s("p"), kupac},
                     {s("z"), veliki},
                     {s("d"), danPredracuna(2026, 6, 1)},
                     {s("v"), iznos}});
    };
    const auto ids = [](RecordSet rs) {
        std::multiset<int> v;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) v.insert(rs.value(s("Zipr_Id")).toInt());
        return v;
    };
    struct Slucaj {
        const char* opis;
        double fakturisano;  // added before this case
        std::multiset<int> otvoreni;
    };
    const Slucaj slucajevi[] = {
        {"bez racuna", 0, {veliki}},
        {"400 od 1000", 400, {veliki}},
        {"jos 600", 600, {}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        if (c.fakturisano > 0) racun(c.fakturisano);
        clsIzlazniPredracun z;
        z.NapuniListuZaIzbor({.plId = kupac, .otvorenZaRacun = true});
        EXPECT_EQ(ids(z.rsLista), c.otvoreni);
    }
    clsIzlazniPredracun z;
    z.NapuniListu();
    EXPECT_EQ(ids(z.rsLista), (std::multiset<int>{veliki, veliki, mali}));
    z.NapuniListu({.maloprodajni = true, .otvorenZaMaloprodajni = true});
    EXPECT_EQ(ids(z.rsLista), (std::multiset<int>{mali}));
    z.NapuniListuZaIzbor();
    EXPECT_EQ(ids(z.rsLista), (std::multiset<int>{veliki}));
}

}  // namespace

// A pre-invoice invoiced in full is closed by the invoice's own rounded total: its stored total
// is rounded to the cent as the invoice's is, so the chooser no longer offers it and a second
// invoice cannot be linked; deleting the invoice frees it again.
TEST_F(PredracunDb, InvoicedInFullByTheRoundedTotal) {
    const int ziprId = predracun();
    ASSERT_GT(stavka(ziprId, stopa(20), 3.333, 99.99, 7.5), 0);  // 308.27 + 61.65
    ASSERT_GT(stavka(ziprId, stopa(10), 2.5, 40.01), 0);         // 100.02 + 10.00
    EXPECT_DOUBLE_EQ(ukupno(ziprId), 479.94);
    const auto otvoreni = [&] {
        clsIzlazniPredracun z;
        z.NapuniListuZaIzbor({.plId = kupac, .otvorenZaRacun = true});
        return z.rsLista.IsOpen() ? z.rsLista.RecordCount() : -1;
    };
    EXPECT_EQ(otvoreni(), 1);
    const int zirId = clsIzlazniPredracun().NapraviRacun(ziprId);
    ASSERT_GT(zirId, 0);
    EXPECT_DOUBLE_EQ(
        vrednost("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :i", {{s("i"), zirId}}).toDouble(),
        479.94);
    EXPECT_EQ(otvoreni(), 0);
    IzborOkvir f(F_Zipr_Izbor());
    f.setProperty("lngPlId", kupac);
    f.Ucitaj();
    EXPECT_EQ(f.brojRedova(), 0);
    ASSERT_TRUE(clsZir().Brisi(zirId));
    EXPECT_EQ(otvoreni(), 1);
}

namespace {

// A wholesale pre-invoice's items hold their quantity back at its location until an invoice
// points to it or its validity ends; a retail one holds nothing.
TEST_F(PredracunDb, OpenItemsReserveStock) {
    const int veleprodajni = predracun();
    ASSERT_GT(stavka(veleprodajni, 0, 3.333, 99.99), 0);
    ASSERT_GT(stavka(predracun(true), 0, 5, 1), 0);
    const auto rezervisano = [&] {
        return Sql::skalar(
                   db(),
                   s("SELECT SUM(Kolicina) FROM (") +
                       Rezervacije::upit(Rezervacije::Vrsta::Predracuni) +
                       s(") r WHERE r.Rob_Id = :r AND r.Zlg_Id = :l"),
                   {{s("RezDanas"), Rezervacije::danas()}, {s("r"), robaA}, {s("l"), lager}})
            .toDouble();
    };
    // The reservations' day is the program's (the fixture's 20 June), not the computer's.
    const QDateTime danas(QDate(2026, 6, 20), QTime(0, 0));
    ASSERT_EQ(Rezervacije::danas().toDateTime(), danas);
    struct Slucaj {
        const char* opis;
        QVariant vaziDo;
        bool racun;
        double kolicina;
    };
    const Slucaj slucajevi[] = {
        {"bez roka", QVariant(), false, 3.333},
        {"vazi do danas", danas, false, 3.333},
        {"istekao", danas.addDays(-1), false, 0},
        {"fakturisan", QVariant(), true, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        Sql::izvrsi(db(), s("UPDATE Zi_Pred SET Zipr_Rok_Vazenja = :d WHERE Zipr_Id = :i"),
                    {{s("d"), c.vaziDo}, {s("i"), veleprodajni}});
        if (c.racun) ASSERT_GT(clsIzlazniPredracun().NapraviRacun(veleprodajni), 0);
        EXPECT_NEAR(rezervisano(), c.kolicina, 1e-9);
    }
}

}  // namespace

namespace {

// The chooser: a buyer's open wholesale pre-invoices, searched by number; without a buyer the
// retail ones not yet taken, a natural person's name as the buyer's; Esc chooses nothing.
TEST_F(PredracunDb, ChooserOfOpenPreInvoices) {
    const int prvi = predracun(), drugi = predracun();
    ASSERT_GT(stavka(prvi, 0, 3.333, 99.99), 0);
    ASSERT_GT(stavka(drugi, 0, 1, 50), 0);
    const int osoba =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Peric', 'Pera') "
           "RETURNING Fl_Id");
    clsIzlazniPredracun m;
    ASSERT_TRUE(m.PostaviInicijalneVrednosti(true));
    m.lngFlId = osoba;
    const int maloprodajni = m.Dodaj();
    ASSERT_GT(maloprodajni, 0);

    IzborOkvir f(F_Zipr_Izbor());
    f.setProperty("lngPlId", kupac);
    f.Ucitaj();
    EXPECT_EQ(f.brojRedova(), 2);
    f.findChild<QLineEdit*>(s("txtbr_dok"))->setText(s("0002/"));
    ASSERT_EQ(f.brojRedova(), 1);
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.property("Zipr_Id").toInt(), drugi);
    EXPECT_EQ(f.property("Zipr_Br_Dok").toString(), s("0002/26"));
    EXPECT_EQ(f.property("Pl_Naziv").toString(), s("Kupac"));
    EXPECT_NEAR(f.property("Zipr_Vrednost").toDouble(), 50, 1e-9);

    IzborOkvir g(F_Zipr_Izbor());
    g.Ucitaj();
    ASSERT_EQ(g.brojRedova(), 1);
    g.cmdOdaberi_Click();
    EXPECT_EQ(g.property("Zipr_Id").toInt(), maloprodajni);
    EXPECT_EQ(g.property("Pl_Naziv").toString(), s("Peric Pera"));
    g.reject();
    EXPECT_EQ(g.property("Zipr_Id").toInt(), 0);
    EXPECT_EQ(g.property("Zipr_Br_Dok").toString(), QString());
}

}  // namespace

namespace {

// The two retail conversions against a stand-in of the retail folder: both give each line its
// item's own location and discount, the new one the price rounded to cents with VAT, the filled
// one the unrounded price; a refused line undoes the conversion.
TEST_F(PredracunDb, RetailInvoicesFromAPreInvoice) {
    namespace M = MaloprodajniRacuni;
    const M::Predracuni pravi = M::predracuni();
    struct Zapisano {
        int zimId = 0;
        M::ZaglavljeIzPredracuna z;
        std::vector<M::StavkaIzPredracuna> stavke;
        int naplata = 0;
    } zap;
    bool odbij = false;
    M::postaviPredracune({.zaglavlje =
                              [&](int zimId, const M::ZaglavljeIzPredracuna& z) {
                                  zap.zimId = zimId;
                                  zap.z = z;
                                  return zimId > 0 ? zimId : 77;
                              },
                          .stavka =
                              [&](int, const M::StavkaIzPredracuna& st) {
                                  zap.stavke.push_back(st);
                                  return odbij ? -1 : int(zap.stavke.size());
                              },
                          .naplataVirmanom =
                              [&](int zimId) {
                                  zap.naplata = zimId;
                                  return true;
                              }});
    const int ziprId = predracun(true, false);
    const int por = stopa(20);
    ASSERT_GT(stavka(ziprId, por, 3.333, 10.004, 12.345, lager), 0);
    ASSERT_GT(stavka(ziprId, por, 1, 99.99), 0);
    struct Slucaj {
        const char* opis;
        int zimId;  // 0: a new one
        double cena;
    };
    const Slucaj slucajevi[] = {{"novi", 0, 12.00}, {"popunjeni", 5, 12.0048}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        zap = {};
        clsIzlazniPredracun z;
        const int zimId = c.zimId > 0 ? z.PopuniMaloprodajniRacun(ziprId, c.zimId)
                                      : z.NapraviMaloprodajniRacun(ziprId);
        EXPECT_EQ(zimId, c.zimId > 0 ? c.zimId : 77);
        EXPECT_EQ(zap.zimId, c.zimId);
        EXPECT_EQ(zap.z.plId, kupac);
        EXPECT_EQ(zap.z.ziprId, ziprId);
        EXPECT_EQ(zap.z.datum, danPredracuna(2026, 6, 20));
        EXPECT_EQ(zap.z.valuta, danPredracuna(2026, 6, 30));
        ASSERT_EQ(zap.stavke.size(), 2u);
        EXPECT_NEAR(zap.stavke[0].prodCen, c.cena, 1e-9);
        EXPECT_EQ(zap.stavke[0].zlgId, lager);
        EXPECT_EQ(zap.stavke[1].zlgId, -1);
        EXPECT_NEAR(zap.stavke[0].popust, 12.34, 1e-9);
        EXPECT_NEAR(zap.stavke[0].kolicina, 3.333, 1e-12);
        EXPECT_EQ(zap.stavke[1].redBr, 2);
        EXPECT_EQ(zap.naplata, zimId);
    }
    odbij = true;
    zap = {};
    EXPECT_EQ(clsIzlazniPredracun().NapraviMaloprodajniRacun(ziprId), -1);
    EXPECT_EQ(zap.naplata, 0);
    M::postaviPredracune(pravi);
}

}  // namespace

namespace {

// The schedule frame on a pre-invoice: "Dodaj" adds "<Opis>" at 0 % to that pre-invoice only,
// and the frame lists its lines alone, not an invoice's nor another pre-invoice's.
TEST_F(PredracunDb, ScheduleFrameOfAPreInvoice) {
    const int prvi = predracun(), drugi = predracun();
    clsZir zir;
    ASSERT_GT(zir.DodajVremenskuOdrednicuPlacanja(0, drugi, s("Drugi"), 50), 0);
    VremenskeOdredniceOkvir okvir;
    okvir.postaviZiprId(prvi);
    EXPECT_EQ(okvir.rsVOPs().RecordCount(), 0);
    okvir.cmdDodajVOP_Click();
    RecordSet& rs = okvir.rsVOPs();
    ASSERT_EQ(rs.RecordCount(), 1);
    rs.MoveFirst();
    EXPECT_EQ(rs.value(s("Vop_Opis")).toString(), s("<Opis>"));
    EXPECT_EQ(rs.value(s("Vop_Procenat")).toDouble(), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Vremenske_Odrednice_Placanja WHERE Zipr_Id = :z AND "
                 "Zir_Id IS NULL",
                 {{s("z"), prvi}}),
              1);
    okvir.postaviZiprId(drugi);
    ASSERT_EQ(okvir.rsVOPs().RecordCount(), 1);
}

}  // namespace
