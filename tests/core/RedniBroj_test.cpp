// The save-time numbering: an ordinal or number kept when free, a taken proposal replaced by the
// next free one of its scope, a taken typed one refused; and the repeats an upgrade kept, read
// for the one notice.
#include "core/RedniBroj.h"
#include "core/PonovljeniBrojevi.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <optional>

using namespace zorel;

namespace {

QString tb(const char* s) { return QString::fromLatin1(s); }

QDateTime danBroja(int godina) { return QDateTime(QDate(godina, 3, 4), QTime(0, 0)); }

class RedniBrojDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Shema::izvrsiDdl(db(), tb("CREATE TABLE Test_Rb (Trb_Id @ID@, Kom_Id INTEGER, Trb_Vrsta "
                                  "INTEGER, Trb_Red_Br INTEGER, Trb_Br_Dok VARCHAR(20), Trb_Datum "
                                  "DATETIME, Trb_Ponovljen INTEGER DEFAULT 0 NOT NULL);"));
        test::dodajFirmu(db(), 2);
        // Firm 1, kind 1, 2026: ordinals 1 to 3 and 7; numbers "A" and "B". Outside the scope:
        // ordinal 9 of another year, of another kind and of another firm.
        const struct {
            int kom, vrsta, redBr, godina;
            const char* broj;
        } redovi[] = {{1, 1, 1, 2026, "A"},     {1, 1, 2, 2026, "B"}, {1, 1, 3, 2026, nullptr},
                      {1, 1, 7, 2026, nullptr}, {1, 1, 9, 2025, "C"}, {1, 2, 9, 2026, "C"},
                      {2, 1, 9, 2026, "C"}};
        for (const auto& r : redovi)
            Sql::izvrsi(db(),
                        tb("INSERT INTO Test_Rb (Kom_Id, Trb_Vrsta, Trb_Red_Br, Trb_Br_Dok, "
                           "Trb_Datum) VALUES (:k, :v, :r, :b, :d)"),
                        {{tb("k"), r.kom},
                         {tb("v"), r.vrsta},
                         {tb("r"), r.redBr},
                         {tb("b"), r.broj ? QVariant(tb(r.broj)) : QVariant()},
                         {tb("d"), danBroja(r.godina)}});
    }

    static RedniBroj::Opseg opseg(const char* kolona) {
        return {.tabela = tb("Test_Rb"),
                .kolona = tb(kolona),
                .serija = {{tb("Trb_Vrsta"), 1}},
                .kolonaDatuma = tb("Trb_Datum"),
                .godina = 2026,
                .kljuc = tb("Trb_Id")};
    }
};

TEST_F(RedniBrojDb, RedniBrojPredlogIliOdbijanje) {
    const struct {
        int redBr;
        bool predlog;
        std::optional<int> ocekivan;
    } slucajevi[] = {
        {4, false, 4},             // free, typed
        {5, true, 5},              // free, proposed
        {9, false, 9},             // taken only outside the scope
        {2, true, 8},              // taken proposal: the highest of the scope plus one
        {2, false, std::nullopt},  // taken, typed: refused
        {0, false, 0},             // no ordinal
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.redBr);
        Transakcija tr;
        EXPECT_EQ(RedniBroj::UzmiIliOdbij(opseg("Trb_Red_Br"), c.redBr, c.predlog), c.ocekivan);
        // Silent replacement for an ordinal the user does not type.
        if (c.ocekivan == std::nullopt) EXPECT_EQ(RedniBroj::Uzmi(opseg("Trb_Red_Br"), 2), 8);
        tr.Potvrdi();
    }
    // A change leaves the document itself out of its scope.
    RedniBroj::Opseg o = opseg("Trb_Red_Br");
    o.id = Sql::skalar(db(), tb("SELECT Trb_Id FROM Test_Rb WHERE Trb_Red_Br = 2")).toInt();
    Transakcija tr;
    EXPECT_EQ(RedniBroj::UzmiIliOdbij(o, 2, false), 2);
    tr.Potvrdi();
    // Outside a transaction no number is given.
    EXPECT_THROW(RedniBroj::UzmiIliOdbij(opseg("Trb_Red_Br"), 4, false), Greska);
}

