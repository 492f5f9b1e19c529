// The invoice line dialog (its checks, the foreign-currency price, the posted lock, a failing
// change, the stored work order kept) and the work-order allotment of a line (the arithmetic,
// typed allotments, un-allotting, and a save that fails leaving every link as it was).
#include "data/TestKuka.h"
#include "sales/izlazne/F_IR_Stavka_Det.h"
#include "sales/izlazne/F_Nalozi_Po_IR_Izbor.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "tests/sales/izlazne/Dijalozi.h"
#include "ui/Aplikacija.h"
#include "ui/forma/modRs.h"

using namespace zorel;

namespace {

QString tIrStavka(const char* s) { return QString::fromUtf8(s); }

class IrStavkaDb : public test::DijaloziRacunaDb {
  protected:
    void SetUp() override {
        DijaloziRacunaDb::SetUp();
        roba =
            id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
               "(1, 4, 1, 'U1', 'Usluga') RETURNING Rob_Id");
        clsZir z;
        z.PostaviInicijalneVrednosti(false);
        z.lngZlgId = lager;
        z.lngPlId = kupac;
        zir = z.Dodaj();
        ASSERT_GT(zir, 0);
    }
    void TearDown() override {
        TestKuka::resetuj();
        DijaloziRacunaDb::TearDown();
    }
    int stavka(int redBr, double kolicina = 1, double cena = 10) {
        clsSir s;
        s.PostaviInicijalneVrednosti(zir);
        s.lngZirId = zir;
        s.lngRedBr = redBr;
        s.lngRobId = roba;
        s.lngPorId = 4;
        s.dblKolicina = kolicina;
        s.dblCena = cena;
        return s.Dodaj(zir);
    }
    int nalog(int redBr, const char* broj, double kolicina) {
        return id(
            tIrStavka("INSERT INTO Zag_Nal (Kom_Id, Pl_Id, Znl_Red_Br, Znl_Br_Dok, Znl_Naslov, "
                      "Znl_Kolicina) VALUES (1, :p, :r, :b, :b, :k) RETURNING Znl_Id"),
            {{tIrStavka("p"), kupac},
             {tIrStavka("r"), redBr},
             {tIrStavka("b"), tIrStavka(broj)},
             {tIrStavka("k"), kolicina}});
    }
    int veza(int znlId, int sirId, double kolicina) {
        return clsSir().DodajNalogPoStavci(znlId, sirId, kolicina);
    }
    using DijaloziRacunaDb::veza;
    double kolona(const char* sql, int i) {
        return Sql::skalar(db(), tIrStavka(sql), {{tIrStavka("i"), i}}).toDouble();
    }
    std::unique_ptr<F_IR_Stavka_Det> dijalog(int editMod, int sirId) {
        auto f = std::make_unique<F_IR_Stavka_Det>();
        f->EditMod = editMod;
        f->Zir_Id = zir;
        f->Sir_Id = sirId;
        f->lngPlId = kupac;
        f->lngZlgId = lager;
        return f;
    }
    // A new line of the goods at 20 % with the quantity typed, a work order of 60 to allot.
    std::unique_ptr<F_IR_Stavka_Det> novaZaRaspored(const char* kolicina) {
        nalog(1, "RN-1", 60);
        auto f = dijalog(2, 0);
        f->Ucitaj();
        veza(*f, "lblRoba", roba);
        veza(*f, "lblStopa", 4);
        upisi(*f, "txtKolicina", tIrStavka(kolicina));
        return f;
    }
    std::unique_ptr<F_Nalozi_Po_IR_Izbor> raspored(int sirId, double kolicina) {
        auto f = std::make_unique<F_Nalozi_Po_IR_Izbor>();
        f->lngPlId = kupac;
        f->lngSirId = sirId;
        f->dblKolicina = kolicina;
        f->Ucitaj();
        return f;
    }
    QString otisakVeza() { return test::otisakTabela(db(), {tIrStavka("Si_Rac_Nalozi")}); }

    int roba = 0, zir = 0;
};

