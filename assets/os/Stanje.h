// The state of fixed assets on a day, one rule for every reading procedure. For asset A on day
// D (inclusive) in unit U (0: every unit), counting posted movements only:
// - quantity: the row's Os_Kolicina (in its Oj_Id), plus the activities of types that raise it,
//   less those that lower it (in the activity's unit), less what location changes take out of
//   a unit and plus what they bring into one;
// - purchase value: the row's, plus Aos_Vrednost of types with Taos_Nabavna_Vrednost that do
//   not lower the quantity, less Aos_Nabavna_Vrednost of those that do; changes move
//   Plos_Nabavna_Vrednost;
// - written-off value: the row's, plus Soos_Amortizacija of the posted calculations' lines
//   ending by D (the accounting book, or the tax book for the tax view), plus Aos_Vrednost of
//   types with Taos_Otpisana_Vrednost, less Aos_Otpisana_Vrednost of types that lower the
//   quantity; changes move Plos_Otpisana_Vrednost;
// - current value: purchase less written-off (Taos_Trenutna_Vrednost changes nothing);
// - status: each activity in date order moves the status by its type's allowed change from the
//   status before it (none: unchanged), starting at Stos_Id (the walk takes only the types that
//   have an allowed change: the others never move it);
// - unit and location: the target of the latest change, else the row's.
#pragma once
#include <QSqlDatabase>
#include <QString>

namespace zorel::assets::stanje {

// "WITH RECURSIVE ..." defining, for the assets of `os` (a WHERE on Osnovna_Sredstva o) and the
// day :Do, the tables
//   stanje (Os_Id, Oj_Id, Kolicina, Nab, Otp): per unit (0 for none), unrounded;
//   statusi (Os_Id, Stos_Id), mesta (Os_Id, Oj_Id, Los_Id): the status, unit and location;
//   ukupno (Os_Id, Kolicina, Nab, Otp): summed over the units of :OjId (0: all).
// `kolicine`: quantities alone are read (the calculations' lines, which move no quantity, are
// left out of pokreti).
QString sa(const QString& os, bool kolicine = false);
// Appended to sa(): the table of the card's rows (the accounting book's lines),
//   pokreti (Os_Id, Oj, Kol, Nab, Otp, Datum, Tip, Red, Opis, Amort, Stopa): each movement
//     in its unit: 1 the row, 2 a calculation's line, 3 an activity, 4 a change (out and in).
QString pokreti();

// The four state columns of `ukupno u` (rounded to the cent), for a SELECT list.
QString kolone(const QSqlDatabase& db, const QString& u = QStringLiteral("u"));

// The tax view of the assets of `os` on :Do: Os_Id, Os_Datum_Nabavke, Os_Kolicina, Stos_Id
// (with `status`), Ampgr_Stopa and the four state columns over all units.
QString poreskiPogled(const QSqlDatabase& db, const QString& os, bool status = true);

}  // namespace zorel::assets::stanje
