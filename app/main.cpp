// The entry point: the start-up of modStart.Main, then the forms drive the program.
#include "app/Moduli.h"
#include "core/modStart.h"
#include "ui/Aplikacija.h"
#include "ui/Rukovaoci.h"

int main(int argc, char** argv) {
    zorel::Aplikacija app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorel"));
    zorel::PostaviLokal();
    zorel::RegistrujModule();
    zorel::instalirajRukovaoce();
    if (!zorel::modStart::Main()) return 0;
    // The program ends with its last window.
    if (QApplication::topLevelWidgets().isEmpty()) return 0;
    return app.exec();
}
