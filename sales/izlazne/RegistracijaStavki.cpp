// The outgoing invoice lines: their procedures, the stock choosers' line adder and the lines
// of "IR" for the document-type lists.
#include "sales/izlazne/clsSir.h"

namespace zorel::sales::izlazne {

void registrujProcedureStavki();

void registrujStavke() { registrujProcedureStavki(); }

}  // namespace zorel::sales::izlazne
