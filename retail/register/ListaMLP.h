// The retail receipt register's data without widgets: the list rows and item rows it shows,
// the price of a new line, the cell change with its stock warning, the discount shift, the copy
// with its payment rows and the card kind. Messages go through the message handler.
#pragma once
#include "data/RecordSet.h"
#include "ui/forma/modRs.h"

#include <QString>

namespace zorel {

class clsZaglavljeMLPracuna;
class clsStavkeMLPracuna;
struct RezultatIzboraZaMLP;

namespace MlpLista {

// The thirteen list columns and the twelve item columns (quantity at 5, discount at 7).
modRs::KoloneGrida Kolone();
modRs::KoloneGrida KoloneStavki();
enum PozicijaStavke { kRbrMlp = 0, kKolicinaMlp = 5, kCenaMlp = 6, kPopustMlp = 7 };

// The list from the class's list, one row each in its order; "PL:name" then ",FL:name".
RecordSet Lista(const RecordSet& lista);
// The mark of a list row posted but not fiscalised (the status read from its mark); empty for
// every other row.
QString OznakaReda(const RecordSet& red);
// The row of a receipt the header holds: appended (`novi`: with its time) or rewriting the
// current one (Kupac only when a buyer is named, "FL:" replacing "PL:").
RecordSet Red(const clsZaglavljeMLPracuna& z, bool novi);

// "wholesale->retail" or the location's name, then ", Pri. br. " and the receipt ordinal.
QString Lager(const QString& vele, const QString& lager, int zupRedBr);
// The tax contained in a value at a rate in per cent, to the cent.
double Porez(double vrednost, double stopa);
RecordSet Stavke(const RecordSet& lista);
// The row the set stands on (appended with `novi`) from the line the class holds.
void UpisiStavku(RecordSet& stavke, const clsStavkeMLPracuna& st, bool novi);

// The price of a new line sold out of a wholesale location through its outlet: P the chooser's
// selling price, C the article's price, D the discount and T the tax rate (per cent); whole
// numbers, halves to even. `pozicija` the outlet's selling price when it has the article, then
// "MLP - CENE" asks which price a location at selling prices keeps.
struct CenaVeleprodaje {
    double P = 0, C = 0, D = 0, T = 0;
    bool prodajneCene = false;  // the wholesale location keeps selling prices
    bool tolv = false;          // business kind "TOLV"
    bool imaPoziciju = false;
    double pozicija = 0;
};
double Cena(const CenaVeleprodaje& c);

// A new line of the chooser's article on the receipt (its location retail, or sold through the
// wholesale location's outlet); the new Sim_Id, 0 or less when nothing was stored.
int DodajStavku(int zimId, const RezultatIzboraZaMLP& izbor, int magId);

// "Na lageru imate ..." when the balance (wholesale location first) is under `kolicina`;
// never refuses.
void UpozorenjeLagera(const clsStavkeMLPracuna& st, double kolicina, const QString& jm);
// The cell of `polje` changed to `vrednost` on line `simId`: the warning, the value taken over
// for the ordinal, quantity, price and discount, the line saved. Whether it was saved; `st`
// holds the line as stored afterwards.
bool IzmenaCelije(clsStavkeMLPracuna& st, int simId, const QString& polje,
                  const QVariant& vrednost);

// Every line's discount shifted by `razlika` and saved, in one transaction; a shift taking any
// line above 100 % is refused whole ("Popust ne mo`e biti ve}i od 100 %!"). Whether it ran.
bool PomeriPopuste(const RecordSet& stavke, double razlika);

// The receipt copied with its lines and payment rows in one transaction; the copy unposted,
// unprinted, without fiscal number, takings row or transfer mark, its number kept. The new
// Zim_Id, 0 after a reported failure.
int Kopiraj(int zimId);

// The receipt's card kind written (0: none). Whether it was written.
bool PostaviKarticu(int zimId, int vpkId);

}  // namespace MlpLista
}  // namespace zorel
