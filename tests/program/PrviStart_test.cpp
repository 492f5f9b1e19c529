// The start of the assembled program on an existing database, timed up to the user chooser: the
// connection (with its schema check and connection steps), the language, the parameters and the
// sign-in form's opening, each step's time logged. The whole stays under a second.
#include "core/Modalno.h"
#include "core/modBaza.h"
#include "core/modStart.h"
#include "data/PoglediVeze.h"
#include "data/Sesija.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

using namespace zorel;

namespace {

class PrviStartDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }  // it outlives the closed connection
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        ukloniPrijavu();
        BazaTest::TearDown();
    }
    static void ukloniPrijavu() {
        QList<QPointer<QWidget>> prozori;
        for (QWidget* w : QApplication::topLevelWidgets()) prozori.append(w);
        for (const QPointer<QWidget>& w : prozori)
            if (w && w->objectName() == QLatin1String("frmPrijava")) delete w.data();
    }
    test::TestRukovalac poruke;
};

TEST_F(PrviStartDb, DoIzboraKorisnika) {
    const std::function<void()> prijava = modStart::postaviPrijavu({});
    modStart::postaviPrijavu(prijava);
    ASSERT_TRUE(prijava);
    // The database as the last start left it, and as a new build first finds it: its kept views
    // made for another build's schema files, so gone.
    for (const bool noviPogledi : {false, true}) {
        SCOPED_TRACE(noviPogledi ? "novi pogledi" : "postojeci");
        if (noviPogledi) PoglediVeze::ukloni(modBaza::cnBaza());
        modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
        Sesija& s = sesija();
        s.strBazaIme = QStringLiteral("?");
        s.strBazaServer = QStringLiteral("?");
        s.strKonString = konString();

        QElapsedTimer sat;
        qint64 doIzbora = -1;
        Modalno::postaviRukovaoca([&](QObject* o) {
            if (o->objectName() == QLatin1String("F_Korisnici_Izbor") && doIzbora < 0)
                doIzbora = sat.elapsed();
            return 0;
        });
        std::vector<std::pair<const char*, qint64>> koraci;
        const auto korak = [&](const char* ime, const std::function<void()>& f) {
            const qint64 od = sat.elapsed();
            f();
            koraci.push_back({ime, sat.elapsed() - od});
        };
        sat.start();
        bool povezan = false;
        korak("veza", [&] { povezan = modBaza::PoveziBazu(); });
        ASSERT_TRUE(povezan);
        korak("jezik", [] { modStart::PostaviJezik(); });
        korak("parametri", [] { modStart::UcitajParametre(); });
        korak("prijava", prijava);
        for (const auto& [ime, ms] : koraci) std::printf("%-10s %5lld ms\n", ime, qlonglong(ms));
        std::printf("%-10s %5lld ms\n", "do izbora", qlonglong(doIzbora));

        ASSERT_GE(doIzbora, 0) << "the user chooser did not open";
        // Under a second on an existing database; the first start of a new build makes its
        // views once, with room for a loaded test machine.
        EXPECT_LT(doIzbora, noviPogledi ? 3000 : 1000);
        ukloniPrijavu();  // closing it would end the program
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
