/*
 * Makes the Word and Excel registers known at start-up: their schema goes to Shema and their three
 * forms go to modMetod under their class names, each with Show as its listed method. Izb_Word
 * receives a callback instead of a direct link to the forms, so it can open them by registered
 * name.
 */
#include "ui/office/Registracija.h"

#include "core/modMetod.h"
#include "data/Shema.h"
#include "ui/dijalozi/Izb_Word.h"
#include "ui/office/F_Docs_List.h"
#include "ui/office/F_Excel_List.h"
#include "ui/office/F_Templates_List.h"

namespace zorel::ui::office {

void Registruj() {
    Shema::registruj(
        {QStringLiteral("ui.office"), 22, QStringLiteral(":/ui/office/schema.sql"), {}});
    const QStringList show{QStringLiteral("Show")};
    // This name is the key the form is opened by, so it must match the one callers pass to
    // OtvoriFormu.
    modMetod::registruj(QStringLiteral("F_Templates_List"),
                        {[] { return new F_Templates_List; }, show});
    modMetod::registruj(QStringLiteral("F_Docs_List"), {[] { return new F_Docs_List; }, show});
    modMetod::registruj(QStringLiteral("F_Excel_List"), {[] { return new F_Excel_List; }, show});
    // Izb_Word's two pictures open the Word registers without waiting.
    Izb_Word::postaviOtvaranje([](const QString& ime) { modMetod::OtvoriFormu(ime, false); });
}

}  // namespace zorel::ui::office
