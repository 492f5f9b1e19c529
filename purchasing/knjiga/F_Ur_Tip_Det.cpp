/*
 * Extends the shared codebook dialog for incoming invoice types: txtKolonaUPK takes digits only,
 * and chkOdbijaPDV is locked once invoices use the type.
 */
#include "purchasing/knjiga/F_Ur_Tip_Det.h"

#include "core/modStandardneFunkcije.h"
#include "purchasing/knjiga/TipoviUlaznihRacuna.h"
#include "purchasing/knjiga/clsTipUlaznogRacuna.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "data/Tekst.h"

namespace zorel {

F_Ur_Tip_Det::F_Ur_Tip_Det(QWidget* parent)
    : F_Sifarnik_Det(purchasing::knjiga::TipoviUlaznihRacuna(), parent) {
    if (auto* t = findChild<QLineEdit*>(s("txtKolonaUPK")))
        t->setValidator(new QRegularExpressionValidator(QRegularExpression(s("\\d{0,10}")), t));
}

void F_Ur_Tip_Det::Procitaj() {
    F_Sifarnik_Det::Procitaj();
    auto* chk = findChild<QCheckBox*>(s("chkOdbijaPDV"));
    if (!chk) return;
    bool koriste = false;
    // A new entry skips the lookup and keeps the box enabled, as does a type whose row is not
    // found or whose Broj_Racuna is 0.
    if (EditMod != 2 && Id() > 0) {
        clsTipUlaznogRacuna tip;
        tip.Vidi(Id());
        koriste = tip.rsJedno.IsOpen() && !tip.rsJedno.Eof() &&
                  modStandardneFunkcije::DajBrojPolja(tip.rsJedno.value(s("Broj_Racuna"))) > 0;
    }
    chk->setEnabled(!koriste);
}

}  // namespace zorel
