// clsSPS: one line of an opening stock (Stv_Ps). Every member runs on cnBaza and joins the
// caller's transaction.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

struct StavkaPocetnogStanja;

class clsSPS {
  public:
    int lngSPS = 0;
    int lngZpsId = 0;
    int lngRobId = 0;
    int lngPorId = 0;  // 0 or less: Dodaj takes the article's
    double dblKolicina = 0;
    double dblProsCen = 0;
    double dblProdCen = 0;
    QString strRobSifra, strRobStaraSifra, strRobNaziv, strRobJm;
    QString strSerBr;
    RecordSet rsLista;

    // The quantity and prices to 0; the rest stays as it was.
    bool PostaviInicijalneVrednosti(int& lngZpsId);
    // One line with its article and serial number; false when there is none or on a failure.
    bool PostaviSvojstva(int lngSpsId);
    // The lines in article-code order (one row per serial number), of one article type and
    // group when above 0 (in place of a condition text); "Gre{ka pri osve`avanju." on a failure.
    void NapuniListu(int& lngZpsId, int lngTrId = 0, int lngGrpId = 0);
    // The row's Sps_Id; -1 on a failure. The serial-number movement follows the quantity when
    // the firm keeps serial numbers (or in "FARM").
    int Izmeni(int lngSpsId);
    // The line and its serial-number movements; false on a failure.
    bool Brisi(int lngSpsId);
    bool BrisiSveStavke(int lngZpsId);
    // The new Sps_Id of a line of lngZpsId; -1 on a failure.
    int Dodaj(int& lngZpsId);
    // Whether the opening stock has a line of the article.
    bool Postoji(int& lngZpsId, int lngRobId);

  private:
    StavkaPocetnogStanja zapis() const;
    DBAccess dba_;
};

}  // namespace zorel
