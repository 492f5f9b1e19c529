/*
 * Keeps or drops one listed receipt by testing it against the restrictions in turn and leaving at
 * the first one it fails.
 */
#include "sales/prijemnice/SelekcijaPrijemnica.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"

namespace zorel::sales::prijemnice {
namespace {

// An empty field reads as 0, which no set id equals: a wanted partner 5 drops a row without a
// partner.
int ceoSel(const RecordSet& red, const char* polje) {
    const QVariant v = red.value(QLatin1String(polje));
    return v.isNull() ? 0 : v.toInt();
}

// A set id is met only by a row holding that id.
bool ispunjava(int trazeno, int vrednost) { return trazeno <= 0 || trazeno == vrednost; }

}  // namespace

bool ProveriZaglavlje(const SelekcijaPrijemnica& sel, bool jedna, const RecordSet& red) {
    if (!ispunjava(sel.zlgId, ceoSel(red, "Zlg_Id")) ||
        !ispunjava(sel.magId, ceoSel(red, "Mag_Id")) ||
        !ispunjava(sel.plId, ceoSel(red, "Pl_Id")) ||
        !ispunjava(sel.flIdKomercijalista, ceoSel(red, "Fl_Id_Komercijalista")))
        return false;
    if (!jedna && (sel.od.isValid() || sel.doDana.isValid())) {
        const QVariant d = red.value(s("Zup_Datum"));
        if (d.isNull()) return false;
        // Only the date part is compared, so both bounds are inclusive: a receipt of 15:30 on the
        // last day still stays.
        const QDate datum = modStandardneFunkcije::DajDatumPolja(d).date();
        if (sel.od.isValid() && datum < sel.od) return false;
        if (sel.doDana.isValid() && datum > sel.doDana) return false;
    }
    // A tip other than these two, such as "svi", restricts nothing.
    if (sel.tip == QLatin1String("pl") && ceoSel(red, "Pl_Id") <= 0) return false;
    if (sel.tip == QLatin1String("fl") && ceoSel(red, "Fl_Id") <= 0) return false;
    const int rbr = ceoSel(red, "Zup_Red_Br");
    if (sel.rbrOd > 0 && rbr < sel.rbrOd) return false;
    if (sel.rbrDo > 0 && rbr > sel.rbrDo) return false;
    return true;
}

}  // namespace zorel::sales::prijemnice
