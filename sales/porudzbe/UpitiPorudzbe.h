// The SELECT of orders that the list and the view of one order share, and the pick of the first
// row by ordinal that the conversions of an order make.
#pragma once
#include <QString>

#include <QSqlDatabase>

namespace zorel {
class RecordSet;
namespace fakturisanje {
struct ArtikalRacuna;
}
}  // namespace zorel

namespace zorel::UpitiPorudzbe {

// Zi_Por as "z" with the names it points to and its values; the caller adds the WHERE. The paid
// sums and the instalment count come from the order's instalments once db has them (Placeno,
// Placeno_EUR Null and Broj_Rata 0 before); a statement at rate 0 leaves its payments out of
// Placeno_EUR.
QString lista(const QSqlDatabase& db);
// The key of the row with the lowest ordinal (then the lowest key); 0 for no rows.
int prviPoRedu(RecordSet& rs, const char* kljuc, const char* redBr);
// The article of an order's line (s_Si_Por_Lista) as an invoice line takes it: the line's rate,
// the article's goods type and price.
fakturisanje::ArtikalRacuna artikalStavke(const RecordSet& l);

}  // namespace zorel::UpitiPorudzbe