TEST_F(IrStavkaDb, SledeciRedniBroj) {
    auto f = dijalog(2, 0);
    f->Ucitaj();
    EXPECT_EQ(tekst(*f, "txtRedBr"), tIrStavka("1"));
    for (int r : {1, 2, 5}) stavka(r);
    auto g = dijalog(2, 0);
    g->Ucitaj();
    EXPECT_EQ(tekst(*g, "txtRedBr"), tIrStavka("6"));
}

// The checks in order (each the first that fails), blank amounts counting as 0.
TEST_F(IrStavkaDb, ProvereRedom) {
    struct Slucaj {
        const char* opis;
        const char* rbr;
        bool roba, porez;
        const char *kolicina, *cena, *rabat;
        const char* poruka;  // nullptr: saved
    };
    const Slucaj slucajevi[] = {
        {"no ordinal", "", false, false, "x", "x", "x", "Redni broj niste uneli !"},
        {"ordinal 1.5", "1.5", false, false, "x", "x", "x", "Redni broj niste dobro uneli !"},
        {"no article", "1", false, false, "x", "x", "x", "Robu niste uneli !"},
        {"no tax", "1", true, false, "x", "x", "x", "Porez niste uneli !"},
        {"quantity abc", "1", true, true, "abc", "x", "x", "Koli~inu niste dobro uneli !"},
        {"price", "1", true, true, "2", "x", "x", "Cenu niste dobro uneli !"},
        {"discount", "1", true, true, "2", "3", "x", "Rabat niste dobro uneli !"},
        {"blank amounts", "1", true, true, "", "", "", nullptr},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        auto f = dijalog(2, 0);
        f->Ucitaj();
        upisi(*f, "txtRedBr", tIrStavka(s.rbr));
        if (s.roba) veza(*f, "lblRoba", roba);
        if (s.porez) veza(*f, "lblStopa", 4);
        upisi(*f, "txtKolicina", tIrStavka(s.kolicina));
        upisi(*f, "txtCena", tIrStavka(s.cena));
        upisi(*f, "txtRabat", tIrStavka(s.rabat));
        poruke.poruke.clear();
        klik(*f, "cmdSnimi");
        if (s.poruka) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tIrStavka(s.poruka));
            EXPECT_EQ(poruke.poruke[0].naslov, tIrStavka("Stavka ra~una"));
            EXPECT_EQ(poruke.poruke[0].tip, 4);
            EXPECT_EQ(id("SELECT COUNT(*) FROM Si_Rac"), 0);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            ASSERT_GT(f->Sir_Id, 0);
            EXPECT_EQ(kolona("SELECT Sir_Kolicina FROM Si_Rac WHERE Sir_Id = :i", f->Sir_Id), 0);
        }
    }
}

// Prices in the foreign currency: the article's 235 at 117.5 is shown as 2, a typed 3 is stored
// as 352.5; the line shows its price the same way when it is opened again.
TEST_F(IrStavkaDb, CenaUDevizama) {
    auto f = dijalog(2, 0);
    f->blnUnosUDevizama = true;
    f->dblKurs = 117.5;
    f->Ucitaj();
    Modalno::postaviRukovaoca([&](QObject* o) {
        auto* izbor = qobject_cast<F_Slg_Izbor*>(o);
        EXPECT_NE(izbor, nullptr);
        if (!izbor) return 0;
        EXPECT_EQ(izbor->ulaz.lngZlgId, lager);
        izbor->rez.Rob_Id = roba;
        izbor->rez.Rob_NAZIV = tIrStavka("Usluga");
        izbor->rez.Jm_Oznaka = tIrStavka("kom");
        izbor->rez.Por_Id = 4;
        izbor->rez.Por_Stopa = 20;
        izbor->rez.Rob_Cena = 235;
        return 1;
    });
    klik(*f, "cmdRoba");
    EXPECT_EQ(tag(*f, "lblRoba"), QString::number(roba));
    EXPECT_EQ(tekst(*f, "txtOpis"), tIrStavka("Usluga"));
    EXPECT_EQ(tag(*f, "lblStopa"), tIrStavka("4"));
    EXPECT_EQ(tekst(*f, "txtCena"), tIrStavka("2"));
    upisi(*f, "txtCena", tIrStavka("3"));
    upisi(*f, "txtKolicina", tIrStavka("1"));
    klik(*f, "cmdSnimi");
    ASSERT_GT(f->Sir_Id, 0);
    EXPECT_DOUBLE_EQ(kolona("SELECT Sir_Cena FROM Si_Rac WHERE Sir_Id = :i", f->Sir_Id), 352.5);

    auto g = dijalog(1, f->Sir_Id);
    g->blnUnosUDevizama = true;
    g->dblKurs = 117.5;
    g->Ucitaj();
    EXPECT_EQ(tekst(*g, "txtCena"), tIrStavka("3"));
}

