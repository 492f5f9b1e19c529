// The incoming invoice book as the program starts it: the cost types' list, dialog and chooser
// are built and reached by name, their procedures and the split's total are in the catalogue,
// the chooser opened as a goods invoice opens it answers 0 when cancelled, and the opening
// balance makes its supplier lines as book entries.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "ledger/nalozi/PrenosPocetnogStanja.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "purchasing/knjiga/F_Ur_Knjiga.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "sales/knjiga/PanelKnjige.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class KnjigaUlaznihProgramDb : public test::BazaTest {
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
    test::TestRukovalac poruke;
};

TEST_F(KnjigaUlaznihProgramDb, TipoviTroskovaIZbirRaspodele) {
    for (const char* ime : {"F_Ur_Tip_Lista", "F_Ur_Tip_Det"})
        EXPECT_TRUE(modMetod::jeRegistrovana(QLatin1String(ime))) << ime;
    EXPECT_TRUE(sifarnici::imaIzbor(s("F_Ur_Tip_Izbor")));
    for (const char* ime :
         {"s_Tipovi_Ulaznih_Racuna_Lista", "s_Tipovi_Ulaznih_Racuna_Vidi",
          "s_Tipovi_Ulaznih_Racuna_Dodaj", "s_Tipovi_Ulaznih_Racuna_Izmeni",
          "s_Tipovi_Ulaznih_Racuna_Brisi", "s_Tipovi_Ulaznih_Racuna_Nadji_Po_Oznaci",
          "s_Tipovi_Ulaznih_Racuna_Nadji_Neodbitni_Po_Oznaci", "s_Zu_Rac_Sabiranje_Troskova"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(ime))) << ime;

    // The chooser opened by name with a type on the list: cancelled, it answers none.
    Sql::izvrsi(db(), s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka) VALUES "
                        "('Zakup', 'ZAK')"));
    int prikazano = 0;
    Modalno::postaviRukovaoca([&](QObject*) {
        ++prikazano;
        return 0;
    });
    std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(s("F_Ur_Tip_Izbor")));
    ASSERT_TRUE(izbor);
    Modalno::PrikaziModalno(izbor.get());
    EXPECT_EQ(prikazano, 1);
    EXPECT_EQ(izbor->property("Tur_Id").toInt(), 0);

    // The split's total through the catalogue: the cost rows with cents into the header.
    const int zurId =
        Sql::skalar(db(), s("INSERT INTO Zu_Rac (Kom_Id, Zur_Br_Dok) VALUES (1, 'T') RETURNING "
                            "Zur_Id"))
            .toInt();
    for (const auto& [iznos, porez] : {std::pair{1000.00, 166.67}, std::pair{234.56, 39.09}})
        Sql::izvrsi(db(),
                    s("INSERT INTO UR_Troskovi (Zur_Id, Por_Id, Ut_Iznos, Ut_Porez) VALUES (:z, "
                      "4, :i, :p)"),
                    {{s("z"), zurId}, {s("i"), iznos}, {s("p"), porez}});
    ASSERT_TRUE(clsZurKnjiga().SabiranjeTroskova(zurId));
    clsZurKnjiga z;
    ASSERT_TRUE(z.PostaviSvojstva(zurId));
    EXPECT_NEAR(z.dblVrednost, 1234.56, 0.005);
    EXPECT_NEAR(z.dblPorez, 205.76, 0.005);
    EXPECT_EQ(z.lngBrojTroskova, 2);
    EXPECT_TRUE(PrenosPocetnogStanja::knjige().sadrzi(PrenosPocetnogStanja::kUlazne));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The register, its selection and the invoice chooser by name: the list procedure in the
