// The procedures of the chart of accounts, the account links, the AOP numbers of accounts,
// the position corrections and the account values read from journal-voucher lines.
//
// Values are debit minus credit over the lines of every voucher of the firm, posted or not.
// The opening balance is what vouchers of document type 1 ("PS") carry; the year-closing
// vouchers are those whose type has the code "ZG". A voucher's year and period are those of its
// document date (Zkn_Dat_Dok), or of its posting date (Zkn_Dat_Knj) when that is asked; a
// period covers whole days, from midnight of the first day to before midnight after the last.
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"

#include <QDateTime>

namespace zorel::ledger::konta {
namespace {

// The source name that goes with each Greska thrown in these procedures.
const QString kIzvorKontaProcedures = QStringLiteral("Baza");

// Puts a procedure into the catalogue under its name. The name is the only tie to the callers:
// "s_Konta_Vidi" here has to equal the text that clsKonta::Vidi passes, and a changed name on one
// side still compiles.
void regKontaProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// Joins a procedure parameter to the SQL placeholder of the same name: "KomId" reads the parameter
// "@KomId" and binds it to :KomId. The helpers below follow the same scheme, so the caller's
// parameter name, the text given here and the placeholder must agree.
Sql::Vez ceoKontaProcedures(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pInt(QLatin1Char('@') + QLatin1String(ime))};
}
Sql::Vez brojKontaProcedures(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pDouble(QLatin1Char('@') + QLatin1String(ime))};
}
// Text longer than the column is cut without an error: with a width of 8, "1234567890" is bound as
// "12345678".
Sql::Vez tekstKontaProcedures(const PozivProcedure& p, const char* ime, int sirina) {
    return {QLatin1String(ime), p.pText(QLatin1Char('@') + QLatin1String(ime)).left(sirina)};
}
// True is stored as -1 and false as 0. SQL that looks for set flags should therefore compare with
// <> 0, since a test for = 1 misses the rows written here.
Sql::Vez logicki(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.p(QLatin1Char('@') + QLatin1String(ime)).toBool() ? -1 : 0};
}
// The flag as a C++ bool, for choosing which SQL to build; logicki above is for values that go
// into the SQL.
bool jesteKontaProcedures(const PozivProcedure& p, const char* ime) {
    return p.p(QLatin1Char('@') + QLatin1String(ime)).toBool();
}

// The common start of the two account lists. It ends in a space so that a caller can add either
// WHERE or the alias k, which kPrefiks needs.
const QString kKontoKontaProcedures = QStringLiteral(
    "SELECT Kon_Id, Kon_Konto, Kon_Naziv, Kon_Aktivan, Kon_Pasivan, Kon_PLFL_Analitika FROM "
    "Konta ");

// The firm's accounts whose number begins with the prefix (compared as text, bound).
const QString kPrefiks = QStringLiteral(" SUBSTR(k.Kon_Konto, 1, :duzina) = :prefiks ");
// Cuts the prefix to 8 characters first and measures it afterwards, so that :duzina always fits
// the text in :prefiks. For "20" the length is 2, and the account "2040" matches because its first
// two characters are "20", while "1200" does not. The comparison is a plain equality, so % and _
// in a prefix have no special meaning, as they would have with LIKE.
Sql::Vezivanja prefiks(const QString& tekstKontaProcedures) {
    const QString p = tekstKontaProcedures.left(8);
    return {{QStringLiteral("duzina"), int(p.size())}, {QStringLiteral("prefiks"), p}};
}

// Whole years: from 1 January of the year to before 1 January of the next.
Sql::Vezivanja godina(int g) {
    // The end is the first moment that no longer belongs to the year, so queries must use >=
    // :godOd and < :godDo. For 2024 the bounds are 1 January 2024 and 1 January 2025 at midnight,
    // and a voucher of 31 December 2024 at 23:59 still counts.
    return {{QStringLiteral("godOd"), QDate(g, 1, 1).startOfDay()},
            {QStringLiteral("godDo"), QDate(g + 1, 1, 1).startOfDay()}};
}

