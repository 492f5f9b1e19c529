// The loan's save checks in their order and the values derived for a foreign loan.
#include "payroll/kreditiplan/ProveraKredita.h"
#include "data/Tekst.h"
#include "tests/support/SrpskiLokal.h"

#include <gtest/gtest.h>

using namespace zorel;
using namespace zorel::kreditiplan;

namespace {

// An entry that passes all the checks, with 1170,00 ÷ 117 = 10,00 so that both amounts agree. Each
// case spoils a copy of it. Only the person is given as borrower, which is enough.
UnosKredita ispravan() {
    return {.redBr = s("7"),
            .vrednost = s("1170,00"),
            .vrednostUDevizi = s("10,00"),
            .kurs = s("117,00000000"),
            .vkrId = 1,
            .kreditorId = 2,
            .plKorisnikId = 0,
            .flKorisnikId = 3,
            .valId = 4};
}

// Each input fails at its own check, the earlier checks passing; the first failure wins.
TEST(ProveraKredita, ProvereRedom) {
    // The amounts are typed with a decimal comma, so the Serbian locale has to be in force while
    // they are read; the named object keeps it until the test ends.
    test::SrpskiLokalUTestu lokal;
    struct Slucaj {
        void (*izmena)(UnosKredita&);
        const char* poruka;  // empty: it saves
    } const slucajevi[] = {
        {[](UnosKredita&) {}, ""},
        {[](UnosKredita& u) { u.redBr = s(" "); }, "Redni broj niste uneli !"},
        {[](UnosKredita& u) { u.redBr = s("7,5"); }, "Redni broj niste dobro uneli !"},
        {[](UnosKredita& u) { u.redBr = s("x"); }, "Redni broj niste dobro uneli !"},
        {[](UnosKredita& u) { u.vrednost = s("12a"); }, "Ukupan dug nije dobro une{en !"},
        {[](UnosKredita& u) {
             // Two faults at once: the amount's message must win over the one for the missing loan
             // type, which fixes the order of these two checks.
             u.vrednost = s("12a");
             u.vkrId = 0;
         },
         "Ukupan dug nije dobro une{en !"},
        {[](UnosKredita& u) { u.vkrId = 0; }, "Vrstu kredita niste uneli !"},
        {[](UnosKredita& u) { u.kreditorId = 0; }, "Kreditora niste uneli !"},
        {[](UnosKredita& u) { u.flKorisnikId = 0; }, "Korisnika niste uneli !"},
        {[](UnosKredita& u) {
             // A firm in place of the person is also a valid borrower; the check fails only when
             // both ids are 0.
             u.flKorisnikId = 0;
             u.plKorisnikId = 5;
         },
         ""},
        {[](UnosKredita& u) { u.valId = 0; }, "Valutu niste uneli !"},
        {[](UnosKredita& u) { u.kurs = s(""); }, "Kurs nije une{en !"},
        {[](UnosKredita& u) { u.kurs = s("0"); }, "Kurs nije une{en !"},
        // The three euro cases: 1,170.00 at 117 with 10.00, 11.00 and 0 in the currency.
        {[](UnosKredita& u) { u.vrednostUDevizi = s("11,00"); },
         "Vrednosti (din i evr) se ne sla`u !"},
        {[](UnosKredita& u) { u.vrednostUDevizi = s("0"); }, ""},
        {[](UnosKredita& u) { u.vrednost = s(""); }, ""},
        // Whole numbers compared: 10.49 gives 10; 1,228.50 ÷ 117 = 10.5 goes to the even 10.
        {[](UnosKredita& u) { u.vrednostUDevizi = s("10,49"); }, ""},
        {[](UnosKredita& u) {
             // The entered 11,00 stays 11 against the 10 from the division. Rounding halves upward
             // would give 11 on both sides and let the entry through.
             u.vrednost = s("1228,50");
             u.vrednostUDevizi = s("11,00");
         },
         "Vrednosti (din i evr) se ne sla`u !"},
    };
    int i = 0;
    for (const Slucaj& c : slucajevi) {
        // A fresh copy for each case, so one case's fault does not carry over into the next.
        UnosKredita u = ispravan();
        c.izmena(u);
        EXPECT_EQ(ProveriUnos(u), QString::fromUtf8(c.poruka)) << "slucaj " << i++;
    }
}

// The name is compared whole and without regard to case: "Dinari" merely begins with the word and
// is refused.
TEST(ProveraKredita, DinarIIzvedeneVrednosti) {
    for (const char* naziv : {"DINAR", "Dinar", "dinar"}) EXPECT_TRUE(JeDinar(s(naziv)));
    for (const char* naziv : {"Evro", "Dinari", ""}) EXPECT_FALSE(JeDinar(s(naziv)));
    // Only a missing amount of a foreign loan is filled in: 1170 ÷ 117 = 10, or 10 × 117 = 1170.
    // Two given amounts stay even when they disagree, as 1170 and 11 do; a dinar loan gets no
    // currency amount, and two zeros stay zeros.
    struct Slucaj {
        double din, dev;
        bool dinarski;
        double ocekivaniDin, ocekivaniDev;
    } const slucajevi[] = {
        {1170.00, 0, false, 1170.00, 10.00},
        {0, 10.00, false, 1170.00, 10.00},
        {1170.00, 11.00, false, 1170.00, 11.00},
        {1170.00, 0, true, 1170.00, 0},
        {0, 0, false, 0, 0},
    };
    for (const Slucaj& c : slucajevi) {
        Kredit k;
        k.dblKurs = 117;
        k.dblVrednost = c.din;
        k.dblVrednostUDevizi = c.dev;
        // Changes the record in place, so the rate and both amounts must be set before the call.
        IzvediVrednosti(k, c.dinarski);
        EXPECT_DOUBLE_EQ(k.dblVrednost, c.ocekivaniDin);
        EXPECT_DOUBLE_EQ(k.dblVrednostUDevizi, c.ocekivaniDev);
    }
}

}  // namespace
