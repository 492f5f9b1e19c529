// A document's ordinal taken when the document is added: inside the adding transaction of
// cnBaza the numbering scope (the table, the firm, the series or kind, the year) is locked
// until the transaction ends (a PostgreSQL advisory lock; a SQLite write transaction holds the
// database already), so two workstations that add at once never store the same ordinal. A
// number that is free in the scope is kept as typed; a taken one is replaced by the next free
// one, the highest of the scope plus one.
#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace zorel::RedniBroj {

struct Opseg {
    QString tabela;  // checked against the schema
    QString kolona;  // the ordinal column
    // Columns of the series or kind that bound the scope (equal to the value); the firm's
    // Kom_Id is added when the table has one.
    std::vector<std::pair<QString, QVariant>> serija;
    QString kolonaDatuma;  // empty: every year
    int godina = 0;        // the year of kolonaDatuma that bounds the scope
    QString kljuc;         // the key column, to leave the document itself out (id > 0)
    int id = 0;
    // A further condition on the scope's rows, as the unique index has it (a text of the code,
    // never outside input); empty: none.
    QString uslov;
    // The lock of a scope that other numbering of the table takes already (the same lock for
    // both); empty: the scope's own.
    std::function<void()> zakljucaj;
};

// The scope's lock (PostgreSQL inside a transaction of cnBaza; nothing elsewhere).
void Zakljucaj(const Opseg& o);
// Another row of the scope has the ordinal (or, for a text column, the number).
bool Zauzet(const Opseg& o, const QVariant& vrednost);
// The highest ordinal of the scope plus one; 1 when there is none.
int Sledeci(const Opseg& o);
// In a transaction of cnBaza (Greska when none is in progress): locks the scope, then gives
// redBr when it is free or not above 0 (no ordinal), else Sledeci; with `ponovljen` (the user chose
// to keep a repeated ordinal where that is allowed) redBr as it is. A database failure raises
// Greska.
int Uzmi(const Opseg& o, int redBr, bool ponovljen = false);
// The same for an ordinal the user may type, where a typed one that is taken is refused: locks
// the scope, then gives redBr when it is free or not above 0; a taken one the user left as
// proposed (`predlog`) gives way to Sledeci; a taken one typed: no value.
std::optional<int> UzmiIliOdbij(const Opseg& o, int redBr, bool predlog);
// A document number (a text column) given at save, in a transaction of cnBaza (Greska when none
// is in progress): locks the scope, then gives the number when it is free or empty. A taken
// number the user left as proposed (`predlog`) gives way to `sledeci()`, the next free one read
// under the lock; a taken number typed or set by the caller is refused: no value. A database
// failure raises Greska.
std::optional<QString> UzmiBroj(const Opseg& o, const QString& broj, bool predlog,
                                const std::function<QString()>& sledeci);

// A change's check under the locks of its scopes, in a transaction of cnBaza: the message of the
// refusal when the ordinal that moved (`pomerenRbr`, into `rbr`) or the number that moved
// (`pomerenBroj`, into `broja`) is taken there, the ordinal's first; empty when they are free.
QString OdbijenaIzmena(const Opseg& rbr, bool pomerenRbr, int redBr, const Opseg& broja,
                       bool pomerenBroj, const QString& brDok);

// After a change gave a document an ordinal or number checked free under the lock: the marks
// (`oznake`, each with whether its value moved) of a repeat an upgrade kept are cleared on the
// row `kljuc` = id, so the scope's unique index guards it again.
void OcistiPonovljene(const QString& tabela, const QString& kljuc, int id,
                      const std::vector<std::pair<bool, QString>>& oznake);

// The failure of a write that a unique index refused (both engines).
bool JeDuplikat(const std::exception& e);
// "Redni broj ve} postoji !": what the user is told when a unique index refused an ordinal.
QString PorukaDuplikata();
// The message of a write a unique index refused: the number's when the index is on a number
// column ("_Br_Dok"), else the ordinal's.
QString PorukaDuplikata(const std::exception& e);
// "Broj dokumenta ve} postoji !": a typed document number another document of its scope has.
QString PorukaDuplikataBroja();
// "Broj 17 je zauzet; dokument je sa~uvan pod brojem 18.": a proposal the save replaced.
QString PorukaZamenjenogBroja(const QString& predlog, const QString& broj);

}  // namespace zorel::RedniBroj
