// The names later subsystems bring (see modMetod::NajavljenaImena).
#include "core/modMetod.h"

namespace zorel::modMetod {

const QStringList& NajavljenaImena() {
    static const QStringList imena{
        // Forms and classes.
        QStringLiteral("F_Aktivnosti_OS_Lista"),
        QStringLiteral("F_Cene_Za_Vuleka"),
        // Asked for by the outgoing invoice book's correspondence entry; no subsystem brings it.
        QStringLiteral("F_Predmeti_Lista"),
        QStringLiteral("Pre_DPU"),
        QStringLiteral("Pre_Prodavci"),
        QStringLiteral("Pre_Struktura_Rashoda"),
        QStringLiteral("clsRadniNalogGradjevinski"),
        // Methods of supplied classes.
        QStringLiteral("clsPrenos.PrenosSifarnikaNaPoslovnuJedinicu"),
        QStringLiteral("clsPrenos.PrenosSifarnikaUCentralu"),
        QStringLiteral("clsStampa.Odstampaj_Bilans_Stanja"),
        QStringLiteral("clsStampa.Odstampaj_Bilans_Stanja_Za_Brokere"),
        QStringLiteral("clsStampa.Odstampaj_Bilans_Uspeha"),
        QStringLiteral("clsStampa.Odstampaj_Bilans_Uspeha_Za_Brokere"),
        QStringLiteral("clsStampa.Odstampaj_PPP_Pojedinacni"),
    };
    return imena;
}

}  // namespace zorel::modMetod
