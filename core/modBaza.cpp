#include "core/modBaza.h"

#include "core/KonekcioniString.h"
#include "core/Tajne.h"
#include "core/modOpsti.h"
#include "core/prava/PravoServisa.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/SqliteVeza.h"
#include "data/Srpski.h"
#include "data/TehnickaGreska.h"
#include "data/Transakcija.h"

#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>

namespace zorel::modBaza {
namespace {
const QString kZaPrenos = QStringLiteral("ZaPrenos");

IzborFajla izbor_;

// The connection string each open connection was made from.
QHash<QString, QString> izvori_;

bool jePrazno(const QString& s) { return s.trimmed().isEmpty() || s == QLatin1String("?"); }

// A file database runs on the write-ahead log: readers do not wait for the writer, and with
// synchronous=FULL a commit is one sync of the log that a power cut does not undo. A database
// that cannot take the log (read-only media, a file system without shared memory) goes on in
// the mode SQLite keeps; any other failure fails the connection.
void pripremiSqlite(const QSqlDatabase& db) {
    sqlite3* h = sqliteVeza(db);
    if (sqliteUFajlu(h) && !sqliteSamoCitanje(h)) {
        const QString mod = Sql::skalar(db, QStringLiteral("PRAGMA journal_mode = WAL")).toString();
        if (mod.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            qWarning("SQLite: %s ostaje u rezimu %s", sqlite3_db_filename(h, "main"),
                     qPrintable(mod));
    }
    Sql::izvrsi(db, QStringLiteral("PRAGMA synchronous = FULL"));
    // A posting reads the positions and journal rows it changes: with SQLite's default cache
    // of 2 MB a year of documents no longer fits, and every line pays for reads from the file.
    // A long transaction keeps every page it changed in the cache until it commits: 100,000
    // ledger postings in one change some 150 MB, and with less the cache spills them to the log
    // and drops the pages it reads, so that each line costs more than the one before. Pages
    // are taken as they are used; the limit holds such a transaction.
    Sql::izvrsi(db, QStringLiteral("PRAGMA cache_size = -262144"));
}

// The database file and the files SQLite keeps beside it are for the program's user alone:
// they hold every firm's books and the users' hashes. A new file is made so before SQLite
// writes to it (its log and index take the file's mode); an existing one is narrowed.
constexpr QFileDevice::Permissions kSamoVlasnik = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool jeSqliteFajl(const QString& putanja) {
    return !putanja.isEmpty() && putanja != QLatin1String(":memory:") &&
           !putanja.startsWith(QLatin1String("file:"));
}

void zastitiFajl(const QString& putanja) {
    if (!jeSqliteFajl(putanja)) return;
    QFile f(putanja);
    if (!f.exists()) {
        if (!QFileInfo(putanja).dir().exists() ||
            !f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return;  // SQLite reports what is wrong with the place
        f.close();
    }
    f.setPermissions(kSamoVlasnik);
}

void zastitiPratece(const QString& putanja) {
    if (!jeSqliteFajl(putanja)) return;
    for (const char* dodatak : {"-wal", "-shm", "-journal"}) {
        QFile f(putanja + QLatin1String(dodatak));
        if (f.exists()) f.setPermissions(kSamoVlasnik);
    }
}

// What every connection needs before its first statement, on each engine.
void pripremiVezu(const QSqlDatabase& db) {
    if (Dijalekt::motor(db) == Dijalekt::Motor::SQLite) {
        // References are declared in the schema; SQLite checks them only when told to.
        Sql::izvrsi(db, QStringLiteral("PRAGMA foreign_keys = ON"));
        pripremiSqlite(db);
    }
    Srpski::registruj(db);  // the order of names (SQLite; on PostgreSQL it lives in the database)
}
}  // namespace

QSqlDatabase cnPrenos() { return QSqlDatabase::database(QLatin1String(kCnPrenos), false); }

void zatvori(const QString& ime) {
    if (ime == QLatin1String(kCnBaza) && QSqlDatabase::contains(QLatin1String(kCnPocetna)) &&
        !Transakcija::uToku(QSqlDatabase::database(QLatin1String(kCnPocetna), false)))
        zatvori(QLatin1String(kCnPocetna));
    if (QSqlDatabase::contains(ime)) {
        QSqlDatabase::database(ime, false).close();
        QSqlDatabase::removeDatabase(ime);
    }
    izvori_.remove(ime);
    Transakcija::zaboravi(ime);
    Sql::zaboraviKatalog();
}

QSqlDatabase otvori(const QString& ime, const QString& konString, bool primeniShemu) {
    return otvori(ime, konString, primeniShemu, QString());
}

QSqlDatabase otvori(const QString& ime, const QString& konString, bool primeniShemu,
                    const QString& lozinka) {
    zatvori(ime);
    KonekcioniString k = KonekcioniString::parsiraj(konString);
    if (k.lozinka.isEmpty()) k.lozinka = lozinka;
    QSqlDatabase db;
    switch (k.vrsta) {
        case KonekcioniString::Vrsta::SQLite:
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ime);
            zastitiFajl(k.putanjaFajla());
            db.setDatabaseName(k.putanjaFajla());
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            break;
        case KonekcioniString::Vrsta::PostgreSQL:
            db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), ime);
            db.setHostName(k.server);
            if (k.port > 0) db.setPort(k.port);
            db.setDatabaseName(k.baza);
            db.setUserName(k.korisnik);
            db.setPassword(k.lozinka);
            // The server chooses between a statement's generic plan and one for each run's
            // values; the connection's plans are made anew as its runs grow (see
            // Sql::prebrojIzvrsenje), so that no plan of a small table stays. Compiling a plan
            // (jit) costs more than the lists and look-ups it would speed up.
            db.setConnectOptions(
                QStringLiteral("connect_timeout=10;options='-c client_min_messages=warning -c "
                               "plan_cache_mode=auto -c jit=off'"));
            break;
        case KonekcioniString::Vrsta::Nepoznata:
            throw Greska(QStringLiteral("Baza"), QStringLiteral("Neispravan konekcioni string."));
    }
    if (!db.open()) {
        const QString opis = db.lastError().text();
        db = QSqlDatabase();
        zatvori(ime);
        throw TehnickaGreska(QStringLiteral("Baza"), QString(), opis);
    }
    try {
        pripremiVezu(db);
    } catch (...) {
        db = QSqlDatabase();
        zatvori(ime);
        throw;
    }
    if (k.vrsta == KonekcioniString::Vrsta::SQLite) zastitiPratece(k.putanjaFajla());
    if (primeniShemu) {
        try {
            Shema::primeni(db);
        } catch (...) {
            db = QSqlDatabase();
            zatvori(ime);
            throw;
        }
    }
    izvori_.insert(ime, konString);
    return db;
}

