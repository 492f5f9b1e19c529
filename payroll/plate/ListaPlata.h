// The display list of salaries, built once for the salary register of a run and for the
// recapitulation of a period: one line per source row that passes the selection, numbered 1, 2,
// 3 in the source's order, the full name (surname, a blank, first name), the chamber
// contributions (the gross times the total chamber percent over 100) and the employer's total
// cost (the gross, the three employer contributions and the chambers), sorted by Rad_Red_Br.
#pragma once
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

// The salary register's selection; an id of 0 is any. strPro "proizvodna", "neproizvodna" (else
// any kind of workplace); strIsplata "TR", "KNJIZICA", "BLAGAJNA" (else any payment mode).
struct SelekcijaPlata {
    int lngOjId = 0, lngSssId = 0, lngBankId = 0, lngRmId = 0;
    QString strOj, strSSS, strBank, strRm;
    QString strPro, strIsplata;

    // Whether a row of the run's salary list passes every criterion set.
    bool prolazi(const RecordSet& red) const;
};

namespace listaPlata {

// The totalled amount fields of the list's prints, in the column order.
QString Sume();

// The register's list (with Plt_Id, the points, the allowances and the posted flag) or the
// period's, empty.
RecordSet Nova(bool registar);
// The line of the source's current row appended to `lista`; `rbr` 0 leaves the number empty.
void Dodaj(RecordSet& lista, const RecordSet& izvor, double procenatKomora, int rbr);
// The whole list from the source: the register's with its selection, the period's (sel nullptr)
// with every row, the source first sorted by Rad_Red_Br.
RecordSet Napuni(const RecordSet& izvor, double procenatKomora, const SelekcijaPlata* sel);
// The register's line of the source's current row alone, numbered `rbr` (Null: none), for a
// row refreshed (its number kept) or appended (none); empty when the source has no row.
RecordSet Jedan(const RecordSet& izvor, double procenatKomora, const QVariant& rbr);

}  // namespace listaPlata
}  // namespace zorel
