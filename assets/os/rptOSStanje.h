// rptOSPoGrupama, rptOSPoKontima, rptOSPoKontimaIOJ: the printed state of fixed assets grouped by
// accounting depreciation group or by account (one line per asset), or by account with one line
// per organisational unit; group totals, the total "Ukupno:" and the page number. The header
// holds the firm, "Datum {tampe:", the title in two lines, the purchase period, the unit in
// secOJ (hidden while txtOJ is shorter than 5 characters) and the status line (lblStatus hidden
// while shorter than 3; in the third layout secStatus hidden while txtStatus is shorter than 5).
#pragma once
#include "ledger/izvestaji/Firma.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptOSStanje {

enum class Vrsta { PoGrupama, PoKontima, PoKontimaIOJ };

// The texts filled by the callers, in the layouts' 7-bit letters; empty: as designed.
struct Postavke {
    QString naslovDodatak;  // appended to txtNaslov
    QString datumNabavke;   // txtDatumNabavke
    QString oj;             // txtOJ
    QString status;         // lblStatus, or txtStatus in the third layout
    ledger::izvestaji::PodaciFirme firma;
};

QString Ime(Vrsta v);
// The layout with the texts set and its sections' rules applied.
report::Izvestaj napravi(Vrsta v, const Postavke& p);
// The list copied into the 7-bit letters, in Izv_Opsti on the current printer, modal.
void Prikazi(Vrsta v, const Postavke& p, const RecordSet& lista);
void registruj();

}  // namespace zorel::rptOSStanje
