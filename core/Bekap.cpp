// Backup and restore of the main database. SQLite: the backup API into a new file, which reads
// through the open connection and so holds what is still only in the write-ahead log, and a
// restore that checks the chosen file and swaps it in with the connection closed, together with
// the old database's log and shared-memory files. PostgreSQL:
// pg_dump and pg_restore started with an argument list, the connection in their environment;
// the restore goes into a new database that replaces the old one only when it is complete.
// No file name ever becomes SQL text or a shell line.
#include "core/KonekcioniString.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/SqliteVeza.h"
#include "data/Srpski.h"
#include "data/TehnickaGreska.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"

#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDriver>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <filesystem>

namespace zorel::modBaza {
namespace {

// The system's own words, then the technical detail (a driver's message, a path) shown as it
// stands.
TehnickaGreska greska(const QString& tekst, const QString& detalj = {}) {
    return TehnickaGreska(QStringLiteral("Bekap"), tekst, detalj);
}

// Copies the whole of `izvor` into `odrediste` through the backup API.
void kopirajSqlite(sqlite3* izvor, sqlite3* odrediste) {
    sqlite3_backup* b = sqlite3_backup_init(odrediste, "main", izvor, "main");
    if (!b) throw greska({}, QString::fromUtf8(sqlite3_errmsg(odrediste)));
    const int rc = sqlite3_backup_step(b, -1);
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) throw greska({}, QString::fromUtf8(sqlite3_errstr(rc)));
}

struct SqliteFajl {
    sqlite3* db = nullptr;
    SqliteFajl(const QString& putanja, int zastavice) {
        if (sqlite3_open_v2(QFile::encodeName(putanja).constData(), &db, zastavice, nullptr) !=
            SQLITE_OK) {
            const QString opis =
                db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("open");
            sqlite3_close(db);
            db = nullptr;
            throw greska({}, opis);
        }
        // The file's text columns and their indexes are declared with it (integrity_check
        // compares by it).
        if (!Srpski::registruj(db)) {
            sqlite3_close(db);
            db = nullptr;
            throw greska(QStringLiteral("Kolacija ne moze da se postavi."));
        }
    }
    ~SqliteFajl() { sqlite3_close(db); }
};

QString jedanRezultat(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        throw greska({}, QString::fromUtf8(sqlite3_errmsg(db)));
    }
    QString r;
    if (sqlite3_step(st) == SQLITE_ROW)
        r = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return r;
}

// A new empty file beside `putanja`, with a name of its own: the result is written there and
// then put in place of the target in one step, so a failure leaves the target as it was.
QString privremeniPored(const QString& putanja) {
    QTemporaryFile t(QFileInfo(putanja).absoluteFilePath() + QStringLiteral(".XXXXXX"));
    t.setAutoRemove(false);
    if (!t.open()) throw greska(QStringLiteral("Fajl ne moze da se upise: "), putanja);
    return t.fileName();
}

void staviNaMesto(const QString& privremeni, const QString& putanja) {
    // A backup is the whole database: for the program's user alone.
    QFile(privremeni).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(privremeni.toStdU16String()),
                            std::filesystem::path(putanja.toStdU16String()), ec);
    if (ec) {
        QFile::remove(privremeni);
        throw greska(QStringLiteral("Fajl ne moze da se upise: "), putanja);
    }
}

// The files beside a database that belong to it: its rollback journal, write-ahead log and the
// log's shared-memory index.
constexpr const char* kPrateci[] = {"-journal", "-wal", "-shm"};

void ukloniSqlite(const QString& putanja) {
    QFile::remove(putanja);
    for (const char* dodatak : kPrateci) QFile::remove(putanja + QLatin1String(dodatak));
}

// No log of one database is ever read as the log of another (SQLite applies a log it finds
// beside a file): the files that belong to a database move with it.
// `novo` becomes a second name of the file `staro` (a hard link; a copy where the file system
// has none), the first name untouched.
bool drugoIme(const QString& staro, const QString& novo) {
    std::error_code ec;
    std::filesystem::create_hard_link(std::filesystem::path(staro.toStdU16String()),
                                      std::filesystem::path(novo.toStdU16String()), ec);
    return !ec || QFile::copy(staro, novo);
}