// catalogue, a cancelled first selection closing the register unseen, a chosen one listing the
// invoice, and the chooser cancelled answering none with its presets reset.
TEST_F(KnjigaUlaznihProgramDb, KnjigaSelekcijaIIzborPoImenu) {
    for (const char* ime : {"F_Ur_Knjiga", "F_Ur_Knjiga_Sel1", "F_UR_Izbor"})
        EXPECT_TRUE(modMetod::jeRegistrovana(QLatin1String(ime))) << ime;
    EXPECT_TRUE(KatalogProcedura::postoji(s("s_Zu_Rac_Knjiga_Lista")));
    // The book's prints: its layouts and the cost rows' read.
    for (const char* ime : {"rptKnjigaUR", "rptKPR_Likvi", "rptKPR"})
        EXPECT_TRUE(report::nadjiIzvestaj(QLatin1String(ime))) << ime;
    EXPECT_TRUE(KatalogProcedura::postoji(s("s_UR_Troskovi_Lista_Za_Knjigu")));
    const int zurId =
        Sql::skalar(db(),
                    s("INSERT INTO Zu_Rac (Kom_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Vrednost, "
                      "Zur_Datum_Knjizenja) VALUES (1, 1, 'K-1', 12.34, :d) RETURNING "
                      "Zur_Id"),
                    {{s("d"), QDateTime::currentDateTime()}})
            .toInt();

    bool izabrati = false;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (o->objectName() != QLatin1String("F_Ur_Knjiga_Sel1")) return 0;
        o->setProperty("blnSelektovati", izabrati);
        return izabrati ? 1 : 0;
    });
    {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Ur_Knjiga")));
        ASSERT_TRUE(f);
        QMetaObject::invokeMethod(f.get(), "Show");
        EXPECT_FALSE(qobject_cast<QWidget*>(f.get())->isVisible());
    }
    izabrati = true;
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Ur_Knjiga")));
    auto* w = qobject_cast<QWidget*>(f.get());
    f->setProperty("lngUgoId", 0);
    QMetaObject::invokeMethod(f.get(), "Show");
    EXPECT_TRUE(w->isVisible());
    auto* grid = w->findChild<QTableView*>(s("Z_Grid"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->model()->rowCount(), 1);
    // The print menu's entries print into the viewer, "Stampa" the first.
    QStringList viewer;
    Modalno::postaviRukovaoca([&](QObject* o) {
        viewer << o->objectName();
        return 0;
    });
    for (const char* ime : {"tlbLikvi", "tlbStandard", "tlbProsireno", "mnuStampa"}) {
        auto* a = w->findChild<QAction*>(QLatin1String(ime));
        ASSERT_TRUE(a) << ime;
        a->trigger();
    }
    EXPECT_EQ(viewer, QStringList(4, s("Izv_Opsti")));
    w->close();

    Modalno::postaviRukovaoca([](QObject* o) {
        QMetaObject::invokeMethod(o, "cmdOdustani_Click");
        return 0;
    });
    std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(s("F_UR_Izbor")));
    ASSERT_TRUE(izbor);
    izbor->setProperty("lngPlId", 5);
    izbor->setProperty("strWhere", s("BezStavki"));
    Modalno::PrikaziModalno(izbor.get());
    EXPECT_EQ(izbor->property("Zur_Id").toInt(), 0);
    EXPECT_EQ(izbor->property("lngPlId").toInt(), 0);
    EXPECT_TRUE(izbor->property("strWhere").toString().isEmpty());
    EXPECT_GT(zurId, 0);
}

