// clsRadi: the employments (Radi). Izlistaj fills rsLista with the active firm's employments
// (the ended ones too with the history flag), Vidi fills rsJedno with one employment and the
// names of what it refers to; both show nothing of their own on an error and leave an empty
// result. Dodaj returns the new Rad_Id, -1 when the procedure gave none and 0 after a reported
// error; Izmeni and Brisi return true when the procedure ran; DajStaz gives the seniority in
// whole months up to a date, -1 when the procedure gave none and 0 after a reported error.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "payroll/zaposleni/Radi.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsRadi {
  public:
    clsRadi() = default;
    ~clsRadi();
    clsRadi(const clsRadi&) = delete;
    clsRadi& operator=(const clsRadi&) = delete;

    RecordSet rsLista;
    RecordSet rsJedno;

    void Izlistaj(bool blnIstorija);
    void Vidi(int lngRadId);
    // The rows of Vidi of every employment with a salary in the run, into rsLista by Rad_Id.
    void IzlistajObracuna(int lngOpId);
    int Dodaj(const Radi& z);
    bool Izmeni(int lngRadId, const Radi& z);
    bool Brisi(int lngRadId);
    int DajStaz(int lngRadId, const QDateTime& datDatum);

    // The card's seniority line: " Trenutno: ", years, " god. i ", months, " mes.", each number
    // with the blank of its sign (63 months: " Trenutno:  5 god. i  3 mes.").
    static QString TekstStaza(int meseci);
    // A whole number as text with the blank of its sign ("-1" for a negative one).
    static QString SaZnakom(int broj);

  private:
    DBAccess dba_;
};

namespace payroll {
// The seniority of a row holding Rad_Od, Rad_Do, Rad_Radni_Staz, Rad_Radni_Staz_Dani and
// Rad_Procenat_Staza up to the date, in whole months, as DajStaz gives it: lists compute it from
// their own rows.
int StazReda(const RecordSet& red, const QDate& datum);
// StazReda up to a date as DajStaz passes it (Null or a day before 1900: none).
int StazNaDan(const RecordSet& red, const QVariant& datum);
}  // namespace payroll

}  // namespace zorel
