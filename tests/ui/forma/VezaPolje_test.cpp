// The reference field opens its chooser by name through the dispatcher, passes the input,
// shows what was chosen, clears a set field, reports a chooser that cannot be made, and wires
// its button.
#include "ui/forma/VezaPolje.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/modFont.h"
#include "tests/support/TestRukovalac.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>

namespace zorel {
namespace {

const QString kIzbor = QStringLiteral("F_Test_Veza_Izbor");

class VezaPoljeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        modMetod::registruj(kIzbor, {[] {
                                         auto* o = new QObject;
                                         o->setObjectName(kIzbor);
                                         return o;
                                     },
                                     {}});
        // The chooser gives the input plus one, or nothing when asked for 0.
        Modalno::postaviRukovaoca([this](QObject* f) {
            prikazani.push_back(f->objectName());
            const int ulaz = f->property("Ulaz").toInt();
            f->setProperty("Id", ulaz + 1);
            f->setProperty("Naziv", QStringLiteral("Izabran %1").arg(ulaz + 1));
            return 1;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        modMetod::odjavi(kIzbor);
    }
    static QString tag(const VezaPolje& v) { return v.natpis()->property("Tag").toString(); }

    std::vector<QString> prikazani;
    test::TestRukovalac poruke;
};

TEST_F(VezaPoljeTest, IzborPoImenu) {
    VezaPolje v("lblVeza", "cmdVeza", {kIzbor, "Id", "Naziv"});
    EXPECT_EQ(v.natpis()->objectName(), QStringLiteral("lblVeza"));
    EXPECT_EQ(v.dugme()->objectName(), QStringLiteral("cmdVeza"));
    EXPECT_EQ(v.id(), 0);

    EXPECT_TRUE(v.izaberi("Ulaz", 4));
    EXPECT_EQ(v.id(), 5);
    EXPECT_EQ(tag(v), QStringLiteral("5"));
    EXPECT_EQ(v.natpis()->text(), QStringLiteral("Izabran 5"));

    // Cancelled (id 0): the field keeps its value.
    EXPECT_FALSE(v.izaberi("Ulaz", -1));
    EXPECT_EQ(v.id(), 5);

    v.izaberiIliObrisi();  // set: cleared without a chooser
    EXPECT_EQ(tag(v), QString());
    EXPECT_EQ(v.natpis()->text(), QString());
    v.izaberiIliObrisi();  // empty: chosen
    EXPECT_EQ(v.id(), 1);
    EXPECT_EQ(prikazani.size(), 3u);
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(VezaPoljeTest, NepoznatIzbor) {
    VezaPolje v("lblVeza", "cmdVeza", {QStringLiteral("F_Nepostojeci_Izbor"), "Id", "Naziv"});
    v.postavi(3, QStringLiteral("Tri"));
    EXPECT_FALSE(v.izaberi());
    EXPECT_EQ(v.id(), 3);
    EXPECT_TRUE(prikazani.empty());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Meni nije definisan"));
}

// The chosen name is converted for display, or shown as the chooser gives it; an id of 0 or
// below is no reference.
TEST_F(VezaPoljeTest, NazivPoIzboruIPrazanId) {
    const QString naziv = QStringLiteral("Ko{ulja ~aj");  // 7-bit letters
    Modalno::postaviRukovaoca([&](QObject* f) {
        f->setProperty("Id", 8);
        f->setProperty("Naziv", naziv);
        return 1;
    });
    for (const bool pretvori : {true, false}) {
        SCOPED_TRACE(pretvori);
        VezaPolje v("lblVeza", "cmdVeza", {kIzbor, "Id", "Naziv", pretvori});
        const QString prikazan = pretvori ? modFont::UnicodeUWin(naziv) : naziv;
        ASSERT_TRUE(v.izaberi());
        EXPECT_EQ(v.natpis()->text(), prikazan);
        EXPECT_EQ(v.zaPrikaz(naziv), prikazan);
        for (const QVariant& id : {QVariant(-1), QVariant(0), QVariant()}) {
            v.postavi(8, naziv);
            v.postavi(id, naziv);
            EXPECT_EQ(tag(v), QString()) << id.toString().toStdString();
            EXPECT_EQ(v.natpis()->text(), QString());
            EXPECT_EQ(v.id(), 0);
        }
    }
}

// The "..." button does what it was given: the card's member, or by itself choose, or clear a
// set field first.
TEST_F(VezaPoljeTest, Dugme) {
    struct Kartica : QObject {
        int klikova = 0;
        void klik() { ++klikova; }
    } kartica;
    VezaPolje clan("lblVeza", "cmdVeza", {kIzbor, "Id", "Naziv"}, &kartica, &Kartica::klik);
    clan.dugme()->click();
    EXPECT_EQ(kartica.klikova, 1);
    EXPECT_TRUE(prikazani.empty());

    const struct {
        VezaPolje::Radnja radnja;
        int posleDrugog;  // the id after a second click
    } slucajevi[] = {{VezaPolje::Radnja::Izaberi, 1}, {VezaPolje::Radnja::IzaberiIliObrisi, 0}};
    for (const auto& s : slucajevi) {
        VezaPolje v("lblVeza", "cmdVeza", {kIzbor, "Id", "Naziv"});
        v.naKlik(s.radnja);
        v.dugme()->click();
        EXPECT_EQ(v.id(), 1);
        v.dugme()->click();
        EXPECT_EQ(v.id(), s.posleDrugog);
    }
    EXPECT_EQ(prikazani.size(), 3u);
}

}  // namespace
}  // namespace zorel
