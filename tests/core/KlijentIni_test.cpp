/*
 * Checks the client settings built from an ini file and the program folder, and the lookup of the
 * help file. Each case writes its own ini file and lists, through pointers to members, just the
 * fields it is about. The path separator is passed in as '/', so the expected paths do not depend
 * on the platform running the test.
 */
#include "core/KlijentIni.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace zorel {
namespace {

using K = KlijentPodesavanja;
using Tekst = std::pair<QString K::*, QString>;
using Broj = std::pair<int K::*, int>;

// A row may stop after tekstovi: brojevi is then empty and checks nothing, but vpn is compared in
// every case, so leaving it out asserts false.
struct SlucajKlijentIni {
    const char* ime;
    QString programFolder;
    QByteArray ini;
    std::vector<Tekst> tekstovi;
    std::vector<Broj> brojevi = {};
    bool vpn = false;
};

TEST(KlijentIni, PodesavanjaPriPokretanju) {
    const QString z = QStringLiteral("/zorel/Aplikacija");
    // Default folders stand beside the program: "/zorel/Aplikacija" loses its last part and gives
    // "/zorel/Word/". An absent key takes the default, while "DirPath=" with nothing after it
    // stays empty. Access alone drops the three-character "D:\" for its default but keeps the
    // five-character "D:\ab". Only "SC" in capitals adds a missing separator, so "/A" becomes
    // "/A/" and "/B/" stays. Text that is not a whole number, "abc" or "3.5", reads as 0, and -1
    // switches the VPN on.
    const SlucajKlijentIni slucajevi[] = {
        {"prazan fajl: sve podrazumevano",
         z,
         "",
         {{&K::strJezik, "Srpski_Latinica"},
          {&K::strBazaIme, "?"},
          {&K::strKonString, "?"},
          {&K::strImeZaPrenos, ""},
          {&K::strKonStringZaIzbor, ""},
          {&K::strAccessPath, "/zorel/Access/"},
          {&K::strWordPath, "/zorel/Word/"},
          {&K::strExcelPath, "/zorel/Excel/"},
          {&K::strSlikePath, "/zorel/Slike/"},
          {&K::strCSVPath, "/zorel/CSV/"},
          {&K::strHalkomNalozi, "/zorel/Halkom/Nalozi/"},
          {&K::strHalkomIzvodi, "/zorel/Halkom/Izvodi/"},
          {&K::strFiskalPath, "/zorel/Fiskal/"},
          {&K::strFiskalTo, "?"},
          {&K::strTxtAlpha, "?"},
          {&K::strTipKase, "GALEB"},
          {&K::strFiskalGalebFrom, "C:\\Metaline\\EXCH\\LNK\\FROM_FP\\"},
          {&K::strSkenerPort, ""},
          {&K::strFiskalLozinka, ""},
          {&K::strFiskalOperater, ""},
          {&K::strKasaUvozAccess, "C:/Kofila/tm/Export.mdb"}},
         {{&K::lngFiskalLoop, 0}, {&K::lngKasId, 0}, {&K::lngZlgRedBr, 0}}},
        {"kratka putanja: Access zamenjen, Word zadrzan",
         z,
         "[Access]\nDirPath=D:\\\n[Word]\nDirPath=D:\\\n[Excel]\nDirPath=\n",
         {{&K::strAccessPath, "/zorel/Access/"},
          {&K::strWordPath, "D:\\"},
          {&K::strExcelPath, ""}}},
        {"Access od pet znakova zadrzan",
         z,
         "[Access]\nDirPath=D:\\ab\n",
         {{&K::strAccessPath, "D:\\ab"}}},
        {"program bez Aplikacija",
         QStringLiteral("/opt/zorel"),
         "",
         {{&K::strWordPath, "/opt/zorel/Word/"},
          {&K::strHalkomNalozi, "/opt/zorel/Halkom/Nalozi/"},
          {&K::strFiskalPath, "/opt/zorel/Fiskal/"}}},
        {"svako Aplikacija uklonjeno, s tacnim slovima",
         QStringLiteral("/z/Aplikacija/aplikacija/Aplikacija"),
         "",
         {{&K::strCSVPath, "/z/aplikacija/CSV/"}}},
        {"SC dopunjuje separator",
         z,
         "[Fiskal]\nTip_Kase=SC\nTo=/A\nFrom=/B/\nTemp=/T\n",
         {{&K::strFiskalTo, "/A/"}, {&K::strFiskalFrom, "/B/"}, {&K::strFiskalTemp, "/T/"}}},
        {"druga kasa ne dira putanje",
         z,
         "[Fiskal]\nTip_Kase=sc\nTo=/A\nGaleb_From=/g\nSkener=/dev/ttyS1\n",
         {{&K::strFiskalTo, "/A"},
          {&K::strTipKase, "sc"},
          {&K::strFiskalGalebFrom, "/g"},
          {&K::strSkenerPort, "/dev/ttyS1"}}},
        {"lozinka, operater i fajl uvoza kase",
         z,
         "[Fiskal]\nLozinka=12345\nOperater=Prodavnica 1\nUvoz_Access=D:\\x\\Export.mdb\n",
         {{&K::strFiskalLozinka, "12345"},
          {&K::strFiskalOperater, "Prodavnica 1"},
          {&K::strKasaUvozAccess, "D:/x/Export.mdb"}}},
        {"brojevi i VPN",
         z,
         "[Fiskal]\nLoop=abc\nSekundi=12\nKas_Id=3.5\nLager=7\n[VPN]\nVPNKlijent=-1\n"
         "[E-Bank]\nHalkom_Nalozi=/h/\n",
         {{&K::strHalkomNalozi, "/h/"}, {&K::strHalkomIzvodi, "/zorel/Halkom/Izvodi/"}},
         {{&K::lngFiskalLoop, 0},
          {&K::lngFiskalSekundi, 12},
          {&K::lngKasId, 0},
          {&K::lngZlgRedBr, 7}},
         true},
    };

    for (const SlucajKlijentIni& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString ini = dir.filePath(QStringLiteral("klijent.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(s.ini);
        // f lives until the end of the loop body, so without this close the bytes could still sit
        // in its buffer when the settings are read.
        f.close();

        const K k = ProcitajKlijentIni(ini, s.programFolder, u'/');
        // k.*polje reads the field the row points at, so a new setting needs only a new pair in
        // the table.
        for (const auto& [polje, vrednost] : s.tekstovi) EXPECT_EQ(k.*polje, vrednost);
        for (const auto& [polje, vrednost] : s.brojevi) EXPECT_EQ(k.*polje, vrednost);
        EXPECT_EQ(k.blnVPNKlijent, s.vpn);
    }
}

TEST(KlijentIni, NemaFajlaKaoPrazanFajl) {
    // A missing file is no error: texts without a default of their own give "?", and the folders
    // still follow from the program path.
    const K k = ProcitajKlijentIni(QStringLiteral("/nema/klijent.ini"),
                                   QStringLiteral("/zorel/Aplikacija"), u'/');
    EXPECT_EQ(k.strBazaServer, QStringLiteral("?"));
    EXPECT_EQ(k.strSlikePath, QStringLiteral("/zorel/Slike/"));
}

TEST(KlijentIni, PomocniFajl) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("Aplikacija"));
    // The program folder itself is never created. The lookup works from its path and gives an
    // empty string as long as the help file does not exist.
    EXPECT_EQ(PomocniFajl(program, u'/'), QString());

    // Uputstvo is created next to Aplikacija, not inside it, because the help file is looked for
    // in the parent of the program folder. An empty file is enough to be found.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Uputstvo")));
    const QString chm = dir.filePath(QStringLiteral("Uputstvo/Uputstvo.chm"));
    QFile f(chm);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(PomocniFajl(program, u'/'), chm);
}

}  // namespace
}  // namespace zorel