// The id of the year-closing document type; Null when there is none.
QVariant tipZG(const PozivProcedure& p) {
    // MIN gives one row even when no type has the code, with Null in it, and picks the lowest id
    // when several have it.
    return p.skalar(QStringLiteral("SELECT MIN(Dok_Id) FROM Dokument WHERE Dok_Oznaka = 'ZG'"));
}

// An account that voucher lines or scheme lines use stays.
void proveriUpotrebu(const PozivProcedure& p, const QVariant& konId) {
    // One binding serves both counts, as both statements use the placeholder :KonId.
    const Sql::Vezivanja v{{QStringLiteral("KonId"), konId}};
    if (p.skalar(QStringLiteral("SELECT COUNT(*) FROM Stv_Kn WHERE Kon_Id = :KonId"), v)
            .toLongLong() > 0)
        throw Greska(kIzvorKontaProcedures,
                     QStringLiteral("Konto postoji u stavkama knjiznih naloga."));
    // The scheme lines are counted just when the database reports columns for Stv_Sh, because a
    // SELECT on a missing table would fail and block every deletion. An account counts as used in
    // either role, as Kon_Id or as Kon_Id_Povez.
    if (!Sql::kolone(p.db(), QStringLiteral("Stv_Sh")).isEmpty() &&
        p.skalar(QStringLiteral(
                     "SELECT COUNT(*) FROM Stv_Sh WHERE Kon_Id = :KonId OR Kon_Id_Povez = :KonId"),
                 v)
                .toLongLong() > 0)
        throw Greska(kIzvorKontaProcedures, QStringLiteral("Konto postoji u shemama knjizenja."));
}

