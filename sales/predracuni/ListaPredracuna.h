// The pre-invoice register's lists without widgets: the selection and its row test, the header
// list built from the pre-invoice query (the ordinals of the invoices and retail invoices made
// from each joined, each once), one header row from a loaded pre-invoice, the item rows, the
// proposed price of a new item, the price from a typed price with VAT and the discount shift.
#pragma once
#include "data/RecordSet.h"
#include "sales/register/ListaRacuna.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace zorel {

class clsIzlazniPredracun;
class clsIzlazniPredracunStavke;

namespace PredracunLista {

// The register's selection (the invoice selection's criteria): 1 January to 31 December of
// today's year, every pre-invoice with or without tax.
SelekcijaRacuna PocetnaSelekcija();
// The query row (clsIzlazniPredracun::NapuniListu) against the selection.
bool ZadovoljavaSelekciju(const RecordSet& red, const SelekcijaRacuna& s);

RecordSet NovaLista();
// The passing rows of `upit` from its first on, one row per pre-invoice: "Zir_Br_Dok" and
// "Zim_Br_Dok" the ordinals above 0 of what was made from it, joined by "," in the list's order.
RecordSet NapuniZaglavlja(RecordSet& upit, const SelekcijaRacuna& s);
// One row from the loaded pre-invoice, without the two ordinal columns.
RecordSet RedIzPredracuna(const clsIzlazniPredracun& z);

RecordSet NoveStavke();
// The name and the supplier's code joined by ":" (the name alone under "KRESIN").
QString NazivStavke(const QString& naziv, const QString& sifraDob);
// The items of clsIzlazniPredracunStavke::rsLista from its first row on.
RecordSet NapuniStavke(RecordSet& linije);
RecordSet RedStavke(const clsIzlazniPredracunStavke& s);

// The price proposed for goods chosen at `zlgId` with the chooser's price and rate: at a
// location keeping selling prices the position's selling price (VAT taken out at a retail
// location), the chooser's price without a position or at a location keeping none.
double PredlozenaCena(int zlgId, int robId, double cenaIzbora, double stopa);
// The price without VAT and discount from a typed price with VAT after discount; none at a
// discount of 100 %.
std::optional<double> CenaIzCeneSaPDV(double cenaSaPDV, double rabat, double stopa);

// The discounts after a shift by `razlika`; none when one of them would exceed 100 %.
std::optional<std::vector<double>> PomereniRabati(const std::vector<double>& rabati,
                                                  double razlika);

// ---- The register with dinar and currency views: every query row one header row (one per
// linked invoice), the currency view's amounts divided by the pre-invoice's rate.

// The rate amounts are divided by: a stored rate above 0, else 1.
double KursPrikaza(const QVariant& kurs);

RecordSet NovaListaDevize();
// The passing rows of `upit` from its first on; `devize`: values divided by Zipr_Kurs.
RecordSet NapuniZaglavljaDevize(RecordSet& upit, const SelekcijaRacuna& s, bool devize);
// One row from the loaded pre-invoice, as a rebuild would give it.
RecordSet RedIzPredracunaDevize(const clsIzlazniPredracun& z, bool devize);

RecordSet NoveStavkeDevize();
// The items of clsIzlazniPredracunStavke::rsLista, price, tax and value divided by `kurs`; the
// deepest description's line breaks into `prelomi`.
RecordSet NapuniStavkeDevize(RecordSet& linije, double kurs, int* prelomi = nullptr);

// The shown rows' Zipr_Vrednost summed per Val_Oznaka in the order the currencies first
// appear, each Zipr_ID once.
std::vector<std::pair<QString, double>> SumePoValutama(const RecordSet& redovi);

}  // namespace PredracunLista
}  // namespace zorel
