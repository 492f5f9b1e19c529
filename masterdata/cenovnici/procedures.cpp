// The procedures of the price lists (Zag_Cenovnik) and their lines (Stv_Cenovnik).
#include "core/Zaokruzi.h"
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"

namespace zorel::masterdata::cenovnici {
namespace {

// Adds one procedure to the catalogue under its full name. The name is read as Latin-1, so it has
// to stay plain ASCII.
void regCenovniciProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// Ids below 1 are stored as Null ("none").
QVariant idCenovniciProcedures(const PozivProcedure& p, const char* ime) {
    // A @PlId of 0 or -3 is stored as Null and 7 as 7. The queries turn the Null back into 0 with
    // COALESCE, so a reader of the lists sees 0 for "none".
    const int v = p.pInt(QLatin1String(ime));
    return v < 1 ? QVariant() : QVariant(v);
}

// The stock locations belong to a later folder: their names are joined while the table exists.
bool imaLokacije(const PozivProcedure& p) { return !Sql::kolone(p.db(), s("Zag_Lag")).isEmpty(); }

// Builds the select shared by the list and the single view; uslov goes last and carries the WHERE
// and, where wanted, the ORDER BY. Without Zag_Lag the name column is still there as a Null under
// the same alias and in the same place, so the row keeps its shape. The joins are left joins,
// because a list may have neither a location nor a partner.
QString zaglavljeCenovniciProcedures(const PozivProcedure& p, const char* uslov) {
    const bool lok = imaLokacije(p);
    return s("SELECT z.Zc_Id, COALESCE(z.Zlg_Id, 0) AS Zlg_Id, z.Zc_Red_Br, z.Zc_Naziv AS "
             "Zc_NAZIV, ") +
           (lok ? s("l.Zlg_Naziv") : s("CAST(NULL AS VARCHAR(100)) AS Zlg_Naziv")) +
           s(", pl.Pl_Naziv, z.Zc_Datum, z.Zc_Aktivan, COALESCE(z.Pl_Id, 0) AS Pl_Id FROM "
             "Zag_Cenovnik z") +
           (lok ? s(" LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id") : QString()) +
           s(" LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id ") + QLatin1String(uslov);
}

// The select for lines, used with a WHERE added straight after it, hence the space at its end. The
// inner join on Roba drops a line whose article does not exist, while a missing tax rate, unit or
// group only leaves those columns Null.
const char* const kStavke =
    "SELECT s.Sc_Id, s.Rob_Id, s.Por_Id, r.Rob_Sifra, r.Rob_NAZIV, j.Jm_Oznaka, s.Sc_Cena, "
    "s.Sc_Rabat, p.Por_Stopa, s.Sc_Cena_Sa_Pdv, r.Tr_Id, r.Grp_Id, g.Grp_Red_Br, g.Grp_Naziv AS "
    "Grp_NAZIV FROM Stv_Cenovnik s INNER JOIN Roba r ON r.Rob_Id = s.Rob_Id "
    "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
    "LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id "
    "LEFT JOIN Grupe_Roba g ON g.Grp_Id = r.Grp_Id ";

// The line of an article that applies to a stock location and a partner: active lists of the
// active firm only, of exactly that location (0: lists without one), the partner's own list
// before the one without a partner (partner 0: only those), the latest date first.
const char* const kPoRobi =
    "SELECT s.Sc_Id, s.Zc_Id, s.Rob_Id, s.Por_Id, s.Sc_Cena, s.Sc_Rabat, s.Sc_Cena_Sa_Pdv "
    "FROM Stv_Cenovnik s INNER JOIN Zag_Cenovnik z ON z.Zc_Id = s.Zc_Id "
    "WHERE z.Kom_Id = :KomId AND z.Zc_Aktivan <> 0 AND s.Rob_Id = :RobId "
    "AND COALESCE(z.Zlg_Id, 0) = :ZlgId "
    "AND (COALESCE(z.Pl_Id, 0) = :PlId OR COALESCE(z.Pl_Id, 0) = 0) "
    "ORDER BY CASE WHEN COALESCE(z.Pl_Id, 0) = 0 THEN 1 ELSE 0 END, z.Zc_Datum DESC, "
    "z.Zc_Id DESC, s.Sc_Id LIMIT 1";

// The values for kPoRobi, shared by both lookups so that they choose the same line. Ids below 0
// become 0, which is what the COALESCE in the query gives for a list without a location or
// partner. The firm comes from the session and not from a parameter. For partner 7, his own list
// dated January wins over a general one dated March, since the partner is sorted on before the
// date.
Sql::Vezivanja poRobi(const PozivProcedure& p) {
    return {{s("KomId"), sesija().lngKomId},
            {s("RobId"), p.pInt(s("@RobId"))},
            {s("ZlgId"), qMax(0, p.pInt(s("@ZlgId")))},
            {s("PlId"), qMax(0, p.pInt(s("@PlId")))}};
}

// The header fields that the insert and the update have in common; each adds its own key
// afterwards, and the names must match the placeholders in both statements. The name is cut to 100
// characters. Active is stored as -1 or 0, so queries have to test it with <> 0 and not with = 1.
Sql::Vezivanja poljaZaglavlja(const PozivProcedure& p) {
    return {{s("ZlgId"), idCenovniciProcedures(p, "@ZlgId")},
            {s("PlId"), idCenovniciProcedures(p, "@PlId")},
            {s("RedBr"), p.pNull(s("@RedBr"))},
            {s("Datum"), p.pNull(s("@Datum"))},
            {s("Naziv"), p.pText(s("@Naziv")).left(100)},
            {s("Aktivan"), p.p(s("@Aktivan")).toBool() ? -1 : 0}};
}

// The line fields that the insert and the update have in common. The price with VAT is stored as
// the caller gives it and is not worked out again from the price and rate, so the caller must keep
// the two in step.
Sql::Vezivanja poljaStavke(const PozivProcedure& p) {
    return {{s("RobId"), p.pInt(s("@RobId"))},
            {s("PorId"), idCenovniciProcedures(p, "@PorId")},
            {s("Cena"), p.pDouble(s("@Cena"))},
            {s("Rabat"), p.pDouble(s("@Rabat"))},
            {s("CenaSaPDV"), p.pDouble(s("@CenaSaPDV"))}};
}

void zaglavlja() {
    regCenovniciProcedures("s_Zag_Cenovnik_Lista", [](PozivProcedure& p) {
        // The firm is the caller's @KomId here, not the session's. Zc_Id settles the order of
        // lists with an equal ordinal.
        p.vratiSkup(p.upit(zaglavljeCenovniciProcedures(
                               p, "WHERE z.Kom_Id = :KomId ORDER BY z.Zc_Red_Br, z.Zc_Id"),
                           {{s("KomId"), p.pInt(s("@KomId"))}}));
    });
    regCenovniciProcedures("s_Zag_Cenovnik_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(zaglavljeCenovniciProcedures(p, "WHERE z.Zc_Id = :ZcId"),
                           {{s("ZcId"), p.pInt(s("@ZcId"))}}));
    });
    regCenovniciProcedures("s_Zag_Cenovnik_Dodaj", [](PozivProcedure& p) {
        Sql::Vezivanja v = poljaZaglavlja(p);
        // The firm is bound only on insert; the update below has no Kom_Id, so a change cannot
        // move a list to another firm.
        v.push_back({s("KomId"), p.pInt(s("@KomId"))});
        // RETURNING hands back the new key as the procedure's output. The ordinal is written as it
        // comes: finding a free one has to happen before this call.
        p.postaviIzlaz(
            p.skalar(s("INSERT INTO Zag_Cenovnik (Kom_Id, Zlg_Id, Pl_Id, Zc_Red_Br, Zc_Datum, "
                       "Zc_Naziv, Zc_Aktivan) VALUES (:KomId, :ZlgId, :PlId, :RedBr, :Datum, "
                       ":Naziv, :Aktivan) RETURNING Zc_Id"),
                     v));
    });
    regCenovniciProcedures("s_Zag_Cenovnik_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = poljaZaglavlja(p);
        v.push_back({s("ZcId"), p.pInt(s("@ZcId"))});
        // An id that does not exist changes no row and raises no error.
        p.izvrsi(s("UPDATE Zag_Cenovnik SET Zlg_Id = :ZlgId, Pl_Id = :PlId, Zc_Red_Br = :RedBr, "
                   "Zc_Datum = :Datum, Zc_Naziv = :Naziv, Zc_Aktivan = :Aktivan WHERE Zc_Id = "
                   ":ZcId"),
                 v);
    });
    regCenovniciProcedures("s_Zag_Cenovnik_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Zag_Cenovnik WHERE Zc_Id = :ZcId"),
                 {{s("ZcId"), p.pInt(s("@ZcId"))}});
    });
}

