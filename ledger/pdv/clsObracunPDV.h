// clsObracunPDV: the VAT calculations of the active firm (Zag_Obr_PDV) with their lines
// (Stv_Obr_PDV) and the VAT return figures. Header rows carry Ulazni_Porez and Izlazni_Porez,
// the sums of the lines' input and output tax. Lines are made by NapraviStavke from the VAT
// sources that the document folders register (clsPorez::registrujPDV); the rules are in
// ledger/pdv/procedures.cpp. A posted calculation, its lines included, is refused by the
// procedures that change or delete it, so a calculation posted meanwhile stays as posted.
#pragma once
#include "core/RedniBroj.h"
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

    // The numbering scopes, the calculation lngZopId left out: the ordinal's is the firm and the
    // year of the calculation date, the number's the firm (the number carries its year); both
    // under the number's lock.
    static RedniBroj::Opseg OpsegRednogBroja(int godina, int lngZopId = 0);
    static RedniBroj::Opseg OpsegBroja(int lngZopId = 0);
    // The proposals of a new calculation: the firm's next ordinal of calculations dated this
    // year, and its next number "nnnn/yy" of the current year.
    static int PredlogRednogBroja();
    static QString PredlogBroja();

    // The number the dialog proposed (empty: none): a number still equal to it at Dodaj is a
    // proposal, taken again under the lock.
    QString strPredlozeniBrDok;
    // The ordinal and number the last Dodaj stored.
    int lngRedBr = 0;
    QString strBrDok;
    // Why the last Dodaj or Izmeni was refused with nothing written (a taken typed number, a
    // changed ordinal or number another calculation has); empty when it was not. The caller
    // says it.
    QString strOdbijeno;

    // Deletes and changes: the real result (false when refused or after an error).
    bool Brisi(int lngZopId);
    // The new Zop_Id; -1 when the procedure returns nothing; 0 when refused (strOdbijeno) or
    // after a reported error. Both numbers are given under the firm's lock: a taken ordinal,
    // and a proposed number another calculation took meanwhile, become the next free ones
    // (lngRedBr, strBrDok); a taken number typed is refused.
    int Dodaj(int lngRedBr, const QString& strBrDok, const QDateTime& datOd, const QDateTime& datDo,
              const QDateTime& datObracuna, const QString& strNapomena);
    // A changed ordinal or number (or an ordinal moved into another year) that another
    // calculation has is refused (strOdbijeno); one kept as it stands stays.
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
