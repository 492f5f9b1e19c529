// The numbers of every family of work orders, taken at save: one scope of the firm and the year
// of the order's date over Zag_Nal (the proposals count every family alike), the number's lock
// the ordinal's. A storno copy keeps its order's number: outside the number's scope.
#pragma once
#include "core/RedniBroj.h"

#include <QString>
#include <exception>

namespace zorel::production::nalozi::BrojeviNaloga {

RedniBroj::Opseg OpsegRednogBroja(int godina, int znlId = 0);
// Every year with sveGodine: a proposal carries the current year's suffix whatever the date.
RedniBroj::Opseg OpsegBroja(int godina, int znlId = 0, bool sveGodine = false);

// The next number with the current year's suffix that no work order of the firm has, its
// numeric part the highest of them plus one (compared as numbers, whatever their widths),
// padded to make `duzina` characters with the suffix.
QString Sledeci(int duzina);

struct Brojevi {
    int redBr = 0;
    QString brDok;
    QString odbijeno;  // the refusal's message; empty: taken
};
// In the add's transaction, under the lock: a taken ordinal gives way to the next free one, and
// so does a number left as proposed (`predlog`), to Sledeci(duzina); a taken number typed or
// set by the caller is refused ("Broj dokumenta ve} postoji !").
Brojevi ZaDodavanje(int godina, int redBr, const QString& brDok, bool predlog, int duzina);

// In the change's transaction, under the lock: the refusal's message when the order's changed
// ordinal or number, or one moved into another year, is taken there (empty: free); which of
// them moved, for OcistiOznake after the write.
QString ZaIzmenu(int znlId, int godina, int redBr, const QString& brDok, bool& pomerenRbr,
                 bool& pomerenBroj);
// A repeat an upgrade kept, changed to a free value, is one the indexes guard again.
void OcistiOznake(int znlId, bool pomerenRbr, bool pomerenBroj);

}  // namespace zorel::production::nalozi::BrojeviNaloga
