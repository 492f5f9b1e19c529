// The fiscal device class in the assembled program: the menu's GALEB processes reach the shared
// clsKasa, whose counter runs on between commands, and hand their files to To; the WINGS ones
// write theirs into Temp; BMCP32, SC and Kolibri from the menu, and the EURO loading only for
// its own type.
#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "retail/kasa/Cekanje.h"
#include "retail/kasa/clsKasa.h"
#include "tests/program/Dokumenti.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/TestRukovalac.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace zorel;

namespace {

// Starts fiscal device commands through their menu entries and checks the files they leave in
// temporary folders, so no real register is needed. Each test points the session's folders and
// register type at its own directory, runs the entries with PokreniIzMenija, then compares file
// names and bytes. The session, the shared clsKasa, the clock and the wait functions outlive a
// single test. The tests therefore copy the client settings first and put them back last, and
// those that replace the clock and waiting reset both at the end.
class ProgramKasaDb : public test::ProgramDokumentiDb {};

// Runs the same entry twice on one clsKasa and compares its counter and files after each run. The
// clock and the waiting both run on mikro, so simulated time moves without real sleeping.
TEST_F(ProgramKasaDb, GalebIzMenija) {
    // Copies the KlijentPodesavanja part of the session; the cast at the end assigns back that
    // part alone and leaves the session's other members as they are.
    const KlijentPodesavanja staro = sesija();
    QTemporaryDir koren;
    ASSERT_TRUE(koren.isValid());
    ASSERT_TRUE(QDir(koren.path()).mkpath(QStringLiteral("temp")));
    ASSERT_TRUE(QDir(koren.path()).mkpath(QStringLiteral("to")));
    sesija().strFiskalTemp = koren.filePath(QStringLiteral("temp"));
    sesija().strFiskalTo = koren.filePath(QStringLiteral("to"));
    sesija().strTipKase = QStringLiteral("GALEB");
    sesija().lngFiskalLoop = 0;
    qint64 mikro = 0;
    const QDateTime pocetak(QDate(2026, 3, 4), QTime(9, 5, 7));
    // mikro counts microseconds and addMSecs takes milliseconds, hence the division: one wait step
    // adds 1000, which moves the clock by 1 ms.
    Sat::postavi([&] { return pocetak.addMSecs(mikro / 1000); });
    kasa::postaviCekanje({[&] { return mikro; }, [&] { mikro += 1000; }});

    // Hides the fixture's member of the same name, so the checks below read the messages recorded
    // here.
    test::TestRukovalac poruke;
    // The shared instance afresh: one another test used has its counter run on.
    delete modMetod::DajObjekat(s("clsKasa"));
    ASSERT_TRUE(test::PokreniIzMenija(db(), s("GALEB - dnevni promet")));
    auto* k = qobject_cast<clsKasa*>(modMetod::DajObjekat(s("clsKasa")));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->lngBrojKomande, 2);
    // Puts the clock back to 09:05:07, so the second command starts at the same time as the first
    // and a later start cannot explain its different file number.
    mikro = 0;
    ASSERT_TRUE(test::PokreniIzMenija(db(), s("GALEB - dnevni promet")));
    EXPECT_EQ(modMetod::DajObjekat(s("clsKasa")), k);
    EXPECT_EQ(k->lngBrojKomande, 3);
    EXPECT_TRUE(poruke.poruke.empty());
    const QDir to(sesija().strFiskalTo);
    // Nothing empties To between the commands, so both files must be there: a repeated number
    // would leave one name instead of 957 and 958.
    EXPECT_EQ(to.entryList(QDir::Files, QDir::Name),
              (QStringList{s("CMD_957.csv"), s("CMD_958.csv")}));
    QFile f(to.filePath(s("CMD_958.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("200,\"\"\r\n"));

    static_cast<KlijentPodesavanja&>(sesija()) = staro;
    // Both replacements hold references to this test's local variables, so they have to go before
    // the test returns.
    Sat::postavi({});
    kasa::postaviCekanje({});
}

// The WINGS files have fixed names and land directly in Temp, so this test needs neither a pinned
// clock nor a To folder.
TEST_F(ProgramKasaDb, WingsIzMenija) {
    const KlijentPodesavanja staro = sesija();
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    sesija().strFiskalTemp = temp.path();
    sesija().strTipKase = QStringLiteral("WINGS");
    test::TestRukovalac poruke;
    ASSERT_TRUE(test::PokreniIzMenija(db(), s("WINGS - presek stanja")));
    ASSERT_TRUE(test::PokreniIzMenija(db(), s("WINGS - zatvaranje dana")));
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{s("PresekStanja.wng"), s("ZatvaranjeDana.wng")}));
    QFile f(QDir(temp.path()).filePath(s("ZatvaranjeDana.wng")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("#Z_IZVESTAJ"));
    static_cast<KlijentPodesavanja&>(sesija()) = staro;
}

