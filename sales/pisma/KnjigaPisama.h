// The book of issued invoices of the book letters: one record of rptKIR per letter with a debit
// amount, from the register's rows and the per-rate lines of the booking period
// (clsPismo::IzlistajZaKIR). The two rated slots take the two highest positive rates of the
// printed letters' lines; a letter fills a slot (and the 0 % positions "001" and "002") only
// when exactly one of its lines has that rate.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/StopePdv.h"

#include <QDateTime>

namespace zorel::knjigaPisama {

struct KIR {
    RecordSet redovi;  // rptKIR's data table
    report::Stope stope;
};
// `lista`: the register's rows (Pis_ID, Pis_Red_Br, Pis_Datum, Pis_Br_Dok, Naziv, Pis_Duguje,
// Pis_Duguje_Porez) in print order; `poStopama`: Pis_Id, Por_Stopa, Por_Pozicija, Duguje, Porez.
KIR ZaKIR(const RecordSet& lista, const RecordSet& poStopama);
// "Datum knji`enja od: 01.01.2026, do: 31.12.2026" (an open bound prints empty).
QString RazdobljeKIR(const QDateTime& od, const QDateTime& do_);

// The book of received invoices (rptKPR): one record per letter with a credit amount, from its
// own per-rate lines (Pis_Id, Por_Stopa, Potrazuje, Porez, Pis_PDV, Tur_Odbija_PDV, Tr_Id); the
// lines at 5 % go to columns 17 and 18 only. A sum over no line leaves its column empty. Without
// a letter, one record "Nema dokumenata". `lista` as for ZaKIR with Pis_Datum_Knjizenja and
// Pis_Potrazuje.
RecordSet ZaKPR(const RecordSet& lista, const RecordSet& poStopama);
// `naslov` followed by " od: " + the lower bound and two spaces, " do: " + the upper bound, each
// when set; empty when neither is.
QString RazdobljeKPR(const QString& naslov, const QDateTime& od, const QDateTime& do_);

}  // namespace zorel::knjigaPisama
