// clsExcel: the stored Excel workbooks (Excel_Dok), one row and one file "ED_<id>.xls" of the
// Excel folder each; a workbook is a copy of a picked file or of "Prazan.xls".
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsExcel {
  public:
    clsExcel();
    ~clsExcel();
    clsExcel(const clsExcel&) = delete;
    clsExcel& operator=(const clsExcel&) = delete;

    int lngEDId = 0;
    int lngRedBr = 0;
    QDateTime datDatum;
    QString strNaziv;
    QString strFajl;
    QString strKorisnik;
    RecordSet rsLista;

    // The next ordinal of this year, today, an empty name and file; false on an error.
    bool PostaviInicijalneVrednosti();
    bool PostaviSvojstva(int lngEDId);
    // Every workbook by ordinal into rsLista; the condition is not used. Returns 0.
    int NapuniListu(const QString& uslov = QString());
    // The saved id; 0 when the checks refused; -1 on an error.
    int Izmeni(int lngEDId);
    bool Brisi(int lngEDId);
    // A new workbook copied from strFajl, else from "Prazan.xls". The new id; 0 when the checks
    // refused; -1 on an error.
    int Dodaj(const QString& strFajl);

  private:
    bool proveri() const;
};

}  // namespace zorel
