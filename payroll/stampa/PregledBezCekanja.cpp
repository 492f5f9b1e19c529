/*
 * Opens a report in its own non-modal viewer window and returns at once, without waiting for the
 * user.
 */
#include "payroll/stampa/PregledBezCekanja.h"

#include "ui/report/Izv_Opsti.h"
#include "ui/report/modStampa.h"

namespace zorel::stampaPlata {

void PrikaziBezCekanja(std::shared_ptr<report::StranicaModel> model) {
    auto* p = new Izv_Opsti;
    // The pointer is not kept here, so closing must delete the window.
    p->setAttribute(Qt::WA_DeleteOnClose);
    p->setModal(false);
    p->rptIzvor = std::move(model);
    p->CRViewer1->setStampac(modStampa::TrenutniStampac());
    p->Ucitaj();
    p->CRViewer1->ViewReport();
    p->show();
}

}  // namespace zorel::stampaPlata
