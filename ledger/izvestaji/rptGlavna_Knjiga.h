// rptGlavna_Knjiga: the general ledger overview ("Glavna knjiga"), landscape: the shared report
// header with the title, the print date and the period; one line per row with the code, the
// name and the eight amounts; the eight totals as the screen shows them in the report footer;
// "Str." and the page number at the foot of every page.
#pragma once
#include "ledger/izvestaji/Firma.h"
#include "ui/report/Izvestaj.h"

#include <array>

namespace zorel::rptGlavna_Knjiga {

struct Postavke {
    // txtPsDug, txtPsPot, txtPromDug, txtPromPot, txtUkuDug, txtUkuPot, txtSaldoDug, txtSaldoPot
    std::array<QString, 8> sume;
    QString txtRazdoblje;
    ledger::izvestaji::PodaciFirme firma;
};

report::Izvestaj napravi(const Postavke& p);
void Prikazi(const Postavke& p, const RecordSet& redovi);

}  // namespace zorel::rptGlavna_Knjiga
