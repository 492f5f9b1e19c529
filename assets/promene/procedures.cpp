// The procedures of the location changes: the writers (declared fields), the list, the view,
// the summary by units, the posting's two steps and the checks the asset screens make.
#include "assets/promene/clsPromeneLokacijaOS.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"

namespace zorel::assets {
namespace {

#define S QStringLiteral

using namespace ParametriProcedure;

// The changes "p" with their asset "o" and the names of their units and locations.
const char* const kPromeneSaNazivima =
    " FROM Promene_Lokacija_OS p JOIN Osnovna_Sredstva o ON o.Os_Id = p.Os_Id "
    "LEFT JOIN Organizacione_Jedinice oi ON oi.Oj_Id = p.Oj_Id_Izvor "
    "LEFT JOIN Organizacione_Jedinice op ON op.Oj_Id = p.Oj_Id_Ponor "
    "LEFT JOIN Lokacije_OS li ON li.Los_Id = p.Los_Id_Izvor "
    "LEFT JOIN Lokacije_OS lp ON lp.Los_Id = p.Los_Id_Ponor ";

// Relies on the aliases o, oi, op, li and lp of kPromeneSaNazivima, so the two are used together.
// Units and locations come through left joins: a change without one still appears, with a null
// name, whereas a change without its asset does not.
const char* const kNaziviPromene =
    "o.Os_Inventarni_Broj, o.Os_Naziv, oi.Oj_Naziv AS Oj_Izvor, op.Oj_Naziv AS Oj_Ponor, "
    "li.Los_NAZIV AS Lok_Izvor, lp.Los_NAZIV AS Lok_Ponor";

// The firm's changes of the days :Od to :Do (the end by day).
const char* const kPeriodPromena =
    "p.Kom_Id = :KomId AND p.Plos_Datum >= :Od AND p.Plos_Datum < :Posle ";

// Gives the three values kPeriodPromena names, as a half-open range of whole days. An end of
// 31.3.2024 15:00 gives :Posle = 1.4.2024 00:00, so a change dated 31.3. at 23:59 is still inside.
Sql::Vezivanja periodPromena(const PozivProcedure& p) {
    return {ceo(p, "KomId"),
            {S("Od"), p.pDatum(S("Od")).date().startOfDay()},
            {S("Posle"), p.pDatum(S("Do")).date().addDays(1).startOfDay()}};
}

void regPromene(const char* ime, Procedura f) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(f));
}

}  // namespace