// Typed amounts with cents and a fractional quantity, in the decimal comma and the point, are
// stored unrounded, with the line's tax and value; opened again the line shows them as typed
// and a save keeps them. In the foreign currency a price with cents is stored at the rate.
TEST_F(IrStavkaDb, IznosiSaParama) {
    struct Slucaj {
        const char *kolicina, *cena, *rabat;
        double kurs;  // 0: domestic
        double uKolicina, uCena, uRabat, porez, vrednost;
        const char *prikazKolicine, *prikazCene;  // opened again
    };
    const Slucaj slucajevi[] = {
        // Base and tax each to the cent (81.375 and 16.275 half to even).
        {"3,333", "99,99", "", 0, 3.333, 99.99, 0, 66.65, 399.92, "3,333", "99,99"},
        {"7.5", "12.40", "12.5", 0, 7.5, 12.40, 12.5, 16.28, 97.66, "7,5", "12,4"},
        {"1,5", "2,55", "", 117.5, 1.5, 299.625, 0, 89.89, 539.33, "1,5", "2,55"},
    };
    QLocale::setDefault(SrpskiLokal());  // typed and shown as in the program
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.kolicina);
        auto f = dijalog(2, 0);
        f->blnUnosUDevizama = c.kurs != 0;
        f->dblKurs = c.kurs;
        f->Ucitaj();
        veza(*f, "lblRoba", roba);
        veza(*f, "lblStopa", 4);
        upisi(*f, "txtKolicina", tIrStavka(c.kolicina));
        upisi(*f, "txtCena", tIrStavka(c.cena));
        upisi(*f, "txtRabat", tIrStavka(c.rabat));
        klik(*f, "cmdSnimi");
        EXPECT_TRUE(tekstovi().empty());
        ASSERT_GT(f->Sir_Id, 0);
        const auto polje = [&](const char* k) {
            return kolona((std::string("SELECT ") + k + " FROM Si_Rac WHERE Sir_Id = :i").c_str(),
                          f->Sir_Id);
        };
        EXPECT_NEAR(polje("Sir_Kolicina"), c.uKolicina, 1e-12);
        EXPECT_NEAR(polje("Sir_Cena"), c.uCena, 1e-12);
        EXPECT_NEAR(polje("Sir_Rabat"), c.uRabat, 1e-12);
        EXPECT_NEAR(polje("Sir_Porez"), c.porez, 1e-9);
        EXPECT_NEAR(polje("Sir_Vrednost"), c.vrednost, 1e-9);

        auto g = dijalog(1, f->Sir_Id);
        g->blnUnosUDevizama = c.kurs != 0;
        g->dblKurs = c.kurs;
        g->Ucitaj();
        EXPECT_EQ(tekst(*g, "txtKolicina"), tIrStavka(c.prikazKolicine));
        EXPECT_EQ(tekst(*g, "txtCena"), tIrStavka(c.prikazCene));
        // A change of the description alone keeps the amounts.
        upisi(*g, "txtOpis", tIrStavka("Nov opis"));
        klik(*g, "cmdSnimi");
        EXPECT_EQ(g->result(), QDialog::Accepted);
        EXPECT_NEAR(polje("Sir_Kolicina"), c.uKolicina, 1e-12);
        EXPECT_NEAR(polje("Sir_Cena"), c.uCena, 1e-9);
        EXPECT_NEAR(polje("Sir_Rabat"), c.uRabat, 1e-12);
    }
}

