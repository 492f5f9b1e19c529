// The open-items statement's letters. rptIOS_Likvi_Formalan: the formal statement over the
// statement's list as shown (sort and filter), worded by the SALDO of its last row, for the
// partner to confirm or dispute. rptIOS_Opomena: the reminder before a lawsuit, one page of
// texts that its caller fills for one partner.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <QDate>
#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptIOS_Likvi_Formalan {

struct Podaci {
    QDate naDan;   // the statement date
    int plId = 0;  // 0: the partner block keeps its design texts
    bool kupac = true;
};

// The balance sentence's end: " dinara u na{u korist." above 0, " dinara u va{u korist." below,
// " 0 dinara." at 0 (7-bit code).
QString SaldoUKorist(double saldo);

report::Izvestaj napravi();
// The letter over the rows (Datum, Valuta, Dokument, Duguje, Potrazuje, ..., Saldo) in their
// order; the firm, the partner and the texts filled.
std::shared_ptr<report::StranicaModel> Slozi(const RecordSet& redovi, const Podaci& p);

}  // namespace zorel::rptIOS_Likvi_Formalan

namespace zorel::rptIOS_Opomena {

// The texts that name the issuing firm, its giro account, its phone and its invoicing clerk:
// design texts, one set per installation.
struct Tekstovi {
    QString firma, ziroRacun, telefon, fakturista;
};

// The layout with its design texts; txtNaziv and txtAdresa (the firm) are filled by Slozi.
report::Izvestaj napravi(const Tekstovi& t = {});
// The one page, after the firm's name and address are written into the header.
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r);

}  // namespace zorel::rptIOS_Opomena
