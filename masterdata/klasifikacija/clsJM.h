// clsJM: the units of measure (Jedinice_Mere), shared by all firms: the declared code list's
// class, with what it adds: the transfer database for a view and an add, a change that shows
// nothing on an error and stores the name converted, and the look-up by name. NadjiPoNazivu finds a
// unit by name without regard to letter case (on the transfer database: exactly) and creates it
// when there is none.
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"

#include <QString>

namespace zorel {

class clsJM {
  public:
    clsJM();

    RecordSet rsLista;
    RecordSet rsJedan;

    int Izlistaj();
    int Vidi(int jmId, bool naServeru = false);
    // The new Jm_Id; -1 when the procedure gave none; 0 after a reported error. The name is
    // passed as given.
    int Dodaj(const QString& naziv, const QString& oznaka, bool uPoslovnoj = false);
    bool Izmeni(int jmId, const QString& naziv, const QString& oznaka);
    bool Brisi(int jmId);
    // -1 on a database error.
    int NadjiPoNazivu(const QString& naziv, const QString& oznaka);
    int NadjiPoNazivuUPoslovnojJedinici(const QString& naziv, const QString& oznaka);

  private:
    clsSifarnik cls_;
    DBAccess dba_;
};

}  // namespace zorel
