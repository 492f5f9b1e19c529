// The hooks and registries the start-up installs stay the program's: read before the first test
// of this executable, they hold the same after the last one (under CTest, after the one test of
// its run), and a replacement through the tests' guard is seen while it lasts and is gone after
// it, also when the test fails inside it.
#include "core/Izbori.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/prenosnice/F_Prenosnica_Lista.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"
#include "tests/support/SnimakPrograma.h"
#include "tests/support/ZameniKuku.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <functional>
#include <stdexcept>

using namespace zorel;

namespace {

// Reads the program before the first test and checks it after the last.
class KukeOstajuProgramove : public ::testing::Environment {
  public:
    void SetUp() override { pocetak() = test::snimiProgram(); }
    void TearDown() override {
        const QString r = test::razlike(pocetak(), test::snimiProgram());
        EXPECT_TRUE(r.isEmpty()) << "left replaced after the tests:\n" << r.toStdString();
    }
    static test::SnimakPrograma& pocetak() {
        static test::SnimakPrograma p;
        return p;
    }
};

[[maybe_unused]] ::testing::Environment* const kKuke =
    ::testing::AddGlobalTestEnvironment(new KukeOstajuProgramove);

// The names of the snapshot that differ from the start-up's.
QStringList promenjeno() {
    QStringList imena;
    const QString r = test::razlike(KukeOstajuProgramove::pocetak(), test::snimiProgram());
    for (const QString& red : r.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        imena << red.left(red.indexOf(s(": ")));
    return imena;
}

class Dijalog : public izbori::Prikaz {
    void prikazi(izbori::Dana&) override {}
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::Opcije&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}
};

// Each kind of thing a test replaces: a hook, a hook kept while the test sets it, a pointer, a
// registry entry by key (present, absent at start-up), an entry of a registry without its own
// replacement, a setter of two values.
TEST(KukePrograma, ZamenaTrajeDokTrajeCuvar) {
    using Telo = std::function<void()>;
    struct Slucaj {
        const char* ime;
        QStringList promene;  // what the snapshot shows replaced while the guard lasts
        std::function<void(const Telo&)> zameni;
    };
    Dijalog dijalog;
    const Slucaj slucajevi[] = {
        {"hook",
         {s("BrojKalkulacije")},
         [](const Telo& telo) {
             const test::ZameniKuku k{&BrojKalkulacije::postavi, [](int, int) { return 1; }};
             telo();
         }},
        {"kept hook",
         {s("PrijemnicaIzPrenosnice")},
         [](const Telo& telo) {
             const test::ZameniKuku<PrijemnicaIzPrenosnice::Prijemnica> k{
                 &PrijemnicaIzPrenosnice::postavi};
             PrijemnicaIzPrenosnice::postavi({});
             telo();
         }},
        {"pointer",
         {s("izbori::Prikaz")},
         [&dijalog](const Telo& telo) {
             const test::ZameniKuku k{&izbori::postaviPrikaz, &dijalog};
             telo();
         }},
        {"procedure",
         {s("KatalogProcedura/s_pl_lista")},
         [](const Telo& telo) {
             const test::ZameniKuku k{&KatalogProcedura::zameni, s("s_PL_Lista"),
                                      [](PozivProcedure&) {}};
             telo();
         }},
        {"new class",
         {s("modMetod/F_Proba_Kuka")},
         [](const Telo& telo) {
             const test::ZameniKuku k{
                 &modMetod::zameni, s("F_Proba_Kuka"), {[] { return new QObject; }, {}}};
             telo();
         }},
        {"removed class",
         {s("modMetod/F_Ir_Det")},
         [](const Telo& telo) {
             const test::ZameniKuku k{&modMetod::zameni, s("F_Ir_Det"), {}};
             telo();
         }},
        {"registry entry",
         {s("Knjizenje/NIV")},
         [](const Telo& telo) {
             const test::ZameniKuku<std::optional<Knjizenje::Klasa>> k{
                 test::unosRegistra<Knjizenje::Klasa>(s("NIV"), &Knjizenje::nadji,
                                                      &Knjizenje::registruj, &Knjizenje::odjavi),
                 std::nullopt};
             telo();
         }},
        {"two values",
         {s("F_Prenosnica_Lista::Izvoz")},
         [](const Telo& telo) {
             const test::ZameniKuku k{&F_Prenosnica_Lista::postaviIzvoz, {}};
             telo();
         }},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        ASSERT_EQ(promenjeno(), QStringList());
        QStringList tokom;
        c.zameni([&] { tokom = promenjeno(); });
        EXPECT_EQ(tokom, c.promene);
        EXPECT_EQ(promenjeno(), QStringList());
        // A test that fails inside the guard leaves nothing replaced either.
        EXPECT_THROW(c.zameni([] { throw std::runtime_error("pad"); }), std::runtime_error);
        EXPECT_EQ(promenjeno(), QStringList());
    }
}

}  // namespace
