// clsMagacin: the warehouses of the active firm, a code list declared with its differences: the
// firm as its scope (kept on a change), a sequence number one per firm, the delete refused while
// any table refers to the warehouse, and its own dialog F_Magacin_Det. Izlistaj, Vidi and Brisi
// show nothing on an error (Brisi then gives false); Dodaj, Izmeni and DajIdPoRednomBroju report
// it (source "BUS.Magacini").
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"

namespace zorel {

namespace organizacija {
// The declaration of the warehouses.
const sifarnici::Sifarnik& Magacini();
}  // namespace organizacija

class clsMagacin {
  public:
    clsMagacin();

    RecordSet rsLista;  // Mag_Id, Mag_Red_Br, Mag_Naziv, Mes_Id, MES_NAZIV, Oj_Id, Oj_Naziv,
                        // Mag_Opis, Kom_Id
    RecordSet rsJedno;  // the same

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
    clsSifarnik cls_;
    DBAccess dba_;
};

}  // namespace zorel