QString izvorVeze(const QString& ime) {
    if (!QSqlDatabase::database(ime, false).isOpen()) return QString();
    return izvori_.value(ime);
}

QSqlDatabase vezaZaPrenos(bool rezervaCnPrenos) {
    QString s = sesija().strKonekcijaZaPrenos;
    if (s.isEmpty() && rezervaCnPrenos) {
        QSqlDatabase p = cnPrenos();
        if (p.isOpen()) return p;
    }
    if (s.isEmpty())
        throw Greska(QStringLiteral("Baza"),
                     QStringLiteral("Veza sa bazom za prenos nije zadata."));
    if (s == sesija().strKonekcija && cnBaza().isOpen()) return cnBaza();
    QSqlDatabase p = cnPrenos();
    if (p.isOpen() && izvori_.value(QLatin1String(kCnPrenos)) == s) return p;
    QSqlDatabase z = QSqlDatabase::database(kZaPrenos, false);
    if (z.isOpen() && izvori_.value(kZaPrenos) == s) return z;
    // The transfer database belongs to the transfer subsystem: its schema is not applied here.
    return otvori(kZaPrenos, s, false);
}

VezaPrenosa::VezaPrenosa(const QString& konString)
    : prethodniString_(sesija().strKonekcijaZaPrenos),
      prethodnaVeza_(izvorVeze(QLatin1String(kCnPrenos))) {
    sesija().strKonekcijaZaPrenos = konString;
    try {
        otvori(QLatin1String(kCnPrenos), konString, false);
    } catch (...) {
        vrati();
        throw;
    }
}

VezaPrenosa::~VezaPrenosa() { vrati(); }

void VezaPrenosa::vrati() {
    sesija().strKonekcijaZaPrenos = prethodniString_;
    zatvori(QLatin1String(kCnPrenos));
    if (prethodnaVeza_.isEmpty()) return;
    try {
        otvori(QLatin1String(kCnPrenos), prethodnaVeza_, false);
    } catch (const std::exception&) {
        // The earlier transfer connection stays closed; its next use reports it.
    }
}

