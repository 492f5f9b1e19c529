// Sources of the goods bought and sold: the document lines of the trade documents. The folder
// that owns such a document registers its source at start-up; the views are made on every
// connection from what is registered, so a later folder needs no change here.
//
// What counts: bought = incoming goods invoice lines, less the lines returned to suppliers;
// sold = outgoing invoice lines and retail lines with a buyer, less the customers' returns.
//
// The views (one row a document line, every id a number: the one that does not apply is 0):
//   Q_Nabavka_Bez_PDV  Kom_Id, Pl_Id, Fl_Id, Pj_Id, Rob_Id, Grp_Id, Jm_Oznaka, Dok, Datum,
//                      Dokument, Ulaz, Izlaz, Cena, Vrednost_Ulaza, Vrednost_Izlaza (no tax)
//   Q_Nabavka_Sa_PDV   the same columns, the price and the values with the line's own tax
//   Q_PLFL             Pl_Id, Fl_Id, Naziv: legal persons (Pl_Id, 0, name) and natural
//                      persons (0, Fl_Id, surname and name)
// A return's quantities and values are negative, so sums subtract it.
#pragma once
#include <QSqlDatabase>
#include <QString>

namespace zorel::IzvoriPrometa {

enum class Smer { Nabavka, Prodaja };

// One source: a SELECT written by the owning folder (never built from data or input), binding
// nothing, one row a document line with the columns
//   Kom_Id, Pl_Id, Fl_Id, Pj_Id (a Null column, never a bare NULL), Rob_Id,
//   Dok       the document's code ("UR", "IR" ...), Datum the document's day,
//   Dokument  the designation the card shows,
//   Kolicina  positive also for a return,
//   Cena      the unit price without tax,
//   Vrednost  the value without tax, Porez the line's tax (both rounded to the cent by the view).
struct Izvor {
    Smer smer = Smer::Nabavka;
    bool povrat = false;  // subtracts
    QString naziv;        // for removing a source
    QString upit;
    // Vrednost is the value with tax and Porez the tax it contains, unrounded: the view takes
    // that tax to the cent and the rest of the value as the value without tax.
    bool porezSadrzan = false;
};

// A source of a name already registered throws DvostrukaRegistracija.
void registruj(const Izvor& izvor);
void odjavi(const QString& naziv);

// Drops and makes the views of this connection from the sources as they stand.
void obnovi(const QSqlDatabase& db);

}  // namespace zorel::IzvoriPrometa
