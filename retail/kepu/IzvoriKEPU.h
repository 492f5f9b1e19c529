// The sources of the trade record book (KEPU): one SELECT per kind of document, united in the
// order of their numbers. A source names the tables it reads; the book leaves out a source
// whose tables the database lacks.
//
// Every source yields the working columns Kepu_Id, Zup_Id, Zur_Id, Zir_Id, Zip_Id, Datum, Opis,
// Zaduzenje, Razduzenje, Datum_Uplate, Iznos_Uplate, RuC, Nivelacija, Id, Datum_Sort (the union
// adds the source's number Izvor and its class within a day Iznos_Sort) and binds only these
// parameters:
//   :ZlgId           the location
//   :KomId           the active firm
//   :Od, :Do         the period's first day and the day after its last (whole days)
//   :GodOd, :GodDo   1 January of the year of the period's start and of the next year
//   :TrId            the article type asked for (0: none)
//   :TipUsluga       the services article type (0 when there is none)
//   :PjId            the business unit (0: the firm without one; the services book)
// Its text is chosen by the program alone (the options below).
#pragma once
#include "data/Dijalekt.h"
#include "data/Sql.h"

#include <QDate>

#include <QString>
#include <QStringList>
#include <vector>

namespace zorel::IzvoriKEPU {

// The layouts of the book: before 2010, from 2010 at selling prices, at purchase prices.
enum class Raspored { Do2010, Od2010, NabavnaCena };

struct Opcije {
    Dijalekt::Motor motor = Dijalekt::Motor::SQLite;
    Raspored raspored = Raspored::Do2010;
    bool prodCen = false;      // the location is kept at selling prices
    bool komision = false;     // a consignment location
    bool veleprodaja = false;  // a wholesale location
    bool knjigaKR1 = false;    // consignment location with "KR1 U KEPU"
    bool tipZadat = false;     // an article type was given (:TrId)
    bool firmaUPdv = true;     // the active firm is a VAT payer
    bool pdv = false;          // from 2010: amounts with VAT (the item's rate)
    bool irUDvaReda = false;   // at purchase prices: an invoice's margin in a row of its own
};

struct Izvor {
    int broj;
    QStringList tabele;  // the tables it reads
    QString sql;
    int klasa = 2;  // from 2010, the order within a day: 0 surplus, 1 goods in, 2 other, 3 payments
};

// The sources of the options, in their order (those of another kind of book left out).
std::vector<Izvor> izvori(const Opcije& o);

// The union of the given sources in the book's order: Datum_Sort, then the rows without a
// payment amount by discharge (empty first), then the payments by amount; from 2010 Datum_Sort,
// the class, then Opis in the Serbian collation of both engines.
QString unija(const Opcije& o, const std::vector<Izvor>& izvori);

// The values a build binds.
struct Vrednosti {
    int zlgId = 0, komId = 0, trId = 0, tipUsluga = 0, pjId = 0;
    QDate od, doDana;  // whole days
};
struct Upit {
    QString sql;
    Sql::Vezivanja vezivanja;
};
// The union of the sources whose tables the database has, with the values it names.
Upit knjiga(const QSqlDatabase& db, const Opcije& o, const Vrednosti& v);
// The number of the book's rows without building them: the rows of the period that carry an
// amount or an outgoing invoice, and a margin row for each that carries a margin.
Upit brojRedova(const QSqlDatabase& db, const Opcije& o, const Vrednosti& v);

// The book of the services sold in retail by the firm (or its unit :PjId), in the book's order.
Upit usluge(const QSqlDatabase& db, const Vrednosti& v);

// The stock card's purchase values of the location from 1 January of the period's year to its
// end, one row (Datum, Opis, Zaduzenje, Razduzenje) per journal entry, in the entries' order.
Upit kartica(const QSqlDatabase& db, const Vrednosti& v);

}  // namespace zorel::IzvoriKEPU
