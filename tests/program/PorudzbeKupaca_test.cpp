// The customer orders as the program registers them at start-up: the procedures of the order
// and its lines, run through the class, and the retail folder's conversion installed into it.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/porudzbe/F_Porudzba_Kupca_Lista.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "tests/program/Dokumenti.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/modStampa.h"

#include <QAction>

#include <QApplication>
#include <QPointer>
#include <memory>

using namespace zorel;

namespace {

class ProgramPorudzbeKupacaDb : public test::ProgramDokumentiDb {
  protected:
    // An order of the buyer with one line of 3.333 x 99.99 of the article; 0 on a failure.
    int porudzbaSaStavkom(int robId, int porId = 0) {
        clsPorudzbaKupca p;
        ZaglavljePorudzbe z;
        clsPorudzbaKupca::PostaviInicijalneVrednosti(z);
        z.plId = kupac;
        const int zipor = p.Dodaj(z);
        StavkaPorudzbe st;
        st.ziporId = zipor;
        st.robId = robId;
        st.porId = porId;
        st.redBr = 1;
        st.kolicina = 3.333;
        st.cena = 99.99;
        return zipor > 0 && p.DodajStavku(st) > 0 ? zipor : 0;
    }
};

TEST_F(ProgramPorudzbeKupacaDb, ProcedurePorudzbe) {
    for (const char* ime :
         {"s_Zi_Por_Dodaj", "s_Zi_Por_Izmeni", "s_Si_Por_Dodaj", "s_Si_Por_Izmeni",
          "s_Si_Por_Brisi", "s_Zi_Por_Sledeci_Red_Br", "s_Zi_Por_Vidi", "s_Si_Por_Lista",
          "s_Si_Por_Vidi", "s_Zi_Por_Lista_Za_Prenos", "s_Zi_Por_Lista_Za_Isporuku",
          "s_Si_Por_Lista_PJ", "s_Si_Por_Broj_PJ", "s_Zi_Por_Nadji_Kupca_Stana",
          "s_Zi_Por_Nadji_Po_Robi", "s_Si_Por_Daj_Porucenu_Kolicinu", "s_Zi_Por_Morik_Realizacija",
          "s_Zi_Por_Nefakturisane", "s_Zi_Por_Nerealizovane"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(ime))) << ime;
    clsPorudzbaKupca p;
    const int robA = roba("A");
    const int zipor = porudzbaSaStavkom(robA);
    ASSERT_GT(zipor, 0);
    EXPECT_NEAR(
        Sql::skalar(db(), s("SELECT SUM(Sipor_Kolicina * Sipor_Cena) FROM Si_Por")).toDouble(),
        333.26667, 1e-5);

    // The retail conversion: the register's location at selling prices, the article at 120.50
    // there; the line and the cash row, the order realised.
    ASSERT_TRUE(PorudzbeUMaloprodaju::konverzije().racun);
    Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Maloprodaja = -1, Zlg_Prod_Cen = -1"));
    Sql::izvrsi(db(),
                s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Prod_Cen) VALUES "
                  "(:z, :r, 10, 120.5)"),
                {{s("z"), lager}, {s("r"), robA}});
    sesija().lngKorId = 1;
    sesija().lngKasId = id("INSERT INTO Kase (Kas_NAZIV) VALUES ('Kasa') RETURNING Kas_Id");
    sesija().lngZlgRedBr = 1;
    const int zimId = p.NapraviRacun(zipor, 0, 0);
    sesija().lngZlgRedBr = 0;
    sesija().lngKasId = 0;
    ASSERT_GT(zimId, 0);
    const Sql::Vezivanja z1{{s("z"), zimId}};
    EXPECT_NEAR(
        Sql::skalar(db(), s("SELECT Sim_Prod_Cen FROM Sim_Rac WHERE Zim_Id = :z"), z1).toDouble(),
        120.5, 1e-9);
    EXPECT_NEAR(
        Sql::skalar(db(),
                    s("SELECT Zrp_Iznos FROM Zim_Rac_Placanja WHERE Zim_Id = :z "
                      "AND Npl_Id = 4"),
                    z1)
            .toDouble(),
        Sql::skalar(db(), s("SELECT Zim_Vrednost FROM Zim_Rac WHERE Zim_Id = :z"), z1).toDouble(),
        1e-9);
    EXPECT_NE(Sql::skalar(db(), s("SELECT Zipor_Realizovana FROM Zi_Por")).toInt(), 0);
}

