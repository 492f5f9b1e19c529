// The few places where SQLite and PostgreSQL differ: identity columns and DDL types, the year
// of a date, case-insensitive LIKE, the leading number of a text, rounding, quoting of names,
// and how values are bound. Every other statement stays in their common subset.
#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace zorel::Dijalekt {

enum class Motor { SQLite, PostgreSQL };

Motor motor(const QSqlDatabase& db);

// DDL: "@ID@" becomes the integer identity primary key; DATETIME and BLOB get the engine's
// names; LOGICKI (a truth value, -1 or 0) is an INTEGER column; text columns (VARCHAR(n),
// CHAR(n), TEXT) of CREATE TABLE and ALTER TABLE are declared COLLATE SRPSKI (data/Srpski.h).
QString ddl(Motor m, const QString& tekst);

// Integer year of a date column or expression.
QString godina(Motor m, const QString& izraz);
// The time of day of a date-time column or expression as "HH:mm:ss" text (compares in order).
QString vremeDana(Motor m, const QString& izraz);
// The LIKE operator that ignores letter case.
QString likeBezVelicine(Motor m);
// The leading run of digits of a text expression as a 64-bit integer (Null when none).
QString vodeciBroj(Motor m, const QString& izraz);
// ROUND(expr, n) half away from zero on both engines.
QString zaokruzi(Motor m, const QString& izraz, int decimala);

// A checked name of a table or column, for SQL text; Greska when it is not a plain name.
// Tables and columns are created unquoted, so they are named unquoted too.
QString navedi(const QString& ime);
// A checked name in double quotes, letter case kept (database names).
QString navediTacno(const QString& ime);
bool jeIme(const QString& ime);

// A value as the engine stores it: dates as plain local "yyyy-MM-dd HH:mm:ss" text on both
// engines (".zzz" added on PostgreSQL when there are milliseconds), whatever the zones of the
// client and the server; truth values as -1 / 0 integers.
QVariant zaVezivanje(Motor m, const QVariant& v);

// After rows were inserted with explicit ids: the identity column goes on above the highest
// id (SQLite's AUTOINCREMENT already does).
void uskladiIdentitet(const QSqlDatabase& db, const QString& tabela, const QString& kolona);

// LIKE pattern escaping with '\' (used with ESCAPE '\').
QString escapeLike(const QString& tekst);

// A list of whole numbers bound as one value: the condition that an expression is one of them
// (" IN (SELECT value FROM json_each(:p))" on SQLite, " = ANY(CAST(:p AS integer[]))" on
// PostgreSQL), `parametar` without its colon, and the list's text to bind to it.
QString uListiBrojeva(Motor m, const QString& parametar);
QString listaBrojeva(Motor m, const QList<int>& brojevi);

}  // namespace zorel::Dijalekt
