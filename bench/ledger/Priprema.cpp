/*
 * Gives the finance and ledger benchmarks their databases, test data, raw reference queries and
 * statement counts. izvrsiNaMotorima runs a measurement on SQLite and, where a server is named, on
 * PostgreSQL; the measurement asks its Motor for a database, opens it with otvoriGlavnu, fills it
 * and closes it with zatvoriGlavnu before the databases are dropped. The raw helpers choose their
 * path by sqliteVeza: a handle means the SQLite library is called directly, null means Qt's
 * driver. Statements and counters are tied to one connection and must end before it closes.
 */
#include "bench/ledger/Priprema.h"

#include "bench/Merenja.h"

#include "core/KonekcioniString.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Cevovod.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/SqliteVeza.h"
#include "data/Transakcija.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/clsShemeKnjizenja.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zorel::bench {

// Asking m.novaBaza for the connection text is also what creates the database. The session is set
// to firm 1 and user 1; the generated data is written under the same firm, so the program's
// classes find it.
QSqlDatabase otvoriGlavnu(const Motor& m, const char* ime) {
    const QSqlDatabase db = modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), m.novaBaza(ime));
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    return db;
}

// The caller's handle is emptied first, because Qt wants no live copy of a connection when it is
// removed. Queries still open on it must be gone as well.
void zatvoriGlavnu(QSqlDatabase& db) {
    db = QSqlDatabase();
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
}

// Returns how many engines failed, 0 to 2. An empty `motor` means both. A name in `zadrzana` means
// one kept database, used for whatever part name is asked for and not dropped at the end.
int naMotorima(const QString& folder, const QString& motor,
               const std::function<bool(const Motor&)>& meri, const QString& zadrzana) {
    int greske = 0;
    // A part's new database is a copy of one the schema and seeds were applied to once, so a run
    // of many parts builds the schema once on each engine.
    const QString naSqlite = s("Provider=SQLite;Data Source=");
    const Motor sqlite{"SQLite", [&](const char* ime) -> QString {
                           // The kept file lies in the current folder, not the temporary one, so
                           // it outlives the run.
                           if (!zadrzana.isEmpty())
                               return naSqlite +
                                      QDir::current().absoluteFilePath(zadrzana + s(".db"));
                           const QString put = QDir(folder).filePath(QLatin1String(ime) + s(".db"));
                           const QString sablon = QDir(folder).filePath(s("sablon.db"));
                           // The first request builds the template by opening it. It is closed
                           // again before the copy, so that the file is complete and not in use
                           // while it is read.
                           if (!QFile::exists(sablon)) {
                               modBaza::otvori(s("bench_sablon"), naSqlite + sablon);
                               modBaza::zatvori(s("bench_sablon"));
                           }
                           // An existing file is handed back as it is: asking twice for the same
                           // name gives the same database with its data.
                           if (!QFile::exists(put) && !QFile::copy(sablon, put))
                               throw Greska(s("Bench"), s("Baza nije kopirana: ") + put);
                           return naSqlite + put;
                       }};
    if (motor.isEmpty() || motor == QLatin1String(sqlite.ime))
        if (!meri(sqlite)) ++greske;
    // Without a server in the environment the PostgreSQL half is skipped and does not count as a
    // failure.
    const QString pg = qEnvironmentVariable("ZOREL_TEST_PG");
    if (pg.isEmpty() || !(motor.isEmpty() || motor == QLatin1String("PostgreSQL"))) return greske;
    // A separate connection for creating and dropping, since PostgreSQL will not drop the database
    // one is connected to.
    QSqlDatabase admin = modBaza::otvori(s("bench_admin"), pg, false);
    // Both are filled by the lambda below through references while the measurement runs, and
    // `baze` is then the list to drop. The Motor must therefore not outlive this call.
    QStringList baze;
    QString sablon;
    const Motor postgres{
        "PostgreSQL", [&](const char* ime) -> QString {
            // The process id keeps runs at the same time apart: process 4711 asking for "uplate"
            // gets zbl_4711_uplate.
            const QString b =
                zadrzana.isEmpty()
                    ? s("zbl_%1_%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(ime))
                    : zadrzana;
            // Asked beforehand because PostgreSQL has no CREATE DATABASE IF NOT EXISTS.
            const bool postoji =
                !zadrzana.isEmpty() &&
                Sql::skalar(admin, s("SELECT COUNT(*) FROM pg_database WHERE datname = :b"),
                            {{s("b"), b}})
                        .toInt() > 0;
            KonekcioniString k = KonekcioniString::parsiraj(pg);
            // An empty `sablon` means the template is not built yet; the first part pays for it
            // and later ones copy it.
            if (zadrzana.isEmpty() && sablon.isEmpty()) {
                sablon = s("zbl_%1_sablon").arg(QCoreApplication::applicationPid());
                Sql::izvrsi(admin, s("DROP DATABASE IF EXISTS ") + Dijalekt::navediTacno(sablon));
                Sql::izvrsi(admin, s("CREATE DATABASE ") + Dijalekt::navediTacno(sablon));
                baze << sablon;
                k.baza = sablon;
                modBaza::otvori(s("bench_sablon"), k.tekst());
                // PostgreSQL refuses to copy a template that has other sessions on it, so this
                // connection must be closed before the CREATE DATABASE below.
                modBaza::zatvori(s("bench_sablon"));
            }
            // Here a repeated request starts from a new copy, unlike on SQLite. A kept database
            // must not pass this way, or it would be dropped.
            if (zadrzana.isEmpty()) {
                Sql::izvrsi(admin, s("DROP DATABASE IF EXISTS ") + Dijalekt::navediTacno(b));
                baze << b;
            }
            if (!postoji)
                Sql::izvrsi(admin, s("CREATE DATABASE ") + Dijalekt::navediTacno(b) +
                                       (sablon.isEmpty()
                                            ? QString()
                                            : s(" TEMPLATE ") + Dijalekt::navediTacno(sablon)));
            // Only the database name changes; server and login stay as given in the environment.
            k.baza = b;
            return k.tekst();
        }};
    if (!meri(postgres)) ++greske;
    // Reached after the measurement has returned, by which time it must have closed its
    // connections, or PostgreSQL refuses the drop.
    for (const QString& b : baze) bench::obrisiBazu(admin, b);
    admin = QSqlDatabase();
    modBaza::zatvori(s("bench_admin"));
    return greske;
}

// Turns an exception from one part into a printed failure, so the parts after it still run.
bool izvrsiDeo(const char* ime, const std::function<bool()>& meri) {
    try {
        if (meri()) return true;
        std::printf("  deo %s nije uspeo\n", ime);
    } catch (const std::exception& e) {
        std::printf("  deo %s nije uspeo: %s\n", ime, e.what());
    }
    return false;
}

bool izvrsiDelove(const Motor& m, const QStringList& delovi, std::initializer_list<Deo> sviDelovi) {
    bool ok = true;
    // An empty list of names selects every part. The part is called on the left of &&, so an
    // earlier failure does not keep later ones from running.
    for (const Deo& d : sviDelovi)
        if (delovi.isEmpty() || delovi.contains(QLatin1String(d.ime)))
            ok = izvrsiDeo(d.ime, [&] { return d.meri(m); }) && ok;
    return ok;
}

// The temporary folder is made outside the try block and removed when this returns, and the SQLite
// files in it go too, on success as on failure. Any number of failed engines becomes exit code 1.
int izvrsiNaMotorima(const QString& motor, const std::function<bool(const Motor&)>& meri,
                     const QString& zadrzana) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "Nema privremenog foldera\n");
        return 1;
    }
    try {
        return naMotorima(dir.path(), motor, meri, zadrzana) == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Greska: %s\n", e.what());
        return 1;
    }
}

