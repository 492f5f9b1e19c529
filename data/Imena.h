// Canonical spelling of table and column names. PostgreSQL folds unquoted names to lower case,
// so result fields come back as "kom_id"; the schema's spelling ("Kom_Id") is restored from
// the names the schema files and the query's own aliases declare.
#pragma once
#include <QString>
#include <QStringList>

namespace zorel::Imena {

void registruj(const QString& ime);
// Registers the table and column names of CREATE TABLE / ALTER TABLE ... ADD statements, and
// which columns hold truth values (declared LOGICKI).
void registrujIzDdl(const QString& ddl);
bool jeLogicko(const QString& kolona);
// The registered spelling of a name, or the name itself.
QString kanonsko(const QString& ime);
// The aliases ("... AS Maks") of a query, by their lower-cased form; cached per text.
QStringList aliasi(const QString& sql);

}  // namespace zorel::Imena