// The book's commands and tools in the assembled program: the forms they open by name are
// registered, no entry answers "Meni nije definisan" on an empty list, the panel lists a
// statement payment through the bank folder's links, and the payment order reaches the
// payment-order form filled for the invoice (the supplier without an account reported).
TEST_F(KnjigaUlaznihProgramDb, KomandePanelIVirman) {
    for (const char* ime :
         {"F_Pl_Avansne_Uplate", "F_IOS_Izbor", "F_UR_Avansi_Izbor", "F_PL_Kartica",
          "F_PL_Devizna_Kartica", "F_ZKN_Lista", "F_Ur_Knjiga_Det"})
        EXPECT_TRUE(modMetod::jeRegistrovana(QLatin1String(ime))) << ime;
    QStringList virman;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (o->objectName() == QLatin1String("F_Ur_Knjiga_Sel1")) {
            o->setProperty("blnSelektovati", true);
            return 1;
        }
        if (o->objectName() == QLatin1String("F_Virman")) {
            for (const char* polje :
                 {"txtSifraPlacanja", "txtValuta", "txtIznos", "txtSvrhaPlacanja",
                  "txtPozivNaBrojDuznika", "txtRacunPrimaoca", "txtPozivNaBrojPrimaoca"})
                virman << o->findChild<QLineEdit*>(QLatin1String(polje))->text();
            o->setProperty("blnOdabrano", false);
        }
        return 0;
    });
    {
        F_Ur_Knjiga prazna;
        prazna.Show();
        ASSERT_EQ(prazna.brojRedova(), 0);
        poruke.poruke.clear();
        for (const char* ime :
             {"mnuProknjizi", "mnuRasknjizi", "mnuProknjiziSve", "mnuRasknjiziSve", "mnuKontrola",
              "mnuVirmanisanje", "mnuKarPar", "mnuKontaPoTroskovima", "mnuSabiranjeTroskova"})
            prazna.findChild<QAction*>(QLatin1String(ime))->trigger();
        EXPECT_TRUE(poruke.poruke.empty());
        prazna.close();
    }
    const int pl = Sql::skalar(db(), s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                       "('D', 'Dobavljac') RETURNING Pl_Id"))
                       .toInt();
    const int zurId =
        Sql::skalar(db(),
                    s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Vrednost, "
                      "Zur_Datum_Knjizenja) VALUES (1, :p, 7, 'K-7', 333.27, :d) RETURNING "
                      "Zur_Id"),
                    {{s("p"), pl}, {s("d"), QDateTime::currentDateTime()}})
            .toInt();
    const int ziz = Sql::skalar(db(), s("INSERT INTO Zag_Izv (Kom_Id, Ziz_Red_Br, Ziz_Br_Dok, "
                                        "Ziz_Datum) VALUES (1, 1, 'I1', '2027-02-02') "
                                        "RETURNING Ziz_Id"))
                        .toInt();
    const int siz = Sql::skalar(db(),
                                s("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Red_Br, Siz_Duguje) "
                                  "VALUES (:z, :p, 1, 100.55) RETURNING Siz_Id"),
                                {{s("z"), ziz}, {s("p"), pl}})
                        .toInt();
    Sql::izvrsi(db(), s("INSERT INTO Uplate (Siz_Id, Zur_Id, Upl_Duguje) VALUES (:s, :z, 100.55)"),
                {{s("s"), siz}, {s("z"), zurId}});
    F_Ur_Knjiga k;
    k.Show();
    ASSERT_EQ(k.brojRedova(), 1);
    RecordSet u = k.panel()->rsUplate().Clone();
    ASSERT_EQ(u.RecordCount(), 1);
    EXPECT_EQ(u.value(s("Br_Dok")).toString(), s("(i)I1"));
    poruke.poruke.clear();
    k.findChild<QAction*>(s("mnuVirmanisanje"))->trigger();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Dobavlja~ nema teku}i ra~un!"));
    ASSERT_EQ(virman.size(), 7);
    EXPECT_EQ(virman[0], s("220"));
    EXPECT_EQ(virman[1], s("rsd"));
    EXPECT_TRUE(virman[2].startsWith(s("232"))) << virman[2].toStdString();  // 333.27 - 100.55
    EXPECT_EQ(virman[3], s("Pla}anje po ra~unu broj K-7"));
    EXPECT_EQ(virman[4], s("7"));
    EXPECT_TRUE(virman[5].isEmpty());
    EXPECT_EQ(virman[6], s("K-7"));
    k.close();
}

}  // namespace