// Writes n accounts in one transaction and returns their ids in the order written. Numbers rise by
// seven from 1000, so the fourth is 1021 and none repeats.
std::vector<int> kontniPlan(const QSqlDatabase& db, int komId, int n) {
    std::vector<int> r;
    Transakcija t(db);
    QSqlQuery q(db);
    q.prepare(
        s("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv, Kon_Aktivan, Kon_Pasivan, "
          "Kon_PLFL_Analitika) "
          "VALUES (?, ?, ?, 0, 0, 0) RETURNING Kon_Id"));
    for (int i = 0; i < n; ++i) {
        q.bindValue(0, komId);
        q.bindValue(1, QString::number(1000 + i * 7));
        q.bindValue(2, s("Konto %1").arg(1000 + i * 7));
        if (!q.exec() || !q.next())
            throw Greska(s("Bench"), s("INSERT konta nije uspeo: ") + q.lastError().text());
        r.push_back(q.value(0).toInt());
        // Ends the RETURNING result before the statement is bound again and before the commit.
        q.finish();
    }
    t.Potvrdi();
    return r;
}

// Makes a posting scheme for the document type `kod`, with a new account for each row. The result
// holds those accounts in the order of `redovi` and then the document type's id as one extra last
// element: three rows give four numbers.
std::vector<int> shemaKnjizenja(const QSqlDatabase& db, const char* kod,
                                const std::vector<RedSheme>& redovi) {
    clsKonta konta;
    const int dokId =
        Sql::skalar(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = :k"), {{s("k"), s(kod)}})
            .toInt();
    clsShemeKnjizenja sh;
    const int zh = sh.Dodaj(dokId);
    if (zh <= 0) throw Greska(s("Bench"), s("sema nije upisana"));
    std::vector<int> k;
    for (const RedSheme& r : redovi) {
        clsShemeKnjizenja::Stavka st;
        st.Kon_Id = konta.Dodaj(s(r.konto), s(r.element), {}, false, false, false);
        st.Ke_Id = Sql::skalar(db,
                               s("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND "
                                 "Ke_Naziv = :n"),
                               {{s("d"), dokId}, {s("n"), s(r.element)}})
                       .toInt();
        // Each row stands on exactly one side, taken from the one flag.
        st.Sh_Dugovna = r.duguje;
        st.Sh_Potrazna = !r.duguje;
        st.Sh_Predznak = s("+");
        if (sh.DodajStavku(zh, st) <= 0) throw Greska(s("Bench"), s("sema nije upisana"));
        k.push_back(st.Kon_Id);
    }
    k.push_back(dokId);
    return k;
}

// The period includes :Od and excludes :Do, so a whole year ends with 1 January of the next. CASE
// has no ELSE: an account without lines of document type 1 gets NULL in the first two sums, not
// zero. The inner joins leave out accounts without lines.
const char* const kSirovBrutoBilans =
    "SELECT k.Kon_Konto, k.Kon_Naziv, "
    "SUM(CASE WHEN z.Dok_Id = 1 THEN s.Skn_Duguje END), "
    "SUM(CASE WHEN z.Dok_Id = 1 THEN s.Skn_Potrazuje END), "
    "SUM(s.Skn_Duguje), SUM(s.Skn_Potrazuje) "
    "FROM Konta k JOIN Stv_Kn s ON s.Kon_Id = k.Kon_Id JOIN Zag_Kn z ON z.Zkn_Id = s.Zkn_Id "
    "WHERE k.Kom_Id = :KomId AND z.Zkn_Dat_Dok >= :Od AND z.Zkn_Dat_Dok < :Do "
    "GROUP BY k.Kon_Id, k.Kon_Konto, k.Kon_Naziv ORDER BY k.Kon_Konto";

namespace {

// A value bound as the program binds it (the engine's own form of dates and truth).
int veziSqlite(sqlite3_stmt* st, int i, const QVariant& v) {
    if (!v.isValid() || v.isNull()) return sqlite3_bind_null(st, i);
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::Bool:
            return sqlite3_bind_int(st, i, v.toInt());
        case QMetaType::Double:
            return sqlite3_bind_double(st, i, v.toDouble());
        // An unsigned int goes as 64 bits, because its upper half does not fit the signed 32-bit
        // bind.
        case QMetaType::UInt:
        case QMetaType::LongLong:
            return sqlite3_bind_int64(st, i, v.toLongLong());
        default: {
            // The bytes die at the end of this block while the statement is stepped later, so
            // SQLITE_TRANSIENT makes SQLite take its own copy.
            const QByteArray u = v.toString().toUtf8();
            return sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        }
    }
}

// The column's value as the engine holds it.
QVariant kolonaSqlite(sqlite3_stmt* st, int i) {
    // SQLite keeps a type with each value, not with the column, so it is asked anew for every row,
    // and before any read that might convert the value.
    switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(st, i)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(st, i));
        case SQLITE_NULL:
            return {};
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                     sqlite3_column_bytes(st, i));
    }
}

