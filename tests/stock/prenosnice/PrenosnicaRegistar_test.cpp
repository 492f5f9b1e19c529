// The transfer register on the stock-document frame: the proposed selling price, the selection
// test, the list over one transfer of another year with cents, the posting commands and their
// refusals, storno and copy clearing, the summary member's ledger refusal, the Access flag only
// after a written file, the header dialog's checks in order, items against the balance, and the
// prints read back from their pages.
#include "core/Modalno.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/prenosnice/CenaPrenosnice.h"
#include "stock/prenosnice/F_Prenosnica_Det.h"
#include "stock/prenosnice/F_Prenosnica_Lista.h"
#include "stock/prenosnice/F_Prenosnica_Sel.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/ZameniKuku.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Destination price, purchase-price destination, the kinds of the two locations, the article's
// price with tax and the half-unit layout.
TEST(CenaPrenosnice, Pravila) {
    using prenosnice::UlazCene;
    struct Slucaj {
        const char* opis;
        UlazCene u;
        double cena;
    };
    const auto izvor = [](double c, std::optional<bool> vp, std::optional<bool> pvp) {
        UlazCene u;
        u.ponorProdCen = true;
        u.izvorProdCen = true;
        u.cenaIzvora = c;
        u.izvorVeleprodaja = vp;
        u.ponorVeleprodaja = pvp;
        u.porStopa = 20;
        return u;
    };
    const auto roba = [](double c, bool kresin) {
        UlazCene u;
        u.ponorProdCen = true;
        u.robCena = c;
        u.porStopa = 20;
        u.kresin = kresin;
        return u;
    };
    const auto bezPoreza = [&](double c) {
        UlazCene u = roba(c, false);
        u.porStopa = 0;
        return u;
    };
    UlazCene ponor = izvor(100, true, false);
    ponor.cenaPonora = 77.77;
    UlazCene nabavni = izvor(100, true, false);
    nabavni.ponorProdCen = false;
    UlazCene bezPozicije = izvor(100, true, false);
    bezPozicije.cenaIzvora.reset();
    const Slucaj slucajevi[] = {
        {"cena ponora", ponor, 77.77},
        {"ponor po nabavnim cenama", nabavni, 0},
        {"vp u mp 100", izvor(100, true, false), 120},
        {"vp u mp 99.9", izvor(99.9, true, false), 120},
        {"mp u vp 120", izvor(120, false, true), 100},
        {"ista vrsta", izvor(99.99, true, true), 99.99},
        {"prazna vrsta", izvor(100, std::nullopt, false), 0},
        {"izvor bez pozicije", bezPozicije, 0},
        {"roba 10.4", roba(10.4, false), 12},
        {"roba 10.4 KRESIN", roba(10.4, true), 12.5},
        {"pola na parno 12.5", bezPoreza(12.5), 12},
        {"pola na parno 13.5", bezPoreza(13.5), 14},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        EXPECT_NEAR(prenosnice::ProdajnaCena(c.u), c.cena, 1e-9);
    }
}

// Only the one document when it is named; otherwise each set restriction and the period.
TEST(RegistarDokumenta, TestSelekcije) {
    RegistarDokumenta::Uslovi sel;
    const QDate d(2026, 6, 10);
    EXPECT_TRUE(RegistarDokumenta::Prolazi(sel, 0, 5, 1, 0, 2, 0, d));
    EXPECT_TRUE(RegistarDokumenta::Prolazi(sel, 5, 5, 1, 0, 2, 0, QDate(2019, 1, 1)));
    EXPECT_FALSE(RegistarDokumenta::Prolazi(sel, 6, 5, 1, 0, 2, 0, d));
    struct Slucaj {
        const char* opis;
        void (*postavi)(RegistarDokumenta::Uslovi&);
        bool prolazi;
    } const slucajevi[] = {
        {"izvor", [](RegistarDokumenta::Uslovi& s) { s.zlgIdIzvor = 3; }, false},
        {"isti izvor", [](RegistarDokumenta::Uslovi& s) { s.zlgIdIzvor = 1; }, true},
        {"magacin izvora", [](RegistarDokumenta::Uslovi& s) { s.magIdIzvor = 4; }, false},
        {"ponor", [](RegistarDokumenta::Uslovi& s) { s.zlgIdPonor = 1; }, false},
        {"magacin ponora", [](RegistarDokumenta::Uslovi& s) { s.magIdPonor = 4; }, false},
        {"pre perioda", [](RegistarDokumenta::Uslovi& s) { s.od = QDate(2026, 6, 11); }, false},
        {"posle perioda", [](RegistarDokumenta::Uslovi& s) { s.doDana = QDate(2026, 6, 9); },
         false},
        {"u periodu",
         [](RegistarDokumenta::Uslovi& s) {
             s.od = QDate(2026, 6, 10);
             s.doDana = QDate(2026, 6, 10);
         },
         true},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        RegistarDokumenta::Uslovi u;
        c.postavi(u);
        EXPECT_EQ(RegistarDokumenta::Prolazi(u, 0, 5, 1, 0, 2, 0, d), c.prolazi);
    }
}

