// The statutory forms of a payroll run: the OPJ return rptOPJ_Jan_2005 (fields Red_Br, Opis,
// Broj_Zaposlenih, Iznos; the payer's txtFirma, txtMaticniBroj, txtPIB, txtSediste,
// txtSifraDelatnosti and txtIsplataZaMesec, txtIsplataIzvrsena), the breakdown rptOPJ_Spec
// (its five columns by position: the row's number, Sifra, Naziv, Porez, Doprinos2; Text3,
// Text2, txtSifraOpstine, txtNazivOpstine, lblPorez, lblNaTeretPoslodavca, txtPIB, txtUkupno,
// txtUkupnoP), form OD-1 rptOD1 (RedBr, Opis, S_01, S_02, S_03; txtZaMesec, txtDatumIsplate,
// txtVrstaIsplate and the payer) and form NZ-1 rptNZ1 in landscape (RedBr, Naziv, Zarada,
// Zarada60, Zarada30, Osnovica, Porez, Za_Isplatu, Doprinosi, Ukupno with their totals;
// txtVrstaIsplate, txtFirma, txtFirma2, txtTekuciRacun). Amounts print in whole dinars.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptObrasciPlata {

report::Izvestaj rptOPJ_Jan_2005();
report::Izvestaj rptOPJ_Spec();
report::Izvestaj rptOD1();
report::Izvestaj rptNZ1();

// The empty data tables of OD-1 and NZ-1, in their layouts' order.
RecordSet NoviRsOD1();
RecordSet NoviRsNZ1();

void registruj();

}  // namespace zorel::rptObrasciPlata
