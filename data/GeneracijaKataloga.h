// What is built from the catalogue (Sql::kolone) is kept while the catalogue stays: the count
// grows with every Sql::zaboraviKatalog().
#pragma once
#include <QtGlobal>

namespace zorel::Sql {

quint64 generacijaKataloga();
// Sql::zaboraviKatalog's step.
void novaGeneracijaKataloga();

}  // namespace zorel::Sql
