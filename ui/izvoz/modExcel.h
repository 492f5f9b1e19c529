// modExcel: a list as its grid shows it (visible columns, captions, order) into a new .xlsx
// workbook with a title and description lines above the table, or into a ";"-separated CSV
// file; and a document with its header fields as description lines.
//
// The list is the record set and the grid's columns (modRs::Kolone); a grid alone gives both
// (its shown rows). Description lines are the set of Rbr, Labela and Tekst. Failures of the
// file system raise Greska to the caller.
#pragma once
#include "data/RecordSet.h"
#include "ui/forma/modRs.h"

#include <QString>
#include <functional>

class QTableView;

namespace zorel::modExcel {

// Asks "MS Excel" or "CSV fajl" (Izb_Opcije), then a new file (IzaberiNoviExcelFajl), writes
// it and, for a workbook, offers to open it. An empty or closed list does nothing.
void IzveziListu(const RecordSet& rs, const modRs::KoloneGrida& kolone, const QString& naslov,
                 const RecordSet& labele = RecordSet());
void IzveziListu(const QTableView* grid, const QString& naslov,
                 const RecordSet& labele = RecordSet());

// The document's description lines (modStampa::LabeleDokumenta in its export form: the
// visible header columns with values, then the note), then the items exported as IzveziListu
// does.
void NapuniLabeleFiltera(const RecordSet& zaglavlje, const QTableView* gridZaglavlja,
                         const QTableView* gridStavki, const QString& naslov,
                         const QString& napomena = {});
void NapuniLabeleFiltera(const RecordSet& zaglavlje, const modRs::KoloneGrida& koloneZaglavlja,
                         const RecordSet& stavke, const modRs::KoloneGrida& koloneStavki,
                         const QString& naslov, const QString& napomena = {});

// The workbook, then "Zelite li da otvorite Excel fajl ?" and, on yes, the file opened.
void IzveziUExcel(const RecordSet& rs, const modRs::KoloneGrida& kolone, const QString& naslov,
                  const QString& putanja, const RecordSet& labele = RecordSet());
// The workbook alone (constant-memory mode: rows are streamed, not held) and the CSV file,
// both written anew over an existing file.
void UpisiExcel(const RecordSet& rs, const modRs::KoloneGrida& kolone, const QString& naslov,
                const QString& putanja, const RecordSet& labele = RecordSet());
void IzveziUCSV(const RecordSet& rs, const modRs::KoloneGrida& kolone, const QString& putanja);

// One CSV field: as it stands, or in quotes with inner quotes doubled when it holds ";", a
// quotation mark, CR or LF (such a field would otherwise split its line).
QString PoljeCSV(const QString& vrednost);

// Opens a written file with the system's default application; replaced in tests. An empty
// function restores the default.
using Otvaranje = std::function<void(const QString& putanja)>;
void postaviOtvaranje(Otvaranje f);

}  // namespace zorel::modExcel