// The current row, every value read.
QVector<QVariant> redSqlite(sqlite3_stmt* st) {
    // The values are copied out, since SQLite's own pointers hold only until the next step or
    // reset.
    const int n = sqlite3_column_count(st);
    QVector<QVariant> red(n);
    for (int i = 0; i < n; ++i) red[i] = kolonaSqlite(st, i);
    return red;
}

// On SQLite the raw side runs on the library itself, as the program does (Qt's driver costs
// a multiple of that per statement): prepared, bound, stepped, every value read.
using IskazSqlite = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// A statement prepared on the library with its named values bound (names it lacks left out).
IskazSqlite pripremiSqlite(sqlite3* h, const QString& sql, const Sql::Vezivanja& v) {
    sqlite3_stmt* st = nullptr;
    const QByteArray tekst = sql.toUtf8();
    // On an error SQLite leaves `st` null, so there is nothing to finalize before the throw.
    if (sqlite3_prepare_v2(h, tekst.constData(), int(tekst.size()), &st, nullptr) != SQLITE_OK)
        throw Greska(s("Bench"), QString::fromUtf8(sqlite3_errmsg(h)));
    IskazSqlite iskaz(st, sqlite3_finalize);
    for (const Sql::Vez& x : v) {
        const QByteArray ime = (QLatin1Char(':') + x.ime).toUtf8();
        // Index 0 means the statement has no such name. That lets one list of values serve several
        // statements: the chart query below takes :KomId and ignores the period.
        const int i = sqlite3_bind_parameter_index(st, ime.constData());
        if (i > 0) veziSqlite(st, i, Dijalekt::zaVezivanje(Dijalekt::Motor::SQLite, x.vrednost));
    }
    return iskaz;
}

// The rows are stored although only their number is returned, so the time includes building a
// result as a real reader would.
template <class F>
int citajSqlite(sqlite3* h, const QString& sql, const Sql::Vezivanja& v, F&& naRed) {
    const IskazSqlite iskaz = pripremiSqlite(h, sql, v);
    sqlite3_stmt* st = iskaz.get();
    std::vector<QVector<QVariant>> rez;
    int korak;
    while ((korak = sqlite3_step(st)) == SQLITE_ROW) {
        QVector<QVariant> red = redSqlite(st);
        // The callback must see the row before the move, which leaves it empty.
        naRed(red);
        rez.push_back(std::move(red));
    }
    // Any end other than SQLITE_DONE is an error; without the check a broken read would pass for a
    // shorter result.
    if (korak != SQLITE_DONE) throw Greska(s("Bench"), QString::fromUtf8(sqlite3_errmsg(h)));
    return int(rez.size());
}

// The rows of one prepared query, each read whole and kept; `naRed` sees each row.
template <class F>
int citaj(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& v, F&& naRed) {
    if (sqlite3* h = sqliteVeza(db)) return citajSqlite(h, sql, v, std::forward<F>(naRed));
    const auto m = Dijalekt::motor(db);
    QSqlQuery q(db);
    // Rows are read once from first to last, so the driver is spared keeping them for going back.
    // The precision setting makes PostgreSQL's numeric columns arrive as doubles instead of text.
    q.setForwardOnly(true);
    if (m == Dijalekt::Motor::PostgreSQL) q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q.prepare(sql)) throw Greska(s("Bench"), q.lastError().text());
    for (const Sql::Vez& x : v)
        q.bindValue(QLatin1Char(':') + x.ime, Dijalekt::zaVezivanje(m, x.vrednost));
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
    std::vector<QVector<QVariant>> rez;
    const int n = q.record().count();
    while (q.next()) {
        QVector<QVariant> red(n);
        for (int i = 0; i < n; ++i) red[i] = q.value(i);
        naRed(red);
        rez.push_back(std::move(red));
    }
    return int(rez.size());
}

}  // namespace

// Returns the number of rows and, when `zbir` is given, the sum of one column counted from 0.
// `zbirKolone` is not looked at otherwise; a NULL value adds nothing.
int sirovUpit(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& v, int zbirKolone,
              double* zbir) {
    if (zbir) *zbir = 0;
    return citaj(db, sql, v, [&](const QVector<QVariant>& red) {
        if (zbir) *zbir += red[zbirKolone].toDouble();
    });
}

