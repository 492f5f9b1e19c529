// The procedures of the pre-invoices (Zi_Pred) and their items (Si_Pred): add and change as
// the declaration writes them, and the view of one header or item with the names it shows.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/predracuni/Predracun.h"
#include "sales/predracuni/UpitiPredracuna.h"

namespace zorel::sales::predracuni {
namespace {
using namespace ParametriProcedure;

void regPredracuna(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

}  // namespace

void registrujProcedure() {
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kZipr);
    dokument::registrujDodaj(s("s_Zi_Pred_Dodaj"), kTabelaZipr, zaglavlje,
                             {dokument::firmaDokumenta()});
    dokument::registrujIzmeni(s("s_Zi_Pred_Izmeni"), kTabelaZipr, zaglavlje);
    regPredracuna("s_Zi_Pred_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kZaglavljePredracuna) + s(" WHERE z.Zipr_Id = :ZiprId"),
                           {ceo(p, "ZiprId")}));
    });
    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(kSipr);
    dokument::registrujDodaj(s("s_Si_Pred_Dodaj"), kTabelaSipr, stavke);
    dokument::registrujIzmeni(s("s_Si_Pred_Izmeni"), kTabelaSipr, stavke);
    regPredracuna("s_Si_Pred_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kStavkePredracuna) + s(" WHERE si.Sipr_Id = :SiprId"),
                           {ceo(p, "SiprId")}));
    });
}

}  // namespace zorel::sales::predracuni