QDateTime danRegistra(int godina, int d) { return QDateTime(QDate(godina, 6, d), QTime(0, 0)); }

class PrenosnicaRegistarDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        veleprodaja = lokacija("Veleprodaja", false);
        magacin = lokacija("Magacin", false);
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        LagerDb::TearDown();
    }
    int lokacija(const char* naziv, bool prodCen) {
        return id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                    "Zlg_Aktivan) VALUES (1, 9, :n, :p, -1) RETURNING Zlg_Id"),
                  {{s("n"), QLatin1String(naziv)}, {s("p"), prodCen ? -1 : 0}});
    }
    int prenosnica(int redBr = 1, int godina = 2026, int zpId = 0) {
        const int z = clsPrenosnica().Dodaj(veleprodaja, 0, magacin, 0, redBr,
                                            QStringLiteral("%1/26").arg(redBr),
                                            danRegistra(godina, 1), QString(), zpId);
        EXPECT_GT(z, 0);
        return z;
    }
    int stavka(int zpren, int rob, double kolicina, double prosCena) {
        const int st = clsPrenosnica().DodajStavku(zpren, rob, 4, 1, kolicina, prosCena, 0, 0);
        EXPECT_GT(st, 0);
        return st;
    }
    int kolona(int z, const char* k) {
        return id(s("SELECT ") + QLatin1String(k) + s(" FROM Zag_Pren WHERE Zpren_Id = :z"),
                  {{s("z"), z}});
    }
    static QAction* akcija(QWidget& f, const char* ime) {
        return f.findChild<QAction*>(QLatin1String(ime));
    }
    int veleprodaja = 0, magacin = 0;
    // A test's own calculation number, ledger engine and exports give way to the program's
    // again afterwards.
    test::ZameniKuku<BrojKalkulacije::Sledeci> broj_{&BrojKalkulacije::postavi,
                                                     [](int, int) { return 1; }};
    test::ZameniKuku<FinansijskoKnjizenje::Motor> motor_{&FinansijskoKnjizenje::postavi};
    test::ZameniKuku<F_Prenosnica_Lista::Izvozi> izvoz_{&F_Prenosnica_Lista::postaviIzvoz};
};

// Opened on a transfer of another year, the list holds that transfer; its purchase value keeps
// its cents (2.5 x 99.99).
TEST_F(PrenosnicaRegistarDb, JednaPrenosnicaDrugeGodineSaCentima) {
    const int rob = roba(s("A1"));
    prenosnica(1);
    const int stara = prenosnica(7, 2019);
    stavka(stara, rob, 2.5, 99.99);
    F_Prenosnica_Lista f;
    f.postaviZprenId(stara);
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.tekuciId(), stara);
    EXPECT_NEAR(f.vrednost(s("Zpren_Vrednost")).toDouble(), 249.975, 1e-9);
    EXPECT_EQ(modRs::ModelGrida(f.gridStavki())->rowCount(), 1);
    // The ordinary selection lists this year's one.
    F_Prenosnica_Lista g;
    g.Show();
    EXPECT_EQ(g.brojRedova(), 1);
    EXPECT_NE(g.tekuciId(), stara);
}

