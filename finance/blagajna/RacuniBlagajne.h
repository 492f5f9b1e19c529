// The linked invoices text of cash lines ("Broj ra~una"), from their payment links in the order
// listed: per link "UR-" and the incoming invoice's ordinal, then "IR-" and the outgoing one's,
// each appended to the text trimmed so far, the ordinal after a blank when it is not negative,
// then a blank ("UR- 12 ", then "UR- 12IR- 7 "). Links to other kinds add nothing to the text
// but are counted: a line with any link keeps its amounts and partner.
#pragma once
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>

namespace zorel {
class RecordSet;
}

namespace zorel::RacuniBlagajne {

struct Veze {
    QString racun;  // empty when no link names an invoice
    int broj = 0;   // links of any kind
    bool povezana() const { return broj > 0; }
};

// One ordinal with its prefix appended to the text.
void dodaj(QString& racun, const QString& prefiks, const QVariant& redBr);
// A line's links from a set with Zur_Red_Br and Zir_Red_Br, walked from its current row while
// Sblg_Id stays the same (or to the end when the set has no Sblg_Id).
Veze procitaj(RecordSet& veze);

// The links of one line (clsUplate::IzlistajPoBlagajni).
Veze ZaStavku(int sblgId);
// The links of every line of a document, in one query; lines without links are absent.
QHash<int, Veze> ZaDokument(int zblgId);
// The links of every line of the cash desk's documents of a day, in one query.
QHash<int, Veze> ZaDan(const QDateTime& dan, bool bonova);

}  // namespace zorel::RacuniBlagajne
