// DBAccess: the one class through which business classes run procedures and SQL text.
// Ten members work on the main database, eight (suffix ZaPrenos) on the transfer database.
// The main members run on cnBaza and join its open transaction, so a rolled-back posting leaves
// nothing behind. Reported failures show the error report and return the empty value; the
// integer, double and date members (and RunSPReturnRSZaPrenos) pass the Greska to the caller.
#pragma once
#include "data/Parametar.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace zorel {

class RecordSet;

class DBAccess {
  public:
    using Lista = ListaParametara;

    RecordSet RunSPReturnRS(const QString& ime, const Lista& lista = {});
    RecordSet RunSPReturnRS_Otvoreno(const QString& ime, const Lista& lista = {});
    RecordSet RunSQLReturnRS(const QString& sql);
    bool RunSP(const QString& ime, const Lista& lista = {});
    void RunSQL(const QString& sql);
    int RunSPReturnInteger(const QString& ime, const Lista& lista = {});
    int RunSPReturnInt(const QString& ime, const Lista& lista = {});
    // The ids of the rows a procedure added, its rows' first column in order, each logged as
    // RunSPReturnInteger logs one; a failure reaches the caller.
    QList<int> RunSPReturnIds(const QString& ime, const Lista& lista = {});
    double RunSPReturnDouble(const QString& ime, const Lista& lista = {});
    QDateTime RunSPReturnDate(const QString& ime, const Lista& lista = {});
    QString RunSPReturnString(const QString& ime, const Lista& lista = {});

    RecordSet RunSPReturnRSZaPrenos(const QString& ime, const Lista& lista = {});
    RecordSet RunSQLReturnRSZaPrenos(const QString& sql);
    // False after a reported failure, as RunSP.
    bool RunSPZaPrenos(const QString& ime, const Lista& lista = {});
    void RunSQLZaPrenos(const QString& sql);
    int RunSPReturnIntegerZaPrenos(const QString& ime, const Lista& lista = {});
    double RunSPReturnDoubleZaPrenos(const QString& ime, const Lista& lista = {});
    QDateTime RunSPReturnDateZaPrenos(const QString& ime, const Lista& lista = {});
    QString RunSPReturnStringZaPrenos(const QString& ime, const Lista& lista = {});

    // The table that an activity-logged procedure name names: the text between "s_" and the
    // "_" before the verb ("s_Mesta_Dodaj" gives "Mesta"); empty when the name has no such verb,
    // or (naKraju) when the verb does not end the name.
    static QString TabelaIzImena(const QString& ime, const QString& glagol, bool naKraju);

    // Runs `poziv` on the main connection as the catalogue procedure `ime` runs: inside the
    // transaction guard, at the procedure's test point; a failure shows the error report that
    // RunSPReturnRS shows for it and gives false.
    static bool PozoviKaoProceduru(const QString& ime,
                                   const std::function<void(const QSqlDatabase& db)>& poziv);
};

// The user-activity log that DBAccess feeds: table, kind (1 add, 2 change, 3 delete), user,
// row id, note. Installed by the users' class; until then nothing is written.
namespace Aktivnosti {
using Kuka = std::function<void(const QString& tabela, int vrsta, int korId, int zapisId,
                                const QString& napomena)>;
// Gives back the hook it replaces.
Kuka postaviKuku(Kuka k);
// Inside a transaction on the main connection the activity row is part of that unit: its
// failure fails the whole unit instead of being reported and passed over.
bool uJedinici();
// Makes the open transaction of the main connection rollback-only (none open: nothing).
void ponistiJedinicu();
}  // namespace Aktivnosti

}  // namespace zorel
