/*
 * Connects the registers and modRs to the totals window and the export functions by handing them
 * callbacks, so those modules need no include of this topic's headers; Registruj has to run before
 * the commands are used.
 */
#include "ui/izvoz/Registracija.h"

#include "ui/forma/Registar.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/Pre_Sume.h"
#include "ui/izvoz/modExcel.h"

namespace zorel::ui::izvoz {

// The totals window of modRs::PrikaziSume and the registers' "Sume" and "U Excel".
void Registruj() {
    PoveziIzvozRegistara();
    modRs::postaviPrikazSuma(&Pre_Sume::Prikazi);
    // The totals are computed here from the register's rows, always shown with their sum and under
    // the default caption.
    Registar::postaviSume([](const Registar::IzlazListe& l) {
        Pre_Sume::Prikazi(modRs::NapraviSume(l.redovi, l.kolone, l.sume), false, l.labele);
    });
}

void PoveziIzvozRegistara() {
    Registar::postaviExcel([](const Registar::IzlazListe& l) {
        modExcel::IzveziListu(l.redovi, l.kolone, l.naslov, l.labele);
    });
    // A single document goes out with its header as description lines and its items as the table.
    Registar::postaviExcelJednog([](const Registar::IzlazJednog& j) {
        modExcel::NapuniLabeleFiltera(j.zaglavlje, j.koloneZaglavlja, j.stavke, j.koloneStavki,
                                      j.naslov);
    });
}

}  // namespace zorel::ui::izvoz
