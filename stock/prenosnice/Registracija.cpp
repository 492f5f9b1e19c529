#include "data/Shema.h"

namespace zorel::stock::prenosnice {

void registrujProcedure();

void Registruj() {
    Shema::registruj({QStringLiteral("stock.prenosnice"),
                      48,
                      QStringLiteral(":/stock/prenosnice/schema.sql"),
                      {}});
    registrujProcedure();
}

}  // namespace zorel::stock::prenosnice
