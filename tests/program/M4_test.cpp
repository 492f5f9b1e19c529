// The assembled program and the M-4 register: F_M4_List, its procedure and both layouts are
// registered and off the list of names to come, and "M4" from the menu opens the register with
// the year's rows of the employees.
#include "core/Izbori.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/forma/Registar.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QApplication>

using namespace zorel;

namespace {

#define S QStringLiteral

// The fixture is its own chooser: SetUp installs it as the program's izbori::Prikaz, so a question
// for the year raised while the register opens is answered in code and no dialog waits for a user.
class ProgramM4Db : public test::BazaTest, public izbori::Prikaz {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        // The call hands back the chooser it replaces. TearDown must reinstall that one, or the
        // program would keep a pointer to a destroyed fixture.
        pre_ = izbori::postaviPrikaz(this);
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_M4_List")) w->close();
        // No event loop runs here, so windows that delete themselves on closing would linger. They
        // are flushed before BazaTest::TearDown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        izbori::postaviPrikaz(pre_);
        BazaTest::TearDown();
    }
    void prikazi(izbori::Dana&) override {}
    // Accepts 2026, the year of the payroll run IzMenija inserts (March 2026); another year here
    // would no longer match that run.
    void prikazi(izbori::Godine& g) override {
        g.lngGodina = 2026;
        g.Izbor = true;
    }
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::Opcije&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}
    // For an INSERT ... RETURNING the scalar is the new row's key, which the next insert binds.
    // The text is read as UTF-8 because of names such as 'Perić'.
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toInt();
    }

    test::TestRukovalac poruke;
    izbori::Prikaz* pre_ = nullptr;
};

TEST_F(ProgramM4Db, Registrovano) {
    EXPECT_TRUE(modMetod::Ulazi(S("F_M4_List")).contains(S("Show")));
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(S("F_M4_List")));
    for (const char* r : {"rptM4", "rptM4K"})
        EXPECT_TRUE(report::nadjiIzvestaj(QLatin1String(r))) << r;
    EXPECT_TRUE(KatalogProcedura::postoji(S("s_Obracuni_Plata_M4")));
}

TEST_F(ProgramM4Db, IzMenija) {
    const int fl =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG) VALUES ('Perić', "
           "'Ana', '0101990710011') RETURNING Fl_Id");
    const int rad =
        id("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Od) VALUES (1, :f, :d) RETURNING "
           "Rad_Id",
           {{S("f"), fl}, {S("d"), QDate(2020, 1, 1).startOfDay()}});
    const int op =
        id("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Mesec, Op_Datum) VALUES "
           "(1, 1, :m, :m) RETURNING Op_Id",
           {{S("m"), QDate(2026, 3, 1).startOfDay()}});
    const int plt =
        id("INSERT INTO Plate (Op_Id, Rad_Id, Plt_Proknjizeno) VALUES (:o, :r, -1) "
           "RETURNING Plt_Id",
           {{S("o"), op}, {S("r"), rad}});
    // Adds one line per matching scheme row, each with 3.333 hours and 99.99 dinars. With a line
    // for both elements, adding up their dinars would give 199.98, not the 99.99 expected in
    // Zarada.
    Sql::izvrsi(db(),
                S("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Casova, Splt_Dinara) SELECT "
                  ":p, Sop_Id, 3.333, 99.99 FROM Shema_Obracuna_Plata WHERE Sop_Element IN "
                  "('OSNOVICA_DOPRINOSI', 'UKUPNI_CASOVI')"),
                {{S("p"), plt}});
    // Queued before the menu entry starts, since the question checked at the end is asked during
    // that call.
    poruke.odgovori = {7};
    EXPECT_TRUE(test::PokreniIzMenija(db(), S("M4")));
    Registar* r = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_M4_List") && w->isVisible())
            r = qobject_cast<Registar*>(w);
    // Fatal, because r is dereferenced next and stays null when no visible register was found.
    ASSERT_TRUE(r);
    ASSERT_EQ(r->brojRedova(), 1);
    EXPECT_NEAR(r->vrednost(S("Zarada")).toDouble(), 99.99, 1e-9);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Osniva~i?"));
}

}  // namespace
