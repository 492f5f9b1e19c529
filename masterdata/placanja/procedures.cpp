// The procedures of the payment lists that differ from the declared ones: the firm of the
// payment types, the mark of the invoice statuses, the look-up by account code and the card
// turnover.
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"

#include <QDateTime>
#include "data/Tekst.h"

namespace zorel::masterdata::placanja {
namespace {

// The name is the whole link between a procedure and its callers: it must match, letter for
// letter, the text passed to RunSP and its relatives in the cls classes.
void regPlacanjaProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// One missing column is enough for false, and letter case is ignored because databases differ in
// how they report names. An empty list of wanted columns gives true.
bool imaKolone(const QSqlDatabase& db, const QString& tabela, const QStringList& trazene) {
    const QStringList k = Sql::kolone(db, tabela);
    for (const QString& t : trazene)
        if (!k.contains(t, Qt::CaseInsensitive)) return false;
    return true;
}

// The firm a call names, else the active one.
int firma(const PozivProcedure& p) {
    // Only a null @KomId falls back to the session's firm; a 0 that was passed is used as it
    // stands.
    const QVariant k = p.p(s("@KomId"));
    return k.isNull() ? sesija().lngKomId : k.toInt();
}

// Cuts the text to the column's length instead of letting the database refuse it: with duzina 10,
// a mark of 12 characters keeps its first 10. NULL stays NULL and does not become an empty text.
QVariant tekstPlacanjaProcedures(const PozivProcedure& p, const char* ime, int duzina) {
    const QVariant v = p.pNull(QLatin1String(ime));
    return v.isNull() ? v : QVariant(v.toString().left(duzina));
}
// Turns "no choice" into NULL: 5 is bound as 5, while 0 and -1 are bound as NULL, so no row points
// to an id that cannot exist.
QVariant idPlacanjaProcedures(const PozivProcedure& p, const char* ime) {
    const int v = p.pInt(QLatin1String(ime));
    return v > 0 ? QVariant(v) : QVariant();
}
// True is stored as -1 and false or a missing value as 0. Conditions on these columns should
// therefore test for a value other than 0; a comparison with 1 would miss the rows set here.
int logickiPlacanjaProcedures(const PozivProcedure& p, const char* ime) {
    return p.p(QLatin1String(ime)).toBool() ? -1 : 0;
}

// ---- invoice statuses

Sql::Vezivanja status(const PozivProcedure& p) {
    // The account code is cut to 8 characters first and the mark is taken from the result:
    // "12345678" gives the mark "12345", a code of "204" gives "204", and a NULL code gives a NULL
    // mark.
    const QVariant konto = tekstPlacanjaProcedures(p, "@Konto", 8);
    return {{s("Konto"), konto},
            {s("Naziv"), tekstPlacanjaProcedures(p, "@Naziv", 150)},
            {s("Opis"), tekstPlacanjaProcedures(p, "@Opis", 255)},
            {s("Oznaka"), konto.isNull() ? konto : QVariant(konto.toString().left(5))}};
}

void registrujStatuse() {
    regPlacanjaProcedures("s_Status_Racuna_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT Sr_Id, Sr_Konto, Sr_Naziv AS Sr_NAZIV, Sr_Opis, Sr_Oznaka FROM Status_Racuna "
              "ORDER BY Sr_Naziv")));
    });
    regPlacanjaProcedures("s_Status_Racuna_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT Sr_Id, Sr_Konto, Sr_Naziv AS Sr_NAZIV, Sr_Opis, Sr_Oznaka FROM Status_Racuna "
              "WHERE Sr_Id = :SrId"),
            {{s("SrId"), p.pInt(s("@SrId"))}}));
    });
    regPlacanjaProcedures("s_Status_Racuna_Dodaj", [](PozivProcedure& p) {
        // RETURNING hands back the new key in the same statement; set as the output, it is the
        // positive number that clsStatusRacuna::Dodaj returns.
        p.postaviIzlaz(
            p.skalar(s("INSERT INTO Status_Racuna (Sr_Konto, Sr_Naziv, Sr_Opis, Sr_Oznaka) "
                       "VALUES (:Konto, :Naziv, :Opis, :Oznaka) RETURNING Sr_Id"),
                     status(p)));
    });
    regPlacanjaProcedures("s_Status_Racuna_Izmeni", [](PozivProcedure& p) {
        // Going through status() again recomputes the mark, so it follows a changed account code.
        Sql::Vezivanja v = status(p);
        // Bound only here, because the insert that shares status() has no :SrId placeholder.
        v.push_back({s("SrId"), p.pInt(s("@SrId"))});
        p.izvrsi(
            s("UPDATE Status_Racuna SET Sr_Konto = :Konto, Sr_Naziv = :Naziv, Sr_Opis = :Opis, "
              "Sr_Oznaka = :Oznaka WHERE Sr_Id = :SrId"),
            v);
    });
    // -1 when no status has the account code.
    regPlacanjaProcedures("s_Status_Racuna_Daj_Id", [](PozivProcedure& p) {
        // MIN without grouping returns one row even when nothing matches, and its value is then
        // NULL. With ids 4 and 9 on the same code the answer is 4. The code is cut to 8 characters
        // as when it was stored, so an overlong one still finds its status.
        const QVariant r =
            p.skalar(s("SELECT MIN(Sr_Id) FROM Status_Racuna WHERE Sr_Konto = :Konto"),
                     {{s("Konto"), tekstPlacanjaProcedures(p, "@Konto", 8)}});
        p.postaviIzlaz(r.isNull() ? -1 : r.toInt());
    });
}

