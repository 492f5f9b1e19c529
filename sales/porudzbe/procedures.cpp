// The procedures of the customer orders (Zi_Por) and their lines (Si_Por): add and change as
// the declaration writes them, a line's delete, the next ordinal of the firm in a year, one
// order and one line read, the lists of lines, of orders to transfer and of lines to deliver,
// and the look-ups by article.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/porudzbe/Porudzba.h"
#include "sales/porudzbe/UpitiPorudzbe.h"

namespace zorel::sales::porudzbe {
namespace {
using namespace ParametriProcedure;

// Files one procedure in the catalogue under its name; the registrations written by hand here go
// through it directly or by way of listaPorudzbe and brojPorudzbe. The handler is moved in and
// runs after registration has returned, so it must own whatever it captures.
void regPorudzbe(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The lines with their names, tax and values after the rebate, the quantity delivered on the
// order's delivery notes and the article's classification, goods type and price; domestic goods
// have no country of origin.
const char* const kStavkePorudzbe =
    "SELECT s.Sipor_Id, s.Zipor_Id, s.Rob_Id, r.Rob_Sifra, r.Rob_NAZIV, jm.Jm_Oznaka, s.Por_Id, "
    "p.Por_Stopa, s.Sipor_Kolicina * s.Sipor_Cena * (100 - COALESCE(s.Sipor_Rabat, 0)) / 100 * "
    "COALESCE(p.Por_Stopa, 0) / 100 AS Porez, s.Sipor_Red_Br, s.Sipor_Kolicina, s.Sipor_Cena, "
    "s.Sipor_Rabat, s.Sipor_Kolicina * s.Sipor_Cena * (100 - COALESCE(s.Sipor_Rabat, 0)) / 100 "
    "AS Sipor_Vrednost, s.Sipor_Cena * (100 + COALESCE(p.Por_Stopa, 0)) / 100 AS Cena_Sa_PDV, "
    "s.Sipor_Kolicina * s.Sipor_Cena * (100 - COALESCE(s.Sipor_Rabat, 0)) / 100 * (100 + "
    "COALESCE(p.Por_Stopa, 0)) / 100 AS Vrednost_Sa_PDV, COALESCE((SELECT SUM(so.So_Kolicina) "
    "FROM Si_Otp so JOIN Zi_Otp zo ON zo.Zo_Id = so.Zo_Id WHERE zo.Zipor_Id = s.Zipor_Id AND "
    "so.Rob_Id = s.Rob_Id), 0) AS Isporuceno, s.Pj_Id_Kupac, pj.Pj_Red_Br, pj.Pj_Naziv, s.Sb_Id, "
    "sb.Sb_Broj, tr.Tr_Oznaka, CASE WHEN r.Drz_Id_Porekla IS NULL THEN 1 ELSE 0 END AS "
    "Domaca_Roba, CASE WHEN COALESCE(r.Rob_Lek, 0) <> 0 THEN 1 ELSE 0 END AS Rob_Lek, CASE WHEN "
    "COALESCE(r.Rob_Pozitivna_Lista, 0) <> 0 THEN 1 ELSE 0 END AS Rob_Pozitivna_Lista, "
    "r.Pl_Id_Proizvodjac, r.Tr_Id, r.Rob_Cena FROM Si_Por s LEFT JOIN Roba r ON r.Rob_Id = "
    "s.Rob_Id LEFT JOIN "
    "Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id LEFT JOIN Tipovi_Roba tr ON tr.Tr_Id = r.Tr_Id LEFT "
    "JOIN Porezi p ON p.Por_Id = s.Por_Id LEFT JOIN Poslovne_Jedinice pj ON pj.Pj_Id = "
    "s.Pj_Id_Kupac LEFT JOIN Serijski_Brojevi sb ON sb.Sb_Id = s.Sb_Id ";

// The firm's active orders not yet realised.
const char* const kOtvorenePorudzbe =
    " FROM Zi_Por z WHERE z.Kom_Id = :KomId AND z.Zipor_Aktivna <> 0 AND z.Zipor_Realizovana = "
    "0";

// Registers a query that returns rows and whose text is fixed at registration. Each name in imena
// is read as an integer parameter and bound to the placeholder of the same name, so "ZiporId"
// fills :ZiporId and every placeholder in sql needs its entry. The text and names are captured by
// value because the handler outlives this call.
void listaPorudzbe(const char* ime, const QString& sql, std::vector<const char*> imena) {
    regPorudzbe(ime, [sql, imena = std::move(imena)](PozivProcedure& p) {
        Sql::Vezivanja v;
        for (const char* i : imena) v.push_back(ceo(p, i));
        p.vratiSkup(p.upit(sql, v));
    });
}

// Binds like listaPorudzbe, but hands back a single value through the output instead of a row set,
// so sql should select one column of one row.
void brojPorudzbe(const char* ime, const QString& sql, std::vector<const char*> imena) {
    regPorudzbe(ime, [sql, imena = std::move(imena)](PozivProcedure& p) {
        Sql::Vezivanja v;
        for (const char* i : imena) v.push_back(ceo(p, i));
        p.postaviIzlaz(p.skalar(sql, v));
    });
}

// The two shared fragments are joined by plain concatenation, so their edges matter: the line
// query ends in a space and takes a WHERE directly, while the open orders fragment starts with a
// space and already holds FROM and WHERE, so a column list goes before it and only further
// conditions or an ORDER BY after it.
void registrujListe() {
    const QString stavke = QLatin1String(kStavkePorudzbe);
    const QString otvorene = QLatin1String(kOtvorenePorudzbe);
    // The order query is built from the database of the call, so it cannot be fixed at
    // registration as listaPorudzbe would need.
    regPorudzbe("s_Zi_Por_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(UpitiPorudzbe::lista(p.db()) + s(" WHERE z.Zipor_Id = :ZiporId"),
                           {ceo(p, "ZiporId")}));
    });
    // With quantity 10, price 200, rebate 10 and tax 20, a line gives Sipor_Vrednost 1800, Porez
    // 360 and Vrednost_Sa_PDV 2160, while Cena_Sa_PDV is 240 because the unit price leaves the
    // rebate out. Sipor_Id settles the order of lines sharing a number.
    listaPorudzbe("s_Si_Por_Lista",
                  stavke + s("WHERE s.Zipor_Id = :ZiporId ORDER BY s.Sipor_Red_Br, s.Sipor_Id"),
                  {"ZiporId"});
    listaPorudzbe("s_Si_Por_Vidi", stavke + s("WHERE s.Sipor_Id = :SiporId"), {"SiporId"});
    listaPorudzbe("s_Zi_Por_Lista_Za_Prenos",
                  s("SELECT z.Zipor_Id, z.Pl_Id, z.Pj_Id, z.Fl_Id_Prodavac, z.Zipor_Datum, "
                    "z.Zipor_Br_Dok, z.Zipor_Valuta, z.Zipor_Napomena") +
                      otvorene + s(" ORDER BY z.Zipor_Datum, z.Zipor_Red_Br, z.Zipor_Id"),
                  {"KomId"});
    // The outer SELECT is there so that the filter can use the alias Sipr_Kolicina, which a WHERE
    // on the same level could not see. A line of 10 with 4 delivered stays; with 10 delivered it
    // drops out.
    listaPorudzbe("s_Zi_Por_Lista_Za_Isporuku",
                  s("SELECT * FROM (SELECT z.Zipor_Id, z.Zipor_Br_Dok, z.Pl_Id, z.Zipor_Datum, "
                    "z.Zipor_Red_Br, ls.Sipor_Red_Br, ls.Vrednost_Sa_PDV AS Vrednost, ls.Sipor_Id, "
                    "ls.Sipor_Kolicina AS Sipr_Kolicina, ls.Isporuceno FROM (") +
                      stavke +
                      s(") ls JOIN Zi_Por z ON z.Zipor_Id = ls.Zipor_Id WHERE z.Kom_Id = :KomId "
                        "AND z.Zipor_Aktivna <> 0 AND z.Zipor_Realizovana = 0) d WHERE "
                        "d.Isporuceno < d.Sipr_Kolicina ORDER BY d.Zipor_Datum, d.Zipor_Red_Br, "
                        "d.Zipor_Id, d.Sipor_Red_Br, d.Sipor_Id"),
                  {"KomId"});
    listaPorudzbe("s_Si_Por_Lista_PJ",
                  s("SELECT DISTINCT Pj_Id_Kupac FROM Si_Por WHERE Zipor_Id = :ZiporId ORDER BY "
                    "Pj_Id_Kupac"),
                  {"ZiporId"});
    // Counting the rows of a DISTINCT subquery keeps the lines without a unit as one group, which
    // COUNT(DISTINCT ...) would skip: units 3, 3 and null give 2. It thus agrees with the number
    // of rows in s_Si_Por_Lista_PJ.
    brojPorudzbe("s_Si_Por_Broj_PJ",
                 s("SELECT COUNT(*) FROM (SELECT DISTINCT Pj_Id_Kupac FROM Si_Por WHERE Zipor_Id = "
                   ":ZiporId) d"),
                 {"ZiporId"});
    // The latest active order of the firm with a line of the article.
    const QString poslednja =
        s(" FROM Zi_Por z WHERE z.Kom_Id = :KomId AND z.Zipor_Aktivna <> 0 AND EXISTS (SELECT 1 "
          "FROM Si_Por s WHERE s.Zipor_Id = z.Zipor_Id AND s.Rob_Id = :RobId) ORDER BY "
          "z.Zipor_Datum DESC, z.Zipor_Id DESC LIMIT 1");
    // COALESCE covers an order found without a buyer; when no order matches there is no row for it
    // to act on. Realised orders qualify too, since the shared tail tests only the active mark.
    brojPorudzbe("s_Zi_Por_Nadji_Kupca_Stana", s("SELECT COALESCE(z.Pl_Id, 0)") + poslednja,
                 {"KomId", "RobId"});
    brojPorudzbe("s_Zi_Por_Nadji_Po_Robi", s("SELECT z.Zipor_Id") + poslednja, {"KomId", "RobId"});
    // SUM over no rows is null, hence the COALESCE to 0. The full ordered quantity counts, with
    // deliveries not subtracted, and no firm condition applies.
    regPorudzbe("s_Si_Por_Daj_Porucenu_Kolicinu", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(s("SELECT COALESCE(SUM(s.Sipor_Kolicina), 0) FROM Si_Por s JOIN "
                                  "Zi_Por z ON z.Zipor_Id = s.Zipor_Id WHERE s.Rob_Id = :RobId "
                                  "AND z.Zipor_Aktivna <> 0 AND z.Zipor_Realizovana = 0"),
                                {ceo(p, "RobId")}));
    });
    // The firm's active orders of the table and the waiter (0: any), without an invoice or
    // not realised.
    const auto poStoluIKonobaru = [](const char* uslov) {
        // Only the pointer to the condition is captured, so it must be a string literal or
        // otherwise outlive the registration. It is joined with AND, so a condition with a
        // top-level OR would need its own brackets.
        return [uslov](PozivProcedure& p) {
            QString sql = UpitiPorudzbe::lista(p.db()) +
                          s(" WHERE z.Kom_Id = :KomId AND z.Zipor_Aktivna <> 0 AND ") +
                          QLatin1String(uslov);
            Sql::Vezivanja v{ceo(p, "KomId")};
            // The condition and its binding are added together, which keeps placeholders and
            // values matched: StolId 4 with KorId 0 adds only the Stol_Id condition. The names
            // joined into the text come from this fixed list; the values are bound.
            for (const auto& [param, kolona] :
                 {std::pair{"StolId", "Stol_Id"}, std::pair{"KorId", "Kor_Id"}})
                if (p.pInt(s("@") + QLatin1String(param)) > 0) {
                    sql += s(" AND z.") + QLatin1String(kolona) + s(" = :") + QLatin1String(param);
                    v.push_back(ceo(p, param));
                }
            p.vratiSkup(p.upit(sql + s(" ORDER BY z.Zipor_Datum, z.Zipor_Id"), v));
        };
    };
    // The alias zim belongs to the query from UpitiPorudzbe::lista, so renaming it there breaks
    // this condition. The realised mark is not tested here.
    regPorudzbe("s_Zi_Por_Nefakturisane",
                poStoluIKonobaru("NOT EXISTS (SELECT 1 FROM Zi_Rac r WHERE r.Zipor_Id = "
                                 "z.Zipor_Id) AND zim.Zim_Id IS NULL"));
    regPorudzbe("s_Zi_Por_Nerealizovane", poStoluIKonobaru("z.Zipor_Realizovana = 0"));
    // Both ends of the period are inclusive, and neither the active nor the realised mark filters
    // the orders.
    regPorudzbe("s_Zi_Por_Morik_Realizacija", [stavke](PozivProcedure& p) {
        Sql::Vezivanja v{ceo(p, "KomId"), datum(p, "Od"), datum(p, "Do")};
        QString sql = s("SELECT z.Zipor_Br_Dok, z.Zipor_Datum, z.Pl_Id, z.Zipor_Realizovana, "
                        "ls.* FROM (") +
                      stavke +
                      s(") ls JOIN Zi_Por z ON z.Zipor_Id = ls.Zipor_Id WHERE z.Kom_Id = :KomId "
                        "AND z.Zipor_Datum >= :Od AND z.Zipor_Datum <= :Do");
        if (p.pInt(s("@RobId")) > 0) {
            sql += s(" AND ls.Rob_Id = :RobId");
            v.push_back(ceo(p, "RobId"));
        }
        p.vratiSkup(p.upit(sql + s(" ORDER BY z.Zipor_Datum, z.Zipor_Id, ls.Sipor_Red_Br"), v));
    });
}

}  // namespace