// Sums every column. The vector gets its size from the first row, so an empty result leaves it
// empty; text that is no number adds 0.
int sirovUpit(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& v,
              std::vector<double>& zbirovi) {
    zbirovi.clear();
    return citaj(db, sql, v, [&](const QVector<QVariant>& red) {
        zbirovi.resize(red.size());
        for (int i = 0; i < red.size(); ++i) zbirovi[i] += red[i].toDouble();
    });
}

// Gives the same totals as kSirovBrutoBilans by a different road: lines are summed by account id
// first and matched to the chart afterwards. On SQLite the summing is done here in a hash table,
// elsewhere by the engine in a subquery. `duguje` receives the whole debit column, which is column
// 4 of that query.
int sirovBrutoBilansPoKontu(const QSqlDatabase& db, const Sql::Vezivanja& period, double* duguje) {
    sqlite3* h = sqliteVeza(db);
    if (!h)  // the lines grouped by account id alone (the engine hashes them), then the chart
        return sirovUpit(
            db,
            s("SELECT k.Kon_Konto, k.Kon_Naziv, x.PS_D, x.PS_P, x.UK_D, x.UK_P FROM Konta k JOIN "
              "(SELECT s.Kon_Id, SUM(CASE WHEN z.Dok_Id = 1 THEN s.Skn_Duguje END) AS PS_D, "
              "SUM(CASE WHEN z.Dok_Id = 1 THEN s.Skn_Potrazuje END) AS PS_P, "
              "SUM(s.Skn_Duguje) AS UK_D, SUM(s.Skn_Potrazuje) AS UK_P "
              "FROM Zag_Kn z JOIN Stv_Kn s ON s.Zkn_Id = z.Zkn_Id WHERE z.Kom_Id = :KomId AND "
              "z.Zkn_Dat_Dok >= :Od AND z.Zkn_Dat_Dok < :Do GROUP BY s.Kon_Id) x "
              "ON x.Kon_Id = k.Kon_Id WHERE k.Kom_Id = :KomId ORDER BY k.Kon_Konto"),
            period, 4, duguje);
    // Starts from zero, so an account without lines of document type 1 shows 0 here where the SQL
    // gives NULL.
    struct Zbir {
        double psD = 0, psP = 0, ukD = 0, ukP = 0;
    };
    std::unordered_map<sqlite3_int64, Zbir> poKontu;
    const IskazSqlite iskaz = pripremiSqlite(
        h,
        s("SELECT s.Kon_Id, z.Dok_Id, s.Skn_Duguje, s.Skn_Potrazuje "
          "FROM Zag_Kn z JOIN Stv_Kn s ON s.Zkn_Id = z.Zkn_Id "
          "WHERE z.Kom_Id = :KomId AND z.Zkn_Dat_Dok >= :Od AND z.Zkn_Dat_Dok < :Do"),
        period);
    sqlite3_stmt* st = iskaz.get();
    int korak;
    while ((korak = sqlite3_step(st)) == SQLITE_ROW) {
        // The first line of an account creates its zeroed entry. A NULL amount is read as 0.0 by
        // SQLite, so it needs no test.
        Zbir& z = poKontu[sqlite3_column_int64(st, 0)];
        const double d = sqlite3_column_double(st, 2), p = sqlite3_column_double(st, 3);
        // Such a line counts twice over: 100 on the debit side adds 100 to psD and again to ukD
        // below.
        if (sqlite3_column_int64(st, 1) == 1) {
            z.psD += d;
            z.psP += p;
        }
        z.ukD += d;
        z.ukP += p;
    }
    if (korak != SQLITE_DONE) throw Greska(s("Bench"), QString::fromUtf8(sqlite3_errmsg(h)));
    // The chart in number order, each account with lines kept with its sums.
    std::vector<QVector<QVariant>> redovi;
    if (duguje) *duguje = 0;
    // Accounts without an entry are skipped, as an inner join would do. The call's own result
    // counts the whole chart, so the number returned comes from `redovi`.
    citajSqlite(h,
                s("SELECT Kon_Id, Kon_Konto, Kon_Naziv FROM Konta WHERE Kom_Id = :KomId "
                  "ORDER BY Kon_Konto"),
                period, [&](const QVector<QVariant>& k) {
                    const auto it = poKontu.find(k[0].toLongLong());
                    if (it == poKontu.end()) return;
                    const Zbir& z = it->second;
                    redovi.push_back({k[1], k[2], z.psD, z.psP, z.ukD, z.ukP});
                    if (duguje) *duguje += z.ukD;
                });
    return int(redovi.size());
}

// One of the two is in use: `lite` on SQLite, `q` on the other engines, where `lite` stays null.
// The methods below choose their path by it.
struct SirovUpis::Stanje {
    sqlite3_stmt* lite = nullptr;
    std::optional<QSqlQuery> q;
    Dijalekt::Motor motor = Dijalekt::Motor::SQLite;
};

SirovUpis::SirovUpis(const QSqlDatabase& db, const QString& sql)
    : db_(db), st_(std::make_unique<Stanje>()) {
    st_->motor = Dijalekt::motor(db);
    if (sqlite3* h = sqliteVeza(db)) {
        const QByteArray tekst = sql.toUtf8();
        // The persistent flag tells SQLite that the statement will be kept and run many times.
        if (sqlite3_prepare_v3(h, tekst.constData(), int(tekst.size()), SQLITE_PREPARE_PERSISTENT,
                               &st_->lite, nullptr) != SQLITE_OK)
            throw Greska(s("Bench"), QString::fromUtf8(sqlite3_errmsg(h)));
        return;
    }
    st_->q.emplace(db);
    st_->q->setForwardOnly(true);
    if (!st_->q->prepare(sql)) throw Greska(s("Bench"), st_->q->lastError().text());
}

