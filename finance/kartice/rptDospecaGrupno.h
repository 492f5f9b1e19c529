// rptDospecaGrupno: the due list grouped by partner name: each partner's documents under the
// column titles with the partner's sums, and the grand sums at the end. Its data are the
// first eleven fields of the due-dates screen's list (DATUM ... ROK), in their order.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptDospecaGrupno {

struct Podaci {
    QString naslov;            // txtNaslov
    QString prodavac;          // txtProdavac; empty hides it
    QString valuta;            // txtValuta
    QString rok;               // txtRok; empty hides it
    double velicinaFonta = 0;  // 8.25-point type set to this size; 0 keeps it
};

report::Izvestaj napravi();
std::shared_ptr<report::StranicaModel> Slozi(const RecordSet& redovi, const Podaci& p);

}  // namespace zorel::rptDospecaGrupno
