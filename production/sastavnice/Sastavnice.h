// What the work orders use of the bills' procedures.
#pragma once
#include "data/RecordSet.h"

#include <QDate>
#include <QSqlDatabase>

namespace zorel::production::sastavnice {

// The first bill of the firm's product (secret ones too with iTajne); 0 when none.
int prvaSastavnica(const QSqlDatabase& db, int komId, int robId, bool iTajne);

// A material line's quantity with its scrap.
inline double bruto(double kolicina, double skartProcenat) {
    return kolicina * (1 + skartProcenat / 100);
}

// The bills of the active firm with a line of the material (secret ones only with iTajne): per
// bill `Zs_Id`, the product's name as `Naziv` and, as `Vrednost`, the material's quantity with
// its scrap that the product received in the period needed: the product's receipts on the
// stock card from `od` to `do_` (whole days) at the firm's locations other than the one of
// ordinal `zlgRedBr`, per the bill's quantity of product. Empty when the product received
// nothing.
RecordSet gdeUcestvuje(const QSqlDatabase& db, int komId, int robId, const QDate& od,
                       const QDate& do_, int zlgRedBr, bool iTajne);

void registrujProcedure();
// The bills as requisitions read them.
void registrujZaTrebovanja();

}  // namespace zorel::production::sastavnice
