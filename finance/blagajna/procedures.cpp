// The procedures of the cash-desk movement kinds.
#include "data/KatalogProcedura.h"
#include "data/Sql.h"

namespace zorel::finance::blagajna {
namespace {

void reg(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// One name serves both sides: "KomId" reads the parameter "@KomId" and binds the placeholder
// ":KomId", so the two must be spelled alike in the caller and in the SQL.
Sql::Vez ceo(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pInt(QLatin1Char('@') + QLatin1String(ime))};
}
// The cut is made here as well as in the class, so it holds whichever caller supplied the text.
Sql::Vez tekst(const PozivProcedure& p, const char* ime, int sirina) {
    return {QLatin1String(ime), p.pText(QLatin1Char('@') + QLatin1String(ime)).left(sirina)};
}

}  // namespace

void registrujProcedure() {
    // Kon_Konto: the account of the firm's first scheme line that names the kind.
    reg("s_Vrste_Blagajnickih_Promena_Lista", [](PozivProcedure& p) {
        // The account is a subquery and not a join, so a kind used by several scheme lines is
        // still listed once, with the line of lowest Sh_Id, and a kind in no scheme is listed with
        // an empty account.
        p.vratiSkup(p.upit(
            QStringLiteral(
                "SELECT v.Vbp_Id, v.Vbp_NAZIV, v.Vbp_Oznaka, "
                "(SELECT k.Kon_Konto FROM Stv_Sh s JOIN Zag_Sh z ON z.Zh_Id = s.Zh_Id "
                "JOIN Konta k ON k.Kon_Id = s.Kon_Id WHERE s.Vbp_Id = v.Vbp_Id AND z.Kom_Id = "
                "v.Kom_Id "
                "ORDER BY s.Sh_Id LIMIT 1) AS Kon_Konto "
                "FROM Vrste_Blagajnickih_Promena v WHERE v.Kom_Id = :KomId ORDER BY v.Vbp_Id"),
            {ceo(p, "KomId")}));
    });
    reg("s_Vrste_Blagajnickih_Promena_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT Vbp_Id, Vbp_NAZIV, Vbp_Oznaka FROM Vrste_Blagajnickih_Promena "
                           "WHERE Vbp_Id = :VbpId"),
            {ceo(p, "VbpId")}));
    });
    reg("s_Vrste_Blagajnickih_Promena_Dodaj", [](PozivProcedure& p) {
        // RETURNING hands the new key back through the output value, which is what
        // RunSPReturnInteger gives the caller.
        p.postaviIzlaz(p.skalar(
            QStringLiteral("INSERT INTO Vrste_Blagajnickih_Promena (Kom_Id, Vbp_NAZIV, Vbp_Oznaka) "
                           "VALUES (:KomId, :Naziv, :Oznaka) RETURNING Vbp_Id"),
            {ceo(p, "KomId"), tekst(p, "Naziv", 150), tekst(p, "Oznaka", 5)}));
    });
    reg("s_Vrste_Blagajnickih_Promena_Izmeni", [](PozivProcedure& p) {
        // Kom_Id is left alone, so a kind stays with the firm that added it.
        p.izvrsi(QStringLiteral("UPDATE Vrste_Blagajnickih_Promena SET Vbp_NAZIV = :Naziv, "
                                "Vbp_Oznaka = :Oznaka WHERE Vbp_Id = :VbpId"),
                 {ceo(p, "VbpId"), tekst(p, "Naziv", 150), tekst(p, "Oznaka", 5)});
    });
    reg("s_Vrste_Blagajnickih_Promena_Brisi", [](PozivProcedure& p) {
        // Nothing here looks for cash lines that use the kind, so a refusal can only come from the
        // database itself.
        p.izvrsi(QStringLiteral("DELETE FROM Vrste_Blagajnickih_Promena WHERE Vbp_Id = :VbpId"),
                 {ceo(p, "VbpId")});
    });
    reg("s_Vrste_Blagajnickih_Promena_Daj_Id", [](PozivProcedure& p) {
        // MIN makes the choice stable: if kinds 4 and 9 of a firm carry the same mark, 4 is
        // returned each time. Without a match the query still gives one row, holding NULL, which
        // the caller must not take for a key.
        p.postaviIzlaz(p.skalar(QStringLiteral("SELECT MIN(Vbp_Id) FROM Vrste_Blagajnickih_Promena "
                                               "WHERE Kom_Id = :KomId AND Vbp_Oznaka = :Oznaka"),
                                {ceo(p, "KomId"), tekst(p, "Oznaka", 5)}));
    });
}

}  // namespace zorel::finance::blagajna
