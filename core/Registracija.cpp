#include "core/Registracija.h"

#include "core/firme/Registracija.h"
#include "core/jezici/Registracija.h"
#include "core/modBaza.h"
#include "core/parametri/Registracija.h"
#include "core/prava/Registracija.h"
#include "core/prijava/Registracija.h"
#include "core/procesi/Registracija.h"
#include "core/racunari/Registracija.h"
#include "data/Shema.h"
#include "data/Veze.h"

#include <QtGlobal>

namespace zorel::core {

void registrujMeni();

void Registruj() {
    // Without TZ the C library looks the local time zone up again for every local date-time
    // it builds; naming the system's zone once makes reading dates from the database cheap.
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", ":/etc/localtime");
    // The data library reaches the transfer database through the connection module.
    Veze::postaviVezuZaPrenos(&modBaza::vezaZaPrenos);
    Shema::registruj({QStringLiteral("core"), 10, QStringLiteral(":/core/schema.sql"), {}});
    parametri::Registruj();
    firme::Registruj();
    prijava::Registruj();
    procesi::Registruj();
    prava::Registruj();
    jezici::Registruj();
    racunari::Registruj();
    registrujMeni();
}

}  // namespace zorel::core
