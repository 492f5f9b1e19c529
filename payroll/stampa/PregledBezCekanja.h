// A report in a viewer window of its own (Izv_Opsti), shown without waiting: the caller goes
// on and the user closes the window, which then goes away.
#pragma once
#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::stampaPlata {

void PrikaziBezCekanja(std::shared_ptr<report::StranicaModel> model);

}  // namespace zorel::stampaPlata
