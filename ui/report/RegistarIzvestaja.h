// The registry of report layouts: every rpt* declaration by name, with the rows that make it
// print something. Folders register their layouts at start-up; the render test walks them all.
#pragma once
#include "data/RecordSet.h"

#include <QString>
#include <functional>
#include <vector>

namespace zorel::report {

class Izvestaj;

struct PrijavaIzvestaja {
    QString ime;
    std::function<Izvestaj()> napravi;  // the layout as designed
    std::function<RecordSet()> primer;  // a few rows of its data table; empty: PrimerIzIzgleda
};

// Two rows of 1 in every column that a field of the layout reads (not its formulas, totals and
// special sources).
RecordSet PrimerIzIzgleda(const Izvestaj& r);

// A name registered again replaces the earlier entry. The layouts it makes carry its name.
void registrujIzvestaj(PrijavaIzvestaja p);
const std::vector<PrijavaIzvestaja>& izvestaji();
// Letter case ignored; nullptr when none.
const PrijavaIzvestaja* nadjiIzvestaj(const QString& ime);

}  // namespace zorel::report
