// The hand-off to the fiscal device's folders: command ids and the counter, the generic command
// file byte for byte, a name still lying in To, the pauses, the device text, paths and the
// clearing of folders. Temp and To are temporary folders; the clocks are the test's.
#include "core/Izbori.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "retail/kasa/Cekanje.h"
#include "retail/kasa/clsKasa.h"
#include "tests/support/TestRukovalac.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <utility>
#include <vector>

using namespace zorel;

namespace {

// Yields the marker "<nema>" when the file cannot be opened, so a file that was not written never
// compares equal to an expected content, while one that exists but is empty gives an empty array.
QByteArray procitaj(const QString& putanja) {
    QFile f(putanja);
    if (!f.open(QIODevice::ReadOnly)) return "<nema>";
    return f.readAll();
}

// The ASSERT ends only this helper, so the calling test runs on after a failed open. The file
// closes when `f` goes out of scope, so its bytes are on disk before the caller's next step.
void upisi(const QString& putanja, const QByteArray& b) {
    QFile f(putanja);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// Runs clsKasa on simulated time. `mikro` is the one counter behind both clocks: a wait step adds
// 1000 microseconds to it, and the wall clock reads 9:05:07 plus that amount. Pauses of several
// seconds therefore cost no real time, and a test can check the exact pause as well as the time
// written into a file name.
class KasaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(koren.isValid());
        ASSERT_TRUE(QDir(koren.path()).mkpath(QStringLiteral("temp")));
        ASSERT_TRUE(QDir(koren.path()).mkpath(QStringLiteral("to")));
        temp = koren.filePath(QStringLiteral("temp"));
        to = koren.filePath(QStringLiteral("to"));
        // The session is shared by the whole process, so whatever is set here or in a test stays
        // until TearDown writes `staro` back.
        sesija().strFiskalTemp = temp;
        sesija().strFiskalTo = to;
        sesija().strTipKase = QStringLiteral("GALEB");
        sesija().lngFiskalLoop = 0;
        // With `satTece` false the wall clock stays at `pocetak` while `mikro` goes on. A wait can
        // then run out although the time-based command id never changes.
        Sat::postavi([this] { return pocetak.addMSecs(satTece ? mikro / 1000 : 0); });
        // The first function tells the microseconds passed, the second makes one waiting step. A
        // step that did not advance `mikro` would leave a timed wait without an end.
        kasa::postaviCekanje({[this] { return mikro; },
                              [this] {
                                  mikro += 1000;
                                  ++koraka;
                              }});
    }
    void TearDown() override {
        // The cast picks out the KlijentPodesavanja part of the session, so that part is put back
        // and the session's other fields are left alone.
        static_cast<KlijentPodesavanja&>(sesija()) = staro;
        // Both hooks hold lambdas that capture `this`, so they have to go before the fixture is
        // destroyed.
        Sat::postavi({});
        kasa::postaviCekanje({});
    }
    QStringList uFolderu(const QString& f) const {
        return QDir(f).entryList(QDir::Files, QDir::Name);
    }

    // Copied while the fixture is being constructed, before SetUp changes the session, so it holds
    // the settings as they were before the test.
    KlijentPodesavanja staro = sesija();
    QTemporaryDir koren;
    QString temp, to;
    QDateTime pocetak{QDate(2026, 3, 4), QTime(9, 5, 7)};
    qint64 mikro = 0;
    int koraka = 0;
    bool satTece = true;
};

// For "EPSON" the id is the counter padded to four digits. For the other types here it is hour,
// minute and second joined without padding: 9:05:07 gives "957", 14:30:15 gives "143015" and
// midnight "000". Lower-case "epson" at 10:00:09 gives "1009", so the type is compared with its
// case. After 998 the counter returns to 1.
TEST_F(KasaTest, BrojKomandeIBrojac) {
    struct Slucaj {
        const char* tip;
        QTime vreme;
        int brojac;
        const char* id;
        int sledeci;
    };
    const Slucaj slucajevi[] = {
        {"EPSON", QTime(9, 5, 7), 1, "0001", 2},        {"EPSON", QTime(9, 5, 7), 2, "0002", 3},
        {"EPSON", QTime(9, 5, 7), 998, "0998", 1},      {"GALEB", QTime(9, 5, 7), 1, "957", 2},
        {"GALEB", QTime(14, 30, 15), 998, "143015", 1}, {"HCP", QTime(0, 0, 0), 5, "000", 6},
        {"epson", QTime(10, 0, 9), 1, "1009", 2},
    };
    for (const Slucaj& c : slucajevi) {
        sesija().strTipKase = QString::fromLatin1(c.tip);
        // Nothing in this loop waits, so `mikro` stays 0 and the clock shows exactly the time of
        // the case.
        pocetak = QDateTime(QDate(2026, 3, 4), c.vreme);
        clsKasa k;
        k.lngBrojKomande = c.brojac;
        EXPECT_EQ(k.DajBrojKomande(), QString::fromLatin1(c.id)) << c.tip << c.brojac;
        k.UvecajBrojKomande();
        EXPECT_EQ(k.lngBrojKomande, c.sledeci) << c.tip << c.brojac;
    }
    sesija().strTipKase = QStringLiteral("EPSON");
    clsKasa k;
    // Three commands from one object in the same instant get three names, because the EPSON id
    // comes from the counter and not from the clock.
    for (int i = 0; i < 3; ++i) k.NapraviCmdFajl(QStringLiteral("10"), QString(), false);
    EXPECT_EQ(uFolderu(to),
              (QStringList{QStringLiteral("CMD_0001.csv"), QStringLiteral("CMD_0002.csv"),
                           QStringLiteral("CMD_0003.csv")}));
}

