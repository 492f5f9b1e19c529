#include "ledger/nalozi/Numeracija.h"

#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"

namespace zorel::NumeracijaNaloga {

// Zag_Kn has a Kom_Id (the firm limit) and no column ending in "Datum": the year is the
// caller's condition on Zkn_Dat_Dok.
int SledeciRedniBroj(Opseg opseg) {
    std::vector<modStandardneFunkcije::Uslov> uslov;
    if (opseg == Opseg::TekucaGodina)
        uslov.push_back({QStringLiteral("Zkn_Dat_Dok"), Sat::danas().year(), true});
    return modStandardneFunkcije::DajSledeciBroj(QStringLiteral("Zag_Kn"), QStringLiteral("Zkn_Red_Br"), uslov, true);
}

}  // namespace zorel::NumeracijaNaloga
