// The schema mechanism. Each folder registers its schema.sql (a Qt resource) with its place in
// the folder order; a file holds numbered sections ("-- @verzija N") of statements ending in
// ';' at the end of a line. Opening a database applies, folder by folder, every section newer
// than the version recorded in Sema_Verzija, each inside one transaction with its seeds.
#pragma once
#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <functional>

struct sqlite3;

namespace zorel::Shema {

struct Modul {
    QString ime;     // "core", "ui", "masterdata", ...
    int redosled;    // folder order
    QString resurs;  // ":/core/schema.sql"
    // Seeds written in code, after the statements of each version (optional).
    std::function<void(const QSqlDatabase& db, int verzija)> seme;
    // A module of seeds only: no resource, versions 1..verzijeKoda run `seme` alone, and
    // `otisakKoda` stands for the file's text in the digest.
    int verzijeKoda = 0;
    QByteArray otisakKoda;
};

// Each module's name is registered once.
void registruj(const Modul& m);
void odjavi(const QString& ime);

// Creates or upgrades the database; Greska on failure (nothing of the failed version stays).
// Then runs the connection steps.
void primeni(const QSqlDatabase& db);

// A step run on a connection after its schema is applied (the views each connection makes
// for itself); each name is registered once.
void registrujKorakVeze(const QString& ime, std::function<void(const QSqlDatabase& db)> korak);

// Runs DDL statements (the engine's names substituted) and records their names. A statement
// that begins with "@POSTGRESQL@" is the server's own (its planner's statistics) and runs on
// PostgreSQL only.
void izvrsiDdl(const QSqlDatabase& db, const QString& ddl);

// A digest of every registered schema file: equal digests mean equal schemas.
QByteArray otisak();

// The version of a module recorded in the database (0 when none).
int verzija(const QSqlDatabase& db, const QString& modul);

// Why a database is not a whole database of this program, or an empty text when it is: every
// registered module recorded at a version this build knows, and every table its applied
// versions create there. The database is read through `verzijaModula` (0 when none, also when
// there is no version table) and `imaTabelu`.
QString nepotpuna(const std::function<int(const QString& modul)>& verzijaModula,
                  const std::function<bool(const QString& tabela)>& imaTabelu);
QString nepotpuna(const QSqlDatabase& db);
// The same on a SQLite file's own handle (opened read-only, say: nothing is written).
QString nepotpuna(sqlite3* db);

}  // namespace zorel::Shema
