// rptPorudzbaZaUgostitelje: a catering bill or a customer order on a narrow slip: the issuer's
// name and address, the caption and number, waiter, table, date and time, the guest line, the
// lines (number, description, quantity, value) and the totals with the optional discount
// sections. It reads the table Porudzba_Za_Uostitelje (Polja). The caller fills the texts, then
// lays it out with Slozi, which runs the layout's own handlers first.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::rptPorudzbaZaUgostitelje {

QVector<PoljeDefinicija> Polja();
report::Izvestaj Napravi();
// The handlers: the active firm's name and address into the header (a failed read raises
// okvirStampe::GreskaStampe), quantities as typed (kFormatKolicine), without decimals under
// "KNJIZARA", the guest section hidden for a guest text shorter than 4 characters; then the layout
// over the rows.
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& redovi);
void registruj();

}  // namespace zorel::rptPorudzbaZaUgostitelje
