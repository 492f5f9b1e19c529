// The lower panels of the books of invoices, advances and pre-invoices: a framed grid with its
// buttons beside it, the panel's rows copied into the shape it shows, and the allocation of a
// linked statement line to open items (F_IOS_Izbor) opened from a payment row.
#pragma once
#include "data/RecordSet.h"

#include <initializer_list>

class QGroupBox;
class QPushButton;
class QTableView;
class QWidget;

namespace zorel {
class RecordSetModel;
}

namespace zorel::sales::izlazne {

// A read-only grid of whole rows, named.
QTableView* noviGridPanela(const char* ime);
QPushButton* dugmePanela(const char* ime, const char* natpis);
// A frame `ime` titled `naslov` (converted for display) with the grid and, beside it, the
// buttons from the top.
QGroupBox* panelGrida(const char* ime, const char* naslov, QTableView* grid,
                      std::initializer_list<QPushButton*> dugmad);
// The empty payment rows of a panel: Upl_ID, Siz_ID, Ziz_Br_Dok, Ziz_Datum, Upl_Duguje,
// Upl_Potrazuje.
RecordSet SkupUplataPanela();
// The rows of `izvor` appended to `cilj` field by field (by name); `cilj` on its first row.
void prepisiRedove(RecordSet& cilj, const RecordSet& izvor);
// The grid's current row; its first when none is current; -1 when it is empty.
int tekuciRedPanela(const QTableView* g);
// The statement line `sizId` allocated to the open items of the partner through F_IOS_Izbor,
// shown modally with the statement's number and date; whether it changed anything
// (blnBiloIzmena). Nothing for a line that is not a statement's (a cash-desk payment) or is
// missing; "Meni nije definisan" without the form.
bool RaspodeliStavkuIzvoda(int sizId, int plId, int flId);
// The cash-desk line `sblgId` the same way: its payout and receipt, the link's own amounts and
// the cash document's date; nothing for a missing line.
bool RaspodeliStavkuBlagajne(int sblgId, double uplDuguje, double uplPotrazuje, int plId, int flId);
// The partner's advance and unlinked payments (F_Pl_Avansne_Uplate), shown modally, to link
// one; "Meni nije definisan" without the form.
void AvansneUplatePartnera(int plId);
// The partner's financial card (F_PL_Kartica), shown beside the caller; "Meni nije definisan"
// without the form.
void KarticaPartnera(int plId, const QString& naziv);

// The lower panels of an advance book in the register's frmStavke (its own grid hidden): the
// payments grid with "Nepovezane uplate" and "Otvori uplatu" (the view right), and the closing
// invoices' grid, typed into through the cell editor, with its two buttons; the frame hidden.
struct OpisPanelaAvansa {
    const char *gridRacuna, *naslovUplata, *okvirRacuna, *naslovRacuna, *dodajRacun, *brisiRacun;
    int udeoUplata, udeoRacuna;  // the two frames' shares of the width
};
struct PaneliAvansa {
    QTableView *grdUplate, *grdRacuni;
    RecordSetModel *modelUplata, *modelRacuna;
    QPushButton *cmdDodajUplatu, *cmdIzmeniUplatu, *cmdDodajRacun, *cmdBrisiRacun;
};
PaneliAvansa PaneliAvansnogRacuna(QWidget* registar, const OpisPanelaAvansa& o);

}  // namespace zorel::sales::izlazne
