#include "masterdata/sifarnici/clsDrzave.h"

#include "core/modOpsti.h"
#include "masterdata/sifarnici/Sifarnici.h"

namespace zorel {

clsDrzave::clsDrzave() : clsSifarnik(sifarnici::kDrzave) {}

int clsDrzave::NadjiPoOznaci(const QString& oznaka) {
    try {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Drzave_Nadji_Po_Oznaci"),
            {modOpsti::NapraviParametar(QStringLiteral("@Oznaka"), AdoTip::adVarWChar, 10,
                                        oznaka.left(10))});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("BUS.Drzave"), QStringLiteral("NadjiPoOznaci"));
        return 0;
    }
}

}  // namespace zorel
