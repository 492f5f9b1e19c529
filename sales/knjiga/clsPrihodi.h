// clsPrihodi: the revenue lines of an outgoing invoice (Ir_Prihodi), one per goods type and tax
// rate, as the invoices keep them: added after a rebuild, rebuilt on the server for one group
// after a line changed, and summed per rate.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QSqlDatabase>
#include <vector>

namespace zorel {

class clsPrihodi {
  public:
    RecordSet rsLista;

    // The invoice's lines with Tr_NAZIV and Por_Stopa; a failure keeps the list.
    int Izlistaj(int lngZirId);
    // The new Ip_Id; -1 when the procedure gave none; 0 after a reported error.
    int Dodaj(int lngZirId, int lngTrId, int lngPorId, double dblIznos, double dblPorez,
              double dblNabavnaVrednost);
    // With a line id: the revenue line of that line's goods type and rate; with 0: the line of
    // the invoice's group (lngTrId, lngPorId). Errors are ignored.
    int FormirajIzRobnog(int lngSirId, int lngZirId, int lngTrId, int lngPorId);
    // Por_Id and Iznos (tax included) per tax rate; a failure keeps the list.
    int IzlistajGrupnoPoPorezima(int lngZirId);

  private:
    DBAccess dba_;
};

namespace prihodi {

// One revenue line of an invoice computed from its goods lines: the sums of the group, each
// rounded to 5 decimals.
struct Grupa {
    int trId = 0;
    int porId = 0;
    double iznos = 0;
    double porez = 0;
    double nabavnaVrednost = 0;
};

// The groups of the invoice's lines by tax rate, goods type and the invoice's tax flag (lines
// without a rate belong to none); with trId and porId above 0 only that group.
std::vector<Grupa> grupe(const QSqlDatabase& db, int zirId, int trId = 0, int porId = 0);

}  // namespace prihodi
}  // namespace zorel
