/*
 * Starts a helper program through glavni::PokreniPratioca with a temporary folder set as the
 * session's program folder, and checks what reaches the launcher. Both fixture tests install a
 * launcher callback that counts its calls, so a refusal shows as a count of zero. The last test
 * uses no fixture and reads the helper's name from klijent.ini through ProcitajKlijentIni.
 */
#include "core/glavni/Pratilac.h"
#include "core/KlijentIni.h"
#include "data/Sesija.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace zorel;

namespace {

class Pratilac : public ::testing::Test {
  protected:
    // The callbacks capture the fixture by this, so they must be gone before the fixture is
    // destroyed.
    void TearDown() override { glavni::postaviPokretac({}); }

    QTemporaryDir folder;
    // Needs folder to be built already, so folder has to stay declared above it.
    ZadrziVrednost<QString> program{sesija().strProgramPath, folder.path()};
    ZadrziVrednost<QString> ime{sesija().strPratilac, QStringLiteral("ZorelC.exe")};
    int pokretanja = 0;
};

TEST_F(Pratilac, PokreceProgramSaArgumentima) {
    // A stub that writes its arguments into its working folder.
    QFile skript(folder.filePath("ZorelC.exe"));
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
    skript.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > argumenti.txt\n");
    skript.close();
    // On Unix the script can't be started without the execute bit.
    skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
    glavni::postaviPokretac([this](const QString& program, const QStringList& args,
                                   const QString& radni) {
        ++pokretanja;
        QProcess p;
        p.setWorkingDirectory(radni);
        p.start(program, args);
        return p.waitForFinished() && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    });
    EXPECT_TRUE(glavni::PokreniPratioca(12, 345));
    EXPECT_EQ(pokretanja, 1);
    QFile zapis(folder.filePath("argumenti.txt"));
    ASSERT_TRUE(zapis.open(QIODevice::ReadOnly));
    // The shell's printf repeats its format for each argument, so two lines prove two separate
    // arguments in this order.
    EXPECT_EQ(zapis.readAll(), "Kom_Id=12\nProc_Id=345\n");
}

TEST_F(Pratilac, BezFajlaNistaNePokrece) {
    glavni::postaviPokretac([this](const QString&, const QStringList&, const QString&) {
        ++pokretanja;
        return true;
    });
    // Only a plain name of the program folder counts, not a file in a sub-folder.
    QDir(folder.path()).mkdir("pod");
    QFile(folder.filePath("pod/ZorelC.exe")).open(QIODevice::WriteOnly);
    for (const char* ime : {"ZorelC.exe", "pod/ZorelC.exe", "", "."}) {
        sesija().strPratilac = QString::fromLatin1(ime);
        EXPECT_FALSE(glavni::PokreniPratioca(1, 2)) << ime;
    }
    EXPECT_EQ(pokretanja, 0);
}

TEST(PratilacPodesavanje, IzKlijentIni) {
    QTemporaryDir d;
    const QString ini = d.filePath("klijent.ini");
    // The ini file does not exist yet, so this is the default name.
    EXPECT_EQ(ProcitajKlijentIni(ini, d.path()).strPratilac, "ZorelC.exe");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Klijent]\nPratilac=Pregledi\n");
    f.close();
    EXPECT_EQ(ProcitajKlijentIni(ini, d.path()).strPratilac, "Pregledi");
}

}  // namespace
