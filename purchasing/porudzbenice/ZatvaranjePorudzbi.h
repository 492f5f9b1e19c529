// The closing of purchase order items against incoming invoice items: the lists of either side
// (the master read from the database, the dependent list of the other side's current item kept
// in memory for typing), the open and closed rules, saving a typed link quantity and the
// description lines of the two prints. Quantities are doubles: fractional deliveries link
// exactly. Every value reaches the database as a bound parameter.
#pragma once
#include "data/RecordSet.h"

#include <QDate>
#include <QString>

namespace zorel {

class clsPorudzbenica;

namespace zatvaranjePorudzbi {

enum class Stanje { Sve, Nezatvoreno, Zatvoreno };

// The master lists of the active firm, dated od..doDana inclusive, all, open or closed items
// (an order item is closed when its order is closed by its header flag or its quantity equals
// what its links closed, no link counting as 0; an invoice item when its quantity equals its
// links' sum; over-linked items are open; equal within a millionth): the order items
// (Zupor_Id, Supor_Id, Pl_Id, Zupor_Red_Br, Zupor_Datum, Pl_Naziv, Rob_Sifra, Rob_Naziv,
// Supor_Kolicina, Zatvoreno) and the invoice items (Zur_Id, Sur_Id, Pl_Id, Zur_Red_Br,
// Zur_Datum, Pl_Naziv, Rob_Id, Rob_Sifra, Rob_Naziv, Sur_Kolicina, Zatvoreno), those of one
// invoice when zurId is above 0 (whatever the state then). Empty on an error.
RecordSet StavkePorudzbi(const QDate& od, const QDate& doDana, Stanje stanje);
RecordSet StavkeRacuna(const QDate& od, const QDate& doDana, Stanje stanje, int zurId);

// The dependent lists, with the one link to the other side's item (Pp_Id, Pp_Kolicina, empty
// without one): for an invoice item the firm's order items of its article, of any supplier,
// that it fills or that are not yet exactly filled; for an order item the invoice items linked
// to it. Fields as the master's of that side (without Pl_Id and Rob_Id) plus Pp_Id and
// Pp_Kolicina after Supor_Id / Sur_Id and the quantities.
RecordSet KandidatiStavkeRacuna(int surId, int robId);
RecordSet VezeStavkePorudzbe(int suporId);

// A changed row of the order candidates saved against the invoice item surId: a link above 0
// changed, a link of 0 deleted (Pp_Id emptied only when the delete succeeded, reported
// otherwise), an unlinked row with a quantity linked (an empty cell adds nothing); then the
// row's Zatvoreno re-read from the order item. False when a write failed.
bool SacuvajKandidata(RecordSet& red, int surId, clsPorudzbenica& p);
// A changed row of an order item's invoices: only the link's quantity changes (0 stays a link
// of 0).
bool SacuvajVezuRacuna(RecordSet& red, clsPorudzbenica& p);

// The prints' description lines: the invoice list's ("Poslovni partner:" with the current
// order row's supplier in the by-order view, then "Razdoblje:") and the order list's ("Ra~un:"
// with "rbr. " and the current invoice row's ordinal in the by-invoice view, then
// "Razdoblje:").
RecordSet OpisListeRacuna(bool poPorudzbama, const QString& dobavljac, const QDate& od,
                          const QDate& doDana);
RecordSet OpisListePorudzbi(bool poRacunima, const QVariant& zurRedBr, const QDate& od,
                            const QDate& doDana);

}  // namespace zatvaranjePorudzbi
}  // namespace zorel
