// The book of issued invoices of shortages and write-offs: one record of rptKIR per listed
// document, from the register's rows and the per-rate lines of the period
// (DokumentKorekcije::IzlistajZaKIR). The value with and without tax follow the location: a
// retail one at selling prices gives the selling value and that value less its tax, another at
// selling prices the selling value, one at purchase prices (or none) the purchase value, each
// with the tax added for the first. The two rated slots take the two highest positive rates of
// the listed documents' lines; a document fills a slot (and the 0 % positions "001" and "002")
// only when exactly one of its lines has that rate.
#pragma once
#include "data/RecordSet.h"
#include "stock/korekcije/Korekcije.h"
#include "ui/report/StopePdv.h"

#include <QDate>

namespace zorel::knjigaKorekcija {

struct KIR {
    RecordSet redovi;  // P1 .. P17 as rptKIR reads them
    report::Stope stope;
};
// `lista`: rows with the kind's header columns ({Z}_Id, {Z}_Red_Br, {Z}_Br_Dok, {Z}_Datum, the
// values, Zlg_Prod_Cen, Zlg_Maloprodaja) in print order; `poStopama`: {Z}_Id, Por_Stopa,
// Por_Pozicija, Duguje, Porez.
KIR ZaKIR(KodKorekcije k, const RecordSet& lista, const RecordSet& poStopama);
// "Od: 01.01.2026, do: 31.12.2026"; an unset date prints as 30.12.1899.
QString Razdoblje(const QDate& od, const QDate& do_);

}  // namespace zorel::knjigaKorekcija
