// clsObracunPDV: the VAT calculations of the active firm (Zag_Obr_PDV) with their lines
// (Stv_Obr_PDV) and the VAT return figures. Header rows carry Ulazni_Porez and Izlazni_Porez,
// the sums of the lines' input and output tax. Lines are made by NapraviStavke from the VAT
// sources that the document folders register (clsPorez::registrujPDV); the rules are in
// ledger/pdv/procedures.cpp. A posted calculation, its lines included, is refused by the
// procedures that change or delete it, so a calculation posted meanwhile stays as posted.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsObracunPDV {
  public:
    ~clsObracunPDV();

    RecordSet rsZlista;
    RecordSet rsZJedno;
    RecordSet rsSlista;
    RecordSet rsSJedno;
    RecordSet rsPrijava;  // one row: T001 .. T008PDV

    // Deletes and changes: the real result (false when refused or after an error).
    bool Brisi(int lngZopId);
    // The new Zop_Id; -1 when the procedure returns nothing; 0 after a reported error.
    int Dodaj(int lngRedBr, const QString& strBrDok, const QDateTime& datOd, const QDateTime& datDo,
              const QDateTime& datObracuna, const QString& strNapomena);
    bool Izmeni(int lngZopId, int lngRedBr, const QString& strBrDok, const QDateTime& datOd,
                const QDateTime& datDo, const QDateTime& datObracuna, const QString& strNapomena);
    void Izlistaj();
    void Vidi(int lngZopId);

    bool BrisiStavku(int lngSopId);
    int DodajStavku(int lngZopId, int lngRedBr, const QString& strDokument,
                    const QString& strElement, double dblOsnovica, double dblPorez);
    bool IzmeniStavku(int lngSopId, int lngRedBr, const QString& strDokument,
                      const QString& strElement, double dblOsnovica, double dblPorez);
    void IzlistajStavke(int lngZopId);
    void VidiStavku(int lngSopId);

    // Makes the lines again in one transaction; false when refused (a posted calculation) or
    // after an error, which DBAccess has reported.
    bool NapraviStavke(int lngZopId);
    bool NapuniPrijavu(int lngZopId);

  private:
    DBAccess dba_;
};

}  // namespace zorel
