// Aplikacija: the program's QApplication, and what the program sets up for the desktop
// whatever the desktop's own settings are.
//
// notify() is the last guard of the event loop: an error that escapes an event handler or a
// slot is reported through the error report and the program goes on (Qt itself cannot carry
// an exception through its event loop).
#pragma once
#include <QApplication>
#include <QLocale>
#include <QString>
#include <functional>

namespace zorel {

class Aplikacija : public QApplication {
    Q_OBJECT
  public:
    Aplikacija(int& argc, char** argv);
    bool notify(QObject* primalac, QEvent* dogadjaj) override;
};

// Serbian Latin: decimal comma, Latin month and day names.
QLocale SrpskiLokal();
// The program's locale becomes Serbian Latin, and Qt's own Serbian translations of its
// dialogs are loaded where they are installed. Called once at start, before any window.
void PostaviLokal();

// Runs a user's action: an error it raises is reported under the source and member names,
// and the caller goes on. False when it failed.
bool RadnjaKorisnika(const QString& izvor, const QString& clan,
                     const std::function<void()>& radnja);

}  // namespace zorel
