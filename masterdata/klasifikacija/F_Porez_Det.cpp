/*
 * Adds the rate rules to the dialog built from Porezi(): the text is checked when the box is left,
 * and Dozvoljeno() passes the number to clsPorez::ProveriStopu().
 */
#include "masterdata/klasifikacija/F_Porez_Det.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/klasifikacija/Sifarnici.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "ui/forma/UrednikCelija.h"

#include <QLineEdit>

namespace zorel {

using namespace modStandardneFunkcije;

// The base is constructed first, so its boxes can be found by name here; "txtStopa" must stay
// equal to the control name in Porezi(), as the lines below rely on it.
F_Porez_Det::F_Porez_Det(QWidget* parent)
    : F_Sifarnik_Det(klasifikacija::Porezi(), parent),
      txtStopa_(findChild<QLineEdit*>(QStringLiteral("txtStopa"))) {
    unos::SamoBroj(txtStopa_, false);
    connect(txtStopa_, &QLineEdit::editingFinished, this, &F_Porez_Det::txtStopa_Validate);
}

void F_Porez_Det::txtStopa_Validate() {
    const QString t = txtStopa_->text().trimmed();
    if (t.isEmpty()) {
        txtStopa_->setText(QStringLiteral("0"));
    } else if (!JeBroj(t)) {
        modOpsti::PrikaziGresku(QStringLiteral("Porez"), unos::PorukaBroja(t));
        txtStopa_->setText(QStringLiteral("0"));
        txtStopa_->setFocus();
    }
}

bool F_Porez_Det::Dozvoljeno() {
    return clsPorez::ProveriStopu(TekstUBroj(txtStopa_->text().trimmed()));
}

}  // namespace zorel
