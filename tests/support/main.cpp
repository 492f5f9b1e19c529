#include "app/Moduli.h"
#include "core/prijava/Lozinka.h"
#include "ui/Aplikacija.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    // Widget tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Each test process has configuration and data folders of its own (never the user's, and
    // never another test's running beside it: the password file of the sites lives there).
    const QTemporaryDir domaci;
    if (!domaci.isValid()) return 1;
    for (const char* ime : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        const QString put = domaci.filePath(QString::fromLatin1(ime));
        QDir().mkpath(put);
        qputenv(ime, QFile::encodeName(put));
    }
    zorel::Aplikacija app(argc, argv);  // the program's guard of the event loop
    zorel::RegistrujModule();
    // Hashes at full cost would make the sign-in tests take minutes on a small machine.
    zorel::prijava::Lozinka::PostaviNajmanjuCenuHesa();
    return RUN_ALL_TESTS();
}