// Puts `od` in place of `u` in one step (an existing `u` is replaced).
bool zameni(const QString& od, const QString& u) {
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(od.toStdU16String()),
                            std::filesystem::path(u.toStdU16String()), ec);
    return !ec;
}

// Moves the files that belong to database `od` to database `u`'s names.
bool premestiPratece(const QString& od, const QString& u) {
    for (const char* dodatak : kPrateci) {
        const QString d = QLatin1String(dodatak);
        if (QFileInfo::exists(od + d) && !zameni(od + d, u + d)) return false;
    }
    return true;
}

void bekapSqlite(const QSqlDatabase& db, const QString& putanja) {
    sqlite3* izvor = sqliteVeza(db);
    if (!izvor) throw greska(QStringLiteral("Veza sa bazom nije otvorena."));
    const char* ime = sqlite3_db_filename(izvor, "main");
    const QString baza = ime ? QFile::decodeName(ime) : QString();
    if (!baza.isEmpty() &&
        QFileInfo(baza).canonicalFilePath() == QFileInfo(putanja).canonicalFilePath())
        throw greska(QStringLiteral("Bekap ne moze da se upise preko same baze."));
    const QString privremeni = privremeniPored(putanja);
    try {
        SqliteFajl cilj(privremeni, SQLITE_OPEN_READWRITE);
        kopirajSqlite(izvor, cilj.db);
        // The copied header keeps the source's write-ahead mode; the backup goes back to the
        // rollback journal so it is one file that opens with no log beside it, read-only media
        // included.
        if (jedanRezultat(cilj.db, "PRAGMA journal_mode = DELETE") != QLatin1String("delete"))
            throw greska({}, QString::fromUtf8(sqlite3_errmsg(cilj.db)));
    } catch (...) {
        ukloniSqlite(privremeni);
        throw;
    }
    staviNaMesto(privremeni, putanja);
}

// Only a whole database of this program replaces the one in use.
void proveriPotpunost(const QString& zasto) {
    if (!zasto.isEmpty())
        throw greska(QStringLiteral("Fajl nije potpuna baza ovog programa: "), zasto);
}

void proveriSqliteFajl(const QString& putanja) {
    SqliteFajl f(putanja, SQLITE_OPEN_READWRITE);
    if (jedanRezultat(f.db, "PRAGMA integrity_check") != QLatin1String("ok"))
        throw greska(QStringLiteral("Fajl nije ispravna baza."));
    proveriPotpunost(Shema::nepotpuna(f.db));
}

// The program's schema as a new database gets it: triggers, views and indexes by name with
// their text, and the tables.
struct PoznataShema {
    QHash<QString, QString> objekti;  // "type name" (lower case) -> sql
    QSet<QString> tabele;             // lower case
};

PoznataShema poznataShema() {
    const QString kUzor = QStringLiteral("zorel_uzor_sheme");
    QSqlDatabase uzor = otvori(kUzor, QStringLiteral("Provider=SQLite;Data Source=:memory:"));
    auto kraj = qScopeGuard([&] {
        uzor = QSqlDatabase();
        zatvori(kUzor);
    });
    PoznataShema r;
    for (RecordSet rs = Sql::upit(uzor, QStringLiteral("SELECT type, name, tbl_name, sql FROM "
                                                       "sqlite_master"));
         !rs.Eof(); rs.MoveNext()) {
        const QString tip = rs.value(0).toString().toLower();
        if (tip == u"table") r.tabele.insert(rs.value(1).toString().toLower());
        r.objekti.insert(tip + u' ' + rs.value(1).toString().toLower(), rs.value(3).toString());
    }
    return r;
}

