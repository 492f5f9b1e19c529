/*
 * Hands the open mode and a Taos_Id to one shared dialog: 2 with id 0 adds, 1 changes and 0 only
 * views.
 */
#include "assets/sifarnici/F_Aktivnosti_OS_Tip_List.h"

#include "assets/sifarnici/F_Aktivnosti_OS_Tip_Det.h"
#include "assets/sifarnici/Sifarnici.h"
#include "assets/sifarnici/clsTipAktivnostiOS.h"

namespace zorel {

F_Aktivnosti_OS_Tip_List::F_Aktivnosti_OS_Tip_List(QWidget* parent)
    : F_Sifarnik_Lista(assets::kTipoviAktivnostiOS, parent) {}

void F_Aktivnosti_OS_Tip_List::Dodaj() {
    F_Aktivnosti_OS_Tip_Det::Prikazi(2, 0, this);
    Ucitaj();
}

void F_Aktivnosti_OS_Tip_List::Izmeni() {
    // Read once before the dialog opens, so the dialog and the reread after it use the same type.
    const int id = vrednost(QStringLiteral("Taos_Id")).toInt();
    F_Aktivnosti_OS_Tip_Det::Prikazi(1, id, this);
    clsTipAktivnostiOS c;
    c.Vidi(id);
    OsveziRed(c.rsJedno);
}

void F_Aktivnosti_OS_Tip_List::Vidi() {
    F_Aktivnosti_OS_Tip_Det::Prikazi(0, vrednost(QStringLiteral("Taos_Id")).toInt(), this);
}

}  // namespace zorel
