// clsCenovnik: the price lists of the active firm and their lines, through the s_Zag_Cenovnik_*
// and s_Stv_Cenovnik_* procedures. The listing members replace their set on success and leave
// the previous one when the procedure failed (DBAccess reported it).
#pragma once
#include "core/RedniBroj.h"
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

    // The ordinal the last add or copy stored.
    int lngRedBr = 0;
    // The dialog's proposal: an add with it may give way to the next free ordinal; a typed one
    // that is taken is refused. 0 (a caller without a dialog): every ordinal counts as proposed.
    int lngPredlozeniRedBr = 0;
    // Why the last add, change or copy was refused ("Redni broj ve} postoji !"), for the
    // caller to say; empty when it was not.
    QString strOdbijeno;

    bool Brisi(int lngZcId);
    // The new Zc_Id; 0 after an error (reported) or a refusal (strOdbijeno). The ordinal is given
    // under the lock of the firm's lists: a taken proposal becomes the firm's next free one, left
    // in lngRedBr; a taken typed one is refused; one not above 0 is outside the numbering.
    int Dodaj(int lngZlgId, int lngPlId, int lngRedBr, const QDateTime& dtDatum,
              const QString& strNaziv, bool blnAktivan);
    // False after a reported failure, or when a changed ordinal another list of the firm holds
    // is refused (strOdbijeno) with nothing written; an ordinal kept as it stands stays.
    bool Izmeni(int lngZcId, int lngZlgId, int lngPlId, int lngRedBr, const QDateTime& dtDatum,
                const QString& strNaziv, bool blnAktivan);
    // A copy of the list with its lines, inactive: the next ordinal of the current year where
    // the firm has it free, else the firm's next free one (lngRedBr). The new Zc_Id; 0 when the
    // unique index refused it (strOdbijeno); another failure raises Greska, nothing written.
    int Kopiraj(int lngZcId);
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

    // The proposal of a new list's ordinal: the firm's highest plus one, whatever the year.
    static int SledeciRedniBroj();
    // The scope of the ordinal: the firm's lists with an ordinal above 0, the list lngZcId left
    // out.
    static RedniBroj::Opseg OpsegRednogBroja(int lngZcId = 0);

  private:
    DBAccess dba_;
};

}  // namespace zorel
