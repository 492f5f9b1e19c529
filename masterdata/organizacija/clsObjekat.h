// clsObjekat: the building objects of the active firm. Izlistaj, Vidi and Brisi show nothing on
// an error (Brisi then gives false); Dodaj and Izmeni report it (source
// "BUS.Gradjevinski_Objekti").
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

namespace zorel {

class clsObjekat {
  public:
    clsObjekat() = default;
    ~clsObjekat();
    clsObjekat(const clsObjekat&) = delete;
    clsObjekat& operator=(const clsObjekat&) = delete;

    RecordSet rsLista;  // Obj_Id, Kom_Id, Mes_Id, Obj_Red_Br, Obj_Naziv, Obj_Opis, MES_NAZIV
    RecordSet rsJedno;

    bool Izlistaj();
    bool Vidi(int lngObjId);
    // The new id; -1 when the procedure gave none; 0 after a reported error.
    int Dodaj(int lngMesId, int lngRedBr, const QString& strNaziv, const QString& strOpis);
    bool Izmeni(int lngObjId, int lngMesId, int lngRedBr, const QString& strNaziv,
                const QString& strOpis);
    bool Brisi(int lngObjId);

  private:
    DBAccess dba_;
};

}  // namespace zorel
