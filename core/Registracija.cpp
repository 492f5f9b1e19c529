#include "core/Registracija.h"

#include "core/Posta.h"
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

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zorel::core {

void registrujMeni();

void Registruj() {
    // Without TZ the C library looks the local time zone up again for every local date-time
    // it builds; naming the system's zone once makes reading dates from the database cheap.
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", ":/etc/localtime");
#if defined(__GLIBC__)
    // Lists of many rows are built and dropped over and over. By default the C library gives
    // the freed top of the heap back to the system at once, and blocks over 128 KB are mapped
    // apart and unmapped on free, so the next list faults every page in again. Keep up to
    // 128 MB free at the top and take blocks of up to 8 MB from the heap.
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
#endif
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
    // Mail goes out through the SMTP settings of "klijent.ini".
    posta::postaviPostu(
        [](const QString& ini) { return posta::NovaSmtpPosta(posta::CitajPodesavanja(ini)); });
}

}  // namespace zorel::core
