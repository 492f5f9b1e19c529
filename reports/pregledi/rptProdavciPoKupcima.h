// rptProdavciPoKupcima: the invoices of the period grouped by salesperson ("Prodavac:"), each
// with its date, amount, buyer and number, "Ukupno po prodavcu:" under each group, "Sve
// ukupno:" at the end, the firm's name and address and the period in the report header.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptProdavciPoKupcima {

report::Izvestaj napravi();
// The pages over the grouped rows (a 7-bit copy of the salesperson procedure's list): the
// firm's name and address, txtPeriod; translated into the language `jzId` unless it is -1.
std::shared_ptr<report::StranicaModel> Slozi(const RecordSet& redovi, const QString& period,
                                             int jzId = -1);

}  // namespace zorel::rptProdavciPoKupcima
