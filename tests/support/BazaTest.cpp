/*
 * Sets up a database before a test and removes it afterwards, while keeping the costly work of
 * applying the schema rare. SetUp() takes one of three routes, chosen by ZOREL_TEST_PG and
 * uFajlu(): a copy of a PostgreSQL template, a temporary SQLite file, or an SQLite database in
 * memory filled from a template file. On each route the connection string goes into the session
 * before the kCnBaza connection is opened. Template names carry Shema::otisak(), so a template
 * made under another value is not picked up. TearDown() closes the test's connections before it
 * drops the database or deletes the folder.
 */
#include "tests/support/BazaTest.h"

#include "core/KonekcioniString.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/TestKuka.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDriver>
#include <filesystem>

namespace zorel::test {
namespace {
// Connection name of the server link that creates and drops databases. TearDown() leaves it open,
// so the tests of one process share it.
const QString kAdmin = QStringLiteral("test_admin");

// Empty when the variable is not set, and that selects SQLite in SetUp().
QString serverPostgresa() { return qEnvironmentVariable("ZOREL_TEST_PG"); }

// The schema applied once per test run: CTest's set-up makes the folder beside the test
// executables and its clean-up removes it, so a run never reads a template an earlier build
// left. A test executable run by hand finds no folder and applies the schema itself.
QString sablonSqlite() {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/sablon_baze");
    // The empty result sends SetUp() down the branch where modBaza::otvori applies the schema.
    if (!QDir(folder).exists()) return {};
    const QString put =
        folder + QStringLiteral("/zorel_") + QString::fromLatin1(Shema::otisak()) + u".db";
    if (QFile::exists(put)) return put;
    // Processes that start together each make their own copy; the rename is atomic.
    const QString privremeni = put + u'.' + QString::number(QCoreApplication::applicationPid());
    // A process that died earlier with the same id may have left this file; building on it would
    // mix old content into the template.
    QFile::remove(privremeni);
    {
        // The inner block ends the life of the handle before the connection is closed, since Qt
        // wants no QSqlDatabase copy in use when a connection is removed.
        const QSqlDatabase db =
            modBaza::otvori(QStringLiteral("test_sablon_sqlite"),
                            QStringLiteral("Provider=SQLite;Data Source=") + privremeni);
        // One file, no write-ahead log beside it: readers open it as immutable.
        Sql::skalar(db, QStringLiteral("PRAGMA journal_mode = DELETE"));
    }
    modBaza::zatvori(QStringLiteral("test_sablon_sqlite"));
    // When another process has put its file there first, the rename replaces it with an equal one.
    // A failure throws.
    std::filesystem::rename(QFile::encodeName(privremeni).toStdString(),
                            QFile::encodeName(put).toStdString());
    return put;
}

// The template's pages copied into the connection's main database.
void kopirajSablon(const QSqlDatabase& db, const QString& put) {
    // The driver's handle is a QVariant that holds a sqlite3*, so constData() points to the
    // pointer and is dereferenced once. The connection must be open on the SQLite driver.
    sqlite3* odrediste = *static_cast<sqlite3* const*>(db.driver()->handle().constData());
    sqlite3* izvor = nullptr;
    // With immutable=1 SQLite takes no locks and looks for no changes, so a template must not be
    // written in place once it has its final name.
    const QByteArray uri = "file:" + QFile::encodeName(put) + "?immutable=1";
    if (sqlite3_open_v2(uri.constData(), &izvor, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed;
        // closing a null one does nothing.
        sqlite3_close(izvor);
        throw std::runtime_error("sablon baze: " + put.toStdString());
    }
    sqlite3_backup* b = sqlite3_backup_init(odrediste, "main", izvor, "main");
    // A page count of -1 copies the whole database in one step. Success is SQLITE_DONE here, not
    // SQLITE_OK.
    const int rc = b ? sqlite3_backup_step(b, -1) : SQLITE_ERROR;
    // The backup is finished before the source is closed, because SQLite refuses to close a
    // database with a backup still open on it.
    if (b) sqlite3_backup_finish(b);
    sqlite3_close(izvor);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(std::string("sablon baze: ") + sqlite3_errstr(rc));
}

// The lookup with false does not open anything; for an unknown name it yields an invalid object,
// which counts as not open.
QSqlDatabase admin() {
    QSqlDatabase a = QSqlDatabase::database(kAdmin, false);
    if (a.isOpen()) return a;
    return modBaza::otvori(kAdmin, serverPostgresa(), false);
}
}  // namespace

QString BazaTest::postgresKonString(const QString& baza) {
    KonekcioniString k = KonekcioniString::parsiraj(serverPostgresa());
    k.baza = baza;
    return k.tekst();
}

void BazaTest::SetUp() {
    dir_ = std::make_unique<QTemporaryDir>();
    // A new session object drops whatever the previous test left in it.
    sesija() = Sesija{};
    sesija().strProgramPath = QCoreApplication::applicationDirPath();
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    postgres_ = !serverPostgresa().isEmpty();
    if (postgres_) {
        QSqlDatabase a = admin();
        const QString sablon = QStringLiteral("zorel_tpl_") + QString::fromLatin1(Shema::otisak());
        static int redni = 0;
        // The process id and the counter make the name unique among running tests: the third test
        // of process 4321 gets zt_4321_3.
        imeBaze_ = QStringLiteral("zt_%1_%2").arg(QCoreApplication::applicationPid()).arg(++redni);
        const auto postoji = [&](const QString& ime) {
            return Sql::skalar(a, QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :d"),
                               {{QStringLiteral("d"), ime}})
                .isValid();
        };
        // The template is built under another name and renamed once complete, so a process
        // that finds it never copies one half built; only its building is serialized, the
        // copies of the tests run side by side.
        if (!postoji(sablon)) {
            // This lock belongs to the server session, so it is taken and released on the same
            // connection.
            Sql::skalar(a, QStringLiteral("SELECT pg_advisory_lock(7310002)"));
            try {
                // Asked again under the lock: another process may have finished the template while
                // this one waited.
                if (!postoji(sablon)) {
                    const QString gradnja = sablon + QStringLiteral("_g");
                    obrisiBazu(a, gradnja);
                    Sql::izvrsi(
                        a, QStringLiteral("CREATE DATABASE ") + Dijalekt::navediTacno(gradnja));
                    modBaza::otvori(QStringLiteral("test_sablon"), postgresKonString(gradnja));
                    // PostgreSQL does not rename a database that has sessions connected, so the
                    // building connection goes first.
                    modBaza::zatvori(QStringLiteral("test_sablon"));
                    Sql::izvrsi(a,
                                QStringLiteral("ALTER DATABASE ") + Dijalekt::navediTacno(gradnja) +
                                    QStringLiteral(" RENAME TO ") + Dijalekt::navediTacno(sablon));
                }
            } catch (...) {
                // Without this the long-lived admin connection would keep the lock and other
                // processes would wait for it.
                Sql::skalar(a, QStringLiteral("SELECT pg_advisory_unlock(7310002)"));
                throw;
            }
            Sql::skalar(a, QStringLiteral("SELECT pg_advisory_unlock(7310002)"));
        }
        // A database of this name is a leftover of a run that died with the same process id
        // (a live process never shares it).
        obrisiBazu(a, imeBaze_);
        Sql::izvrsi(a, QStringLiteral("CREATE DATABASE ") + Dijalekt::navediTacno(imeBaze_) +
                           QStringLiteral(" TEMPLATE ") + Dijalekt::navediTacno(sablon) +
                           QStringLiteral(" STRATEGY FILE_COPY"));
        konString_ = postgresKonString(imeBaze_);
    } else if (uFajlu()) {
        konString_ = QStringLiteral("Provider=SQLite;Data Source=") +
                     dir_->filePath(QStringLiteral("zorel.db"));
    } else {
        konString_ = QStringLiteral("Provider=SQLite;Data Source=:memory:");
    }
    sesija().strKonString = konString_;
    sesija().strKonekcija = konString_;
    sesija().strKonekcijaPocetna = konString_;
    const QString sablon = postgres_ || uFajlu() ? QString() : sablonSqlite();
    if (sablon.isEmpty()) {
        modBaza::otvori(QLatin1String(modBaza::kCnBaza), konString_);
    } else {
        const QSqlDatabase baza =
            modBaza::otvori(QLatin1String(modBaza::kCnBaza), konString_, false);
        // The copy overwrites everything in the main database, so it has to come before
        // Shema::primeni().
        kopirajSablon(baza, sablon);
        // Nothing left to apply: the connection's own steps (collation, functions) only.
        Shema::primeni(baza);
    }
    TestKuka::resetuj();
}

void obrisiBazu(const QSqlDatabase& db, const QString& ime) {
    const QString drop = QStringLiteral("DROP DATABASE IF EXISTS ") + Dijalekt::navediTacno(ime);
    try {
        Sql::izvrsi(db, drop + QStringLiteral(" WITH (FORCE)"));
    } catch (const std::exception&) {
        Sql::izvrsi(db, drop);
    }
}

// imeBaze_ is still empty when SetUp() failed before naming the database, and then there is
// nothing to drop. A failed drop does not fail the test.
void BazaTest::TearDown() {
    TestKuka::resetuj();
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
    modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
    modBaza::zatvori(QStringLiteral("ZaPrenos"));
    if (postgres_ && !imeBaze_.isEmpty()) {
        try {
            obrisiBazu(admin(), imeBaze_);
        } catch (...) {
        }
    }
    dir_.reset();
}

QSqlDatabase BazaTest::db() const { return modBaza::cnBaza(); }

void dodajFirmu(const QSqlDatabase& db, int komId) {
    if (Sql::skalar(db, QStringLiteral("SELECT COUNT(*) FROM Komitenti WHERE Kom_Id = :k"),
                    {{QStringLiteral("k"), komId}})
            .toInt() > 0)
        return;
    Sql::izvrsi(
        db,
        QStringLiteral("INSERT INTO Komitenti (Kom_Id, Pl_Id, Kom_Sifra, Kom_NAZIV, Kom_Aktivan) "
                       "VALUES (:k, 1, :s, :n, -1)"),
        {{QStringLiteral("k"), komId},
         {QStringLiteral("s"), QStringLiteral("F%1").arg(komId)},
         {QStringLiteral("n"), QStringLiteral("Firma %1").arg(komId)}});
    // The row was inserted with an explicit id, which does not advance a PostgreSQL sequence; the
    // next generated id could otherwise collide with it.
    Dijalekt::uskladiIdentitet(db, QStringLiteral("Komitenti"), QStringLiteral("Kom_Id"));
}

// Rows are read in the order of the first column, so that column should be unique for a repeatable
// digest.
QString otisakTabela(const QSqlDatabase& db, const QStringList& tabele) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QString& t : tabele) {
        RecordSet rs = Sql::upit(db, QStringLiteral("SELECT * FROM ") + Dijalekt::navedi(t) +
                                         QStringLiteral(" ORDER BY 1"));
        // The table's name goes in first, so equal rows under another table give another digest.
        h.addData(t.toUtf8());
        for (; !rs.Eof(); rs.MoveNext())
            for (int i = 0; i < rs.FieldCount(); ++i) {
                h.addData(rs.value(i).toString().toUtf8());
                // The separator keeps neighbouring values apart: "ab" and "c" hash as ab|c| while
                // "a" and "bc" hash as a|bc|.
                h.addData("|");
            }
    }
    return QString::fromLatin1(h.result().toHex());
}

}  // namespace zorel::test
