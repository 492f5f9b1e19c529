// The cash register's look-up of an article by the one key given, for its screen: where
// several articles carry the key (clsRoba::DajRobIdZaKasu), the user picks the stock position
// in the retail chooser (the bookshop's for "KNJIZARA"); a barcode narrows the bookshop
// chooser, and the retail one for an "HCP" device.
#pragma once
#include <QString>

namespace zorel {

// -1 for none (or none picked), else the article's id. A database error is raised.
int IzaberiRobuZaKasu(const QString& sifra, const QString& staraSifra, const QString& barKod);

}  // namespace zorel
