// Documents made from an incoming invoice that need no dialog: goods receipts, the bookshop
// price levelling, the lines of an outgoing invoice and the copy of the invoice in a business
// unit's database.
#pragma once
#include <QString>
#include <vector>

namespace zorel::dokumentiIzUR {

// One goods receipt for each invoice, in order. An invoice that already has goods receipts is
// skipped (running the command again makes none); for one posted to stock the user is asked
// first, since its goods would reach stock twice. The number made.
int NapraviPrijemnice(const std::vector<int>& zurIds);

// The book's price less its discount, with its VAT, brought to the nearest half.
double NovaCenaKnjige(double cena, double popust, double stopa);
// The levelling of a posted invoice's location to the book prices: a line for every item whose
// position's selling price differs. Its Zniv_Id; 0 for an invoice not posted to stock (nothing
// said); -1 after "Gre{ka" (title "Nivelacija"), the lines added before it staying.
int NivelacijaKnjizare(int zurId);

// The invoice's items as lines of the outgoing invoice: the article's current rate, the item's
// selling price or else the article's price. The number of lines added.
int StavkeIzlaznogRacuna(int zurId, int zirId);

// The items of a new transfer note from the invoice's location: the header dialog
// F_Prenosnica_Det (by name; "Meni nije definisan" until there is one) adds it, then every item
// goes on it at the destination position's selling price (0 without a position), all or none.
// The lines added; 0 when the dialog saved nothing, -1 when they failed ("Gre{ka", title
// "Prenos") and the transfer was left without them. "Da" to "@elite li otvoriti novu
// prenosnicu ?" opens F_Prenosnica_Lista.
int Prenosnica(int zurId, int zlgId, const QString& zlgNaziv);

// The invoice exported and imported into the database of the registered computer whose
// business unit has the ordinal of the invoice's stock location, and posted there when the
// user says so. cnBaza and strKonekcija stay the firm's own on every path. False when nothing
// was transferred.
bool PrenosNaPoslovnuJedinicu(int zurId);

}  // namespace zorel::dokumentiIzUR