// A restored file keeps its tables and data; of the rest only what the program itself makes:
// a trigger or a view it does not know (or knows with another text) goes, and so does an index
// of one of its tables that it does not know. What it knows and the file changed is made anew.
void ocistiSqlite(const QString& putanja) {
    const PoznataShema poznata = poznataShema();
    SqliteFajl f(putanja, SQLITE_OPEN_READWRITE);
    struct Objekat {
        QString tip, ime, tabela, sql;
    };
    std::vector<Objekat> objekti;
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(f.db,
                               "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE type IN "
                               "('trigger', 'view', 'index') AND sql IS NOT NULL",
                               -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            throw greska({}, QString::fromUtf8(sqlite3_errmsg(f.db)));
        }
        const auto kol = [&](int i) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
        };
        while (sqlite3_step(st) == SQLITE_ROW) objekti.push_back({kol(0), kol(1), kol(2), kol(3)});
        sqlite3_finalize(st);
    }
    const auto izvrsi = [&](const QString& sql) {
        char* poruka = nullptr;
        if (sqlite3_exec(f.db, sql.toUtf8().constData(), nullptr, nullptr, &poruka) != SQLITE_OK) {
            const QString opis = QString::fromUtf8(poruka ? poruka : "exec");
            sqlite3_free(poruka);
            throw greska({}, opis);
        }
    };
    for (const Objekat& o : objekti) {
        const QString kljuc = o.tip.toLower() + u' ' + o.ime.toLower();
        const auto it = poznata.objekti.constFind(kljuc);
        if (it != poznata.objekti.cend() && *it == o.sql) continue;
        if (o.tip == u"index" && it == poznata.objekti.cend() &&
            !poznata.tabele.contains(o.tabela.toLower()))
            continue;  // an index of a table the program does not know
        izvrsi(QStringLiteral("DROP ") + o.tip.toUpper() + QStringLiteral(" \"") +
               QString(o.ime).replace(u'"', QStringLiteral("\"\"")) + u'"');
        if (it != poznata.objekti.cend()) izvrsi(*it);
    }
}

void vratiSqlite(const QString& putanja) {
    const QString konString = izvorVeze(QLatin1String(kCnBaza));
    const QString baza = KonekcioniString::parsiraj(konString).putanjaFajla();
    if (!QFileInfo(baza).isAbsolute()) throw greska(QStringLiteral("Baza nije u fajlu."));

    // The copy is what gets checked and swapped in.
    const QString novi = baza + QStringLiteral(".vracanje");
    const QString stari = baza + QStringLiteral(".staro");
    ukloniSqlite(novi);
    ukloniSqlite(stari);
    if (!QFile::copy(putanja, novi)) throw greska(QStringLiteral("Fajl ne moze da se kopira."));
    QFile(novi).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    try {
        proveriSqliteFajl(novi);
        ocistiSqlite(novi);
    } catch (...) {
        ukloniSqlite(novi);
        throw;
    }

    // Closing the last connection folds the log into the file and removes it; a log that stays
    // (another program still has the database open, or kept it on purpose) goes aside with the
    // old file. The old database keeps its name until the new one takes it over in one rename,
    // so a crash at any moment leaves a whole database under the name (the second name is only
    // a leftover that the next restore clears).
    zatvori(QLatin1String(kCnBaza));
    bool zamenjen = false;
    try {
        if (!drugoIme(baza, stari) || !premestiPratece(baza, stari))
            throw greska(QStringLiteral("Baza ne moze da se zameni."));
        TestKuka::tacka("Bekap.zamena");
        if (!zameni(novi, baza)) throw greska(QStringLiteral("Baza ne moze da se zameni."));
        zamenjen = true;
        otvori(QLatin1String(kCnBaza), konString);
    } catch (...) {
        // The old database comes back, open, with its own log.
        zatvori(QLatin1String(kCnBaza));
        if (zamenjen) {
            for (const char* dodatak : kPrateci) QFile::remove(baza + QLatin1String(dodatak));
            zameni(stari, baza);
        }
        premestiPratece(stari, baza);
        ukloniSqlite(stari);
        ukloniSqlite(novi);
        try {
            otvori(QLatin1String(kCnBaza), konString);
        } catch (...) {
        }
        throw;
    }
    ukloniSqlite(stari);
}

// ---- PostgreSQL ----

