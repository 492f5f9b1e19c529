// Backup and restore of the main database. SQLite: the backup API into a new file, and a
// restore that checks the chosen file and swaps it in with the connection closed. PostgreSQL:
// pg_dump and pg_restore started with an argument list, the password in their environment;
// the restore goes into a new database that replaces the old one only when it is complete.
// No file name ever becomes SQL text or a shell line.
#include "core/Dijalekt.h"
#include "core/Greska.h"
#include "core/KonekcioniString.h"
#include "core/Sesija.h"
#include "core/Sql.h"
#include "core/modBaza.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QStandardPaths>
#include <sqlite3.h>

namespace zorel::modBaza {
namespace {

Greska greska(const QString& opis) { return Greska(QStringLiteral("Bekap"), opis); }

sqlite3* sqliteVeza(const QSqlDatabase& db) {
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3* const*>(h.constData());
    return nullptr;
}

// Copies the whole of `izvor` into `odrediste` through the backup API.
void kopirajSqlite(sqlite3* izvor, sqlite3* odrediste) {
    sqlite3_backup* b = sqlite3_backup_init(odrediste, "main", izvor, "main");
    if (!b) throw greska(QString::fromUtf8(sqlite3_errmsg(odrediste)));
    const int rc = sqlite3_backup_step(b, -1);
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) throw greska(QString::fromUtf8(sqlite3_errstr(rc)));
}

struct SqliteFajl {
    sqlite3* db = nullptr;
    SqliteFajl(const QString& putanja, int zastavice) {
        if (sqlite3_open_v2(QFile::encodeName(putanja).constData(), &db, zastavice, nullptr) != SQLITE_OK) {
            const QString opis = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("open");
            sqlite3_close(db);
            db = nullptr;
            throw greska(opis);
        }
    }
    ~SqliteFajl() { sqlite3_close(db); }
};

QString jedanRezultat(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        throw greska(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    QString r;
    if (sqlite3_step(st) == SQLITE_ROW)
        r = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return r;
}

void bekapSqlite(const QSqlDatabase& db, const QString& putanja) {
    sqlite3* izvor = sqliteVeza(db);
    if (!izvor) throw greska(QStringLiteral("Veza sa bazom nije otvorena."));
    // Written beside the target and renamed over it, so a failure leaves no half file.
    const QString privremeni = putanja + QStringLiteral(".novi");
    QFile::remove(privremeni);
    try {
        SqliteFajl cilj(privremeni, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        kopirajSqlite(izvor, cilj.db);
    } catch (...) {
        QFile::remove(privremeni);
        throw;
    }
    QFile::remove(putanja);
    if (!QFile::rename(privremeni, putanja)) {
        QFile::remove(privremeni);
        throw greska(QStringLiteral("Fajl ne moze da se upise: ") + putanja);
    }
}

void proveriSqliteFajl(const QString& putanja) {
    SqliteFajl f(putanja, SQLITE_OPEN_READONLY);
    if (jedanRezultat(f.db, "PRAGMA integrity_check") != QLatin1String("ok"))
        throw greska(QStringLiteral("Fajl nije ispravna baza."));
    if (jedanRezultat(f.db, "SELECT count(*) FROM sqlite_master WHERE name = 'Sema_Verzija'") != QLatin1String("1"))
        throw greska(QStringLiteral("Fajl nije baza ovog programa."));
}

void vratiSqlite(const QString& putanja) {
    const QString konString = sesija().strKonekcija;
    const QString baza = KonekcioniString::parsiraj(konString).putanjaFajla();
    if (!QFileInfo(baza).isAbsolute()) throw greska(QStringLiteral("Baza nije u fajlu."));
    proveriSqliteFajl(putanja);

    const QString novi = baza + QStringLiteral(".vracanje");
    const QString stari = baza + QStringLiteral(".staro");
    QFile::remove(novi);
    QFile::remove(stari);
    if (!QFile::copy(putanja, novi)) throw greska(QStringLiteral("Fajl ne moze da se kopira."));

    zatvori(QLatin1String(kCnBaza));
    bool zamenjen = false;
    try {
        if (!QFile::rename(baza, stari)) throw greska(QStringLiteral("Baza ne moze da se zameni."));
        if (!QFile::rename(novi, baza)) {
            QFile::rename(stari, baza);
            throw greska(QStringLiteral("Baza ne moze da se zameni."));
        }
        zamenjen = true;
        otvori(QLatin1String(kCnBaza), konString);
    } catch (...) {
        // The old database comes back, open.
        zatvori(QLatin1String(kCnBaza));
        if (zamenjen) {
            QFile::remove(baza);
            QFile::rename(stari, baza);
        }
        QFile::remove(novi);
        try {
            otvori(QLatin1String(kCnBaza), konString);
        } catch (...) {
        }
        throw;
    }
    QFile::remove(stari);
    for (const char* dodatak : {"-journal", "-wal", "-shm"}) QFile::remove(stari + QLatin1String(dodatak));
}

// ---- PostgreSQL ----

QString alatPostgresa(const QString& ime) {
    // The newest installed client tools first, so they are not older than the server.
    QDir koren(QStringLiteral("/usr/lib/postgresql"));
    QStringList verzije = koren.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(verzije.begin(), verzije.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& v : verzije) {
        const QString p = koren.filePath(v + QStringLiteral("/bin/") + ime);
        if (QFileInfo(p).isExecutable()) return p;
    }
    const QString izPutanje = QStandardPaths::findExecutable(ime);
    if (izPutanje.isEmpty()) throw greska(QStringLiteral("Nije instaliran program ") + ime);
    return izPutanje;
}

QStringList argumentiVeze(const KonekcioniString& k) {
    QStringList a;
    if (!k.server.isEmpty()) a << QStringLiteral("--host") << k.server;
    if (k.port > 0) a << QStringLiteral("--port") << QString::number(k.port);
    if (!k.korisnik.isEmpty()) a << QStringLiteral("--username") << k.korisnik;
    a << QStringLiteral("--no-password");
    return a;
}

void pokreni(const QString& program, const QStringList& argumenti, const KonekcioniString& k) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!k.lozinka.isEmpty()) env.insert(QStringLiteral("PGPASSWORD"), k.lozinka);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, argumenti);
    if (!p.waitForStarted(30000)) throw greska(QStringLiteral("Program ne moze da se pokrene: ") + program);
    p.waitForFinished(-1);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw greska(QString::fromLocal8Bit(p.readAll()).trimmed());
}