TEST_F(RedniBrojDb, BrojDokumentaPredlogIliOdbijanje) {
    const auto sledeci = [] { return tb("D"); };
    Transakcija tr;
    EXPECT_EQ(RedniBroj::UzmiBroj(opseg("Trb_Br_Dok"), tb("C"), false, sledeci), tb("C"));
    EXPECT_EQ(RedniBroj::UzmiBroj(opseg("Trb_Br_Dok"), tb("B"), true, sledeci), tb("D"));
    EXPECT_EQ(RedniBroj::UzmiBroj(opseg("Trb_Br_Dok"), tb("B"), false, sledeci), std::nullopt);
    // A next number that is taken too names a scope the proposal does not count.
    EXPECT_THROW(RedniBroj::UzmiBroj(opseg("Trb_Br_Dok"), tb("B"), true, [] { return tb("A"); }),
                 Greska);
    tr.Potvrdi();
    EXPECT_EQ(RedniBroj::PorukaZamenjenogBroja(tb("17"), tb("18")),
              tb("Broj 17 je zauzet; dokument je sa~uvan pod brojem 18."));
}

TEST_F(RedniBrojDb, PonovljeniBrojeviIzKolone) {
    Sql::izvrsi(db(), tb("UPDATE Test_Rb SET Trb_Ponovljen = Trb_Id WHERE Trb_Br_Dok = 'C' AND "
                         "Kom_Id = 1"));
    PonovljeniBrojevi::registruj(tb("TRB"), tb("Test_Rb"), tb("Trb_Br_Dok"), tb("Trb_Ponovljen"));
    test::TestRukovalac poruke;
    PonovljeniBrojevi::ObavestiJednom();
    // The registry is the program's: the kind reads nothing after this test.
    PonovljeniBrojevi::registruj(tb("TRB"), [] { return QStringList(); });
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tb("Dokumenti sa istim brojem: TRB C"));
}

TEST_F(RedniBrojDb, OznakePonovljenihPosleIzmene) {
    Sql::izvrsi(db(), tb("UPDATE Test_Rb SET Trb_Ponovljen = Trb_Id WHERE Trb_Br_Dok = 'C'"));
    const int id = Sql::skalar(db(), tb("SELECT Trb_Id FROM Test_Rb WHERE Kom_Id = 2")).toInt();
    const auto oznaceni = [&] {
        return Sql::skalar(db(), tb("SELECT COUNT(*) FROM Test_Rb WHERE Trb_Ponovljen <> 0"))
            .toInt();
    };
    // A value that did not move keeps its mark; a moved one is cleared on its own row only.
    RedniBroj::OcistiPonovljene(tb("Test_Rb"), tb("Trb_Id"), id, {{false, tb("Trb_Ponovljen")}});
    EXPECT_EQ(oznaceni(), 3);
    RedniBroj::OcistiPonovljene(tb("Test_Rb"), tb("Trb_Id"), id, {{true, tb("Trb_Ponovljen")}});
    EXPECT_EQ(oznaceni(), 2);
    EXPECT_EQ(Sql::skalar(db(), tb("SELECT Trb_Ponovljen FROM Test_Rb WHERE Kom_Id = 2")).toInt(),
              0);
    // The names are the schema's: an unknown column is refused, nothing written.
    EXPECT_THROW(RedniBroj::OcistiPonovljene(tb("Test_Rb"), tb("Trb_Id"), id + 1,
                                             {{true, tb("Trb_Ponovljen = 0, Kom_Id")}}),
                 Greska);
    EXPECT_EQ(oznaceni(), 2);
}

}  // namespace
