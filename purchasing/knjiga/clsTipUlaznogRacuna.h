// clsTipUlaznogRacuna: the cost types of incoming invoices (Tipovi_Ulaznih_Racuna) and their
// matching by mark between the main database, the transfer database and the agency's database.
// Errors are reported with the source "BUS.Tipovi_Ulaznih_Racuna".
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "masterdata/sifarnici/clsSifarnik.h"

#include <QString>

namespace zorel {

class clsTipUlaznogRacuna {
  public:
    clsTipUlaznogRacuna();

    RecordSet rsLista;  // the last list
    RecordSet rsJedno;  // the last single type, from the main or the transfer database

    // Every type, by name; an error leaves the list as it was.
    void Izlistaj();
    // One type with its account and Broj_Racuna (the active firm's invoices that name it).
    void Vidi(int lngTurId);
    // A new type on the main database: its id, -1 when none was given, 0 after an error report.
    int Dodaj(int lngKonId, const QString& strNaziv, const QString& strOznaka, bool blnOdbijaPDV,
              int lngKolonaUPK);
    // -1 when the type was changed; 0 when it is missing or on an error (reported).
    int Izmeni(int lngTurId, int lngKonId, const QString& strNaziv, const QString& strOznaka,
               bool blnOdbijaPDV, int lngKolonaUPK);
    // False while documents, cost rows or scheme lines name the type (reported), or on an error.
    bool Brisi(int lngTurId);

    // The transfer database's id of the local type, made there when its mark is missing; -1
    // for no type or an empty mark.
    int NadjiTurIdNaServeruZaPrenos(int lngTurId, int lngAgnId);
    // The type with that mark on the main database (blnZaPrenos false) or the transfer
    // database; below 1 when there is none (0 after an error report).
    int NadjiTurIdPoOznaci(const QString& strOznaka, bool blnZaPrenos);
    // The type for non-deductible VAT of the goods-type mark: one that does not deduct VAT,
    // marked so or naming the mark in its own column, the lowest id; below 1 when none.
    int NadjiNeodbitniTurIdPoOznaci(const QString& strOznaka);
    // The local type copied to the transfer database: its id there, 0 after an error report.
    int NapraviTipTroskaNaServeruZaPrenos(int lngTurId, int lngAgnId);
    // The main database's id of the transfer database's type, made here (without an account)
    // when its mark is missing; -1 for no type or an empty mark; 0 when the transfer database's
    // type could not be read (nothing made).
    int NadjiTurIdUAgenciji(int lngTurIdPrenos);
    // The transfer database's type copied here without an account: its id, 0 after an error.
    int NapraviTipTroskaUAgenciji(int lngTurIdPrenos);
    // One type of the transfer database into rsJedno.
    void VidiNaServeruZaPrenos(int lngTurIdPrenos);

  private:
    clsSifarnik cls_;
    DBAccess dba_;
};

}  // namespace zorel
