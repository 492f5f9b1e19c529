#include "core/Registracija.h"

#include "core/Shema.h"

namespace zorel::core {

void Registruj() {
    Shema::registruj({QStringLiteral("core"), 10, QStringLiteral(":/core/schema.sql"), {}});
}

}  // namespace zorel::core