// Registers the procedures that work on the accounts themselves. Each lambda runs later, at the
// call by name, and takes everything it needs from its PozivProcedure.
void konta() {
    regKontaProcedures("s_Konta_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            kKontoKontaProcedures + QStringLiteral("WHERE Kom_Id = :KomId ORDER BY Kon_Konto"),
            {ceoKontaProcedures(p, "KomId")}));
    });
    regKontaProcedures("s_Konta_Lista_Po_Prefiksu", [](PozivProcedure& p) {
        // The prefix bindings come first and the firm is added to them; they are bound by name, so
        // their order in the list does not matter.
        Sql::Vezivanja v = prefiks(p.pText(QStringLiteral("@PrefiksKonta")));
        v.append(ceoKontaProcedures(p, "KomId"));
        p.vratiSkup(p.upit(kKontoKontaProcedures + QStringLiteral("k WHERE k.Kom_Id = :KomId AND") +
                               kPrefiks + QStringLiteral("ORDER BY k.Kon_Konto"),
                           v));
    });
    regKontaProcedures("s_Konta_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT Kon_Id, Kom_Id, Kon_Konto, Kon_Naziv, Kon_Opis, Kon_Aktivan, "
                           "Kon_Pasivan, Kon_PLFL_Analitika FROM Konta WHERE Kon_Id = :KonId"),
            {ceoKontaProcedures(p, "KonId")}));
    });
    // RETURNING makes the insert and the read of the new key one statement, so the id is that of
    // this row even when others add accounts at the same time.
    regKontaProcedures("s_Konta_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.skalar(QStringLiteral(
                         "INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv, Kon_Opis, Kon_Aktivan, "
                         "Kon_Pasivan, Kon_PLFL_Analitika) VALUES (:KomId, :Konto, :Naziv, "
                         ":Opis, :Aktivan, :Pasivan, :PLFLAnalitika) RETURNING Kon_Id"),
                     {ceoKontaProcedures(p, "KomId"), tekstKontaProcedures(p, "Konto", 8),
                      tekstKontaProcedures(p, "Naziv", 150), tekstKontaProcedures(p, "Opis", 255),
                      logicki(p, "Aktivan"), logicki(p, "Pasivan"), logicki(p, "PLFLAnalitika")}));
    });
    // Kom_Id is not among the columns set, so an account stays in its firm. The links and AOP
    // numbers hold Kon_Id and not the number, and so survive a new Kon_Konto.
    regKontaProcedures("s_Konta_Izmeni", [](PozivProcedure& p) {
        p.izvrsi(
            QStringLiteral(
                "UPDATE Konta SET Kon_Konto = :Konto, Kon_Naziv = :Naziv, Kon_Opis = :Opis, "
                "Kon_Aktivan = :Aktivan, Kon_Pasivan = :Pasivan, Kon_PLFL_Analitika = "
                ":PLFLAnalitika "
                "WHERE Kon_Id = :KonId"),
            {tekstKontaProcedures(p, "Konto", 8), tekstKontaProcedures(p, "Naziv", 150),
             tekstKontaProcedures(p, "Opis", 255), logicki(p, "Aktivan"), logicki(p, "Pasivan"),
             logicki(p, "PLFLAnalitika"), ceoKontaProcedures(p, "KonId")});
    });
    // With the account go its links, both ways, and its AOP numbers.
    regKontaProcedures("s_Konta_Brisi", [](PozivProcedure& p) {
        const Sql::Vezivanja v{ceoKontaProcedures(p, "KonId")};
        // Has to come before the first DELETE: it throws when the account is in use, and then
        // links, AOP numbers and account are all still there. After it the dependent rows go first
        // and the account last, so that no statement leaves rows pointing to an account already
        // gone.
        proveriUpotrebu(p, v.first().vrednost);
        p.izvrsi(QStringLiteral(
                     "DELETE FROM Konta_Vezana WHERE Kon_Id = :KonId OR Kon_Id_Vezan = :KonId"),
                 v);
        p.izvrsi(QStringLiteral("DELETE FROM AOPi WHERE Kon_Id = :KonId"), v);
        p.izvrsi(QStringLiteral("DELETE FROM Konta WHERE Kon_Id = :KonId"), v);
    });
    // MIN turns no match into a Null result instead of an empty one.
    regKontaProcedures("s_Konta_Daj_Id", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            QStringLiteral(
                "SELECT MIN(Kon_Id) FROM Konta WHERE Kom_Id = :KomId AND Kon_Konto = :Konto"),
            {ceoKontaProcedures(p, "KomId"), tekstKontaProcedures(p, "Konto", 8)}));
    });
    // The whole chart of the source firm into a firm without accounts: the accounts, their links
    // re-pointed to the copies, and their AOP numbers. A firm that has accounts is refused.
    regKontaProcedures("s_Konta_Kopiranje", [](PozivProcedure& p) {
        const QVariant izvor = p.pInt(QStringLiteral("@KomIdIzvor"));
        const QVariant ponor = p.pInt(QStringLiteral("@KomIdPonor"));
        // Checked before the two firms are compared, so copying a firm onto itself ends in this
        // error when it has accounts. The count also keeps the joins below simple: the target's
        // accounts are then exactly the copies.
        if (p.skalar(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Kom_Id = :ponor"),
                     {{QStringLiteral("ponor"), ponor}})
                .toLongLong() > 0)
            throw Greska(kIzvorKontaProcedures,
                         QStringLiteral("Kopiranje nije moguce ako postoji bar jedan konto."));
        // Reached with equal firms just when that firm has no accounts, so there is nothing to
        // copy and the call ends without an error.
        if (izvor == ponor) return;
        // Shared by the three inserts, whose order matters. The accounts must be there first,
        // because links and AOP numbers find their new Kon_Id by looking up the copied number in
        // the target firm. A link is copied when both its ends belong to the source firm.
        const Sql::Vezivanja v{{QStringLiteral("izvor"), izvor}, {QStringLiteral("ponor"), ponor}};
        p.izvrsi(
            QStringLiteral(
                "INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv, Kon_Opis, Kon_Aktivan, "
                "Kon_Pasivan, "
                "Kon_PLFL_Analitika) SELECT :ponor, Kon_Konto, Kon_Naziv, Kon_Opis, Kon_Aktivan, "
                "Kon_Pasivan, Kon_PLFL_Analitika FROM Konta WHERE Kom_Id = :izvor ORDER BY "
                "Kon_Konto"),
            v);
        // Accounts of the two firms match by number, which is unique within a firm.
        p.izvrsi(
            QStringLiteral("INSERT INTO Konta_Vezana (Kon_Id, Kon_Id_Vezan, Vk_Ista_Strana) "
                           "SELECT n.Kon_Id, nv.Kon_Id, vk.Vk_Ista_Strana FROM Konta_Vezana vk "
                           "JOIN Konta s ON s.Kon_Id = vk.Kon_Id "
                           "JOIN Konta n ON n.Kon_Konto = s.Kon_Konto AND n.Kom_Id = :ponor "
                           "JOIN Konta sv ON sv.Kon_Id = vk.Kon_Id_Vezan "
                           "JOIN Konta nv ON nv.Kon_Konto = sv.Kon_Konto AND nv.Kom_Id = :ponor "
                           "WHERE s.Kom_Id = :izvor AND sv.Kom_Id = :izvor ORDER BY vk.Vk_Id"),
            v);
        // Goes from the old account to its number and from there to the copy. If account 7 of the
        // source has the number "2040" and its copy got the id 53, an AOP row of account 7 becomes
        // a new row with Kon_Id 53 and the same Aop_Broj.
        p.izvrsi(QStringLiteral(
                     "INSERT INTO AOPi (Kon_Id, Aop_Broj) SELECT n.Kon_Id, a.Aop_Broj FROM AOPi a "
                     "JOIN Konta s ON s.Kon_Id = a.Kon_Id "
                     "JOIN Konta n ON n.Kon_Konto = s.Kon_Konto AND n.Kom_Id = :ponor "
                     "WHERE s.Kom_Id = :izvor ORDER BY a.Aop_Id"),
                 v);
    });
}

