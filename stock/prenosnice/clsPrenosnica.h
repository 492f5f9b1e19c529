// clsPrenosnica: the transfer notes (Zag_Pren, Stv_Pren) as the documents made from other
// documents use them: one header and adding lines.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

namespace zorel {

class clsPrenosnica {
  public:
    // One header into rsZJedno, with Zlg_Id_Ponor (the destination) and both locations' names.
    int Vidi(int lngZprenId);
    // Whether a line of the transfer carries the article; false on an error.
    bool RobaVecPostojiNaPrenosnici(int lngZprenId, int lngRobId);
    // The new Spren_Id; 0 on a transfer posted to stock (reported) or an error.
    int DodajStavku(int lngZprenId, int lngRobId, int lngPorId, int lngRedBr, double dblKolicina,
                    double dblProsCena, double dblProdCena, double dblProdCenaVP);

    RecordSet rsZJedno;

  private:
    DBAccess dba_;
};

}  // namespace zorel
