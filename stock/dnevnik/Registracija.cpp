// The stock posting journal, the posting checks and the posting frame.
#include "data/Shema.h"

namespace zorel::stock::dnevnik {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("stock.dnevnik"), 43, QStringLiteral(":/stock/dnevnik/schema.sql"), {}});
    registrujProcedure();
}

}  // namespace zorel::stock::dnevnik