// A change keeps the line's stored work order; on a posted invoice the amounts, article and
// tax are locked and a change that the class refuses says so and keeps the dialog open.
TEST_F(IrStavkaDb, IzmenaINaloziProknjizenog) {
    const int sir = stavka(1, 2, 10);
    const int znl = nalog(1, "RN-1", 5);
    Sql::izvrsi(db(), tIrStavka("UPDATE Si_Rac SET Znl_Id = :z WHERE Sir_Id = :s"),
                {{tIrStavka("z"), znl}, {tIrStavka("s"), sir}});
    veza(znl, sir, 2);

    auto f = dijalog(1, sir);
    f->Ucitaj();
    EXPECT_EQ(deo<QLabel>(*f, "lblRN")->text(), tIrStavka("RN-1 (2);  (2)"));
    upisi(*f, "txtOpis", tIrStavka("Nov opis"));
    klik(*f, "cmdSnimi");
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(id(tIrStavka("SELECT Znl_Id FROM Si_Rac WHERE Sir_Id = :i"), {{tIrStavka("i"), sir}}),
              znl);

    Sql::izvrsi(db(), tIrStavka("UPDATE Zi_Rac SET Zir_Proknjizeno = -1"));
    auto g = dijalog(1, sir);
    g->Ucitaj();
    EXPECT_TRUE(deo<QWidget>(*g, "cmdRoba")->isHidden());
    EXPECT_TRUE(deo<QWidget>(*g, "cmdStopa")->isHidden());
    for (const char* e : {"txtKolicina", "txtCena", "txtRabat"})
        EXPECT_FALSE(deo<QWidget>(*g, e)->isEnabled()) << e;
    EXPECT_TRUE(deo<QWidget>(*g, "txtOpis")->isEnabled());
    klik(*g, "cmdSnimi");
    EXPECT_EQ(tekstovi(), std::vector<QString>{tIrStavka("Greska pri unosu")});
    EXPECT_NE(g->result(), QDialog::Accepted);
}

// A new line is saved before its allotment opens and stays when the dialog is cancelled.
TEST_F(IrStavkaDb, RasporedNoveStavke) {
    auto f = novaZaRaspored("10");
    Modalno::postaviRukovaoca([&](QObject* o) {
        auto* r = qobject_cast<F_Nalozi_Po_IR_Izbor*>(o);
        EXPECT_NE(r, nullptr);
        if (!r) return 0;
        EXPECT_GT(r->lngSirId, 0);
        EXPECT_EQ(r->dblKolicina, 10);
        r->Ucitaj();
        r->Aktiviraj(0);
        r->cmdOdaberi_Click();
        return 1;
    });
    klik(*f, "cmdRN");
    EXPECT_GT(f->Sir_Id, 0);
    EXPECT_EQ(f->EditMod, 1);
    EXPECT_EQ(deo<QLabel>(*f, "lblRN")->text(), tIrStavka("RN-1 (10);  (10)"));
    klik(*f, "cmdOdustani");
    EXPECT_EQ(id("SELECT COUNT(*) FROM Si_Rac"), 1);
    EXPECT_EQ(id("SELECT SUM(Sirn_Kolicina) FROM Si_Rac_Nalozi"), 10);
}

