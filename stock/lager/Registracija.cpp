/*
 * Makes the stock procedures and screens known by name to the rest of the program through a single
 * function.
 */
#include "core/modMetod.h"
#include "stock/lager/F_SLG.h"
#include "stock/lager/F_SLG_FIN.h"
#include "stock/lager/F_SLG_MinMaxKol.h"
#include "stock/lager/F_Stavke_Magacina_Lista.h"
#include "stock/lager/Pre_Prodaja_Lager.h"
#include "stock/lager/PregledLagera.h"
#include "stock/lager/ProdajaLager.h"

namespace zorel::stock::lager {

// The procedures come first, then the screens. Each screen is registered under its class name with
// a factory, so no widget is built here; one is made, without a parent, when the factory is
// called. Show is the one method name listed for each.
void Registruj() {
    PregledLagera::registrujProcedure();
    ProdajaLager::registrujProcedure();
    modMetod::registruj(QStringLiteral("F_SLG"),
                        {[] { return new F_SLG; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_SLG_FIN"),
                        {[] { return new F_SLG_FIN; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_SLG_MinMaxKol"),
                        {[] { return new F_SLG_MinMaxKol; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Stavke_Magacina_Lista"),
                        {[] { return new F_Stavke_Magacina_Lista; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("Pre_Prodaja_Lager"),
                        {[] { return new Pre_Prodaja_Lager; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::stock::lager
