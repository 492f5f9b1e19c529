// Contracts: the table the documents that point to one read.
#include "data/Shema.h"

namespace zorel::sales::ugovori {

void Registruj() {
    Shema::registruj(
        {QStringLiteral("sales.ugovori"), 56, QStringLiteral(":/sales/ugovori/schema.sql"), {}});
}

}  // namespace zorel::sales::ugovori
