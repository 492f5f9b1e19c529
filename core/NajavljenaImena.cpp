// The names later subsystems bring (see modMetod::NajavljenaImena).
#include "core/modMetod.h"

namespace zorel::modMetod {

const QStringList& NajavljenaImena() {
    static const QStringList imena{
        // Forms and classes.
        QStringLiteral("F_Cene_Za_Vuleka"),
        // Asked for by the outgoing invoice book's correspondence entry; no subsystem brings it.
        QStringLiteral("F_Predmeti_Lista"),
        QStringLiteral("clsRadniNalogGradjevinski"),
    };
    return imena;
}

}  // namespace zorel::modMetod
