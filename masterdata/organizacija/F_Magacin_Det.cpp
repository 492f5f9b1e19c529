#include "masterdata/organizacija/F_Magacin_Det.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/organizacija/clsMagacin.h"
#include "ui/forma/UrednikCelija.h"

#include <QLineEdit>

namespace zorel {

F_Magacin_Det::F_Magacin_Det(QWidget* parent)
    : F_Sifarnik_Det(organizacija::Magacini(), parent),
      txtRedniBroj_(findChild<QLineEdit*>(QStringLiteral("txtRedniBroj"))) {}

void F_Magacin_Det::Procitaj() {
    F_Sifarnik_Det::Procitaj();
    if (EditMod != 2) return;
    try {
        txtRedniBroj_->setText(QString::number(modStandardneFunkcije::DajSledeciBroj(
            QStringLiteral("Magacini"), QStringLiteral("Mag_Red_Br"), {}, true)));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("F_Magacin_Det"), QStringLiteral("Form_Load"));
    }
}

// One warehouse per number in a firm: the number identifies it between databases.
bool F_Magacin_Det::Dozvoljeno() {
    // Read as a whole number or refused with a message, never taken as another number.
    const std::optional<int> redniBroj =
        unos::CeoBrojPolja(txtRedniBroj_, QStringLiteral("Magacin"));
    if (!redniBroj) return false;
    const int zauzet = clsMagacin().DajIdPoRednomBroju(*redniBroj);
    if (zauzet > 0 && (EditMod == 2 || zauzet != Id())) {
        modOpsti::PrikaziGresku(QStringLiteral("Magacin"),
                                QStringLiteral("Redni broj ve} postoji"));
        return false;
    }
    return true;
}

}  // namespace zorel
