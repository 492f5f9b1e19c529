// rptKnjigaUR: the book of incoming invoices for the tax calculation (data KnjigaUR): per row
// ordinal, date, number, supplier, the value with VAT, the tax base (Osnovica: the value less
// the tax when there is tax, else 0), the rate, the tax and the deductibility mark; the footer
// totals with and without the right to deduct, without tax, and the deductible VAT at the
// general rate (PDV_18) and at the other rates (PDV_8), captioned with the real rates. The
// caller sets txtNaslov, txtInostrani, txtRazdoblje, txtRazdobljeKnjizenja and txtSelekcija
// (their sections hidden when empty); the firm's name and address come from the active firm.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StopePdv.h"

namespace zorel::rptKnjigaUR {

report::Izvestaj napravi();
// The empty data table: ZUR_ID ... PDV_8.
RecordSet NoviSkup();
// Two rows with cents, one without tax.
RecordSet Primer();

// The footer lines "bez prava na odbitak" from the columns' totals.
struct Zbirovi {
    double vrednost = 0, osnovica = 0, porez = 0;
    double odbitnaOsnovica = 0, odbitniPorez = 0, bezPoreza = 0;
};
struct Podnozje {
    double odbitnaOsnovica = 0;  // the deductible base: deductible value less its tax
    double vrednost = 0, osnovica = 0, porez = 0;  // without the right to deduct
};
Podnozje IzracunajPodnozje(const Zbirovi& z);

// The captions of the deductible VAT lines: the general rate (the first slot) and the others
// (the second slot and any further rate), from the rates of Porezi by default.
void PostaviStope(report::Izvestaj& r, const report::Stope& st);

}  // namespace zorel::rptKnjigaUR
