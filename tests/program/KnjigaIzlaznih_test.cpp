// The outgoing invoice book as the program starts it: the book screen, the entry dialog and the
// book's selection are built and reached by name, off the list of names still to come, the
// screen opened by name from its menu entry as the program opens it, its two layouts in the
// report registry; the procedures of the
// book and of the revenue lines are in the catalogue; the entry dialog opened by name as the
// partner cards open it shows the invoice, and the value-only invoice keeps its header at the
// sums of its revenue lines to the cent.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "sales/knjiga/clsPrihodi.h"
#include "sales/knjiga/clsZirKnjiga.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/IzborOkvir.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class KnjigaIzlaznihProgramDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    // A value-only invoice of a new buyer in the domestic series.
    int racun(clsZirKnjiga& k, double vrednost = 0, double porez = 0) {
        const int pl = Sql::skalar(db(), s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                           "('K1', 'Kupac') RETURNING Pl_Id"))
                           .toInt();
        bool ino = false;
        if (!k.PostaviInicijalneVrednosti(ino)) return 0;
        k.lngPlId = pl;
        k.dblVrednost = vrednost;
        k.dblPorez = porez;
        return k.Dodaj();
    }
    test::TestRukovalac poruke;
};

TEST_F(KnjigaIzlaznihProgramDb, DijaloziIProcedure) {
    for (const char* ime : {"F_Ir_Knjiga", "F_Ir_Knjiga_Det", "F_IR_Knjiga_Sel", "F_IR_Izbor"}) {
        EXPECT_TRUE(modMetod::jeRegistrovana(QLatin1String(ime))) << ime;
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(ime))) << ime;
    }
    for (const char* ime :
         {"s_Zi_Rac_Knjiga_Lista", "s_Zi_Rac_Sabiranje_Prihoda", "s_IR_Prihodi_Lista",
          "s_IR_Prihodi_Vidi", "s_IR_Prihodi_Dodaj", "s_IR_Prihodi_Izmeni", "s_IR_Prihodi_Brisi",
          "s_IR_Prihodi_Stanje_Prodavaca", "s_IR_Prihodi_Racuni_Po_Prodavcu",
          "s_IR_Prihodi_Prodavci_Grupno", "s_IR_Prihodi_Lista_Grupno_Po_Porezima",
          "s_IR_Prihodi_Formiraj"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(ime))) << ime;

    // A value-only invoice with revenue lines of two rates, 3.333 at 99.99 among them.
    clsZirKnjiga k;
    const int zirId = racun(k);
    ASSERT_GT(zirId, 0);
    clsPrihodi p;
    ASSERT_GT(p.Dodaj(zirId, 1, 4, 399.92, 66.65, 3.333 * 99.99), 0);
    ASSERT_GT(p.Dodaj(zirId, 2, 2, 108.00, 8.00, 0), 0);
    ASSERT_TRUE(k.PostaviSvojstva(zirId));
    EXPECT_NEAR(k.dblVrednost, 507.92, 1e-9);
    EXPECT_NEAR(k.dblPorez, 74.65, 1e-9);
    EXPECT_EQ(k.lngPorId, -1);
    EXPECT_EQ(k.lngBrojPrihoda, 2);

    // Opened by name in view mode, as the partner cards open it.
    QString broj;
    Modalno::postaviRukovaoca([&](QObject* o) {
        QMetaObject::invokeMethod(o, "Ucitaj");
        if (auto* e = qobject_cast<QWidget*>(o)->findChild<QLineEdit*>(s("txtBrDok")))
            broj = e->text();
        return 0;
    });
    EXPECT_EQ(IzborOkvir::prikaziKarticu(s("F_Ir_Knjiga_Det"), "Zir_Id", 0, zirId), zirId);
    EXPECT_EQ(broj, k.strBrdok);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The screen by name (its selection first; cancelled, it stays unseen), then with the selection
// answered over an invoice with cents; the book's layouts in the registry.
TEST_F(KnjigaIzlaznihProgramDb, KnjigaPoImenu) {
    for (const char* ime : {"rptKnjigaIR", "rptKIR_Likvi"})
        EXPECT_TRUE(report::nadjiIzvestaj(QLatin1String(ime))) << ime;
    clsZirKnjiga k;
    ASSERT_GT(racun(k, 333.27, 55.55), 0);

    QStringList prikazane;
    bool izabrati = false;
    Modalno::postaviRukovaoca([&](QObject* o) {
        prikazane << o->objectName();
        if (izabrati && o->objectName() == s("F_IR_Knjiga_Sel"))
            o->setProperty("blnSelektovati", true);
        return 0;
    });
    QObject* f = modMetod::DajObjekat(s("F_Ir_Knjiga"));
    ASSERT_TRUE(f);
    auto* w = qobject_cast<QWidget*>(f);
    modMetod::Prikazi(w);
    EXPECT_EQ(prikazane, QStringList{s("F_IR_Knjiga_Sel")});
    EXPECT_FALSE(w->isVisible());
    izabrati = true;
    f = modMetod::DajObjekat(s("F_Ir_Knjiga"));
    w = qobject_cast<QWidget*>(f);
    modMetod::Prikazi(w);
    ASSERT_TRUE(w->isVisible());
    auto* grid = w->findChild<QTableView*>(s("Z_Grid"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->model()->rowCount(), 1);
    w->close();
    EXPECT_TRUE(poruke.poruke.empty());
}

// What the book's commands, panel and prints open by name is in the program; the
// correspondence form is not, and its entry does nothing; the ledger engine is installed; the
// tax check of a row opens the totals window.
TEST_F(KnjigaIzlaznihProgramDb, KomandeKnjigePoImenu) {
    for (const char* ime : {"F_Pl_Avansne_Uplate", "F_IOS_Izbor", "F_IR_Avansi_Izbor",
                            "F_PL_Kartica", "F_PL_Devizna_Kartica", "F_PL_IOS"})
        EXPECT_TRUE(modMetod::jeRegistrovana(QLatin1String(ime))) << ime;
    EXPECT_FALSE(modMetod::jeRegistrovana(s("F_Predmeti_Lista")));
    EXPECT_TRUE(FinansijskoKnjizenje::motor().Proknjizi);
    clsZirKnjiga k;
    const int zirId = racun(k, 1234.56, 205.76);
    ASSERT_GT(zirId, 0);
    QStringList prikazane;
    Modalno::postaviRukovaoca([&](QObject* o) {
        prikazane << o->objectName();
        if (o->objectName() == s("F_IR_Knjiga_Sel")) o->setProperty("blnSelektovati", true);
        return 0;
    });
    auto* w = qobject_cast<QWidget*>(modMetod::DajObjekat(s("F_Ir_Knjiga")));
    ASSERT_TRUE(w);
    modMetod::Prikazi(w);
    ASSERT_TRUE(w->isVisible());
    // The panel's frames are there; the correspondence entry says nothing.
    for (const char* okvir : {"frmUplate", "frmPisma", "frmAvansi"})
        EXPECT_TRUE(w->findChild<QWidget*>(QLatin1String(okvir))) << okvir;
    poruke.poruke.clear();
    w->findChild<QAction*>(s("mnuPoslovnaKorespodencija"))->trigger();
    EXPECT_TRUE(poruke.poruke.empty());
    // The tax check of the row (1,234.56 at no rate holds no tax: 205.76 too much).
    prikazane.clear();
    w->findChild<QAction*>(s("mnuProvera"))->trigger();
    EXPECT_EQ(prikazane, QStringList{s("Pre_Sume")});
    w->close();
}

}  // namespace
