// The consignment book KR1 as the program registers it at start-up: its procedures, the class,
// the register, the dialog and the layout by name; the menu's register asking the period first;
// the closing from the menu; and a document filled from the sign-offs and returns to suppliers
// that the purchasing folder's sources give.
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/komision/PovratniceKomisiona.h"
#include "sales/komision/clsKomision.h"
#include "tests/program/Dokumenti.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QWidget>
#include <memory>

using namespace zorel;

namespace {

class ProgramKR1Db : public test::ProgramDokumentiDb {};

TEST_F(ProgramKR1Db, ImenaIzRegistracije) {
    for (const char* ime :
         {"s_Zag_Kr1_Lista", "s_Zag_Kr1_Vidi", "s_Zag_Kr1_Dodaj", "s_Zag_Kr1_Izmeni",
          "s_Zag_Kr1_Brisi", "s_Stv_Kr1_Lista", "s_Stv_Kr1_Vidi", "s_Stv_Kr1_Dodaj",
          "s_Stv_Kr1_Izmeni", "s_Stv_Kr1_Brisi"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(ime))) << ime;
    for (const char* ime : {"F_KR1_Lista", "F_KR1_Det", "clsKomision"}) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(ime)));
        EXPECT_NE(f, nullptr) << ime;
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(ime))) << ime;
    }
    EXPECT_NE(report::nadjiIzvestaj(s("rptKomision")), nullptr);
    EXPECT_TRUE(PovratniceKomisiona::usluge().napravi);
    EXPECT_TRUE(PovratniceKomisiona::usluge().uPrijemnicu);
}

// "KR1" asks the period first; cancelled, the register closes. "Zatvaranje komisiona" asks
// the new year after its notice; cancelled, it ends there.
TEST_F(ProgramKR1Db, IzMenija) {
    QStringList prikazane;
    Modalno::postaviRukovaoca([&](QObject* o) {
        prikazane << o->objectName();
        return 0;
    });
    modMetod::PokreniMetod(s("F_KR1_Lista"), s("Show"), 0, 0);
    EXPECT_EQ(prikazane, QStringList{s("Izb_Dana")});
    QWidget* f = modMetod::OtvorenaForma(s("F_KR1_Lista"));
    EXPECT_TRUE(!f || !f->isVisible());
    delete f;
    prikazane.clear();
    poruke.poruke.clear();
    modMetod::PokreniMetod(s("clsKomision"), s("ZatvaranjeKomisiona"), 0, 0);
    EXPECT_EQ(prikazane, QStringList{s("Izb_Broj")});
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("PS - komision"));
}

// A receipt line of 99.99, sign-offs of 2.5 and 0.75 and a return of 1.5 in the purchasing
// folder's own tables: the document's line pays out 3.25 and takes back 1.5.
TEST_F(ProgramKR1Db, PunjenjeIzIzvoraNabavke) {
    const int komision =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Komision, Zlg_Nas_Lager, "
           "Zlg_Aktivan) VALUES (1, 2, 'Komision', -1, -1, -1) RETURNING Zlg_Id");
    const int a = roba("A");
    const Sql::Vezivanja v = {{s("z"), komision}, {s("p"), kupac}, {s("r"), a}};
    const int zup =
        id("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Pl_Id, Zup_Red_Br, Zup_Br_Dok, "
           "Zup_Datum, Zup_Datum_Prijema) VALUES (1, :z, :p, 1, 'P-1', "
           "'2026-03-01 00:00:00', '2026-03-01 00:00:00') RETURNING Zup_Id",
           {v[0], v[1]});
    const int sup =
        id("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Sup_Red_Br, Sup_Kolicina, "
           "Sup_Nab_Cen, Sup_Prod_Cen) VALUES (:u, :r, 1, 10, 99.99, 120.5) "
           "RETURNING Sup_Id",
           {{s("u"), zup}, v[2]});
    const int zuo =
        id("INSERT INTO Zuk_Odjava (Zlg_Id, Pl_Id, Zuo_Dat_Dok) VALUES (:z, :p, "
           "'2026-05-10 00:00:00') RETURNING Zuo_Id",
           {v[0], v[1]});
    for (double q : {2.5, 0.75})
        Sql::izvrsi(db(),
                    s("INSERT INTO Suk_Odjava (Zuo_Id, Rob_Id, Suo_Kolicina) VALUES (:o, "
                      ":r, :q)"),
                    {{s("o"), zuo}, v[2], {s("q"), q}});
    const int pov =
        id("INSERT INTO Zu_Pov (Kom_Id, Zlg_Id, Pl_Id, Zup_Datum) VALUES (1, :z, :p, "
           "'2026-06-01 00:00:00') RETURNING Zup_Id",
           {v[0], v[1]});
    Sql::izvrsi(db(), s("INSERT INTO Su_Pov (Zup_Id, Rob_Id, Sup_Kolicina) VALUES (:o, :r, 1.5)"),
                {{s("o"), pov}, v[2]});
    clsKomision k;
    const int zkr = k.Dodaj(kupac, 0, komision, 0, 1, s("001/26"),
                            QDateTime(QDate(2026, 6, 30), QTime(0, 0)), 0, {});
    ASSERT_GT(zkr, 0);
    ASSERT_TRUE(k.IzracunajStavke(zkr));
    k.IzlistajStavke(zkr);
    ASSERT_EQ(k.rsSlista.RecordCount(), 1);
    EXPECT_EQ(k.rsSlista.value(s("Sup_Id")).toInt(), sup);
    EXPECT_NEAR(k.rsSlista.value(s("Skr_Isplacena_Kolicina")).toDouble(), 3.25, 1e-9);
    EXPECT_NEAR(k.rsSlista.value(s("Skr_Iznos_Isplate")).toDouble(), 324.97, 1e-9);
    EXPECT_NEAR(k.rsSlista.value(s("Skr_Kolicina_Povrata")).toDouble(), 1.5, 1e-9);
    EXPECT_NEAR(k.rsSlista.value(s("Skr_Prodajna_Vrednost_Povrata")).toDouble(), 1.5 * 120.5, 1e-9);
    EXPECT_EQ(k.rsSlista.value(s("Skr_Datum_Isplate")).toDateTime().date(), QDate(2026, 5, 10));
    EXPECT_EQ(k.rsSlista.value(s("Skr_Datum_Povrata")).toDateTime().date(), QDate(2026, 6, 1));
}

}  // namespace