// The file is one line: command, comma, text, CR LF. With `nijeTekst` false the text is put in
// double quotes, so "1,2" becomes 90,"1,2"; with true it goes bare as 90,1,2. An empty text still
// leaves a pair of quotes. The cases with a trailing slash on Temp show that it makes no
// difference to the result.
TEST_F(KasaTest, KomandniFajl) {
    struct Slucaj {
        const char* tip;
        const char* komanda;
        const char* tekst;
        bool nijeTekst;
        bool kosaCrtaNaKraju;
        const char* ime;  // nullptr: nothing written
        QByteArray sadrzaj;
    };
    const Slucaj slucajevi[] = {
        {"GALEB", "10", "Hvala!", false, false, "CMD_957.csv", "10,\"Hvala!\"\r\n"},
        {"GALEB", "90", "1,2", true, true, "CMD_957.csv", "90,1,2\r\n"},
        {"GALEB", "90", "1,2", false, false, "CMD_957.csv", "90,\"1,2\"\r\n"},
        {"GALEB", "200", "", false, true, "CMD_957.csv", "200,\"\"\r\n"},
        {"EPSON", "053", "010326", true, false, "CMD_0001.csv", "053,010326\r\n"},
        {"euro", "10", "Hvala!", false, false, nullptr, {}},
        {"EURO", "10", "Hvala!", false, false, nullptr, {}},
    };
    for (const Slucaj& c : slucajevi) {
        for (const QString& f : uFolderu(to)) QFile::remove(QDir(to).filePath(f));
        sesija().strTipKase = QString::fromLatin1(c.tip);
        sesija().strFiskalTemp = c.kosaCrtaNaKraju ? temp + u'/' : temp;
        test::TestRukovalac poruke;
        clsKasa k;
        k.NapraviCmdFajl(QString::fromLatin1(c.komanda), QString::fromUtf8(c.tekst), c.nijeTekst);
        EXPECT_TRUE(poruke.poruke.empty()) << c.tip << c.komanda;
        // Nothing may stay in Temp: after a successful command the file lies in To alone.
        EXPECT_TRUE(uFolderu(temp).isEmpty()) << c.tip << c.komanda;
        // Neither spelling of EURO gets a command file; the call does nothing, shows no message
        // and leaves the counter at 1.
        if (!c.ime) {
            EXPECT_TRUE(uFolderu(to).isEmpty()) << c.tip;
            EXPECT_EQ(k.lngBrojKomande, 1) << c.tip;
            continue;
        }
        EXPECT_EQ(uFolderu(to), QStringList{QString::fromLatin1(c.ime)}) << c.tip << c.komanda;
        EXPECT_EQ(procitaj(QDir(to).filePath(QString::fromLatin1(c.ime))), c.sadrzaj)
            << c.tip << c.komanda;
        EXPECT_EQ(k.lngBrojKomande, 2) << c.tip << c.komanda;
    }
}