// Each command in its state: posting twice, unposting what is not posted, a retail invoice's
// transfer, the forced flags only in service mode, and "JEDNOSMERNO KNJIZENJE".
TEST_F(PrenosnicaRegistarDb, KomandePoStanju) {
    const int rob = roba(s("A1"));
    pozicija(rob, 10, 99.99, 0, veleprodaja);
    const int z = prenosnica();
    stavka(z, rob, 2.5, 99.99);
    F_Prenosnica_Lista f;
    f.Show();
    EXPECT_FALSE(akcija(f, "mnuNasilnoKnjizenje")->isVisible());
    f.RasknjizavanjeIzRobnog();
    EXPECT_EQ(poslednja(), s("Prenosnica nije proknji`ena"));
    f.KnjizenjeURobno();
    EXPECT_EQ(kolona(z, "Zpren_Proknjizeno_Rob"), -1);
    EXPECT_TRUE(modStandardneFunkcije::DajLogickoPolja(f.vrednost(s("Zpren_Proknjizeno_Rob"))));
    f.KnjizenjeURobno();
    EXPECT_EQ(poslednja(), s("Prenosnica je ve} proknji`ena"));
    Sql::izvrsi(db(), s("UPDATE Zag_Pren SET Zim_Id = 9 WHERE Zpren_Id = :z"), {{s("z"), z}});
    f.RasknjizavanjeIzRobnog();
    EXPECT_EQ(poslednja(), s("Prenosnica je vezana za MLP ra~un!"));
    EXPECT_EQ(kolona(z, "Zpren_Proknjizeno_Rob"), -1);
    // Storno of a retail invoice's transfer is refused too.
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Storniraj();
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Pren"), 1);
    Sql::izvrsi(db(), s("UPDATE Zag_Pren SET Zim_Id = NULL"));
    f.RasknjizavanjeIzRobnog();
    EXPECT_EQ(kolona(z, "Zpren_Proknjizeno_Rob"), 0);

    // Forced flags: nothing outside service mode, the flag alone inside it.
    f.NasilnoKnjizenje();
    EXPECT_EQ(kolona(z, "Zpren_Proknjizeno_Rob"), 0);
    sesija().blnServisniRezim = true;
    sesija().blnJednosmernoKnjizenje = true;
    F_Prenosnica_Lista g;
    g.Show();
    EXPECT_TRUE(akcija(g, "mnuNasilnoKnjizenje")->isVisible());
    EXPECT_FALSE(akcija(g, "mnuRasknjizi")->isEnabled());
    EXPECT_FALSE(akcija(g, "mnuRasknjizavanjeFin")->isEnabled());
    EXPECT_FALSE(akcija(g, "mnuRasknjiziSveIzFin")->isEnabled());
    const int dnevnik = id("SELECT COUNT(*) FROM Dnevnik");
    const double stanje = broj(s("SELECT SUM(Slg_Kol_Izl) FROM Stv_Lag"));
    g.NasilnoKnjizenje();
    EXPECT_NE(kolona(z, "Zpren_Proknjizeno_Rob"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik"), dnevnik);
    EXPECT_DOUBLE_EQ(broj(s("SELECT SUM(Slg_Kol_Izl) FROM Stv_Lag")), stanje);
    g.RasknjizavanjeIzRobnog();  // one-way posting: nothing
    EXPECT_NE(kolona(z, "Zpren_Proknjizeno_Rob"), 0);
    g.NasilnoRasknjizavanje();
    EXPECT_EQ(kolona(z, "Zpren_Proknjizeno_Rob"), 0);
    sesija().blnServisniRezim = false;
    sesija().blnJednosmernoKnjizenje = false;
}

// Posting every listed transfer: only "Ne" stops it; a failure does not stop the walk.
TEST_F(PrenosnicaRegistarDb, KnjizenjeSvih) {
    const int rob = roba(s("A1"));
    pozicija(rob, 10, 5, 0, veleprodaja);
    const int a = prenosnica(1), b = prenosnica(2), c = prenosnica(3);
    stavka(a, rob, 1, 5);
    stavka(b, rob, 50, 5);  // over the balance: refused by the posting
    stavka(c, rob, 1, 5);
    F_Prenosnica_Lista f;
    f.Show();
    poruke.odgovori = {modOpsti::IzlazNe};
    f.KnjizenjeSvihURobno();
    EXPECT_EQ(kolona(a, "Zpren_Proknjizeno_Rob"), 0);
    poruke.odgovori = {5};  // the close box
    f.KnjizenjeSvihURobno();
    EXPECT_NE(kolona(a, "Zpren_Proknjizeno_Rob"), 0);
    EXPECT_EQ(kolona(b, "Zpren_Proknjizeno_Rob"), 0);
    EXPECT_NE(kolona(c, "Zpren_Proknjizeno_Rob"), 0);
}

// A register opened on one transfer shows its storno beside it, as the current row.
TEST_F(PrenosnicaRegistarDb, StornoUListiJednogDokumenta) {
    const int rob = roba(s("A1"));
    pozicija(rob, 10, 99.99, 0, veleprodaja);
    const int z = prenosnica();
    stavka(z, rob, 3.333, 99.99);
    F_Prenosnica_Lista f;
    f.lngId = z;
    f.Show();
    f.KnjizenjeURobno();
    ASSERT_NE(kolona(z, "Zpren_Proknjizeno_Rob"), 0);
    ASSERT_EQ(f.brojRedova(), 1);
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Storniraj();
    const int st = id("SELECT MAX(Zpren_Id) FROM Zag_Pren");
    ASSERT_NE(st, z);
    EXPECT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.tekuciId(), st);
    EXPECT_NE(kolona(st, "Zpren_Storno"), 0);
}

// A storno negates the quantities and is marked, not posted; a copy clears the storno mark,
// the retail invoice, the summary and the calculation number, and opens the change dialog.
TEST_F(PrenosnicaRegistarDb, StornoIKopija) {
    const int rob = roba(s("A1"));
    pozicija(rob, 10, 99.99, 0, veleprodaja);
    const int z = prenosnica();
    stavka(z, rob, 3.333, 99.99);
    F_Prenosnica_Lista f;
    f.Show();
    f.Storniraj();  // not posted: nothing, no question
    EXPECT_TRUE(poruke.poruke.empty());
    f.KnjizenjeURobno();
    ASSERT_NE(kolona(z, "Zpren_Proknjizeno_Rob"), 0);
    Sql::izvrsi(db(), s("UPDATE Zag_Pren SET Zp_Id = 4"));
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Storniraj();
    const int st = id("SELECT MAX(Zpren_Id) FROM Zag_Pren");
    ASSERT_NE(st, z);
    EXPECT_EQ(f.tekuciId(), st);
    EXPECT_NE(kolona(st, "Zpren_Storno"), 0);
    EXPECT_EQ(kolona(st, "Zpren_Proknjizeno_Rob"), 0);
    EXPECT_EQ(kolona(st, "Zpren_Rbr_Kalk"), 0);
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Zp_Id FROM Zag_Pren WHERE Zpren_Id = :z"), {{s("z"), st}})
                  .isNull(),
              true);
    EXPECT_NEAR(broj(s("SELECT Spren_Kolicina FROM Stv_Pren WHERE Zpren_Id = :z"), {{s("z"), st}}),
                -3.333, 1e-12);
    // A storno of a storno: nothing.
    const int pre = id("SELECT COUNT(*) FROM Zag_Pren");
    f.KnjizenjeURobno();
    f.Storniraj();
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Pren"), pre);

    int dijalog = 0;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* d = qobject_cast<F_Prenosnica_Det*>(o)) {
            EXPECT_EQ(d->EditMod, 1);
            dijalog = d->Zpren_Id;
        }
        return 0;
    });
    f.Kopiraj();
    const int kopija = id("SELECT MAX(Zpren_Id) FROM Zag_Pren");
    EXPECT_EQ(dijalog, kopija);
    EXPECT_EQ(kolona(kopija, "Zpren_Storno"), 0);
    EXPECT_EQ(kolona(kopija, "Zpren_Proknjizeno_Rob"), 0);
    EXPECT_NEAR(
        broj(s("SELECT Spren_Kolicina FROM Stv_Pren WHERE Zpren_Id = :z"), {{s("z"), kopija}}),
        -3.333, 1e-12);
}

