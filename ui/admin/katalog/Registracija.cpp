// Supplies this topic's forms to the dispatcher, its table of catalogue ids and the catalogue
// procedures.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "ui/admin/katalog/F_Skript.h"
#include "ui/admin/katalog/Pre_Korisnicke_Aktivnosti.h"

namespace zorel::ui::admin::katalog {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("ui.katalog"), 23, QStringLiteral(":/ui/admin/katalog/schema.sql"), {}});
    registrujProcedure();
    modMetod::registruj(QStringLiteral("F_Skript"),
                        {[] { return new F_Skript; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("Pre_Korisnicke_Aktivnosti"),
                        {[] { return new Pre_Korisnicke_Aktivnosti; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::ui::admin::katalog
