// Outgoing pre-invoices: the tables and the procedures of the header and its items, the
// repeated numbers an upgrade kept, the chooser, the header and item dialogs, the two registers,
// the declared document, the pre-invoice as a payment target with its card lines, and the stock its
// open items hold back.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Tekst.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "sales/predracuni/F_Zipr_Det.h"
#include "sales/predracuni/F_Zipr_Izbor.h"
#include "sales/predracuni/F_Zipr_Lista.h"
#include "sales/predracuni/F_Zipr_Stampa_Lista.h"
#include "sales/predracuni/F_Zipr_Stavka_Det.h"
#include "sales/predracuni/Predracun.h"
#include "sales/predracuni/rptZIPR.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/pozicije/Rezervacije.h"
#include "ui/IzborOkvir.h"

namespace zorel::sales::predracuni {

void registrujProcedure();

void Registruj() {
    Shema::registruj({QStringLiteral("sales.predracuni"),
                      57,
                      QStringLiteral(":/sales/predracuni/schema.sql"),
                      {}});
    PonovljeniBrojevi::registruj(QStringLiteral("ZIPR"), QStringLiteral("Zi_Pred"),
                                 QStringLiteral("Zipr_Br_Dok"),
                                 QStringLiteral("Zipr_Br_Dok_Ponovljen"));
    registrujProcedure();
    rptZIPR::Registruj();
    IzborOkvir::registruj(F_Zipr_Izbor, {QStringLiteral("Show")});
    modMetod::registruj(QStringLiteral("F_Zipr_Det"),
                        {[] { return new F_Zipr_Det; }, {QStringLiteral("Show")}});
    // The menu's entry by name: the open wholesale window, else a new one.
    modMetod::registruj(QStringLiteral("F_Zipr_Lista"),
                        {[] { return new F_Zipr_Lista; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Zipr_Stampa_Lista"),
                        {[] { return new F_Zipr_Stampa_Lista; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Zipr_Stavka_Det"),
                        {[] { return new F_Zipr_Stavka_Det; }, {QStringLiteral("Show")}});
    dokumenti::registruj({.kod = QStringLiteral("ZIPR"), .deklaracija = opisPredracuna()});
    CiljeviUplata::registruj({s("Zipr"),
                              s("Zi_Pred"),
                              s("Zipr_Id"),
                              s("Zipr_Red_Br"),
                              s("Zipr_Datum"),
                              s("Zipr_Kurs"),
                              s("Zipr_Br_Dok"),
                              {.opis = s("IP"),
                               .predracun = true,
                               .iznos = s("Zipr_Vrednost"),
                               .valuta = s("Zipr_Valuta"),
                               .napomena = s("Zipr_Napomena"),
                               .valId = s("Val_Id")}});
    // The items of wholesale pre-invoices that no invoice points to, until their validity ends.
    Rezervacije::registruj(
        {Rezervacije::Vrsta::Predracuni, s("Predracuni"),
         s("SELECT z.Zlg_Id, si.Rob_Id, z.Zipr_Datum AS Datum, z.Zipr_Rok_Vazenja AS Vazi_Do, "
           "si.Sipr_Kolicina AS Kolicina FROM Si_Pred si JOIN Zi_Pred z ON z.Zipr_Id = "
           "si.Zipr_Id WHERE COALESCE(z.Zlg_Id, 0) > 0 AND NOT EXISTS (SELECT 1 FROM Zi_Rac r "
           "WHERE r.Zipr_Id = z.Zipr_Id)")});
}

}  // namespace zorel::sales::predracuni
