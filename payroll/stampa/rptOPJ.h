// The tax returns of a batch of payments to natural persons. rptOPJ_1 (landscape): the fields
// Rbr, Opis, Broj_Zaposlenih, Neoporezivi_Iznos, Iznos_Za_Isplatu, Oporezivi_Iznos,
// Oporezivi_Iznos_Sa_Porezom, Porez in whole dinars; txtNaDan, txtUplataIzvrsena. rptOPJ_2 to
// rptOPJ_5 (portrait): the lines Rbr, Opis, Iznos (to the cent), Uplatni_Racun and
// txtIsplataIzvrsena; OPJ-2 also txtFL, txtJMBG, txtVrsta, OPJ-3 txtDatumPrijave. rptOPJ_6 to
// rptOPJ_8 (portrait) the same lines (OPJ-8 without the account) under the tax authority's
// header; OPJ-6 with the insured-person box and txtFL, txtJMBG, txtVrsta keeping their layout
// texts. Every one carries the payer's txtFirma, txtPIB, txtSediste (and txtMaticniBroj,
// txtSifraDelatnosti except OPJ-2).
#pragma once
#include "ui/report/Izvestaj.h"

namespace zorel::rptOPJ {

report::Izvestaj rptOPJ_1();
report::Izvestaj rptOPJ_2();
report::Izvestaj rptOPJ_3();
report::Izvestaj rptOPJ_4();
report::Izvestaj rptOPJ_5();
report::Izvestaj rptOPJ_6();
report::Izvestaj rptOPJ_7();
report::Izvestaj rptOPJ_8();

void registruj();

}  // namespace zorel::rptOPJ
