// clsPravnaLica_DAL: the data layer of the legal persons, one member per stored procedure. It
// builds the parameter list, calls DBAccess and returns a record set or a scalar.
#pragma once
#include "core/DBAccess.h"
#include "core/RecordSet.h"

namespace zorel {

class clsPravnaLica_DAL {
  public:
    // ---- The pick lists (no parameters) and the newest id, on the connection in use.
    RecordSet IzborBanaka();  // "s_PL_Izbor_Banaka"
    RecordSet Izbor();  // "s_PL_Izbor"
    RecordSet IzborDomacih();  // "s_PL_Izbor_Domacih"
    RecordSet IzborInostranih();  // "s_PL_Izbor_Inostranih"
    RecordSet IzborInostranihBanaka();  // "s_PL_Izbor_Inostranih_Banaka"
    RecordSet IzborBanakaSaTR();  // "s_PL_Izbor_Banaka_Sa_TR"
    RecordSet IzborSaTR();  // "s_PL_Izbor_Sa_TR"
    RecordSet IzborDomacihPLFL();  // "s_PLFL_Izbor_Domaci"
    RecordSet IzborInostranihPLFL();  // "s_PLFL_Izbor_Inostrani"
    RecordSet IzborPLFL();  // "s_PLFL_Izbor"
    RecordSet IzborPLFLSaTR();  // "s_PLFL_Izbor_Sa_TR"
    // "s_PL_Najveci_ID": the largest Pl_Id; 0 after a reported error.
    int DajNajveciID();

    // ---- The record, its lists, kinds, types, owners and business units.

  private:
    DBAccess dba_;
};

}  // namespace zorel