// A command that cannot be handed over shows one message titled "Kasa" that names the folder at
// fault. It leaves no file in either folder and keeps the counter at 1, so the same number is used
// by the next command.
TEST_F(KasaTest, NeuspehPokazujeGreskuINePomeraBrojac) {
    struct Slucaj {
        const char* opis;
        QString temp, to;
        QString poruka;
    };
    // The message shows the path with the platform's separators, so the expected path is converted
    // the same way.
    const QString nema = QDir::toNativeSeparators(koren.filePath(QStringLiteral("nema")));
    const Slucaj slucajevi[] = {
        {"To missing", temp, koren.filePath(QStringLiteral("nema")),
         QString::fromUtf8("Folder 'To' fiskalnog uređaja ne postoji: ") + nema},
        {"Temp missing", koren.filePath(QStringLiteral("nema")), to,
         QString::fromUtf8("Folder 'Temp' fiskalnog uređaja ne postoji: ") + nema},
        {"To not set", temp, QStringLiteral("?"),
         QString::fromUtf8("Folder 'To' fiskalnog uređaja nije podešen (klijent.ini, [Fiskal])")},
    };
    for (const Slucaj& c : slucajevi) {
        sesija().strFiskalTemp = c.temp;
        sesija().strFiskalTo = c.to;
        // A new message catcher for each case, so the count of one below belongs to this case
        // alone.
        test::TestRukovalac poruke;
        clsKasa k;
        k.NapraviCmdFajl(QStringLiteral("10"), QStringLiteral("Hvala!"), false);
        // ASSERT rather than EXPECT, because the next lines index the first message.
        ASSERT_EQ(poruke.poruke.size(), 1u) << c.opis;
        EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Kasa")) << c.opis;
        EXPECT_EQ(poruke.poruke[0].tekst, c.poruka) << c.opis;
        EXPECT_EQ(k.lngBrojKomande, 1) << c.opis;
        EXPECT_TRUE(uFolderu(temp).isEmpty()) << c.opis;
        EXPECT_TRUE(uFolderu(to).isEmpty()) << c.opis;
    }
}

// A device that has not taken a file keeps its name: the next command of the same second waits
// for a new id, or, when the time stands still, fails saying the device takes nothing, and never
// replaces it.
TEST_F(KasaTest, ImeKojeJosLeziUToSeNePrepisuje) {
    for (const bool tece : {true, false}) {
        for (const QString& f : uFolderu(to)) QFile::remove(QDir(to).filePath(f));
        // The name is the one that a command at 9:05:07 would take, so the very first attempt
        // collides.
        upisi(QDir(to).filePath(QStringLiteral("CMD_957.csv")), "staro");
        satTece = tece;
        mikro = 0;
        test::TestRukovalac poruke;
        clsKasa k;
        k.NapraviCmdFajl(QStringLiteral("20"), QStringLiteral("Dobar dan"), false);
        EXPECT_EQ(procitaj(QDir(to).filePath(QStringLiteral("CMD_957.csv"))), "staro") << tece;
        EXPECT_TRUE(uFolderu(temp).isEmpty()) << tece;
        // With the clock running, a thousand steps of one millisecond bring 9:05:08, and the
        // command goes out as CMD_958.csv. With the clock stopped the id stays 957 until the wait
        // gives up.
        if (tece) {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(procitaj(QDir(to).filePath(QStringLiteral("CMD_958.csv"))),
                      "20,\"Dobar dan\"\r\n");
            EXPECT_EQ(k.lngBrojKomande, 2);
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst,
                      QString::fromUtf8("Fiskalni uređaj ne preuzima podatke"));
            EXPECT_EQ(uFolderu(to), QStringList{QStringLiteral("CMD_957.csv")});
            EXPECT_EQ(k.lngBrojKomande, 1);
            // The limit is two seconds; the extra 1000 microseconds allow for one step past it.
            EXPECT_LE(mikro, 2000000 + 1000);
        }
    }
}

