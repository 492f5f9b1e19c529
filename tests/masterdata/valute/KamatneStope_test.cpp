/*
 * Checks the lookup of interest rates by date, the day on which a rate changes within a month, the
 * saving of a rate and the checks of its entry dialog. A rate is a row with an owner, an ordinal,
 * a starting day and a percentage; owner 0 holds the general rates, and other owners are
 * calculations with rates of their own. The lookup tests insert rows directly and then ask
 * clsKamatneStope, while the last two save through the class and the dialog and read the record
 * back. The clock and the failure hook are set through static calls, so the fixture resets both
 * after a test.
 */
#include "core/Sat.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "masterdata/valute/F_Kamatne_Stope_Det.h"
#include "masterdata/valute/clsKamatneStope.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QDateEdit>
#include <QLineEdit>

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

// Midnight of the given day, so that a stored date can be compared for equality with no time of
// day in the way.
QDateTime danKamatneStope(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class KamatneStopeDb : public test::BazaTest {
  protected:
    // Runs even when an ASSERT has ended the test early, so a fixed clock or a set failure hook
    // does not reach the next test. Both are reset before the base fixture does its own work.
    void TearDown() override {
        Sat::postavi({});
        TestKuka::postavi(0);
        BazaTest::TearDown();
    }
    // Writes the row past the class and its dialog, so no check or message is involved. zokId 0
    // makes it a general rate.
    void stopa(int zokId, int redBr, const QDateTime& d, double s) {
        Sql::izvrsi(
            db(),
            QStringLiteral("INSERT INTO Kamatne_Stope (Zok_Id, Ks_Red_Br, Ks_Datum, Ks_Stopa) "
                           "VALUES (:z, :r, :d, :s)"),
            {{QStringLiteral("z"), zokId},
             {QStringLiteral("r"), redBr},
             {QStringLiteral("d"), d},
             {QStringLiteral("s"), s}});
    }
    // Counts the rows of every owner, so a save under a wrong owner would show up too.
    int redova() {
        return Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Kamatne_Stope")).toInt();
    }

    test::TestRukovalac poruke;
};

// The day carries into the neighbouring month: day 0 is the previous month's last day, day 32
// of a 31-day month the next month's first.
TEST_F(KamatneStopeDb, StopaPoNovomPrenosiDanUSusedniMesec) {
    stopa(0, 1, danKamatneStope(2026, 1, 1), 10);
    stopa(0, 2, danKamatneStope(2026, 2, 1), 12);
    stopa(0, 3, danKamatneStope(2026, 3, 1), 14);
    struct Slucaj {
        int godina, mesec, dan;
        QDate datum;
        double stopa;
    };
    // A rate holds from its starting day until the next one begins: 28 February still has 12,
    // because 14 starts on 1 March, and 1 January 2027 keeps 14 as the latest. On 31 December 2025
    // no rate has started yet, and the result is -1.
    const std::vector<Slucaj> slucajevi = {
        {2026, 2, 0, QDate(2026, 1, 31), 10},  {2026, 1, 32, QDate(2026, 2, 1), 12},
        {2026, 3, 0, QDate(2026, 2, 28), 12},  {2026, 12, 32, QDate(2027, 1, 1), 14},
        {2026, 2, 15, QDate(2026, 2, 15), 12}, {2026, 1, 0, QDate(2025, 12, 31), -1},
    };
    clsKamatneStope k;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.datum.toString().toStdString());
        EXPECT_EQ(clsKamatneStope::Datum(s.godina, s.mesec, s.dan), s.datum);
        EXPECT_DOUBLE_EQ(k.DajStopuPoNovom(s.godina, s.mesec, s.dan, 0), s.stopa);
    }
    // The same arguments gave 10 in the first case. With the hook set the query fails and the
    // result is 0, distinct from the -1 for a day without a rate. The single message also shows
    // that the -1 case reported nothing.
    TestKuka::postavi(1);
    EXPECT_DOUBLE_EQ(k.DajStopuPoNovom(2026, 2, 0, 0), 0);
    EXPECT_EQ(poruke.poruke.size(), 1u);  // the failure is reported
}

// The month's rate and the day of a change, for the general rates and for a calculation with
// agreed rates of its own (one without falls back to the general ones).
TEST_F(KamatneStopeDb, StopaMesecaIDanPromene) {
    stopa(0, 1, danKamatneStope(2026, 1, 1), 10);
    stopa(0, 2, danKamatneStope(2026, 2, 15), 12);
    stopa(7, 1, danKamatneStope(2026, 2, 10), 20);
    stopa(7, 2, danKamatneStope(2026, 2, 20), 22);
    struct Slucaj {
        const char* opis;
        int mesec, zokId, od, doDana;
        double mesecna, promena;
    };
    // The starting day of the range is excluded: from 15 the change on the 15th is not found, and
    // from 10 calculation 7 gets its next change, on the 20th. Calculation 8 has no rates and gets
    // the general 10 and 15. Calculation 7 has 20 as its month's rate although that starts on the
    // 10th. -1 means no rate or no change.
    const std::vector<Slucaj> slucajevi = {
        {"opste, promena u sredini", 2, 0, 1, 28, 10, 15},
        {"opste, deo pre promene", 2, 0, 1, 14, 10, -1},
        {"opste, promena na prvi dan dela", 2, 0, 15, 28, 10, -1},
        {"bez sopstvenih stopa", 2, 8, 1, 28, 10, 15},
        {"ugovorene, prva od dve promene", 2, 7, 1, 28, 20, 10},
        {"ugovorene, druga promena", 2, 7, 10, 28, 20, 20},
        {"pre svih stopa", 12, 0, 1, 31, -1, -1},
    };
    clsKamatneStope k;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // December belongs to 2025 so that it falls before the first stored rate.
        const int godina = s.mesec == 12 ? 2025 : 2026;
        EXPECT_DOUBLE_EQ(k.DajStopu(godina, s.mesec, s.zokId), s.mesecna);
        EXPECT_DOUBLE_EQ(k.DajDanPromeneStope(godina, s.mesec, s.od, s.doDana, s.zokId), s.promena);
    }
}

