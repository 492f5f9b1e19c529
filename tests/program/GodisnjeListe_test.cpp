// The assembled program and the yearly payroll prints: the four members of clsStampa are
// declared entry points and off the list of names to come, their layouts and the summary's
// procedure are registered, and the four menu entries print an employee's year: the slip and
// the average in the viewer, the two M-4 lists in viewers of their own, not modal.
#include "core/Izbori.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"

using namespace zorel;

namespace {

// QStringLiteral builds its string at compile time and takes only a literal; names held in a const
// char* go through QLatin1String or fromUtf8 instead.
#define S QStringLiteral

// The fixture itself answers the choice dialogs: it implements izbori::Prikaz and registers itself
// in SetUp, so a print started from the menu gets its period or year without a user.
class ProgramGodisnjeListeDb : public test::BazaTest, public izbori::Prikaz {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        pre_ = izbori::postaviPrikaz(this);
        // The bool is added as 0 or 1, so predato counts only the prints handed over for preview.
        okvirStampe::postaviPredaju([this](auto, bool pregled) { predato += pregled; });
    }
    // The order matters: the viewers are closed while the fixture and its database are still up,
    // and the base class goes last. The hand-over callback captures this and the display is this
    // object, so both must be withdrawn before the fixture is destroyed.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Izv_Opsti*>(w) && w->isVisible()) w->close();
        // No event loop runs here, so deletions that closing put off with deleteLater are carried
        // out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        okvirStampe::postaviPredaju({});
        izbori::postaviPrikaz(pre_);
        BazaTest::TearDown();
    }
    // The period spans all of 2026, which takes in the run of 1 March 2026 that the menu test
    // inserts; the year chosen in the next overload matches it.
    void prikazi(izbori::Dana& d) override {
        d.dtOd = QDate(2026, 1, 1).startOfDay();
        d.dtDo = QDate(2026, 12, 31).startOfDay();
        d.blnIzbor = true;
    }
    void prikazi(izbori::Godine& g) override {
        g.lngGodina = 2026;
        g.Izbor = true;
    }
    // The remaining kinds of choice are left untouched, so their structures go back to the caller
    // as they came.
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::Opcije&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}

    // topLevelWidgets also lists hidden windows, hence the visibility check; a viewer shown
    // modally is not counted.
    int nemodalnih() const {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<Izv_Opsti*>(w); p && p->isVisible() && !p->isModal()) ++n;
        return n;
    }
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toInt();
    }

    test::TestRukovalac poruke;
    // The display that was registered before this fixture, put back in TearDown.
    izbori::Prikaz* pre_ = nullptr;
    int predato = 0;
};

TEST_F(ProgramGodisnjeListeDb, ClanoviSuUlazi) {
    const QStringList ulazi = modMetod::Ulazi(S("clsStampa"));
    for (const char* clan : {"StampaGodisnjegListica", "StampaProsecnePlate", "StampaM4Pomocni",
                             "StampaM4PomocniZbirni"}) {
        SCOPED_TRACE(clan);
        EXPECT_TRUE(ulazi.contains(QLatin1String(clan)));
        // The announced names are written as class, dot, member, while Ulazi lists the members
        // alone, so the two checks use different forms of the same name.
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(S("clsStampa.") + QLatin1String(clan)));
    }
    for (const char* r : {"rptPlataGodisnja", "rptM4Pomocni", "rptM4PomocniZbirni"})
        EXPECT_TRUE(report::nadjiIzvestaj(QLatin1String(r))) << r;
    EXPECT_TRUE(KatalogProcedura::postoji(S("s_M4_Pomocni_Zbirni_Lista")));
}

TEST_F(ProgramGodisnjeListeDb, IzMenija) {
    const int fl =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Perić', 'Ana') "
           "RETURNING Fl_Id");
    // The employment starts in 2020, so it already covers the whole year being printed.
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
    // One INSERT ... SELECT writes an item for each scheme row with one of the three element
    // names. The Sop_Id values are looked up by name, and every item gets 3.333 hours and an
    // amount of 99.99.
    Sql::izvrsi(db(),
                S("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Casova, Splt_Dinara) SELECT "
                  ":p, Sop_Id, 3.333, 99.99 FROM Shema_Obracuna_Plata WHERE Sop_Element IN "
                  "('PO_VREMENU', 'OSNOVICA_DOPRINOSI', 'UKUPNA_NETO_ZARADA')"),
                {{S("p"), plt}});
    // From here to the end of the test this variable hides the namespace of the same name.
    test::OdgovoriIzbora izbori;
    // Stands for the user picking the employee: it sets Rad_Id on the selection form, with the id
    // captured by value.
    const auto radnik = [rad](QObject* f) { f->setProperty("Rad_Id", rad); };
    // Three picks are queued for four menu entries; the check on prikazane below confirms that the
    // selection form was shown exactly three times.
    izbori.izbori[S("F_Radnici_Izbor")] = {radnik, radnik, radnik};
    poruke.odgovori = {7, 7, 7};
    for (const char* naziv :
         {"Godišnja obračunska lista zarade radnika", "Prosečna mesečna zarada radnika",
          "M-4 pomoćna lista", "M-4 pomoćna zbirna lista"}) {
        SCOPED_TRACE(naziv);
        EXPECT_TRUE(test::PokreniIzMenija(db(), QString::fromUtf8(naziv)));
    }
    EXPECT_EQ(izbori.prikazane, std::vector<QString>(3, S("F_Radnici_Izbor")));
    // The four prints split evenly: two are handed over for preview, and two open as visible
    // viewers that are not modal.
    EXPECT_EQ(predato, 2);
    EXPECT_EQ(nemodalnih(), 2);
    // The size must be asserted first, because the next line reads the third message by index.
    ASSERT_EQ(poruke.poruke.size(), 3u);  // two about the employer, "Osniva~i?"
    EXPECT_EQ(poruke.poruke[2].tekst, S("Osniva~i?"));
}

}  // namespace
