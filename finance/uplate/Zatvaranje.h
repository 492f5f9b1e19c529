// The documents behind payment links, as list columns and as the closing text of a money line.
// The kinds come in the closing text's fixed order; each stands on a registered link target
// (CiljeviUplata), reached from the link itself or, for an instalment's owner, from the
// instalment (Rate). A kind whose target is not registered gives Null columns.
#pragma once
#include "data/RecordSet.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

namespace zorel::Zatvaranje {

struct Vrsta {
    QString alias;    // the prefix of its columns in a list: "Zir", "Zima"
    QString cilj;     // the registered target: "Zir", "Zim"
    bool prekoRate;   // reached through the instalment's column instead of the link's
    QString prefiks;  // "IR-"
    QString sufiks;   // "-rata"
};

// Every kind in the order of the closing text.
const std::vector<Vrsta>& vrste();
QStringList sveVrste();

enum Kolone { RedniBroj = 1, Datum = 2, Kurs = 4, BrDok = 8 };

// The select list and the joins for the kinds, from the link table named `u` in the query.
// Columns <alias>_Red_Br and, where asked, _Datum, _Kurs, _Br_Dok; with `agregat` ("MIN")
// each is wrapped in it.
struct Spojevi {
    QString kolone;   // ", x AS Zir_Red_Br, ..." (begins with a comma)
    QString spojevi;  // " LEFT JOIN ..."
};
Spojevi spojevi(const QSqlDatabase& db, const QStringList& aliasi, int kolone,
                const QString& agregat = QString());

// The closing text of a money line: with one link the last kind whose ordinal the row holds
// (prefix, ordinal, suffix), `prethodni` when none; with more links their total as
// "##,##0.00"; with none an empty text.
QString tekst(const RecordSet& rs, int brojUplata, double suma, const QString& prethodni,
              const QStringList& aliasi = sveVrste());

}  // namespace zorel::Zatvaranje
