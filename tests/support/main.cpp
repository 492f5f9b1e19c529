#include "app/Moduli.h"
#include "core/prijava/Lozinka.h"
#include "ui/Aplikacija.h"

#include <gtest/gtest.h>
#include <QStandardPaths>

int main(int argc, char** argv) {
    // Widget tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);  // never the user's own data folder
    zorel::Aplikacija app(argc, argv);         // the program's guard of the event loop
    zorel::RegistrujModule();
    // Hashes at full cost would make the sign-in tests take minutes on a small machine.
    zorel::prijava::Lozinka::PostaviNajmanjuCenuHesa();
    return RUN_ALL_TESTS();
}
