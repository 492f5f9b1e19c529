// rptOSPopisTeren (the field counting list, portrait) and rptOSPopisArhiva (the archive list,
// landscape) of an asset stocktaking over the print list (field definition "OSPopis"): the head
// "POPISNA LISTA" "OSNOVNIH SREDSTAVA" with the date (txtDatum), the firm (txtNaziv, txtAdresa),
// the place of the count (txtOj) and the times of the count, one line per asset and the
// commission's signatures. The field list leaves the counted quantity, shortage, surplus and
// note to be written in, and can hide the book quantity (fldKolicina); the archive list shows
// the book and counted quantities, the value and the shortages and surpluses with their values.
// Texts are in the layouts' 7-bit letters; the asset's name field Naziv takes Os_Naziv.
#pragma once
#include "ledger/izvestaji/Firma.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptOSPopis {

// One line's difference (K book, P counted quantity, V the value of K): a shortage K - P when
// K > P, a surplus P - K when P > K, each worth its quantity x V / K, K counted as 1 when 0.
struct Razlika {
    double kolicinaManjka = 0, vrednostManjka = 0, kolicinaViska = 0, vrednostViska = 0;
};
Razlika Izracunaj(double k, double p, double v);
// The counted value P / K x V, K counted as 1 when 0.
double VrednostPopisa(double k, double p, double v);

struct Postavke {
    QString datum;  // txtDatum
    QString oj;     // txtOj
    ledger::izvestaji::PodaciFirme firma;
    bool kolicine = true;  // the field list shows the book quantity
};

// "sa stanjem na dan " dd.mm.yyyy " godine".
QString TekstDatuma(const QDate& d);
// The unit's code ":" name when it has a name, replaced by the location's name when there is one.
QString MestoPopisa(const QString& ojSifra, const QString& ojNaziv, const QString& losNaziv);

report::Izvestaj Teren(const Postavke& p);
report::Izvestaj Arhiva(const Postavke& p);
void registruj();

}  // namespace zorel::rptOSPopis
