// The forms of set-offs, special closings and exchange-difference calculations, by name.
#include "core/modMetod.h"
#include "finance/kompenzacije/F_Kompenzacija_Lista.h"
#include "finance/kompenzacije/F_Obracun_Kursnih_Razlika_Lista.h"
#include "finance/kompenzacije/F_Zatvaranja_Lista.h"

namespace zorel::finance::kompenzacije {

// Ties each form name to a function that creates the form and to the methods listed for it, here
// "Show". Nothing is created at registration, and each form is made without a parent. The detail
// and selection dialogs of closings are absent because their register creates them directly.
void registrujForme() {
    modMetod::registruj(
        QStringLiteral("F_Kompenzacija_Lista"),
        {[]() -> QObject* { return new F_Kompenzacija_Lista; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Obracun_Kursnih_Razlika_Lista"),
                        {[]() -> QObject* { return new F_Obracun_Kursnih_Razlika_Lista; },
                         {QStringLiteral("Show")}});
    modMetod::registruj(
        QStringLiteral("F_Zatvaranja_Lista"),
        {[]() -> QObject* { return new F_Zatvaranja_Lista; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::finance::kompenzacije
