// The parts of a view that unites registered sources: a typed empty first row, which fixes the
// union's column types, and the column list each source is read by.
#pragma once
#include "data/Dijalekt.h"

#include <QString>
#include <QStringList>
#include <span>

namespace zorel::UnijaPogleda {

struct Kolona {
    const char* ime;
    const char* tip;  // in the schema's spelling: "INTEGER", "DATETIME", "VARCHAR(30)"
};

// "SELECT CAST(NULL AS type) AS name, ... WHERE 1 = 0".
QString praznaOsnova(Dijalekt::Motor m, std::span<const Kolona> kolone);
// The sources' SELECTs united, each reading the columns under their names. On SQLite the empty
// first row comes first; on PostgreSQL, where each source casts to the column's type, only when
// there is no source: a branch without a table keeps the server from reading the union in
// parallel.
QString unija(Dijalekt::Motor m, std::span<const Kolona> kolone, const QStringList& izvori);
// The names; on PostgreSQL each cast to its type, where a source's bare NULL has none of its
// own (SQLite would turn a date text into a number by the DATETIME cast).
QString spisak(Dijalekt::Motor m, std::span<const Kolona> kolone);

}  // namespace zorel::UnijaPogleda
