// rptPK: the PK book in the layout of the form "Obrazac PK-1" (landscape) over the list of
// knjigaPK::NapraviListu: "DONOS" with the brought-forward sums of each page's first row,
// "PRENOS" with the carried sums of its last row on every page but the last, "Sve ukupno:" with
// the totals of the printed rows. The captions naming VAT rates are the form's texts.
#pragma once
#include "ledger/izvestaji/Firma.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptPK {

struct Postavke {
    int txtGodina = 0;  // the year of the period's last day
    ledger::izvestaji::PodaciFirme firma;
};

report::Izvestaj napravi(const Postavke& p);
void Prikazi(const Postavke& p, const RecordSet& lista);

}  // namespace zorel::rptPK
