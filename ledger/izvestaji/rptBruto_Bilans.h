// rptBruto_Bilans: the gross trial balance ("Bruto bilans"), landscape. Three nested groups on
// the first one, two and three characters of KON_KONTO; a group's header and footer show only
// for an account of the chart with that number, and only for the levels chosen (Klasa,
// Dvocifreni, Trocifreni). The class rows ("aaa" + class) sort after every account and form
// the last group, "U K U P N O   PO   K L A S A M A ", with the footer "Ukupno:".
#pragma once
#include "ledger/izvestaji/Firma.h"
#include "ui/report/Izvestaj.h"

#include <QDate>
#include <QHash>

namespace zorel::rptBruto_Bilans {

struct Postavke {
    bool Klasa = true, Dvocifreni = false, Trocifreni = true;
    QHash<QString, QString> rsKonta;  // the chart: name by number
    QDate od, doDana;
    ledger::izvestaji::PodaciFirme firma;
};

report::Izvestaj napravi(const Postavke& p);
// Laid out over the rows and shown in Izv_Opsti, modally.
void Prikazi(const Postavke& p, const RecordSet& redovi);

}  // namespace zorel::rptBruto_Bilans
