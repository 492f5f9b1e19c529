// The M-4 yearly statement of a firm: the procedure s_Obracuni_Plata_M4 (@KomId, @Godina,
// @Osnivaci), one row per employment of the employees or of the founders with a posted salary
// in a run of the year; the register's rows built from it with the months and days of service;
// and the pension fund's file of 97-digit records.
#pragma once
#include "data/RecordSet.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace zorel::payroll {

// What the service length of one row is computed from; months by index 0 to 11.
struct UlazStazaM4 {
    int godina = 0;
    std::array<double, 12> radio{};   // days worked
    std::array<double, 12> radnih{};  // working days
    QDate radOd;
    int prijavljenoSati = 8;
    bool viseFirmi = false;
    double procenatStaza = 100;
};
struct StazM4 {
    int meseci = 0;
    int dani = 0;
};
StazM4 IzracunajStazM4(const UlazStazaM4& u);

// The Monday-to-Friday days of a month.
int RadniDaniMeseca(int godina, int mesec);

// The register's empty rows (Red_Br, JMBG, Fl_Naziv, Staz_Meseci ... Rad_Osnivac).
RecordSet NoviRsM4();
// The rows of the procedure's list for the year: those with earnings or sick-leave pay, numbered
// without gaps.
RecordSet NapraviListuM4(RecordSet& ulaz, int godina);

// The faults that would shift or overflow the fixed positions, one line a row ("Red_Br naziv:
// fields"); empty when the file can be written. The rows are walked from the first.
QStringList ProveriZapiseM4(RecordSet& rs, const QString& registarskiBroj);
// One record of the current row.
QString ZapisM4(const RecordSet& rs, int godina, const QString& registarskiBroj);
// Every row's record from the first, CR LF between them.
QString TekstM4(RecordSet& rs, int godina, const QString& registarskiBroj);

void registrujProceduruM4();

}  // namespace zorel::payroll