// A summary's member is not posted to the ledger on its own; another is, once.
TEST_F(PrenosnicaRegistarDb, ClanZbirneNeIdeUFinansijsko) {
    int pozivi = 0;
    FinansijskoKnjizenje::postavi(
        {.Proknjizi = [&](const FinansijskoKnjizenje::Zahtev& z, FinansijskoKnjizenje::Odluka&) {
            ++pozivi;
            EXPECT_EQ(z.strDokOznaka, s("PREN"));
            Sql::izvrsi(modBaza::cnBaza(),
                        s("UPDATE Zag_Pren SET Zpren_Proknjizeno_Fin = -1 WHERE Zpren_Id = :z"),
                        {{s("z"), z.lngId}});
            return 0;
        }});
    const int clan = prenosnica(1, 2026, 3);
    F_Prenosnica_Lista f;
    f.Show();
    ASSERT_EQ(f.tekuciId(), clan);
    f.ProknjiziUFinansijsko();
    EXPECT_EQ(poslednja(), s("Ova prenosnica je deo zbirne prenosnice!"));
    EXPECT_EQ(pozivi, 0);
    Sql::izvrsi(db(), s("UPDATE Zag_Pren SET Zp_Id = NULL"));
    f.ProknjiziUFinansijsko();
    EXPECT_EQ(pozivi, 1);
    f.ProknjiziUFinansijsko();
    EXPECT_EQ(poslednja(), s("Dokument je ve} proknji`en"));
    EXPECT_EQ(pozivi, 1);
}

// The Access export marks the transfer posted to the ledger only after it wrote its file.
TEST_F(PrenosnicaRegistarDb, AccessZastavicaPosleFajla) {
    const int z = prenosnica();
    bool upisan = false;
    F_Prenosnica_Lista::postaviIzvoz({[&](int) { return upisan ? s("P.mdb") : QString(); }, {}});
    F_Prenosnica_Lista f;
    f.Show();
    f.UAccess();
    EXPECT_EQ(kolona(z, "Zpren_Proknjizeno_Fin"), 0);
    upisan = true;
    f.UAccess();
    EXPECT_NE(kolona(z, "Zpren_Proknjizeno_Fin"), 0);
    EXPECT_EQ(poslednja(), s("Gotovo."));
    EXPECT_TRUE(modStandardneFunkcije::DajLogickoPolja(f.vrednost(s("Zpren_Proknjizeno_Fin"))));
}

