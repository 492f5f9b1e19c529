// The net salaries of a run as payments: the employee list of one bank row (rsS), the collective
// order of a bank and the individual orders of the marked accounts (the print rows of rptVirman),
// and the one list of payment orders that both the FX client and the e-banking file take.
//
// Amounts: each employee's payment is the salary's net rounded once to the cent (to whole dinars
// when asked, a half to the even neighbour), and a bank's collective order is the sum of those
// rounded rows, so the bank receives what it credits. A sub-account is paid to the bank row's
// account (the one the collective order pays) with the employee's account as the reference.
#pragma once
#include "data/RecordSet.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

namespace zorel::NaloziPlata {

// The run's texts of the orders.
struct Obracun {
    QDate mesec;  // Op_Mesec
    QString tip;  // Top_NAZIV
};

// The firm's side of an order: the debtor's name, place, account and that account's bank.
struct Platilac {
    QString naziv;
    QString mesto;
    QString racun;
    QString banka;
};

// An employee's account as the run's salaries name it.
struct Racun {
    QString broj;
    bool podracun = false;
    int bankaId = 0;
};
using Racuni = QHash<int, Racun>;  // by Tr_Id

// The employee list of a bank row from the procedure's rows: unmarked accounts first, then the
// marked ones, each block in the procedure's order; RedBr 1, 2, 3; Iznos to 3 decimals;
// Posebna_Isplata "da" for a marked account; Neto the net as read.
RecordSet ListaRadnika(const RecordSet& izvor);
// The amount an employee is paid: the net to the cent, or to whole dinars.
double ZaUplatu(const RecordSet& radnici, bool celiDinari = false);
// The list's unmarked employees (those of the collective order), in the list's order.
RecordSet BezPosebnih(const RecordSet& radnici);

// "Uplata plate za Mart  2011, \nCeo mesec" and the like.
QString SvrhaZbirnog(const Obracun& o);
QString SvrhaPojedinacnog(const Obracun& o);
// "Uplata neto zarade za Mart, 2011".
QString OpisNaloga(const Obracun& o);

// The collective order of the bank row `banka` (its current row) for the unmarked employees of
// `radnici`; nothing when there is none. Returns whether one was added.
bool DodajZbirni(RecordSet& nalozi, const RecordSet& banka, const RecordSet& radnici,
                 const QString& duznik, const QString& racunDuznika, const Obracun& o, int godina);
// The individual orders of the marked employees; `bezRacuna` gets the name of each one whose
// recipient account is empty (the order is still made). Returns the orders added.
int DodajPojedinacne(RecordSet& nalozi, const RecordSet& banka, const RecordSet& radnici,
                     const QString& duznik, const QString& racunDuznika, const Obracun& o,
                     bool celiDinari, QStringList* bezRacuna);

// The payment orders of the employees of one bank row (NaloziZaPlacanje rows): every employee,
// marked or not, with an amount above 0; `platilac` fills the debtor's columns (empty for the
// e-banking file, which takes the payer itself). An employee whose account is not in `racuni`
// is skipped, its name added to `bezRacuna`.
void DodajNaloge(RecordSet& nalozi, const RecordSet& banka, const RecordSet& radnici,
                 const Racuni& racuni, const Platilac& platilac, const Obracun& o,
                 const QDate& danas, QStringList* bezRacuna);
// "2011-3-5".
QString DatumValute(const QDate& d);

// The proposed file name: the firm's first five characters, trimmed, without what cannot stand
// in a file name, + `sredina` + day, month and year without leading zeros + ".txt".
QString PredlozenoIme(const QString& komNaziv, const QString& sredina, const QDate& mesec);

// The accounts of the run's salaries, in one statement.
Racuni ProcitajRacune(int opId);

}  // namespace zorel::NaloziPlata
