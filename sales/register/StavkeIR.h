// The outgoing invoice register's line handling without widgets: the cell change of the item
// grid by column position (also run by the discount tools and the storno), its stock and
// minimum-price checks, the price and discount of a new line, the delete with its questions,
// copy and storno, the discount tools and the alphabetical order. Questions and messages go
// through the message handler; the form supplies the row refreshes.
#pragma once
#include "data/RecordSet.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "ui/forma/modRs.h"

#include <QHash>

#include <functional>

namespace zorel {

class clsSir;

namespace IrStavke {

// The thirteen columns of the item grid; quantity is position 4 and discount position 6.
modRs::KoloneGrida Kolone();
enum Pozicija { kRbr = 0, kRoba = 2, kKolicina = 4, kCena = 5, kRabat = 6, kStopa = 7 };
int Pozicija(const QString& polje);

// The current header row as the line handling reads it.
struct Racun {
    int zirId = 0, zlgId = 0, magId = 0, plId = 0;
    double otp = 0;  // delivery notes tied to the invoice
    bool finansijski = false, proknjizeno = false, proknjizenoFin = false;
    double kurs = 1;  // the display rate; 0 counts as 1
    // The stock of the invoice's articles in the location, read once for a walk over its lines
    // (clsSLG::DajStanjaDokumenta); an article it lacks is read on its own.
    const QHash<int, double>* stanja = nullptr;
};

// What the form does after a line changed: the items' model shown again (the set already holds
// the rewritten row), the header row's amounts, the next add under "FARM".
struct Osvezavanje {
    std::function<void()> stavka;
    std::function<void(int zirId)> zaglavlje;
    std::function<void()> dodaj;
};

// The cell change for the column at `kolona`: `stavke` stands on the changed row, which holds
// the typed value; the line saved through `sir`, the row rewritten from the database.
void IzmenaCelije(int kolona, RecordSet& stavke, const Racun& r, clsSir& sir, const Osvezavanje& o);
// The row the set stands on from the stored line (`ucitati` false: `sir` holds it as stored).
void OsveziRed(RecordSet& stavke, clsSir& sir, int sirId, double kurs, bool ucitati = true);
// Warns when the article's minimum price is above `cena` (home currency).
void ProveriMinimalnuCenu(int robId, double cena);
// Whether `kolicina` of the row's article may be saved.
bool ProveriLager(const RecordSet& stavke, const Racun& r, double kolicina);

// The invoice's stored value and tax from its lines (an invoice posted to stock keeps them).
void ZbiroviRacuna(int zirId);

// ---- Adding and deleting

struct CenaIRabat {
    double cena = 0, rabat = 0;
};
// The price list's line for the location, buyer and article; else the position's selling
// price at a wholesale location keeping selling prices or the article's price, with the
// chooser's discount or the latest consignment note's.
CenaIRabat CenaNoveStavke(int zlgId, int plId, const RezultatIzboraSaLagera& izbor);
// A new line of the article the chooser gave, after the question when the article is already
// on the invoice (`farm`: no question, no price list, discount 0). The new Sir_Id; 0 when the
// user declined, -1 when refused.
int DodajStavku(const Racun& r, const RezultatIzboraSaLagera& izbor, bool farm);
// Deletes the line after the questions, its serial-number movements where they are kept, and
// renumbers the rest 1..n. Whether it was deleted.
bool BrisiStavku(const Racun& r, int sirId);

// ---- Copy and storno

// The copy of the invoice (storno: marked and with negated quantities, each line's tax and
// value recomputed) in one transaction; the new Zir_Id, 0 after a reported failure.
int Kopiraj(int zirId, bool storno);

// The storno's lines each through the quantity's cell change, as if typed; the saves in one
// transaction (lines made by Kopiraj are already recomputed, so a failure leaves them sound).
void ProdjiStorno(RecordSet& stavke, const Racun& r, clsSir& sir, const Osvezavanje& o);

// ---- Tools over every line

// The common start of the discount tools: a non-empty list, not posted, the buyer a legal
// person (`kupac`), "Da" to "Jeste li sigurni?".
bool PocetakAlata(const Racun& r, bool kupac);
// Each row from the first to the last: `rabat` gives the row's new discount, which is saved
// through the cell change of the discount column; the saves in one transaction, the revenue
// lines rebuilt once at its end. The set ends on its first row.
void PromeniRabate(RecordSet& stavke, const Racun& r, clsSir& sir, const Osvezavanje& o,
                   const std::function<double(const RecordSet&)>& rabat);
// The lines renumbered in the alphabetical order of the article names.
void SloziPoAbecedi(int zirId);

}  // namespace IrStavke
}  // namespace zorel
