#include "payroll/isplate/F_Vrste_Isplata_Izbor.h"

#include "data/Tekst.h"
#include "payroll/isplate/VrsteIsplata.h"

#include <QLineEdit>

namespace zorel {

F_Vrste_Isplata_Izbor::F_Vrste_Isplata_Izbor(QWidget* parent)
    : F_Sifarnik_Izbor(payroll::VrsteIsplataFL(), parent) {
    // The first change of the box hides the types not marked for display, for good.
    connect(pretraga(), &QLineEdit::textChanged, this, [this] {
        if (samoPrikazane_) return;
        samoPrikazane_ = true;
        Osvezi();
    });
}

RecordSet F_Vrste_Isplata_Izbor::Lista() {
    vrste_.rsLista = RecordSet();
    vrste_.IzlistajZaIzbor();
    return vrste_.rsLista;
}

QString F_Vrste_Isplata_Izbor::Preset() const {
    return samoPrikazane_ ? s("Vifl_Za_Prikaz <> 0") : QString();
}

}  // namespace zorel
