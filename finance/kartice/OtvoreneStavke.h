// The open items of partners as the allocation and due lists read them: every card line of a
// document kind that payment links close (the registered link targets with card lines), on the
// customer or the supplier side, with every link to it added to the side it raises: a link's
// "Duguje" to the item's debit, its "Potrazuje" to the item's credit. Settled items stay in;
// whoever lists them drops them.
#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace zorel::OtvoreneStavke {

struct Upit {
    bool kupac = true;
    // In each item's currency (links over the item's rate); only items with a currency.
    bool devizna = false;
    // The condition over the card lines (Kom_Id, Pl_Id, Fl_Id, Datum, Val_Id, Pred and the
    // other columns a VanKartice query gives; alias none), applied in each kind's own read.
    QString uslov;
    // Adds Upl_Id: this money line's link to the item (binds :siz and :sblg), else 0.
    bool linija = false;
    // Reads Kassa and Porez (else both 0).
    bool popusti = true;
    // Only the kind whose key column this is ("Zir_Id"); empty: every kind.
    QString kljuc;
};

// One row an item: Dok, Red_Br, Br_Dok, Datum, Valuta, Napomena, Pl_Id, Fl_Id, Duguje,
// Potrazuje, Kurs, Val_Id, Upl_Id, Glavnica, Kamata, Kassa, Porez (an outgoing invoice's tax
// in dinars, else 0) and the thirteen document ids (0 for the ones that do not apply).
QString sql(const QSqlDatabase& db, const Upit& u);

// What settles items besides payment links (a posted set-off), registered by its owner: for
// the key column of an item kind ("Zur_Id") and the side, a SELECT of DId (the item's id), D and
// P (what it adds to the item's debit and credit), binding nothing; empty: nothing for it.
// `opisKartice`: the Opis of the settling document's own card lines (a posted set-off's), which
// the statement of open items leaves out, showing them as what they settle; empty: none.
using Namirenja = std::function<QString(const QSqlDatabase& db, const QString& kljuc, bool kupac)>;
void registrujNamirenja(const QString& ime, Namirenja n, const QString& opisKartice = {});
// The Opis of every registered settlement's card lines.
QStringList opisiNamirenja();
// The registered settlements of a kind and side as one SELECT of DId, D, P; empty when none.
QString namirenja(const QSqlDatabase& db, const QString& kljuc, bool kupac);

// Open items of a registered link target read from its own table: those that are no card lines
// (special closings), or card lines of a source of its own, not of the target (a loan on its
// creditor's card): a SELECT of Kom_Id, Pl_Id, Fl_Id, Opis (the kind shown, `opis`), Id, Datum,
// Datum_Valute, Red_Br, Br_Dok, Napomena, Duguje, Potrazuje, Duguje_Dev, Potrazuje_Dev, Kurs,
// Val_Id, Pred for the side, binding nothing; an empty text when the side has none.
struct VanKartice {
    QString oznaka;  // the link target: "Zatv"
    QString opis;    // "PZR"
    std::function<QString(const QSqlDatabase& db, bool kupac)> upit;
    // The items are card lines already: the statement of open items reads them on the card.
    bool naKartici = false;
};
void registrujVanKartice(VanKartice v);
// The registered ones whose link target this database has, with the target's key column.
std::vector<std::pair<VanKartice, QString>> vanKartice(const QSqlDatabase& db);

// The thirteen document columns of a link, in the order of the link's add.
const char* const* dokumenti();
constexpr int kBrojDokumenata = 13;

}  // namespace zorel::OtvoreneStavke