void stavke() {
    regCenovniciProcedures("s_Stv_Cenovnik_Lista", [](PozivProcedure& p) {
        // Sc_Red_Br gives the order in which the lines were added; Sc_Id decides between equal
        // numbers.
        p.vratiSkup(p.upit(
            QLatin1String(kStavke) + s("WHERE s.Zc_Id = :ZcId ORDER BY s.Sc_Red_Br, s.Sc_Id"),
            {{s("ZcId"), p.pInt(s("@ZcId"))}}));
    });
    regCenovniciProcedures("s_Stv_Cenovnik_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kStavke) + s("WHERE s.Sc_Id = :ScId"),
                           {{s("ScId"), p.pInt(s("@ScId"))}}));
    });
    // A new line takes the next number of its list.
    regCenovniciProcedures("s_Stv_Cenovnik_Dodaj", [](PozivProcedure& p) {
        Sql::Vezivanja v = poljaStavke(p);
        v.push_back({s("ZcId"), p.pInt(s("@ZcId"))});
        v.push_back({s("ZcId2"), p.pInt(s("@ZcId"))});
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Stv_Cenovnik (Zc_Id, Rob_Id, Por_Id, Sc_Red_Br, Sc_Cena, Sc_Rabat, "
              "Sc_Cena_Sa_Pdv) VALUES (:ZcId, :RobId, :PorId, (SELECT COALESCE(MAX(Sc_Red_Br), "
              "0) + 1 FROM Stv_Cenovnik WHERE Zc_Id = :ZcId2), :Cena, :Rabat, :CenaSaPDV) "
              "RETURNING Sc_Id"),
            v));
    });
    regCenovniciProcedures("s_Stv_Cenovnik_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = poljaStavke(p);
        v.push_back({s("ScId"), p.pInt(s("@ScId"))});
        // Neither Zc_Id nor Sc_Red_Br is set, so a changed line stays in its list and keeps its
        // place.
        p.izvrsi(s("UPDATE Stv_Cenovnik SET Rob_Id = :RobId, Por_Id = :PorId, Sc_Cena = :Cena, "
                   "Sc_Rabat = :Rabat, Sc_Cena_Sa_Pdv = :CenaSaPDV WHERE Sc_Id = :ScId"),
                 v);
    });
    regCenovniciProcedures("s_Stv_Cenovnik_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Stv_Cenovnik WHERE Sc_Id = :ScId"),
                 {{s("ScId"), p.pInt(s("@ScId"))}});
    });
    // Adds the firm's articles of the type (every type when 0) that the list does not hold,
    // with their price, tax rate and the price with VAT rounded to 2, numbered on in code order.
    regCenovniciProcedures("s_Stv_Cenovnik_Punjenje", [](PozivProcedure& p) {
        const int zcId = p.pInt(s("@ZcId"));
        const int trId = p.pInt(s("@TrId"));
        const auto m = Dijalekt::motor(p.db());
        // The rounding expression depends on the database engine, so it is built for the open
        // connection. A price of 250 at a rate of 20 gives 250 * 120 / 100 = 300; a missing price
        // or rate counts as 0. The alias po must match the join in the insert below.
        const QString saPdv = Dijalekt::zaokruzi(
            m, s("COALESCE(r.Rob_Cena, 0) * (100 + COALESCE(po.Por_Stopa, 0)) / 100"), 2);
        // One statement does the whole fill. The subquery sees the highest number from before the
        // insert and ROW_NUMBER counts on from it: with 4 as the highest, three new articles get
        // 5, 6 and 7. NOT EXISTS lets it run again without doubling an article, and lines already
        // there keep their prices. Articles without a type are left out even when TrId is 0. The
        // firm is that of the list itself, not the session's.
        p.izvrsi(s("INSERT INTO Stv_Cenovnik (Zc_Id, Rob_Id, Por_Id, Sc_Red_Br, Sc_Cena, Sc_Rabat, "
                   "Sc_Cena_Sa_Pdv) SELECT z.Zc_Id, r.Rob_Id, r.Por_Id, (SELECT "
                   "COALESCE(MAX(Sc_Red_Br), "
                   "0) FROM Stv_Cenovnik WHERE Zc_Id = z.Zc_Id) + ROW_NUMBER() OVER (ORDER BY "
                   "r.Rob_Sifra, r.Rob_Id), COALESCE(r.Rob_Cena, 0), 0, ") +
                     saPdv +
                     s(" FROM Zag_Cenovnik z INNER JOIN Roba r ON r.Kom_Id = z.Kom_Id LEFT JOIN "
                       "Porezi po ON po.Por_Id = r.Por_Id WHERE z.Zc_Id = :ZcId AND r.Tr_Id IS NOT "
                       "NULL AND (:TrId = 0 OR r.Tr_Id = :TrId2) AND NOT EXISTS (SELECT 1 FROM "
                       "Stv_Cenovnik x WHERE x.Zc_Id = z.Zc_Id AND x.Rob_Id = r.Rob_Id)"),
                 {{s("ZcId"), zcId}, {s("TrId"), trId}, {s("TrId2"), trId}});
    });
    regCenovniciProcedures("s_Stv_Cenovnik_Po_Robi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kPoRobi), poRobi(p)));
    });
    // The price of that line as a whole number (a half to the even one); empty when none.
    regCenovniciProcedures("s_Stv_Cenovnik_Daj_Cenu", [](PozivProcedure& p) {
        const RecordSet rs = p.upit(QLatin1String(kPoRobi), poRobi(p));
        // No output is set when there is no line or its price is Null, which keeps "no price"
        // apart from a real price of 0.
        if (rs.RecordCount() == 0 || rs.value(s("Sc_Cena")).isNull()) return;
        // A price of 12.5 gives 12 and 13.5 gives 14.
        p.postaviIzlaz(qint64(ZaokruziNaParno(rs.value(s("Sc_Cena")).toDouble(), 0)));
    });
}

