// The members of the partner register: renumbering the codes.
#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "data/Transakcija.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

namespace zorel {

bool clsPravnaLica_BUS::Resifriraj(const QVector<int>& plIds) {
    try {
        Transakcija t;
        // Codes are unique: the listed partners first give theirs up, so that they may exchange
        // them; a code a partner not listed holds is refused.
        for (const bool dodeli : {false, true}) {
            for (int i = 0; i < plIds.size(); ++i) {
                const QString sifra =
                    dodeli ? QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0')) : QString();
                // A failed statement is reported by DBAccess and undoes every code given so far.
                if (!dba_.RunSP(QStringLiteral("s_PL_Izmeni_Sifru"),
                                {parametri::ceo("@PlId", plIds[i]),
                                 parametri::tekst("@Sifra", 5, sifra)})) {
                    t.Odbaci();
                    return false;
                }
            }
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("BUS.PravnaLica"), QStringLiteral("Resifriraj"));
        return false;
    }
}

}  // namespace zorel
