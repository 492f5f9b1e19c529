// The purchase calculation printouts of an incoming invoice: the wholesale calculation (the
// current variant from the posting year 2010 on, the older one before), the import calculation
// and the retail calculation. Each builds its in-memory tables, fills the layout's named objects
// and hands the laid-out report to the viewer; nothing is written.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace zorel::report {
class Izvestaj;
}

namespace zorel::kalkulacijaUR {

// What a wholesale line depends on besides the item.
struct Uslovi {
    bool firmaUPDV = true;     // the active firm is a VAT payer
    bool racunPDV = true;      // the invoice carries VAT
    bool prodajneCene = true;  // the location keeps selling prices
    bool stara = false;        // the older variant (posting year before 2010)
    bool cenovnik = false;     // the older variant at a purchase-price location: price-list prices
    bool unicode = false;      // names and units as stored, for a layout fed in Unicode
};

// The older variant for a posting date before 2010.
bool StaraVarijanta(const QDateTime& datumKnjizenja);
// The import calculation's divisor: the rate for "U devizama" (2) when it is above 1, else 1.
double Delilac(int opcija, double kurs);

// Calculation lines (Red_Br ... Prod_Vrednost_Bez_PDV) from clsSur.NapuniListuZaKalkulaciju;
// an empty operand leaves the computed column empty.
RecordSet LinijeVeleprodaje(const RecordSet& stavke, const Uslovi& u);
// Dependent-cost lines from clsZavisniTroskovi.IzlistajZaStampu: a cost invoice's identification
// on its first row only; the older variant without Iznos; the import calculation dates by the
// posting date and divides the amounts.
RecordSet LinijeTroskova(const RecordSet& troskovi, bool saIznosom, bool datumKnjizenja = false,
                         double delilac = 1);
// Import lines from clsSur.NapuniListu, the amounts divided when the divisor is above 1.
RecordSet LinijeUvoza(const RecordSet& stavke, double delilac);
// Retail lines from clsUlaznaKalkulacija.IzlistajStavke, names and units in the 7-bit form;
// saSiframa: the name with the old or the supplier's code by the two settings (the browser).
RecordSet LinijeMaloprodaje(const RecordSet& kalkulacija, bool saSiframa = false);
// The same lines with the name the caller makes of a calculation row and the unit as stored.
using NazivLinije = std::function<QString(const RecordSet& kalkulacija)>;
RecordSet LinijeMaloprodajeNazvane(const RecordSet& kalkulacija, const NazivLinije& naziv);

// The wholesale layout with the dependent costs (their section hidden without rows), the
// location (a database text) and the number: the calculation number when above 0, else the
// ordinal; saPravilom: the ordinal always for the firm whose tax number the setting holds.
report::Izvestaj IzgledVeleprodaje(const RecordSet& troskovi, const QString& lager, int rbrKalk,
                                   int redBr, bool saPravilom);

// What a goods receipt's retail line depends on besides the item.
struct UsloviMP {
    bool prodajneCene = true;  // the location keeps selling prices
    bool maloprodaja = false;  // a retail location
    bool od2010 = true;        // the receipt is dated 2010 or later
    bool firmaUPDV = true;
};
// A goods receipt's retail lines from clsUlaznaKalkulacija.IzlistajStavke, names as stored:
// selling prices with VAT outside retail from 2010, without selling prices the purchase values
// (with VAT for a VAT payer) and no margin.
RecordSet LinijeMaloprodajePrijemnice(const RecordSet& kalkulacija, const UsloviMP& u);

// The printouts; an invoice that cannot be read prints nothing.
void Veleprodajna(int zurId);
void Uvozna(int zurId);
void Maloprodajna(int zurId);
// A goods receipt's calculation: the wholesale one at a wholesale location, else the retail one.
void KalkulacijaPrijemnice(int zupId);
void VeleprodajnaPrijemnice(int zupId);
void MaloprodajnaPrijemnice(int zupId);

// The setting whose value is the tax number of the firm that always prints the invoice ordinal
// as the wholesale calculation's number (empty: none).
inline const QString kParametarPIB = QStringLiteral("UR KALKULACIJA RBR ZA PIB");

}  // namespace zorel::kalkulacijaUR
