// The partner and person registers: their procedures and the forms by name.
#include "core/modMetod.h"
#include "masterdata/osobe/F_FL_List.h"
#include "masterdata/osobe/F_Fl_Sel.h"
#include "masterdata/partneri/F_PL_List.h"
#include "masterdata/partneri/F_Pl_Sel.h"

namespace zorel::masterdata {
namespace osobe {
// Must stay in namespace osobe: partneri declares a function of the same name, and only the
// qualified call below reaches this one.
void registrujProcedureRegistra();
}

namespace partneri {

void registrujProcedureRegistra();

void registrujRegistre() {
    registrujProcedureRegistra();
    osobe::registrujProcedureRegistra();
    // The factory builds a new form without a parent at each call, so the caller has to take care
    // of its lifetime. The same holds for the three below.
    modMetod::registruj(QStringLiteral("F_PL_List"),
                        {[] { return new F_PL_List; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_FL_List"),
                        {[] { return new F_FL_List; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Pl_Sel"),
                        {[] { return new F_Pl_Sel; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Fl_Sel"),
                        {[] { return new F_Fl_Sel; }, {QStringLiteral("Show")}});
}

}  // namespace partneri
}  // namespace zorel::masterdata
