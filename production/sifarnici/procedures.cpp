// The procedures of the operations and their links to phases. An operation goes with its
// links; one that a bill or a work order names is refused by the schema's references.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"

namespace zorel::production::sifarnici {
namespace {

using namespace ParametriProcedure;

void regSifarniciProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(s(ime), std::move(p));
}

// A null scalar becomes -1, so an insert that returned no row gives the caller -1; a returned id
// such as 12 passes unchanged.
void izlazIliMinusSifarniciProcedures(PozivProcedure& p, const QVariant& v) {
    p.postaviIzlaz(v.isNull() ? QVariant(-1) : v);
}

// Shared head of the list and the single read. It ends in a space so a WHERE or ORDER BY can
// follow directly; the left join keeps an operation without a matching unit, with Jm_Oznaka null.
const char* kOperacije =
    "SELECT o.Op_Id, o.Jm_Id, j.Jm_Oznaka, o.Op_Sifra, o.Op_Naziv AS Op_NAZIV, o.Op_Cena, "
    "o.Op_Opis, o.Op_Fiksan, o.Op_Norma FROM Operacije o "
    "LEFT JOIN Jedinice_Mere j ON j.Jm_Id = o.Jm_Id ";

// The seven values the INSERT and the UPDATE have in common. A new column needs its binding here
// and its placeholder in both statements.
Sql::Vezivanja podaciSifarniciProcedures(const PozivProcedure& p) {
    return {id(p, "JmId"),         tekst(p, "Sifra", 3), tekst(p, "Naziv", 50), broj(p, "Cena"),
            tekst(p, "Opis", 255), logicki(p, "Fiksan"), broj(p, "Norma")};
}

}  // namespace

void registrujProcedure() {
    regSifarniciProcedures("s_Operacije_Lista", [](PozivProcedure& p) {
        // IN gives an operation once even when it is linked to the phase twice, where a join would
        // repeat it. The return keeps the full list below from being given as well.
        if (p.pInt(s("FzId")) > 0)
            return p.vratiSkup(
                p.upit(s(kOperacije) + s("WHERE o.Op_Id IN (SELECT f.Op_Id FROM Operacije_Faze "
                                         "f WHERE f.Fz_Id = :FzId) ORDER BY o.Op_Sifra, o.Op_Id"),
                       {ceo(p, "FzId")}));
        // Reached for FzId 0 or below. Op_Id settles the order of operations that share a code.
        p.vratiSkup(p.upit(s(kOperacije) + s("ORDER BY o.Op_Sifra, o.Op_Id"), {}));
    });
    regSifarniciProcedures("s_Operacije_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s(kOperacije) + s("WHERE o.Op_Id = :OpId"), {ceo(p, "OpId")}));
    });
    regSifarniciProcedures("s_Operacije_Dodaj", [](PozivProcedure& p) {
        izlazIliMinusSifarniciProcedures(
            p, p.skalar(s("INSERT INTO Operacije (Jm_Id, Op_Sifra, Op_Naziv, Op_Cena, "
                          "Op_Opis, Op_Fiksan, Op_Norma) VALUES (:JmId, :Sifra, :Naziv, "
                          ":Cena, :Opis, :Fiksan, :Norma) RETURNING Op_Id"),
                        podaciSifarniciProcedures(p)));
    });
    regSifarniciProcedures("s_Operacije_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = podaciSifarniciProcedures(p);
        // OpId is added for the WHERE alone; the insert has no such placeholder.
        v.push_back(ceo(p, "OpId"));
        p.izvrsi(s("UPDATE Operacije SET Jm_Id = :JmId, Op_Sifra = :Sifra, Op_Naziv = :Naziv, "
                   "Op_Cena = :Cena, Op_Opis = :Opis, Op_Fiksan = :Fiksan, Op_Norma = :Norma "
                   "WHERE Op_Id = :OpId"),
                 v);
    });
    regSifarniciProcedures("s_Operacije_Brisi", [](PozivProcedure& p) {
        // The links go first, because they refer to the operation removed next.
        p.izvrsi(s("DELETE FROM Operacije_Faze WHERE Op_Id = :OpId"), {ceo(p, "OpId")});
        p.izvrsi(s("DELETE FROM Operacije WHERE Op_Id = :OpId"), {ceo(p, "OpId")});
    });
    regSifarniciProcedures("s_Operacije_Faze_Lista", [](PozivProcedure& p) {
        // The inner join leaves out a link whose phase does not exist. Of_Id identifies the link,
        // and s_Operacije_Brisi_Fazu takes it.
        p.vratiSkup(p.upit(s("SELECT f.Of_Id, z.Fz_Id, z.Fz_Red_Br, z.Fz_Naziv AS Fz_NAZIV "
                             "FROM Operacije_Faze f JOIN Faze z ON z.Fz_Id = f.Fz_Id "
                             "WHERE f.Op_Id = :OpId ORDER BY z.Fz_Red_Br, f.Of_Id"),
                           {ceo(p, "OpId")}));
    });
    regSifarniciProcedures("s_Operacije_Dodaj_Fazu", [](PozivProcedure& p) {
        izlazIliMinusSifarniciProcedures(
            p, p.skalar(s("INSERT INTO Operacije_Faze (Op_Id, Fz_Id) VALUES (:OpId, "
                          ":FzId) RETURNING Of_Id"),
                        {ceo(p, "OpId"), ceo(p, "FzId")}));
    });
    regSifarniciProcedures("s_Operacije_Brisi_Fazu", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Operacije_Faze WHERE Of_Id = :OfId"), {ceo(p, "OfId")});
    });
}

}  // namespace zorel::production::sifarnici
