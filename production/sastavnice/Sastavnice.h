// What the work orders use of the bills' procedures.
#pragma once
#include <QSqlDatabase>

namespace zorel::production::sastavnice {

// The first bill of the firm's product (secret ones too with iTajne); 0 when none.
int prvaSastavnica(const QSqlDatabase& db, int komId, int robId, bool iTajne);

// A material line's quantity with its scrap.
inline double bruto(double kolicina, double skartProcenat) {
    return kolicina * (1 + skartProcenat / 100);
}

void registrujProcedure();

}  // namespace zorel::production::sastavnice
