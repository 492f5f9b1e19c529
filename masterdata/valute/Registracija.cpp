// Currencies, exchange rates, exchange-difference data and interest rates.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "masterdata/valute/F_Kurs_Lista.h"
#include "masterdata/valute/Sifarnici.h"

namespace zorel::masterdata::valute {

void registrujProcedure();

void Registruj() {
    sifarnici::registruj(zorel::valute::Valute());
    sifarnici::registruj(zorel::valute::KamatneStope());
    Shema::registruj({QStringLiteral("masterdata.valute"),
                      31,
                      QStringLiteral(":/masterdata/valute/schema.sql"),
                      {}});
    // After the declared ones: the currencies' delete keeps a currency in use.
    registrujProcedure();
    modMetod::registruj(QStringLiteral("F_Kurs_Lista"),
                        {[] { return new F_Kurs_Lista; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::masterdata::valute