bool PoveziBazu() {
    Sesija& s = sesija();
    if (cnBaza().isOpen()) {
        modOpsti::PrikaziObavestenje(QStringLiteral("Baza je vec konektovana!"),
                                     QStringLiteral("Konektovanje baze"));
        return false;
    }
    if (!jePrazno(s.strBazaServer) && !jePrazno(s.strBazaIme)) {
        KonekcioniString k;
        k.vrsta = KonekcioniString::Vrsta::PostgreSQL;
        k.server = s.strBazaServer;
        k.baza = s.strBazaIme;
        k.korisnik = s.strBazaKorisnik;
        k.lozinka = s.strBazaLozinka;
        s.strKonString = k.tekst();
    }
    s.strKonekcija = s.strKonString;
    s.strKonekcijaPocetna = s.strKonString;
    try {
        otvori(QLatin1String(kCnBaza), s.strKonekcija);
        return true;
    } catch (const std::exception& e) {
        // The cause follows the message; no form of the connection string shows its password.
        modOpsti::PrikaziGresku(QStringLiteral("Baza"),
                                QStringLiteral("Greska pri konektovanju baze podataka "),
                                Tajne::UzrokZaPrikaz(e));
        modOpsti::PrikaziTehnickiTekst(Tajne::MaskirajLozinku(s.strKonekcija));
        modOpsti::PrikaziTehnickiTekst(Tajne::MaskirajLozinku(s.strKonekcijaPocetna));
        modOpsti::PrikaziTehnickiTekst(Tajne::MaskirajLozinku(s.strKonString));
        return false;
    }
}

bool DiskonektujBazu() {
    if (cnBaza().isOpen()) {
        zatvori(QLatin1String(kCnBaza));
    } else {
        modOpsti::PrikaziObavestenje(QStringLiteral("Baza je vec diskonektovana!"),
                                     QStringLiteral("Diskonektovanje baze"));
    }
    return true;
}

bool PrebaciNa(const QString& konString) {
    Sesija& s = sesija();
    const QString proba = QStringLiteral("PrebaciNa");
    try {
        otvori(proba, konString);
        zatvori(proba);
    } catch (const std::exception&) {
        return false;
    }
    const QString prethodna = izvorVeze(QLatin1String(kCnBaza));
    try {
        otvori(QLatin1String(kCnBaza), konString);
        s.strKonekcija = konString;
        return true;
    } catch (const std::exception&) {
        if (!prethodna.isEmpty()) {
            try {
                otvori(QLatin1String(kCnBaza), prethodna);
            } catch (const std::exception&) {
            }
        }
        return false;
    }
}

void postaviIzborFajla(IzborFajla f) { izbor_ = std::move(f); }
IzborFajla izborFajla() { return izbor_; }

QString BekapFolder() {
    QString f = sesija().strProgramPath;
    f.replace(QStringLiteral("Aplikacija"),
              QStringLiteral("Baza") + QDir::separator() + QStringLiteral("Bekap"));
    return f + QDir::separator();
}

void BekapBaze() {
    if (!PravoServisa::Proveri()) return;
    try {
        const QString folder =
            jePrazno(sesija().strBekapPath) ? BekapFolder() : sesija().strBekapPath;
        QString putanja = izbor_ ? izbor_(true, folder, QStringLiteral("bak")) : QString();
        if (putanja.isEmpty()) return;
        if (QFileInfo::exists(putanja)) {
            if (modOpsti::PrikaziPoruku(
                    3, 3, QStringLiteral("Bekap"),
                    QStringLiteral(
                        "Fajl ve} postoji. @elite li da novi fajl prepi{ete preko njega?")) !=
                modOpsti::IzlazDa)
                return;
        }
        BekapUFajl(putanja);
        modOpsti::PrikaziPoruku(1, 1, QStringLiteral("Zorel"), QStringLiteral("Bekap je izvr{en."));
    } catch (const std::exception& e) {
        // The driver's message and the path are shown as they stand.
        modOpsti::PrikaziOpisGreske(e);
    }
}

bool VratiBazu() {
    if (!PravoServisa::Proveri()) return false;
    try {
        const QString putanja =
            izbor_ ? izbor_(false, BekapFolder(), QStringLiteral("*.bak")) : QString();
        if (putanja.isEmpty() || !QFileInfo(putanja).isFile())
            throw Greska(QStringLiteral("Baza"), QStringLiteral("Nema fajla."));
        VratiIzFajla(putanja);
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrikaziPoruku(4, 4, QStringLiteral("Konektovanje"),
                                QStringLiteral("Restore neuspe{an!\n"), Tajne::UzrokZaPrikaz(e));
        return false;
    }
}

}  // namespace zorel::modBaza
