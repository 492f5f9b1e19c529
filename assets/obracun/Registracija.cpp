/*
 * Makes the calculations known to the rest of the program through one call, registrujObracune().
 * It registers the schema first, then the procedures, the two document declarations, the chooser,
 * the four forms and finally the prints. Forms are registered by name with a factory, so none is
 * built until asked for.
 */
#include "assets/obracun/F_Vro_Izbor.h"
#include "assets/obracun/F_ZOOS_Det.h"
#include "assets/obracun/F_ZOOS_Lista.h"
#include "assets/obracun/F_ZOOS_Poreski_Lista.h"
#include "assets/obracun/Obracun.h"
#include "assets/obracun/ObracunOS.h"
#include "assets/obracun/procedures.h"
#include "assets/obracun/rptOSObracun.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "stock/dokumenti/OpisDokumenta.h"

namespace zorel::assets {

void registrujObracune() {
    // After the asset record.
    Shema::registruj(
        {QStringLiteral("assets.obracun"), 101, QStringLiteral(":/assets/obracun/schema.sql"), {}});
    registrujProcedureObracuna();
    dokumenti::registruj({.kod = QStringLiteral("ZOOS"), .deklaracija = opisObracunaOS()});
    // A second declaration without a second schema, because tax calculations live in the same
    // tables as the accounting ones.
    dokumenti::registruj(
        {.kod = QStringLiteral("ZOOS_POR"), .deklaracija = opisPoreskogObracunaOS()});
    IzborOkvir::registruj(F_Vro_Izbor, {QStringLiteral("Show")});
    // The one method name registered with each of the four forms below.
    const QStringList show{QStringLiteral("Show")};
    modMetod::registruj(QStringLiteral("F_ZOOS_Det"),
                        {[]() -> QObject* { return new F_ZOOS_Det; }, show});
    modMetod::registruj(QStringLiteral("F_ZOOS_Lista"),
                        {[]() -> QObject* { return new F_ZOOS_Lista; }, show});
    modMetod::registruj(QStringLiteral("F_ZOOS_Poreski_Det"),
                        {[]() -> QObject* { return new F_ZOOS_Poreski_Det; }, show});
    modMetod::registruj(QStringLiteral("F_ZOOS_Poreski_Lista"),
                        {[]() -> QObject* { return new F_ZOOS_Poreski_Lista; }, show});
    registrujStampeObracuna();
}

}  // namespace zorel::assets
