// clsCenovnik: the price lists of the active firm and their lines, through the s_Zag_Cenovnik_*
// and s_Stv_Cenovnik_* procedures. The listing members replace their set on success and leave
// the previous one when the procedure failed (DBAccess reported it).
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsCenovnik {
  public:
    clsCenovnik();
    ~clsCenovnik();
    clsCenovnik(const clsCenovnik&) = delete;
    clsCenovnik& operator=(const clsCenovnik&) = delete;

    RecordSet rsZlista;  // lists
    RecordSet rsZJedno;  // one list
    RecordSet rsSlista;  // lines (also the line of DajStavkuCenovnika)
    RecordSet rsSJedno;  // one line

    bool Brisi(int lngZcId);
    // The new Zc_Id; 0 after an error (reported).
    int Dodaj(int lngZlgId, int lngPlId, int lngRedBr, const QDateTime& dtDatum,
              const QString& strNaziv, bool blnAktivan);
    bool Izmeni(int lngZcId, int lngZlgId, int lngPlId, int lngRedBr, const QDateTime& dtDatum,
                const QString& strNaziv, bool blnAktivan);
    int Izlistaj();
    int Vidi(int lngZcId);

    bool BrisiStavku(int lngScId);
    int DodajStavku(int lngZcId, int lngRobId, int lngPorId, double dblCena, double dblRabat,
                    double dblCenaSaPDV);
    // True when the line was written, false after a reported failure.
    bool IzmeniStavku(int lngScId, int lngRobId, int lngPorId, double dblCena, double dblRabat,
                      double dblCenaSaPDV);
    int IzlistajStavke(int lngZcId);
    int VidiStavku(int lngScId);
    bool PunjenjeIzSifarnika(int lngZcId, int lngTrId);

    // The set the price-list report prints: the lines of the type (>= 1) and group (> 0) in
    // their order, texts in the report's character set. Loads the header into rsZJedno.
    RecordSet ZaStampu(int lngZcId, int lngTrId, int lngGrpId);
    // Prints one list: the report titled with the list's name, shown or printed as the user
    // answers "@elite li da vidite izgled pre {tampe".
    void IzlistajZaStampu(int lngZcId, int lngTrId, int lngGrpId);

    // The price of the line that applies, as a whole number; -1 when there is none.
    int DajCenu(int lngZlgId, int lngPlId, int lngRobId);
    // The line that applies into rsSlista (no row when none); 0.
    int DajStavkuCenovnika(int lngZlgId, int lngPlId, int lngRobId);

    // Price with VAT of a price without it at the rate, rounded to 2; and back, not rounded.
    static double CenaSaPdv(double cena, double stopa);
    static double CenaBezPdv(double cenaSaPdv, double stopa);

  private:
    DBAccess dba_;
};

}  // namespace zorel
