/*
 * Routes the toolbar action and the F10 key to the one virtual method Selekcija and builds the
 * menu.
 */
#include "payroll/RegistarSelekcije.h"

#include <QAction>
#include <QKeyEvent>

namespace zorel {

RegistarSelekcije::RegistarSelekcije(Opis opis, const char* meni, const char* natpis,
                                     QWidget* parent)
    : Registar(std::move(opis), parent) {
    // A missing action is skipped. The lambda runs on a trigger, not during construction, so it
    // reaches the derived class's override.
    if (auto* a = findChild<QAction*>(QStringLiteral("Selekcija"))) {
        postaviPravo(a, PravoKomande::Slobodno);
        connect(a, &QAction::triggered, this, [this] {
            izvrsi(PravoKomande::Slobodno, QStringLiteral("Selekcija"), [this] { Selekcija(); });
        });
    }
    for (const char* nista : {"Sort", "Trazi"})
        if (auto* a = findChild<QAction*>(QLatin1String(nista)))
            postaviPravo(a, PravoKomande::Slobodno);
    QMenu* m = meniNaTraci(meni, natpis);
    stavkaMenija(m, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmeni", "Izmeni", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(m, "mnuVidi", "Vidi", "Vidi");
    krajMenija(m, true, true);
    izlazNaTraci();
}

// F10 calls Selekcija directly, without izvrsi; other keys go to the base, which would otherwise
// lose its own.
void RegistarSelekcije::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) {
        Selekcija();
        return e->accept();
    }
    Registar::keyPressEvent(e);
}

}  // namespace zorel
