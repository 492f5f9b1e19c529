/*
 * Makes the report screens and printouts known to the program by name. Registruj first registers
 * the menu, then gives modMetod a factory for each form and the report registry a factory for each
 * printout, and has clsDPU register its own procedures. No form is built at this point: each
 * factory creates a new object when it is called.
 */
#include "reports/Registracija.h"

#include "core/modMetod.h"
#include "reports/pregledi/Pre_DPU.h"
#include "reports/pregledi/Pre_Eko.h"
#include "reports/pregledi/Pre_Info.h"
#include "reports/pregledi/Pre_Nabavka.h"
#include "reports/pregledi/Pre_Najbolji_Partneri.h"
#include "reports/pregledi/Pre_Ponude.h"
#include "reports/pregledi/Pre_Prodavci.h"
#include "reports/pregledi/Pre_Upozorenja.h"
#include "reports/pregledi/Pre_Zarada.h"
#include "reports/pregledi/clsDPU.h"
#include "reports/pregledi/rptAnalitikaZarade.h"
#include "reports/pregledi/rptDPU.h"
#include "reports/pregledi/rptNajboljiPartneri.h"
#include "reports/pregledi/rptProdavciPoKupcima.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::reports {

// Defined in Meni.cpp and declared only here, so its name and signature have to be kept alike by
// hand.
void registrujMeni();

void Registruj() {
    registrujMeni();
    // The main window's toolbar panels.
    modMetod::registruj(QStringLiteral("Pre_Info"),
                        {[] { return new Pre_Info; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("Pre_Upozorenja"),
                        {[] { return new Pre_Upozorenja; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("Pre_Ponude"),
                        {[] { return new Pre_Ponude; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("Pre_Nabavka"),
                        {[] { return new Pre_Nabavka; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("Pre_Najbolji_Partneri"),
                        {[] { return new Pre_Najbolji_Partneri; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("Pre_Zarada"),
                        {[] { return new Pre_Zarada; }, {QStringLiteral("Show")}});
    // This form is registered with an empty list where the other forms give Show.
    modMetod::registruj(QStringLiteral("Pre_Zarada_Analitika"),
                        {[] { return new Pre_Zarada_Analitika; }, {}});
    // Sales by salesperson (the cost and income structure screens are purchasing's).
    modMetod::registruj(QStringLiteral("Pre_Prodavci"),
                        {[] { return new Pre_Prodavci; }, {QStringLiteral("Show")}});
    report::registrujIzvestaj(
        {QStringLiteral("rptProdavciPoKupcima"), &rptProdavciPoKupcima::napravi, {}});
    // The eco-tax report and the daily catering account.
    modMetod::registruj(QStringLiteral("Pre_Eko"),
                        {[] { return new Pre_Eko; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("Pre_DPU"),
                        {[] { return new Pre_DPU; }, {QStringLiteral("Show")}});
    clsDPU::registrujProcedure();
    report::registrujIzvestaj({QStringLiteral("rptDPU"), &rptDPU::napravi, {}});
    report::registrujIzvestaj(
        {QStringLiteral("rptNajboljiPartneri"), &rptNajboljiPartneri::napravi, {}});
    // One report class serves two names: false makes the plain analysis, true the one registered
    // as rptAnalitikaZaradePoGrupama. The lambdas are needed because napravi takes an argument
    // here, while the other reports can pass its address.
    report::registrujIzvestaj({QStringLiteral("rptAnalitikaZarade"),
                               [] { return rptAnalitikaZarade::napravi(false); },
                               {}});
    report::registrujIzvestaj({QStringLiteral("rptAnalitikaZaradePoGrupama"),
                               [] { return rptAnalitikaZarade::napravi(true); },
                               {}});
}

}  // namespace zorel::reports
