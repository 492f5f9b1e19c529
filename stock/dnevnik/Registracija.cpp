// The stock posting journal, the posting checks and the posting frame.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "stock/dnevnik/F_Dnevnik.h"

namespace zorel::stock::dnevnik {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("stock.dnevnik"), 43, QStringLiteral(":/stock/dnevnik/schema.sql"), {}});
    registrujProcedure();
    modMetod::registruj(QStringLiteral("F_Dnevnik"),
                        {[] { return new F_Dnevnik; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::stock::dnevnik
