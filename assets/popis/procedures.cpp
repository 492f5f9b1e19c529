// The reading procedures of the asset stocktaking: a header or the firm's headers with the names
// of their unit and location, a line with its asset, a header's lines for the grid and for the
// print. The counted value divides by the book quantity, 1 when that is 0.
#include "assets/popis/Popis.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"

namespace zorel::assets {
namespace {

#define S QStringLiteral

using namespace ParametriProcedure;

// The left joins keep headers without a unit or a location; their names then come back null. The
// text ends in a blank because the procedures append their WHERE directly to it.
const char* const kZaglavljaPopisaOS =
    "SELECT z.*, oj.Oj_Sifra, oj.Oj_Naziv, l.Los_Red_Br, l.Los_NAZIV AS Los_Naziv "
    "FROM Zag_Popis_OS z "
    "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = z.Oj_Id "
    "LEFT JOIN Lokacije_OS l ON l.Los_Id = z.Los_Id ";

// Scales the book value by the counted share: book 4, counted 8, value 100 gives 200. With book 0
// the divisor becomes 1, so counted 3 at value 100 gives 300 instead of a division by zero.
// rptOSPopis::VrednostPopisa uses the same formula; change both together.
const char* const kVrednostiPopisaOS =
    "s.Spos_Vrednost AS Vrednost_Knj, "
    "s.Spos_Stanje_Popis / (CASE s.Spos_Stanje_Knj WHEN 0 THEN 1 ELSE s.Spos_Stanje_Knj END) "
    "* s.Spos_Vrednost AS Vrednost_Popis";

void regPopisOS(const char* ime, Procedura f) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(f));
}

}  // namespace

// The stocktaking classes call these procedures by name and read the results by column name, so a
// renamed procedure, parameter or column must be changed on both sides.
void registrujProcedurePopisa() {
    regPopisOS("s_Zag_Popis_OS_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kZaglavljaPopisaOS) + S("WHERE z.Zpos_Id = :ZposId"),
                           {ceo(p, "ZposId")}));
    });
    // Zpos_Id settles the order of headers sharing an ordinal, which can happen since ordinals
    // repeat from year to year.
    regPopisOS("s_Zag_Popis_OS_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kZaglavljaPopisaOS) +
                               S("WHERE z.Kom_Id = :KomId ORDER BY z.Zpos_Red_Br, z.Zpos_Id"),
                           {ceo(p, "KomId")}));
    });
    // Does not join the account, so a line left out of the grid list can still be read by its id.
    // The asset is an inner join: a line without one yields no row, and PostaviSvojstva returns
    // false.
    regPopisOS("s_Stv_Popis_OS_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(S("SELECT s.*, o.Os_Red_Br, o.Os_Inventarni_Broj, o.Os_Naziv, ") +
                               QLatin1String(kVrednostiPopisaOS) +
                               S(" FROM Stv_Popis_OS s JOIN Osnovna_Sredstva o ON o.Os_Id = "
                                 "s.Os_Id WHERE s.Spos_Id = :SposId"),
                           {ceo(p, "SposId")}));
    });
    // An asset without an account is not listed.
    regPopisOS("s_Stv_Popis_OS_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(S("SELECT s.*, o.Os_Red_Br, o.Os_Inventarni_Broj, o.Os_Naziv, "
                             "k.Kon_Konto, ") +
                               QLatin1String(kVrednostiPopisaOS) +
                               S(" FROM Stv_Popis_OS s JOIN Osnovna_Sredstva o ON o.Os_Id = "
                                 "s.Os_Id JOIN Konta k ON k.Kon_Id = o.Kon_Id "
                                 "WHERE s.Zpos_Id = :ZposId ORDER BY o.Os_Red_Br, s.Spos_Id"),
                           {ceo(p, "ZposId")}));
    });
    // The account, category and unit of measure are left joins, so the print keeps lines of assets
    // lacking them, including those the grid list drops for want of an account.
    regPopisOS("s_Stv_Popis_OS_Stampa", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(S("SELECT o.Os_Red_Br, o.Os_Inventarni_Broj, ka.Kaos_Naziv, o.Os_Naziv, "
                     "jm.Jm_Oznaka, s.Spos_Stanje_Knj, s.Spos_Stanje_Popis, s.Spos_Vrednost, "
                     "k.Kon_Konto, s.Spos_Id FROM Stv_Popis_OS s "
                     "JOIN Osnovna_Sredstva o ON o.Os_Id = s.Os_Id "
                     "JOIN Zag_Popis_OS z ON z.Zpos_Id = s.Zpos_Id "
                     "LEFT JOIN Kategorije_OS ka ON ka.Kaos_Id = o.Kaos_Id "
                     "LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = o.Jm_Id "
                     "LEFT JOIN Konta k ON k.Kon_Id = o.Kon_Id "
                     "WHERE s.Zpos_Id = :ZposId ORDER BY o.Os_Inventarni_Broj, s.Spos_Id"),
                   {ceo(p, "ZposId")}));
    });
}

#undef S

}  // namespace zorel::assets
