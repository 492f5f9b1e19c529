// The registry of the trade book's sources. The folder that owns a source's tables registers
// for its number a fixed SELECT that gives one book row per document (or takings group,
// payment, manual row); clsTK unites the registered sources of the store's year in one query.
//
// A source's SELECT delivers the columns
//   Tk_Id, Id, Datum, Opis, Zaduzenje, Razduzenje, Datum_Uplate, Iznos_Uplate, Datum_Sort
// in any order and may bind only these parameters, which clsTK supplies:
//   :ZlgId          the store
//   :GodOd, :GodDo  1 January of the book's year and of the next year (Datum >= :GodOd AND
//                   Datum < :GodDo)
//   :KomId          the active firm
//   :TipUsluga      the services article type (Tr_Oznaka 'USL'), 0 when there is none
//   :SveNivelacije  1 when levellings made for a document are shown too, else 0
// Its text is chosen by the program alone (the options below); nothing a user types enters it.
//
// The same registry holds the sources of the flat-rate turnover book (s_KPO_Lista): a SELECT of
// the rows Datum, Opis, Prihod_Proizvodi, Prihod_Usluge of the firm :KomId in the whole days
// :Od .. :Do (:Do is the day after the last), in any order; the list is their union by date
// with Prihod_Ukupno = Prihod_Proizvodi + Prihod_Usluge (one day's rows by Opis, so the numbering
// holds from run to run).
#pragma once
#include "data/Dijalekt.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zorel::IzvoriTK {

// How the daily takings are split into rows (the business kind and two system parameters).
enum class Pazari {
    Brem,                  // kind "BREM": by date and control number, every payment method
    PoDanu,                // by date and control number; method 1 by date
    PoNacinima,            // "PAZARI PO NACINIMA PLACANJA": also by payment method
    PoNacinimaIStatusima,  // and "TK - PAZARI PO STATUSIMA": also by invoice status
};
Pazari pazari(const QString& strVrstaDelatnosti, bool blnPoNacinima, bool blnPoStatusima);

// What a source's text may depend on.
struct Opcije {
    Dijalekt::Motor motor = Dijalekt::Motor::SQLite;
    Pazari pazari = Pazari::PoDanu;
};

using Upit = std::function<QString(const Opcije&)>;

// Registers the source of a number, once.
void registruj(int broj, Upit upit);
void odjavi(int broj);
std::vector<int> brojevi();
// The source of a number; empty when none is registered.
Upit nadji(int broj);

// The union of the registered sources, ordered as the book walks it: by Datum_Sort, rows
// without a payment before payments (then by payment), rows without a discharge first (then
// by discharge), then by source row. With no source: an empty set of the columns.
QString unija(const Opcije& o);
// For a book's row number without walking the book: the number of the union's rows, and the
// place (1-based, in the book's order) of its first row whose Opis begins with :Prefiks of
// :Duzina characters, no row when none; both over the :GodOd .. :GodDo the caller binds.
QString brojRedova(const Opcije& o);
QString prviPoOpisu(const Opcije& o);
// Both in one statement: the place in the year's book of the first row of the whole day
// :DanOd .. :DanDo whose Opis begins so, the rows of :GodOd .. :GodDo (the year up to that day)
// counted before it; 0 when the day has no such row.
QString polozaj(const Opcije& o);
// The parameters the union's text names, from the values of every parameter.
QStringList imenaParametara(const QString& sql);

// The flat-rate turnover book's sources, by number.
void registrujKPO(int broj, Upit upit);
void odjaviKPO(int broj);
QString unijaKPO(const Opcije& o);

// Helpers for the sources' texts: a date as the short date (5.3.2011) and a value as text,
// Null as the empty text.
QString kratakDatum(Dijalekt::Motor m, const QString& izraz);
QString tekst(const QString& izraz);

}  // namespace zorel::IzvoriTK
