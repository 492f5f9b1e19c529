// The assembled program and the financial statements: the four members of clsStampa are
// declared entry points and off the list of names to come, their layout and the grouped balance
// procedure are registered, and the four menu entries show their statements.
#include "core/Izbori.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/TihiIzbori.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"

using namespace zorel;

namespace {

// Captures statements instead of printing them: a hook in okvirStampe collects each page model in
// predato, the period dialog is answered by the fixture, and questions get their answers from
// poruke. One ledger entry is booked by SQL, the four menu entries are run in order, and the texts
// are then read from the captured models. The order of the menu calls decides the positions in
// predato.
#define S QStringLiteral

const char* const kClanoviBilansa[] = {
    "Odstampaj_Bilans_Stanja", "Odstampaj_Bilans_Stanja_Za_Brokere", "Odstampaj_Bilans_Uspeha",
    "Odstampaj_Bilans_Uspeha_Za_Brokere"};

class ProgramBilansiDb : public test::BazaTest, public test::TihiIzbori {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        // The hook captures this, so TearDown must empty it before the fixture is destroyed.
        okvirStampe::postaviPredaju(
            [this](std::shared_ptr<report::StranicaModel> m, bool) { predato.push_back(m); });
    }
    void TearDown() override {
        okvirStampe::postaviPredaju({});
        BazaTest::TearDown();
    }
    using TihiIzbori::prikazi;
    // Stands in for the user at the period dialog: the whole of 2026, which takes in the entry
    // dated 5 May, and blnIzbor set as a confirmed choice.
    void prikazi(izbori::Dana& d) override {
        d.dtOd = QDate(2026, 1, 1).startOfDay();
        d.dtDo = QDate(2026, 12, 31).startOfDay();
        d.blnIzbor = true;
    }

    test::TestRukovalac poruke;
    std::vector<std::shared_ptr<report::StranicaModel>> predato;
};

TEST_F(ProgramBilansiDb, ClanoviSuUlazi) {
    const QStringList ulazi = modMetod::Ulazi(S("clsStampa"));
    for (const char* clan : kClanoviBilansa) {
        SCOPED_TRACE(clan);
        EXPECT_TRUE(ulazi.contains(QLatin1String(clan)));
        // A member must be on one list and off the other: declared as an entry point and no longer
        // announced as Class.Member.
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(S("clsStampa.") + QLatin1String(clan)));
    }
    EXPECT_TRUE(report::nadjiIzvestaj(S("rptBilansUspeha")));
    EXPECT_TRUE(KatalogProcedura::postoji(S("s_Konta_Salda_Po_Kontima")));
}

TEST_F(ProgramBilansiDb, IzMenija) {
    const int kon =
        Sql::skalar(db(), S("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (1, '6000', "
                            "'Prihodi') RETURNING Kon_Id"))
            .toInt();
    const int zkn = Sql::skalar(db(),
                                S("INSERT INTO Zag_Kn (Kom_Id, Dok_Id, Zkn_Dat_Dok, Zkn_Dat_Knj) "
                                  "VALUES (1, 2, :d, :d) RETURNING Zkn_Id"),
                                {{S("d"), QDate(2026, 5, 5).startOfDay()}})
                        .toInt();
    // A credit of 2500.01 on account 6000. The extra 0.01 puts it just over half a thousand, so
    // 2.50001 rounds to 3 whichever way exact halves are rounded.
    Sql::izvrsi(db(),
                S("INSERT INTO Stv_Kn (Zkn_Id, Kon_Id, Skn_Duguje, Skn_Potrazuje) VALUES (:z, :k, "
                  "0, 2500.01)"),
                {{S("z"), zkn}, {S("k"), kon}});
    poruke.odgovori = {7, 7};  // thousands in both broker layouts
    for (const char* naziv : {"BILANS STANJA", "Bilans stanja za brokere", "Bilans uspeha",
                              "Bilans uspeha za brokere"}) {
        SCOPED_TRACE(naziv);
        EXPECT_TRUE(test::PokreniIzMenija(db(), QString::fromUtf8(naziv)));
    }
    // Stops here if a statement is missing, since the loop below indexes the models directly.
    ASSERT_EQ(predato.size(), 4u);
    // Revenues of 2,500.01 print 3 thousands on line 202 of both income statements.
    for (std::size_t i : {2u, 3u}) {
        report::StranicaModel& m = *predato[i];
        const auto aop = m.stranica(0)->objekta(S("fldAOP"));
        const auto tg = m.stranica(0)->objekta(S("fldTGCeli"));
        ASSERT_GT(aop.size(), 1u);
        EXPECT_EQ(m.tekst(*aop[1]), S("202"));
        // The two lists run in parallel: the amount at index 1 belongs to the line number at index
        // 1.
        EXPECT_EQ(m.tekst(*tg[1]), S("3"));
    }
    for (const auto& z : poruke.poruke) EXPECT_EQ(z.tekst, S("@elite li pune iznose ?"));
    // Four statements but two questions, so only the broker layouts ask about full amounts.
    EXPECT_EQ(poruke.poruke.size(), 2u);
}

}  // namespace
