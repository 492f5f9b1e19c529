// Whether the database holds that column of that table: the lists of the book count what later
// folders keep (book letters, pledges, set-offs, interest calculations) only where they exist;
// and the buyer condition of the invoice lists (Zi_Rac r).
#pragma once
#include "data/Sql.h"

namespace zorel::knjiga {

inline bool ImaKolonu(const QSqlDatabase& db, const char* tabela, const char* kolona) {
    return Sql::kolone(db, QLatin1String(tabela))
        .contains(QLatin1String(kolona), Qt::CaseInsensitive);
}

// " AND r.Pl_Id = :PlId" and " AND r.Fl_Id = :FlId" for the ids above 0, bound.
inline void DodajKupca(QString& uslov, Sql::Vezivanja& v, int plId, int flId) {
    if (plId > 0) {
        uslov += QStringLiteral(" AND r.Pl_Id = :PlId");
        v.push_back({QStringLiteral("PlId"), plId});
    }
    if (flId > 0) {
        uslov += QStringLiteral(" AND r.Fl_Id = :FlId");
        v.push_back({QStringLiteral("FlId"), flId});
    }
}

}  // namespace zorel::knjiga
