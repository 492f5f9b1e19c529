// clsTipRobe: the article types (Tipovi_Roba), through the procedures of their code list.
// Dodaj gives the new id and Izmeni, Brisi the procedure's own result; Dodaj, Izmeni and DajId
// report an unexpected error under "BUS.Tipovi_Roba" and give 0 (false).
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

class clsTipRobe {
  public:
    ~clsTipRobe();

    RecordSet rsLista;
    RecordSet rsJedno;

    void Izlistaj();
    void Vidi(int trId);
    int Dodaj(const QString& sifra, const QString& naziv, const QString& oznaka);
    bool Izmeni(int trId, const QString& sifra, const QString& naziv, const QString& oznaka);
    bool Brisi(int trId);
    // The type with that mark ("USL", "ROB", ...); -1 when there is none.
    int DajId(const QString& oznaka);

    // Whether an article type is a service: its mark is "USL" or its name "USLUGE", each in any
    // letter case and without surrounding blanks. The one rule of every posting and document.
    static bool JeUsluga(const QString& naziv, const QString& oznaka);
    // The same rule as an SQL condition over `alias`.Tr_Naziv and `alias`.Tr_Oznaka (both
    // engines; a missing type is no service).
    static QString UslovUsluge(const QString& alias);

  private:
    DBAccess dba_;
};

}  // namespace zorel
