// The printouts of one purchase order ("Stampa" / "Pojedinacno"). Four tests in their order,
// each that holds giving its printout: the business kind "BREM" the generic document print,
// "KNJIZARA" rptPorudzbenica_Ramin in the bookshop variant, the layout value "RAMIN" and "FARM"
// (in capitals) the client variant; anything else prints nothing. Every printout is shown in
// the report viewer.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <vector>

class QTableView;

namespace zorel::StampaPorudzbenice {

enum class Vrsta { Opsta, Knjizara, Klijent };

std::vector<Vrsta> Izbor(const QString& vrstaDelatnosti, const QString& tipIR);

// The printed description of an item of the register's rows, as print text: the client
// variant the supplier's code, ":" and the description, else under "FARM" the manufacturer,
// " : " and the name, else the code, ":" and the name; the bookshop the code, ":" and the
// description or the name.
QString OpisStavke(const RecordSet& stavka, bool knjizara, bool farm);
// One print row per item in the rows' order (the fields of rptPorudzbenica_Ramin).
RecordSet RedoviStampe(const RecordSet& stavke, bool knjizara, bool farm);

// rptPorudzbenica_Ramin filled for the order (the bookshop asks whether prices are shown).
report::Izvestaj Ramin(int zuporId, bool knjizara);

struct Ulaz {
    int zuporId = 0;
    RecordSet zaglavlje;  // the register's current header row
    RecordSet stavke;     // its item rows as shown
    const QTableView* grid = nullptr;
    const QTableView* gridStavki = nullptr;
};
void Stampaj(const Ulaz& u);

}  // namespace zorel::StampaPorudzbenice
