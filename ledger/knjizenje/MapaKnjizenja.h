// The fixed map of the document codes that post to the ledger: per code the header table, its
// id column and its posted-to-ledger flag column. The engine updates only the table and flag
// column the map gives for the code, after checking that the caller's column names and the
// Dokument row's Dok_Tabela agree with it and that the table and columns exist.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace zorel::MapaKnjizenja {

struct Zaglavlje {
    QString tabela;       // "Zu_Pri"
    QString kljuc;        // "Zup_Id"
    QString proknjizeno;  // "Zup_Proknjizeno_Fin"
};

// The entry of a code (compared exactly, without surrounding blanks); none when the code does
// not post to the ledger.
std::optional<Zaglavlje> nadji(const QString& kod);
// The 28 fixed codes in alphabetical order.
QStringList fiksniKodovi();

// Adds an entry for a code outside the fixed ones (fixture documents); the fixed entries cannot
// be replaced (false). Names must be plain names (else false). A code added twice throws
// DvostrukaRegistracija.
bool registruj(const QString& kod, const Zaglavlje& z);
void odjavi(const QString& kod);

}  // namespace zorel::MapaKnjizenja
