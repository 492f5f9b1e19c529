// The period of a stock document list procedure, from its "@Od" and "@Do": a missing or zero
// start is 1 January 1900, a missing end 1 January 2900; the end day counts whole (bound as
// :Od and :Posle, the day after the end).
#pragma once
#include "core/modStandardneFunkcije.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"

#include <QDate>

namespace zorel::dokumenti {

inline Sql::Vezivanja periodListe(const PozivProcedure& p) {
    const QDateTime od = modStandardneFunkcije::DajDatumPolja(p.pNull(QStringLiteral("Od")));
    const QDateTime doD = modStandardneFunkcije::DajDatumPolja(p.pNull(QStringLiteral("Do")));
    const bool imaOd = od.isValid() && od.date() > modStandardneFunkcije::NultiDan();
    const bool imaDo = doD.isValid() && doD.date() > modStandardneFunkcije::NultiDan();
    return {{QStringLiteral("Od"), imaOd ? od.date().startOfDay() : QDate(1900, 1, 1).startOfDay()},
            {QStringLiteral("Posle"),
             (imaDo ? doD.date() : QDate(2900, 1, 1)).addDays(1).startOfDay()}};
}

}  // namespace zorel::dokumenti
