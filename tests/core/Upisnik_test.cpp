// Registries filled at start-up: a key registered twice is refused under the registry's key
// rule, a stand-in is explicit, and the program's own registrations are each made once.
#include "data/Upisnik.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Shema.h"
#include "data/ShemaTabele.h"

#include <gtest/gtest.h>
#include <QObject>

using namespace zorel;

namespace {

template <class Pravilo>
struct SlucajUpisnik {
    const char* drugi;  // the key of the second registration
    bool odbijen;
};

template <class Pravilo>
void proveri(const char* prvi, std::initializer_list<SlucajUpisnik<Pravilo>> slucajevi) {
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.drugi);
        Upisnik<QString, int, Pravilo> r(QStringLiteral("proba"));
        r.registruj(QLatin1String(prvi), 1);
        if (s.odbijen) {
            EXPECT_THROW(r.registruj(QLatin1String(s.drugi), 2), DvostrukaRegistracija);
            EXPECT_EQ(*r.nadji(QLatin1String(s.drugi)), 1);  // the first stays
        } else {
            r.registruj(QLatin1String(s.drugi), 2);
            EXPECT_EQ(r.unosi().size(), 2u);
        }
    }
}

}  // namespace

// Each key rule decides which second key is the same name.
TEST(Upisnik, DrugaRegistracijaPoPraviluKljuca) {
    proveri<kljuc::Tacan>("IR", {{"IR", true}, {"ir", false}, {"IR ", false}});
    proveri<kljuc::BezVelicineSlova>("s_PL_Lista", {{"S_pl_LISTA", true}, {"s_PL_Lista2", false}});
    proveri<kljuc::Obrezan>("IR", {{" IR ", true}, {"ir", false}});
}

// A stand-in replaces only when asked: zameni, or a registration under a Zamene guard; once
// unregistered, a key may be registered again. Keys that are not texts are named in the error.
TEST(Upisnik, ZamenaIOdjava) {
    Upisnik<QString, int> r(QStringLiteral("proba"));
    r.registruj(QStringLiteral("A"), 1);
    r.zameni(QStringLiteral("A"), 2);
    EXPECT_EQ(*r.nadji(QStringLiteral("A")), 2);
    {
        const Zamene zamene;
        r.registruj(QStringLiteral("A"), 3);
    }
    EXPECT_EQ(*r.nadji(QStringLiteral("A")), 3);
    EXPECT_THROW(r.registruj(QStringLiteral("A"), 4), DvostrukaRegistracija);
    r.odjavi(QStringLiteral("A"));
    EXPECT_EQ(r.nadji(QStringLiteral("A")), nullptr);
    r.registruj(QStringLiteral("A"), 5);
    EXPECT_EQ(*r.nadji(QStringLiteral("A")), 5);

    enum class Vrsta { Prva = 7 };
    Upisnik<Vrsta, int> e(QStringLiteral("vrste"));
    e.registruj(Vrsta::Prva, 1);
    try {
        e.registruj(Vrsta::Prva, 2);
        ADD_FAILURE() << "not refused";
    } catch (const DvostrukaRegistracija& g) {
        EXPECT_STREQ(g.what(), "vrste: '7' is registered twice");
    }
}

// An ordered registry keeps the order of registration through a replace and a removal, and
// still refuses a second key; one that allows repeats takes the later entry. Pair keys are named
// part by part.
TEST(Upisnik, RedosledIPonavljanje) {
    Upisnik<std::pair<int, QString>, int, kljuc::Tacan, nacin::PoUpisu> r(QStringLiteral("red"));
    for (const char* k : {"c", "a", "b"}) r.registruj({1, QLatin1String(k)}, 1);
    r.registruj({2, QStringLiteral("a")}, 1);
    r.zameni({1, QStringLiteral("a")}, 2);
    r.odjavi({1, QStringLiteral("c")});
    QStringList red;
    for (const auto& [k, v] : r.unosi()) red << QString::number(k.first) + k.second;
    EXPECT_EQ(red, (QStringList{QStringLiteral("1a"), QStringLiteral("1b"), QStringLiteral("2a")}));
    EXPECT_EQ(*r.nadji({1, QStringLiteral("a")}), 2);
    try {
        r.registruj({1, QStringLiteral("b")}, 3);
        ADD_FAILURE() << "not refused";
    } catch (const DvostrukaRegistracija& g) {
        EXPECT_STREQ(g.what(), "red: '1/b' is registered twice");
    }

    Upisnik<QString, QString, kljuc::BezVelicineSlova, nacin::Ponovljiv> imena(
        QStringLiteral("imena"));
    imena.registruj(QStringLiteral("Kom_Id"), QStringLiteral("Kom_Id"));
    imena.registruj(QStringLiteral("KOM_ID"), QStringLiteral("KOM_ID"));
    EXPECT_EQ(imena.unosi().size(), 1u);
    EXPECT_EQ(*imena.nadji(QStringLiteral("kom_id")), QStringLiteral("KOM_ID"));
}

// The start-up registration (made once by the tests' main) left every name with one owner: the
// catalogue and the dispatcher refuse another registration of a name they hold.
TEST(Upisnik, ProcedureIFormeImajuJednogVlasnika) {
    ASSERT_TRUE(KatalogProcedura::postoji(QStringLiteral("s_Mesta_Dodaj")));
    EXPECT_THROW(KatalogProcedura::registruj(QStringLiteral("S_MESTA_DODAJ"), {}),
                 DvostrukaRegistracija);
    EXPECT_TRUE(KatalogProcedura::postoji(QStringLiteral("s_Mesta_Dodaj")));
    ASSERT_TRUE(modMetod::jeRegistrovana(QStringLiteral("F_MZ_Det")));
    EXPECT_THROW(modMetod::registruj(QStringLiteral("F_MZ_Det"), {[] { return new QObject; }, {}}),
                 DvostrukaRegistracija);
    EXPECT_THROW(Shema::registruj({QStringLiteral("core"), 0, QString(), {}}),
                 DvostrukaRegistracija);
    EXPECT_THROW(Shema::registrujTabelu(QStringLiteral("Magacini"), QString()),
                 DvostrukaRegistracija);
}