void bekapPostgres(const QString& putanja) {
    const KonekcioniString k = KonekcioniString::parsiraj(sesija().strKonekcija);
    const QString privremeni = putanja + QStringLiteral(".novi");
    QFile::remove(privremeni);
    try {
        pokreni(alatPostgresa(QStringLiteral("pg_dump")),
                argumentiVeze(k) << QStringLiteral("--format=custom") << QStringLiteral("--file") << privremeni
                                 << QStringLiteral("--dbname") << k.baza,
                k);
    } catch (...) {
        QFile::remove(privremeni);
        throw;
    }
    QFile::remove(putanja);
    if (!QFile::rename(privremeni, putanja)) throw greska(QStringLiteral("Fajl ne moze da se upise: ") + putanja);
}

void vratiPostgres(const QString& putanja) {
    const QString konString = sesija().strKonekcija;
    KonekcioniString k = KonekcioniString::parsiraj(konString);
    const QString ime = k.baza;
    const QString novo = ime + QStringLiteral("_vracanje");
    const QString staro = ime + QStringLiteral("_staro");
    // Database names become identifiers, so they must be plain names.
    const QString qIme = Dijalekt::navediTacno(ime), qNovo = Dijalekt::navediTacno(novo),
                  qStaro = Dijalekt::navediTacno(staro);

    KonekcioniString odrzavanje = k;
    odrzavanje.baza = QStringLiteral("postgres");
    const QString kOdrz = QStringLiteral("zorel_odrzavanje");
    QSqlDatabase adm = otvori(kOdrz, odrzavanje.tekst(), false);
    auto kraj = qScopeGuard([&] {
        adm = QSqlDatabase();
        zatvori(kOdrz);
    });
    Sql::izvrsi(adm, QStringLiteral("DROP DATABASE IF EXISTS ") + qNovo);
    Sql::izvrsi(adm, QStringLiteral("CREATE DATABASE ") + qNovo);
    try {
        pokreni(alatPostgresa(QStringLiteral("pg_restore")),
                argumentiVeze(k) << QStringLiteral("--no-owner") << QStringLiteral("--exit-on-error")
                                 << QStringLiteral("--dbname") << novo << putanja,
                k);
    } catch (...) {
        Sql::izvrsi(adm, QStringLiteral("DROP DATABASE IF EXISTS ") + qNovo);
        throw;
    }
    zatvori(QLatin1String(kCnBaza));
    try {
        Sql::izvrsi(adm, QStringLiteral("DROP DATABASE IF EXISTS ") + qStaro);
        Sql::izvrsi(adm, QStringLiteral("ALTER DATABASE ") + qIme + QStringLiteral(" RENAME TO ") + qStaro);
        try {
            Sql::izvrsi(adm, QStringLiteral("ALTER DATABASE ") + qNovo + QStringLiteral(" RENAME TO ") + qIme);
        } catch (...) {
            Sql::izvrsi(adm, QStringLiteral("ALTER DATABASE ") + qStaro + QStringLiteral(" RENAME TO ") + qIme);
            throw;
        }
        otvori(QLatin1String(kCnBaza), konString);
    } catch (...) {
        try {
            Sql::izvrsi(adm, QStringLiteral("DROP DATABASE IF EXISTS ") + qNovo);
        } catch (...) {
        }
        try {
            otvori(QLatin1String(kCnBaza), konString);
        } catch (...) {
        }
        throw;
    }
    Sql::izvrsi(adm, QStringLiteral("DROP DATABASE IF EXISTS ") + qStaro);
}

}  // namespace

void BekapUFajl(const QString& putanja) {
    QSqlDatabase db = cnBaza();
    if (!db.isOpen()) throw greska(QStringLiteral("Veza sa bazom nije otvorena."));
    if (db.driverName() == QLatin1String("QPSQL")) bekapPostgres(putanja);
    else bekapSqlite(db, putanja);
}

void VratiIzFajla(const QString& putanja) {
    if (!QFileInfo::exists(putanja)) throw greska(QStringLiteral("Nema fajla: ") + putanja);
    QSqlDatabase db = cnBaza();
    if (!db.isOpen()) throw greska(QStringLiteral("Veza sa bazom nije otvorena."));
    const bool pg = db.driverName() == QLatin1String("QPSQL");
    db = QSqlDatabase();
    if (pg) vratiPostgres(putanja);
    else vratiSqlite(putanja);
}

}  // namespace zorel::modBaza
