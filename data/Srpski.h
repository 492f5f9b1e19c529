// The order of names: the Serbian Latin alphabet (a b c č ć d dž đ e f g h i j k l lj m n nj o p
// r s š t u v z ž), letter case ignored. The same rule serves RecordSet's Sort, the SQLite
// collation SRPSKI registered on each connection (and by the extension zorel_srpski in other
// programs) and the ICU collation srpski of PostgreSQL, which the schema's text columns are
// declared with. Texts the alphabet holds equal (they differ in letter case only) are ordered by
// their code points, as PostgreSQL breaks such ties, so that only identical texts are equal: `=`
// and unique keys stay exact on both engines.
#pragma once
#include "data/srpski/Poredak.h"

#include <QSqlDatabase>

struct sqlite3;

namespace zorel::Srpski {

// SQLite: registers the collation on the connection; false when SQLite refuses it.
bool registruj(sqlite3* db);
// The same on a connection of the program; nothing on PostgreSQL, where the collation lives in
// the database. Greska when it fails.
void registruj(const QSqlDatabase& db);

// PostgreSQL: creates the collation in the database when it is missing (the schema's owner may
// create it; a login that may not finds it already there). Nothing on SQLite.
void napraviUBazi(const QSqlDatabase& db);

}  // namespace zorel::Srpski