// Switches the register type between commands and looks for each result in that device's own
// folder, ending with a loading command that the chosen type must refuse.
TEST_F(ProgramKasaDb, Bmcp32ScKolibriIEuroIzMenija) {
    const KlijentPodesavanja staro = sesija();
    QTemporaryDir koren;
    ASSERT_TRUE(koren.isValid());
    // mkpath creates parents too, so "fiskal/UKasu" also makes the "fiskal" folder that
    // strFiskalPath names below.
    for (const char* f : {"temp", "to", "from", "fiskal/UKasu", "alfa"})
        ASSERT_TRUE(QDir(koren.path()).mkpath(QString::fromLatin1(f)));
    sesija().strFiskalTemp = koren.filePath(s("temp"));
    sesija().strFiskalTo = koren.filePath(s("to"));
    sesija().strFiskalFrom = koren.filePath(s("from"));
    sesija().strFiskalPath = koren.filePath(s("fiskal"));
    sesija().strTxtAlpha = koren.filePath(s("alfa"));
    sesija().lngFiskalLoop = 0;
    const QDateTime pocetak(QDate(2026, 3, 4), QTime(9, 5, 7));
    // Unlike in the GALEB test, this clock ignores mikro and stands still.
    Sat::postavi([&] { return pocetak; });
    qint64 mikro = 0;
    kasa::postaviCekanje({[&] { return mikro; }, [&] { mikro += 1000; }});
    const QDir to(sesija().strFiskalTo);
    // Gives "<nema>" for a file that cannot be opened, so a missing file does not pass for an
    // empty one.
    const auto sadrzaj = [](const QString& putanja) {
        QFile f(putanja);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nema>");
    };

    test::TestRukovalac poruke;
    sesija().strTipKase = s("BMCP32");
    ASSERT_TRUE(test::PokreniIzMenija(db(), s("BMCP32 - presek stanja")));
    EXPECT_EQ(sadrzaj(to.filePath(s("cmd957.txt"))), QByteArray("20"));
    // The device takes the file before the next command.
    QFile::remove(to.filePath(s("cmd957.txt")));
    sesija().strTipKase = s("SC");
    ASSERT_TRUE(test::PokreniIzMenija(db(), s("SC - brisanje sve robe")));
    // Listing the whole folder also shows that the BMCP32 file is gone and that SC wrote a single
    // file.
    EXPECT_EQ(to.entryList(QDir::Files), QStringList{s("CMD_957.inp")});
    EXPECT_EQ(sadrzaj(to.filePath(s("CMD_957.inp"))), QByteArray("O,957,______,_,__;ALL"));
    sesija().strTipKase = s("Kolibri");
    ASSERT_TRUE(test::PokreniIzMenija(db(), s("Kolibri - presek stanja")));
    EXPECT_EQ(sadrzaj(koren.filePath(s("fiskal/UKasu/ps.sys"))), QByteArray("\"\""));
    sesija().strTipKase = s("GALEB");
    // The start still counts as successful although the type is GALEB: the refusal shows as one
    // message and an empty alpha folder, not as a false result.
    ASSERT_TRUE(test::PokreniIzMenija(db(), s("EURO - punjenje kase")));
    EXPECT_TRUE(QDir(sesija().strTxtAlpha).isEmpty());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Punjenje kase postoji samo za kasu EURO."));

    // Still zero, so the step function was never called: none of these commands had to wait.
    EXPECT_EQ(mikro, 0);

    static_cast<KlijentPodesavanja&>(sesija()) = staro;
    Sat::postavi({});
    kasa::postaviCekanje({});
}

}  // namespace
