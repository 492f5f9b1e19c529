// Journal vouchers entered by hand on several workstations at once: each takes the header
// dialog's steps (the proposed ordinal, then the add) and no ordinal of the year is stored
// twice; an ordinal typed by hand that is free stays as typed.
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "ledger/nalozi/Numeracija.h"
#include "ledger/nalozi/clsZKN_BUS.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }
QDateTime danas() { return QDateTime(Sat::danas(), QTime(0, 0)); }

const char* const kZadatak = "ZOREL_RADNE_STANICE_NALOZI";
constexpr int kNaloga = 200;  // per round, shared by its workstations

// A workstation: its share of a round, each voucher as the header dialog adds it.
TEST(RadneStaniceNaloga, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatak);
    if (!z) GTEST_SKIP() << "runs only as a child of RedniBrojNalogaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int dokId = Sql::skalar(modBaza::cnBaza(), t("SELECT MIN(Dok_Id) FROM Dokument")).toInt();
    clsZKN_BUS zkn;
    for (int i = 0; i < broj; ++i) {
        const int redBr = NumeracijaNaloga::SledeciRedniBroj(NumeracijaNaloga::Opseg::TekucaGodina);
        ASSERT_GT(zkn.Dodaj(dokId, redBr, t("N-%1-%2").arg(z->deo).arg(i), danas(), danas(),
                            QString(), 0, 0),
                  0)
            << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class RedniBrojNalogaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    int jedan(const QString& sql) { return Sql::skalar(db(), sql).toInt(); }
};

TEST_F(RedniBrojNalogaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceNaloga.Dete", kZadatak, konString(), kNaloga,
        t("SELECT COUNT(*), COUNT(DISTINCT Zkn_Red_Br), MIN(Zkn_Red_Br), MAX(Zkn_Red_Br) FROM "
          "Zag_Kn WHERE Kom_Id = 1"));
}

// The ordinal of a hand-entered voucher: typed and free, kept; taken in the year of its
// document date, the next of that year; another year's voucher does not take it.
TEST_F(RedniBrojNalogaDb, UnetiRedniBroj) {
    test::TestRukovalac poruke;
    const int dokId = jedan(t("SELECT MIN(Dok_Id) FROM Dokument"));
    clsZKN_BUS zkn;
    struct Slucaj {
        const char* opis;
        int redBr, godina, sacuvan;
    };
    const Slucaj slucajevi[] = {
        {"slobodan", 5, 2026, 5},       {"zauzet", 5, 2026, 6},
        {"opet zauzet", 5, 2026, 7},    {"druga godina", 5, 2025, 5},
        {"ispod najveceg", 2, 2026, 2}, {"zauzet u drugoj godini", 5, 2025, 6},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const QDateTime d(QDate(c.godina, 4, 1), QTime(0, 0));
        const int id = zkn.Dodaj(dokId, c.redBr, t("R"), d, d, QString(), 0, 0);
        ASSERT_GT(id, 0);
        EXPECT_EQ(jedan(t("SELECT Zkn_Red_Br FROM Zag_Kn WHERE Zkn_Id = %1").arg(id)), c.sacuvan);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
