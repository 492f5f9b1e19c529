// clsPravnaLica_DAL: the data layer of the legal persons, one member per stored procedure. It
// builds the parameter list, calls DBAccess and returns a record set or a scalar.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "masterdata/partneri/PravnoLice.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsPravnaLica_DAL {
  public:
    // ---- The pick lists (no parameters) and the newest id, on the connection in use.
    RecordSet IzborBanaka();            // "s_PL_Izbor_Banaka"
    RecordSet Izbor();                  // "s_PL_Izbor"
    RecordSet IzborDomacih();           // "s_PL_Izbor_Domacih"
    RecordSet IzborInostranih();        // "s_PL_Izbor_Inostranih"
    RecordSet IzborInostranihBanaka();  // "s_PL_Izbor_Inostranih_Banaka"
    RecordSet IzborBanakaSaTR();        // "s_PL_Izbor_Banaka_Sa_TR"
    RecordSet IzborSaTR();              // "s_PL_Izbor_Sa_TR"
    RecordSet IzborDomacihPLFL();       // "s_PLFL_Izbor_Domaci"
    RecordSet IzborInostranihPLFL();    // "s_PLFL_Izbor_Inostrani"
    RecordSet IzborPLFL();              // "s_PLFL_Izbor"
    RecordSet IzborPLFLSaTR();          // "s_PLFL_Izbor_Sa_TR"
    // "s_PL_Najveci_ID": the largest Pl_Id; 0 after a reported error.
    int DajNajveciID();

    // ---- The record, its lists, kinds, types, owners and business units.
    // Record sets; a failure is ignored and gives an empty record set.
    RecordSet IzlistajVrste();                       // "s_PL_Lista_Vrste"
    RecordSet IzlistajPodvrste(int lngVplId);        // "s_PL_Lista_PodVrste"
    RecordSet Izlistaj_Sa_TR(bool blnBanka);         // "s_PL_Lista_Sa_TR"
    RecordSet Izlistaj(bool blnBanka);               // "s_PL_Lista"
    RecordSet IzlistajDomace();                      // "s_PL_Lista_Domacih"
    RecordSet IzlistajInostrane();                   // "s_PL_Lista_Inostranih"
    RecordSet IzlistajInostraneBanke();              // "s_PL_Lista_Inostranih_Banaka"
    RecordSet IzlistajAdresar();                     // "s_PLFL_Adresar"
    RecordSet IzlistajZaIOS(const QString& strTip);  // "s_PL_Lista_Za_IOS" for lngKomId
    RecordSet Vidi(int lngPlId);                     // "s_PL_Vidi"
    // "s_PL_Dodaj": the new Pl_Id, -1 when none came back; 0 after a reported error. The house
    // number is cut to 10 characters.
    int Dodaj(const PravnoLice& z);
    // "s_PL_Izmeni" with the values unchanged; false after a reported error.
    bool Izmeni(int lngPlId, const PravnoLice& z);
    bool Brisi(int lngPlId);              // "s_PL_Brisi"; errors ignored
    RecordSet Izlistaj_PLFL_Sa_TR();      // "s_PLFL_Lista_Sa_TR"
    RecordSet Izlistaj_PLFL(int bytIno);  // "s_PLFL_Lista"
    // "s_Vlasnici_Dodaj": the new owner id; 0 after a reported error.
    int DodajVlasnika(int lngPlId, int lngFlId, int lngRedBr);
    RecordSet IzlistajVlasnike(int lngPlId);  // "s_Vlasnici_Lista"
    bool BrisiVlasnika(int lngVlId);          // "s_Vlasnici_Brisi"; errors ignored
    RecordSet IzlistajTipove();               // "s_Tipovi_Pravnih_Lica_Lista"
    RecordSet VidiTip(int lngTplId);          // "s_Tipovi_Pravnih_Lica_Vidi"
    // "s_Tipovi_Pravnih_Lica_Dodaj": the new Tpl_Id; 0 after a reported error.
    int DodajTip(const QString& strNaziv, const QString& strOznaka);
    // "s_Tipovi_Pravnih_Lica_Izmeni"; false after a reported error.
    bool IzmeniTip(int lngTplId, const QString& strNaziv, const QString& strOznaka);
    bool BrisiTip(int lngTplId);  // "s_Tipovi_Pravnih_Lica_Brisi"; errors ignored

  private:
    DBAccess dba_;
};

}  // namespace zorel
