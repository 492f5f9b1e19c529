/*
 * Runs catalogue procedures and single SQL statements on a connection picked for each call, and
 * turns what comes back into record sets, numbers, dates or texts. A member passes a procedure
 * name and its parameters to pozovi, then reads the finished call through skupIz or one of the
 * scalar converters. SQL text goes through sqlUpit or sqlIzvrsi instead, which put a transaction
 * guard around it. Members that report their failures wrap all of this, the choice of connection
 * included, in prijavljeno. After a successful add, change or delete on the main database, some
 * members also feed the activity hook, the one piece of state kept here.
 */
#include "data/DBAccess.h"

#include "data/DatumPolja.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Poruke.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/SqlNaredbe.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"
#include "data/Veze.h"

#include <QSqlQuery>
#include <type_traits>
#include <utility>

namespace zorel {

namespace Aktivnosti {
namespace {
Kuka kuka_;
}  // namespace
// An empty hook turns logging off, because zabelezi tests it before calling.
Kuka postaviKuku(Kuka k) { return std::exchange(kuka_, std::move(k)); }
// An empty table name means the procedure is not a logged one, so callers may pass the result of
// TabelaIzImena unchecked. The user is read from the session at the moment of logging. An
// exception from the hook passes through: RunSP reports it and gives false, while
// RunSPReturnInteger and RunSPReturnIds let it reach their caller.
static void zabelezi(const QString& tabela, int vrsta, int id) {
    if (kuka_ && !tabela.isEmpty()) kuka_(tabela, vrsta, sesija().lngKorId, id, QString());
}
bool uJedinici() { return Transakcija::uToku(Veze::cnBaza()); }
void ponistiJedinicu() { Transakcija::Odbaci(Veze::cnBaza()); }
}  // namespace Aktivnosti

namespace {

const QString kIzvor = QStringLiteral("DIDuvivaziDI.DBAccess");

QSqlDatabase glavna() {
    QSqlDatabase db = Veze::cnBaza();
    if (!db.isOpen())
        throw Greska(QStringLiteral("Baza"), QStringLiteral("Veza sa bazom nije otvorena."));
    return db;
}

// `clan` already ends with its opening bracket, so "RunSP(" and "s_Mesta_Izmeni" give
// "RunSP(s_Mesta_Izmeni, ...)".
void izvestaj(const std::exception& e, const QString& clan, const QString& tekst) {
    Poruke::PrijaviGresku(e, kIzvor, clan + tekst + QStringLiteral(", ...)"));
}

// Runs a catalogue procedure; the scalar members append "@Output".
PozivProcedure pozovi(const QSqlDatabase& db, const QString& ime, const DBAccess::Lista& lista) {
    PozivProcedure poziv(db, lista);
    KatalogProcedura::pozovi(ime, poziv);
    return poziv;
}

// The set is moved out of the call, so take it once for each PozivProcedure.
RecordSet skupIz(PozivProcedure& p) {
    RecordSet rs = std::move(p.skup());
    // A procedure that returns no rows still gives an open, empty set.
    if (!rs.IsOpen()) rs = RecordSet::napravi({});
    rs.MoveFirst();
    return rs;
}

// -1 stands for an invalid variant only; a valid but null one converts to 0.
int uCeo(const QVariant& v) { return v.isValid() ? v.toInt() : -1; }
double uDouble(const QVariant& v) { return v.isValid() ? v.toDouble() : -1.0; }
QDateTime uDatum(const QVariant& v) {
    return v.isValid() ? DatumPolja::DajDatumPolja(v) : DatumPolja::NultiDatum();
}
QString uTekst(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }

// A SQL text command, inside the guard like a procedure: exactly one statement on both engines
// (a second one is refused before anything runs, and the engine refuses it again).
RecordSet sqlUpit(const QSqlDatabase& db, const QString& sql) {
    // The text is checked before the guard exists, so a refused one opens no transaction.
    const QString naredba = SqlNaredbe::jedna(sql, Dijalekt::motor(db));
    Transakcija t(db);
    QSqlQuery q(db);
    SqlNaredbe::izvrsiJednu(q, naredba);
    // The rows are read before the guard is confirmed. An exception here skips Potvrdi, and q,
    // declared after t, is destroyed before it.
    RecordSet rs = Sql::uSkup(q, naredba);
    t.Potvrdi();
    return rs;
}
void sqlIzvrsi(const QSqlDatabase& db, const QString& sql) {
    const QString naredba = SqlNaredbe::jedna(sql, Dijalekt::motor(db));
    Transakcija t(db);
    QSqlQuery q(db);
    SqlNaredbe::izvrsiJednu(q, naredba);
    t.Potvrdi();
}

}  // namespace

// The first match of the verb decides, in any letter case. For "s_Mesta_Dodaj" the verb is at 8,
// so the length is 5 and the text from index 2 is "Mesta". With naKraju a name that holds the verb
// earlier as well gives an empty text, as the first match does not end it.
QString DBAccess::TabelaIzImena(const QString& ime, const QString& glagol, bool naKraju) {
    const int p = int(ime.indexOf(glagol, 0, Qt::CaseInsensitive));
    if (p < 0) return QString();
    if (naKraju && p + glagol.size() != ime.size()) return QString();
    // From the third character, up to the "_" before the verb.
    const int duzina = p - 3;
    // "s_Dodaj" has its verb at 2, which makes the length -1: no table is named.
    if (duzina <= 0) return QString();
    return ime.mid(2, duzina);
}

// A reported member: a failure shows the error report and gives the empty value (no record
// set, false, an empty text).
template <class F, class R = std::invoke_result_t<F>>
R prijavljeno(const char* clan, const QString& tekst, F&& poziv) {
    try {
        // R may be void, as for RunSQL: both returns are still valid, and the caller learns of a
        // failure only from the report.
        return poziv();
    } catch (const std::exception& e) {
        izvestaj(e, QLatin1String(clan), tekst);
        return R();
    }
}

RecordSet DBAccess::RunSPReturnRS(const QString& ime, const Lista& lista) {
    return prijavljeno("RunSPReturnRS(", ime, [&] {
        PozivProcedure p = pozovi(glavna(), ime, lista);
        return skupIz(p);
    });
}

// `ime` serves only the report's text; nothing is looked up in the catalogue.
bool DBAccess::PozoviKaoProceduru(const QString& ime,
                                  const std::function<void(const QSqlDatabase& db)>& poziv) {
    return prijavljeno("RunSPReturnRS(", ime, [&] {
        const QSqlDatabase db = glavna();
        Transakcija t(db);
        TestKuka::tacka("procedura");
        poziv(db);
        t.Potvrdi();
        return true;
    });
}

RecordSet DBAccess::RunSPReturnRS_Otvoreno(const QString& ime, const Lista& lista) {
    return prijavljeno("RunSPReturnRS_Otvoreno(", ime, [&] {
        PozivProcedure p = pozovi(glavna(), ime, lista);
        return skupIz(p);
    });
}

RecordSet DBAccess::RunSQLReturnRS(const QString& sql) {
    return prijavljeno("RunSQLReturnRS(", sql, [&] { return sqlUpit(glavna(), sql); });
}

bool DBAccess::RunSP(const QString& ime, const Lista& lista) {
    // A failed activity row (inside a transaction) is a failure of the call like its own.
    return prijavljeno("RunSP(", ime, [&] {
        pozovi(glavna(), ime, lista);
        // The first parameter is taken as the id of the changed or deleted row, so its place in
        // the list matters; an empty list logs 0.
        const int prviId = lista.isEmpty() ? 0 : lista.first().vrednost.toInt();
        for (const auto& [glagol, vrsta] : {std::pair{"IZMENI", 2}, std::pair{"BRISI", 3}}) {
            // The verb must end the name, so at most one of the two passes logs a row.
            const QString tabela = TabelaIzImena(ime, QLatin1String(glagol), true);
            if (!tabela.isEmpty() && tabela != QLatin1String("Tabele"))
                Aktivnosti::zabelezi(tabela, vrsta, prviId);
        }
        return true;
    });
}

void DBAccess::RunSQL(const QString& sql) {
    prijavljeno("RunSQL(", sql, [&] { sqlIzvrsi(glavna(), sql); });
}

int DBAccess::RunSPReturnInteger(const QString& ime, const Lista& lista) {
    // A missing output becomes -1, which is returned but not logged.
    const int id = uCeo(pozovi(glavna(), ime, lista).izlaz());
    // Only a row that was really added is logged.
    if (id > 0) Aktivnosti::zabelezi(TabelaIzImena(ime, QStringLiteral("DODAJ"), false), 1, id);
    return id;
}

QList<int> DBAccess::RunSPReturnIds(const QString& ime, const Lista& lista) {
    PozivProcedure p = pozovi(glavna(), ime, lista);
    RecordSet rs = skupIz(p);
    QList<int> ids;
    // The ids are all collected before the first one is logged. Those of 0 or less stay in the
    // returned list without a log row.
    for (; !rs.Eof(); rs.MoveNext()) ids << rs.value(0).toInt();
    const QString tabela = TabelaIzImena(ime, QStringLiteral("DODAJ"), false);
    for (const int id : ids)
        if (id > 0) Aktivnosti::zabelezi(tabela, 1, id);
    return ids;
}

// Differs from RunSPReturnInteger in writing no activity row.
int DBAccess::RunSPReturnInt(const QString& ime, const Lista& lista) {
    return uCeo(pozovi(glavna(), ime, lista).izlaz());
}

double DBAccess::RunSPReturnDouble(const QString& ime, const Lista& lista) {
    return uDouble(pozovi(glavna(), ime, lista).izlaz());
}

QDateTime DBAccess::RunSPReturnDate(const QString& ime, const Lista& lista) {
    return uDatum(pozovi(glavna(), ime, lista).izlaz());
}

// An empty text can mean an empty output, a missing one or a reported failure.
QString DBAccess::RunSPReturnString(const QString& ime, const Lista& lista) {
    return prijavljeno("RunSPReturnString(", ime,
                       [&] { return uTekst(pozovi(glavna(), ime, lista).izlaz()); });
}

// ---- transfer database ----

RecordSet DBAccess::RunSPReturnRSZaPrenos(const QString& ime, const Lista& lista) {
    PozivProcedure p = pozovi(Veze::vezaZaPrenos(false), ime, lista);
    return skupIz(p);
}

RecordSet DBAccess::RunSQLReturnRSZaPrenos(const QString& sql) {
    return prijavljeno("RunSQLReturnRSZaPrenos(", sql,
                       [&] { return sqlUpit(Veze::vezaZaPrenos(false), sql); });
}

// Unlike RunSP, this logs no activity, and neither do the other transfer members.
bool DBAccess::RunSPZaPrenos(const QString& ime, const Lista& lista) {
    return prijavljeno("RunSPZaPrenos(", ime, [&] {
        pozovi(Veze::vezaZaPrenos(false), ime, lista);
        return true;
    });
}

void DBAccess::RunSQLZaPrenos(const QString& sql) {
    prijavljeno("RunSQLZaPrenos(", sql, [&] { sqlIzvrsi(Veze::vezaZaPrenos(false), sql); });
}

int DBAccess::RunSPReturnIntegerZaPrenos(const QString& ime, const Lista& lista) {
    return uCeo(pozovi(Veze::vezaZaPrenos(true), ime, lista).izlaz());
}

double DBAccess::RunSPReturnDoubleZaPrenos(const QString& ime, const Lista& lista) {
    return uDouble(pozovi(Veze::vezaZaPrenos(false), ime, lista).izlaz());
}

QDateTime DBAccess::RunSPReturnDateZaPrenos(const QString& ime, const Lista& lista) {
    return uDatum(pozovi(Veze::vezaZaPrenos(false), ime, lista).izlaz());
}

QString DBAccess::RunSPReturnStringZaPrenos(const QString& ime, const Lista& lista) {
    return prijavljeno("RunSPReturnStringZaPrenos(", ime, [&] {
        return uTekst(pozovi(Veze::vezaZaPrenos(false), ime, lista).izlaz());
    });
}

}  // namespace zorel
