// The parts of a view that unites registered sources: a typed empty first row, which fixes the
// union's column types, and the column list each source is read by.
#pragma once
#include "data/Dijalekt.h"

#include <QString>
#include <span>

namespace zorel::UnijaPogleda {

struct Kolona {
    const char* ime;
    const char* tip;  // in the schema's spelling: "INTEGER", "DATETIME", "VARCHAR(30)"
};

// "SELECT CAST(NULL AS type) AS name, ... WHERE 1 = 0".
QString praznaOsnova(Dijalekt::Motor m, std::span<const Kolona> kolone);
// The names; on PostgreSQL each cast to its type, where a source's bare NULL has none of its
// own (SQLite would turn a date text into a number by the DATETIME cast).
QString spisak(Dijalekt::Motor m, std::span<const Kolona> kolone);

}  // namespace zorel::UnijaPogleda
