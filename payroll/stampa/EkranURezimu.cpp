/*
 * Finds or creates a screen by its name, sets one property on it and shows it; whether this call
 * created the screen decides who deletes it.
 */
#include "payroll/stampa/EkranURezimu.h"

#include "core/Modalno.h"
#include "core/modMetod.h"

#include <QPointer>
#include <QWidget>

namespace zorel::stampaPlata {

void OtvoriURezimu(const QString& ime, const char* svojstvo, const QVariant& vrednost,
                   bool modalno) {
    QWidget* otvorena = modMetod::OtvorenaForma(ime);
    QObject* forma = otvorena ? otvorena : modMetod::NapraviFormu(ime);
    auto* w = qobject_cast<QWidget*>(forma);
    // The cast gives null for a null form too. An undeclared property is refused because
    // setProperty would merely add a dynamic one that the screen does not know.
    if (!w || w->metaObject()->indexOfProperty(svojstvo) < 0) {
        if (!otvorena) delete forma;
        return modMetod::MeniNijeDefinisan();
    }
    w->setProperty(svojstvo, vrednost);
    if (!modalno) {
        if (!otvorena) w->setAttribute(Qt::WA_DeleteOnClose);
        return modMetod::Prikazi(w);
    }
    // The screen may be destroyed while it is shown modally; the QPointer is then null and a
    // second delete is avoided.
    const QPointer<QWidget> f = w;
    Modalno::PrikaziModalno(w);
    if (!otvorena && f) delete f.data();
}

}  // namespace zorel::stampaPlata