void vezana() {
    // The LEFT JOIN keeps a link whose linked account can't be found. It is listed with a Null
    // number and name, and its Vk_Id can still be used to remove it.
    regKontaProcedures("s_Konta_Vezana_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QStringLiteral("SELECT vk.Vk_Id, vk.Kon_Id_Vezan, k.Kon_Konto, k.Kon_Naziv, "
                                  "k.Kon_PLFL_Analitika, vk.Vk_Ista_Strana FROM Konta_Vezana vk "
                                  "LEFT JOIN Konta k ON k.Kon_Id = vk.Kon_Id_Vezan "
                                  "WHERE vk.Kon_Id = :KonId ORDER BY vk.Vk_Id"),
                   {ceoKontaProcedures(p, "KonId")}));
    });
    // Stores one direction. A link from account 5 to account 9 is listed for 5 but not for 9,
    // which would need a row of its own, although deleting either account removes it.
    regKontaProcedures("s_Konta_Vezana_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            QStringLiteral("INSERT INTO Konta_Vezana (Kon_Id, Kon_Id_Vezan, Vk_Ista_Strana) "
                           "VALUES (:KonId, :KonIdVezan, :Ista) RETURNING Vk_Id"),
            {ceoKontaProcedures(p, "KonId"), ceoKontaProcedures(p, "KonIdVezan"),
             logicki(p, "Ista")}));
    });
    // The accounts of a link can't be changed here; another linked account means deleting the row
    // and adding a new one.
    regKontaProcedures("s_Konta_Vezana_Izmeni", [](PozivProcedure& p) {
        p.izvrsi(
            QStringLiteral("UPDATE Konta_Vezana SET Vk_Ista_Strana = :Ista WHERE Vk_Id = :VkId"),
            {logicki(p, "Ista"), ceoKontaProcedures(p, "VkId")});
    });
    regKontaProcedures("s_Konta_Vezana_Brisi", [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("DELETE FROM Konta_Vezana WHERE Vk_Id = :VkId"),
                 {ceoKontaProcedures(p, "VkId")});
    });
}

