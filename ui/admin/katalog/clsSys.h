// clsSys: the database catalogue through the catalogue procedures: a table's stable id, its
// primary key and columns, the references between tables, and the rows of other tables that
// refer to one row ("Podaci deca").
//
// References are the declared foreign keys plus the schema's naming rule (a column named like
// another table's single-column primary key refers to that table; see Katalog.h).
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QString>
#include <memory>

namespace zorel {

class clsSys {
  public:
    clsSys() = default;
    ~clsSys();
    clsSys(const clsSys&) = delete;
    clsSys& operator=(const clsSys&) = delete;

    RecordSet rsLista;  // the last list
    RecordSet rsJedno;  // the last single object

    // The list members ignore their errors and then give no record set.
    // fkeyid: the keys of that table (Nadredjena_Tabela, Kolona_Domaca); rkeyid: the keys
    // pointing at it (Podredjena_Tabela, Kolona_Domaca).
    RecordSet IzlistajNadredjeneKolone(int fkeyid, int rkeyid);
    // The columns ("name") in their order; status 56: those the database numbers itself.
    RecordSet IzlistajKolone(int tabelaId, int status);
    // With id 0 and "U": every user table ("Id", "Name", "xType").
    RecordSet IzlistajObjekte(int id, const QString& tipObjekta);
    // The object's row into rsJedno; 0.
    int Vidi(int id);
    // 0 (after a reported error, or for a name the catalogue lacks).
    int DajIdObjekta(const QString& tabela);
    // Empty after a reported error or when the table has no primary key.
    QString DajPK(const QString& tabela);

    // The totals window with the rows of other tables that refer to the row: "Naziv" the
    // referring table, "Vrednost" its count, only counts above 0. Returns 0. Errors of the
    // counts reach the caller.
    int IzlistajDecu(const QString& tabela, int id);
    // The same set, without showing it.
    RecordSet DajDecu(const QString& tabela, int id);

    // The row of a catalogue table whose first column ending in "_ID" (letter case ignored)
    // equals the value, with secret columns masked; no record set when the table is unknown,
    // it has no such column or the value is Null; errors reach the caller.
    RecordSet DajRed(const QString& tabela, const QVariant& ident);

  private:
    DBAccess& dba();
    std::unique_ptr<DBAccess> dba_;
};

}  // namespace zorel
