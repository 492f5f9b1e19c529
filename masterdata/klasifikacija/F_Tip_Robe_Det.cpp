/*
 * Gives the article-type dialog and register their own add: the dialog fills in a proposed code,
 * and the register shows the dialog and then reads the new type by its id to append the row.
 */
#include "masterdata/klasifikacija/F_Tip_Robe_Det.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/klasifikacija/Sifarnici.h"
#include "masterdata/klasifikacija/clsTipRobe.h"

#include <QLineEdit>

namespace zorel {

F_Tip_Robe_Det::F_Tip_Robe_Det(QWidget* parent)
    : F_Sifarnik_Det(klasifikacija::TipoviRoba(), parent) {}

// Mode and id must be set before the modal call; the id is read back while the local dialog still
// exists.
int F_Tip_Robe_Det::Prikazi(int editMod, int trId, QWidget* parent) {
    F_Tip_Robe_Det f(parent);
    f.EditMod = editMod;
    f.postaviId(trId);
    Modalno::PrikaziModalno(&f);
    return f.Id();
}

// A failure is reported and gives an empty code, so the dialog can still be used.
QString F_Tip_Robe_Det::SledecaSifra() {
    try {
        return modStandardneFunkcije::DajSledecuSifru(QStringLiteral("Tipovi_Roba"),
                                                      QStringLiteral("Tr_Sifra"), {}, 2, QString(),
                                                      QString(), QStringLiteral("0"), true);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("F_Tip_Robe_Det"), QStringLiteral("Form_Load"));
        return QString();
    }
}

void F_Tip_Robe_Det::Procitaj() {
    F_Sifarnik_Det::Procitaj();
    // Comes after the base reading, so the proposal is the text that stays in the box.
    if (EditMod == 2 || Id() == 0)
        if (auto* t = findChild<QLineEdit*>(QStringLiteral("txtSifra"))) t->setText(SledecaSifra());
}

F_Tip_Robe_List::F_Tip_Robe_List(QWidget* parent)
    : F_Sifarnik_Lista(klasifikacija::TipoviRoba(), parent) {}

void F_Tip_Robe_List::Dodaj() {
    const int id = F_Tip_Robe_Det::Prikazi(2, 0, this);
    // Without a new id there is no row to append.
    if (id <= 0) return;
    clsTipRobe t;
    t.Vidi(id);
    if (t.rsJedno.IsOpen() && t.rsJedno.RecordCount() > 0) {
        t.rsJedno.MoveFirst();
        DodajRed(t.rsJedno);
    }
}

}  // namespace zorel
