// The M-4 statement on paper: rptM4, the single form of one insured person, and rptM4K, the
// landscape list of 20 numbered lines a page. The caller's texts are 7-bit report letters
// (okvirStampe::UYu), the list's data Unicode. Every answer goes into a row of boxes, one
// character a box, box k the k-th character from the right: under the digit rule a box before
// the value's start gets "0", under the character rule it stays empty; an empty value leaves
// every box empty, and so does a value wider than its boxes, which is named for a warning.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <QString>
#include <QStringList>

namespace zorel::rptM4 {

report::Izvestaj rptM4();
report::Izvestaj rptM4K();
void registruj();

// Box k of a value by the digit rule and by the character rule.
QString KutijaCifre(const QString& vrednost, int k);
QString KutijaZnaka(const QString& vrednost, int k);
// "Vrednost ne staje u polja obrasca: " + name + ", " + field.
QString PorukaNeStaje(const QString& naziv, const QString& polje);

// 480000.5 with 10 places for the whole part: "0000480000,50"; empty for an empty value.
QString IznosM4(const QVariant& v, int cifara);

// Section1 of rptM4 formatted: the firm's name, address, PIB and activity code from its legal
// person, every row of boxes from its whole value ("," and "." taken out of the amounts, the
// blanks out of the service), the registration number's boxes only while that value is not
// suppressed, which it is then. The fields whose values did not fit.
QStringList Section1_Format(report::Izvestaj& r, const RecordSet& pravnoLice);

// The whole values of one M-4K row: service months and days (both when either is above 0),
// the amounts in whole paras zero-filled to 10 and 9 boxes (a pair empty unless its first
// amount is above 0), the JMBG trimmed; and the fields that did not fit.
struct RedM4K {
    QString jmbg, meseci, dani, zarada, doprinos, zaradaBolovanje, doprinosBolovanje;
    QStringList neStaje;
};
RedM4K VrednostiRedaM4K(const QVariant& jmbg, const QVariant& meseci, const QVariant& dani,
                        const QVariant& zarada, const QVariant& doprinos,
                        const QVariant& zaradaBolovanje, const QVariant& doprinosBolovanje);
RedM4K VrednostiRedaM4K(const report::Kontekst& c);
// The warnings of the rows (Fl_Naziv and the field) whose values do not fit.
QStringList ProveriM4K(RecordSet& redovi);

// The single form of the register's current row (fields of payroll::NoviRsM4) with the active
// firm's data, Section1 formatted; the kind of insured person from the row, the "/SP" mark
// from the register (`osnivaci`), the registration number as the caller chose it (founders:
// the health one). `neStaje` receives the warnings.
report::Izvestaj PripremiM4(const RecordSet& red, int godina, bool osnivaci,
                            const QString& registarskiBroj, const RecordSet& pravnoLice,
                            QStringList* neStaje = nullptr);
// The list layout with the payer's boxes filled and its rows: the register's rows, then the
// blank numbered lines up to a full page (Staz_Meseci and Staz_Dani -1).
report::Izvestaj PripremiM4K(int godina, bool osnivaci, const QString& registarskiBroj,
                             const RecordSet& pravnoLice, QStringList* neStaje = nullptr);
RecordSet RedoviM4K(RecordSet& redovi);

}  // namespace zorel::rptM4