// The lines' filter of the prefix balances after their firm condition: the year and the whole
// days of the period by document or posting date, the opening balance alone or with the rest,
// and without the year-closing vouchers when asked.
QString uslovSalda(const PozivProcedure& p, Sql::Vezivanja& v) {
    // The column name goes into the SQL as text, since a placeholder can stand for a value but not
    // for a column. It is one of two fixed literals, and the dates themselves are bound.
    const QString datum = jesteKontaProcedures(p, "PoDatumuKnjizenja")
                              ? QStringLiteral("z.Zkn_Dat_Knj")
                              : QStringLiteral("z.Zkn_Dat_Dok");
    // Each condition starts with " AND", so the result must follow an existing WHERE condition,
    // and it is empty when no filter applies. The matching values go into v, so the caller has to
    // run the query with that same list.
    QString sql;
    const int g = p.pInt(QStringLiteral("@Godina"));
    // A year of 0 or less means no limit by year. A positive year and the period apply together:
    // the year 2024 with a first day of 1 December 2023 counts from 1 January 2024.
    if (g > 0) {
        sql += QStringLiteral(" AND ") + datum + QStringLiteral(" >= :godOd AND ") + datum +
               QStringLiteral(" < :godDo");
        v += godina(g);
    }
    const QDateTime od = p.pDatum(QStringLiteral("@Od"));
    // An invalid date leaves this side of the period open.
    if (od.isValid()) {
        sql += QStringLiteral(" AND ") + datum + QStringLiteral(" >= :od");
        v.append({QStringLiteral("od"), od.date().startOfDay()});
    }
    const QDateTime doDana = p.pDatum(QStringLiteral("@Do"));
    if (doDana.isValid()) {
        sql += QStringLiteral(" AND ") + datum + QStringLiteral(" < :do");
        // The time of day is dropped and one day added, so that the last day counts whole. An end
        // of 31 March 2024 15:20 gives < 1 April 2024 00:00, and a voucher of 31 March at 18:00 is
        // still in.
        v.append({QStringLiteral("do"), doDana.date().addDays(1).startOfDay()});
    }
    // The opening balance alone, or every voucher with it.
    if (jesteKontaProcedures(p, "PS")) sql += QStringLiteral(" AND z.Dok_Id = 1");
    if (jesteKontaProcedures(p, "BezZG")) {
        const QVariant zg = tipZG(p);
        // Without a closing type there is nothing to leave out. The condition must not be added
        // with a Null, because a comparison with Null is not true in SQL and every voucher that
        // has a type would drop out.
        if (zg.isValid() && !zg.isNull()) {
            // The IS NULL part keeps vouchers without a type, which the <> alone would lose for
            // the same reason.
            sql += QStringLiteral(" AND (z.Dok_Id IS NULL OR z.Dok_Id <> :zg)");
            v.append({QStringLiteral("zg"), zg});
        }
    }
    return sql;
}

// The inner COALESCE works on each line: with a debit of 100 and a Null credit the difference
// would be Null and SUM would skip the line, losing the 100. The outer one turns the Null sum of
// no lines into 0.
const QString kSaldoKontaProcedures =
    QStringLiteral("COALESCE(SUM(COALESCE(s.Skn_Duguje, 0) - COALESCE(s.Skn_Potrazuje, 0)), 0)");
// Sets the aliases the other pieces rely on: s for lines, z for vouchers as in uslovSalda, k for
// accounts as in kPrefiks. Voucher and account must both belong to the firm, and :KomId is bound
// once for both places.
const QString kLinijeSaldaProcedures = QStringLiteral(
    " FROM Stv_Kn s JOIN Zag_Kn z ON z.Zkn_Id = s.Zkn_Id JOIN Konta k ON k.Kon_Id = s.Kon_Id "
    "WHERE z.Kom_Id = :KomId AND k.Kom_Id = :KomId");

