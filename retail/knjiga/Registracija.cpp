// The book of retail receipts paid by transfer and its selection for the dispatcher; retail
// receipts as a target of payment links with their card lines.
#include "core/modMetod.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "retail/knjiga/F_Mlp_Knjiga.h"
#include "retail/knjiga/F_Mlp_Knjiga_Sel.h"

namespace zorel::retail::knjiga {
namespace {

// The customer's debit of a receipt with a buyer is what it leaves to be paid by transfer:
// its payment rows of method 1.
CiljeviUplata::Cilj ciljUplateMlp() {
    const auto S = [](const char* t) { return QString::fromLatin1(t); };
    return {S("Zim"),
            S("Zim_Rac"),
            S("Zim_Id"),
            S("Zim_Red_Br"),
            S("Zim_Datum"),
            {},
            S("Zim_Br_Dok"),
            {.opis = S("MLP"),
             .iznosIzraz = S("(SELECT SUM(p.Zrp_Iznos) FROM Zim_Rac_Placanja p WHERE p.Zim_Id = "
                             "t.Zim_Id AND p.Npl_Id = 1)"),
             .uslov = S("(t.Pl_Id IS NOT NULL OR t.Fl_Id IS NOT NULL) AND EXISTS (SELECT 1 FROM "
                        "Zim_Rac_Placanja p WHERE p.Zim_Id = t.Zim_Id AND p.Npl_Id = 1 AND "
                        "p.Zrp_Iznos <> 0)"),
             .valuta = S("Zim_Valuta"),
             .napomena = S("Zim_Napomena")}};
}

}  // namespace

void Registruj() {
    modMetod::registruj(QStringLiteral("F_Mlp_Knjiga"),
                        {[] { return new F_Mlp_Knjiga; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Mlp_Knjiga_Sel"),
                        {[] { return new F_Mlp_Knjiga_Sel; }, {QStringLiteral("Show")}});
    CiljeviUplata::registruj(ciljUplateMlp());
}

}  // namespace zorel::retail::knjiga
