#include "ui/office/Registracija.h"

#include "core/Shema.h"

namespace zorel::ui::office {

void Registruj() {
    Shema::registruj({QStringLiteral("ui.office"), 22, QStringLiteral(":/ui/office/schema.sql"), {}});
}

}  // namespace zorel::ui::office