// Registers the procedures that read amounts. The first two share their sum, joins and filter, so
// a change to those pieces changes both; the last two have their own SQL and go by the document
// date.
void vrednostiKontaProcedures() {
    regKontaProcedures("s_Konta_Daj_Vrednost_Po_Prefiksu", [](PozivProcedure& p) {
        Sql::Vezivanja v = prefiks(p.pText(QStringLiteral("@Konto")));
        v.append(ceoKontaProcedures(p, "KomId"));
        QString sql = QStringLiteral("SELECT ") + kSaldoKontaProcedures + kLinijeSaldaProcedures +
                      QStringLiteral(" AND") + kPrefiks;
        // Extends both the text and v, so it has to run before the query is sent.
        sql += uslovSalda(p, v);
        p.postaviIzlaz(p.skalar(sql, v).toDouble());
    });
    // The same balance of every account with lines, in one read.
    regKontaProcedures("s_Konta_Salda_Po_Kontima", [](PozivProcedure& p) {
        Sql::Vezivanja v{ceoKontaProcedures(p, "KomId")};
        // An account without lines under the filter gives no row, so a caller should read a
        // missing account as 0. One with 500 debit and 500 credit does appear, with Saldo 0.
        QString sql = QStringLiteral("SELECT k.Kon_Konto, ") + kSaldoKontaProcedures +
                      QStringLiteral(" AS Saldo") + kLinijeSaldaProcedures;
        sql += uslovSalda(p, v);
        // Grouping has to come after uslovSalda, whose conditions belong to the WHERE part.
        sql += QStringLiteral(" GROUP BY k.Kon_Konto ORDER BY k.Kon_Konto");
        p.vratiSkup(p.upit(sql, v));
    });
    // The account's balance at the end of the year, by partner, person and unit, as the sums of
    // debits and credits.
    regKontaProcedures("s_Konta_Daj_Vrednost_Za_PS", [](PozivProcedure& p) {
        // Debits and credits stay apart, so the caller has to net them: lines of 300 debit and 120
        // credit for one partner give one row with 300 and 120. GROUP BY puts Null ids together,
        // so lines without partner, person and unit form a row of their own. Just the lines dated
        // in the year are summed; earlier years count as far as an opening voucher of this year
        // carries them.
        Sql::Vezivanja v = godina(p.pInt(QStringLiteral("@Godina")));
        v.append(ceoKontaProcedures(p, "KonId"));
        p.vratiSkup(p.upit(
            QStringLiteral(
                "SELECT SUM(COALESCE(s.Skn_Duguje, 0)) AS Duguje, "
                "SUM(COALESCE(s.Skn_Potrazuje, 0)) AS Potrazuje, s.Pl_Id, s.Fl_Id, s.Oj_Id "
                "FROM Stv_Kn s JOIN Zag_Kn z ON z.Zkn_Id = s.Zkn_Id "
                "JOIN Konta k ON k.Kon_Id = s.Kon_Id AND k.Kom_Id = z.Kom_Id "
                "WHERE s.Kon_Id = :KonId AND z.Zkn_Dat_Dok >= :godOd AND z.Zkn_Dat_Dok < :godDo "
                "GROUP BY s.Pl_Id, s.Fl_Id, s.Oj_Id ORDER BY s.Pl_Id, s.Fl_Id, s.Oj_Id"),
            v));
    });
    // 0, never an empty result, for an account without lines in the year; the closing voucher
    // of the year counts like any other, so a second closing finds the accounts closed.
    regKontaProcedures("s_Konta_Daj_Vrednost_Za_Godinu", [](PozivProcedure& p) {
        // The firm is not a parameter; the join asks that voucher and account belong to the same
        // one. For an account with 1000 on the debit side that a closing voucher in the year
        // credits with 1000, the result is 0.
        Sql::Vezivanja v = godina(p.pInt(QStringLiteral("@Godina")));
        v.append(ceoKontaProcedures(p, "KonId"));
        p.postaviIzlaz(
            p.skalar(QStringLiteral("SELECT COALESCE(SUM(COALESCE(s.Skn_Duguje, 0) - "
                                    "COALESCE(s.Skn_Potrazuje, 0)), 0) "
                                    "FROM Stv_Kn s JOIN Zag_Kn z ON z.Zkn_Id = s.Zkn_Id "
                                    "JOIN Konta k ON k.Kon_Id = s.Kon_Id AND k.Kom_Id = z.Kom_Id "
                                    "WHERE s.Kon_Id = :KonId AND z.Zkn_Dat_Dok >= :godOd AND "
                                    "z.Zkn_Dat_Dok < :godDo"),
                     v)
                .toDouble());
    });
}