// The screens by name: the register from its menu entry, its header dialog, and the chooser the
// invoice and delivery-note dialogs open with the buyer; the register's selection through the
// purchase orders' selection dialog, taken when confirmed.
TEST_F(ProgramPorudzbeKupacaDb, EkraniPoImenu) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    for (const char* ime :
         {"F_Porudzba_Kupca_Lista", "F_Porudzba_Kupca_Det", "F_Porudzba_Kupca_Izbor"}) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(ime)));
        EXPECT_NE(f, nullptr) << ime;
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(ime))) << ime;
    }
    clsPorudzbaKupca p;
    ZaglavljePorudzbe z;
    clsPorudzbaKupca::PostaviInicijalneVrednosti(z);
    z.plId = kupac;
    const int zipor = p.Dodaj(z);
    ASSERT_GT(zipor, 0);
    z.plId = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Drugi') RETURNING Pl_Id");
    z.redBr = 2;
    ASSERT_GT(p.Dodaj(z), 0);

    std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(s("F_Porudzba_Kupca_Izbor")));
    izbor->setProperty("lngPlId", kupac);
    Modalno::postaviRukovaoca([](QObject* o) {
        QMetaObject::invokeMethod(o, "Ucitaj");
        QMetaObject::invokeMethod(o, "cmdOdaberi_Click");
        return 1;
    });
    Modalno::PrikaziModalno(izbor.get());
    EXPECT_EQ(izbor->property("Zipor_Id").toInt(), zipor);

    modMetod::PokreniMetod(s("F_Porudzba_Kupca_Lista"), s("Show"), 0, 0);
    F_Porudzba_Kupca_Lista* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<F_Porudzba_Kupca_Lista*>(w); r && r->isVisible()) f = r;
    ASSERT_NE(f, nullptr);
    const QPointer<F_Porudzba_Kupca_Lista> prozor(f);
    EXPECT_EQ(f->brojRedova(), 2);
    EXPECT_EQ(f->windowTitle(), s("Porudzbenica"));
    const int plId = kupac;
    Modalno::postaviRukovaoca([plId](QObject* o) {
        EXPECT_EQ(o->objectName(), s("F_Porudzbenica_Sel"));
        o->setProperty("lngPlId", plId);
        o->setProperty("blnSelektovati", true);
        return 1;
    });
    f->Selekcija();
    Modalno::postaviRukovaoca({});
    EXPECT_EQ(f->selekcija.lngPlId, kupac);
    EXPECT_EQ(f->brojRedova(), 1);
    EXPECT_EQ(f->tekuciId(), zipor);
    delete prozor.data();
    Sat::postavi({});
}

// The register's document commands as started up: the retail invoice through the retail
// folder's conversion with its question (the retail register by name), and the catering
// ticket through the retail folder's layout, straight to the printer, the order marked.
TEST_F(ProgramPorudzbeKupacaDb, DokumentiRegistra) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    test::TestRukovalac poruke;
    clsPorudzbaKupca p;
    const int zipor = porudzbaSaStavkom(roba("A"), 4);
    ASSERT_GT(zipor, 0);

    int odstampano = 0;
    modStampa::postaviStampanje([&](report::StranicaModel&, const QString&) {
        ++odstampano;
        return true;
    });
    p.OdstampajJednuPorudzbu(zipor);
    modStampa::postaviStampanje({});
    EXPECT_EQ(odstampano, 1);
    EXPECT_NE(Sql::skalar(db(), s("SELECT Zipor_Odstampano FROM Zi_Por")).toInt(), 0);

    Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Maloprodaja = -1, Zlg_Prod_Cen = -1"));
    sesija().lngKorId = 1;
    sesija().lngKasId = id("INSERT INTO Kase (Kas_NAZIV) VALUES ('Kasa') RETURNING Kas_Id");
    sesija().lngZlgRedBr = 1;
    F_Porudzba_Kupca_Lista f;
    f.OsveziListu();
    ASSERT_EQ(f.tekuciId(), zipor);
    poruke.odgovori = {modOpsti::IzlazNe};
    f.findChild<QAction*>(s("mnuMaloprodajniRacun"))->trigger();
    sesija().lngZlgRedBr = 0;
    sesija().lngKasId = 0;
    EXPECT_EQ(
        Sql::skalar(db(), s("SELECT COUNT(*) FROM Zim_Rac WHERE Zipor_Id = :z"), {{s("z"), zipor}})
            .toInt(),
        1);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li da vidite novoformirani MP ra~un?"));
    EXPECT_TRUE(modStandardneFunkcije::DajLogickoPolja(f.vrednost(s("Zipor_Realizovana"))));
    const std::unique_ptr<QObject> mlp(modMetod::NapraviFormu(s("F_MLP_Ir_Lista")));
    EXPECT_NE(mlp, nullptr);
    Sat::postavi({});
}

}  // namespace
