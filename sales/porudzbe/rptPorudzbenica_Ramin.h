// rptPorudzbenica_Ramin: the order printout of the purchase orders and the customer orders:
// the firm's letterhead (logo, address, phones, e-mail, account, registration data), the
// number and date with the partner's block, the items (ordinal, description, unit, quantity,
// price, value), the total and the remark, the firm and its contact person. Its texts are
// print texts (7-bit); its rows carry the fields of PoljaStampe.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptPorudzbenica_Ramin {

report::Izvestaj napravi();

// So_Red_Br, So_Opis, So_Kolicina, JM_Oznaka, So_Prod_Cena, So_Vrednost.
QVector<PoljeDefinicija> PoljaStampe();

// What the band handlers do once the texts are filled: the logo ("Logo.bmp") and the square
// ("kvadrat.jpg") from the pictures folder when there, the firm's activity band hidden while its
// text is empty, the quantities whole in the bookshop (else with their decimals), the remark's
// caption hidden with the design's single carriage return.
void PrimeniObradu(report::Izvestaj& r, bool knjizara);

// The active firm's letterhead texts: the address line, the e-mail, the phones and the
// registration numbers (the address as print text).
void UpisiFirmu(report::Izvestaj& r);

void registruj();

}  // namespace zorel::rptPorudzbenica_Ramin
