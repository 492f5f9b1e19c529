// clsKamatneStope: interest rates in percent, each valid from its Ks_Datum until the next later
// row of the same owner. Owner (Zok_Id) 0 holds the general rates of the register; an interest
// calculation keeps its agreed rates under its own id. Dodaj, Izmeni and the three look-ups
// report their errors ("BUS.Kamatne_Stope"); Izlistaj, Vidi and Brisi show nothing.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDate>
#include <QDateTime>
#include <QVariantMap>

namespace zorel {

// One rate of an owner: its ordinal, the first day it is valid on and the rate in percent. The
// fields are the columns of the interest-rate code list (valute::KamatneStope()), whose
// declaration types and orders the parameters of the add and the change.
struct KamatnaStopa {
    int lngZokId = 0;
    int lngRedBr = 0;
    QDateTime dtDatum;
    double dblStopa = 0;

    // The values by column, as the code list takes them.
    QVariantMap vrednosti() const;
};

class clsKamatneStope {
  public:
    ~clsKamatneStope();

    RecordSet rsLista;  // Ks_Id, Ks_Red_Br, Ks_Datum, Ks_Stopa of one owner
    RecordSet rsJedno;

    void Izlistaj(int lngZokId);
    void Vidi(int lngKsId);
    // The new Ks_Id; -1 when the procedure gives none; 0 after a reported error.
    int Dodaj(const KamatnaStopa& k);
    bool Izmeni(int lngKsId, const KamatnaStopa& k);
    int Dodaj(int lngZokId, int lngRedBr, const QDateTime& dtDatum, double dblStopa) {
        return Dodaj(KamatnaStopa{lngZokId, lngRedBr, dtDatum, dblStopa});
    }
    bool Izmeni(int lngKsId, int lngZokId, int lngRedBr, const QDateTime& dtDatum,
                double dblStopa) {
        return Izmeni(lngKsId, KamatnaStopa{lngZokId, lngRedBr, dtDatum, dblStopa});
    }
    bool Brisi(int lngKsId);

    // The look-ups: -1 when there is no rate, 0 after a reported error.
    // The rate of the month (the one valid on its first day, else the first starting in it).
    double DajStopu(int lngGodina, int lngMesec, int lngZokId);
    // The rate valid on the day; a day outside the month carries into the neighbouring one
    // (day 0 is the last day of the previous month).
    double DajStopuPoNovom(int lngGodina, int lngMesec, int lngDan, int lngZokId);
    // The first day after lngDanOd, up to lngDanDo, on which a new rate becomes valid.
    double DajDanPromeneStope(int lngGodina, int lngMesec, int lngDanOd, int lngDanDo,
                              int lngZokId);

    // The calendar date of (year, month, day) with the day carried outside the month.
    static QDate Datum(int godina, int mesec, int dan);

  private:
    DBAccess dba_;
};

}  // namespace zorel
