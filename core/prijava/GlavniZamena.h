// The main window's stand-in until the real one is built: a plain window named "frmGlavni".
// Closing it writes the exit time of the sign-in row and closes every other window, as the
// main window does.
#pragma once
#include <QMainWindow>

namespace zorel::prijava {

class GlavniZamena : public QMainWindow {
    Q_OBJECT
public:
    explicit GlavniZamena(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* e) override;
};

// Shows the open main window, or a new one when none is open.
void PrikaziGlavniZamenu();

}  // namespace zorel::prijava
