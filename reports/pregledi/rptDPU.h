// rptDPU: "DNEVNI OBRA^UN PROMETA I ZALIHA ROBE U UGOSTITELJSTVU" on landscape A4: the firm's
// name and address, the print date, the location (txtLager) and the day or period (txtNaDan) in
// the report header; the two- and three-line column titles on every page; one line per row of
// the daily account; the totals of the used and stock values and the signature lines at the end;
// "str." and the page number at each page's foot.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptDPU {

report::Izvestaj napravi();
// The layout over the rows (a 7-bit copy of the account), txtLager and txtNaDan as given (7-bit).
std::shared_ptr<report::StranicaModel> Slozi(const RecordSet& redovi, const QString& lager,
                                             const QString& naDan);

}  // namespace zorel::rptDPU
