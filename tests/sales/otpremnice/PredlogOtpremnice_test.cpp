// The proposals of a new delivery note: the first of a year, past 9999, per location, the
// firm's own location left out, the location's own ordinal and the consignment note's.
#include "sales/otpremnice/PredlogOtpremnice.h"
#include "data/Sesija.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "tests/sales/prijemnice/Prijemnica.h"

#include "data/Tekst.h"

using namespace zorel;
using namespace zorel::sales::otpremnice;

namespace {

// The tests fix how a new delivery note gets its ordinal and number, when an entered number counts
// as used, and in what order a header's fields are checked. The first two groups run on a
// database: they store notes through clsOtpremnica, then ask the proposal and lookup functions
// what they make of them. The proposals also depend on the session's own location, which outlives
// a single test and so is put back in TearDown. The header checks need no database and compare
// only the returned messages.
class PredlogOtpremniceDb : public test::PrijemnicaDb {
  protected:
    void TearDown() override {
        // The session object is shared by the tests of the process, so a location id left here
        // would make a later test leave out whichever location has that id.
        sesija().lngZlgIdNasLager = 0;
        test::PrijemnicaDb::TearDown();
    }
};

TEST_F(PredlogOtpremniceDb, RedniBrojIBroj) {
    const int nas =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
           "(1, 9, 'Nas lager', -1) RETURNING Zlg_Id");
    // This has to be set before the first proposal is asked for; otherwise the note with ordinal
    // 50 at this location would count in the ordinary proposal, giving 51 instead of 4.
    sesija().lngZlgIdNasLager = nas;
    struct Beleska {
        int zlg, redBr;
        const char* brDok;
        int godina;
    };
    // Each value picks one proposal function. Obicna takes its ordinal over the locations together
    // but its number from the given one: with 3 at lager and 2 at veleprodaja it gives ordinal 4
    // and number 0003/26. PoLageru takes both from the location and does not pad the number, as in
    // 4/26.
    enum class Vrsta { Obicna, PoLageru, Komisiona };
    struct Slucaj {
        const char* naziv;
        std::vector<Beleska> beleske;
        Vrsta vrsta;
        // Zero asks Obicna for no particular location; Komisiona ignores the field.
        int zlg;  // the location numbered over, or of the SELVAR presets
        int redBr;
        const char* brDok;
    } const slucajevi[] = {
        {"first of a year", {{lager, 40, "0040/25", 2025}}, Vrsta::Obicna, 0, 1, "0001/26"},
        {"next", {{lager, 7, "0007/26", 2026}}, Vrsta::Obicna, 0, 8, "0008/26"},
        {"past 9999", {{lager, 9999, "9999/26", 2026}}, Vrsta::Obicna, 0, 10000, "10000/26"},
        {"own location left out",
         {{lager, 3, "0003/26", 2026}, {nas, 50, "0050/26", 2026}},
         Vrsta::Obicna,
         0,
         4,
         "0004/26"},
        {"per location",
         {{lager, 3, "0003/26", 2026}, {veleprodaja, 2, "0002/26", 2026}},
         Vrsta::Obicna,
         veleprodaja,
         4,
         "0003/26"},
        {"per location, none there yet",
         {{lager, 3, "0003/26", 2026}},
         Vrsta::Obicna,
         veleprodaja,
         4,
         "0001/26"},
        {"SELVAR",
         {{lager, 3, "0003/26", 2026}, {veleprodaja, 11, "0011/26", 2026}},
         Vrsta::PoLageru,
         lager,
         4,
         "4/26"},
        {"SELVAR, first", {{lager, 3, "0003/26", 2026}}, Vrsta::PoLageru, veleprodaja, 1, "1/26"},
        {"consignment counts every location",
         {{lager, 3, "0003/26", 2026}, {nas, 50, "0050/26", 2026}},
         Vrsta::Komisiona,
         0,
         51,
         "0051/26"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        // Proposals are derived from the stored notes, so those of the previous case must go
        // first. These notes have no lines, so only the header table is cleared.
        Sql::izvrsi(db(), s("DELETE FROM Zi_Otp"));
        for (const Beleska& b : c.beleske) {
            Otpremnica z;
            z.zlgId = b.zlg;
            z.redBr = b.redBr;
            z.brDok = QString::fromLatin1(b.brDok);
            // The year decides whether a note counts: ordinal 40 in 2025 still leaves 1 as the
            // first ordinal of 2026.
            z.datum = QDateTime(QDate(b.godina, 3, 1), QTime(0, 0));
            ASSERT_GT(clsOtpremnica().Dodaj(z), 0);
        }
        const PredlogOtpremnice p = c.vrsta == Vrsta::Obicna     ? PredloziOtpremnicu(c.zlg)
                                    : c.vrsta == Vrsta::PoLageru ? PredloziOtpremnicuPoLageru(c.zlg)
                                                                 : PredloziKomisionuOtpremnicu();
        EXPECT_EQ(p.redBr, c.redBr);
        EXPECT_EQ(p.brDok, QString::fromLatin1(c.brDok));
    }
}

}  // namespace