// ---- payment types

// The cash-desk movement kind's mark and name when its table is there.
QString upitTipova(const QSqlDatabase& db, const char* uslov) {
    // Checked on each call and not at registration, so the join starts to work as soon as the
    // table exists.
    const bool vbp = imaKolone(db, s("Vrste_Blagajnickih_Promena"),
                               {s("Vbp_Id"), s("Vbp_NAZIV"), s("Vbp_Oznaka")});
    // Both branches yield the same columns, so readers of the set need not know which one ran. The
    // LEFT JOIN keeps types that have no movement kind. uslov is appended as it stands: it has to
    // start with WHERE, use the alias t and leave values to bound parameters.
    return s("SELECT t.Tup_Id, t.Kom_Id, t.Tup_Naziv AS Tup_NAZIV, t.Tup_Oznaka, "
             "t.Tup_Kolona_U_PK, "
             "t.Tup_Iskljuciti_Iz_Kartice, t.Tup_Blagajna, t.Vbp_Id, ") +
           (vbp ? s("b.Vbp_Oznaka, b.Vbp_NAZIV FROM Tipovi_Uplata t "
                    "LEFT JOIN Vrste_Blagajnickih_Promena b ON b.Vbp_Id = t.Vbp_Id ")
                : s("CAST(NULL AS VARCHAR(10)) AS Vbp_Oznaka, CAST(NULL AS VARCHAR(150)) AS "
                    "Vbp_NAZIV "
                    "FROM Tipovi_Uplata t ")) +
           QLatin1String(uslov);
}

// Exactly the bindings that the insert and the update have in common; each adds its own :KomId or
// :TupId.
Sql::Vezivanja tip(const PozivProcedure& p) {
    return {{s("VbpId"), idPlacanjaProcedures(p, "@VbpId")},
            {s("Naziv"), tekstPlacanjaProcedures(p, "@Naziv", 100)},
            {s("Oznaka"), tekstPlacanjaProcedures(p, "@Oznaka", 10)},
            {s("KolonaUPK"), p.pInt(s("@KolonaUPK"))},
            {s("Blagajna"), logickiPlacanjaProcedures(p, "@Blagajna")},
            {s("Iskljuciti"), logickiPlacanjaProcedures(p, "@IskljucitiIzKartice")}};
}

void registrujTipove() {
    regPlacanjaProcedures("s_Tipovi_Uplata_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(upitTipova(p.db(), "WHERE t.Kom_Id = :KomId ORDER BY t.Tup_Id"),
                           {{s("KomId"), firma(p)}}));
    });
    regPlacanjaProcedures("s_Tipovi_Uplata_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(upitTipova(p.db(), "WHERE t.Tup_Id = :TupId"),
                           {{s("TupId"), p.pInt(s("@TupId"))}}));
    });
    regPlacanjaProcedures("s_Tipovi_Uplata_Dodaj", [](PozivProcedure& p) {
        Sql::Vezivanja v = tip(p);
        // The firm is bound for the insert alone. The update below leaves Kom_Id out, so changing
        // a type cannot move it to another firm.
        v.push_back({s("KomId"), firma(p)});
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Tipovi_Uplata (Kom_Id, Vbp_Id, Tup_Naziv, Tup_Oznaka, Tup_Kolona_U_PK, "
              "Tup_Blagajna, Tup_Iskljuciti_Iz_Kartice) VALUES (:KomId, :VbpId, :Naziv, :Oznaka, "
              ":KolonaUPK, :Blagajna, :Iskljuciti) RETURNING Tup_Id"),
            v));
    });
    regPlacanjaProcedures("s_Tipovi_Uplata_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = tip(p);
        v.push_back({s("TupId"), p.pInt(s("@TupId"))});
        p.izvrsi(
            s("UPDATE Tipovi_Uplata SET Vbp_Id = :VbpId, Tup_Naziv = :Naziv, Tup_Oznaka = :Oznaka, "
              "Tup_Kolona_U_PK = :KolonaUPK, Tup_Blagajna = :Blagajna, Tup_Iskljuciti_Iz_Kartice = "
              ":Iskljuciti "
              "WHERE Tup_Id = :TupId"),
            v);
    });
}

// ---- payment methods and cards

