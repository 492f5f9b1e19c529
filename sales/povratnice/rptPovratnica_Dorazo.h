// rptPovratnica_Dorazo: the formal return document. The page header carries the firm's
// letterhead in three boxes (boxLogo with the logo picture, boxOsnovniPodaci with the firm's
// address, phones, e-mail and bank account, boxMaticniPodaci with the five registration lines);
// the report header the date, the number, the partner block and the note; one line per item
// (name, unit, quantity, purchase and selling price and their values, computed here) with the
// totals and the signature lines after them. Its texts and data are Unicode.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptPovratnica_Dorazo {

report::Izvestaj napravi();
// The "TIP 2" letterhead: the boxes 2070 deep, the logo 3000 x 1800, the firm's lines moved
// right and down.
void Tip2(report::Izvestaj& r);
// "Logo.bmp", else "Logo.jpg" of the pictures folder; empty when neither exists.
QString Logo(const QString& folder);
// The item list's shape (Sup_Id, Rob_Id, Sup_Red_Br, Rob_Naziv, Rob_Jm, Sup_Kolicina,
// Sup_Pros_Cen, Sup_Prod_Cen, Sup_Vrednost, Rob_Sifra_Dob), empty.
RecordSet NovaLista();
// Two items, one of them with cents and a fractional quantity.
RecordSet Primer();

}  // namespace zorel::rptPovratnica_Dorazo
