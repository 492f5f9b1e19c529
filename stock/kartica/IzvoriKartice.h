// The registry of stock-card movement sources. Each document declares in its descriptor
// (stock/dokumenti/OpisDokumenta.h, slot kartica) a fixed SELECT that turns its posted lines
// into movements, with the columns its reconstruction rewrites; the card views (Q_Kartica and its
// variants, Q_Kartica_Magacina, Q_Komitent_Kartica, Q_Testiranje_Kartica) are the union of the
// registered sources, made on every connection as temporary views, so a folder added later
// (or a test's fixture document) needs no change here.
//
// The views:
//   Q_Kartica                   every registered source
//   Q_Kartica_Eksterna          the sources registered as external
//   Q_Kartica_Realna            Q_Kartica and the lines of unposted outgoing invoices as issues
//                               (the reservation sources of that kind)
//   Q_Kartica_Eksterna_Realna   Q_Kartica_Eksterna and the same unposted invoice lines
//   Q_Kartica_Magacina          the warehouse keeper's card (Zlg_Id, Mag_Id, Rob_Id, ID, Datum,
//                               Opis, Kol_Ul, Kol_Izl, Pros_cen, Dnev_Red_Br)
//   Q_Komitent_Kartica          the movements of consignment locations (Zlg_Id, Rob_Id, Datum,
//                               Opis, Br_Dok, Ulaz, Izlaz, Nab_Cen, Neto_cen, Prod_Cen)
//   q_kar_ps                    the opening-stock movements
//   Q_Testiranje_Kartica        one row (Slg_Id, Zlg_Id) per position whose totals disagree
//                               with the card of its location's latest year
#pragma once
#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include "data/Dijalekt.h"

namespace zorel::IzvoriKartice {

// The kind of movement for the sales overview.
enum class Vrsta { Prijem, Proizvodnja, Popis, Prenos, Izdavanje };

// The document line columns the reconstruction rewrites; an empty name: nothing written on that
// side. Every name is fixed in code by the registering folder and checked before use.
struct Rekonstrukcija {
    QString tabela;           // "Stv_Ispravka"
    QString kljuc;            // "Sispr_Id"
    QString cenaIzlaza;       // the average on an issue
    QString prodCenaIzlaza;   // the running selling price on an issue (ledger at selling price)
    QString cenaUlaza;        // the average on a receipt
    QString cenaBezKolicine;  // the average on a row without quantity
    // Value columns recomputed after the price as quantity x price ("ISPR").
    QString vrednostIzlaza, kolicinaIzlaza;
    QString vrednostUlaza, kolicinaUlaza;
};

struct Izvor {
    // A SELECT of the code's posted lines, one row per movement, with the columns
    //   Zlg_Id, Mag_Id, Rob_Id, ID (the line's id), Dnev_Dok, Dnev_Red_Br, Dnev_Opis, Dok_Id,
    //   Pl_Id, Datum, Br_Dok, Kol_Ul, Kol_Izl, Pros_cen, Nab_Vred_Ul, Nab_Vred_Izl, Prod_Cen,
    //   Prod_Vred_Ul, Prod_Vred_Izl
    // in any order; it binds no parameters.
    QString upit;
    bool eksterni = false;
    Vrsta vrsta = Vrsta::Prijem;
    Rekonstrukcija rekonstrukcija;
};

// Registers the source of a code, once; the views change on the next obnovi.
void registruj(const QString& kod, Izvor izvor);
void odjavi(const QString& kod);
// Compared exactly; nullptr when none.
const Izvor* nadji(const QString& kod);
QStringList kodovi();

// The columns every source delivers, in the views' order.
const QStringList& kolone();

// A digest of the registered sources: equal digests mean equal card views.
QByteArray otisak();

// Q_Kartica's rows that meet `uslov` (over the view's column names; its values bound by the
// caller), the condition applied inside each source so that each is sought by its own indexes:
// a SELECT of the view's columns, for a FROM (...).
QString karticaSaUslovom(Dijalekt::Motor m, const QString& uslov);

// Drops and makes the card views of this connection from the registry as it stands.
void obnovi(const QSqlDatabase& db);

}  // namespace zorel::IzvoriKartice
