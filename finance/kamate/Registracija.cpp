// Interest calculations: schema, procedures, the payment-link target and card line "KAM", and
// the forms, and the repeated numbers an upgrade kept.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Tekst.h"
#include "finance/kamate/F_Obracun_Kamata_Det.h"
#include "finance/kamate/F_Obracun_Kamata_Lista.h"
#include "finance/kamate/F_Obracun_Kamata_Sel.h"
#include "finance/kamate/rptObracunKamata.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::finance::kamate {

void registrujProcedure();

namespace {

// An internal calculation's interest is a debit of the debtor, dated by the calculation; a
// service calculation is made for a partner on a debt that is not the firm's. The interest is
// summed for the calculations read, not for every calculation before one partner's are found.
QString kartica() {
    return s("SELECT z.Kom_Id, z.Pl_Id, z.Fl_Id, z.Zok_Datum AS Datum, z.Zok_Datum AS "
             "Datum_Knjizenja, z.Zok_Datum_Do AS Datum_Valute, 'KAM' AS Opis, z.Zok_Red_Br AS "
             "Red_Br, z.Zok_Br_Dok AS Br_Dok, '' AS Lager, ") +
           IzvoriPlKartice::strane(s("COALESCE((SELECT SUM(k.Sok_Kamata) FROM "
                                     "Stavke_Obracuna_Kamata k WHERE k.Zok_Id = z.Zok_Id), 0)"),
                                   false, "Duguje", "Potrazuje") +
           s(", z.Zok_Id AS Id, z.Zok_Napomena AS Napomena, NULL AS Val_Id, NULL AS Kurs, 0 AS "
             "Duguje_Dev, 0 AS Potrazuje_Dev FROM Zaglavlja_Obracuna_Kamata z WHERE z.Zok_Interni "
             "<> 0");
}

}  // namespace

void Registruj() {
    report::registrujIzvestaj({QStringLiteral("rptObracunKamata"), &rptObracunKamata::napravi, {}});
    Shema::registruj({s("finance.kamate"), 81, s(":/finance/kamate/schema.sql"), {}});
    PonovljeniBrojevi::registruj(s("KAM"), s("Zaglavlja_Obracuna_Kamata"), s("Zok_Br_Dok"),
                                 s("Zok_Br_Dok_Ponovljen"));
    registrujProcedure();
    CiljeviUplata::registruj(CiljeviUplata::Cilj{s("Zok"),
                                                 s("Zaglavlja_Obracuna_Kamata"),
                                                 s("Zok_Id"),
                                                 s("Zok_Red_Br"),
                                                 s("Zok_Datum"),
                                                 {},
                                                 s("Zok_Br_Dok")});
    IzvoriPlKartice::registruj(s("Obracun_Kamata"), {kartica(), IzvoriPlKartice::Strana::Kupac});
    modMetod::registruj(s("F_Obracun_Kamata_Lista"),
                        {[] { return new F_Obracun_Kamata_Lista; }, {s("Show")}});
    modMetod::registruj(s("F_Obracun_Kamata_Det"), {[] { return new F_Obracun_Kamata_Det; }, {}});
    modMetod::registruj(s("F_Obracun_Kamata_Sel"), {[] { return new F_Obracun_Kamata_Sel; }, {}});
}

}  // namespace zorel::finance::kamate