// Registers the AOP numbers of accounts. A row belongs to one account by Kon_Id, and an account
// can have several rows, listed in the order they were added.
void aopi() {
    regKontaProcedures("s_AOPi_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QStringLiteral(
                       "SELECT Aop_Id, Aop_Broj FROM AOPi WHERE Kon_Id = :KonId ORDER BY Aop_Id"),
                   {ceoKontaProcedures(p, "KonId")}));
    });
    regKontaProcedures("s_AOPi_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT Aop_Id, Kon_Id, Aop_Broj FROM AOPi WHERE Aop_Id = :AopId"),
            {ceoKontaProcedures(p, "AopId")}));
    });
    regKontaProcedures("s_AOPi_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            QStringLiteral(
                "INSERT INTO AOPi (Kon_Id, Aop_Broj) VALUES (:KonId, :Broj) RETURNING Aop_Id"),
            {ceoKontaProcedures(p, "KonId"), tekstKontaProcedures(p, "Broj", 8)}));
    });
    // Changes the number alone; the row stays with its account.
    regKontaProcedures("s_AOPi_Izmeni", [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("UPDATE AOPi SET Aop_Broj = :Broj WHERE Aop_Id = :AopId"),
                 {tekstKontaProcedures(p, "Broj", 8), ceoKontaProcedures(p, "AopId")});
    });
    regKontaProcedures("s_AOPi_Brisi", [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("DELETE FROM AOPi WHERE Aop_Id = :AopId"),
                 {ceoKontaProcedures(p, "AopId")});
    });
}

// Registers the position corrections. Firm and year are kept in each row, and the AOP number is
// stored as text without a look into AOPi.
void ispravke() {
    const QString kKolone = QStringLiteral(
        "SELECT Ip_Id, Kom_Id, Ip_Godina, Ip_AOP, Ip_Ispravka, Ip_Tekuca_Godina "
        "FROM Ispravke_Pozicija ");
    // The lambda holds its own copy of kKolone. It is called long after ispravke has returned,
    // when a reference to the local string would no longer be valid.
    regKontaProcedures("s_Ispravke_Pozicija_Lista", [kKolone](PozivProcedure& p) {
        p.vratiSkup(p.upit(kKolone + QStringLiteral("WHERE Kom_Id = :KomId ORDER BY Ip_Id"),
                           {ceoKontaProcedures(p, "KomId")}));
    });
    regKontaProcedures("s_Ispravke_Pozicija_Vidi", [kKolone](PozivProcedure& p) {
        p.vratiSkup(p.upit(kKolone + QStringLiteral("WHERE Ip_Id = :IpId"),
                           {ceoKontaProcedures(p, "IpId")}));
    });
    regKontaProcedures("s_Ispravke_Pozicija_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            QStringLiteral("INSERT INTO Ispravke_Pozicija (Kom_Id, Ip_Godina, Ip_AOP, Ip_Ispravka, "
                           "Ip_Tekuca_Godina) VALUES (:KomId, :Godina, :AOP, :Ispravka, "
                           ":TekucaGodina) RETURNING Ip_Id"),
            {ceoKontaProcedures(p, "KomId"), ceoKontaProcedures(p, "Godina"),
             tekstKontaProcedures(p, "AOP", 8), brojKontaProcedures(p, "Ispravka"),
             logicki(p, "TekucaGodina")}));
    });
    // Kom_Id stays as it was added; the other columns are all overwritten, so the caller has to
    // send the unchanged values too.
    regKontaProcedures("s_Ispravke_Pozicija_Izmeni", [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("UPDATE Ispravke_Pozicija SET Ip_Godina = :Godina, Ip_AOP = :AOP, "
                                "Ip_Ispravka = :Ispravka, "
                                "Ip_Tekuca_Godina = :TekucaGodina WHERE Ip_Id = :IpId"),
                 {ceoKontaProcedures(p, "Godina"), tekstKontaProcedures(p, "AOP", 8),
                  brojKontaProcedures(p, "Ispravka"), logicki(p, "TekucaGodina"),
                  ceoKontaProcedures(p, "IpId")});
    });
    regKontaProcedures("s_Ispravke_Pozicija_Brisi", [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("DELETE FROM Ispravke_Pozicija WHERE Ip_Id = :IpId"),
                 {ceoKontaProcedures(p, "IpId")});
    });
}

}  // namespace

// Has to run before the first call of any of these procedures by name. The five groups register
// separate names and don't use each other while registering, so their order is free. A new group
// needs its call here, or its names stay unknown to the catalogue.
void registrujProcedure() {
    konta();
    vezana();
    vrednostiKontaProcedures();
    aopi();
    ispravke();
}

}  // namespace zorel::ledger::konta
