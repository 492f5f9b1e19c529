// rptSlika: one picture of an offer on a page of its own; the header dialog sizes the picture
// object to the picture it prints.
#pragma once
#include "ui/report/Izvestaj.h"

namespace zorel::rptSlika {

report::Izvestaj napravi();

}  // namespace zorel::rptSlika
