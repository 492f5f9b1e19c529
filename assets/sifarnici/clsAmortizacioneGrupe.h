// clsAmortizacioneGrupe: the accounting depreciation groups, common to every firm, through the
// declared list; NadjiPoSifri and Dodaj also on the transfer database (a business unit's), where
// an asset moved there finds or creates its group by code.
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"

namespace zorel {

class clsAmortizacioneGrupe {
  public:
    clsAmortizacioneGrupe();

    RecordSet rsLista;
    RecordSet rsJedno;

    void Izlistaj();
    void Vidi(int lngAmgrId);
    // The new Amgr_Id; -1 when the procedure gave none; 0 after an error (reported).
    int Dodaj(int lngVaId, int lngKonId, int lngKonIdIspravke, const QString& strSifra,
              const QString& strNaziv, double dblStopaAmortizacije, bool blnPrenos);
    bool Izmeni(int lngAmgrId, int lngVaId, int lngKonId, int lngKonIdIspravke,
                const QString& strSifra, const QString& strNaziv, double dblStopaAmortizacije);
    bool Brisi(int lngAmgrId);
    // The group's id; below 1 when no group has the code.
    int NadjiPoSifri(const QString& strSifra, bool blnPrenos);
    // Stores the group's code again as given (the register's codes without their blanks).
    bool IzmeniSifru(int lngAmgrId, const QString& strSifra);

  private:
    clsSifarnik cls_;
    DBAccess dba_;
};

// clsStatus_OS: the asset statuses, common to every firm; IzlistajNaUdaljenomServeru and Dodaj
// with its flag work on the transfer database.
class clsStatus_OS {
  public:
    clsStatus_OS();

    RecordSet rsLista;
    RecordSet rsJedno;

    void Izlistaj();
    void IzlistajNaUdaljenomServeru();
    void Vidi(int lngStosId);
    int Dodaj(const QString& strSifra, const QString& strNaziv, bool blnAmortizacija,
              bool blnRevalorizacija, bool blnAktivno, bool blnPopis, bool blnNaUdaljenom);
    bool Izmeni(int lngStosId, const QString& strSifra, const QString& strNaziv,
                bool blnAmortizacija, bool blnRevalorizacija, bool blnAktivno, bool blnPopis);
    bool Brisi(int lngStosId);

  private:
    clsSifarnik cls_;
    DBAccess dba_;
};

}  // namespace zorel