// A new line with a quantity that is no number is refused as a save refuses it: nothing is
// stored as 0 and the allotment does not open.
TEST_F(IrStavkaDb, RasporedNoveStavkeProveravaUnos) {
    auto f = novaZaRaspored("10x");
    bool otvoren = false;
    Modalno::postaviRukovaoca([&](QObject*) {
        otvoren = true;
        return 0;
    });
    klik(*f, "cmdRN");
    EXPECT_FALSE(otvoren);
    EXPECT_EQ(f->Sir_Id, 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Si_Rac"), 0);
    EXPECT_EQ(tekstovi(), std::vector<QString>{tIrStavka("Koli~inu niste dobro uneli !")});
}

// 100 over work orders of 60 and 80: 60 then 40; a third gets nothing; a typed 70 exceeds the
// work order and -5 is below 0, both revert; a typed 50 is taken; the save writes the links.
TEST_F(IrStavkaDb, RasporedjivanjeNaloga) {
    const int sir = stavka(1, 100);
    nalog(1, "A", 60);
    nalog(2, "B", 80);
    nalog(3, "C", 10);
    auto f = raspored(sir, 100);
    ASSERT_EQ(f->brojRedova(), 3);
    EXPECT_EQ(deo<QLabel>(*f, "lblNerasporedjeno")->text(),
              modRs::Formatiraj(100.0, tIrStavka("##,##0.00")));
    f->Aktiviraj(0);
    EXPECT_EQ(f->vrednost(0, tIrStavka("Rasporedjeno")).toDouble(), 60);
    EXPECT_EQ(f->nerasporedjeno(), 40);
    f->Aktiviraj(1);
    EXPECT_EQ(f->vrednost(1, tIrStavka("Rasporedjeno")).toDouble(), 40);
    EXPECT_EQ(f->vrednost(1, tIrStavka("Preostalo")).toDouble(), 40);
    f->Aktiviraj(2);
    EXPECT_EQ(f->vrednost(2, tIrStavka("Rasporedjeno")).toDouble(), 0);
    EXPECT_EQ(f->rasporedjeno(), 100);
    for (double pogresno : {70.0, -5.0}) {
        f->Upisi(0, pogresno);
        EXPECT_EQ(f->vrednost(0, tIrStavka("Rasporedjeno")).toDouble(), 60) << pogresno;
        EXPECT_EQ(f->rasporedjeno(), 100) << pogresno;
    }
    f->Upisi(0, 50);
    EXPECT_EQ(f->vrednost(0, tIrStavka("Isporuceno")).toDouble(), 50);
    EXPECT_EQ(f->rasporedjeno(), 90);
    EXPECT_EQ(f->nerasporedjeno(), 10);
    f->cmdOdaberi_Click();
    EXPECT_TRUE(f->blnBiloIzmena);
    EXPECT_EQ(f->strNalozi, tIrStavka("A (50); B (40); "));
    EXPECT_EQ(f->dblRasporedjeno, 90);
    EXPECT_EQ(id(tIrStavka("SELECT SUM(Sirn_Kolicina) FROM Si_Rac_Nalozi WHERE Sir_Id = :s"),
                 {{tIrStavka("s"), sir}}),
              90);
}

// Un-allotting a linked row and saving deletes its link; a line of quantity 0 fills no labels.
TEST_F(IrStavkaDb, PonistavanjeBriseVezu) {
    const int sir = stavka(1, 100);
    veza(nalog(1, "A", 60), sir, 30);
    auto f = raspored(sir, 100);
    EXPECT_EQ(f->vrednost(0, tIrStavka("Rasporedjeno")).toDouble(), 30);
    EXPECT_EQ(f->rasporedjeno(), 30);
    f->Aktiviraj(0);
    EXPECT_EQ(f->rasporedjeno(), 0);
    f->cmdOdaberi_Click();
    EXPECT_EQ(f->strNalozi, QString());
    EXPECT_EQ(id("SELECT COUNT(*) FROM Si_Rac_Nalozi"), 0);

    auto g = raspored(sir, 0);
    EXPECT_EQ(deo<QLabel>(*g, "lblProdato")->text(), QString());
    g->Aktiviraj(0);
    EXPECT_EQ(g->vrednost(0, tIrStavka("Rasporedjeno")).toDouble(), 0);
}

// The save writes every row in one transaction: a failure at any of its calls leaves every link
// as it was, says so and keeps the chooser open.
TEST_F(IrStavkaDb, NeuspeloSnimanjeOstavljaVeze) {
    const int sir = stavka(1, 100);
    veza(nalog(1, "A", 60), sir, 30);
    nalog(2, "B", 80);
    const QString pre = otisakVeza();
    bool uspelo = false;
    for (int n = 1; n < 30 && !uspelo; ++n) {
        SCOPED_TRACE(n);
        auto f = raspored(sir, 100);
        f->Upisi(0, 20);
        f->Aktiviraj(1);
        poruke.poruke.clear();
        TestKuka::resetuj();
        TestKuka::postavi(n);
        f->cmdOdaberi_Click();
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (palo) {
            EXPECT_NE(f->result(), QDialog::Accepted);
            EXPECT_EQ(otisakVeza(), pre);
            EXPECT_FALSE(poruke.poruke.empty());
        } else {
            uspelo = true;
            EXPECT_EQ(f->result(), QDialog::Accepted);
        }
    }
    ASSERT_TRUE(uspelo);
    EXPECT_EQ(id("SELECT SUM(Sirn_Kolicina) FROM Si_Rac_Nalozi"), 100);
}

}  // namespace
