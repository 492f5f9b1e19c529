// The open items of partners as the allocation and due lists read them: every card line of a
// document kind that payment links close (the registered link targets with card lines), on the
// customer or the supplier side, with every link to it added to the side it raises: a link's
// "Duguje" to the item's debit, its "Potrazuje" to the item's credit. Settled items stay in;
// whoever lists them drops them.
#pragma once
#include <QSqlDatabase>
#include <QString>

namespace zorel::OtvoreneStavke {

struct Upit {
    bool kupac = true;
    // In each item's currency (links over the item's rate); only items with a currency.
    bool devizna = false;
    // The condition over the card lines (columns of Q_Kartica_Partnera_Stavke, alias none).
    QString uslov;
    // Adds Upl_Id: this money line's link to the item (binds :siz and :sblg), else 0.
    bool linija = false;
};

// One row an item: Dok, Red_Br, Br_Dok, Datum, Valuta, Napomena, Pl_Id, Fl_Id, Duguje,
// Potrazuje, Kurs, Val_Id, Upl_Id, Glavnica, Kamata, Kassa, Porez (an outgoing invoice's tax
// in dinars, else 0) and the thirteen document ids (0 for the ones that do not apply).
QString sql(const QSqlDatabase& db, const Upit& u);

// The thirteen document columns of a link, in the order of the link's add.
const char* const* dokumenti();
constexpr int kBrojDokumenata = 13;

}  // namespace zorel::OtvoreneStavke