// The proposal of the day's year, then the checks in their order: the first failing speaks.
TEST_F(PrenosnicaRegistarDb, DetaljPredlogIProvere) {
    const int magacinski =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Magacini, Zlg_Aktivan) "
           "VALUES (1, 2, 'Magacinski', -1, -1) RETURNING Zlg_Id");
    for (int i = 1; i <= 9; ++i) prenosnica(i);
    Sql::izvrsi(db(), s("UPDATE Zag_Pren SET Zpren_Br_Dok = '0009/26' WHERE Zpren_Red_Br = 9"));
    Sql::izvrsi(db(), s("UPDATE Zag_Pren SET Zpren_Br_Dok = '0010/26' WHERE Zpren_Red_Br = 8"));
    {
        F_Prenosnica_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        EXPECT_EQ(f.findChild<QLineEdit*>(s("txtRbr"))->text(), s("10"));
        EXPECT_EQ(f.findChild<QLineEdit*>(s("txtBrDok"))->text(), s("0011/26"));
    }
    struct Slucaj {
        const char* opis;
        const char* rbr;
        const char* brDok;
        int izvor, ponor;  // 0 none, 1 veleprodaja, 2 magacin, 3 with warehouses
        const char* poruka;
    } const slucajevi[] = {
        {"prazan redni broj", "", "", 0, 0, "Redni broj je obavezan za unos!"},
        {"redni broj 1a", "1a", "", 0, 0, "Redni broj je neispravno une{en!"},
        {"prazan broj", "10", " ", 0, 0, "Broj dokumenta je obavezan za unos!"},
        {"bez izvora", "10", "0011/26", 0, 2, "Izlazni lager je obavezan za unos !"},
        {"bez ponora", "10", "0011/26", 1, 0, "Ulazni lager je obavezan za unos !"},
        {"magacin izvora", "10", "0011/26", 3, 3, "Obavezno je uneti magacin!"},
        {"isti lager", "10", "0011/26", 1, 1, "Ulazni i izlazni lager su isti !"},
        {"snimljena", "10", "0011/26", 1, 2, nullptr},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        int sledeci = 0;
        Modalno::postaviRukovaoca([&](QObject* o) {
            if (o->objectName() != QLatin1String("F_Zlg_Izbor")) return 0;
            const int izbor[] = {0, veleprodaja, magacin, magacinski};
            o->setProperty("Zlg_Id", izbor[sledeci]);
            o->setProperty("Zlg_Naziv", s("L"));
            o->setProperty("Zlg_Magacini", sledeci == 3);
            return 1;
        });
        F_Prenosnica_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        f.findChild<QLineEdit*>(s("txtRbr"))->setText(QLatin1String(c.rbr));
        f.findChild<QLineEdit*>(s("txtBrDok"))->setText(QLatin1String(c.brDok));
        sledeci = c.izvor;
        if (c.izvor) f.cmdZlgIzl_Click();
        sledeci = c.ponor;
        if (c.ponor) f.cmdZlgUl_Click();
        poruke.poruke.clear();
        f.findChild<QPushButton*>(s("cmdSnimi"))->click();
        if (c.poruka) {
            EXPECT_EQ(poslednja(), QLatin1String(c.poruka));
            EXPECT_EQ(f.Zpren_Id, 0);
        } else {
            EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
            EXPECT_GT(f.Zpren_Id, 0);
        }
    }
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Pren"), 10);
}

// An item is added with quantity 0 and the proposed price; each line is tested against the
// whole balance, a price change too while over it; a posted transfer refuses new items.
TEST_F(PrenosnicaRegistarDb, StavkeProtivStanja) {
    const int rob = roba(s("A1"), 3, 10.4);
    pozicija(rob, 4, 99.99, 0, veleprodaja);
    Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Prod_Cen = -1 WHERE Zlg_Id = :z"),
                {{s("z"), magacin}});
    const int z = prenosnica();
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* izbor = qobject_cast<F_Slg_Izbor*>(o)) {
            EXPECT_EQ(izbor->ulaz.lngZlgId, veleprodaja);
            EXPECT_EQ(izbor->ulaz.lngZprenIdZaSve, z);
            izbor->rez.Rob_Id = rob;
            izbor->rez.Pros_cen = 99.99;
            izbor->rez.Rob_Cena = 10.4;
            izbor->rez.Por_Stopa = 20;
            izbor->rez.Por_Id = 3;
        }
        return 1;
    });
    F_Prenosnica_Lista f;
    f.Show();
    f.DodajStavku();
    f.DodajStavku();
    RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Pren WHERE Spren_Kolicina = 0 AND Spren_Prod_Cena = 12"),
              2);
    const int kol = m->recordSet().indeksPolja(s("Spren_Kolicina"));
    EXPECT_EQ(f.gridStavki()->currentIndex().column(), kol);
    ASSERT_TRUE(m->setData(m->index(0, kol), 2.5));
    ASSERT_TRUE(m->setData(m->index(1, kol), 3.5));  // each against the whole 4
    EXPECT_DOUBLE_EQ(broj(s("SELECT SUM(Spren_Kolicina) FROM Stv_Pren")), 6);
    EXPECT_NEAR(f.vrednost(s("Zpren_Vrednost")).toDouble(), 6 * 99.99, 1e-9);
    ASSERT_TRUE(m->setData(m->index(0, kol), 4.5));
    EXPECT_EQ(poslednja(), s("Na lageru imate 4 "));
    EXPECT_DOUBLE_EQ(broj(s("SELECT SUM(Spren_Kolicina) FROM Stv_Pren")), 6);
    EXPECT_DOUBLE_EQ(m->index(0, kol).data(Qt::EditRole).toDouble(), 2.5);
    ASSERT_TRUE(m->setData(m->index(1, kol), 1.5));
    f.KnjizenjeURobno();
    ASSERT_NE(kolona(z, "Zpren_Proknjizeno_Rob"), 0);
    f.DodajStavku();
    EXPECT_EQ(poslednja(), s("Prenosnica je proknji`eno!"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Pren"), 2);
}

// The list print with the selection lines and its totals in cents; one transfer's print with its
// number, note and signatures; the charge-out note only into a location at selling prices.
TEST_F(PrenosnicaRegistarDb, StampaListeIJedne) {
    const int rob = roba(s("A1"));
    const int z = prenosnica(1);
    stavka(z, rob, 2.5, 99.99);
    Sql::izvrsi(db(), s("UPDATE Zag_Pren SET Zpren_Napomena = :n"), {{s("n"), s("prvi\ndrugi")}});
    std::vector<std::shared_ptr<report::StranicaModel>> modeli;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* v = qobject_cast<Izv_Opsti*>(o)) modeli.push_back(v->rptIzvor);
        return 0;
    });
    const auto tekst = [&](size_t i) {
        QStringList t;
        for (const auto& st : modeli.at(i)->stranica(0)->stavke) t << st.tekst;
        return t.join(QLatin1Char('|'));
    };
    F_Prenosnica_Lista f;
    f.selekcija.zlgIdIzvor = veleprodaja;
    f.Show();
    f.Stampaj();
    ASSERT_EQ(modeli.size(), 1u);
    EXPECT_TRUE(tekst(0).contains(s("Lista prenosnica"))) << tekst(0).toStdString();
    EXPECT_TRUE(tekst(0).contains(s("Veleprodaja"))) << tekst(0).toStdString();
    EXPECT_TRUE(tekst(0).contains(s("Od: 01.01.2026  Do: 31.12.2026")));
    EXPECT_TRUE(tekst(0).contains(s("249,98"))) << tekst(0).toStdString();
    f.StampajJednu();
    ASSERT_EQ(modeli.size(), 2u);
    EXPECT_TRUE(tekst(1).contains(s("Prenosnica br. 1/26"))) << tekst(1).toStdString();
    EXPECT_TRUE(tekst(1).contains(s("prvidrugi"))) << tekst(1).toStdString();
    EXPECT_TRUE(tekst(1).contains(s("Predao"))) << tekst(1).toStdString();
    f.StampajZaduzenje();
    EXPECT_EQ(modeli.size(), 2u);
    Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Prod_Cen = -1 WHERE Zlg_Id = :z"),
                {{s("z"), magacin}});
    f.StampajZaduzenje();
    ASSERT_EQ(modeli.size(), 3u);
    EXPECT_TRUE(tekst(2).contains(s("Zadu`enje br. 1/26")) ||
                tekst(2).contains(s("Zaduženje br. 1/26")))
        << tekst(2).toStdString();
    // Without a print registered for the code it is not defined; the registered one (the
    // calculations' folder's, stood in for here) gets the current transfer.
    const RegistarDokumenta::Kalkulacija prava = RegistarDokumenta::kalkulacija(s("PREN"));
    RegistarDokumenta::odjaviKalkulaciju(s("PREN"));
    poruke.poruke.clear();
    f.StampajKalkulaciju();
    EXPECT_EQ(poslednja(), s("Meni nije definisan"));
    int kalkulacija = 0;
    RegistarDokumenta::registrujKalkulaciju(s("PREN"), [&](int id) { kalkulacija = id; });
    f.StampajKalkulaciju();
    RegistarDokumenta::registrujKalkulaciju(s("PREN"), prava);
    EXPECT_EQ(kalkulacija, z);
}

