// clsObracunKursnihRazlika: the header of an exchange-difference calculation added and changed
// with its ordinal and number given at save, under the lock of the firm and the year of the
// calculation's date (the header's procedures are clsKurs's). The number is made of the
// ordinal, "/" and the current year's last two digits.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsObracunKursnihRazlika {
  public:
    // The scopes: the firm and the year of Zokr_Datum, the calculation lngZokrId left out; the
    // number's under the ordinal's lock.
    static RedniBroj::Opseg OpsegRednogBroja(int godina, int lngZokrId = 0);
    static RedniBroj::Opseg OpsegBroja(int godina, int lngZokrId = 0);
    // The proposal of a new calculation: the firm's next ordinal of the current year, and the
    // number made of an ordinal.
    static int PredlogRednogBroja();
    static QString BrojOd(int redBr);

    // The number the dialog proposed (empty: none): a number still equal to it at Dodaj is a
    // proposal, made again of the ordinal given and taken under the lock.
    QString strPredlozeniBrDok;
    // The ordinal and number the last Dodaj stored.
    int lngRedBr = 0;
    QString strBrDok;
    // Why the last Dodaj or Izmeni was refused with nothing written (a taken typed number, a
    // changed ordinal or number another calculation of the year has); empty when it was not.
    // The caller says it.
    QString strOdbijeno;

    // The new Zokr_Id; -1 when none or after a reported error; 0 when refused (strOdbijeno). A
    // taken ordinal becomes the next free one, a proposed number is made of it; a proposed
    // number another calculation has becomes that of the first free ordinal with a free number
    // (lngRedBr, strBrDok); a taken number typed is refused.
    int Dodaj(int lngValId, int lngRedBr, const QString& strBrDok, const QDateTime& dtDatum,
              double dblKurs, const QString& strNapomena);
    // False after a reported error, or refused (strOdbijeno) when a changed ordinal or number,
    // or one moved into another year, is taken there; one kept as it stands stays.
    bool Izmeni(int lngZokrId, int lngValId, int lngRedBr, const QString& strBrDok,
                const QDateTime& dtDatum, double dblKurs, const QString& strNapomena);

  private:
    DBAccess dba_;
};

}  // namespace zorel
