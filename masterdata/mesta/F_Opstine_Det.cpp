/*
 * Saves a municipality through the inherited dialog, but first puts branch "0" into the Tag of
 * lblOpstina when a new one has no branch chosen and no municipality exists yet.
 */
#include "masterdata/mesta/F_Opstine_Det.h"

#include "masterdata/mesta/SifarniciMesta.h"
#include "masterdata/mesta/clsOpstine.h"

#include <QLabel>

namespace zorel {

F_Opstine_Det::F_Opstine_Det(QWidget* parent)
    : F_Sifarnik_Det(masterdata::mesta::kOpstine, parent) {}

void F_Opstine_Det::Snimi() {
    auto* lbl = findChild<QLabel*>(QStringLiteral("lblOpstina"));
    const bool bezFilijale = lbl->property("Tag").toString().trimmed().isEmpty();
    if (EditMod == 2 && bezFilijale) {
        clsOpstine o;
        // The list must be open as well as empty, so that a failed read does not pass for an empty
        // table.
        o.Izlistaj();
        // Branch "0": none, which the add of the first municipality makes its own id.
        if (o.rsLista.IsOpen() && o.rsLista.RecordCount() == 0) {
            lbl->setProperty("Tag", QStringLiteral("0"));
            F_Sifarnik_Det::Snimi();
            // After a save that was not accepted the tag is emptied again, so the next attempt
            // checks for a missing branch anew.
            if (result() != QDialog::Accepted) lbl->setProperty("Tag", QString());
            return;
        }
    }
    F_Sifarnik_Det::Snimi();
}

}  // namespace zorel
