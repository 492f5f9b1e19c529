/*
 * Makes the payments to natural persons known to the program in one call, by handing declarations
 * to the shared registries for schemas, code lists, documents and screens. Each screen is entered
 * under its class name with a factory and the one method listed for it, "Show"; no screen is built
 * here, and each run of a factory creates a new object.
 */
#include "payroll/isplate/Registracija.h"

#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Tekst.h"
#include "payroll/isplate/F_Isplate_FL_Vrste_List.h"
#include "payroll/isplate/F_Isplate_Fizickim_Licima_Det.h"
#include "payroll/isplate/F_Isplate_Fizickim_Licima_Kartica.h"
#include "payroll/isplate/F_Isplate_Fizickim_Licima_List.h"
#include "payroll/isplate/F_Isplate_Fizickim_Licima_Sel.h"
#include "payroll/isplate/F_Vrste_Isplata_Izbor.h"
#include "payroll/isplate/IsplataFizickimLicima.h"
#include "payroll/isplate/VrsteIsplata.h"
#include "stock/dokumenti/OpisDokumenta.h"

namespace zorel::payroll {

void registrujIsplateFL() {
    Shema::registruj({s("payroll.isplate"), 97, s(":/payroll/isplate/schema.sql"), {}});
    sifarnici::registruj(VrsteIsplataFL());
    registrujProcedureIsplataFL();
    dokumenti::registruj({.kod = s("IFL"), .deklaracija = opisIsplateFL()});
    const QStringList show{s("Show")};
    // The return type is spelled out so that the lambda yields a QObject*, not a pointer to the
    // screen's own class. The text is the key of the entry, so a renamed class does not change it
    // by itself.
    modMetod::registruj(s("F_Isplate_FL_Vrste_List"),
                        {[]() -> QObject* { return new F_Isplate_FL_Vrste_List; }, show});
    modMetod::registruj(s("F_Vrste_Isplata_Izbor"),
                        {[]() -> QObject* { return new F_Vrste_Isplata_Izbor; }, show});
    modMetod::registruj(s("F_Isplate_Fizickim_Licima_Det"),
                        {[]() -> QObject* { return new F_Isplate_Fizickim_Licima_Det; }, show});
    modMetod::registruj(s("F_Isplate_Fizickim_Licima_Sel"),
                        {[]() -> QObject* { return new F_Isplate_Fizickim_Licima_Sel; }, show});
    modMetod::registruj(s("F_Isplate_Fizickim_Licima_Kartica"),
                        {[]() -> QObject* { return new F_Isplate_Fizickim_Licima_Kartica; }, show});
    modMetod::registruj(s("F_Isplate_Fizickim_Licima_List"),
                        {[]() -> QObject* { return new F_Isplate_Fizickim_Licima_List; }, show});
}

}  // namespace zorel::payroll
