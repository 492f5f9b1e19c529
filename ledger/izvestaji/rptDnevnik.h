// rptDnevnik: the journal of the general ledger ("Dnevnik glavne knjige"). One group per
// voucher (ZKN_ID: vouchers of different years that share an ordinal stay apart) with
// "Ukupno po nalogu:" and the voucher's ordinal; "Sve ukupno:" at the end. The sections
// secDokument, secDatumDokumenta and secDatumKnjizenja show only for the filters given.
#pragma once
#include "ledger/izvestaji/Firma.h"
#include "ui/report/Izvestaj.h"

#include <QDate>

namespace zorel::rptDnevnik {

struct Postavke {
    QString dokument;                  // the document type's name; empty: no type given
    QDate dokOd, dokDo, knjOd, knjDo;  // invalid: not given
    ledger::izvestaji::PodaciFirme firma;
};

// "Datum dokumenta: " / "Datum knji`enja: " with " od: " and " do: " for the bounds given;
// empty when neither is.
QString TekstPerioda(const QString& naslov, const QDate& od, const QDate& doDana);

report::Izvestaj napravi(const Postavke& p);
void Prikazi(const Postavke& p, const RecordSet& redovi);

}  // namespace zorel::rptDnevnik
