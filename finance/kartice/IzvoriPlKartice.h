// The sources of the partner card lines and the card views made from them. A document kind
// that payment links close gives its card lines through its entry in the link-target registry
// (CiljeviUplata::Cilj::kartica); the money lines and other lines no link closes register a
// fixed SELECT here. The views are made on every connection as temporary views from what is
// registered, so a folder added later (or a test's fixture document) needs no change here.
//
// Sides: a customer's documents are debits on the customer card, a supplier's documents credits
// on the supplier card; money received (a statement's or cash line's credit) counts on the
// customer card, money paid out (a debit) on the supplier card.
//
// The views (unquoted names, so compared without regard to case):
//   Q_PL_Kartica, Q_FL_Kartica            with "", _kup, _dob, _sve, _kup_pred, _dob_pred,
//                                         _sve_pred; and _knj, _knj_dob, _knj_sve (both) and
//                                         _knj_dob_pred, _knj_sve_pred (legal persons)
//   Q_PL_Devizna_Kartica                  "", _kup, _dob, _sve, _kup_pred, _dob_pred, _sve_pred
//   Q_FL_Devizna_Kartica                  "", _kup, _dob, _sve
// The plain view and _sve hold both sides, the _pred ones add the pre-invoices, the _knj ones
// are dated by the posting date; the foreign-currency views hold the lines with a currency.
// Each view reads the sources of its side directly, and only its own columns;
// Q_Kartica_Partnera_Stavke unites every source with its side (Strana) and mark (Pred).
#pragma once
#include "data/Dijalekt.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

namespace zorel::CiljeviUplata {
struct Cilj;
}

namespace zorel::IzvoriPlKartice {

enum class Strana { Kupac, Dobavljac };

struct Izvor {
    // A SELECT of the lines, one row a line, with the columns of kolone() in any order; it binds
    // no parameters. Fl_Id or Pl_Id is Null on lines of the other partner kind, Val_Id on lines
    // in dinars.
    QString upit;
    Strana strana = Strana::Kupac;
    bool predracun = false;
};

// Registers the source of that name, once; the views change on the next obnovi.
void registruj(const QString& ime, Izvor izvor);
void odjavi(const QString& ime);
QStringList imena();

// The columns every source delivers.
const QStringList& kolone();

// A link target's card lines read straight from its table: the columns of kolone() and Pred
// (1 for a kind on the pre-invoice cards only); binds nothing.
QString upitCilja(const CiljeviUplata::Cilj& c);
// The named columns of a SELECT of card lines, typed as the card views type them (on
// PostgreSQL a source's bare NULL has no type of its own).
QString tipizovano(Dijalekt::Motor m, const QString& upit, const QStringList& kolone);

// The suffix of a card view, from the fixed list above; empty for the plain view. A kind that
// the family has no view for gives the plain view.
enum class Porodica { PlDinarska, FlDinarska, PlDevizna, FlDevizna };
QString pogled(Porodica p, const QString& sufiks);
// The parts of the view pogled(p, sufiks) gives, one a source as the registries stand, each a
// SELECT of the view's columns: to be limited each on its own and united by the caller.
QStringList delovi(const QSqlDatabase& db, Porodica p, const QString& sufiks);
// The legal persons' dinar view of the suffix with only the columns of open items (Kom_Id,
// Pl_Id, Datum, Datum_Valute, Opis, Red_Br, Br_Dok, Duguje, Potrazuje, Id): made for "_kup",
// "_dob" and "_dob_pred"; for another suffix the card view itself.
QString pogledStavki(const QString& sufiks);
// The parts of the view pogledStavki(sufiks) names, as delovi gives a card view's.
QStringList deloviStavki(const QSqlDatabase& db, const QString& sufiks);
// Appended to a union over a family's views that reads one partner's lines: on PostgreSQL a
// typed empty branch (" UNION ALL SELECT ... WHERE 1 = 0"), which keeps the server from reading
// a few thousand lines in parallel, where starting the workers costs more than they save; the
// views themselves stay open to parallel reads for the lists of every partner. Else empty.
// bezPrvih: for a union that leaves out the family's first columns (the firm, the partner).
QString bezParalelnog(Dijalekt::Motor m, Porodica p, int bezPrvih = 0);
// All the views of a family, plain first.
QStringList pogledi(Porodica p);

// "amount AS duguje, 0 AS potrazuje", or the amount in the credit column: a source's two sides.
QString strane(const QString& iznos, bool potrazuje, const char* duguje, const char* kolona);

// The card lines that payment links touch, by kind: the money lines (a statement line, a cash
// line) and the documents a link closes, each with its column in Uplate. A kind is matched on
// the line's Opis: the whole text, or its beginning (the cash lines' "BLG...").
struct VrstaVeze {
    const char* opis;
    const char* kolona;
    bool pocetak;
    bool novac;
};
const std::vector<VrstaVeze>& vrsteVeza();
// The kind of a card line's Opis; nullptr when links never touch it.
const VrstaVeze* vrstaVeze(const QString& opis);
// The kind's key as SQL over an Opis column: 'Izvod', 'BLG', 'IR' ..., else Opis itself.
QString kljucVrste(const QString& opisKolona);

// Drops and makes the card views of this connection from the registries as they stand.
void obnovi(const QSqlDatabase& db);

}  // namespace zorel::IzvoriPlKartice
