// The numbers of every family of work orders, taken at save: one scope of the firm and the year
// of the order's date over Zag_Nal (the proposals count every family alike), the number's lock
// the ordinal's. A storno copy keeps its order's number: outside the number's scope.
#pragma once
#include "core/RedniBroj.h"

#include <QString>
#include <exception>
#include <functional>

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

// What every family's class keeps of its numbers.
struct Nalog {
    // The number a new order was proposed (empty: none): a number still equal to it at Dodaj
    // is a proposal, taken again under the lock.
    QString strPredlozeniBrDok;
    // The ordinal and number the last Dodaj stored; whether the last Izmeni was refused for a
    // taken ordinal or number (told).
    int lngRedBr = 0;
    QString strBrDok;
    bool blnOdbijeno = false;
};

// The add of any family in one transaction: the numbers taken (ZaDodavanje, the number counts
// as proposed while it is n.strPredlozeniBrDok), then `upisi` with them writes the order and
// gives its id. A refusal, or a write a unique index refused, is said under `naslov` and gives
// 0 with nothing written; after a write the stored numbers are in n.
int Dodaj(Nalog& n, const QString& naslov, int godina, int redBr, const QString& brDok, int duzina,
          const std::function<int(int redBr, const QString& brDok)>& upisi);
// The change of any family in one transaction: checked (ZaIzmenu), `upisi` writes it (false:
// failed, reported), the marks cleared (OcistiOznake). A refusal is said under `naslov` and
// sets n.blnOdbijeno.
bool Izmeni(Nalog& n, const QString& naslov, int znlId, int godina, int redBr, const QString& brDok,
            const std::function<bool()>& upisi);

}  // namespace zorel::production::nalozi::BrojeviNaloga
