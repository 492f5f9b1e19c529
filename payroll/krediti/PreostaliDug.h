// PreostaliDug: what is still open on an employee loan. Kr_Preostali_Dug and Kr_Preostalo_Meseci
// hold the state as the user typed it; the open debt is that less the recorded instalments, the
// open months that less their count. For a run only the instalments of the runs before it count
// (earlier months, then earlier runs of the same month by ordinal and id), so the run sees the
// debt open before its own instalment.
#pragma once
#include "data/Dijalekt.h"

#include <QString>

namespace zorel::payroll {

struct PreostaloKredita {
    QString dug;     // the open debt, rounded to the cent
    QString meseci;  // the open months
};

// The SQL expressions for the loan of alias `kredit`; `obracun` an SQL expression of the run's
// id (":OpId"), empty: every recorded instalment.
PreostaloKredita preostaloKredita(Dijalekt::Motor m, const QString& kredit,
                                  const QString& obracun = {});

}  // namespace zorel::payroll
