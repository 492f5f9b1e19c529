/*
 * Replaces the handler of one menu action, so that ocistiSifre runs before Dodaj within the same
 * izvrsi call.
 */
#include "assets/sifarnici/F_Amortizacione_Grupe_List.h"

#include "assets/sifarnici/Sifarnici.h"
#include "assets/sifarnici/clsAmortizacioneGrupe.h"

#include <QAction>

namespace zorel {

F_Amortizacione_Grupe_List::F_Amortizacione_Grupe_List(QWidget* parent)
    : F_Sifarnik_Lista(assets::kAmortizacioneGrupe, parent) {
    auto* dodaj = findChild<QAction*>(QStringLiteral("mnuDodaj"));
    if (!dodaj) return;
    // The null receiver and slot drop every connection of triggered; one left over would start a
    // second add.
    QObject::disconnect(dodaj, &QAction::triggered, nullptr, nullptr);
    connect(dodaj, &QAction::triggered, this, [this] {
        izvrsi(PravoKomande::Dodaj, QStringLiteral("Dodaj"), [this] {
            ocistiSifre();
            Dodaj();
        });
    });
}

void F_Amortizacione_Grupe_List::ocistiSifre() {
    const int prvi = tekuciRed();
    if (prvi < 0) return;
    clsAmortizacioneGrupe g;
    for (int r = prvi; r < brojRedova(); ++r) {
        // vrednost takes no row number, so row r must be current before its id and code are read.
        PostaviRed(r);
        g.IzmeniSifru(vrednost(QStringLiteral("Amgr_Id")).toInt(),
                      vrednost(QStringLiteral("Amgr_Sifra")).toString().trimmed());
    }
}

}  // namespace zorel