void registrujNacine() {
    // The methods are shared by every firm; what a firm holds of its own are its payment types.
    // A firm without any gets those of firm 1 (the model firm); a firm that does not exist is a
    // failure, not a copy of nothing.
    regPlacanjaProcedures("s_Nacin_Placanja_Kopiranje", [](PozivProcedure& p) {
        // The same single binding serves the two checks and the copy.
        const Sql::Vezivanja k{{s("KomId"), firma(p)}};
        // skalar is tested with isValid: a found row gives the value 1, no row gives an invalid
        // QVariant.
        if (!p.skalar(s("SELECT 1 FROM Komitenti WHERE Kom_Id = :KomId"), k).isValid())
            throw Greska(s("s_Nacin_Placanja_Kopiranje"), s("Firma ne postoji."));
        // One type of its own is enough to stop, which makes a repeated call harmless: a firm that
        // received 4 types the first time does not get them again. It also keeps firm 1 from
        // doubling its own types.
        if (p.skalar(s("SELECT 1 FROM Tipovi_Uplata WHERE Kom_Id = :KomId"), k).isValid()) return;
        // Tup_Id is left out of the column list, so the copies get keys of their own. If firm 1
        // has no types, nothing is inserted and the call still succeeds.
        p.izvrsi(
            s("INSERT INTO Tipovi_Uplata (Kom_Id, Vbp_Id, Tup_Naziv, Tup_Oznaka, Tup_Kolona_U_PK, "
              "Tup_Blagajna, Tup_Iskljuciti_Iz_Kartice) SELECT :KomId, Vbp_Id, Tup_Naziv, "
              "Tup_Oznaka, "
              "Tup_Kolona_U_PK, Tup_Blagajna, Tup_Iskljuciti_Iz_Kartice FROM Tipovi_Uplata "
              "WHERE Kom_Id = 1 ORDER BY Tup_Id"),
            k);
    });
    regPlacanjaProcedures("s_Nacin_Placanja_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT Npl_Id, Npl_Naziv AS Npl_NAZIV, Npl_Oznaka, Npl_Izvod FROM Nacin_Placanja "
              "ORDER BY Npl_Id")));
    });
    regPlacanjaProcedures("s_Nacin_Placanja_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT Npl_Id, Npl_Naziv AS Npl_NAZIV, Npl_Oznaka, Npl_Izvod FROM Nacin_Placanja "
              "WHERE Npl_Id = :NplId"),
            {{s("NplId"), p.pInt(s("@NplId"))}}));
    });
    regPlacanjaProcedures("s_Vrste_Platnih_Kartica_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT Vpk_Id, Vpk_Naziv AS Vpk_NAZIV, Vpk_Procenat FROM Vrste_Platnih_Kartica "
              "ORDER BY Vpk_Naziv")));
    });
    // Card turnover: the daily takings paid by card of each kind, from the first day to the end
    // of the last, of the firm when the takings carry it. Every kind has a row.
    regPlacanjaProcedures("s_Vrste_Platnih_Kartica_Promet", [](PozivProcedure& p) {
        const QSqlDatabase& db = p.db();
        // The start is midnight of the first day, whatever time of day was passed.
        const QDateTime od(p.pDatum(s("@Od")).date(), QTime(0, 0));
        // The end is midnight after the last day and is compared with <, so takings late on that
        // day still count. From 1 March 14:30 to 31 March 09:00 covers 1 March 00:00 up to, but
        // not including, 1 April 00:00. Equal dates give one full day.
        const QDateTime doDana(p.pDatum(s("@Do")).date().addDays(1), QTime(0, 0));
        // Without a usable takings table the kinds are still listed, each with 0.0 and under the
        // same two column names, so the caller needs no special case.
        if (!imaKolone(db, s("Pazar"), {s("Vpk_Id"), s("Paz_Vrednost"), s("Paz_Datum")})) {
            p.vratiSkup(
                p.upit(s("SELECT Vpk_Naziv AS Naziv, 0.0 AS Vrednost FROM Vrste_Platnih_Kartica "
                         "ORDER BY Vpk_Naziv")));
            return;
        }
        // Decides both the extra condition and the extra binding below; the two must go together,
        // or :KomId would be left without a value or bound without a place.
        const bool poFirmi = imaKolone(db, s("Pazar"), {s("Kom_Id")});
        // The sum is a subquery per kind, not a join, so a kind without takings keeps its row; SUM
        // is NULL there and COALESCE makes it 0.0.
        p.vratiSkup(p.upit(
            s("SELECT v.Vpk_Naziv AS Naziv, COALESCE((SELECT SUM(z.Paz_Vrednost) FROM Pazar z "
              "WHERE z.Vpk_Id = v.Vpk_Id AND z.Paz_Datum >= :Od AND z.Paz_Datum < :Do") +
                (poFirmi ? s(" AND z.Kom_Id = :KomId") : QString()) +
                s("), 0.0) AS Vrednost FROM Vrste_Platnih_Kartica v ORDER BY v.Vpk_Naziv"),
            poFirmi ? Sql::Vezivanja{{s("Od"), od}, {s("Do"), doDana}, {s("KomId"), firma(p)}}
                    : Sql::Vezivanja{{s("Od"), od}, {s("Do"), doDana}}));
    });
}

}  // namespace

// The three groups register different names, so their order among themselves is free. What matters
// is that Registruj calls this after the declared lists.
void registrujProcedure() {
    registrujNacine();
    registrujStatuse();
    registrujTipove();
}

}  // namespace zorel::masterdata::placanja