namespace {

// A number is used when another note of the firm has it in the year of the entered date; the
// note changed does not count.
TEST_F(PredlogOtpremniceDb, BrojPostoji) {
    Otpremnica z;
    z.zlgId = lager;
    z.redBr = 1;
    z.brDok = s("0001/26");
    // The last day of the year tests both edges: 1 January 2026 still finds the number used, while
    // 1 January 2027, just one day later, does not.
    z.datum = QDateTime(QDate(2026, 12, 31), QTime(0, 0));
    const int zo = clsOtpremnica().Dodaj(z);
    ASSERT_GT(zo, 0);
    struct Slucaj {
        const char* naziv;
        const char* brDok;
        QDate datum;
        // The id of the note being edited, or 0 for a new one. With zo the stored note is skipped
        // as itself; zo + 1000 matches no stored note, so the number stays used.
        int zoId;
        bool postoji;
    } const slucajevi[] = {
        {"same number, same year", "0001/26", QDate(2026, 1, 1), 0, true},
        {"the note itself", "0001/26", QDate(2026, 5, 1), zo, false},
        {"another note changed", "0001/26", QDate(2026, 5, 1), zo + 1000, true},
        {"another year", "0001/26", QDate(2027, 1, 1), 0, false},
        {"another number", "0002/26", QDate(2026, 12, 31), 0, false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        EXPECT_EQ(BrojOtpremnicePostoji(QString::fromLatin1(c.brDok),
                                        QDateTime(c.datum, QTime(10, 0)), c.zoId),
                  c.postoji);
    }
}

}  // namespace

namespace {

// The checks of both header dialogs in their order: each case fails only the check it names,
// and every earlier check holds.
TEST(ProveraZaglavljaOtpremnice, RedProvera) {
    const UnosZaglavlja dobar{.redBr = s("12"),
                              .brDok = s("0012/26"),
                              .zlgId = 1,
                              .magId = 2,
                              .zlgIdKomision = 3,
                              .plId = 4,
                              .magacinObavezan = true};
    // The copy is taken anew on each call, so one case's change never reaches another or the valid
    // base entry.
    const auto sa = [&](auto promena) {
        UnosZaglavlja u = dobar;
        promena(u);
        return u;
    };
    // Many cases also break a field checked later, so the expected message shows which check comes
    // first, not merely that one failed.
    struct Slucaj {
        const char* naziv;
        UnosZaglavlja u;
        const char* obicna;
        const char* komisiona;
    } const slucajevi[] = {
        {"all hold", dobar, "", ""},
        {"no ordinal, nor anything else", UnosZaglavlja{.redBr = s("  ")},
         "Redni broj je obavezan za unos!", "Redni broj je obavezan za unos!"},
        {"ordinal not whole, no number", sa([](UnosZaglavlja& u) {
             // The text is present, so the required check passes and the whole-number check must
             // reject it before the missing document number is noticed.
             u.redBr = s("1,5");
             u.brDok.clear();
         }),
         "Redni broj je neispravno une{en!", "Redni broj je neispravno une{en!"},
        {"no number, no location", sa([](UnosZaglavlja& u) {
             u.brDok = s(" ");
             u.zlgId = 0;
         }),
         "Broj dokumenta je obavezan za unos!", "Broj dokumenta je obavezan za unos!"},
        {"no location, no consignment location", sa([](UnosZaglavlja& u) {
             u.zlgId = 0;
             u.zlgIdKomision = 0;
         }),
         "Lager je obavezan za unos !", "Lager je obavezan za unos !"},
        {"no consignment location, no warehouse", sa([](UnosZaglavlja& u) {
             // The ordinary header does not look at the consignment location and goes on to the
             // warehouse; the consignment header stops at the location first.
             u.zlgIdKomision = 0;
             u.magId = 0;
         }),
         "Obavezno je uneti magacin!", "Komisioni lager je obavezan za unos !"},
        {"no warehouse, no buyer", sa([](UnosZaglavlja& u) {
             u.magId = 0;
             u.plId = 0;
         }),
         "Obavezno je uneti magacin!", "Obavezno je uneti magacin!"},
        {"no warehouse where none is asked", sa([](UnosZaglavlja& u) {
             u.magId = 0;
             u.magacinObavezan = false;
         }),
         "", ""},
        {"no buyer", sa([](UnosZaglavlja& u) { u.plId = 0; }),
         "Obavezno je uneti ili pravno ili fizi~ko lice!", "Obavezno je uneti pravno lice!"},
        {"both persons", sa([](UnosZaglavlja& u) { u.flId = 5; }),
         "Obavezno je uneti ili pravno ili fizi~ko lice!", ""},
        {"natural person alone", sa([](UnosZaglavlja& u) {
             // The ordinary header wants exactly one of the two persons, so this passes and both
             // together fail. The consignment header requires plId and disregards flId, so the
             // results are reversed.
             u.plId = 0;
             u.flId = 5;
         }),
         "", "Obavezno je uneti pravno lice!"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        EXPECT_EQ(ProveriZaglavlje(c.u, false), QString::fromLatin1(c.obicna));
        EXPECT_EQ(ProveriZaglavlje(c.u, true), QString::fromLatin1(c.komisiona));
    }
}

}  // namespace
