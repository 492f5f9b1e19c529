// Tables described in code: a schema file's line "-- @tabela <Table>" stands for the statements
// registered under that name, which must be there before a database is created or upgraded.
#pragma once
#include <QString>

namespace zorel::Shema {

void registrujTabelu(const QString& tabela, const QString& tekst);

}  // namespace zorel::Shema
