// The M-4 auxiliary summary of a firm's year: one row per employee (or per founder) with a
// salary in a run of the year, and for each month and the year the gross under pension
// insurance, the net, the pension contributions and the sick-leave compensation with its
// contributions, from the posted salaries' elements by the run's month. The business class and
// the procedure s_M4_Pomocni_Zbirni_Lista (@KomId, @Godina, @Osnivac) give the same rows.
#pragma once
#include "data/RecordSet.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <vector>

namespace zorel::payroll {

// The month prefixes of the amount fields, then "Ukupno" for the year.
inline constexpr std::array<const char*, 13> kMeseciM4{
    "Januar", "Februar",   "Mart",    "April",    "Maj",      "Jun",   "Jul",
    "August", "Septembar", "Oktobar", "Novembar", "Decembar", "Ukupno"};
// The five amount groups, in field order.
inline constexpr std::array<const char*, 5> kGrupeM4{"_Bruto", "_Neto", "_Doprinosi",
                                                     "_Bruto_Bolovanje", "_Doprinosi_Bolovanje"};

// The empty summary: Naziv (8-bit text of 150), then each group's thirteen doubles.
RecordSet NoviRsM4PomocniZbirni();

// The summary of firm komId's year on the connection. The elements are found by code from the
// first row of the scheme's list (s_Sheme_LD_Lista: Sop_Id, Sop_Element, Sop_Procenat); one
// missing, but for "BOLOVANJE_100", raises Greska. The persons are ordered by day, month and
// year of birth (none first), then by employment.
RecordSet M4PomocniZbirni(const QSqlDatabase& db, RecordSet& shema, int komId, int godina,
                          bool osnivaci);

// The year's totals of the same persons by employment: the "Ukupno" of gross, contributions,
// sick leave and its contributions, as the summary gives them (Null for an empty sum).
struct GodisnjiZbirM4 {
    int radId = 0;
    std::array<QVariant, 4> ukupno;
};
std::vector<GodisnjiZbirM4> M4GodisnjiZbirovi(const QSqlDatabase& db, RecordSet& shema, int komId,
                                              int godina, bool osnivaci);

void registrujProcedureM4PomocneZbirne();

}  // namespace zorel::payroll