// Must run before the connection closes, as SQLite does not fully close one with statements left.
SirovUpis::~SirovUpis() {
    if (st_->lite) sqlite3_finalize(st_->lite);
}

std::vector<QVector<QVariant>> SirovUpis::redovi(std::initializer_list<QVariant> v) {
    // These statements do not pass through the Sql functions, so the execution is reported by
    // hand.
    Sql::prebrojIzvrsenje(db_);
    std::vector<QVector<QVariant>> r;
    if (sqlite3_stmt* st = st_->lite) {
        int i = 0;
        // SQLite numbers its parameters from 1 and Qt from 0, hence ++i here and i++ below.
        for (const QVariant& x : v) veziSqlite(st, ++i, Dijalekt::zaVezivanje(st_->motor, x));
        int korak;
        while ((korak = sqlite3_step(st)) == SQLITE_ROW) r.push_back(redSqlite(st));
        // Reset comes before the error check so that the statement can be bound again even after a
        // failure; the connection still holds the step's message. Reset keeps the old bindings, so
        // callers should pass every value each time.
        sqlite3_reset(st);
        if (korak != SQLITE_DONE)
            throw Greska(s("Bench"), QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(st))));
        return r;
    }
    QSqlQuery& q = *st_->q;
    int i = 0;
    for (const QVariant& x : v) q.bindValue(i++, Dijalekt::zaVezivanje(st_->motor, x));
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
    const int n = q.record().count();
    while (q.next()) {
        QVector<QVariant> red(n);
        for (int k = 0; k < n; ++k) red[k] = q.value(k);
        r.push_back(std::move(red));
    }
    q.finish();
    return r;
}

// Runs the statement once and returns the new row's id. On SQLite that is the connection's last
// inserted rowid, which after an UPDATE still belongs to an earlier INSERT. Elsewhere it is the
// first column of the first row, so the SQL needs RETURNING, and without a row the result is 0.
qint64 SirovUpis::izvrsi(std::initializer_list<QVariant> v) {
    Sql::prebrojIzvrsenje(db_);
    if (sqlite3_stmt* st = st_->lite) {
        int i = 0;
        for (const QVariant& x : v) veziSqlite(st, ++i, Dijalekt::zaVezivanje(st_->motor, x));
        // One step is enough even with RETURNING, because SQLite makes all the changes before it
        // hands out the first row.
        const int korak = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3* h = sqlite3_db_handle(st);
        if (korak != SQLITE_DONE && korak != SQLITE_ROW)
            throw Greska(s("Bench"), QString::fromUtf8(sqlite3_errmsg(h)));
        return sqlite3_last_insert_rowid(h);
    }
    QSqlQuery& q = *st_->q;
    int i = 0;
    for (const QVariant& x : v) q.bindValue(i++, Dijalekt::zaVezivanje(st_->motor, x));
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
    const qint64 id = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return id;
}

// The choice of `q_` depends on `h_`, so `h_` must be declared before it in the class. On SQLite
// `q_` is an unused empty query.
SirovaNaredba::SirovaNaredba(const QSqlDatabase& db, const QString& sql)
    : h_(sqliteVeza(db)), q_(h_ ? QSqlQuery() : QSqlQuery(db)) {
    if (h_) {
        const QByteArray tekst = sql.toUtf8();
        if (sqlite3_prepare_v2(h_, tekst.constData(), int(tekst.size()), &st_, nullptr) !=
            SQLITE_OK)
            throw Greska(s("Bench"), QString::fromUtf8(sqlite3_errmsg(h_)));
        return;
    }
    q_.setForwardOnly(true);
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        q_.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q_.prepare(sql)) throw Greska(s("Bench"), q_.lastError().text());
}

SirovaNaredba::~SirovaNaredba() {
    if (st_) sqlite3_finalize(st_);
}

void SirovaNaredba::izvrsi(const std::vector<QVariant>& v) {
    if (!st_) return izvrsiPripremljen(q_, v);
    // A statement that was stepped cannot take new values until it is reset, and the previous run
    // may have been left halfway.
    sqlite3_reset(st_);
    for (size_t i = 0; i < v.size(); ++i)
        veziSqlite(st_, int(i) + 1, Dijalekt::zaVezivanje(Dijalekt::Motor::SQLite, v[i]));
    // The first step is taken here so that errors show at execution, as with Qt's exec(). Its row
    // is held back: `red_` says whether there is one, `prvi_` that it has not been handed out yet.
    const int korak = sqlite3_step(st_);
    if (korak != SQLITE_ROW && korak != SQLITE_DONE)
        throw Greska(s("Bench"), QString::fromUtf8(sqlite3_errmsg(h_)));
    red_ = korak == SQLITE_ROW;
    prvi_ = true;
}

// With two rows, the first call returns the held row without stepping, the second steps to row
// two, the third reaches the end and returns false.
bool SirovaNaredba::sledeci() {
    if (!st_) return q_.next();
    if (prvi_) {
        prvi_ = false;
        return red_;
    }
    // Stepping a finished statement would start it again from the first row, so the end is
    // remembered.
    if (!red_) return false;
    const int korak = sqlite3_step(st_);
    if (korak != SQLITE_ROW && korak != SQLITE_DONE)
        throw Greska(s("Bench"), QString::fromUtf8(sqlite3_errmsg(h_)));
    red_ = korak == SQLITE_ROW;
    return red_;
}

