// The documents a payment link can close. Payment links (finance) name a document of many
// kinds, owned by many folders; each owner registers its kinds at start-up, one declaration a
// kind, and the link lists, the closing text and the linked sums are built from what is
// registered. A kind that is not registered (or whose table the database lacks) closes nothing:
// its list columns stay empty.
#pragma once
#include <QString>
#include <QStringList>

namespace zorel::CiljeviUplata {

struct Cilj {
    QString oznaka;     // the prefix of the kind's list columns: "Zir" (Zir_Red_Br, Zir_Datum)
    QString tabela;     // "Zi_Rac"
    QString kljuc;      // "Zir_Id": the key, also the column of Uplate (or Rate) naming it
    QString redniBroj;  // "Zir_Red_Br"
    QString datum;      // "Zir_Datum"; empty: none
    QString kurs;       // "Zir_Kurs"; empty: the kind carries no rate
    QString brDok;      // "Zir_Br_Dok"; empty: none
};

// Registers or replaces the kind of that mark.
void registruj(const Cilj& c);
void odjavi(const QString& oznaka);
// The registered kind; nullptr when none.
const Cilj* cilj(const QString& oznaka);
QStringList registrovani();

}  // namespace zorel::CiljeviUplata
