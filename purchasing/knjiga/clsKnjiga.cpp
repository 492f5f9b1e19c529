// The book's members that the goods invoices call, and their procedures.
#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/KatalogProcedura.h"
#include "data/RecordSet.h"
#include "purchasing/knjiga/KnjigaUlaznih.h"
#include "purchasing/knjiga/TipoviUlaznihRacuna.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/ulazne/GrupeTroskova.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {}  // namespace

bool clsZurKnjiga::SabiranjeTroskova(int zurId) {
    return dba_.RunSP(s("s_Zu_Rac_Sabiranje_Troskova"), {parametri::ceo("@ZurId", zurId)});
}

namespace purchasing::knjiga {

void registrujProcedure() {
    sifarnici::registruj(TipoviUlaznihRacuna());
    knjigaUlaznih::registrujListu();
    // The split's rows and the goods groups it lacks (non-deductible goods without a cost
    // type), which the invoice's value counts all the same.
    KatalogProcedura::registruj(s("s_Zu_Rac_Sabiranje_Troskova"), [](PozivProcedure& p) {
        const int zurId = p.pInt(s("@ZurId"));
        const GrupeTroskova::Iznos bez = GrupeTroskova::nepokriveniIznos(p.db(), zurId);
        const bool imaBez = bez.iznos != 0 || bez.porez != 0;
        using modStandardneFunkcije::DajBrojPolja;
        const RecordSet zbir = p.upit(s("SELECT COUNT(*) AS Broj, SUM(Ut_Iznos) AS Iznos, "
                                        "SUM(Ut_Porez) AS Porez FROM UR_Troskovi WHERE Zur_Id = "
                                        ":ZurId"),
                                      {{s("ZurId"), zurId}});
        if (!imaBez && DajBrojPolja(zbir.value(s("Broj"))) == 0) return;
        // The sums of the rows, each to the cent, are stored to the cent.
        p.izvrsi(
            s("UPDATE Zu_Rac SET Zur_Vrednost = :Iznos, Zur_Porez = :Porez WHERE Zur_Id = "
              ":ZurId"),
            {{s("Iznos"), ZaokruziNaParno(DajBrojPolja(zbir.value(s("Iznos"))) + bez.iznos, 2)},
             {s("Porez"), ZaokruziNaParno(DajBrojPolja(zbir.value(s("Porez"))) + bez.porez, 2)},
             {s("ZurId"), zurId}});
    });
}

}  // namespace purchasing::knjiga
}  // namespace zorel
