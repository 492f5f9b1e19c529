#include "masterdata/mesta/F_MZ_Det.h"

#include "masterdata/mesta/SifarniciMesta.h"
#include "masterdata/mesta/clsMZ.h"

#include <QLineEdit>

namespace zorel {

F_MZ_Det::F_MZ_Det(QWidget* parent) : F_Sifarnik_Det(masterdata::mesta::kMZ, parent) {}

void F_MZ_Det::Procitaj() {
    F_Sifarnik_Det::Procitaj();
    // The rate shows as a number, 0 when none is stored.
    auto* samodoprinos = findChild<QLineEdit*>(QStringLiteral("txtSamodoprinos"));
    if (samodoprinos->text().isEmpty()) samodoprinos->setText(QStringLiteral("0"));
    if (EditMod == 2)
        findChild<QLineEdit*>(QStringLiteral("txtSifra"))->setText(clsMZ::PredloziSifru());
}

}  // namespace zorel
