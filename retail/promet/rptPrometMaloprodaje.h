// rptPrometMaloprodaje: the printed retail turnover: the firm, the title, the period, the
// location and the status in the page header; the rows grouped by article group (in the order
// they come) with "Ukupno po grupi:"; "Sve ukupno:" and the payment block (turnover, returns
// and sales not fiscalised per method) in the report footer. The totals sum the value sold.
#pragma once
#include "ui/report/Izvestaj.h"

#include <array>
#include <memory>

namespace zorel {
class RecordSet;
}

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptPrometMaloprodaje {

// The payment block: [mode 0 turnover, 1 returns, 2 not fiscalised][Npl_Id - 1].
using Placanja = std::array<std::array<double, 4>, 3>;

struct Zaglavlje {
    QString razdoblje;  // "Razdoblje: od ... do ..."
    QString lager;      // "Svi lageri" or "Lager: <name>"
    QString status;     // "Status: <name>" or empty
};

report::Izvestaj napravi();
// The layout with its texts and the payment block filled, laid out over the turnover rows.
std::shared_ptr<report::StranicaModel> Slozi(const RecordSet& redovi, const Zaglavlje& z,
                                             const Placanja& placanja);

}  // namespace zorel::rptPrometMaloprodaje
