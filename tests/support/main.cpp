#include "app/Moduli.h"
#include "core/Promasaji.h"
#include "core/prijava/Lozinka.h"
#include "ui/Aplikacija.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace {

// A test in which code asked by name for an object, a section, a property or a method that
// does not exist fails, naming them.
class ProveraPromasaja : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { zorel::promasaji::ocisti(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        const QString opis = zorel::promasaji::opis();
        zorel::promasaji::ocisti();
        if (!opis.isEmpty()) ADD_FAILURE() << "names not found:\n" << opis.toStdString();
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Widget tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
    // After the registrations: test suites may take their parameters from the registries.
    ::testing::InitGoogleTest(&argc, argv);
    // After the printer in the list: the end of a test reaches the listeners in reverse order,
    // so the check runs before the printer writes the test's result.
    auto& slusaoci = ::testing::UnitTest::GetInstance()->listeners();
    auto* stampac = slusaoci.Release(slusaoci.default_result_printer());
    if (stampac) slusaoci.Append(stampac);
    slusaoci.Append(new ProveraPromasaja);
    // Hashes at full cost would make the sign-in tests take minutes on a small machine.
    zorel::prijava::Lozinka::PostaviNajmanjuCenuHesa();
    return RUN_ALL_TESTS();
}
