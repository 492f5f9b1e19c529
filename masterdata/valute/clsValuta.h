// clsValuta: the currencies (Valute, shared by all firms): the five members of the code list,
// the look-up by mark, and the look-ups that find a currency by its mark in the transfer
// database or here, adding it where it is missing. Errors of Dodaj, Izmeni, DajPoOznaci and the
// look-ups are reported ("BUS.Valute"); the look-ups then give 0.
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"

namespace zorel {

class clsValuta : public clsSifarnik {
  public:
    clsValuta();

    using clsSifarnik::Dodaj;
    using clsSifarnik::Izmeni;
    // The new Val_Id; -1 when the procedure gives none; 0 after a reported error.
    int Dodaj(const QString& strSifra, const QString& strNaziv, const QString& strOznaka);
    bool Izmeni(int lngValId, const QString& strSifra, const QString& strNaziv,
                const QString& strOznaka);
    // Val_Id of the currency with that mark ("din" is the dinar); -1 when none has it.
    int DajPoOznaci(const QString& strOznaka);
    // Found by mark (only) on the transfer database, else added there.
    int NadjiNaServeruZaPrenos(const QString& strSifra, const QString& strNaziv,
                               const QString& strOznaka);
    // The same on the main database.
    int NadjiUAgenciji(const QString& strSifra, const QString& strNaziv, const QString& strOznaka);

  private:
    DBAccess dba_;
};

}  // namespace zorel
