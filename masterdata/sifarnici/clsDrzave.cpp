/*
 * Adds a look-up by mark, run as a stored procedure through its own dba_, to the base class's
 * list, view, add, change and delete, which work from the declaration kDrzave.
 */
#include "masterdata/sifarnici/clsDrzave.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "masterdata/sifarnici/Sifarnici.h"

namespace zorel {

clsDrzave::clsDrzave() : clsSifarnik(sifarnici::kDrzave) {}

int clsDrzave::NadjiPoOznaci(const QString& oznaka) {
    try {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Drzave_Nadji_Po_Oznaci"),
                                       {parametri::tekst("@Oznaka", 10, oznaka)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("BUS.Drzave"), QStringLiteral("NadjiPoOznaci"));
        return 0;
    }
}

}  // namespace zorel
