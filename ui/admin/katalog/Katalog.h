// The database's own catalogue as the catalogue procedures read it: the user tables and views,
// their columns and primary keys, and the references between tables. SQLite reads
// sqlite_master and its pragmas, PostgreSQL information_schema (current schema only). Names come
// back as the schema spells them.
//
// References are the declared foreign keys plus the naming rule of the schema files, which
// declare none: a column named like another table's single-column primary key (of the same
// kind of type) refers to that table; a table's own single-column key refers to nothing.
#pragma once
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace zorel::katalog {

struct Tabela {
    QString ime;
    bool pogled = false;  // a view
};

struct Kolona {
    QString ime;
    int rbr = 0;             // position, from 1
    QString tip;             // as declared
    int kljuc = 0;           // position in the primary key, 0 when not in it
    bool identitet = false;  // numbered by the database
};

struct Referenca {
    QString podredjena;        // the referring table
    QString kolona;            // its column
    QString nadredjena;        // the table referred to
    QString kolonaNadredjene;  // that table's key column
};

// Tables and views in name order.
QVector<Tabela> Tabele(const QSqlDatabase& db);
// The table or view of that name (letter case ignored); false when there is none.
bool NadjiTabelu(const QSqlDatabase& db, const QString& ime, Tabela* t = nullptr);
// The columns of one table or view in their order; empty when there is no such table.
QVector<Kolona> Kolone(const QSqlDatabase& db, const QString& tabela);
// Every declared reference (foreign key) between base tables, ordered by referring table and
// column.
QVector<Referenca> Reference(const QSqlDatabase& db);

// The stable id of a table name (numbered on first request), and the name of an id (empty
// when none). Ids are never reused.
int IdTabele(const QSqlDatabase& db, const QString& ime);
QString ImeTabele(const QSqlDatabase& db, int id);
// Ids of many names at once, numbering the new ones; keys in lower case.
QHash<QString, int> IdoviTabela(const QSqlDatabase& db, const QStringList& imena);

}  // namespace zorel::katalog
