// The caller's condition of a position list, arriving as typed parts of the call ("@U<n>K"
// column, "@U<n>O" operator, "@U<n>V" value), as SQL with its bindings.
#pragma once
#include "data/KatalogProcedura.h"
#include "data/Sql.h"

#include <QHash>
#include <QString>

namespace zorel::stock::pozicije {

// " AND ..." for every part of the condition, with its bindings.
// Without `saKarticom` the parts on the card's rows ("Kartica.") are left out: they belong
// to the card's subqueries only.
QString uslov(const PozivProcedure& p, Sql::Vezivanja& v, bool saKarticom = true);

// The condition `w`, bound in `izvor` under ":Uv<n>", once more for another subquery under
// ":Uv<oznaka><n>"; the new bindings go into `v`.
QString kopijaUslova(const QString& w, const Sql::Vezivanja& izvor, const QString& oznaka,
                     Sql::Vezivanja& v);

// " AND l.<column> ..." for every part of the caller's condition on a list's own columns
// ("@H<n>K" column, "@H<n>O" operator, "@H<n>V" value): the columns the lists have in common;
// `izvedene` adds columns by their lower-case name.
QString uslovListe(const PozivProcedure& p, Sql::Vezivanja& v,
                   const QHash<QString, QString>& izvedene = {});

}  // namespace zorel::stock::pozicije
