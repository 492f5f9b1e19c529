// The assembled program and the payment orders of contributions, loan instalments and local
// self-contributions: each screen is made by name and no longer announced, and its menu entry
// opens it on the run chosen in the run chooser, named in the status bar.
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Tekst.h"
#include "tests/payroll/plate/Plate.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/OdgovoriIzbora.h"

#include <QDate>
#include <QLabel>
#include <QWidget>

using namespace zorel;

namespace {

class ProgramVirmaniObavezaDb : public test::PlateDb {
  protected:
    void TearDown() override {
        test::ZatvoriProzore();
        PlateDb::TearDown();
    }
};

TEST_F(ProgramVirmaniObavezaDb, IzMenija) {
    const int op = obracun(QDate(2011, 3, 1));
    const struct {
        const char* ime;
        const char* stavka;
        const char* naslov;
    } ekrani[] = {
        {"F_Virmani_Doprinosi", "Doprinosi", "Doprinosi"},
        {"F_Virmani_Krediti", "Rate kredita radnika za uplatu", "Rate kredita za isplatu "},
        {"F_Virmani_Samodoprinosi", "Mesni samodoprinosi", "Mesni samodoprinosi"}};
    for (const auto& e : ekrani) {
        SCOPED_TRACE(e.ime);
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s(e.ime)));
        test::OdgovoriIzbora izbori;
        izbori.izbori[s("F_Obracun_Plata_Izbor")] = {[&](QObject* o) {
            o->setProperty("Op_Id", op);
            o->setProperty("Op_NAZIV", s("03.2011 C"));
        }};
        poruke.odgovori = {modOpsti::IzlazNe};
        ASSERT_TRUE(test::PokreniIzMenija(db(), s(e.stavka)));
        QWidget* w = nullptr;
        for (QWidget* v : test::VidljiviProzori())
            if (v->objectName() == s(e.ime)) w = v;
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QLatin1String(e.naslov));
        EXPECT_EQ(w->property("lngOpId").toInt(), op);
        EXPECT_EQ(w->findChild<QLabel*>(s("Panel2"))->text(),
                  QString::fromUtf8("Obračun: \"03.2011 C\""));
        EXPECT_EQ(izbori.prikazane, std::vector<QString>{s("F_Obracun_Plata_Izbor")});
        w->close();
        EXPECT_EQ(w->property("lngOpId").toInt(), 0);
    }
}

}  // namespace
