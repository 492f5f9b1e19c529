// The assembled program and the monthly payroll's registers: the run register, the salary
// register and the recapitulation by period open from their menu entries without a message,
// the salary register is one shared window that keeps its selection between openings, and the
// run's booking values under "OP" reach the ledger by name with their booking elements seeded.
#include "core/Izbori.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "payroll/plate/F_Plate_List.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QWidget>

using namespace zorel;

namespace {

class ProgramRegistriZaradaDb : public test::BazaTest {};

// Every dialog of the choices cancelled.
class OdustaniOdIzbora : public izbori::Prikaz {
    void prikazi(izbori::Dana&) override {}
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::Opcije& o) override { o.lngOpcija = 0; }
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}
};

TEST_F(ProgramRegistriZaradaDb, IzMenijaIKnjizenje) {
    sesija().lngKomId = 1;
    test::TestRukovalac poruke;
    poruke.odgovori = {modOpsti::IzlazNe};
    OdustaniOdIzbora dijalozi;
    izbori::Prikaz* pre = izbori::postaviPrikaz(&dijalozi);
    struct Slucaj {
        const char* meni;
        const char* forma;
        const char* naslov;
    };
    for (const Slucaj& c : {Slucaj{"Obracuni plata", "F_Obracuni_Plata_List", " Obracuni plata"},
                            {"Plate", "F_Plate_List", " Plate"},
                            {"Plate - zbirno po periodu", "Pre_Plate_Po_Periodu", " Plate"}}) {
        SCOPED_TRACE(c.forma);
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(c.forma)));
        ASSERT_TRUE(test::PokreniIzMenija(db(), QLatin1String(c.meni)));
        QWidget* w = modMetod::OtvorenaForma(QLatin1String(c.forma));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), QLatin1String(c.naslov));
    }
    // The salary register's question at load, answered "Ne"; nothing else.
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Obra~un zarada"));
    test::ZatvoriProzore();
    izbori::postaviPrikaz(pre);

    auto* plate = qobject_cast<F_Plate_List*>(modMetod::DajObjekat(s("F_Plate_List")));
    ASSERT_NE(plate, nullptr);
    plate->selekcija.strIsplata = s("KNJIZICA");
    EXPECT_EQ(modMetod::DajObjekat(s("F_Plate_List")), plate);
    EXPECT_EQ(plate->selekcija.strIsplata, s("KNJIZICA"));

    EXPECT_TRUE(KatalogProcedura::postoji(dokumenti::imeProcedure(s("OP"))));
    ASSERT_NE(dokumenti::nadji(s("OP")), nullptr);
    EXPECT_TRUE(dokumenti::nadji(s("OP"))->knjizneVrednosti);
    RecordSet ke = Sql::upit(db(), s("SELECT k.Ke_Naziv FROM Knjizni_Elementi k JOIN Dokument d "
                                     "ON d.Dok_Id = k.Dok_Id WHERE d.Dok_Oznaka = 'OP'"));
    QStringList elementi;
    for (; !ke.Eof(); ke.MoveNext()) elementi << ke.value(0).toString();
    for (const char* e :
         {"BRUTO", "NETO", "POREZ", "DOPRINOSI - ZAPOSLENI", "DOPRINOSI - POSLODAVAC",
          "UKUPNA_BRUTO_ZARADA", "RADNIK_PIO", "POSLODAVAC_NEZAPOSLENI", "OSTATAK", "PO_VREMENU"})
        EXPECT_TRUE(elementi.contains(QLatin1String(e))) << e;
    EXPECT_EQ(elementi.size(), 27);
}

}  // namespace