// A transfer of 3.333 @ 99.99 (sold at 143.99, 20 %) and 7.5 @ 12.40 (17.99, 10 %) read back from
// its drawn pages, into a location at selling prices (the transfer and the charge-out note) and
// into one at purchase prices: each quantity as typed, quantity x price = its value, each total
// the sum of its printed rows, purchase value + margin + VAT = selling value, the list's totals,
// the Serbian form, nothing cut.
TEST_F(PrenosnicaRegistarDb, StampeKaoOtkucane) {
    test::SrpskiLokalUTestu lokal;
    const int a = roba(s("A1"), 4), b = roba(s("B1"), 5);
    const int prodavnica = lokacija("Prodavnica", true);
    std::shared_ptr<report::StranicaModel> m;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* v = qobject_cast<Izv_Opsti*>(o)) m = v->rptIzvor;
        return 0;
    });
    for (const int ponor : {prodavnica, magacin}) {
        SCOPED_TRACE(ponor == prodavnica ? "po prodajnim cenama" : "po nabavnim cenama");
        Sql::izvrsi(db(), s("DELETE FROM Stv_Pren"));
        Sql::izvrsi(db(), s("DELETE FROM Zag_Pren"));
        const int z = clsPrenosnica().Dodaj(veleprodaja, 0, ponor, 0, 1, s("1/26"),
                                            danRegistra(2026, 1), QString(), 0);
        ASSERT_GT(z, 0);
        ASSERT_GT(clsPrenosnica().DodajStavku(z, a, 4, 1, 3.333, 99.99, 143.99, 0), 0);
        ASSERT_GT(clsPrenosnica().DodajStavku(z, b, 5, 2, 7.5, 12.40, 17.99, 0), 0);
        F_Prenosnica_Lista f;
        f.selekcija.zlgIdIzvor = veleprodaja;
        f.Show();
        ASSERT_EQ(f.brojRedova(), 1);
        const auto procitaj = [&](auto&& stampaj) -> std::vector<double> {
            m.reset();
            stampaj();
            if (!m) {
                ADD_FAILURE() << "nothing printed";
                return {};
            }
            const test::StraneIzgleda strane(*m);
            strane.KaoOtkucana({{3.333, 0, 20}, {7.5, 0, 10}}, QDate(2026, 6, 1));
            return strane.ZbiroviKolona();
        };
        const std::vector<double> jedna = procitaj([&] { f.StampajJednu(); });
        if (ponor == prodavnica) {
            // Purchase value, VAT, margin and selling value in the grid's order: 426.27 bought,
            // 479.92 + 134.92 sold (7.5 x 17.99 = 134.925 half to even); each line's VAT from
            // its selling value to the cent, its margin the rest.
            ASSERT_EQ(jedna.size(), 4u) << ::testing::PrintToString(jedna);
            EXPECT_NEAR(jedna[0], 426.27, 0.001);
            EXPECT_NEAR(jedna[3], 614.84, 0.001);
            EXPECT_NEAR(jedna[0] + jedna[1] + jedna[2], jedna[3], 0.001);
            const std::vector<double> zaduzenje = procitaj([&] { f.StampajZaduzenje(); });
            EXPECT_EQ(zaduzenje, std::vector<double>{614.84});
        } else {
            EXPECT_EQ(jedna, std::vector<double>{426.27});
        }
        m.reset();
        f.Stampaj();
        ASSERT_NE(m, nullptr);
        const test::StraneIzgleda lista(*m);
        EXPECT_FALSE(lista.ZbiroviKolona().empty());
        lista.SamoSrpskiBrojevi();
        lista.BezOdsecanja();
    }
}

