#include "reports/Registracija.h"

#include "core/modMetod.h"
#include "reports/pregledi/Pre_Info.h"
#include "reports/pregledi/Pre_Nabavka.h"
#include "reports/pregledi/Pre_Ponude.h"
#include "reports/pregledi/Pre_Upozorenja.h"

namespace zorel::reports {

void registrujMeni();

void Registruj() {
    registrujMeni();
    // The main window's toolbar panels.
    modMetod::registruj(QStringLiteral("Pre_Info"),
                        {[] { return new Pre_Info; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("Pre_Upozorenja"),
                        {[] { return new Pre_Upozorenja; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("Pre_Ponude"),
                        {[] { return new Pre_Ponude; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("Pre_Nabavka"),
                        {[] { return new Pre_Nabavka; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::reports