// Meaningful after sledeci() has returned true; columns count from 0 on both paths.
QVariant SirovaNaredba::vrednost(int i) const { return st_ ? kolonaSqlite(st_, i) : q_.value(i); }

void SirovaNaredba::zavrsi() {
    if (!st_) return q_.finish();
    // Lets go of the read the statement held open. After this sledeci() gives false until the next
    // izvrsi().
    sqlite3_reset(st_);
    red_ = prvi_ = false;
}

SirovaTransakcija::SirovaTransakcija(const QSqlDatabase& db) : h_(sqliteVeza(db)) {
    if (!h_) {
        t_ = std::make_unique<Transakcija>(db);
        return;
    }
    // IMMEDIATE takes the write lock at once, so a busy database fails here and not at the first
    // write inside the transaction.
    if (sqlite3_exec(h_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw Greska(s("Bench"), QString::fromUtf8(sqlite3_errmsg(h_)));
    otvorena_ = true;
}

SirovaTransakcija::~SirovaTransakcija() {
    // Undoes whatever was not confirmed. The flag is set after BEGIN succeeds and cleared after
    // COMMIT does, so a failed COMMIT is rolled back here too.
    if (otvorena_) sqlite3_exec(h_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SirovaTransakcija::Potvrdi() {
    if (t_) return t_->Potvrdi();
    if (sqlite3_exec(h_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw Greska(s("Bench"), QString::fromUtf8(sqlite3_errmsg(h_)));
    otvorena_ = false;
}

namespace {

// One connection's statement trace, shared by every counter on it (and by brojiNaredbe's
// count): SQLite's trace callback, or on PostgreSQL libpq's protocol trace written, one line
// per message, into a stream of our own, whose simple queries and executions are the statements.
struct TragVeze {
    // Either `h` or `pg` is set, never both, and it decides which tracing is used.
    sqlite3* h = nullptr;
    pg_conn* pg = nullptr;
    FILE* tok = nullptr;
    // The trace line read so far; the stream may cut a line anywhere, so it is kept between
    // writes.
    std::string red;
    // Not owned: each counter adds itself when made and takes itself out when destroyed.
    std::vector<BrojacNaredbi*> brojaci;
    bool globalno = false;  // brojiNaredbe's count, kept while the program runs

    // One statement is added to every live counter, so an outer counter includes what an inner one
    // sees.
    void naredba(const char* tekst) {
        static const bool ispis = qEnvironmentVariableIsSet("ZOREL_BENCH_SQL");
        if (ispis) std::fprintf(stderr, "SQL %s\n", tekst);
        if (globalno) ++gNaredbi;
        for (BrojacNaredbi* b : brojaci) ++b->broj;
    }
    // The stream's write function. It collects characters up to a line end and then parses the
    // line, so "F\t9\tExe" in one call and "cute" in the next still make one message. It must
    // report all n bytes as taken, or stdio sees a write error.
    static ssize_t pisi(void* ja, const char* b, size_t n) {
        auto* t = static_cast<TragVeze*>(ja);
        for (size_t i = 0; i < n; ++i) {
            if (b[i] != '\n') {
                t->red.push_back(b[i]);
                continue;
            }
            t->poruka();
            t->red.clear();
        }
        return ssize_t(n);
    }
    // "F\t<length>\t<name>\t<fields>" with the timestamps off.
    void poruka() {
        // F marks messages from the client; the server's answers are skipped.
        if (red.size() < 2 || red[0] != 'F' || red[1] != '\t') return;
        const size_t ime = red.find('\t', 2);
        if (ime == std::string::npos) return;
        const size_t kraj = red.find('\t', ime + 1);
        // A message without fields has no third tab, as in "F\t4\tSync", and its name then runs to
        // the end of the line.
        const std::string_view naziv(red.data() + ime + 1,
                                     (kraj == std::string::npos ? red.size() : kraj) - ime - 1);
        if (naziv == "Query" || naziv == "Execute")
            naredba(kraj == std::string::npos ? "" : red.c_str() + kraj + 1);
        static const bool ispis = qEnvironmentVariableIsSet("ZOREL_BENCH_SQL");
        if (ispis && naziv == "Bind" && kraj != std::string::npos)
            std::fprintf(stderr, "SQL -- bind %.40s\n", red.c_str() + kraj + 1);
        // A simple query or a Sync is where the client asks for the server's answer. Ten Execute
        // messages and one Sync thus count as ten statements but one wait.
        if (naziv == "Query" || naziv == "Sync") {
            if (ispis) std::fprintf(stderr, "SQL -- wait\n");
            for (BrojacNaredbi* b : brojaci) ++b->cekanja;
        }
    }
    // (Again) on the connection: a closed one's handle may come back for another.
    void ukljuci() {
        if (h) {
            sqlite3_trace_v2(
                h, SQLITE_TRACE_STMT,
                [](unsigned, void* ja, void*, void* x) {
                    // A trigger's statements come as comments; only top-level ones count.
                    const char* sql = static_cast<const char*>(x);
                    if (sql && std::strncmp(sql, "--", 2) != 0)
                        static_cast<TragVeze*>(ja)->naredba(sql);
                    return 0;
                },
                this);
            return;
        }
        // Made once and kept for later counters. The 64 KB buffer delays the parsing, so counts on
        // PostgreSQL lag until the stream is flushed. If the stream cannot be made, tracing stays
        // off.
        if (!tok) {
            cookie_io_functions_t f{};
            f.write = &TragVeze::pisi;
            tok = fopencookie(this, "w", f);
            if (!tok) return;
            setvbuf(tok, nullptr, _IOFBF, 1 << 16);
        }
        // The order matters: PQtrace clears the flags, and with timestamps on, the lines would not
        // begin with F.
        PQtrace(pg, tok);
        PQsetTraceFlags(pg, PQTRACE_SUPPRESS_TIMESTAMPS);
    }
    void iskljuci() {
        if (h)
            sqlite3_trace_v2(h, 0, nullptr, nullptr);
        else if (tok) {
            // What is left in the buffer is parsed now, so it is not charged to a counter made
            // later.
            PQuntrace(pg);
            std::fflush(tok);
        }
    }
};

// By connection handle; an entry stays for the program's run.
TragVeze* trag(const QSqlDatabase& db) {
    // Each entry sits behind its own pointer because the trace callbacks keep its address.
    static std::map<const void*, std::unique_ptr<TragVeze>> tragovi;
    sqlite3* h = sqliteVeza(db);
    pg_conn* pg = h ? nullptr : Cevovod::veza(db.driver());
    // Null means no tracing for this connection. The environment switch affects PostgreSQL alone,
    // since a SQLite handle is accepted before it is looked at.
    if (!h && (!pg || qEnvironmentVariableIsSet("ZOREL_BENCH_BEZ_TRAGA"))) return nullptr;
    auto& t = tragovi[h ? static_cast<const void*>(h) : static_cast<const void*>(pg)];
    if (!t) {
        t = std::make_unique<TragVeze>();
        t->h = h;
        t->pg = pg;
    }
    return t.get();
}

}  // namespace

long gNaredbi = 0;
void brojiNaredbe(const QSqlDatabase& db) {
    if (TragVeze* t = trag(db)) {
        // Not cleared again, so the trace stays on when the last counter goes.
        t->globalno = true;
        t->ukljuci();
    }
}

BrojacNaredbi::BrojacNaredbi(const QSqlDatabase& db) {
    TragVeze* t = trag(db);
    if (!t) return;
    // The trace keeps this object's address, so a counter must stay where it was made.
    t->brojaci.push_back(this);
    t->ukljuci();
    trag_ = t;
}

// Call before reading the numbers on PostgreSQL, to have the buffered trace parsed. SQLite reports
// each statement at once and has no stream to flush.
void BrojacNaredbi::dopuni() {
    if (auto* t = static_cast<TragVeze*>(trag_); t && t->tok) std::fflush(t->tok);
}

BrojacNaredbi::~BrojacNaredbi() {
    auto* t = static_cast<TragVeze*>(trag_);
    if (!t) return;
    std::erase(t->brojaci, this);
    // The last counter switches tracing off, so that later timings do not pay for it.
    if (t->brojaci.empty() && !t->globalno) t->iskljuci();
}

// Ten lines a voucher; amounts and accounts from a fixed seed.
double GenerisiGodinu(const QSqlDatabase& db, int stavki, const std::vector<int>& konta,
                      int godina) {
    constexpr int kStavkiPoNalogu = 10;
    // The standard fixes this generator's sequence, and plain remainders are used instead of the
    // library's distributions, whose results may differ between implementations. The same
    // arguments give the same data everywhere.
    std::mt19937 g(20251231u);
    // Rounded up: 95 lines make 10 vouchers, the last with five lines.
    const int naloga = (stavki + kStavkiPoNalogu - 1) / kStavkiPoNalogu;
    double duguje = 0;
    Transakcija t(db);
    {
        VisestrukiUpis z(db, s("Zag_Kn"),
                         {s("Zkn_Id"), s("Kom_Id"), s("Dok_Id"), s("Zkn_Red_Br"), s("Zkn_Br_Dok"),
                          s("Zkn_Dat_Dok"), s("Zkn_Dat_Knj"), s("Dok_Ident"), s("Tkn_Id"),
                          s("Zkn_Proknjizeno")});
        VisestrukiUpis st(
            db, s("Stv_Kn"),
            {s("Zkn_Id"), s("Skn_Red_Br"), s("Kon_Id"), s("Skn_Duguje"), s("Skn_Potrazuje")});
        // The headers first: a line may only name a voucher that is already there.
        for (int n = 0; n < naloga; ++n) {
            // The first hundredth of the vouchers gets document type 1 and 1 January, so the
            // opening columns of the trial balance have something to sum. With fewer than 100
            // vouchers there are none.
            const bool ps = n < naloga / 100;
            // Spreads the others evenly over the year: of 1000 vouchers, number 999 counted from 0
            // gets 999 * 365 / 1000 = 364 days, which is 31 December in a common year.
            const QDateTime datum(QDate(godina, 1, 1).addDays(ps ? 0 : n * 365 / naloga),
                                  QTime(0, 0));
            z.dodaj({n + 1, 1, ps ? 1 : 2 + n % 30, n + 1, QString::number(n + 1), datum, datum,
                     n + 1, QVariant(), 0});
        }
        z.zavrsi();
        int linija = 0;
        for (int n = 0; n < naloga; ++n) {
            for (int i = 0; i < kStavkiPoNalogu && linija < stavki; ++i, ++linija) {
                // From 0.00 to 99,999.99 in whole hundredths.
                const double iznos = double(g() % 10000000) / 100.0;
                // Lines alternate between the two sides, each with its own random amount. The
                // debit total is kept as it goes and returned for checking the queries.
                const bool d = i % 2 == 0;
                if (d) duguje += iznos;
                // `konta` must not be empty, as its size is the divisor.
                st.dodaj(
                    {n + 1, i + 1, konta[g() % konta.size()], d ? iznos : 0.0, d ? 0.0 : iznos});
            }
        }
        st.zavrsi();
    }
    Dijalekt::uskladiIdentitet(db, s("Zag_Kn"), s("Zkn_Id"));
    t.Potvrdi();
    return duguje;
}

// Sorts its own copy, so the caller's order stays. An even count gives the mean of the middle two:
// 1, 2, 4, 10 gives 3. An empty list gives 0.
double medijana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// ---- multi-row insert ----

namespace {
// Two columns and three rows give VALUES (?,?),(?,?),(?,?); values are then bound row after row.
QString naredba(const QString& tabela, const QStringList& kolone, int redova) {
    QString mesta = QLatin1Char('(') +
                    QStringList(QList<QString>(kolone.size(), s("?"))).join(QLatin1Char(',')) +
                    QLatin1Char(')');
    QStringList svi;
    for (int i = 0; i < redova; ++i) svi << mesta;
    return s("INSERT INTO ") + Dijalekt::navedi(tabela) + s(" (") + kolone.join(QLatin1Char(',')) +
           s(") VALUES ") + svi.join(QLatin1Char(','));
}
}  // namespace

// `uNaredbi` is the number of rows in one full statement. Times the number of columns it must stay
// within the engine's limit on bound values, 65,535 on PostgreSQL.
VisestrukiUpis::VisestrukiUpis(const QSqlDatabase& db, const QString& tabela,
                               const QStringList& kolone, int uNaredbi)
    : db_(db), tabela_(tabela), kolone_(kolone), uNaredbi_(uNaredbi), puna_(db) {
    for (const QString& k : kolone) Dijalekt::navedi(k);
}

// Rows still waiting are dropped, not sent; zavrsi() is the caller's duty.
VisestrukiUpis::~VisestrukiUpis() = default;

// The size check keeps the flat buffer a whole number of rows, on which the division in zavrsi()
// relies. A full batch is sent at once, so the buffer holds at most one.
void VisestrukiUpis::dodaj(const std::vector<QVariant>& red) {
    if (int(red.size()) != kolone_.size())
        throw Greska(s("Bench"), s("Broj vrednosti se ne slaze"));
    red_.insert(red_.end(), red.begin(), red.end());
    if (int(red_.size()) == uNaredbi_ * kolone_.size()) posalji(uNaredbi_);
}

void VisestrukiUpis::zavrsi() {
    // Twelve values left in four columns are sent as three rows. With nothing left no statement is
    // run, so a second call does no harm.
    if (!red_.empty()) posalji(int(red_.size()) / kolone_.size());
}

void VisestrukiUpis::posalji(int redova) {
    const auto m = Dijalekt::motor(db_);
    QSqlQuery ostatak(db_);
    QSqlQuery* q = &puna_;
    // The full-size statement is prepared once and reused for each batch. A remainder has a
    // different number of placeholders and needs a statement of its own.
    if (redova == uNaredbi_) {
        if (!pripremljena_ && !puna_.prepare(naredba(tabela_, kolone_, redova)))
            throw Greska(s("Bench"), puna_.lastError().text());
        pripremljena_ = true;
    } else {
        if (!ostatak.prepare(naredba(tabela_, kolone_, redova)))
            throw Greska(s("Bench"), ostatak.lastError().text());
        q = &ostatak;
    }
    for (size_t i = 0; i < red_.size(); ++i)
        q->bindValue(int(i), Dijalekt::zaVezivanje(m, red_[i]));
    if (!q->exec())
        throw Greska(s("Bench"), s("INSERT u ") + tabela_ + s(": ") + q->lastError().text());
    // Emptied after a successful insert; on an error the rows stay in the buffer.
    red_.clear();
}

// ---- messages ----

BrojacPoruka::BrojacPoruka() { modOpsti::postaviRukovaocaPorukama(this); }
// Sets no handler rather than the one before, so these counters cannot be nested.
BrojacPoruka::~BrojacPoruka() { modOpsti::postaviRukovaocaPorukama(nullptr); }

// Stands in for the program's message box and answers IzlazNe at once, so a benchmark does not
// wait for a user. All messages are counted, but the first five are printed; obavestenje shares
// the same count.
int BrojacPoruka::poruka(int, int, const QString& naslov, const QString& tekst) {
    ++broj;
    if (broj <= 5) std::fprintf(stderr, "poruka: %s: %s\n", qPrintable(naslov), qPrintable(tekst));
    return modOpsti::IzlazNe;
}

void BrojacPoruka::obavestenje(const QString& tekst, const QString& naslov) {
    ++broj;
    if (broj <= 5)
        std::fprintf(stderr, "obavestenje: %s: %s\n", qPrintable(naslov), qPrintable(tekst));
}

// ---- the pipelined anchor ----

void ispisiCevovod(const double nase[2], const double cevovod[2], const long naredbi[2],
                   double linija) {
    // Index 0 holds the run with a transaction for each document, index 1 the run in a single
    // transaction. Times come in seconds for `linija` lines, so 2 s over 100,000 lines prints as
    // 20.0 us.
    std::printf(
        "  u cevovodu (libpq), dokument po transakciji: %.1f us/stavci, jedna transakcija: "
        "%.1f us/stavci; odnos knjizenje / cevovod %.2f / %.2f (cilj <= 3), naredbi po "
        "stavci %.2f / %.2f; po krugovima (sirovo = cevovod):\n",
        cevovod[0] / linija * 1e6, cevovod[1] / linija * 1e6, nase[0] / cevovod[0],
        nase[1] / cevovod[1], double(naredbi[0]) / linija, double(naredbi[1]) / linija);
}

}  // namespace zorel::bench