QString alatPostgresa(const QString& ime) {
    // The newest installed client tools first, so they are not older than the server.
    QDir koren(QStringLiteral("/usr/lib/postgresql"));
    QStringList verzije = koren.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(verzije.begin(), verzije.end(),
              [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& v : verzije) {
        const QString p = koren.filePath(v + QStringLiteral("/bin/") + ime);
        if (QFileInfo(p).isExecutable()) return p;
    }
    const QString izPutanje = QStandardPaths::findExecutable(ime);
    if (izPutanje.isEmpty()) throw greska(QStringLiteral("Nije instaliran program "), ime);
    return izPutanje;
}

// The tools take the connection from their environment: no value of it is read as an option
// or as a connection string.
QByteArray pokreni(const QString& program, const QStringList& argumenti,
                   const KonekcioniString& k) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!k.server.isEmpty()) env.insert(QStringLiteral("PGHOST"), k.server);
    if (k.port > 0) env.insert(QStringLiteral("PGPORT"), QString::number(k.port));
    if (!k.korisnik.isEmpty()) env.insert(QStringLiteral("PGUSER"), k.korisnik);
    if (!k.lozinka.isEmpty()) env.insert(QStringLiteral("PGPASSWORD"), k.lozinka);
    env.insert(QStringLiteral("PGDATABASE"), k.baza);
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("10"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, QStringList{QStringLiteral("--no-password")} + argumenti);
    if (!p.waitForStarted(30000))
        throw greska(QStringLiteral("Program ne moze da se pokrene: "), program);
    p.waitForFinished(-1);
    const QByteArray sve = p.readAll();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        const QString izlaz = QString::fromLocal8Bit(sve).trimmed();
        if (izlaz.isEmpty())
            throw greska(QString(), QFileInfo(program).fileName() + QStringLiteral(" nije uspeo."));
        throw greska({}, izlaz);
    }
    return sve;
}

// Of a dump's contents only the kinds the program's schema is made of come back: tables with
// their data, sequences, defaults, keys, indexes and the collation. Triggers, rules, policies,
// functions, views, extensions, event triggers and grants of the file are left out (a table
// that needs one of them then fails the restore, and the old database stays).
QByteArray spisakZaVracanje(const QByteArray& spisak) {
    static const char* const dozvoljeno[] = {
        "ENCODING",   "STDSTRINGS", "SEARCHPATH",        "SCHEMA",       "COLLATION",
        "TABLE DATA", "TABLE",      "SEQUENCE OWNED BY", "SEQUENCE SET", "SEQUENCE",
        "DEFAULT",    "CONSTRAINT", "FK CONSTRAINT",     "INDEX",
    };
    static const QRegularExpression stavka(QStringLiteral("^\\d+;\\s+\\d+\\s+\\d+\\s+(.*)$"));
    QByteArray r;
    for (const QByteArray& red : spisak.split('\n')) {
        const QString linija = QString::fromUtf8(red).trimmed();
        const auto m = stavka.match(linija);
        if (!m.hasMatch()) continue;
        const QString ostatak = m.captured(1);
        for (const char* vrsta : dozvoljeno) {
            const QString v = QLatin1String(vrsta);
            if (ostatak.startsWith(v + u' ') || ostatak == v) {
                r += red + '\n';
                break;
            }
        }
    }
    return r;
}

void bekapPostgres(const QString& putanja) {
    const KonekcioniString k = KonekcioniString::parsiraj(izvorVeze(QLatin1String(kCnBaza)));
    const QString privremeni = privremeniPored(putanja);
    try {
        pokreni(alatPostgresa(QStringLiteral("pg_dump")),
                {QStringLiteral("--format=custom"), QStringLiteral("--file"), privremeni}, k);
    } catch (...) {
        QFile::remove(privremeni);
        throw;
    }
    staviNaMesto(privremeni, putanja);
}

