#include "core/PromenaKomitenta.h"

#include "data/Sesija.h"

#include <QApplication>
#include <QWidget>

namespace zorel::modOpsti {
namespace {
PromenaKomitenta kuke_;
}  // namespace

PromenaKomitenta postaviPromenuKomitenta(PromenaKomitenta p) {
    return std::exchange(kuke_, std::move(p));
}

void PromeniKomitenta() {
    const PromenaKomitenta& k = kuke_;
    const int komId = k.izaberiKomitenta ? k.izaberiKomitenta(false) : 0;
    if (komId < 1) return;
    Sesija& s = sesija();
    s.lngKomId = komId;
    // Every form closes, the main window too: its closing writes the sign-out of this sign-in.
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    if (k.evidentirajUlazak) s.lngLogId = k.evidentirajUlazak(s.lngKorId);
    if (k.prikaziGlavni) k.prikaziGlavni();
}

}  // namespace zorel::modOpsti