// Enters the procedures under the names clsPromeneLokacijaOS calls, so a name or a parameter has
// to change in both places. Parameters lose their sign on the way: "@PlosId" there is read as
// "PlosId" here.
void registrujProcedurePromena() {
    // One description of the declared fields serves both the insert and the update, so that a
    // field added to kPromenaLokacije reaches both. The firm is handed to the insert alone.
    const std::vector<dokument::OpisPolja> polja = dokument::opisi(kPromenaLokacije);
    dokument::registrujDodaj(S("s_Promene_Lokacija_OS_Dodaj"), kTabelaPromenaLokacije, polja,
                             {dokument::firmaDokumenta()});
    dokument::registrujIzmeni(S("s_Promene_Lokacija_OS_Izmeni"), kTabelaPromenaLokacije, polja);
    // A posted change stays.
    regPromene("s_Promene_Lokacija_OS_Brisi", [](PozivProcedure& p) {
        // A null mark counts as unposted, so such a change can be deleted. For a posted one the
        // condition matches no row and nothing is removed.
        p.postaviIzlaz(p.izvrsi(S("DELETE FROM Promene_Lokacija_OS WHERE Plos_Id = :PlosId "
                                  "AND COALESCE(Plos_Proknjizeno, 0) = 0"),
                                {ceo(p, "PlosId")}));
    });
    regPromene("s_Promene_Lokacija_OS_Lista", [](PozivProcedure& p) {
        // An empty bound (also one given as Null) is none.
        const QString od = p.pText(S("InvBrojOd")).trimmed() + QString(QLatin1String(""));
        // Trimming makes a bound of spaces alone count as empty too, and keeps outer spaces out of
        // the comparison.
        const QString do_ = p.pText(S("InvBrojDo")).trimmed() + QString(QLatin1String(""));
        Sql::Vezivanja v = periodPromena(p);
        // Each filter is bound as a switch and as a value, under separate names so that each
        // placeholder occurs once in the text. With unit 0 the switch makes the condition true for
        // all rows, also those with a null unit; with unit 5 only rows of unit 5 pass.
        v << Sql::Vez{S("Izvor"), p.pInt(S("OjIdIzvor"))} << ceo(p, "OjIdIzvor")
          << Sql::Vez{S("Ponor"), p.pInt(S("OjIdPonor"))} << ceo(p, "OjIdPonor")
          << Sql::Vez{S("SaOd"), int(!od.isEmpty())} << Sql::Vez{S("InvOd"), od}
          << Sql::Vez{S("SaDo"), int(!do_.isEmpty())} << Sql::Vez{S("InvDo"), do_};
        // Both inventory bounds belong to the range. Plos_Id closes the ordering, so changes with
        // the same date and ordinal keep a fixed order between calls.
        p.vratiSkup(p.upit(
            S("SELECT p.Plos_Id, p.Os_Id, p.Oj_Id_Izvor, p.Oj_Id_Ponor, ") +
                QLatin1String(kNaziviPromene) +
                S(", p.Plos_Red_Br, p.Plos_Br_Dok, p.Plos_Datum, p.Plos_Kolicina, "
                  "p.Plos_Proknjizeno, p.Plos_Nabavna_Vrednost, p.Plos_Otpisana_Vrednost") +
                QLatin1String(kPromeneSaNazivima) + S("WHERE ") + QLatin1String(kPeriodPromena) +
                S("AND (:Izvor = 0 OR p.Oj_Id_Izvor = :OjIdIzvor) "
                  "AND (:Ponor = 0 OR p.Oj_Id_Ponor = :OjIdPonor) "
                  "AND (:SaOd = 0 OR o.Os_Inventarni_Broj >= :InvOd) "
                  "AND (:SaDo = 0 OR o.Os_Inventarni_Broj <= :InvDo) "
                  "ORDER BY p.Plos_Datum, p.Plos_Red_Br, p.Plos_Id"),
            v));
    });
    regPromene("s_Promene_Lokacija_OS_Vidi", [](PozivProcedure& p) {
        // Proknjizi reads the mark, quantity, date, asset and source unit from this row, so p.*
        // can't be narrowed without keeping those columns.
        p.vratiSkup(p.upit(S("SELECT p.*, ") + QLatin1String(kNaziviPromene) +
                               QLatin1String(kPromeneSaNazivima) + S("WHERE p.Plos_Id = :PlosId"),
                           {ceo(p, "PlosId")}));
    });
    // The posted changes by source and target unit (what passed between them).
    regPromene("s_Promene_Lokacija_OS_Grupno", [](PozivProcedure& p) {
        // A null value counts as 0 in the sums: changes of 1000 less 400 and 500 less null give
        // 1500, 400 and 1100. Grouping by id as well as by name keeps two units with the same name
        // on separate lines. The order by source name keeps together the rows that the report
        // gathers into one group.
        p.vratiSkup(p.upit(
            S("SELECT oi.Oj_Naziv AS Oj_Izvor, op.Oj_Naziv AS Oj_Ponor, "
              "SUM(COALESCE(p.Plos_Nabavna_Vrednost, 0)) AS Nabavna_Vrednost, "
              "SUM(COALESCE(p.Plos_Otpisana_Vrednost, 0)) AS Otpisana_Vrednost, "
              "SUM(COALESCE(p.Plos_Nabavna_Vrednost, 0) - COALESCE(p.Plos_Otpisana_Vrednost, 0)) "
              "AS Trenutna_Vrednost FROM Promene_Lokacija_OS p "
              "LEFT JOIN Organizacione_Jedinice oi ON oi.Oj_Id = p.Oj_Id_Izvor "
              "LEFT JOIN Organizacione_Jedinice op ON op.Oj_Id = p.Oj_Id_Ponor WHERE ") +
                QLatin1String(kPeriodPromena) +
                S("AND p.Plos_Proknjizeno <> 0 "
                  "GROUP BY p.Oj_Id_Izvor, oi.Oj_Naziv, p.Oj_Id_Ponor, op.Oj_Naziv "
                  "ORDER BY oi.Oj_Naziv, p.Oj_Id_Izvor, op.Oj_Naziv, p.Oj_Id_Ponor"),
            periodPromena(p)));
    });
    regPromene("s_Promene_Lokacija_OS_Proknjizi", [](PozivProcedure& p) {
        // Only stores what it is given: the quantity check, the shares and the earlier unposting
        // are the work of clsPromeneLokacijaOS::Proknjizi. Posted is written as -1, and the
        // readers test for nonzero.
        p.postaviIzlaz(p.izvrsi(S("UPDATE Promene_Lokacija_OS SET Plos_Proknjizeno = -1, "
                                  "Plos_Nabavna_Vrednost = :Nab, Plos_Otpisana_Vrednost = :Otp "
                                  "WHERE Plos_Id = :PlosId"),
                                {ceo(p, "PlosId"),
                                 {S("Nab"), p.pDouble(S("NabavnaVrednost"))},
                                 {S("Otp"), p.pDouble(S("OtpisanaVrednost"))}}));
    });
    regPromene("s_Promene_Lokacija_OS_Rasknjizi", [](PozivProcedure& p) {
        // The values are cleared together with the mark, so an unposted change carries no amounts.
        // Running it on an unposted change leaves the mark at 0.
        p.postaviIzlaz(p.izvrsi(S("UPDATE Promene_Lokacija_OS SET Plos_Proknjizeno = 0, "
                                  "Plos_Nabavna_Vrednost = 0, Plos_Otpisana_Vrednost = 0 "
                                  "WHERE Plos_Id = :PlosId"),
                                {ceo(p, "PlosId")}));
    });
    regPromene("s_Promene_Lokacija_OS_Ima_Prenosa_Po_OJ", [](PozivProcedure& p) {
        // Without COALESCE a null unit would make the comparison null and drop the row. A change
        // from no unit into unit 5 counts as 0 against 5, while a move between locations inside
        // unit 3 does not count.
        p.postaviIzlaz(p.skalar(S("SELECT COUNT(*) FROM Promene_Lokacija_OS WHERE Kom_Id = :KomId "
                                  "AND COALESCE(Oj_Id_Izvor, 0) <> COALESCE(Oj_Id_Ponor, 0)"),
                                {ceo(p, "KomId")}));
    });
    regPromene("s_Promene_Lokacija_Ima_Prenosa", [](PozivProcedure& p) {
        // Counts posted and unposted changes alike, whatever their units.
        p.postaviIzlaz(p.skalar(S("SELECT COUNT(*) FROM Promene_Lokacija_OS "
                                  "WHERE Kom_Id = :KomId AND Os_Id = :OsId"),
                                {ceo(p, "KomId"), ceo(p, "OsId")}));
    });
}

#undef S

}  // namespace zorel::assets
