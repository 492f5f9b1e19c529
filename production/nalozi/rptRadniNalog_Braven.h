// rptRadniNalog_Braven: one work order with operations: "RADNI NALOG" with its number, the
// product, quantity, cost price and customer above, the print lines grouped into "Radovi"
// (operation lines) and "Materijal", each group closed by "Ukupno:", and "Sve ukupno:" with
// the places to sign. Its data are the lines of s_Stv_Nal_Braven_Lista_Za_Stampu.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptRadniNalog_Braven {

struct Podaci {
    QString broj;      // txtBroj
    QString datum;     // txtDatum
    QString proizvod;  // txtProizvod
    double kolicina = 0;
    double cena = 0;
    QString kupac;  // txtKupac
};

report::Izvestaj napravi();
std::shared_ptr<report::StranicaModel> Slozi(const RecordSet& stavke, const Podaci& p);

}  // namespace zorel::rptRadniNalog_Braven
