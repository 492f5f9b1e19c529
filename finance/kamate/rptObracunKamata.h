// rptObracunKamata: the statement of one interest calculation: the firm on top, the number,
// date, basis and debtor, one row a line of the calculation, the total interest ("Ukupno:")
// and the signature "Obra~unao".
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptObracunKamata {

// The number and debtor as stored; the basis and the date line as the layout shows them.
struct Zaglavlje {
    QString broj, kupac, osnov, datum;  // txtBroj, txtKupac, txtOsnov, txtDatum
};

report::Izvestaj napravi();
// The layout filled and laid out over the lines (the fields of the lines grid).
std::shared_ptr<report::StranicaModel> Slozi(const Zaglavlje& z, const RecordSet& stavke);
void Prikazi(const Zaglavlje& z, const RecordSet& stavke);

}  // namespace zorel::rptObracunKamata
