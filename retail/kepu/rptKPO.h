// rptKPO: the printed flat-rate turnover book over the screen's list (Pre_KPO): "DONOS:" from
// page 2, "PRENOS:" with the page number on every page but the last, "UKUPNO:" at the end.
#pragma once
#include "ledger/izvestaji/Firma.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptKPO {

report::Izvestaj napravi(const ledger::izvestaji::PodaciFirme& firma);
void Prikazi(const ledger::izvestaji::PodaciFirme& firma, const RecordSet& knjiga);

}  // namespace zorel::rptKPO
