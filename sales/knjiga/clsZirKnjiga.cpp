#include "sales/knjiga/clsZirKnjiga.h"

#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/RecordSet.h"
#include "data/Sql.h"

#include <exception>

namespace zorel {

bool clsZirKnjiga::PostaviSvojstva(int zirId) {
    try {
        RecordSet rs = Sql::upit(modBaza::cnBaza(),
                                 QStringLiteral("SELECT Zir_Id, Por_Id, Zir_Vrednost, Zir_Porez, "
                                                "Zir_Proknjizeno FROM Zi_Rac WHERE Zir_Id = :Id"),
                                 {{QStringLiteral("Id"), zirId}});
        if (rs.Eof()) return false;
        using namespace modStandardneFunkcije;
        lngZirId = rs.value(QStringLiteral("Zir_Id")).toInt();
        const QVariant por = rs.value(QStringLiteral("Por_Id"));
        lngPorId = por.isNull() ? -1 : por.toInt();
        dblVrednost = DajBrojPolja(rs.value(QStringLiteral("Zir_Vrednost")));
        dblPorez = DajBrojPolja(rs.value(QStringLiteral("Zir_Porez")));
        blnProknjizenoRob = DajLogickoPolja(rs.value(QStringLiteral("Zir_Proknjizeno")));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace zorel
