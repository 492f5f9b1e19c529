/*
 * Reads the header's location, totals quantity times purchase price and quantity times selling
 * price over the lines, and returns both totals as booking values for that location.
 */
#include "stock/dokumenti/VrednostiRobe.h"

#include "core/Zaokruzi.h"
#include "data/Sql.h"
#include "data/Tekst.h"

namespace zorel::dokumenti {

VrednostiDokumenta vrednostiRobe(const QSqlDatabase& db, int id, const QString& zaglavlje,
                                 const QString& stavke) {
    VrednostiDokumenta v;
    RecordSet zag = Sql::upit(db, zaglavlje, {{s("Id"), id}});
    // A header without lines still yields both values, at zero.
    if (zag.Eof()) return v;
    double nabavna = 0, prodajna = 0;
    for (RecordSet rs = Sql::upit(db, stavke, {{s("Id"), id}}); !rs.Eof(); rs.MoveNext()) {
        const double q = rs.value(0).toDouble();
        nabavna += q * rs.value(1).toDouble();
        prodajna += q * rs.value(2).toDouble();
    }
    const int zlgId = zag.value(0).toInt();
    // Rounded after summing: two lines worth 0.004 give 0.01, not 0.00.
    v.push_back({.element = s("ROBA - NABAVNA VREDNOST"),
                 .vrednost = ZaokruziNaParno(nabavna, 2),
                 .zlgId = zlgId});
    v.push_back({.element = s("ROBA - PRODAJNA VREDNOST"),
                 .vrednost = ZaokruziNaParno(prodajna, 2),
                 .zlgId = zlgId});
    return v;
}

}  // namespace zorel::dokumenti
