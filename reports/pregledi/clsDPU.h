// clsDPU: the daily account of turnover and stock in catering of one stock location, through
// its stored procedures. Every list has Rob_Sifra, Rob_NAZIV, Por_Stopa, Jm_Oznaka,
// Slg_Prod_Cen, Primljeno, Utroseno, Stanje and Utrosena_Vrednost: per article of the location
// its selling price (its stock position's) and tax rate, what was received and used from the
// from-date to the to-date, the stock at the end of the to-date (the card of the to-date's year)
// and the used quantity at the selling price, rounded to the cent. s_DPU_Lista lists every
// article with a movement in that year up to the to-date; the catering lists ROB_1 to ROB_3 the
// goods (article type "ROB") at the three highest tax rates of Porezi, PRO_1 the products made
// on the premises (type "PRO"). The lists one after another of the same location and dates share
// one read of the card; a list asked for again reads it anew. A failure is reported by the data
// access and leaves rsLista empty.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <memory>

namespace zorel {

class clsDPU {
  public:
    RecordSet rsLista;

    int Izlistaj(int lngZlgId, const QDateTime& dtOd, const QDateTime& dtDo);
    int Izlistaj_DPU_U_Kafani(int lngZlgId, const QDateTime& dtOd, const QDateTime& dtDo);
    int Izlistaj_DPU_U_Kafani_ROB_1(int lngZlgId, const QDateTime& dtOd, const QDateTime& dtDo);
    int Izlistaj_DPU_U_Kafani_ROB_2(int lngZlgId, const QDateTime& dtOd, const QDateTime& dtDo);
    int Izlistaj_DPU_U_Kafani_ROB_3(int lngZlgId, const QDateTime& dtOd, const QDateTime& dtDo);
    int Izlistaj_DPU_U_Kafani_PRO_1(int lngZlgId, const QDateTime& dtOd, const QDateTime& dtDo);

    static void registrujProcedure();

    struct Kartica;

  private:
    int lista(int i, int lngZlgId, const QDateTime& dtOd, const QDateTime& dtDo);
    std::shared_ptr<const Kartica> kartica_;
    unsigned dato_ = 0;  // the lists served from kartica_, a bit each
    int zlgId_ = 0;
    QDateTime od_, do_;
};

}  // namespace zorel
