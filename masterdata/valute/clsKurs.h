// clsKurs: the daily rates of the currencies (Kursna_Lista, one row per currency and day) and the
// firm's exchange-difference calculations (Zag_ / Stv_Obracuni_Kursnih_Razlika).
//
// Rate rows are never added one by one: listing a day first runs s_Kurs_Ubaci, which adds the
// day's missing rows with unfilled (Null) rates. Izmeni, the adding and changing members of the
// calculations and DajPoslednjiKurs report their errors ("BUS.Kursna lista"); listing, viewing,
// deleting and filling members show nothing themselves.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QHash>

namespace zorel {

class clsKurs {
  public:
    ~clsKurs();

    RecordSet rsLista;  // a day's rates, or the days without rates
    RecordSet rsJedno;
    RecordSet rsZokrLista;
    RecordSet rsZokrJedan;
    RecordSet rsSokrLista;
    RecordSet rsSokrJedan;

    // ---- rates
    // Kurs_Datum, Kurs_Srednji: the days from 1 January of the day's year up to the day on which
    // a foreign currency has no middle rate; Kurs_Srednji counts those currencies.
    void IzlistajNepopunjeneDane(const QDateTime& dtDatum);
    // Kurs_Id, Val_NAZIV, Kurs_Donji, Kurs_Srednji, Kurs_Gornji: one row per currency for the
    // day; the zero date does nothing.
    void Izlistaj(const QDateTime& dtDatum);
    void Vidi(int lngKursId);
    bool Izmeni(int lngKursId, double dblDonji, double dblSrednji, double dblGornji);
    // The middle rate of the currency with that mark on that day; 1 when there is none or it is
    // not above 0; 0 when the call fails (nothing is shown).
    double DajKursPoOznaci(const QString& strOznaka, const QDateTime& dtDatum);
    // The upper rate as stored (0 passes through); -1 when there is none; 0 when the call fails.
    double DajGornjiKursPoOznaci(const QString& strOznaka, const QDateTime& dtDatum);
    // The middle rates of the currency with that mark on the days from `od` to `doDana` in one
    // read, as DajKursPoOznaci gives them day by day: a day without a rate above 0 gives 1;
    // every day gives 0 when the read fails (reported by the data layer).
    class KurseviDana {
      public:
        double kurs(const QDateTime& dan) const;

      private:
        friend class clsKurs;
        bool procitano_ = false;
        QHash<QDate, double> kursevi_;
    };
    KurseviDana DajKursevePoOznaci(const QString& strOznaka, const QDateTime& od,
                                   const QDateTime& doDana);

    // ---- exchange-difference calculations of the active firm
    void IzlistajZaglavljaKursnihRazlika();
    void VidiZaglavljeKursneRazlike(int lngZokrId);
    // The new Zokr_Id; -1 when none or after a reported error.
    int DodajZaglavljeKursneRazlike(int lngValId, int lngRedBr, const QString& strBrDok,
                                    const QDateTime& dtDatum, double dblKurs,
                                    const QString& strNapomena);
    bool IzmeniZaglavljeKursneRazlike(int lngZokrId, int lngValId, int lngRedBr,
                                      const QString& strBrDok, const QDateTime& dtDatum,
                                      double dblKurs, const QString& strNapomena);
    bool BrisiZaglavljeKursneRazlike(int lngZokrId);
    void IzlistajStavkeKursnihRazlika(int lngZokrId);
    void VidiStavkuKursneRazlike(int lngSokrId);
    int DodajStavkuKursneRazlike(int lngZokrId, int lngPlId, int lngZurId, int lngZirId,
                                 double dblDuguje, double dblPotrazuje);
    bool IzmeniStavkuKursneRazlike(int lngSokrId, int lngPlId, int lngZurId, int lngZirId,
                                   double dblDuguje, double dblPotrazuje);
    bool BrisiStavkuKursneRazlike(int lngSokrId);
    // Makes the calculation's lines from the open invoices (see IzvoriKursnihRazlika.h).
    bool NapraviStavkeObracunaKursnihRazlika(int lngZokrId);
    // The rate at which the invoice was last revalued by a calculation dated not after the
    // statement; -1 when there is none or after a reported error.
    double DajPoslednjiKurs(int lngZizId, int lngZurId, int lngZirId);

  private:
    DBAccess dba_;
};

}  // namespace zorel
