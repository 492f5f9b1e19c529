// Statements with accounts on their lines, and the ledger scheme of "I" that posts the bank
// side of the firm's account.
#pragma once
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "tests/finance/PodaciUplata.h"

namespace zorel::test {

// Builds on the payment fixture by adding three ledger accounts and a two-line posting scheme for
// document "I", both lines on the bank account. The scheme uses the inherited racun_, so the base
// SetUp runs first. Tests then put accounts on statement lines with konto() and read the posted
// flag back with proknjizen().
class IzvodiTest : public UplateTest {
  protected:
    void SetUp() override {
        UplateTest::SetUp();
        sesija().blnServisniRezim = false;
        sesija().blnJednosmernoKnjizenje = false;
        sesija().blnPotpunoZakljucavanje = false;
        clsKonta konta;
        kBanka = konta.Dodaj(QStringLiteral("2410"), QStringLiteral("Tekuci racun"), {}, false,
                             false, false);
        kKupci =
            konta.Dodaj(QStringLiteral("2040"), QStringLiteral("Kupci"), {}, false, false, false);
        kDobavljaci = konta.Dodaj(QStringLiteral("4350"), QStringLiteral("Dobavljaci"), {}, false,
                                  false, false);
        dokI = id("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'I'");
        clsShemeKnjizenja sh;
        const int zh = sh.Dodaj(dokI);
        // The first pass gives a debit line (Sh_Dugovna true, Sh_Potrazna false), the second the
        // reverse, so one line never carries both sides.
        for (const auto& [element, dug] : {std::pair{"TEKUCI RACUN - DUGUJE", true},
                                           std::pair{"TEKUCI RACUN - POTRAZUJE", false}}) {
            clsShemeKnjizenja::Stavka st;
            st.Kon_Id = kBanka;
            st.Trac_Id = racun_;
            st.Sh_Dugovna = dug;
            st.Sh_Potrazna = !dug;
            // The lookup needs the document id as well as the name, and the name must match the
            // stored text.
            st.Ke_Id =
                id("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = :n",
                   {{QStringLiteral("d"), dokI}, {QStringLiteral("n"), QLatin1String(element)}});
            sh.DodajStavku(zh, st);
        }
    }
    void TearDown() override {
        // A test may switch these on, so they are cleared before the base teardown.
        sesija().blnServisniRezim = false;
        sesija().blnJednosmernoKnjizenje = false;
        sesija().blnPotpunoZakljucavanje = false;
        UplateTest::TearDown();
    }
    // Writes straight to the table; an unknown sizId changes no row.
    void konto(int sizId, int konId) {
        Sql::izvrsi(db(), QStringLiteral("UPDATE Stv_Izv SET Kon_Id = :k WHERE Siz_Id = :s"),
                    {{QStringLiteral("k"), konId}, {QStringLiteral("s"), sizId}});
    }
    int proknjizen(int zizId) {
        return id("SELECT Ziz_Proknjizeno FROM Zag_Izv WHERE Ziz_Id = :z",
                  {{QStringLiteral("z"), zizId}});
    }
    int kBanka = 0, kKupci = 0, kDobavljaci = 0, dokI = 0;
};

}  // namespace zorel::test