// The price list of a stock location: the articles with a position there (with stock only
// when asked), of one group when given, at the article's price without VAT and with VAT
// rounded to 2, in group and code order.
const char* const kCenovnikKolone =
    "SELECT r.Rob_Id, r.Rob_Sifra, r.Rob_NAZIV, j.Jm_Oznaka, g.Grp_Red_Br, g.Grp_Naziv AS "
    "Grp_NAZIV, COALESCE(r.Rob_Cena, 0) AS Cena_Bez_Pdv, p.Por_Stopa, ";
// Begins with the alias of the price with VAT, so the expression from saPdv() must stand directly
// between kCenovnikKolone and this text. The alias p for Porezi is the one that expression uses.
const char* const kCenovnikSpojevi =
    " AS Cena_Sa_PDV FROM Roba r LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id "
    "LEFT JOIN Grupe_Roba g ON g.Grp_Id = r.Grp_Id LEFT JOIN Porezi p ON p.Por_Id = r.Por_Id ";

// The SQL for the article's price with VAT, for selects that join Porezi as p. A price of 99.99 at
// 20 gives 119.988, rounded to 119.99; without a rate the price stays as it is.
QString saPdv(const PozivProcedure& p) {
    return Dijalekt::zaokruzi(Dijalekt::motor(p.db()),
                              s("COALESCE(r.Rob_Cena, 0) * (100 + COALESCE(p.Por_Stopa, 0)) / 100"),
                              2);
}

