/*
 * Posts an invoice and passes Proknjizi's result on; after a refusal the window opens only if
 * rsManjak is open with rows.
 */
#include "sales/izlazne/PrikazManjka.h"

#include "data/Tekst.h"
#include "sales/izlazne/clsZir.h"
#include "ui/forma/modRs.h"

namespace zorel {

bool ProknjiziUzPrikazManjka(clsZir& z, int zirId) {
    if (z.Proknjizi(zirId)) return true;
    if (z.rsManjak.IsOpen() && z.rsManjak.RecordCount() > 0)
        modRs::PrikaziZbir(z.rsManjak, false, RecordSet(), s("Nedovoljne kolicine na lageru!"));
    return false;
}

}  // namespace zorel
