// The book's members that the goods invoices call, and their procedures.
#include "core/Parametri.h"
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
        p.izvrsi(s("UPDATE Zu_Rac SET "
                   "Zur_Vrednost = COALESCE((SELECT SUM(Ut_Iznos) FROM UR_Troskovi t WHERE "
                   "t.Zur_Id = Zu_Rac.Zur_Id), 0) + :BezIznos, "
                   "Zur_Porez = COALESCE((SELECT SUM(Ut_Porez) FROM UR_Troskovi t WHERE t.Zur_Id "
                   "= Zu_Rac.Zur_Id), 0) + :BezPorez "
                   "WHERE Zur_Id = :ZurId AND (:Ima <> 0 OR EXISTS (SELECT 1 FROM UR_Troskovi t "
                   "WHERE t.Zur_Id = Zu_Rac.Zur_Id))"),
                 {{s("BezIznos"), bez.iznos},
                  {s("BezPorez"), bez.porez},
                  {s("ZurId"), zurId},
                  {s("Ima"), imaBez ? 1 : 0}});
    });
}

}  // namespace purchasing::knjiga
}  // namespace zorel