// Both procedures take the price from the article in Roba and do not look at the lines of the
// price lists. They share the columns and joins, so their rows have the same shape.
void cenovnikRobe() {
    regCenovniciProcedures("s_Roba_Cenovnik", [](PozivProcedure& p) {
        // Bound twice below: 0 switches the group condition off, another value must equal the
        // article's group.
        const int grpId = p.pInt(s("@GrpId"));
        // The condition uses the opposite of @SamoSaZalihom: when only stock is asked for, Sve is
        // 0 and quantity in less quantity out must be above 0, so 10 in and 10 out leaves the
        // article off. The test is made on each position by itself, not on their sum. IN keeps an
        // article with several positions at the location to a single row.
        p.vratiSkup(p.upit(
            QLatin1String(kCenovnikKolone) + saPdv(p) + QLatin1String(kCenovnikSpojevi) +
                s("WHERE r.Tr_Id IS NOT NULL AND r.Rob_Id IN (SELECT l.Rob_Id FROM Stv_Lag l WHERE "
                  "l.Zlg_Id = :ZlgId AND (:Sve <> 0 OR COALESCE(l.Slg_Kol_Ul, 0) - "
                  "COALESCE(l.Slg_Kol_Izl, 0) > 0)) AND (:GrpId = 0 OR r.Grp_Id = :GrpId2) "
                  "ORDER BY g.Grp_Red_Br, r.Rob_Sifra"),
            {{s("ZlgId"), p.pInt(s("@ZlgId"))},
             {s("Sve"), p.p(s("@SamoSaZalihom")).toBool() ? 0 : 1},
             {s("GrpId"), grpId},
             {s("GrpId2"), grpId}}));
    });
    // The hospitality list: the active firm's active articles.
    regCenovniciProcedures("s_Roba_Cenovnik_Za_Kafic", [](PozivProcedure& p) {
        // Takes no parameters: the firm is the session's. Unlike s_Roba_Cenovnik it tests
        // Rob_Aktivna and does not look at stock.
        p.vratiSkup(p.upit(QLatin1String(kCenovnikKolone) + saPdv(p) +
                               QLatin1String(kCenovnikSpojevi) +
                               s("WHERE r.Kom_Id = :KomId AND r.Tr_Id IS NOT NULL AND "
                                 "r.Rob_Aktivna <> 0 ORDER BY g.Grp_Red_Br, r.Rob_Sifra"),
                           {{s("KomId"), sesija().lngKomId}}));
    });
}

}  // namespace

// The one function here visible outside the file. It must have run before clsCenovnik calls a
// procedure by name; the order of the three calls does not matter.
void registrujProcedure() {
    zaglavlja();
    stavke();
    cenovnikRobe();
}

}  // namespace zorel::masterdata::cenovnici
