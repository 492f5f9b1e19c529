/*
 * Opens a card known just by its form name, label name and a method called by name, so this code
 * needs no header of the card's class.
 */
#include "ledger/izvestaji/OtvaranjeKartica.h"

#include "core/modMetod.h"

#include <QLabel>
#include <QMetaObject>
#include <QWidget>

namespace zorel::OtvaranjeKartica {
namespace {
void otvori(const char* forma, const char* labela, int id, const QString& tekst, bool saPitanjem) {
    QObject* kartica = modMetod::DajObjekat(QLatin1String(forma));
    if (!kartica) return modMetod::MeniNijeDefinisan();
    if (auto* lbl = kartica->findChild<QLabel*>(QLatin1String(labela))) {
        // Id and caption are set before Osvezi runs, so the refresh finds the new account or
        // partner on the label.
        lbl->setProperty("Tag", id);
        lbl->setText(tekst);
    }
    // invokeMethod matches the arguments too: the account card's Osvezi is called with a bool, the
    // partner card's without one.
    if (saPitanjem)
        QMetaObject::invokeMethod(kartica, "Osvezi", Q_ARG(bool, true));
    else
        QMetaObject::invokeMethod(kartica, "Osvezi");
    if (auto* w = qobject_cast<QWidget*>(kartica)) modMetod::Prikazi(w);
}
}  // namespace

void KarticaKonta(int konId, const QString& konto, const QString& naziv) {
    otvori("Pre_Kartica_Konta", "lblKonto", konId,
           konto.trimmed() + QLatin1Char(':') + naziv.trimmed(), true);
}

void KarticaPartnera(int plId, const QString& naziv) {
    otvori("Pre_Kartica_Partnera", "lblPar", plId, naziv, false);
}

}  // namespace zorel::OtvaranjeKartica
