// The procedures of the trade record book's manual rows (table KEPU).
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"

namespace zorel::kepu {
namespace {
using namespace ParametriProcedure;

// The name has to agree with the one clsKEPO passes to DBAccess, for example s_Kepu_Dodaj beside
// s_KEPU_Izmeni.
void regKepuProcedura(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The eight values of a row, shared by insert and update. Each name must match a placeholder in
// both statements, so a new column means a change here and in both texts.
Sql::Vezivanja redKEPU(const PozivProcedure& p) {
    return {ceo(p, "ZlgId"),         ceo(p, "RedBR"),       datum(p, "Datum"),
            tekst(p, "Opis", 500),   broj(p, "Zaduzenje"),  broj(p, "Razduzenje"),
            datum(p, "DatumUplate"), broj(p, "IznosUplate")};
}
}  // namespace

void registrujProcedure() {
    regKepuProcedura("s_Kepu_Dodaj", [](PozivProcedure& p) {
        // RETURNING hands back the key of the inserted row, which becomes the output that
        // Kepu_Dodaj returns as the new Kepu_Id.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO KEPU (Zlg_Id, Kepu_Red_Br, Kepu_Datum, Kepu_Opis, Kepu_Zaduzenje, "
              "Kepu_Razduzenje, Kepu_Datum_Uplate, Kepu_Iznos_Uplate) VALUES (:ZlgId, :RedBR, "
              ":Datum, :Opis, :Zaduzenje, :Razduzenje, :DatumUplate, :IznosUplate) RETURNING "
              "Kepu_Id"),
            redKEPU(p)));
    });
    regKepuProcedura("s_KEPU_Izmeni", [](PozivProcedure& p) {
        // The key is added to the shared values because only the WHERE needs it. A Kepu_Id that
        // does not exist matches no row and changes nothing.
        p.postaviIzlaz(p.izvrsi(
            s("UPDATE KEPU SET Zlg_Id = :ZlgId, Kepu_Red_Br = :RedBR, Kepu_Datum = :Datum, "
              "Kepu_Opis = :Opis, Kepu_Zaduzenje = :Zaduzenje, Kepu_Razduzenje = :Razduzenje, "
              "Kepu_Datum_Uplate = :DatumUplate, Kepu_Iznos_Uplate = :IznosUplate WHERE Kepu_Id "
              "= :KepuId"),
            redKEPU(p) + Sql::Vezivanja{ceo(p, "KepuId")}));
    });
    regKepuProcedura("s_KEPU_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM KEPU WHERE Kepu_Id = :KepuId"), {ceo(p, "KepuId")}));
    });
    regKepuProcedura("s_KEPU_Vidi", [](PozivProcedure& p) {
        // The left join keeps the manual row even when its location is not in Zag_Lag; Zlg_Naziv
        // is then null.
        p.vratiSkup(p.upit(
            s("SELECT k.Zlg_Id, z.Zlg_Naziv, k.Kepu_Red_Br, k.Kepu_Datum, k.Kepu_Opis, "
              "k.Kepu_Zaduzenje, k.Kepu_Razduzenje, k.Kepu_Datum_Uplate, k.Kepu_Iznos_Uplate FROM "
              "KEPU k LEFT JOIN Zag_Lag z ON z.Zlg_Id = k.Zlg_Id WHERE k.Kepu_Id = :KepuId"),
            {ceo(p, "KepuId")}));
    });
}

}  // namespace zorel::kepu
