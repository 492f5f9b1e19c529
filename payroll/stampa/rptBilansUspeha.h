// rptBilansUspeha: the one layout of the balance sheets and the income statements. Its data are
// the statement's lines (Grupa, Pozicija, AOP, Napomena, Iznos_TG, Iznos_PG) in their order; the
// statement sets txtNaslov (its own text "BILANS USPEHA" and a carriage return), txtDatum, the
// firm's texts (txtFirma, txtSediste, txtPIB, txtMaticniBroj, txtSifraDelatnosti, txtTR), the
// unit line lblJedinica, and shows the whole-number pair fldTGCeli / fldPGCeli or the pair with
// decimals fldTGDecimalni / fldPGDecimalni.
#pragma once
#include "ui/report/Izvestaj.h"

namespace zorel::rptBilansUspeha {

report::Izvestaj napravi();
void registruj();

}  // namespace zorel::rptBilansUspeha