// Ledger posting from the current row on: a three-way question per row, "Da" posts (no voucher
// question), another answer skips and "Odustajem" stops; unposting walks the same way.
TEST_F(PrenosnicaRegistarDb, FinansijskoOdTekucegReda) {
    std::vector<int> knjizene;
    FinansijskoKnjizenje::postavi(
        {.Proknjizi =
             [&](const FinansijskoKnjizenje::Zahtev& z, FinansijskoKnjizenje::Odluka&) {
                 knjizene.push_back(z.lngId);
                 Sql::izvrsi(
                     modBaza::cnBaza(),
                     s("UPDATE Zag_Pren SET Zpren_Proknjizeno_Fin = -1 WHERE Zpren_Id = :z"),
                     {{s("z"), z.lngId}});
                 return 7;
             },
         .Rasknjizi =
             [&](const FinansijskoKnjizenje::Zahtev& z, FinansijskoKnjizenje::Odluka&) {
                 Sql::izvrsi(modBaza::cnBaza(),
                             s("UPDATE Zag_Pren SET Zpren_Proknjizeno_Fin = 0 WHERE Zpren_Id = :z"),
                             {{s("z"), z.lngId}});
                 return true;
             }});
    const int a = prenosnica(1), b = prenosnica(2), c = prenosnica(3), d = prenosnica(4);
    F_Prenosnica_Lista f;
    f.Show();
    f.PostaviRed(1);
    ASSERT_EQ(f.tekuciId(), b);
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazNe, modOpsti::IzlazOdustajem};
    f.ProknjiziSveUFinansijsko();
    EXPECT_EQ(knjizene, std::vector<int>{b});
    ASSERT_EQ(poruke.poruke.size(), 3u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li proknji`iti prenosnicu br. 2"));
    EXPECT_EQ(poruke.poruke[0].naslov, s("Knji`enje prenosnice"));
    EXPECT_EQ(poruke.poruke[0].tip, 5);
    EXPECT_EQ(kolona(a, "Zpren_Proknjizeno_Fin"), 0);
    EXPECT_EQ(kolona(d, "Zpren_Proknjizeno_Fin"), 0);
    // One transfer from its menu entry: then the voucher question.
    f.PostaviRed(2);
    ASSERT_EQ(f.tekuciId(), c);
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe};
    f.ProknjiziUFinansijsko();
    EXPECT_EQ(knjizene, (std::vector<int>{b, c}));
    EXPECT_EQ(poslednja(), s("@elite li otvoriti novi knji`ni nalog ?"));
    f.PostaviRed(0);
    // a is not posted to the ledger: its "Da" is answered with the warning (one more answer).
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa, 0, modOpsti::IzlazDa, modOpsti::IzlazDa,
                       modOpsti::IzlazNe};
    f.RasknjiziSveIzFinansijskog();
    EXPECT_EQ(poruke.poruke.at(1).tekst, s("Dokument nije proknji`en"));
    EXPECT_EQ(kolona(b, "Zpren_Proknjizeno_Fin"), 0);
    EXPECT_EQ(kolona(c, "Zpren_Proknjizeno_Fin"), 0);
}