// `lngFiskalLoop` is a pause in microseconds after a command, made of whole steps: 0 makes none, 1
// is rounded up to one step of 1000, and 5000 takes five steps.
TEST_F(KasaTest, PauzaPoKomandiIZatvaranjeDana) {
    for (const int petlja : {0, 1, 5000}) {
        for (const QString& f : uFolderu(to)) QFile::remove(QDir(to).filePath(f));
        sesija().lngFiskalLoop = petlja;
        koraka = 0;
        mikro = 0;
        clsKasa k;
        k.NapraviCmdFajl(QStringLiteral("10"), QString(), false);
        EXPECT_EQ(mikro, petlja == 0 ? 0 : std::max<qint64>(petlja, 1000)) << petlja;
    }
    for (const QString& f : uFolderu(to)) QFile::remove(QDir(to).filePath(f));
    sesija().lngFiskalLoop = 0;
    mikro = 0;
    clsKasa k;
    // The day end sends 90, 110 and 120 with three seconds between them, at 9:05:07, 9:05:10 and
    // 9:05:13. The two waits add up to the 6,000,000 microseconds checked below, so none follows
    // the last command. The list compares names as text, which is why CMD_9510 stands before
    // CMD_957.
    EXPECT_TRUE(k.METALINK_Zatvaranje_Dana());
    // 9:05:07, then three seconds later twice.
    EXPECT_EQ(uFolderu(to),
              (QStringList{QStringLiteral("CMD_9510.csv"), QStringLiteral("CMD_9513.csv"),
                           QStringLiteral("CMD_957.csv")}));
    EXPECT_EQ(procitaj(QDir(to).filePath(QStringLiteral("CMD_957.csv"))), "90,\"\"\r\n");
    EXPECT_EQ(procitaj(QDir(to).filePath(QStringLiteral("CMD_9510.csv"))), "110,\"\"\r\n");
    EXPECT_EQ(procitaj(QDir(to).filePath(QStringLiteral("CMD_9513.csv"))), "120,\"\"\r\n");
    EXPECT_EQ(mikro, 6000000);
    EXPECT_EQ(k.lngBrojKomande, 4);
    // Back at 9:05:07 the name of the first command is still taken: a second later.
    mikro = 0;
    EXPECT_TRUE(k.METALINK_Dnevni_Promet());
    EXPECT_EQ(procitaj(QDir(to).filePath(QStringLiteral("CMD_957.csv"))), "90,\"\"\r\n");
    EXPECT_EQ(procitaj(QDir(to).filePath(QStringLiteral("CMD_958.csv"))), "200,\"\"\r\n");
    EXPECT_EQ(mikro, 1000000);

    // A failing first command ends the day end at once, without its waits.
    sesija().strFiskalTo = QStringLiteral("?");
    mikro = 0;
    test::TestRukovalac poruke;
    // The result is true even though the command failed, so it says nothing about success; the
    // single message and the unmoved clock show that the second and third commands were not tried.
    EXPECT_TRUE(k.METALINK_Zatvaranje_Dana());
    EXPECT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(mikro, 0);
}

// The reports and day ends of EPSON and HCP and the periodic reports, each from a new object at
// 9:05:07 on 4 March 2026.
TEST_F(KasaTest, IzvestajiEpsonIHcp) {
    using Datoteke = std::vector<std::pair<const char*, QByteArray>>;
    // Each case lists its files in name order, since the names are compared with the sorted
    // content of To. The formats differ by device: EPSON joins command and text without a comma in
    // a KOM_ file, HCP quotes the fields in a .DAT file, and its commands without a text have no
    // line end.
    const struct {
        const char* tip;
        std::function<void(clsKasa&)> operacija;
        Datoteke datoteke;
        int brojac;
    } slucajevi[] = {
        {"EPSON",
         [](clsKasa& k) { EXPECT_TRUE(k.EPSON_Dnevni_Promet()); },
         {{"KOM_0001.txt", "053040326,040326\r\n"}},
         2},
        {"EPSON",
         [](clsKasa& k) { k.EPSON_NapraviCmdFajl("002", "Hvala!"); },
         {{"KOM_0001.txt", "002Hvala!\r\n"}},
         2},
        {"EPSON",
         [](clsKasa& k) { EXPECT_TRUE(k.EPSON_Zatvaranje_Dana()); },
         {{"CMD_0001.csv", "90,\"\"\r\n"},
          {"CMD_0002.csv", "110,\"\"\r\n"},
          {"CMD_0003.csv", "120,\"\"\r\n"}},
         4},
        {"HCP",
         [](clsKasa& k) { EXPECT_TRUE(k.HCP_Dnevni_Izvestaj()); },
         {{"CMD_957.DAT", "\"90\""}},
         2},
        {"HCP",
         [](clsKasa& k) { EXPECT_TRUE(k.HCP_Presek_Stanja()); },
         {{"CMD_957.DAT", "\"80\""}},
         2},
        {"HCP",
         [](clsKasa& k) { k.HCP_NapraviCmdFajl("\"100\"", "\"040326-050326\"", false); },
         {{"CMD_957.DAT", "\"100\",\"040326-050326\"\r\n"}},
         2},
    };
    for (const auto& c : slucajevi) {
        for (const QString& f : uFolderu(to)) QFile::remove(QDir(to).filePath(f));
        sesija().strTipKase = QString::fromLatin1(c.tip);
        // A pause of one millisecond, too short to change the second, so the HCP names stay at
        // 957.
        sesija().lngFiskalLoop = 1000;
        mikro = 0;
        // The chooser answers February, and is cancelled: the report goes all the same.
        izbori::dana().dtOd = QDateTime(QDate(2026, 2, 1), QTime());
        izbori::dana().dtDo = QDateTime(QDate(2026, 2, 28), QTime());
        // Whatever an earlier test chose, this chooser starts unanswered.
        izbori::dana().blnIzbor = false;
        test::TestRukovalac poruke;
        clsKasa k;
        c.operacija(k);
        // The flag stays false, so the operation did not confirm the chooser. The EPSON report
        // carries 040326, the clock's day; dates taken from the chooser would have been written as
        // 010226 and 280226.
        EXPECT_FALSE(izbori::dana().blnIzbor);
        EXPECT_TRUE(poruke.poruke.empty()) << c.tip;
        QStringList imena;
        for (const auto& [ime, sadrzaj] : c.datoteke) {
            imena << QString::fromLatin1(ime);
            EXPECT_EQ(procitaj(QDir(to).filePath(QString::fromLatin1(ime))), sadrzaj) << ime;
        }
        EXPECT_EQ(uFolderu(to), imena) << c.tip;
        EXPECT_TRUE(uFolderu(temp).isEmpty()) << c.tip;
        EXPECT_EQ(k.lngBrojKomande, c.brojac) << c.tip;
    }
    // Without a To folder: it is named, and the counter stays.
    sesija().strFiskalTo = QStringLiteral("?");
    test::TestRukovalac poruke;
    clsKasa k;
    k.EPSON_NapraviCmdFajl("002", "Hvala!");
    k.HCP_NapraviCmdFajl("90", "");
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(
        poruke.poruke[1].tekst,
        QString::fromUtf8("Folder 'To' fiskalnog uređaja nije podešen (klijent.ini, [Fiskal])"));
    EXPECT_EQ(k.lngBrojKomande, 1);
}

