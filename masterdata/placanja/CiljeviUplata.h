// The documents a payment link can close. Payment links (finance) name a document of many
// kinds, owned by many folders; each owner registers its kinds at start-up, one declaration a
// kind, and the link lists, the closing text and the linked sums are built from what is
// registered. A kind that is not registered (or whose table the database lacks) closes nothing:
// its list columns stay empty.
#pragma once
#include <QString>
#include <QStringList>

namespace zorel::CiljeviUplata {

// The kind's lines on the partner card (finance/kartice/IzvoriPlKartice.h); an empty opis: the
// kind has none. Every name is a column of the kind's table, fixed in code by its owner.
struct KarticaCilja {
    QString opis;            // the line kind: "IR", "UR"
    bool dobavljac = false;  // a credit on the supplier card; else a debit on the customer card
    bool predracun = false;  // only in the card variants with pre-invoices
    QString iznos;           // the amount in dinars: "Zir_Vrednost"
    // Where the amount is not a column of the table: an SQL expression over its row (alias t),
    // fixed in code by the owner, in place of iznos; and the rows that have a card line (an SQL
    // condition over t; empty: every row).
    QString iznosIzraz;
    QString uslov;
    QString valuta;          // the due date; empty: none
    QString datumKnjizenja;  // the posting date; empty: the document date
    QString napomena;        // empty: none
    QString valId;           // the currency; empty: the kind is never on the foreign-currency card
    QString flId = QStringLiteral("Fl_Id");  // empty: the table has no natural person
};

struct Cilj {
    QString oznaka;     // the prefix of the kind's list columns: "Zir" (Zir_Red_Br, Zir_Datum)
    QString tabela;     // "Zi_Rac"
    QString kljuc;      // "Zir_Id": the key, also the column of Uplate (or Rate) naming it
    QString redniBroj;  // "Zir_Red_Br"
    QString datum;      // "Zir_Datum"; empty: none
    QString kurs;       // "Zir_Kurs"; empty: the kind carries no rate
    QString brDok;      // "Zir_Br_Dok"; empty: none
    KarticaCilja kartica;
};

// Registers the kind of that mark; a mark registered twice throws.
void registruj(const Cilj& c);
// Registers or replaces it (tests' stand-ins).
void zameni(const Cilj& c);
void odjavi(const QString& oznaka);
// The registered kind; nullptr when none.
const Cilj* cilj(const QString& oznaka);
QStringList registrovani();

}  // namespace zorel::CiljeviUplata
