// The data of the ledger cards and partner balances, free of widgets: the account card with its
// amount brought forward and running balance, the partner cards with the account prefix that
// recomputes the running sums over the rows it keeps, and the three partner balances. Each
// reads one aggregate procedure with bound values; a failed call (already reported by
// DBAccess) gives an empty set with the card's fields.
#pragma once
#include "data/RecordSet.h"

#include <QDate>
#include <functional>

namespace zorel::ledger::izvestaji {

// ---- Account card

// The card rows (ZKN_RED_BR .. Oj_Sifra) of the account for od..doDana by the document date or
// the posting date, of one unit (0: all). When the firm's lines of that year before `od` sum
// to anything but 0 on either side, `pitajDonos` is asked (empty: taken without asking) and on
// yes the "Donos:" row comes first and the running balance starts from it. A row's description
// (Skn_Napomena): on a partner-analytic account the voucher description, the note and the
// partner's name joined with ", " (the name alone when both are blank); else the description, a
// space and the note.
RecordSet KarticaKonta(int konId, int ojId, const QDate& od, const QDate& doDana,
                       bool poDatumuDokumenta, const std::function<bool()>& pitajDonos);
// The units with lines on the account in the year of doDana up to that day: Oj_Id, Oj_Sifra,
// Oj_Naziv.
RecordSet JediniceKartice(int konId, const QDate& doDana, bool poDatumuDokumenta);

// ---- Partner cards

// Every line of the legal person (Pl_Id) or the natural person (Fl_Id) in the period, by
// document date and line id, with running sums from 0. The natural person's card has neither
// the posting date nor the description.
RecordSet KarticaPartnera(int plId, const QDate& od, const QDate& doDana);
RecordSet KarticaFL(int flId, const QDate& od, const QDate& doDana);
// The rows whose account begins with the trimmed prefix (every row with an account when it is
// blank), the running sums recomputed over them from 0. The prefix is a plain text.
RecordSet PrimeniPrefiks(const RecordSet& kartica, const QString& prefiks);

// ---- Partner balances

RecordSet FinPartneri(const QDate& od, const QDate& doDana, const QString& prefiks);
RecordSet FinFL(const QDate& od, const QDate& doDana, const QString& prefiks);
// The short form (year of `od` only), of one responsible user's partners (0: all).
RecordSet FinPartneriKratki(const QDate& od, const QDate& doDana, int korId);
// "Izdvoji samo partnere sa saldom": the rows where one of the fields is not 0.
RecordSet SaSaldom(const RecordSet& rs, const QStringList& polja);
// The short form's search: the name contains `naziv` and the account begins with `konto`
// (letter case ignored, plain texts); both blank keeps every row.
RecordSet Pretrazi(const RecordSet& rs, const QString& naziv, const QString& konto);

}  // namespace zorel::ledger::izvestaji