// A rate saved as a record keeps its owner and fields; a change of a rate that is gone is
// reported, not taken as saved.
TEST_F(KamatneStopeDb, ZapisStopeCuvaVlasnikaIPolja) {
    clsKamatneStope k;
    const int id = k.Dodaj(KamatnaStopa{7, 2, danKamatneStope(2026, 3, 1), 11.5});
    ASSERT_GT(id, 0);
    // The ordinal, date and rate all differ from those added, so the values read below can only
    // come from the change.
    ASSERT_TRUE(k.Izmeni(id, KamatnaStopa{7, 4, danKamatneStope(2026, 4, 1), 9.25}));
    k.Izlistaj(7);
    ASSERT_EQ(k.rsLista.RecordCount(), 1);
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Ks_Id")).toInt(), id);
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Ks_Red_Br")).toInt(), 4);
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Ks_Datum")).toDateTime(),
              danKamatneStope(2026, 4, 1));
    EXPECT_DOUBLE_EQ(k.rsLista.value(QStringLiteral("Ks_Stopa")).toDouble(), 9.25);
    // The list is by owner: a rate of calculation 7 must not appear among the general ones.
    k.Izlistaj(0);
    EXPECT_EQ(k.rsLista.RecordCount(), 0);
    // No row has this id, so the update touches nothing; the result is false and a message is
    // shown.
    EXPECT_FALSE(k.Izmeni(id + 100, KamatnaStopa{7, 4, danKamatneStope(2026, 4, 1), 9.25}));
    EXPECT_FALSE(poruke.poruke.empty());
}

// The dialog's checks in their order; a valid rate is saved under calculation 0 with the
// picker's day, and the proposed ordinal counts the rows of every calculation.
TEST_F(KamatneStopeDb, DijalogProveravaStopu) {
    Sat::postavi([] { return QDateTime(QDate(2026, 7, 1), QTime(10, 0)); });
    stopa(5, 9, danKamatneStope(2026, 1, 1), 3);
    struct Slucaj {
        const char* rbr;
        const char* stopa;
        const char* poruka;  // empty: saved
    };
    // Blanks count as empty for both boxes. The ordinal is checked before the rate, and a rate
    // must be a number above zero, so 0 and -2 get the same message. Cases about the rate use the
    // valid ordinal 3.
    const std::vector<Slucaj> slucajevi = {
        {" ", "5", "Redni broj niste uneli !"},
        {"1,5x", "5", "Redni broj ste neispravno uneli !"},
        {"3", "  ", "Stopu niste uneli !"},
        {"3", "pet", "Stopu ste neispravno uneli !"},
        {"3", "0", "Stopu niste dobro uneli !"},
        {"3", "-2", "Stopu niste dobro uneli !"},
        {"3", "7.5", ""},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.stopa);
        poruke.poruke.clear();
        const int pre = redova();
        F_Kamatne_Stope_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        // One above the ordinal 9 stored under calculation 5. The table has a single row then, so
        // the proposal follows the highest ordinal and not the number of rows.
        EXPECT_EQ(deo<QLineEdit>(f, QStringLiteral("txtRbr"))->text(), QStringLiteral("10"));
        EXPECT_EQ(deo<QDateEdit>(f, QStringLiteral("dtpDatum"))->date(), QDate(2026, 7, 1));
        deo<QLineEdit>(f, QStringLiteral("txtRbr"))->setText(QLatin1String(s.rbr));
        deo<QLineEdit>(f, QStringLiteral("txtStopa"))->setText(QLatin1String(s.stopa));
        // Moved away from the proposed 1 July, so that a saved 15 June can only come from the
        // picker.
        deo<QDateEdit>(f, QStringLiteral("dtpDatum"))->setDate(QDate(2026, 6, 15));
        klikni(f, "cmdSnimi");
        if (*s.poruka) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(s.poruka));
            EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Kamatna stopa"));
            // A refused entry must leave the table as it was before the dialog opened.
            EXPECT_EQ(redova(), pre);
            continue;
        }
        EXPECT_TRUE(poruke.poruke.empty());
        ASSERT_GT(f.Id(), 0);
        clsKamatneStope k;
        k.Vidi(f.Id());
        EXPECT_EQ(k.rsJedno.value(QStringLiteral("Zok_Id")).toInt(), 0);
        EXPECT_EQ(k.rsJedno.value(QStringLiteral("Ks_Red_Br")).toInt(), 3);
        EXPECT_EQ(k.rsJedno.value(QStringLiteral("Ks_Datum")).toDateTime(),
                  danKamatneStope(2026, 6, 15));
        EXPECT_DOUBLE_EQ(k.rsJedno.value(QStringLiteral("Ks_Stopa")).toDouble(), 7.5);
    }
}

}  // namespace
