// The customer order register's lists without widgets: the selection and its row test, the
// header list built from the class list (the buyer as shown, the note cut to 200 characters),
// the line rows with their computed tax and value, the stock checks of a line's quantity and
// the split of a quantity over the article's batches.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace zorel::PorudzbaLista {

struct Selekcija {
    int lngPlId = 0;  // 0: every buyer
    QString strPL;
    int lngRobId = 0;  // 0: every article
    QString strRob;
    QDateTime dtOd, dtDo;  // invalid: open
    bool blnPrikazatiAdrese = false;
};
// From 1 January of today's year, open to the end.
Selekcija PocetnaSelekcija();

// The description lines of the selection for the list's print and export: "Kupac:" and
// "Roba:" (row 1) when chosen, then "Za razdoblje:" (row 2) when a date is set.
RecordSet LabeleSelekcije(const Selekcija& s);

// The legal person's name, the natural person's, both joined by "; " (legal first), or empty.
QString Kupac(const QString& pravnoLice, const QString& fizickoLice);

RecordSet NovaLista();
// The class list's rows passing the selection, sorted by ordinal, standing on the last row.
// With the addresses asked for, Kupac carries the legal person's place and address on a second
// line, the natural person's address and phones on lines of their own.
RecordSet NapuniZaglavlja(RecordSet& lista, const Selekcija& s);
// One header row from a row of the class list (Vidi).
RecordSet RedZaglavlja(const RecordSet& red, bool adrese = false);

RecordSet NoveStavke();
// The class's lines with tax and value computed from price, discount, rate and quantity.
RecordSet NapuniStavke(RecordSet& linije);
RecordSet RedStavke(const RecordSet& red);

// The available quantity of an article: the sum of Raspolozivo over its stock positions; none
// when it has no position at all.
std::optional<double> Raspolozivo(int robId);
// Every article on the lines of order `ziporId` that has a stock position, with Raspolozivo
// as above, or with 0 without `kolicine` (what is held back is then not read); one read.
std::map<int, double> RaspolozivoPorudzbe(int ziporId, bool kolicine);
// The stock check of a line's new quantity: "Robe uop{te nema na lageru!" without a position
// in any business kind; in pharmacy a quantity above what is available plus the line's old
// quantity is refused with "Trenutna raspolo`iva koli~ina: " and that figure. Empty: passes.
QString ProveraKolicine(std::optional<double> raspolozivo, bool farmacija, double nova,
                        double stara);

// A batch and its balance, the line's own quantity not counted.
struct Serija {
    int sbId = 0;
    double stanje = 0;
};
struct Raspored {
    double kolicina = 0;       // what the changed line keeps
    std::vector<Serija> nove;  // new lines: batch and quantity
    double ostatak = 0;        // left without a batch
};
// A new quantity above the line's batch balance plus its old quantity: the line keeps that
// much, the rest goes over `ostale` (the article's other batches with a balance, in the order
// given) one line each, as much as each holds.
Raspored RasporediPoSerijama(double nova, double stara, double stanje,
                             const std::vector<Serija>& ostale);

}  // namespace zorel::PorudzbaLista
