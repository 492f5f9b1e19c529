// clsPrihodi: the revenue lines of an outgoing invoice (Ir_Prihodi), one per goods type and tax
// rate: listed, read, added (also into another database), changed and deleted as given (the
// class computes nothing), rebuilt on the server for one group after a goods line changed,
// summed per rate; and the salesperson reports over them.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <vector>

namespace zorel {

class clsPrihodi {
  public:
    ~clsPrihodi();

    RecordSet rsLista;
    RecordSet rsJedan;
    RecordSet rsRacuni;

    // The invoice's lines with Tr_NAZIV and Por_Stopa; a failure keeps the list.
    int Izlistaj(int lngZirId);
    // The rates of the revenue lines of the invoices (Zir_Id, Por_Stopa) in one read, each
    // invoice's in Izlistaj's order; Greska when the read fails.
    static RecordSet StopeRacuna(const QList<int>& zirIds);
    // The line into rsJedan; a failure keeps it.
    int Vidi(int lngIpId);
    // The new Ip_Id; -1 when the procedure gave none; 0 after a reported error.
    int Dodaj(int lngZirId, int lngTrId, int lngPorId, double dblIznos, double dblPorez,
              double dblNabavnaVrednost);
    // The line on another database; its Zir_Id, -1 on an error.
    int DodajUServer(int lngZirId, int lngTrId, int lngPorId, double dblIznos, double dblPorez,
                     double dblNabavnaVrednost, const QSqlDatabase& veza);
    // False after a reported error.
    bool Izmeni(int lngIpId, int lngTrId, int lngPorId, double dblIznos, double dblPorez,
                double dblNabavnaVrednost);
    // False on an error, without a message.
    bool Brisi(int lngIpId);
    // Per salesperson of the active firm's invoices dated in the period of the series: the
    // sums of Ip_Iznos, Ip_Porez, Ip_Nabavna_Vrednost and Razlika (value without tax less the
    // purchase value), into rsLista.
    int IzlistajStanjeProdavaca(const QDateTime& datOd, const QDateTime& datDo, bool blnIno);
    // The salesperson's invoices of the period and series with their revenue sums, into
    // rsRacuni.
    int IzlistajRacunePoProdavacu(int lngFlId, const QDateTime& datOd, const QDateTime& datDo,
                                  bool blnIno);
    // As IzlistajStanjeProdavaca, per salesperson and goods type.
    int IzlistajProdavaceZaGrupniIzvestaj(const QDateTime& datOd, const QDateTime& datDo,
                                          bool blnIno);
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
// rounded to the cent; what rounding leaves against the invoice's rounded totals is the
// largest group's, so the lines add up to them.
struct Grupa {
    int trId = 0;
    int porId = 0;
    double iznos = 0;
    double porez = 0;
    double nabavnaVrednost = 0;
};

// The groups of the invoice's lines by tax rate, goods type and the invoice's tax flag (lines
// without a rate belong to none).
std::vector<Grupa> grupe(const QSqlDatabase& db, int zirId);

// The totals of an invoice's revenue lines: each line's amount and tax rounded to cents, the
// totals their sums; the rate when every line has the same one, else 0.
struct Zbir {
    int broj = 0;
    double iznos = 0;
    double porez = 0;
    int porId = 0;
};
Zbir saberi(const QSqlDatabase& db, int zirId);
// A value-only invoice (no goods lines) with revenue lines takes their totals and common rate
// (NULL when mixed); any other invoice is left as it is. True when it was written.
bool upisiZbir(const QSqlDatabase& db, int zirId);

}  // namespace prihodi
}  // namespace zorel
