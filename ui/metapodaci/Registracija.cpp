#include "ui/metapodaci/Registracija.h"

#include "core/modMetod.h"
#include "ui/klase/clsKlase.h"
#include "ui/metapodaci/F__Izbor.h"
#include "ui/metapodaci/F__Pregled.h"

namespace zorel::ui::metapodaci {

// The overview list, the chooser of any described class and the business class that lists
// their rows, for the dispatcher.
void Registruj() {
    modMetod::registruj(QStringLiteral("F__Pregled"),
                        {[]() -> QObject* { return new F__Pregled; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F__Izbor"),
                        {[]() -> QObject* { return new F__Izbor; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("clsKlase"),
                        {[]() -> QObject* { return new clsKlase; }, {}});
}

}  // namespace zorel::ui::metapodaci
