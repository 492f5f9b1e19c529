// The payroll run's prints: the summary calculation list rptPlataZbirno, the list of calculated
// salaries rptListaPlata and the pay slip rptPlata. Their element lines (Red_Br, Pod_Red_Br,
// Element, ...) print a group line (sub-order 0) emphasised: the order bold, without the dot
// and the sub-order.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptPlate {

// txtOznaka, txtUkupnoRadnika, txtUkupno; fields Red_Br, Pod_Red_Br, Element, Procenat, Casova,
// Bodova, Dinara.
report::Izvestaj rptPlataZbirno();
// txtNazivFirme, txtAdresaFirma (page header), txtObracun, txtOpis; fields Rad_Red_Br,
// Fl_Prezime and Fl_Ime (the formula Naziv), Fl_Jmbg, Bruto, Neto, Za_Isplatu,
// Izdaci_Poslodavca with their totals.
report::Izvestaj rptListaPlata();
// The header texts of the employee and the run (txtFirma, lblNaslov, txtIme, txtRadniStaz,
// txtVrednostCasa, txtTR, ...), the element lines (Red_Br, Pod_Red_Br, Element, Procenat,
// Casova, Dinara), the signatures, the payment order Section6 (txtIme1, txtTR1,
// txtIznosZaIsplatu) and the two rules of the HTML file, secLinijaZaglavlja and secLinijaZaHtml.
report::Izvestaj rptPlata();

// The empty data tables: the element lines (Red_Br, Pod_Red_Br, Element as 8-bit text of that
// width, Procenat, Casova, Bodova, Dinara, then Sort when asked) and the list's salaries
// (Rad_Red_Br, Fl_Prezime, Fl_Ime, Fl_Jmbg, Bruto, Neto, Za_Isplatu, Izdaci_Poslodavca).
RecordSet NoviRsElemenata(int sirinaElementa, bool sort);
RecordSet NoviRsListe();

void registruj();

}  // namespace zorel::rptPlate
