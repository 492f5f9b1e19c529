// The partner card's prints: rptPlKartica, the card list as the screen shows it (the payment
// rows and their column only on the extended card), and rptPlKarticaEUR, the card read again
// with each line's amounts and the balance also in euros at the line's "EUR" rate.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <QDateTime>
#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptPlKartica {

// What the report header shows besides the firm.
struct Zaglavlje {
    QString naslov;      // txtNaslov
    QString partner;     // txtPl
    QString predracuni;  // txtPredracuni
};
// "Finansijska kartica kupca", "... dobavlja~a" or "... poslovnog partnera" by the card kind.
QString Naslov(const QString& tip);
// The legal person's code, name, place and PIB, or the natural person's name, place and JMBG.
QString Partner(int plId, int flId, const QString& flNaziv);

report::Izvestaj napravi(bool uplate);
// The layout over the card list (Datum, Opis, ..., Uplata, Napomena).
std::shared_ptr<report::StranicaModel> Slozi(const RecordSet& lista, const Zaglavlje& z,
                                             bool uplate);

}  // namespace zorel::rptPlKartica

namespace zorel::rptPlKarticaEUR {

// Datum, Opis, Red_Br, Br_Dok, Duguje, Potrazuje, Stanje, Kurs, Duguje_EUR, Potrazuje_EUR,
// Stanje_EUR ("-  " at 0), Napomena from the card lines `kartica` in their order (its "DONOS"
// row as read). The rate starts at the first line's, a line whose rate cannot be read keeps the
// line before's ("Nemate kurs na dan: "); without a starting rate (or lines) `bezKursa` is set
// and the euro amounts stay empty.
RecordSet Redovi(RecordSet kartica, bool* bezKursa = nullptr);

report::Izvestaj napravi(bool euri);
// The card of the partner and period read again (no pre-invoices, no status limit) and laid
// out; without a starting rate the euro columns are left out, after the warning.
std::shared_ptr<report::StranicaModel> Slozi(int plId, int flId, const QString& tip,
                                             const QDateTime& od, const QDateTime& doDana,
                                             const rptPlKartica::Zaglavlje& z);

}  // namespace zorel::rptPlKarticaEUR