// Replacing an item's article keeps its quantity and selling price and takes the new average;
// deleting asks first and keeps the other lines' numbers; both refused on a posted transfer.
TEST_F(PrenosnicaRegistarDb, ZamenaIBrisanjeStavke) {
    const int a = roba(s("A1")), b = roba(s("B1"));
    pozicija(a, 10, 5, 0, veleprodaja);
    pozicija(b, 10, 7.77, 0, veleprodaja);
    const int z = prenosnica();
    clsPrenosnica().DodajStavku(z, a, 4, 1, 2.5, 5, 12.34, 0);
    clsPrenosnica().DodajStavku(z, a, 4, 2, 1, 5, 10, 0);
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* izbor = qobject_cast<F_Slg_Izbor*>(o)) {
            izbor->rez.Rob_Id = b;
            izbor->rez.Pros_cen = 7.77;
            izbor->rez.Por_Id = 4;
        }
        return 1;
    });
    F_Prenosnica_Lista f;
    f.Show();
    f.ZameniRobu();
    RecordSet st = Sql::upit(db(), s("SELECT Rob_Id, Spren_Kolicina, Spren_Prod_Cena, "
                                     "Spren_Pros_Cena FROM Stv_Pren ORDER BY Spren_Red_Br"));
    EXPECT_EQ(st.value(0).toInt(), b);
    EXPECT_DOUBLE_EQ(st.value(1).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(st.value(2).toDouble(), 12.34);
    EXPECT_DOUBLE_EQ(st.value(3).toDouble(), 7.77);
    poruke.odgovori = {modOpsti::IzlazNe};
    f.BrisiStavku();
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Pren"), 2);
    poruke.odgovori = {modOpsti::IzlazDa};
    f.BrisiStavku();
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Pren"), 1);
    EXPECT_EQ(id("SELECT Spren_Red_Br FROM Stv_Pren"), 2);
    f.KnjizenjeURobno();
    ASSERT_NE(kolona(z, "Zpren_Proknjizeno_Rob"), 0);
    f.ZameniRobu();
    EXPECT_EQ(poslednja(), s("Dokument je proknji`en"));
    f.BrisiStavku();
    EXPECT_EQ(poslednja(), s("Prenosnica je proknji`ena"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Pren"), 1);
}

// The selection dialog shows the register's selection; each "..." switches its field (a set
// one cleared, an empty one chosen); "Selektuj" hands it back, and the register then lists the
// selection instead of one transfer.
TEST_F(PrenosnicaRegistarDb, SelekcijaPrekidaci) {
    const int z = prenosnica(1);
    const int ponor = lokacija("Treci", false);
    clsPrenosnica().Dodaj(veleprodaja, 0, ponor, 0, 2, s("2/26"), danRegistra(2026, 2), QString(),
                          0);
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* d = qobject_cast<F_Prenosnica_Sel*>(o)) {
            d->Ucitaj();
            EXPECT_EQ(d->veza("lblLagIzvor")->id(), veleprodaja);
            d->dugme("lblLagIzvor")->click();  // set: cleared
            EXPECT_EQ(d->veza("lblLagIzvor")->id(), 0);
            d->dugme("lblLagerPonor")->click();  // empty: the chooser
            d->cmdSelektuj_Click();
            return 1;
        }
        if (o->objectName() == QLatin1String("F_Zlg_Izbor")) {
            o->setProperty("Zlg_Id", magacin);
            o->setProperty("Zlg_Naziv", s("Magacin"));
            return 1;
        }
        return 0;
    });
    F_Prenosnica_Lista f;
    f.selekcija.zlgIdIzvor = veleprodaja;
    f.postaviZprenId(z);
    f.Show();
    f.Selekcija();
    EXPECT_EQ(f.zprenId(), 0);
    EXPECT_EQ(f.selekcija.zlgIdIzvor, 0);
    EXPECT_EQ(f.selekcija.zlgIdPonor, magacin);
    EXPECT_EQ(f.selekcija.od, QDate(2026, 1, 1));
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.tekuciId(), z);
}

// Opened on a transfer into a location at purchase prices, the selling-price item columns stay
// hidden for every transfer shown later; with blnSakritiCene every value column is hidden.
TEST_F(PrenosnicaRegistarDb, SkriveneKolone) {
    const int rob = roba(s("A1"));
    const int z = prenosnica(1);
    stavka(z, rob, 1, 2);
    const auto skrivena = [](QTableView* g, const char* polje) {
        for (const modRs::KolonaGrida& k : modRs::Kolone(g))
            if (k.polje.compare(QLatin1String(polje), Qt::CaseInsensitive) == 0) return !k.vidljiva;
        return true;
    };
    {
        F_Prenosnica_Lista f;
        f.Show();
        EXPECT_TRUE(skrivena(f.gridStavki(), "Spren_Prod_Cena"));
        EXPECT_TRUE(skrivena(f.gridStavki(), "RuC"));
        EXPECT_FALSE(skrivena(f.gridStavki(), "Spren_Pros_Cena"));
        // Into a location at selling prices now: still hidden while the form stays open.
        Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Prod_Cen = -1 WHERE Zlg_Id = :z"),
                    {{s("z"), magacin}});
        f.Ucitaj();
        f.JavniPozic();
        EXPECT_TRUE(skrivena(f.gridStavki(), "Spren_Prod_Cena"));
    }
    F_Prenosnica_Lista g;
    g.blnSakritiCene = true;
    g.Show();
    EXPECT_TRUE(skrivena(g.grid(), "Zpren_Vrednost"));
    g.Ucitaj();
    EXPECT_TRUE(skrivena(g.grid(), "Zpren_Vrednost"));
    g.JavniPozic();
    EXPECT_TRUE(skrivena(g.gridStavki(), "Spren_Pros_Cena"));
    EXPECT_TRUE(skrivena(g.gridStavki(), "Nabavna_Vrednost"));
}

}  // namespace
