// The assembled program and the fixed-asset record: its procedures are there, its dialog,
// register, selection, chooser and card are made by name (not merely announced) with their
// captions, the card's print is registered, and the menu entries open the register (on small
// inventory through the statutory-printouts class) and the card.
#include "assets/os/F_OS_List.h"
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QApplication>
#include <QWidget>
#include <memory>

using namespace zorel;

namespace {

#define S QStringLiteral

class ProgramOsnovnaSredstvaDb : public test::BazaTest {
  protected:
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<F_OS_List*>(w) || w->objectName() == S("F_OS_Kartica")) w->close();
        BazaTest::TearDown();
    }
    static std::vector<QWidget*> otvoreni(const QString& ime) {
        std::vector<QWidget*> v;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == ime && w->isVisible()) v.push_back(w);
        return v;
    }
    // Closed and gone, as the event loop would delete it.
    static void zatvori(QWidget* w) {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    test::TestRukovalac poruke;
};

TEST_F(ProgramOsnovnaSredstvaDb, FormePoImenu) {
    for (const char* p :
         {"s_OS_Vidi", "s_OS_Vidi_Stanje", "s_OS_Vidi_Za_Obracun", "s_OS_Dodaj", "s_OS_Izmeni",
          "s_OS_Kartica", "s_OS_Izbor", "s_Promene_Lokacija_OS_Ima_Prenosa_Po_OJ"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(p))) << p;
    for (const char* ime :
         {"F_OS_Det", "F_OS_List", "F_OS_Kartica", "clsStampa.PrikaziOsnovnaSredstvaDo5God"})
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(ime))) << ime;
    const std::pair<const char*, const char*> forme[] = {
        {"F_OS_Det", "  Osnovno sredstvo"},
        {"F_OS_List", " Osnovna sredstva"},
        {"F_OS_Sel", "Selekcija"},
        {"F_OS_Izbor", " Izbor OS-a"},
        {"F_OS_Kartica", " Kartica osnovnog sredstva"},
    };
    for (const auto& [ime, naslov] : forme) {
        SCOPED_TRACE(ime);
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(ime)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), QLatin1String(ime));
        EXPECT_EQ(qobject_cast<QWidget*>(f.get())->windowTitle(), QLatin1String(naslov));
    }
    EXPECT_TRUE(report::nadjiIzvestaj(S("rptOSKartica")));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The register opens on its selection ("Izlaz": an empty list); through the printouts' class
// it opens on small inventory, which the next opening from the menu no longer has. The card
// from the menu asks for the asset first and, cancelled, does not stay open.
TEST_F(ProgramOsnovnaSredstvaDb, MeniOtvaraRegistarIKarticu) {
    test::OdgovoriIzbora izbori;
    bool sitan = false;
    izbori.izbori[S("F_OS_Sel")] = {
        [](QObject*) {}, [&sitan](QObject* o) { sitan = o->property("blnDo5god").toBool(); },
        [&sitan](QObject* o) { sitan = o->property("blnDo5god").toBool(); }};
    modMetod::PokreniMetod(S("F_OS_List"), S("Show"), 0, 0);
    auto v = otvoreni(S("F_OS_List"));
    ASSERT_EQ(v.size(), 1u);
    auto* r = qobject_cast<F_OS_List*>(v[0]);
    EXPECT_EQ(r->brojRedova(), 0);
    EXPECT_EQ(r->lngStosId, 1);
    zatvori(r);

    modMetod::PokreniMetod(S("clsStampa"), S("PrikaziOsnovnaSredstvaDo5God"), 0, 0);
    EXPECT_TRUE(sitan);
    v = otvoreni(S("F_OS_List"));
    ASSERT_EQ(v.size(), 1u);
    zatvori(v[0]);
    modMetod::PokreniMetod(S("F_OS_List"), S("Show"), 0, 0);
    EXPECT_FALSE(sitan);

    modMetod::PokreniMetod(S("F_OS_Kartica"), S("Show"), 0, 0);
    EXPECT_EQ(izbori.prikazane.back(), S("F_OS_Izbor"));
    EXPECT_TRUE(otvoreni(S("F_OS_Kartica")).empty());
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace

namespace {

// The state screens by group and by account and the overview are made by name with their
// captions and open from the menu on their selection: the twins stay open with an empty grid
// when it is left, the overview closes; their three grouped layouts are registered.
TEST_F(ProgramOsnovnaSredstvaDb, StanjeIPregledIzMenija) {
    const std::pair<const char*, const char*> forme[] = {
        {"F_OS_Po_Grupama_List", " Stanje osnovnih sredstava po amortizacionim grupama"},
        {"F_OS_Po_Kontima_List", " Stanje osnovnih sredstava po kontima"},
        {"Pre_OS", " Pregled osnovnih sredstava - presecno"},
    };
    test::OdgovoriIzbora izbori;
    for (const auto& [ime, naslov] : forme) {
        SCOPED_TRACE(ime);
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(ime)));
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(ime)));
        ASSERT_TRUE(f);
        EXPECT_EQ(qobject_cast<QWidget*>(f.get())->windowTitle(), QLatin1String(naslov));
        izbori.izbori[S("F_OS_Sel")].push_back({});
        modMetod::PokreniMetod(QLatin1String(ime), S("Show"), 0, 0);
        EXPECT_EQ(izbori.prikazane.back(), S("F_OS_Sel"));
        const auto v = otvoreni(QLatin1String(ime));
        const bool pregled = QLatin1String(ime) == QLatin1String("Pre_OS");
        ASSERT_EQ(v.size(), pregled ? 0u : 1u);
        if (!pregled) zatvori(v[0]);
    }
    for (const char* r : {"rptOSPoGrupama", "rptOSPoKontima", "rptOSPoKontimaIOJ"})
        EXPECT_TRUE(report::nadjiIzvestaj(QLatin1String(r))) << r;
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
