// clsSPopis: one line of a stocktaking (Stv_Popis). Every member runs on cnBaza and joins the
// caller's transaction.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

struct StavkaPopisa;

class clsSPopis {
  public:
    int lngSpopId = 0, lngZpopId = 0, lngRobId = 0, lngSbId = 0;
    QString strRobSifra, strRobStaraSifra, strRobNaziv, strRobJm, strSerBr;
    double dblStanjeLager = 0, dblStanjePopis = 0, dblProsCen = 0, dblProdCen = 0;
    double dblVrednostLager = 0, dblVrednostPopis = 0;  // at the average
    RecordSet rsLista;

    // The four numbers to 0; the ids stay for the caller.
    bool PostaviInicijalneVrednosti(int& lngZpopId);
    // One line with its article and serial number; false when there is none or on a failure
    // (nothing changed).
    bool PostaviSvojstva(int lngSpopId);
    // The lines of one stocktaking in article-code order; "Gre{ka pri osve`avanju." on a
    // failure.
    int NapuniListu(int& lngZpopId);
    // The line's id; -1 on a failure.
    int Izmeni(int lngSpopId);
    bool Brisi(int lngSpopId);
    // Every line of the stocktaking, without activity rows.
    bool BrisiSveStavke(int lngZpopId);
    // The new line of lngZpopId (not the property); -1 on a failure.
    int Dodaj(int& lngZpopId);
    // The same line when its id is not needed: in a transaction on PostgreSQL it goes with the
    // next statement waited for (kept user activities name the line, so then it is added as
    // Dodaj adds it). false on a failure.
    bool Posalji(int zpopId);

  private:
    StavkaPopisa zapis() const;
    DBAccess dba_;
};

}  // namespace zorel
