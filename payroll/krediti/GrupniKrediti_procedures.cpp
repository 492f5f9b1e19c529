// The procedures of the group loans. A group loan that employee loans or payment orders still
// name is not deleted: the refusal names the table that holds them.
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "payroll/krediti/RegistracijaKredita.h"

namespace zorel::payroll {
namespace {

using namespace ParametriProcedure;

// Ends at WHERE, so a condition must be appended. The LEFT JOIN keeps a group loan without a
// matching creditor, with Pl_Naziv Null.
const char* const kKoloneGrupnih =
    "SELECT g.Gkr_Id, g.Kom_Id, g.Pl_Id, g.Gkr_Red_Br, g.Gkr_Datum, g.Gkr_Naziv, g.Gkr_Napomena, "
    "p.Pl_Naziv FROM Grupni_Krediti g LEFT JOIN Pravna_Lica p ON p.Pl_Id = g.Pl_Id WHERE ";

// The five values that the INSERT and the UPDATE share, under the names of their placeholders; the
// caller puts the firm or the key in front.
Sql::Vezivanja vrednostiGrupnogKredita(const PozivProcedure& p) {
    return {id(p, "PlId"), ceo(p, "RedBr"), datum(p, "Datum"), tekst(p, "Naziv", 150),
            tekst(p, "Napomena", 250)};
}

}  // namespace

void registrujProcedureGrupnihKredita() {
    KatalogProcedura::registruj(s("s_Grupni_Krediti_Lista"), [](PozivProcedure& p) {
        // PlId 0 makes the first half of the OR true, so the firm's loans of every creditor come
        // back; PlId 7 leaves only those with Pl_Id 7. The same value is bound again as PlId2 for
        // the second half.
        p.vratiSkup(
            p.upit(s(kKoloneGrupnih) + s("g.Kom_Id = :KomId AND (:PlId = 0 OR g.Pl_Id = :PlId2) "
                                         "ORDER BY g.Gkr_Datum, g.Gkr_Red_Br, g.Gkr_Id"),
                   {ceo(p, "KomId"), ceo(p, "PlId"), {s("PlId2"), p.pInt(s("PlId"))}}));
    });
    KatalogProcedura::registruj(s("s_Grupni_Krediti_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s(kKoloneGrupnih) + s("g.Gkr_Id = :GkrId"), {ceo(p, "GkrId")}));
    });
    KatalogProcedura::registruj(s("s_Grupni_Krediti_Dodaj"), [](PozivProcedure& p) {
        Sql::Vezivanja v{ceo(p, "KomId")};
        v += vrednostiGrupnogKredita(p);
        // RETURNING gives the new key from the INSERT itself, so no second query is needed to find
        // the row; it becomes the procedure's output.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Grupni_Krediti (Kom_Id, Pl_Id, Gkr_Red_Br, Gkr_Datum, Gkr_Naziv, "
              "Gkr_Napomena) VALUES (:KomId, :PlId, :RedBr, :Datum, :Naziv, :Napomena) "
              "RETURNING Gkr_Id"),
            v));
    });
    KatalogProcedura::registruj(s("s_Grupni_Krediti_Izmeni"), [](PozivProcedure& p) {
        Sql::Vezivanja v{ceo(p, "GkrId")};
        v += vrednostiGrupnogKredita(p);
        // Kom_Id is not in the SET list, so a change leaves the group loan in the firm it was
        // added to.
        p.izvrsi(s("UPDATE Grupni_Krediti SET Pl_Id = :PlId, Gkr_Red_Br = :RedBr, Gkr_Datum = "
                   ":Datum, Gkr_Naziv = :Naziv, Gkr_Napomena = :Napomena WHERE Gkr_Id = :GkrId"),
                 v);
    });
    KatalogProcedura::registruj(s("s_Grupni_Krediti_Brisi"), [](PozivProcedure& p) {
        const Sql::Vezivanja v{ceo(p, "GkrId")};
        // The tables are asked in this order and the first one with a row ends the procedure: a
        // loan named in both is refused with Krediti_Radnika alone. A table name cannot be bound,
        // so it is put into the text from this fixed list, while the key is bound.
        for (const char* tabela : {"Krediti_Radnika", "Virmani"})
            if (p.skalar(s("SELECT COUNT(*) FROM %1 WHERE Gkr_Id = :GkrId").arg(s(tabela)), v)
                    .toLongLong() > 0)
                throw Greska(s("s_Grupni_Krediti_Brisi"),
                             s("Grupni kredit se koristi (%1).").arg(s(tabela)));
        // Reached only when both counts were 0, since the throw above leaves the procedure.
        p.izvrsi(s("DELETE FROM Grupni_Krediti WHERE Gkr_Id = :GkrId"), v);
    });
}

}  // namespace zorel::payroll
