// The procedures of the instalment plans (Rate).
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "payroll/Registracija.h"

#include <array>

namespace zorel::payroll {
namespace {

using namespace ParametriProcedure;

const QString kIzvorRate = QStringLiteral("s_Rate");

// The owners in the order of the procedures' parameters.
constexpr std::array<std::pair<const char*, const char*>, 4> kVlasnici{
    {{"ZiporId", "Zipor_Id"}, {"ZkljId", "Zklj_Id"}, {"ZimId", "Zim_Id"}, {"KreId", "Kre_Id"}}};

// The owner's column and id: the one parameter above 0; none when not exactly one is.
std::pair<QString, int> vlasnik(const PozivProcedure& p) {
    // When several parameters are above 0, v holds the last of them, so broj decides whether it
    // counts. ZiporId 5 alone gives Zipor_Id and 5; ZiporId 5 with KreId 9 makes broj 2 and the
    // result an empty column name with id 0, just as when none is given.
    std::pair<QString, int> v;
    int broj = 0;
    for (const auto& [parametar, kolona] : kVlasnici) {
        const int id = p.pInt(QLatin1String(parametar));
        if (id <= 0) continue;
        ++broj;
        v = {QLatin1String(kolona), id};
    }
    return broj == 1 ? v : std::pair<QString, int>{};
}

// The bindings that s_Rate_Dodaj and s_Rate_Izmeni share. Each name here must match a placeholder
// in both statements, so a new column means a change in all three places.
Sql::Vezivanja iznosiRate(const PozivProcedure& p) {
    return {ceo(p, "RedBr"),          datum(p, "Datum"), broj(p, "Iznos"),
            broj(p, "IznosUDevizi"),  broj(p, "Kamata"), broj(p, "KamataUDevizi"),
            tekst(p, "Napomena", 150)};
}

}  // namespace

void registrujProcedureRata() {
    // Placeno is NULL, not 0, for an instalment without payments, since SUM over no rows gives
    // NULL. Placeno_Dev divides each payment by the rate of its own statement: 11700 at 117 adds
    // 100. A payment without a statement line, or with a rate of 0, counts in Placeno but not in
    // Placeno_Dev.
    KatalogProcedura::registruj(s("s_Rate_Lista"), [](PozivProcedure& p) {
        const auto [kolona, id] = vlasnik(p);
        // Without a single owner the caller still gets an open set with the same nine columns in
        // the same order, and no rows; keep both column lists alike.
        if (kolona.isEmpty()) {
            p.vratiSkup(
                p.upit(s("SELECT Rata_Id, Rata_Red_Br, Rata_Datum, Rata_Iznos, "
                         "Rata_Iznos_U_Devizi, Rata_Kamata, Rata_Kamata_U_Devizi, "
                         "Rata_Iznos AS Placeno, Rata_Iznos AS Placeno_Dev FROM Rate "
                         "WHERE 1 = 0")));
            return;
        }
        // The owner's column is one of the fixed names above; its id is bound.
        p.vratiSkup(p.upit(
            s("SELECT r.Rata_Id, r.Rata_Red_Br, r.Rata_Datum, r.Rata_Iznos, r.Rata_Iznos_U_Devizi, "
              "r.Rata_Kamata, r.Rata_Kamata_U_Devizi, (SELECT SUM(u.Upl_Potrazuje) FROM Uplate u "
              "WHERE u.Rata_Id = r.Rata_Id) AS Placeno, (SELECT SUM(u.Upl_Potrazuje / "
              "zi.Ziz_Kurs) FROM Uplate u JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id JOIN Zag_Izv zi "
              "ON zi.Ziz_Id = si.Ziz_Id WHERE u.Rata_Id = r.Rata_Id AND zi.Ziz_Kurs <> 0) AS "
              "Placeno_Dev FROM Rate r WHERE r.") +
                kolona + s(" = :Id ORDER BY r.Rata_Datum, r.Rata_Red_Br, r.Rata_Id"),
            {{s("Id"), id}}));
    });
    KatalogProcedura::registruj(s("s_Rate_Dodaj"), [](PozivProcedure& p) {
        // Checked before the INSERT, so a row with no owner or with two is never written. An id of
        // 0 or below counts as not given.
        if (vlasnik(p).first.isEmpty())
            throw Greska(kIzvorRate, s("Rata mora imati ta~no jednog vlasnika."));
        Sql::Vezivanja v{id(p, "ZiporId"), id(p, "ZkljId"), id(p, "ZimId"), id(p, "KreId")};
        v += iznosiRate(p);
        // RETURNING makes the INSERT yield the new key, which becomes the procedure's output.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Rate (Zipor_Id, Zklj_Id, Zim_Id, Kre_Id, Rata_Red_Br, Rata_Datum, "
              "Rata_Iznos, Rata_Iznos_U_Devizi, Rata_Kamata, Rata_Kamata_U_Devizi, Rata_Napomena) "
              "VALUES (:ZiporId, :ZkljId, :ZimId, :KreId, :RedBr, :Datum, :Iznos, :IznosUDevizi, "
              ":Kamata, :KamataUDevizi, :Napomena) RETURNING Rata_Id"),
            v));
    });
    KatalogProcedura::registruj(s("s_Rate_Izmeni"), [](PozivProcedure& p) {
        // The owner columns are not in the SET list, so a change cannot move an instalment to
        // another owner.
        Sql::Vezivanja v{ceo(p, "RataId")};
        v += iznosiRate(p);
        p.izvrsi(
            s("UPDATE Rate SET Rata_Red_Br = :RedBr, Rata_Datum = :Datum, Rata_Iznos = :Iznos, "
              "Rata_Iznos_U_Devizi = :IznosUDevizi, Rata_Kamata = :Kamata, "
              "Rata_Kamata_U_Devizi = :KamataUDevizi, Rata_Napomena = :Napomena WHERE "
              "Rata_Id = :RataId"),
            v);
    });
    // A paid instalment stays: its payment links would name nothing; so does one an interest
    // calculation was made for.
    KatalogProcedura::registruj(s("s_Rate_Brisi"), [](PozivProcedure& p) {
        // The same binding serves both counts and the DELETE. Both counts must run first, as a
        // throw from either leaves the row in place.
        const Sql::Vezivanja v{ceo(p, "RataId")};
        if (p.skalar(s("SELECT COUNT(*) FROM Uplate WHERE Rata_Id = :RataId"), v).toInt() > 0)
            throw Greska(kIzvorRate, s("Rata ima uplate."));
        if (p.skalar(s("SELECT COUNT(*) FROM Zaglavlja_Obracuna_Kamata WHERE Rata_Id = :RataId"), v)
                .toInt() > 0)
            throw Greska(kIzvorRate, s("Za ratu postoji obra~un kamata."));
        p.izvrsi(s("DELETE FROM Rate WHERE Rata_Id = :RataId"), v);
    });
}

}  // namespace zorel::payroll
