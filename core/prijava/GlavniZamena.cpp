/*
 * Shows a plain main window with the signed-in user's name, and ends the session's windows when it
 * closes.
 */
#include "core/prijava/GlavniZamena.h"

#include "core/Sesija.h"
#include "core/prijava/clsKorisnik_BUS.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>

namespace zorel::prijava {

GlavniZamena::GlavniZamena(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmGlavni"));
    setWindowTitle(QStringLiteral("Zorel"));
    auto* l = new QLabel(sesija().strKorisnickoIme, this);
    l->setObjectName(QStringLiteral("lblKorisnik"));
    l->setAlignment(Qt::AlignCenter);
    setCentralWidget(l);
    resize(640, 420);
}

void GlavniZamena::closeEvent(QCloseEvent* e) {
    // The exit is recorded first, while the sign-in's log number is at hand.
    clsKorisnik_BUS().EvidentirajIzlazak(sesija().lngLogId);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
    e->accept();
}

void PrikaziGlavniZamenu() {
    // An open window is recognised by its object name, not its type.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmGlavni") && w->isVisible()) return;
    auto* g = new GlavniZamena;
    // Nothing keeps the pointer, so the window must delete itself.
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->show();
}

}  // namespace zorel::prijava
