// rptKEPO: the printed trade record book over the screen's list (Pre_KEPO). The page header
// names the book, the location (or the services), the firm and the location's unit and
// address; from page 2 "DONOS:" carries the sums brought to the page's first row, every page
// but the last ends with "PRENOS:", and "UKUPNO:" with the signature lines closes the book.
#pragma once
#include "ledger/izvestaji/Firma.h"
#include "ui/report/Izvestaj.h"

namespace zorel {
class clsZLG;
}

namespace zorel::rptKEPO {

struct Postavke {
    QString txtNaslov = QStringLiteral("KEPU KNJIGA");
    QString txtLager;  // "Lager: ..." or "Usluge u maloprodaji"
    QString txtOJ, txtAdresaLagera;
    ledger::izvestaji::PodaciFirme firma;
};

// "KEPU SKLADI[TAR" for a partner-owned location of others' goods that is neither a
// consignment nor a retail location, else "KEPU KNJIGA".
QString Naslov(const clsZLG& zlg);

report::Izvestaj napravi(const Postavke& p);
void Prikazi(const Postavke& p, const RecordSet& knjiga);

}  // namespace zorel::rptKEPO