// Serbian Latin letters lose their marks, and commas, quotes, ampersands and angle brackets are
// dropped without a replacement. "Čačak, Đurđevac & Žabalj" therefore keeps two spaces where the
// ampersand stood. Digits, dots and spaces pass unchanged.
TEST_F(KasaTest, TekstZaKasu) {
    const struct {
        QString ulaz;
        QByteArray izlaz;
    } slucajevi[] = {
        {QStringLiteral("\u010Ca\u010Dak, \u0110ur\u0111evac & \u017Dabalj"),
         "Cacak Durdevac  Zabalj"},
        {QStringLiteral("\u0160e\u0161ir \"<1>\" \u0107\u0106\u017E"), "Sesir 1 cCz"},
        {QStringLiteral("Plain 12.5 kg"), "Plain 12.5 kg"},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(clsKasa::OcistiZaKasu(c.ulaz).toLatin1(), c.izlaz) << c.izlaz.constData();
}

// Separators at the end of the folder, of either kind and however many, are reduced to the
// platform's one; those inside the path stay as given.
TEST_F(KasaTest, PutanjaJednimSeparatorom) {
    const QString ocekivano = QStringLiteral("/a/b") + QDir::separator() + QStringLiteral("x.csv");
    for (const char* f : {"/a/b", "/a/b/", "/a/b\\", "/a/b//"})
        EXPECT_EQ(clsKasa::Putanja(QString::fromLatin1(f), QStringLiteral("x.csv")), ocekivano)
            << f;
}

// OcistiFolder deletes only under an absolute path. Empty, "?" and relative values return false
// and leave the files in place; with the absolute path the files go, but the subfolder and its
// content stay.
TEST_F(KasaTest, CiscenjeFoldera) {
    ASSERT_TRUE(QDir(to).mkpath(QStringLiteral("pod")));
    upisi(QDir(to).filePath(QStringLiteral("pod/ostaje.txt")), "x");
    for (const QString& folder :
         {QString(), QStringLiteral("?"), QStringLiteral("to"), QStringLiteral("./to")}) {
        upisi(QDir(to).filePath(QStringLiteral("a.csv")), "a");
        const QString staroRadno = QDir::currentPath();
        // From this directory "to" and "./to" name the real folder, so a refusal comes from the
        // path being relative and not from the folder being absent.
        QDir::setCurrent(koren.path());
        EXPECT_FALSE(clsKasa::OcistiFolder(folder)) << folder.toStdString();
        QDir::setCurrent(staroRadno);
        EXPECT_EQ(uFolderu(to), QStringList{QStringLiteral("a.csv")}) << folder.toStdString();
    }
    upisi(QDir(to).filePath(QStringLiteral("b.csv")), "b");
    EXPECT_TRUE(clsKasa::OcistiFolder(to + u'/'));
    EXPECT_TRUE(uFolderu(to).isEmpty());
    EXPECT_EQ(procitaj(QDir(to).filePath(QStringLiteral("pod/ostaje.txt"))), "x");
}

}  // namespace
