// clsMagacin: the warehouses of the active firm. Izlistaj, Vidi and Brisi show nothing on an
// error (Brisi then gives false); Dodaj, Izmeni and DajIdPoRednomBroju report it (source
// "BUS.Magacini"). The procedures refuse a sequence number that another warehouse of the firm
// has, and the deletion of a warehouse in use.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

namespace zorel {

class clsMagacin {
  public:
    clsMagacin() = default;
    ~clsMagacin();
    clsMagacin(const clsMagacin&) = delete;
    clsMagacin& operator=(const clsMagacin&) = delete;

    RecordSet rsLista;  // Mag_Id, Mes_Id, Oj_Id, Mag_Red_Br, Mag_NAZIV, MES_NAZIV, Oj_Naziv
    RecordSet rsJedno;  // the same and Mag_Opis

    bool Izlistaj();
    bool Vidi(int lngMagId);
    // The new id; -1 when the procedure gave none; 0 after a reported error.
    int Dodaj(int lngMesId, int lngOjId, int lngRedBr, const QString& strNaziv,
              const QString& strOpis);
    bool Izmeni(int lngMagId, int lngMesId, int lngOjId, int lngRedBr, const QString& strNaziv,
                const QString& strOpis);
    bool Brisi(int lngMagId);
    // The id of the firm's warehouse with that number; -1 when none; 0 after a reported error.
    int DajIdPoRednomBroju(int lngRedBr);

  private:
    DBAccess dba_;
};

}  // namespace zorel
