// Currencies, exchange rates, exchange-difference data and interest rates.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "masterdata/valute/F_Kamatne_Stope_Det.h"
#include "masterdata/valute/F_Kurs_Lista.h"
#include "masterdata/valute/Sifarnici.h"

namespace zorel::masterdata::valute {

void registrujProcedure();

void Registruj() {
    Shema::registruj({QStringLiteral("masterdata.valute"),
                      31,
                      QStringLiteral(":/masterdata/valute/schema.sql"),
                      {}});
    sifarnici::registruj(zorel::valute::Valute());
    sifarnici::registruj(zorel::valute::KamatneStope());
    // After the declared ones: the rates' procedures carry the owner, the currencies' delete
    // keeps a currency in use.
    registrujProcedure();
    modMetod::registruj(QStringLiteral("F_Kamatne_Stope_Det"),
                        {[] { return new F_Kamatne_Stope_Det; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Kurs_Lista"),
                        {[] { return new F_Kurs_Lista; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::masterdata::valute
