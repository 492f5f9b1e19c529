// The procedures of the cash-discount rules.
#include "data/KatalogProcedura.h"

namespace zorel::sales::izlazne {
namespace {

QString s(const char* t) { return QLatin1String(t); }

const char* kKolone =
    "SELECT k.Ksk_Id, k.Kom_Id, k.Pl_Id, k.Zir_Id, k.Grp_Id, g.Grp_Naziv AS Grp_NAZIV, k.Rob_Id, "
    "r.Rob_NAZIV, k.Ksk_Za_Valutu, k.Ksk_Rok_Od, k.Ksk_Rok_Do, k.Ksk_Procenat "
    "FROM Kassas_Konto k LEFT JOIN Grupe_Roba g ON g.Grp_Id = k.Grp_Id "
    "LEFT JOIN Roba r ON r.Rob_Id = k.Rob_Id ";

Sql::Vezivanja vrednosti(const PozivProcedure& p) {
    return {{s("ZaValutu"), p.p(s("@ZaValutu")).toBool()},
            {s("RokOd"), p.pInt(s("@RokOd"))},
            {s("RokDo"), p.pInt(s("@RokDo"))},
            {s("Procenat"), p.pDouble(s("@Procenat"))}};
}

}  // namespace

void registrujProcedure() {
    // One level: the firm's own rules (0, 0), a buyer's (buyer, 0) or an invoice's (0, invoice).
    KatalogProcedura::registruj(s("s_Kassas_Konto_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QLatin1String(kKolone) + s("WHERE k.Kom_Id = :KomId AND COALESCE(k.Pl_Id, 0) = :PlId "
                                       "AND COALESCE(k.Zir_Id, 0) = :ZirId ORDER BY k.Ksk_Id"),
            {{s("KomId"), p.pInt(s("@KomId"))},
             {s("PlId"), qMax(0, p.pInt(s("@PlId")))},
             {s("ZirId"), qMax(0, p.pInt(s("@ZirId")))}}));
    });
    KatalogProcedura::registruj(s("s_Kassas_Konto_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kKolone) + s("WHERE k.Ksk_Id = :KskId"),
                           {{s("KskId"), p.pInt(s("@KskId"))}}));
    });
    KatalogProcedura::registruj(s("s_Kassas_Konto_Dodaj"), [](PozivProcedure& p) {
        Sql::Vezivanja v = vrednosti(p);
        v += {{s("KomId"), p.pNull(s("@KomId"))},
              {s("PlId"), p.pNull(s("@PlId"))},
              {s("ZirId"), p.pNull(s("@ZirId"))},
              {s("GrpId"), p.pNull(s("@GrpId"))},
              {s("RobId"), p.pNull(s("@RobId"))}};
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Kassas_Konto (Kom_Id, Pl_Id, Zir_Id, Grp_Id, Rob_Id, Ksk_Za_Valutu, "
              "Ksk_Rok_Od, Ksk_Rok_Do, Ksk_Procenat) VALUES (:KomId, :PlId, :ZirId, :GrpId, "
              ":RobId, :ZaValutu, :RokOd, :RokDo, :Procenat) RETURNING Ksk_Id"),
            v));
    });
    KatalogProcedura::registruj(s("s_Kassas_Konto_Izmeni"), [](PozivProcedure& p) {
        Sql::Vezivanja v = vrednosti(p);
        v.push_back({s("KskId"), p.pInt(s("@KskId"))});
        p.izvrsi(s("UPDATE Kassas_Konto SET Ksk_Za_Valutu = :ZaValutu, Ksk_Rok_Od = :RokOd, "
                   "Ksk_Rok_Do = :RokDo, "
                   "Ksk_Procenat = :Procenat WHERE Ksk_Id = :KskId"),
                 v);
    });
    KatalogProcedura::registruj(s("s_Kassas_Konto_Brisi"), [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Kassas_Konto WHERE Ksk_Id = :KskId"),
                 {{s("KskId"), p.pInt(s("@KskId"))}});
    });
}

}  // namespace zorel::sales::izlazne
