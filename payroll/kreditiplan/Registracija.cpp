#include "payroll/kreditiplan/Registracija.h"

#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Tekst.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "payroll/kreditiplan/F_Rate_Izbor.h"

namespace zorel::payroll {
namespace {

// The loan on its creditor's card, a credit of its value ("KRE"); each instalment on its user's
// card, a debit of its total in dinars (a foreign loan's total through the loan's rate), due on
// its date ("RATA").
QString karticaKredita() {
    return s("SELECT k.Kom_Id, k.Pl_Id_Kreditor AS Pl_Id, NULL AS Fl_Id, k.Kre_Datum AS Datum, "
             "k.Kre_Datum AS Datum_Knjizenja, NULL AS Datum_Valute, 'KRE' AS Opis, k.Kre_Red_Br "
             "AS Red_Br, k.Kre_Partija AS Br_Dok, '' AS Lager, ") +
           IzvoriPlKartice::strane(s("k.Kre_Vrednost"), true, "Duguje", "Potrazuje") +
           s(", k.Kre_Id AS Id, '' AS Napomena, NULL AS Val_Id, NULL AS Kurs, 0 AS Duguje_Dev, 0 "
             "AS Potrazuje_Dev FROM Krediti k");
}

QString karticaRata() {
    return s("SELECT k.Kom_Id, k.Pl_Id_Korisnik AS Pl_Id, k.Fl_Id_Korisnik AS Fl_Id, "
             "r.Rata_Datum AS Datum, r.Rata_Datum AS Datum_Knjizenja, r.Rata_Datum AS "
             "Datum_Valute, 'RATA' AS Opis, r.Rata_Red_Br AS Red_Br, k.Kre_Partija AS Br_Dok, '' "
             "AS Lager, ") +
           IzvoriPlKartice::strane(s("(r.Rata_Iznos + r.Rata_Iznos_U_Devizi * k.Kre_Kurs)"), false,
                                   "Duguje", "Potrazuje") +
           s(", r.Rata_Id AS Id, r.Rata_Napomena AS Napomena, NULL AS Val_Id, NULL AS Kurs, 0 AS "
             "Duguje_Dev, 0 AS Potrazuje_Dev FROM Rate r JOIN Krediti k ON k.Kre_Id = r.Kre_Id");
}

}  // namespace

void registrujKreditnePlanove() {
    // After the loan types.
    Shema::registruj({s("payroll.kreditiplan"), 99, s(":/payroll/kreditiplan/schema.sql"), {}});
    registrujProcedureKreditnihPlanova();
    // A loan closed by payment links.
    CiljeviUplata::registruj(
        {s("Kre"), s("Krediti"), s("Kre_Id"), s("Kre_Red_Br"), s("Kre_Datum"), s("Kre_Kurs"), {}});
    IzvoriPlKartice::registruj(s("Krediti"),
                               {karticaKredita(), IzvoriPlKartice::Strana::Dobavljac});
    IzvoriPlKartice::registruj(s("Rate_Kredita"), {karticaRata(), IzvoriPlKartice::Strana::Kupac});
    modMetod::registruj(s("F_Rate_Izbor"), {[]() -> QObject* { return new F_Rate_Izbor; }, {}});
}

}  // namespace zorel::payroll
