/*
 * Narrows the code list's register to the types marked for display by copying the marked rows of
 * the base class's list into a new set with the same fields.
 */
#include "payroll/isplate/F_Isplate_FL_Vrste_List.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "payroll/isplate/VrsteIsplata.h"

namespace zorel {

F_Isplate_FL_Vrste_List::F_Isplate_FL_Vrste_List(QWidget* parent)
    : F_Sifarnik_Lista(payroll::VrsteIsplataFL(), parent) {}

RecordSet F_Isplate_FL_Vrste_List::Lista() {
    const RecordSet sve = F_Sifarnik_Lista::Lista();
    if (!sve.IsOpen()) return sve;
    RecordSet prikazane = RecordSet::naPoljima(sve.polja());
    const int prikaz = sve.indeksPolja(s("Vifl_Za_Prikaz"));
    QVector<QVariant> red;
    for (RecordSet r = sve.Clone(); !r.Eof(); r.MoveNext()) {
        // If the list has no such field, prikaz is negative and every row is kept.
        if (prikaz >= 0 && !modStandardneFunkcije::DajLogickoPolja(r.value(prikaz))) continue;
        r.uzmiRed(red);
        prikazane.dodajRed(red);
    }
    prikazane.zavrsiUcitavanje();
    return prikazane;
}

}  // namespace zorel
