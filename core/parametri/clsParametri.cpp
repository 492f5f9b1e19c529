/*
 * Supplies the rows of Parametri in two ways: a read through a stored procedure that answers
 * failure with an empty RecordSet, and an editable set opened directly on the main connection,
 * whose errors reach the caller.
 */
#include "core/parametri/clsParametri.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/RecordSet.h"
#include "data/Sql.h"

namespace zorel {

clsParametri::~clsParametri() = default;

DBAccess& clsParametri::dba() {
    if (!dba_) dba_ = std::make_unique<DBAccess>();
    return *dba_;
}

RecordSet clsParametri::UcitajParametre() {
    try {
        // DBAccess reports a failure itself and gives no record set.
        return dba().RunSPReturnRS(QStringLiteral("s_Parametri_Lista"));
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QStringLiteral("BUS.Parametri"),
                                 QStringLiteral("UcitajParametre"));
        // The loader treats this like a table without rows and changes no setting.
        return RecordSet();
    }
}

RecordSet clsParametri::OtvoriZaIzmenu() {
    return Sql::otvoriZaIzmenu(modBaza::cnBaza(),
                               QStringLiteral("SELECT * FROM Parametri ORDER BY Par_Id"), {},
                               QStringLiteral("Parametri"), QStringLiteral("Par_Id"));
}

}  // namespace zorel