void vratiPostgres(const QString& putanja) {
    const QString konString = izvorVeze(QLatin1String(kCnBaza));
    const KonekcioniString k = KonekcioniString::parsiraj(konString);
    const QString novo = k.baza + QStringLiteral("_vracanje");
    const QString staro = k.baza + QStringLiteral("_staro");
    // Database names become identifiers, so they must be plain names.
    const QString qIme = Dijalekt::navediTacno(k.baza), qNovo = Dijalekt::navediTacno(novo),
                  qStaro = Dijalekt::navediTacno(staro);

    KonekcioniString odrzavanje = k;
    odrzavanje.baza = QStringLiteral("postgres");
    const QString kOdrz = QStringLiteral("zorel_odrzavanje");
    QSqlDatabase adm = otvori(kOdrz, odrzavanje.tekst(), false);
    auto kraj = qScopeGuard([&] {
        adm = QSqlDatabase();
        zatvori(kOdrz);
    });
    auto izvrsi = [&](const QString& sql) { Sql::izvrsi(adm, sql); };
    auto pokusaj = [&](const QString& sql) {
        try {
            Sql::izvrsi(adm, sql);
        } catch (...) {
        }
    };

    izvrsi(QStringLiteral("DROP DATABASE IF EXISTS ") + qNovo);
    izvrsi(QStringLiteral("CREATE DATABASE ") + qNovo + QStringLiteral(" TEMPLATE template0"));
    try {
        KonekcioniString kNovo = k;
        kNovo.baza = novo;
        const QString fajl = QFileInfo(putanja).absoluteFilePath();
        const QString alat = alatPostgresa(QStringLiteral("pg_restore"));
        QTemporaryFile spisak;
        if (!spisak.open() ||
            spisak.write(spisakZaVracanje(pokreni(alat, {QStringLiteral("--list"), fajl}, k))) <
                0 ||
            !spisak.flush())
            throw greska(QStringLiteral("Fajl ne moze da se upise: "), spisak.fileName());
        pokreni(alat,
                {QStringLiteral("--no-owner"), QStringLiteral("--no-acl"),
                 QStringLiteral("--exit-on-error"), QStringLiteral("--use-list"), spisak.fileName(),
                 QStringLiteral("--dbname"), novo, fajl},
                kNovo);
        const QString kProvera = QStringLiteral("zorel_provera");
        auto zatvoriProveru = qScopeGuard([&] { zatvori(kProvera); });
        proveriPotpunost(Shema::nepotpuna(otvori(kProvera, kNovo.tekst(), false)));
    } catch (...) {
        pokusaj(QStringLiteral("DROP DATABASE IF EXISTS ") + qNovo);
        throw;
    }

    // Both renames are one transaction: the name belongs to the old database or to the new one,
    // whatever happens between them.
    const auto zameniImena = [&](const QString& staroIme, const QString& novoIme,
                                 const QString& sklonjeno) {
        Transakcija t(adm);
        izvrsi(QStringLiteral("ALTER DATABASE ") + staroIme + QStringLiteral(" RENAME TO ") +
               sklonjeno);
        izvrsi(QStringLiteral("ALTER DATABASE ") + novoIme + QStringLiteral(" RENAME TO ") +
               staroIme);
        t.Potvrdi();
    };
    zatvori(QLatin1String(kCnBaza));
    bool zamenjena = false;
    try {
        izvrsi(QStringLiteral("DROP DATABASE IF EXISTS ") + qStaro);
        zameniImena(qIme, qNovo, qStaro);
        zamenjena = true;
        otvori(QLatin1String(kCnBaza), konString);
    } catch (...) {
        // The old database comes back, open.
        zatvori(QLatin1String(kCnBaza));
        if (zamenjena) {
            try {
                zameniImena(qIme, qStaro, qNovo);
            } catch (...) {
            }
        }
        pokusaj(QStringLiteral("DROP DATABASE IF EXISTS ") + qNovo);
        try {
            otvori(QLatin1String(kCnBaza), konString);
        } catch (...) {
        }
        throw;
    }
    pokusaj(QStringLiteral("DROP DATABASE IF EXISTS ") + qStaro);
}

}  // namespace

void BekapUFajl(const QString& putanja) {
    QSqlDatabase db = cnBaza();
    if (!db.isOpen()) throw greska(QStringLiteral("Veza sa bazom nije otvorena."));
    if (Transakcija::uToku(db)) throw greska(QStringLiteral("Transakcija je u toku."));
    if (db.driverName() == QLatin1String("QPSQL"))
        bekapPostgres(putanja);
    else
        bekapSqlite(db, putanja);
}

void VratiIzFajla(const QString& putanja) {
    if (!QFileInfo::exists(putanja)) throw greska(QStringLiteral("Nema fajla: "), putanja);
    QSqlDatabase db = cnBaza();
    if (!db.isOpen()) throw greska(QStringLiteral("Veza sa bazom nije otvorena."));
    if (Transakcija::uToku(db)) throw greska(QStringLiteral("Transakcija je u toku."));
    const bool pg = db.driverName() == QLatin1String("QPSQL");
    db = QSqlDatabase();
    if (pg)
        vratiPostgres(putanja);
    else
        vratiSqlite(putanja);
}

}  // namespace zorel::modBaza
