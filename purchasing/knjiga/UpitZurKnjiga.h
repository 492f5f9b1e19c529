// The parts of the book's queries that the loader and the lists share: the names joined to an
// entry z of Zu_Rac and the amounts computed over what names it. Tables of later folders
// (payments, statements, advances, pre-invoices, work orders) count only where they exist.
#pragma once
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace zorel::purchasing::knjiga {

// What an entry stores for an id that is not positive and for a date that is not set: Null.
inline QVariant idIliNull(int id) { return id > 0 ? QVariant(id) : QVariant(); }
inline QVariant datumIliNull(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// "Odobreno" of the loader counts the letter lines below 0, of the lists the letters whose
// credit is below 0.
enum class Odobreno { PoStavci, PoPismu };

// The computed columns of entry z: Zur_Placeno, Zur_Placeno_Dev (statements at a rate above 0
// only, 0 for a domestic entry), Odobreno, Broj_Troskova and Zatvoreno, joined by ", ".
QString izracunateKolone(const QSqlDatabase& db, Odobreno odobreno);

// The paid amount of entry z alone.
QString placenoZur(const QSqlDatabase& db);

// The pre-invoice's number of entry z; "NULL" without pre-invoices.
QString brojPredracuna(const QSqlDatabase& db);

// "FROM Zu_Rac z" with the legal and the natural person, a place (the legal person's, or with
// `mestoFizickog` the natural person's when there is no legal one) and the cost type, tax
// rate, currency and organisational unit of the entry, left-joined as pl, fl, m, tu, por, v
// and oj.
QString izvorSaNazivima(bool mestoFizickog);

// The natural person fl's name: surname, a blank, first name.
QString nazivFizickog();

// Whether entry z is a goods invoice (it has items, goods receipts or is posted to stock), as
// 1 or 0.
QString robniZur(const QSqlDatabase& db);

// The user who added entry z (the activity log; Zu_Rac keeps no responsible user), or NULL.
QString korisnikZur(const QSqlDatabase& db);

}  // namespace zorel::purchasing::knjiga
