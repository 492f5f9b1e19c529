// The helpers the Access imports share: the file's values read and checked, rows written and
// checked, the local rows found.
#pragma once
#include "data/RecordSet.h"
#include "data/Sql.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>

namespace zorel::uvoz {

QSqlDatabase baza();
extern const QString kIzvorUvoz;
// Ids that mean the same in every database of the system (seeded code lists).
extern const QStringList kIstiIdovi;
// The local table's column kinds (AdoTip) by upper-cased name, read once per engine and table.
const QHash<QString, int>& tipoviKolona(const QString& tabela);
// A whole number of a 32-bit column (an ordinal, a year, a count), not negative.
int ceoBroj(int red, const QString& polje, const QVariant& v);
// The file's row written into the local table: the columns both have, the key left to the
// database unless given, the given values in place of the file's, other references emptied;
// every value checked for its local column (ProveraUvoza::ZaKolonu, Greska naming `brReda`, the
// document's line, 0 its header). The new key.
int upisi(const RecordSet& red, const QString& tabela, const QString& kljuc,
          const QHash<QString, QVariant>& zamene, int brReda);
// Every number of the written rows of `tabela` whose `kolona` is `id`, as the document's classes
// computed them, finite and within what its column holds; the rows named from `prviRed` on in
// the order given (the header is row 0).
void proveriUpisano(const QString& tabela, const char* kolona, int id, const char* redosled,
                    int prviRed);
// The written incoming invoice with its lines and costs.
void proveriUlazniRacun(int zurId);
// A line's amounts at each of its prices, each within what its column holds, added to the
// document's total (checked the same).
void proveriVrednosti(int red, double kolicina, std::initializer_list<double> cene, double& ukupno);
// The file row's value; Null when its table lacks the column.
QVariant polje(const RecordSet& r, const char* kolona);
QVariant idIliNull(int id);
int nadji(const QString& sql, const Sql::Vezivanja& v);
QString tekst(const RecordSet& r, const char* polje);
// A line's quantity, prices and discount within their ranges, read unrounded, and its amounts
// at each price added to the document's total (proveriVrednosti).
struct BrojeviStavke {
    double kolicina, cena, rabat;
};
BrojeviStavke brojeviStavke(const RecordSet& st, int red, const char* kolicina,
                            std::initializer_list<const char*> cene, const char* rabat,
                            double& ukupno);
// A date of the file: Null is no date (an invalid one), anything else read or refused.
QDateTime datumIliPrazan(int red, const char* polje, const QVariant& v);
// The next ordinal of the series in the year the invoice is booked (today's when it has no
// date).
int redniBroj(bool inostrani, const QVariant& datumKnjizenja);
// The file's natural person found here by its JMBG, else by surname and name, else written; 0
// for none (also when the file carries no such person).
int fizickoLice(const QSqlDatabase& fajl, int id);
// Greska unless the file has every table with every column named.
void proveriFajlUvoza(const QSqlDatabase& fajl,
                      std::initializer_list<std::pair<const char*, QStringList>> tabele,
                      const QString& opis);
bool ima(const RecordSet& r);
// A class's add that gave no id stops the import: its own message follows the rollback.
int dodatoKlasom(int id, int red, const QString& sta);
QDateTime datumReda(const RecordSet& r, int red, const char* kolona);

}  // namespace zorel::uvoz
