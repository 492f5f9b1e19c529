// clsRata: the instalments (Rate) of one owner: a customer order, a closing note, a retail
// invoice or a loan, passed in that order with the owners not meant 0. Paid amounts are not
// stored: the list sums the payment links (Uplate) of each instalment.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsRata {
  public:
    clsRata();
    ~clsRata();
    clsRata(const clsRata&) = delete;
    clsRata& operator=(const clsRata&) = delete;

    // Izlistaj: Rata_Id, Rata_Red_Br, Rata_Datum, Rata_Iznos, Rata_Iznos_U_Devizi,
    // Rata_Kamata, Rata_Kamata_U_Devizi, Placeno (dinars) and Placeno_Dev (currency, through
    // each link's statement rate), by due date.
    RecordSet rsLista;

    // The owner's instalments; no rows when the call failed (reported by the data access) or
    // after any other error.
    void Izlistaj(int lngZiporId, int lngZkljId, int lngZimId, int lngKreId);
    // The active firm's loan instalments due from one day to another (both whole) and paid
    // below their total: Rata_Id, Rata_Red_Br, Rata_Datum, Rata_Iznos_U_Devizi, Placeno_Dev
    // (a dinar loan's dinars in both), Kre_Red_Br, Kre_Datum, Kre_Partija, Val_Oznaka,
    // Pl_Id_Korisnik, Fl_Id_Korisnik, Korisnik (the user's name) and Pl_Naziv (the creditor's),
    // by loan, due date and number; failures as for Izlistaj.
    void IzlistajNeplacene(const QDateTime& datOd, const QDateTime& datDo);
    // The new Rata_Id; -1 when the procedure gave none; 0 after a reported error (also when not
    // exactly one owner is given).
    int Dodaj(int lngZiporId, int lngZkljId, int lngZimId, int lngKreId, int lngRedBr,
              const QDateTime& datDatum, double dblIznos, double dblIznosUDevizi, double dblKamata,
              double dblKamataUDevizi, const QString& strNapomena);
    bool Izmeni(int lngRataId, int lngRedBr, const QDateTime& datDatum, double dblIznos,
                double dblIznosUDevizi, double dblKamata, double dblKamataUDevizi,
                const QString& strNapomena);
    // False, without a message, after an error; an instalment with payment links is refused.
    bool Brisi(int lngRataId);

  private:
    DBAccess dba_;
};

}  // namespace zorel