// Add and change are given the same field descriptions, so a field added to kZipor or kSipor
// reaches both procedures.
void registrujProcedure() {
    registrujListe();
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kZipor);
    dokument::registrujDodaj(s("s_Zi_Por_Dodaj"), kTabelaZipor, zaglavlje,
                             {dokument::firmaDokumenta()});
    dokument::registrujIzmeni(s("s_Zi_Por_Izmeni"), kTabelaZipor, zaglavlje);
    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(kSipor);
    dokument::registrujDodaj(s("s_Si_Por_Dodaj"), kTabelaSipor, stavke);
    dokument::registrujIzmeni(s("s_Si_Por_Izmeni"), kTabelaSipor, stavke);
    // The rows removed.
    regPorudzbe("s_Si_Por_Brisi", [](PozivProcedure& p) {
        // The output is 1 for a line removed and 0 when no line has that id, which lets the caller
        // tell the two apart.
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Si_Por WHERE Sipor_Id = :SiporId"), {ceo(p, "SiporId")}));
    });
    // The year is a half-open range, so for 2026 an order late on 31 December still counts and one
    // at midnight on 1 January 2027 does not. Ordinals 1, 2 and 5 give 6, as gaps are not filled,
    // and an empty year gives 1. Nothing is reserved: two callers can read the same ordinal unless
    // a lock is held around the read and the save.
    regPorudzbe("s_Zi_Por_Sledeci_Red_Br", [](PozivProcedure& p) {
        const int godina = p.pInt(s("@Godina"));
        p.postaviIzlaz(
            p.skalar(s("SELECT COALESCE(MAX(Zipor_Red_Br), 0) + 1 FROM Zi_Por WHERE Kom_Id = "
                       ":KomId AND Zipor_Datum >= :Od AND Zipor_Datum < :Do"),
                     {ceo(p, "KomId"),
                      {s("Od"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))},
                      {s("Do"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))}}));
    });
}

}  // namespace zorel::sales::porudzbe
