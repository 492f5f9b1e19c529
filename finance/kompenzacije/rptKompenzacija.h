// rptKompenzacija: the set-off statement of one set-off for its partner to sign: the firm as
// creditor, the buyer as debtor, the documents of both sides in pairs of rows with their totals,
// the balance in figures and words, the note and the fixed paragraphs.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <QDateTime>
#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptKompenzacija {

// The rows: the k-th incoming line beside the k-th outgoing one (lines of the offer lists with
// an Skp_Id above 0, in their order), the shorter side leaving its half empty.
RecordSet Redovi(const RecordSet& ur, const RecordSet& ir);
// "Izjava o kompenzaciji br. " or, when buyer and supplier differ, "Multilateralna kompenzacija
// br. ", and the number.
QString Naslov(int plIdDobavljac, int plIdKupac, const QString& brDok);
// "Razliku (saldo) od ", |ur - ir| in figures and in words, ") dinara ".
QString Razlika(double vrednostUr, double vrednostIr);
// "Tek. ra~. ", the number, ":" and the bank of the first account; for the firm the first of those
// flagged for printing, else with an ordinal, else any (by ordinal); empty when none.
QString Racun(const RecordSet& racuni, bool firma);

struct Strana {
    QString naziv, mesto, adresa, pib, telefon, racun;
};
struct Podaci {
    QString naslov;
    QDateTime datum;
    Strana poverilac, duznik;
    QString razlika;
    QString napomena;
};

report::Izvestaj napravi();
std::shared_ptr<report::StranicaModel> Slozi(const RecordSet& redovi, const Podaci& p);

// The whole print of a set-off from its register row: nothing when its buyer or supplier is
// missing, the warning when either side has no line, else the statement in the report viewer.
void Stampaj(int zkpId, double vrednostUr, double vrednostIr);

}  // namespace zorel::rptKompenzacija
